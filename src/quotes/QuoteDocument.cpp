/*
 * Turns a quote into the texts of its printed document. A Record is read into a map from field
 * name to text, and that map is turned into the report's object names (txt plus the field) with
 * captions and prefixes added. fillQuoteDocument then pushes those texts and the logo into a
 * Report. The PDF path is the fixed name Preventivo.pdf passed to programFile.
 */
#include "quotes/QuoteDocument.h"

#include "core/ProgramFolder.h"
#include "documents/Report.h"
#include "quotes/QuoteForm.h"
#include "quotes/QuoteRecord.h"

namespace quotes {

QuoteTexts quoteTextsFrom(const Record &record)
{
    QuoteTexts texts;
    const RecordLayout &layout = record.layout();
    // Every field of the layout goes in under its layout name, so the map's keys are the record's
    // field names.
    for (int i = 0; i < layout.fieldCount(); ++i)
        texts.insert(QLatin1StringView(layout.name(i)), record.text(i));
    return texts;
}

QList<QPair<QString, QString>> quoteDocumentTexts(const QuoteTexts &quote)
{
    const auto v = [&quote](const QString &field) { return quote.value(field).trimmed(); };
    // The prefix comes only with a value: an empty customer VAT number gives an empty text, not a
    // bare "P.IVA: ".
    const auto ifFilled = [&v](const QString &prefix, const QString &field) {
        const QString value = v(field);
        return value.isEmpty() ? QString() : prefix + value;
    };
    const QString blank = QStringLiteral(" ");
    // The captions the quote window shows, before their values.
    const auto captioned = [&v](const char *field, const QString &gap) {
        // The caption is taken from quoteForm, so NumFatt prints "Preventivo n." followed by a
        // space and the number, matching the window.
        return quoteForm().caption(field) + gap + v(QLatin1StringView(field));
    };

    // Unlike the customer's, the issuer's VAT line always carries both prefixes, even when its
    // fields are empty.
    QList<QPair<QString, QString>> texts = {
        // Header and parties.
        {"txtNumFatt", captioned("NumFatt", blank)},
        {"txtData", captioned("Data", QStringLiteral("  "))},
        {"txtCliente", v("Cliente")},
        {"txtViaCliente", v("ViaCliente")},
        {"txtCittaCliente", v("CapCliente") + blank + v("CittaCliente") + blank + v("ProvCliente")},
        {"txtIvaCliente", ifFilled(QStringLiteral("P.IVA: "), "IvaCliente")},
        {"txtCodFiscCliente", ifFilled(QStringLiteral("C.F. "), "CodFiscCliente")},
        {"txtRiferimenti", v("Riferimenti")},
        {"txtDitta", v("Ditta")},
        {"txtViaDitta", v("ViaDitta")},
        {"txtCittaDitta", v("CapDitta") + blank + v("CittaDitta") + blank + v("ProvDitta")},
        {"txtIvaDitta",
         QStringLiteral("P.IVA: ") + v("IvaDitta") + QStringLiteral("  C.F. ") + v("CodFiscDitta")},
        {"txtLibero01", v("Libero01")},
        {"txtLibero02", v("Libero02")},
        // Terms and note.
        {"txtPagamento", captioned("Pagamento", blank)},
        {"txtBanca", captioned("Banca", blank)},
        {"txtIban", captioned("Iban", blank)},
        {"txtNote", QStringLiteral("Note: ") + v("Note")},
    };
    // The 30 rows, column by column, empty rows included.
    for (const char *column : {"Quant", "Codice", "Desc", "Prezzo", "PercSconto", "Importo"})
        for (int line = 1; line <= lineCount; ++line) {
            // Row fields go column by column: every Quant row, then every Codice row. The report
            // is addressed by name, so this order only fixes the list's order.
            const QString field = lineField(column, line);
            texts.append({QStringLiteral("txt") + field, v(field)});
        }
    for (const char *field :
         {"TotImponibile", "PercIva", "TotImposta", "TotIva", "TotEsente", "TotFattura"})
        texts.append({QStringLiteral("txt") + QLatin1StringView(field), v(field)});
    // The event details; the objects keep the names the document has always had.
    texts += {
        {"txtVeicolo", QStringLiteral("Tipo evento:  ") + v("TipoEvento")},
        {"txtMarca", QStringLiteral("Data evento:  ") + v("DataEvento")},
        {"txtColore", QStringLiteral("Acconto:  ") + v("Acconto")},
        {"txtImmatricolazione", QStringLiteral("Totale persone:  ") + v("TotalePersone")},
        {"txtAlimentazione", QStringLiteral("Saldo:  ") + v("Saldo")},
        {"txtTarga", QStringLiteral("Totale tavoli:  ") + v("TotaleTavoli")},
    };
    return texts;
}

bool fillQuoteDocument(brisvola::documents::Report &report, const QuoteTexts &quote,
                       const QImage &logo)
{
    report.setOrientation(QPageLayout::Portrait);
    bool complete = report.setPicture(QStringLiteral("imgLogo"), logo);
    // setText is called before the and, so every text is set even after a failure; complete ends
    // false if the logo or any text could not be set.
    for (const auto &[name, text] : quoteDocumentTexts(quote))
        complete = report.setText(name, text) && complete;
    return complete;
}

QString quotePdfPath()
{
    return brisvola::programFile(QStringLiteral("Preventivo.pdf"));
}

} // namespace quotes
