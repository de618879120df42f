/*
 * Defines the byte layout of a quote record and builds the names of the per-line fields. It also
 * gives the path of a year's quote archive and maps a customer record onto the quote window's
 * customer controls. quoteLayout builds its layout once, as a function-local static, and every
 * caller shares that same object. customerBlock only reads the customer Record it is given and
 * returns control/value pairs for the caller to apply.
 */
#include "quotes/QuoteRecord.h"

#include "archive/YearArchive.h"

namespace quotes {

const RecordLayout &quoteLayout()
{
    // The order of the entries is the order of the fields in the stored record, so moving or
    // resizing an entry moves every later field and breaks existing archives. The line groups sit
    // column by column: all quantities, then all codes, and so on.
    static const RecordLayout layout(FieldEncoding::LengthPrefixed,
                                     {
                                         // Heading, issuer, customer and terms
                                         {"NumFatt", 30},
                                         {"Data", 20},
                                         {"Ditta", 50},
                                         {"ViaDitta", 50},
                                         {"CapDitta", 12},
                                         {"CittaDitta", 50},
                                         {"ProvDitta", 2},
                                         {"IvaDitta", 30},
                                         {"CodFiscDitta", 30},
                                         fieldGroup("Libero", 2, 50),
                                         {"Cliente", 50},
                                         {"ViaCliente", 50},
                                         {"CapCliente", 12},
                                         {"CittaCliente", 50},
                                         {"ProvCliente", 2},
                                         {"IvaCliente", 30},
                                         {"CodFiscCliente", 30},
                                         {"Riferimenti", 50},
                                         {"Pagamento", 50},
                                         {"Banca", 50},
                                         {"Iban", 50},
                                         // Event details
                                         {"TipoEvento", 50},
                                         {"DataEvento", 50},
                                         {"Acconto", 50},
                                         {"TotalePersone", 30},
                                         {"Saldo", 50},
                                         {"TotaleTavoli", 30},
                                         // The lines, column by column: every quantity, then
                                         // every course, and so on
                                         fieldGroup("Quant", lineCount, 6),
                                         fieldGroup("Codice", lineCount, 20),
                                         fieldGroup("Desc", lineCount, 55),
                                         fieldGroup("Prezzo", lineCount, 10),
                                         fieldGroup("PercSconto", lineCount, 6),
                                         fieldGroup("Importo", lineCount, 10),
                                         fieldGroup("Es", lineCount, 2),
                                         // Totals, note and flag
                                         {"TotImponibile", 10},
                                         {"PercIva", 10},
                                         {"TotImposta", 10},
                                         {"TotIva", 10},
                                         {"TotEsente", 10},
                                         {"TotFattura", 10},
                                         {"Note", 250},
                                         {"InSospeso", 2},
                                     });
    return layout;
}

QString lineField(const char *column, int line)
{
    // The line number is padded with zeros to at least two digits. lineField("Es", 7) gives "Es07"
    // and lineField("Es", 30) gives "Es30".
    return QLatin1StringView(column) + QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
}

QString quoteArchivePath(const QString &year)
{
    // The year text is used as given, with quoteArchiveSuffix appended by yeararchive.
    return yeararchive::archivePath(year, quoteArchiveSuffix);
}

QList<QPair<QString, QString>> customerBlock(const Record &customer)
{
    // The first pair joins Ditta and Titolare with one blank even when either is empty, so an
    // empty Titolare leaves a trailing space. Every control name is "txt" followed by the quote
    // field it fills.
    return {
        {QStringLiteral("txtCliente"),
         customer.text("Ditta") + QLatin1Char(' ') + customer.text("Titolare")},
        {QStringLiteral("txtViaCliente"), customer.text("IndirizzoRes")},
        {QStringLiteral("txtCapCliente"), customer.text("CapRes")},
        {QStringLiteral("txtCittaCliente"), customer.text("ComuneRes")},
        {QStringLiteral("txtProvCliente"), customer.text("ProvRes")},
        {QStringLiteral("txtIvaCliente"), customer.text("PartitaIva")},
        {QStringLiteral("txtCodFiscCliente"), customer.text("CodFisc")},
    };
}

} // namespace quotes
