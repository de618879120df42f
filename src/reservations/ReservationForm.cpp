#include "reservations/ReservationForm.h"

#include "reservations/ReservationRecord.h"

namespace reservations {

namespace {

using form::Field;
using form::Keys;
using form::Kind;
using form::Place;

// The widths of the drop-down lists, each its longest value and its arrow: the date box, the time
// box and the state list of the first section then fit side by side in the card, and no label
// lies over an arrow.
constexpr int twoDigitListWidth = 56;
constexpr int monthListWidth = 126;
constexpr int stateListWidth = 166;
constexpr int listItems = 16;

QString noOuterBlanks(const QString &text)
{
    return text.trimmed();
}

// The number of persons is never left empty.
QString zeroWhenEmpty(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("0") : text;
}

// Anywhere in a container without a layout: the control keeps its own size.
Place inside(const char *container)
{
    Place p;
    p.in = container;
    return p;
}

// A drop-down of two-digit values in a group box's row.
Field twoDigitList(const char *field, const char *caption, const char *box, int enter,
                   form::Values values)
{
    return {.field = field,
            .caption = caption,
            .place = Place::inRow(box, twoDigitListWidth),
            .kind = Kind::List,
            .keys = Keys::ListOnlyEmptiable,
            .enter = enter,
            .values = values,
            .visibleItems = listItems};
}

} // namespace

const form::Description &reservationForm()
{
    static const form::Description description{{
        // (1) The day and time of arrival, the state.
        twoDigitList("GiornoRit", "Giorno:", "grpDataRit", 1, [] { return twoDigitValues(1, 31); }),
        {.field = "MeseRit",
         .caption = "Mese:",
         .place = Place::inRow("grpDataRit", monthListWidth),
         .kind = Kind::List,
         .keys = Keys::ListOnlyEmptiable,
         .enter = 2,
         .values = [] { return monthNames(); },
         .visibleItems = listItems},
        {.field = "AnnoRit",
         .place = Place::inRow("grpDataRit"),
         .kind = Kind::Display,
         .name = "lblAnnoRit"},
        twoDigitList("OreRit", "Ore:", "grpOraRit", 3, [] { return twoDigitValues(0, 23); }),
        twoDigitList("MinutiRit", "Minuti:", "grpOraRit", 4, [] { return twoDigitValues(0, 59); }),
        {.field = "Stato",
         .caption = "Stato prenotazione:",
         .place = Place::inRow("layStato", stateListWidth),
         .kind = Kind::List,
         .keys = Keys::ListOnly,
         .enter = 5,
         .values = [] { return states(); },
         .visibleItems = listItems},

        // (3) The customer.
        {.field = "Cliente",
         .caption = "Cliente:",
         .place = Place::grid("shpSezione03", 0, 1),
         .enter = 6},
        {.field = "Recapito",
         .caption = "Telefono preferenziale:",
         .place = Place::grid("shpSezione03", 0, 3),
         .enter = 7},
        {.field = "Persone",
         .caption = "Tot. persone:",
         .place = Place::grid("shpSezione03", 1, 1, 1, Qt::AlignLeft, 70),
         .keys = Keys::Number,
         .onExit = zeroWhenEmpty,
         .enter = 8,
         .textAlign = Qt::AlignRight},
        {.field = "Pasto",
         .caption = "Pasto:",
         .place = Place::grid("shpSezione03", 1, 3),
         .kind = Kind::List,
         .enter = 9,
         .name = "txtMenu",
         .values = [] { return meals(); },
         .noSelectionOnFocus = true},
        {.field = "Email",
         .caption = "E-mail:",
         .place = Place::inRow("layEmail", 0, {}, 1),
         .whileTyping = noOuterBlanks,
         .onExit = noOuterBlanks,
         .enter = 10,
         .captionAt = Place::inRow("layEmailCaption")},

        // (2) The requests, the tables and the waiter.
        {.field = "Segnalazioni",
         .caption = "Segnalazioni del cliente:",
         .place = Place::grid("shpSezione02", 0, 1),
         .enter = 11},
        {.field = "Intolleranze",
         .caption = "Intolleranze alimentari:",
         .place = Place::grid("shpSezione02", 1, 1),
         .enter = 12},
        {.field = "Preferenze",
         .caption = "Preferenze:",
         .place = Place::grid("shpSezione02", 2, 1),
         .enter = 13},
        {.field = "Tavoli",
         .caption = "Tavoli assegnati:",
         .place = Place::grid("shpSezione02", 3, 1),
         .enter = 14},
        {.field = "Cameriere",
         .caption = "Cameriere addetto:",
         .place = Place::grid("shpSezione02", 4, 1),
         .enter = 15},

        // (4) The notes, the end of the meal and the amount paid.
        {.field = "Note",
         .caption = "Note:",
         .place = Place::grid("shpSezione04", 0, 1, 3),
         .enter = 16},
        twoDigitList("OreRic", "Ore:", "grpOraRic", 17, [] { return twoDigitValues(0, 23); }),
        twoDigitList("MinutiRic", "Minuti:", "grpOraRic", 18, [] { return twoDigitValues(0, 59); }),
        {.field = "Totale",
         .caption = "Totale pagato: €",
         .place = Place::grid("shpSezione04", 1, 3, 1, Qt::AlignLeft, 130),
         .keys = Keys::Amount,
         .onExit = normaliseAmount,
         .enter = 19,
         .textAlign = Qt::AlignRight,
         .captionAt = Place::grid("shpSezione04", 1, 2, 1, Qt::AlignRight)},

        // Hidden state: the year of the end of the meal and the texts worked out on saving; the
        // end-of-meal day and month in their box, never shown.
        {.field = "AnnoRic", .kind = Kind::Hidden},
        {.field = "DataRit", .kind = Kind::Hidden},
        {.field = "DataRic", .kind = Kind::Hidden},
        {.field = "OraRit", .kind = Kind::Hidden},
        {.field = "OraRic", .kind = Kind::Hidden},
        {.field = "GiornoRic", .place = inside("grpDataRic")},
        {.field = "MeseRic", .place = inside("grpDataRic")},
    }};
    return description;
}

} // namespace reservations
