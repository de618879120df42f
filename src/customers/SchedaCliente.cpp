/*
 * Builds the customer card document from the window's screen texts. A row table is made once, and
 * a fill function writes each row into numbered template objects. The file also holds the PDF
 * export settings for Clienti.pdf.
 */
#include "customers/SchedaCliente.h"

#include "archive/ArchiveWindow.h"
#include "core/ProgramFolder.h"
#include "customers/CustomerForm.h"
#include "customers/CustomerRecord.h"
#include "customers/Fornitori.h"
#include "documents/PrintFoot.h"

using namespace brisvola::documents;

namespace customers {

const QList<CardRow> &cardRows()
{
    // Built on the first call and kept for the program's life; the captions are read from the
    // customer form at that moment.
    static const QList<CardRow> rows = [] {
        // The card's own label where it differs from the window's caption; nullptr: the same.
        const std::pair<const char *, const char *> table[] = {
            {nullptr, "Ditta"},
            {nullptr, "Titolare"},
            {nullptr, "Recapito"},
            {"Indirizzo:", "IndirizzoRes"},
            {nullptr, "ComuneRes"},
            {"Provincia:", "ProvRes"},
            {nullptr, "CapRes"},
            {"Modalità pagamento:", "Pagamento"},
            {nullptr, "TelCasa"},
            {nullptr, "TelUff"},
            {nullptr, "TelCel"},
            {nullptr, "Fax"},
            {nullptr, "Email"},
            {nullptr, "CodFisc"},
            {nullptr, "PartitaIva"},
            {nullptr, "Carta"},
            {"Scadenza carta di credito:", "ScadeCarta"},
            {nullptr, "Iban"},
            {nullptr, "Articoli"},
            {nullptr, "Offerte"},
            {nullptr, "Ordine"},
            {nullptr, "Questioni"},
            {"Da ricontattare:", "Ricontatta"},
            {nullptr, "Note"},
        };
        QList<CardRow> out;
        for (const auto &[label, field] : table)
            out.append({label ? QString::fromUtf8(label) : customerForm().caption(field), field});
        return out;
    }();
    return rows;
}

QHash<QString, QString> screenValues(const TfrmFornitori *window)
{
    return window->archive()->screenTexts(true);
}

Document card(const QHash<QString, QString> &values)
{
    // values is captured by copy, so the document keeps the values of the click even if the window
    // changes before fill runs.
    return {QStringLiteral(":/templates/scheda_cliente.json"), [values](Report &report) {
                report.setOrientation(QPageLayout::Portrait);
                bool ok = report.setText(QStringLiteral("txtTitolo"),
                                         QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
                const QList<CardRow> &rows = cardRows();
                for (int i = 0; i < rows.size(); ++i) {
                    // Two digits, zero-padded: index 0 gives "01" and index 23 gives "24",
                    // matching titCampo01 to txtCampo24.
                    const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
                    QString value = values.value(QLatin1String(rows[i].field));
                    // The flag goes through flagFromText and back, so any stored spelling prints
                    // as flagText gives it; the card number is masked.
                    if (QLatin1String(rows[i].field) == QLatin1String("Ricontatta"))
                        value = ArchiveSession::flagText(ArchiveSession::flagFromText(value));
                    else if (QLatin1String(rows[i].field) == QLatin1String("Carta"))
                        value = maskedCardNumber(value);
                    // The &= keeps filling the other objects after a missing one, and the result
                    // is false if any was missing.
                    ok &= report.setText(QStringLiteral("titCampo") + n, rows[i].label);
                    ok &= report.setText(QStringLiteral("txtCampo") + n, value);
                }
                ok &= report.setText(QStringLiteral("txtCalce"), documents::printedOnText());
                return ok;
            }};
}

QString cardPdfPath()
{
    return brisvola::programFile(QStringLiteral("Clienti.pdf"));
}

PdfExport cardPdf()
{
    return {.path = [] { return cardPdfPath(); },
            .title = QStringLiteral("Scheda informativa"),
            .subject = QStringLiteral("Scheda informativa"),
            .failureMessage = pdfFailureMessage,
            .doneQuestion = pdfDoneQuestion};
}

} // namespace customers
