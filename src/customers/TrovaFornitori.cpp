#include "customers/TrovaFornitori.h"

#include "customers/CustomerLists.h"
#include "customers/CustomerRecord.h"

#include <QLabel>

namespace {

QList<FindCriterion> customerCriteria()
{
    const std::pair<const char *, const char *> table[] = {
        {"Ditta", "Cognome e nome:"},
        {"Titolare", "Denominazione Ditta:"},
        {"PartitaIva", "Partita IVA:"},
        {"CodFisc", "Codice fiscale:"},
        {"IndirizzoRes", "Via / Piazza e numero civico:"},
        {"ComuneRes", "Città:"},
        {"Articoli", "Segnalazioni del cliente:"},
        {"Offerte", "Intolleranze alimentari:"},
        {"Questioni", "Questioni in sospeso:"},
        {"Note", "Note:"},
    };
    QList<FindCriterion> criteria;
    for (const auto &[field, label] : table) {
        const bool wide = QLatin1String(field) == QLatin1String("Questioni") ||
                          QLatin1String(field) == QLatin1String("Note");
        criteria.append({QStringLiteral("txt") + QLatin1String(field),
                         QString::fromUtf8(label),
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

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget *parent)
    : FindDialog(customerFind(), parent), lblMemory(memoryLabel())
{
}
