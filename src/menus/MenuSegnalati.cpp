/*
 * Sets up the flagged-menus dialog: FlaggedListDialog gets the menu layout, the archive path, the
 * flag field "Segnalato" and the menu list line, and does the reading and listing itself.
 */
#include "menus/MenuSegnalati.h"

#include "menus/MenuLists.h"
#include "menus/MenuRecord.h"

namespace {
FlaggedConfig flaggedMenus()
{
    FlaggedConfig c;
    c.className = QStringLiteral("TfrmMenuSegnalati");
    c.caption = QStringLiteral(" Riepilogo menu segnalati");
    c.heading = QStringLiteral("Riepilogo menu segnalati");
    c.printTitle = QStringLiteral("Riepilogo menu segnalati");
    c.layout = &menus::menuLayout();
    c.archivePath = [] { return menus::archivePath(); };
    c.flagField = "Segnalato";
    c.line = menus::listLine();
    return c;
}
} // namespace

TfrmMenuSegnalati::TfrmMenuSegnalati(QWidget *parent) : FlaggedListDialog(flaggedMenus(), parent) {}
