/*
 * Configures the generic flagged-list dialog to show the quotes of one year's archive whose
 * InSospeso flag is set, listed in file order.
 */
#include "quotes/Sospesi.h"

#include "quotes/QuoteLists.h"
#include "quotes/QuoteRecord.h"

namespace {

FlaggedConfig pendingQuotes(const QString &archivePath)
{
    FlaggedConfig c;
    c.className = QStringLiteral("TfrmSospesi");
    c.caption = QStringLiteral(" Riepilogo preventivi in sospeso");
    c.heading = QStringLiteral("Riepilogo preventivi in sospeso");
    c.printTitle = QStringLiteral("Riepilogo preventivi in sospeso");
    c.layout = &quotes::quoteLayout();
    // The path is fixed when the dialog is built, and the lambda returns that same copy each time.
    c.archivePath = [archivePath] { return archivePath; };
    c.flagField = "InSospeso";
    c.line = quotes::quoteListLine();
    c.sorted = false; // the order of the file
    return c;
}

} // namespace

TfrmSospesi::TfrmSospesi(const QString &archivePath, QWidget *parent)
    : FlaggedListDialog(pendingQuotes(archivePath), parent)
{
}
