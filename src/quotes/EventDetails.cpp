/*
 * Stores, checks and phrases the event-sheet details of quotes. The details of each quote are one
 * fixed-size entry, at the quote's position, in a per-year .evt file. encodeEvent and decodeEvent
 * turn details into the entry's bytes and back, and readEventDetails and writeEventDetails move
 * entries through RecordFile. The start-time checks serve the dialog, and the warning texts serve
 * the quote window and the printed sheet.
 */
#include "quotes/EventDetails.h"

#include "archive/RecordFile.h"
#include "archive/RecordLayout.h"
#include "archive/YearArchive.h"

#include <QRegularExpression>

namespace quotes {

namespace {

QString guestField(int n)
{
    // Two-digit field name: n = 7 gives "Ospiti07", one of the fieldGroup slots in eventLayout.
    return QStringLiteral("Ospiti%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString named(int n)
{
    // names() is 0-based, so allergen n is at n - 1; the result is the name followed by its number
    // in brackets.
    return allergens::names().at(n - 1) + QStringLiteral(" (") + QString::number(n) +
           QLatin1Char(')');
}

QString guestsText(int count)
{
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" ospite") : QStringLiteral(" ospiti"));
}

} // namespace

bool EventDetails::anyAllergy() const
{
    for (int g : guests)
        if (g > 0)
            return true;
    return false;
}

const RecordLayout &eventLayout()
{
    // Three characters per count is enough for 999. Changing any field's order or length changes
    // the .evt format and makes entries of the old size fail the size check in decodeEvent.
    static const RecordLayout layout(FieldEncoding::ZeroTerminated,
                                     {
                                         {"OraInizio", 5},
                                         {"Luogo", 100},
                                         {"Allestimento", 1000},
                                         {"NoteCucina", 1000},
                                         {"NoteSala", 1000},
                                         fieldGroup("Ospiti", allergens::count, 3),
                                         {"AltreDiete", 500},
                                     });
    return layout;
}

QString eventFilePath(const QString &year)
{
    return yeararchive::archivePath(year, QStringLiteral(".evt"));
}

EventDetails decodeEvent(QByteArrayView entry)
{
    const RecordLayout &layout = eventLayout();
    // An entry of the wrong size is treated as damaged and read as empty details.
    if (entry.size() != layout.recordSize())
        return {};
    const char *bytes = entry.data();
    EventDetails d;
    d.startTime = layout.text(bytes, layout.field("OraInizio"));
    // A stored time that is not valid is dropped, so the dialog never opens with a time it would
    // then refuse.
    if (!validStartTime(d.startTime))
        d.startTime.clear();
    d.place = layout.text(bytes, layout.field("Luogo"));
    d.setup = layout.text(bytes, layout.field("Allestimento"));
    d.kitchenNotes = layout.text(bytes, layout.field("NoteCucina"));
    d.roomNotes = layout.text(bytes, layout.field("NoteSala"));
    d.otherDiets = layout.text(bytes, layout.field("AltreDiete"));
    for (int n = 1; n <= allergens::count; ++n) {
        bool ok = false;
        const QString text =
            layout.text(bytes, layout.indexOf(QLatin1StringView(guestField(n).toLatin1())));
        const int count = text.toInt(&ok);
        // Text that is not a number (empty included), is negative, or is above guestsMax reads as
        // 0: "12" gives 12, while "abc" and "1000" give 0.
        d.guests[n - 1] = ok && count >= 0 && count <= guestsMax ? count : 0;
    }
    return d;
}

QByteArray encodeEvent(const EventDetails &details)
{
    Record entry(eventLayout());
    entry.setText("OraInizio", details.startTime.trimmed());
    entry.setText("Luogo", details.place.trimmed());
    entry.setText("Allestimento", details.setup.trimmed());
    entry.setText("NoteCucina", details.kitchenNotes.trimmed());
    entry.setText("NoteSala", details.roomNotes.trimmed());
    entry.setText("AltreDiete", details.otherDiets.trimmed());
    for (int n = 1; n <= allergens::count; ++n) {
        const int count = details.guests[n - 1];
        // Zero or negative counts are stored as empty text, and counts above guestsMax are stored
        // as 999.
        entry.setText(eventLayout().indexOf(QLatin1StringView(guestField(n).toLatin1())),
                      count > 0 ? QString::number(std::min(count, guestsMax)) : QString());
    }
    return entry.bytes();
}

EventDetails readEventDetails(const QString &year, qint64 position)
{
    const auto entry = RecordFile(eventFilePath(year), eventLayout()).readIfPresent(position);
    return entry ? decodeEvent(entry->bytes()) : EventDetails();
}

void writeEventDetails(const QString &year, qint64 position, const EventDetails &details)
{
    // Skips the write only when both the old and the new details are empty, so quotes without
    // details neither create nor grow the file. Empty details over a filled entry are still
    // written, which clears that entry.
    if (details.isEmpty() && readEventDetails(year, position).isEmpty())
        return;
    RecordFile(eventFilePath(year), eventLayout())
        .put(position, Record(eventLayout(), encodeEvent(details)));
}

bool validStartTime(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    // Matches hours 0 to 9 with or without a leading zero, 10 to 19 or 20 to 23, then two-digit
    // minutes 00 to 59. "9:30" and "23:59" match; "24:00" and "9:5" do not.
    static const QRegularExpression time(QStringLiteral(R"(^([01]?\d|2[0-3]):[0-5]\d$)"));
    return time.match(t).hasMatch();
}

QString normaliseStartTime(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !validStartTime(t))
        return t;
    // A valid time four characters long can only be h:mm, so "9:30" becomes "09:30";
    // five-character valid times are already hh:mm.
    return t.size() == 4 ? QLatin1Char('0') + t : t;
}

DishWarning dishWarning(const allergens::Declaration &dish, const EventDetails &details)
{
    DishWarning w;
    // A dish with undeclared allergens yields no warning lines; dishAllergenText reports that case
    // on its own.
    if (!dish.declared)
        return w;
    for (int n = 1; n <= allergens::count; ++n) {
        const int guests = details.guests[n - 1];
        if (guests <= 0)
            continue;
        // Only allergens that some guest has are checked, and a contained allergen takes the
        // "contiene" line ahead of traces. For example, 2 guests with allergen 7 and a dish
        // containing it give "contiene " + named(7) + ": 2 ospiti".
        if (dish.state(n) == allergens::State::Contained)
            w.lines.append(QStringLiteral("contiene ") + named(n) + QStringLiteral(": ") +
                           guestsText(guests));
        else if (dish.state(n) == allergens::State::Traces)
            w.lines.append(QStringLiteral("può contenere tracce di ") + named(n) +
                           QStringLiteral(": ") + guestsText(guests));
    }
    return w;
}

QString allergyWarning(int dishesInConflict)
{
    if (dishesInConflict <= 0)
        return {};
    if (dishesInConflict == 1)
        return QStringLiteral("Attenzione: 1 piatto contiene allergeni segnalati dagli ospiti.");
    return QStringLiteral("Attenzione: %1 piatti contengono allergeni segnalati dagli ospiti.")
        .arg(dishesInConflict);
}

QString dishAllergenText(const allergens::Declaration &dish, bool hasRecipe)
{
    // The cases are tested in order: no recipe, then undeclared, then the allergen lists.
    if (!hasRecipe)
        return QStringLiteral("non in archivio ricette: allergeni da verificare");
    if (!dish.declared)
        return QStringLiteral("allergeni non indicati");
    QStringList contained, traces;
    for (int n : dish.numbers(allergens::State::Contained))
        contained.append(named(n));
    for (int n : dish.numbers(allergens::State::Traces))
        traces.append(named(n));
    if (contained.isEmpty() && traces.isEmpty())
        return QStringLiteral("nessun allergene");
    QString text = contained.join(QStringLiteral(", "));
    // " - " is added only when contained allergens come first, so a dish with traces only reads
    // "tracce: ...".
    if (!traces.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" - ")) + QStringLiteral("tracce: ") +
                traces.join(QStringLiteral(", "));
    return text;
}

} // namespace quotes
