/*
 * Configures the generic find dialog for quotes in one year's archive. It sets the searchable
 * fields and their captions, how each found quote is listed and sorted, and the text placed before
 * the result count.
 */
#include "quotes/TrovaPreventivi.h"

#include "quotes/QuoteForm.h"
#include "quotes/QuoteLists.h"
#include "quotes/QuoteRecord.h"

namespace {

FindConfig quoteFind(const QString &archivePath)
{
    FindConfig c;
    c.className = QStringLiteral("TfrmTrovaPreventivi");
    c.caption = QStringLiteral(" Trova preventivi in archivio");
    c.heading = QStringLiteral("Trova preventivi in archivio");
    c.printTitle = QStringLiteral("Riepilogo preventivi emessi");
    c.layout = &quotes::quoteLayout();
    c.archivePath = [archivePath] { return archivePath; };
    // The criteria the quote window shows with the same caption take it from there.
    const form::Description &form = quotes::quoteForm();
    // "Cliente" becomes the criterion control "txtCliente", with the caption the quote form gives
    // that field. The form is captured by reference and used only inside this function.
    const auto asOnWindow = [&form](const char *field) {
        return FindCriterion{QStringLiteral("txt") + QLatin1StringView(field), form.caption(field),
                             field};
    };
    c.criteria = {
        asOnWindow("NumFatt"),
        {QStringLiteral("txtData"), QStringLiteral("Data emissione (gg/mm/aaaa):"), "Data"},
        asOnWindow("Cliente"),
        asOnWindow("ViaCliente"),
        asOnWindow("CittaCliente"),
        asOnWindow("Pagamento"),
        asOnWindow("IvaCliente"),
        asOnWindow("CodFiscCliente"),
        asOnWindow("Riferimenti"),
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), "Note"},
    };
    c.line = quotes::quoteListLine();
    // Results are sorted here, while the pending list keeps file order.
    c.sorted = true;
    c.countPrefix = QStringLiteral("Il presente elenco contiene ");
    return c;
}

} // namespace

TfrmTrovaPreventivi::TfrmTrovaPreventivi(const QString &archivePath, QWidget *parent)
    : FindDialog(quoteFind(archivePath), parent)
{
}
