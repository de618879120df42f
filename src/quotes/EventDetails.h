#pragma once

#include "recipes/Allergens.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class RecordLayout;

// What the event sheet of a quote needs beyond the quote record (whose bytes stay as they are):
// the start time, the place, the set-up, the notes for the kitchen and the room, and the guests
// with allergies or other diets. Kept per year in "<year>.evt" in the program folder, one entry
// per quote at the quote's position; a missing or damaged entry is empty.
namespace quotes {

struct EventDetails
{
    QString startTime; // "hh:mm", or empty
    QString place;
    QString setup;
    QString kitchenNotes;
    QString roomNotes;
    QString otherDiets;
    // The guests allergic to each allergen (index n - 1 for allergen n), 0 to 999.
    std::array<int, allergens::count> guests{};

    bool isEmpty() const { return *this == EventDetails{}; }
    bool anyAllergy() const;
    bool operator==(const EventDetails &other) const = default;
};

// The entry of one quote: the texts with their capacities, the fourteen counts as texts.
const RecordLayout &eventLayout();
inline constexpr int guestsMax = 999;

// "<year>.evt" in the program folder.
QString eventFilePath(const QString &year);

// The details of the quote at position p of the year; empty when the file cannot tell. Reading
// never creates or changes the file.
EventDetails readEventDetails(const QString &year, qint64 position);
// Stores them under the file's lock, synced; the file grows with empty entries when it is
// shorter. An ArchiveError leaves it as it was. Empty details over an empty entry write nothing.
void writeEventDetails(const QString &year, qint64 position, const EventDetails &details);

// The entry's bytes to details and back (texts trimmed; counts outside 0..999 read as 0).
EventDetails decodeEvent(QByteArrayView entry);
QByteArray encodeEvent(const EventDetails &details);

// A start time as the dialog takes it: empty, or hh:mm (00:00 to 23:59; "9:30" too, as 09:30).
bool validStartTime(const QString &text);
QString normaliseStartTime(const QString &text);

// One dish of the quote checked against the guests' allergies.
struct DishWarning
{
    QStringList lines; // "contiene Latte (7): 2 ospiti", "può contenere tracce di ...: 1 ospite"
    bool any() const { return !lines.isEmpty(); }
};
DishWarning dishWarning(const allergens::Declaration &dish, const EventDetails &details);

// The label of the quote window: "Attenzione: 2 piatti contengono allergeni segnalati dagli
// ospiti.", "Attenzione: 1 piatto contiene allergeni segnalati dagli ospiti.", or empty.
QString allergyWarning(int dishesInConflict);

// The allergens of a dish on the sheet: "Latte (7), Uova (3) - tracce: Frutta a guscio (8)",
// "nessun allergene", "allergeni non indicati", or for a line that matches no recipe "non in
// archivio ricette: allergeni da verificare".
QString dishAllergenText(const allergens::Declaration &dish, bool hasRecipe);

} // namespace quotes
