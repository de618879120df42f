/*
 * Configures the shared find dialog for customers: ten searchable fields with the form's captions,
 * the customer archive and layout, and the line each found customer shows.
 */
#include "customers/TrovaFornitori.h"

#include "customers/CustomerForm.h"
#include "customers/CustomerLists.h"
#include "customers/CustomerRecord.h"

#include <QLabel>

namespace {

QList<FindCriterion> customerCriteria()
{
    // The fields that can be searched, with the window's captions; the last two take the width.
    const char *const fields[] = {"Ditta",        "Titolare",  "PartitaIva", "CodFisc",
                                  "IndirizzoRes", "ComuneRes", "Articoli",   "Offerte",
                                  "Questioni",    "Note"};
    QList<FindCriterion> criteria;
    for (const char *field : fields) {
        const bool wide = QLatin1String(field) == QLatin1String("Questioni") ||
                          QLatin1String(field) == QLatin1String("Note");
        // Each criterion's control is named txt plus the field, for example txtDitta; Questioni
        // and Note are the two marked wide.
        criteria.append({QStringLiteral("txt") + QLatin1String(field),
                         customers::customerForm().caption(field),
                         field,
                         {},
                         wide});
    }
    return criteria;
}

FindConfig customerFind()
{
    FindConfig c;
    c.className = QStringLiteral("TfrmTrovaFornitori");
    c.caption = QStringLiteral(" Trova clienti abituali in archivio");
    c.heading = QStringLiteral("Trova clienti abituali in archivio");
    c.printTitle = QStringLiteral("Riepilogo clienti abituali");
    c.layout = &customers::customerLayout();
    c.archivePath = [] { return customers::archivePath(); };
    c.criteria = customerCriteria();
    c.line = customers::findLine();
    return c;
}

} // namespace

// lblMemory is the base's memory label, ready once FindDialog has been built; the opener writes
// its origin into it.
TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget *parent)
    : FindDialog(customerFind(), parent), lblMemory(memoryLabel())
{
}
