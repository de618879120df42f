/*
 * Configures the shared flagged-list dialog for the customers to contact again: the customer
 * archive and layout, the Ricontatta field as the flag, and the recontact line for each customer.
 */
#include "customers/RicontattaFor.h"

#include "customers/CustomerLists.h"
#include "customers/CustomerRecord.h"

namespace {
FlaggedConfig recontactList()
{
    FlaggedConfig c;
    c.className = QStringLiteral("TfrmRicontattaFor");
    c.caption = QStringLiteral(" Riepilogo clienti da ricontattare");
    c.heading = QStringLiteral("Riepilogo clienti da ricontattare");
    c.printTitle = QStringLiteral("Riepilogo clienti da ricontattare");
    c.layout = &customers::customerLayout();
    c.archivePath = [] { return customers::archivePath(); };
    c.flagField = "Ricontatta";
    c.line = customers::recontactLine();
    return c;
}
} // namespace

TfrmRicontattaFor::TfrmRicontattaFor(QWidget *parent) : FlaggedListDialog(recontactList(), parent)
{
}
