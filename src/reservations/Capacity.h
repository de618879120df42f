#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The covers a restaurant offers: for each meal (breakfast, lunch, dinner) and each weekday a
// limit of people, or none, or 0 for a meal the place is closed. The limits live in "Coperti.ini"
// in the program folder; the reservation window asks before a save goes over one, and the month at
// a glance shows each day's covers against them.
namespace capacity {

inline const QString fileName = QStringLiteral("Coperti.ini");
inline constexpr int mealCount = 3;
inline constexpr int dayCount = 7;
// The most a limit may be: four digits.
inline constexpr int limitDigits = 4;

// "Colazione", "Pranzo", "Cena".
const QStringList &mealNames();
// "Lun", "Mar", "Mer", "Gio", "Ven", "Sab", "Dom" (the edits' names end with them).
const QStringList &dayAbbreviations();
// "Lunedì" ... "Domenica".
const QStringList &dayNames();
// The meal's index for a meal text, trimmed and without regard to case; -1 for any other meal.
int mealIndex(const QString &meal);
int mealIndex(QByteArrayView stored);

class Limits
{
public:
    // weekday 0 is Monday.
    std::optional<int> limit(int meal, int weekday) const { return m_limits[meal][weekday]; }
    void setLimit(int meal, int weekday, std::optional<int> limit)
    {
        m_limits[meal][weekday] = limit;
    }
    std::optional<int> limitOn(int meal, const QDate &date) const
    {
        return limit(meal, date.dayOfWeek() - 1);
    }
    bool operator==(const Limits &) const = default;

private:
    std::array<std::array<std::optional<int>, dayCount>, mealCount> m_limits{};
};

// A limit as typed or stored: one to four digits; anything else (empty included) is no limit.
std::optional<int> parseLimit(const QString &text);

// The limits of a settings file: a missing or damaged file, or a value that is not a limit, means
// no limit, without a message.
Limits readLimits(const QString &path);
// Writes the file whole or not at all; false when it cannot be written.
bool writeLimits(const QString &path, const Limits &limits);
// The program folder's "Coperti.ini".
QString limitsPath();

// A reservation about to be saved, as the window holds it.
struct Saving
{
    QString state;
    QString meal;
    QString date;        // "dd/mm/yyyy"
    QString persons;     // digits; anything else counts as no one
    qint64 position = 0; // 0 for a reservation not yet stored
};

// The people of the reservations of an archive for a date and meal that are not cancelled,
// leaving out the record at skip (the reservation being saved again). Records whose persons are
// not digits count as no one. Throws ArchiveError when the archive cannot be read.
int bookedPeople(const QString &archivePath, const QString &date, int meal, qint64 skip);

// The question a save asks before it goes over the meal's limit of that weekday, or nothing when
// it may go ahead without asking (cancelled, another meal, no limit, within the limit).
std::optional<QString> saveQuestion(const QString &archivePath, const Limits &limits,
                                    const Saving &saving);
// The questions' texts: over the limit, and a closed meal.
QString overLimitQuestion(int meal, const QDate &date, int people, int limit);
QString closedQuestion(int meal, const QDate &date);

// How full a day of the month is.
enum class Fill
{
    None,  // up to 80 % of every limit
    Amber, // over 80 % of a limit
    Red,   // a limit reached or passed
    Closed // every meal with a limit is closed, and no one booked
};

struct DayCell
{
    int day = 0; // 0: a cell outside the month
    QString text;
    Fill fill = Fill::None;
};

struct MonthView
{
    int year = 0;
    int month = 0;
    QString title;                              // "Coperti di marzo 2026"
    QList<std::array<DayCell, dayCount>> weeks; // Monday to Sunday
    std::array<QList<int>, mealCount> people;   // per meal, per day (index 0: day 1)
    std::array<int, mealCount> totalPeople{};
    std::array<int, mealCount> totalReservations{};
    QStringList totals;         // "Totale Pranzo: 1234 coperti in 87 prenotazioni", one per meal
    QList<qint64> unreadable;   // records of the month whose date or persons cannot be read
    QList<QDate> dates() const; // the day of each cell, invalid outside the month
};

// The month's reservations that are not cancelled, per day and meal, against the limits. A
// record counts for its stored date; a record whose date cannot be read but whose month and year
// are the month's, or whose persons are not digits, is left out and named in unreadable. Throws
// ArchiveError when the archive cannot be read (a missing archive is an empty month, and is not
// created).
MonthView buildMonth(const QString &archivePath, int year, int month, const Limits &limits);

// A meal's line in a day: "Pranzo 45/80", "Pranzo 45", "Pranzo chiuso", "Pranzo chiuso (12)".
QString mealLine(int meal, int people, std::optional<int> limit);
Fill dayFill(const std::array<int, mealCount> &people,
             const std::array<std::optional<int>, mealCount> &limits);
QString monthTitle(int year, int month);
QString totalLine(int meal, int people, int reservations);
// The warning after a month that left records out.
QString unreadableWarning(const QList<qint64> &positions);

} // namespace capacity
