/*
 * Gathers the reservation archive's derived views, each built from the record layout: the one-line
 * summary used in lists, the spreadsheet export columns, and the printed card's rows and footer.
 * The list line and the export columns are built once into function statics, and later calls
 * return them unchanged. The card rows take some captions from the window's form description, so
 * the printed card matches the screen wherever they share a text.
 */
#include "reservations/ReservationLists.h"

#include "core/Clock.h"
#include "reservations/ReservationForm.h"
#include "reservations/ReservationRecord.h"

namespace reservations {

const listline::Builder &reservationListLine()
{
    // Each column is a prefix, a field of the layout and a width. The widths are fixed, so the
    // lines of different reservations line up under one another.
    static const listline::Builder line =
        listline::columns(reservationLayout(), {{QStringLiteral("Data: "), "DataRit", 10},
                                                {QStringLiteral("  Ora: "), "OraRit", 5},
                                                {QStringLiteral("  Cliente: "), "Cliente", 30},
                                                {QStringLiteral("  Tel. "), "Recapito", 18},
                                                {QStringLiteral("  Persone: "), "Persone", 3},
                                                {QStringLiteral("  Stato: "), "Stato", 15},
                                                {QStringLiteral("  Tot. € "), "Totale", -1}});
    return line;
}

const QList<spreadsheet::Column> &reservationExportColumns()
{
    // Built once by an immediately called lambda on the first call; the order of the list is the
    // order of the columns in the export.
    static const QList<spreadsheet::Column> columns = [] {
        const RecordLayout &l = reservationLayout();
        const auto column = [&l](const char *field, const char *header, int width) {
            return spreadsheet::field(l, field, QString::fromUtf8(header), width);
        };
        return QList<spreadsheet::Column>{
            column("DataRit", "Giorno arrivo", 150),
            column("OraRit", "Ora arrivo", 150),
            column("Stato", "Stato prenotazione", 250),
            column("Cliente", "Cliente", 250),
            column("Recapito", "Tel. preferenziale", 250),
            column("Persone", "Tot. persone", 180),
            column("Pasto", "Pasto", 250),
            column("Email", "E-mail", 280),
            column("Segnalazioni", "Segnalazioni del cliente", 350),
            column("Intolleranze", "Intolleranze alimentari", 350),
            column("Preferenze", "Preferenze", 350),
            column("Tavoli", "Tavoli assegnati", 250),
            column("Cameriere", "Cameriere addetto", 250),
            column("Note", "Note", 350),
            column("OraRic", "Ora fine pasto", 200),
            column("Totale", "Totale pagato", 200),
        };
    }();
    return columns;
}

// Gives fifteen rows in print order, matching titCampo01 to titCampo15 in fill. Each value is
// trimmed first.
QList<CardRow> cardRows(const ReservationTexts &texts)
{
    const auto t = [&texts](const char *field) {
        return texts.value(QLatin1StringView(field)).trimmed();
    };
    const auto row = [](const char *label, const QString &value) {
        return CardRow{QString::fromUtf8(label), value};
    };
    // A field under the window's caption.
    const auto field = [&t](const char *name) {
        // Uses the window's caption for the field, so "Stato" prints as "Stato prenotazione:" just
        // as on screen.
        return CardRow{reservationForm().caption(name), t(name)};
    };
    // The first row joins the date and the arrival time, for example "12 Gennaio 2026  -  Ora: "
    // followed by timeText of the hour and minutes.
    return {
        row("Prenotazione per giorno:",
            t("GiornoRit") + QLatin1Char(' ') + t("MeseRit") + QLatin1Char(' ') + t("AnnoRit") +
                QStringLiteral("  -  Ora: ") + timeText(t("OreRit"), t("MinutiRit"))),
        field("Stato"),
        field("Cliente"),
        row("Tel. preferenziale:", t("Recapito")),
        field("Persone"),
        field("Pasto"),
        row("E-mail cliente:", t("Email")),
        row("Segnalazioni:", t("Segnalazioni")),
        field("Intolleranze"),
        field("Preferenze"),
        field("Tavoli"),
        field("Cameriere"),
        field("Note"),
        row("Ora fine pasto:", timeText(t("OreRic"), t("MinutiRic"))),
        field("Totale"),
    };
}

QString cardFooter(const QDateTime &printed)
{
    // The time always has seconds, so a card printed at 14:05:09 ends "alle ore 14:05:09".
    return QStringLiteral("Stampa eseguita in data ") + brisvola::dateText(printed.date()) +
           QStringLiteral(" alle ore ") + printed.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace reservations
