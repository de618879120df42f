/*
 * Builds the FindConfig for the reservation find and hands it to FindDialog, which does the
 * searching, listing and printing. The criteria are the stored arrival date plus nine fields that
 * take their captions and control names from the reservation form, and each match is listed with
 * the reservation list line.
 */
#include "reservations/TrovaPrenotazioni.h"

#include "reservations/ReservationForm.h"
#include "reservations/ReservationLists.h"
#include "reservations/ReservationRecord.h"

namespace {

FindConfig reservationFind(const QString &archivePath)
{
    FindConfig c;
    c.className = QStringLiteral("TfrmTrovaPrenotazioni");
    c.caption = QStringLiteral(" Trova prenotazioni tavoli in archivio");
    c.heading = QStringLiteral("Trova prenotazioni tavoli in archivio");
    c.printTitle = QStringLiteral("Riepilogo prenotazioni tavoli");
    c.layout = &reservations::reservationLayout();
    // Captures a copy of the path, so the dialog always searches the archive it was opened on.
    c.archivePath = [archivePath] { return archivePath; };
    // The date as it is stored; the other fields with the window's captions, each criterion named
    // after the window's control.
    c.criteria = {
        {QStringLiteral("txtDataRit"), QStringLiteral("Data arrivo (gg/mm/aaaa):"), "DataRit"}};
    const form::Description &form = reservations::reservationForm();
    for (const char *field : {"Stato", "Cliente", "Pasto", "Segnalazioni", "Intolleranze",
                              "Preferenze", "Tavoli", "Cameriere", "Note"}) {
        // The result is used without a null test, so every name in this list must be a field of
        // reservationForm().
        const form::Field *row = form.find(field);
        // The form's control name is used when it has one; otherwise the name is "txt" plus the
        // field, for example "txtCliente".
        const QString control = row->name ? QString::fromLatin1(row->name)
                                          : QStringLiteral("txt") + QLatin1StringView(field);
        c.criteria.append({control, form.caption(field), field});
    }
    c.line = reservations::reservationListLine();
    // The reservations stay in the order they were entered.
    c.sorted = false;
    return c;
}

} // namespace

TfrmTrovaPrenotazioni::TfrmTrovaPrenotazioni(const QString &archivePath, QWidget *parent)
    : FindDialog(reservationFind(archivePath), parent)
{
}
