/*
 * Configures the menu find dialog: FindDialog gets the menu layout, the archive path, the list
 * line and the criteria built here, and does the searching itself.
 */
#include "menus/TrovaMenu.h"

#include "menus/MenuForm.h"
#include "menus/MenuLists.h"
#include "menus/MenuRecord.h"

namespace {
FindConfig menuFind()
{
    FindConfig c;
    c.className = QStringLiteral("TfrmTrovaMenu");
    c.caption = QStringLiteral(" Trova menu in archivio");
    c.heading = QStringLiteral("Trova menu in archivio");
    c.printTitle = QStringLiteral("Riepilogo menu in archivio");
    c.layout = &menus::menuLayout();
    c.archivePath = [] { return menus::archivePath(); };
    c.criteria = TfrmTrovaMenu::criteria();
    c.line = menus::listLine();
    return c;
}
} // namespace

TfrmTrovaMenu::TfrmTrovaMenu(QWidget *parent)
    : FindDialog(menuFind(), parent), lblMemory(memoryLabel())
{
}

// The Enter order follows the list: title, season, then the name and the description of each of
// slots 1 to 3 in turn, then warnings and allergens.
QList<FindCriterion> TfrmTrovaMenu::criteria()
{
    using menus::slotField;
    using menus::windowCaption;
    QList<FindCriterion> criteria = {
        {QStringLiteral("txtTitolo"), windowCaption("Titolo"), "Titolo"},
        {QStringLiteral("txtStagione"), windowCaption("Stagione"), "Stagione"},
    };
    for (int k = 1; k <= 3; ++k) {
        // Two-digit slot suffix, so k = 3 gives "03" and the controls txtNome03 and
        // txtDescrizione03. Only the first three slots are searchable.
        const QString nn = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        criteria.append({QStringLiteral("txtNome") + nn, QStringLiteral("Nome pietanza %1:").arg(k),
                         slotField("Nome", k)});
        criteria.append({QStringLiteral("txtDescrizione") + nn,
                         QStringLiteral("Descrizione pietanza %1:").arg(k),
                         slotField("Descrizione", k)});
    }
    criteria.append(
        {QStringLiteral("txtAvvertenze"), windowCaption("Avvertenze"), "Avvertenze", {}, true});
    criteria.append(
        {QStringLiteral("txtAllergeni"), windowCaption("Allergeni"), "Allergeni", {}, true});
    return criteria;
}
