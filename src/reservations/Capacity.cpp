/*
 * Implements the covers limits and the checks made against them. Limits are read from and written
 * to an INI file, one key per weekday abbreviation in a section per meal, and any value other than
 * one to four digits counts as no limit. saveQuestion() checks a reservation about to be saved
 * against its meal's weekday limit, adding the people already booked, which bookedPeople() sums by
 * scanning the archive. buildMonth() scans the archive once for a month and totals people per meal
 * and day. It then lays the days out in Monday-first weeks, and each cell gets its text from
 * mealLine() and its colour from dayFill(). Stored fields are compared as bytes.
 */
#include "reservations/Capacity.h"

#include "archive/RecordFile.h"
#include "core/IniFile.h"
#include "core/ProgramFolder.h"
#include "reservations/ReservationRecord.h"

#include <QFileInfo>

namespace capacity {

namespace {

const QString dateFormat = QStringLiteral("dd/MM/yyyy");

// Only A–Z are folded: "ANNULLATA" equals "Annullata", but any other byte, accented ones included,
// must match exactly; different lengths never match.
bool sameAsciiText(QByteArrayView stored, QByteArrayView wanted)
{
    if (stored.size() != wanted.size())
        return false;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        char a = stored[i], b = wanted[i];
        if (a >= 'A' && a <= 'Z')
            a = char(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = char(b - 'A' + 'a');
        if (a != b)
            return false;
    }
    return true;
}

bool cancelled(QByteArrayView state)
{
    return sameAsciiText(state, "Annullata");
}

// The people of a stored persons field: its digits, or nothing.
std::optional<int> people(QByteArrayView stored)
{
    // Empty is no value, not zero, and at most nine digits keep n inside an int (999999999 fits,
    // ten digits could overflow).
    if (stored.isEmpty() || stored.size() > 9)
        return std::nullopt;
    int n = 0;
    for (char c : stored) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Digit by digit: "45" gives 0*10+4 = 4, then 4*10+5 = 45.
        n = n * 10 + (c - '0');
    }
    return n;
}

const QStringList &monthsLower()
{
    // Built once on first use; every later call returns the same lowered list, which monthTitle()
    // indexes by month - 1.
    static const QStringList names = [] {
        QStringList l;
        for (const QString &m : reservations::monthNames())
            l << m.toLower();
        return l;
    }();
    return names;
}

} // namespace

const QStringList &mealNames()
{
    return reservations::meals();
}

const QStringList &dayAbbreviations()
{
    // Monday first, matching dayOfWeek() - 1 as an index; these are also the keys of the INI file.
    static const QStringList days = {
        QStringLiteral("Lun"), QStringLiteral("Mar"), QStringLiteral("Mer"), QStringLiteral("Gio"),
        QStringLiteral("Ven"), QStringLiteral("Sab"), QStringLiteral("Dom")};
    return days;
}

const QStringList &dayNames()
{
    static const QStringList days = {QStringLiteral("Lunedì"),    QStringLiteral("Martedì"),
                                     QStringLiteral("Mercoledì"), QStringLiteral("Giovedì"),
                                     QStringLiteral("Venerdì"),   QStringLiteral("Sabato"),
                                     QStringLiteral("Domenica")};
    return days;
}

int mealIndex(const QString &meal)
{
    // Trimmed and compared without case against mealNames(): " pranzo " gives the index of
    // "Pranzo". Only the first mealCount names are tried.
    const QString wanted = meal.trimmed();
    for (int i = 0; i < mealCount; ++i)
        if (wanted.compare(mealNames().at(i), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int mealIndex(QByteArrayView stored)
{
    // These byte names give the indexes the archive scans use. mealNames() gives the labels for
    // the same indexes, so both lists need the same order for a scanned meal to be shown under its
    // own name.
    static const std::array<QByteArray, mealCount> names = {"Colazione", "Pranzo", "Cena"};
    for (int i = 0; i < mealCount; ++i)
        if (sameAsciiText(stored, names[i]))
            return i;
    return -1;
}

std::optional<int> parseLimit(const QString &text)
{
    const QString t = text.trimmed();
    // The length is checked first, so at most four digits reach toInt(). "0080" gives 80, while
    // "12345", "-5" and "8 0" give no limit. "0" is kept and means closed.
    if (t.isEmpty() || t.size() > limitDigits)
        return std::nullopt;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return t.toInt();
}

Limits readLimits(const QString &path)
{
    Limits limits;
    const IniFile ini(path);
    // A file that is missing or does not load leaves every limit empty, with no message.
    if (ini.status() != IniFile::Status::Loaded)
        return limits;
    for (int meal = 0; meal < mealCount; ++meal)
        for (int day = 0; day < dayCount; ++day)
            limits.setLimit(
                meal, day, parseLimit(ini.value(mealNames().at(meal), dayAbbreviations().at(day))));
    return limits;
}

bool writeLimits(const QString &path, const Limits &limits)
{
    IniFile ini(path);
    for (int meal = 0; meal < mealCount; ++meal)
        for (int day = 0; day < dayCount; ++day) {
            const std::optional<int> l = limits.limit(meal, day);
            // No limit is written as an empty value, which parseLimit() reads back as no limit, so
            // writing and reading give the same Limits.
            ini.setValue(mealNames().at(meal), dayAbbreviations().at(day),
                         l ? QString::number(*l) : QString());
        }
    return ini.save();
}

QString limitsPath()
{
    return brisvola::programFile(fileName);
}

int bookedPeople(const QString &archivePath, const QString &date, int meal, qint64 skip)
{
    const RecordLayout &layout = reservations::reservationLayout();
    const int dataRit = layout.field("DataRit");
    const int pasto = layout.field("Pasto");
    const int stato = layout.field("Stato");
    const int persone = layout.field("Persone");
    // The date is matched as trimmed text, byte for byte, against the trimmed stored DataRit, so
    // the same day written in another form is not counted.
    const QByteArray wanted = date.trimmed().toLatin1();
    int sum = 0;
    RecordFile(archivePath, layout).scan([&](qint64 position, const RecordView &record) {
        // skip leaves out the stored copy of the reservation being saved again, so saveQuestion()
        // adds its new persons instead of counting the old ones too.
        if (position == skip || record.trimmedBytes(dataRit) != wanted)
            return true;
        if (mealIndex(record.trimmedBytes(pasto)) != meal || cancelled(record.trimmedBytes(stato)))
            return true;
        // Persons that are not digits add nothing.
        sum += people(record.trimmedBytes(persone)).value_or(0);
        return true;
    });
    return sum;
}

QString overLimitQuestion(int meal, const QDate &date, int people, int limit)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so - 1 indexes dayNames().
    return QStringLiteral("Con questa prenotazione il ") + mealNames().at(meal) +
           QStringLiteral(" di ") + dayNames().at(date.dayOfWeek() - 1).toLower() +
           QLatin1Char(' ') + date.toString(dateFormat) + QStringLiteral(" arriva a ") +
           QString::number(people) + QStringLiteral(" coperti su ") + QString::number(limit) +
           QStringLiteral(" disponibili.\r\n\r\nSalvare comunque la prenotazione?");
}

QString closedQuestion(int meal, const QDate &date)
{
    return dayNames().at(date.dayOfWeek() - 1) + QLatin1Char(' ') + date.toString(dateFormat) +
           QStringLiteral(" il locale è chiuso a ") + mealNames().at(meal) +
           QStringLiteral(".\r\n\r\nSalvare comunque la prenotazione?");
}

std::optional<QString> saveQuestion(const QString &archivePath, const Limits &limits,
                                    const Saving &saving)
{
    // A cancelled reservation takes no covers, so it never asks.
    if (saving.state.trimmed().compare(QLatin1String("Annullata"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    const int meal = mealIndex(saving.meal);
    const QDate date = QDate::fromString(saving.date.trimmed(), dateFormat);
    // An unknown meal, or a date not in dd/MM/yyyy form, asks nothing.
    if (meal < 0 || !date.isValid())
        return std::nullopt;
    const std::optional<int> limit = limits.limitOn(meal, date);
    if (!limit)
        return std::nullopt;
    // A limit of 0 asks about the closed meal without reading the archive, whatever the persons.
    if (*limit == 0)
        return closedQuestion(meal, date);
    // Example: with limit 80, 70 already booked and 12 in this reservation, the total is 82 > 80,
    // so the question reads 82 covers out of 80.
    const int total = bookedPeople(archivePath, saving.date, meal, saving.position) +
                      people(saving.persons.trimmed().toLatin1()).value_or(0);
    if (total <= *limit)
        return std::nullopt;
    return overLimitQuestion(meal, date, total, *limit);
}

QString mealLine(int meal, int people, std::optional<int> limit)
{
    const QString &name = mealNames().at(meal);
    // A closed meal that still has bookings shows their count, so people saved after the warning
    // stay visible.
    if (limit && *limit == 0)
        return people > 0 ? name + QStringLiteral(" chiuso (%1)").arg(people)
                          : name + QStringLiteral(" chiuso");
    if (limit)
        return name + QStringLiteral(" %1/%2").arg(people).arg(*limit);
    return name + QLatin1Char(' ') + QString::number(people);
}

Fill dayFill(const std::array<int, mealCount> &people,
             const std::array<std::optional<int>, mealCount> &limits)
{
    // Red returns at once; Amber is only remembered, since a later meal may still be Red.
    Fill fill = Fill::None;
    bool anyLimit = false, allClosed = true;
    for (int meal = 0; meal < mealCount; ++meal) {
        const std::optional<int> limit = limits[meal];
        if (!limit)
            continue;
        anyLimit = true;
        if (*limit > 0)
            allClosed = false;
        const int p = people[meal];
        // The second test keeps a closed meal with no one booked (0 >= 0) from being Red, while a
        // closed meal with anyone booked is Red.
        if (p >= *limit && (p > 0 || *limit > 0))
            return Fill::Red;
        // Over 80 %: 5 p > 4 limit, in whole numbers.
        if (5 * qint64(p) > 4 * qint64(*limit))
            fill = Fill::Amber;
    }
    // Closed needs at least one limit and every limit 0; a closed meal with bookings has already
    // returned Red. With no limits at all the fill stays None.
    if (anyLimit && allClosed)
        return Fill::Closed;
    return fill;
}

QString monthTitle(int year, int month)
{
    return QStringLiteral("Coperti di ") + monthsLower().at(month - 1) + QLatin1Char(' ') +
           QString::number(year);
}

QString totalLine(int meal, int people, int reservations)
{
    return QStringLiteral("Totale ") + mealNames().at(meal) + QStringLiteral(": ") +
           QString::number(people) + QStringLiteral(" coperti in ") +
           QString::number(reservations) + QStringLiteral(" prenotazioni");
}

QList<QDate> MonthView::dates() const
{
    QList<QDate> days;
    for (const auto &week : weeks)
        for (const DayCell &cell : week)
            days << (cell.day ? QDate(year, month, cell.day) : QDate());
    return days;
}

MonthView buildMonth(const QString &archivePath, int year, int month, const Limits &limits)
{
    MonthView view;
    view.year = year;
    view.month = month;
    view.title = monthTitle(year, month);
    const QDate first(year, month, 1);
    const int days = first.daysInMonth();
    // One counter per day of the month for each meal, with index day - 1.
    for (auto &p : view.people)
        p = QList<int>(days, 0);
    // A meal reserved on a day, even by a reservation of no one, has its line.
    std::array<QList<bool>, mealCount> reserved;
    for (auto &r : reserved)
        r = QList<bool>(days, false);

    // A missing archive is never opened, so the month stays empty and no file is made.
    if (QFileInfo::exists(archivePath)) {
        const RecordLayout &layout = reservations::reservationLayout();
        const int dataRit = layout.field("DataRit");
        const int meseRit = layout.field("MeseRit");
        const int annoRit = layout.field("AnnoRit");
        const int pasto = layout.field("Pasto");
        const int stato = layout.field("Stato");
        const int persone = layout.field("Persone");
        // The scan reads a stored key's key / 100 as year*100 + month and key % 100 as the day, so
        // monthKey is built the same way.
        const int monthKey = year * 100 + month;
        const QByteArray monthName = reservations::monthNames().at(month - 1).toLatin1();
        const QByteArray yearText = QByteArray::number(year);
        RecordFile(archivePath, layout).scan([&](qint64 position, const RecordView &record) {
            if (cancelled(record.trimmedBytes(stato)))
                return true;
            const int key = storedDateKey(record.rawBytes(dataRit));
            // A record whose date cannot be read is named only when its MeseRit and AnnoRit are
            // this month's; any other is skipped without a word.
            if (key == 0) {
                if (sameAsciiText(record.trimmedBytes(meseRit), monthName) &&
                    record.trimmedBytes(annoRit) == yearText)
                    view.unreadable.append(position);
                return true;
            }
            if (key / 100 != monthKey)
                return true;
            const std::optional<int> n = people(record.trimmedBytes(persone));
            // Unlike bookedPeople(), which counts such persons as no one, here they are named in
            // unreadable and left out of every count.
            if (!n) {
                view.unreadable.append(position);
                return true;
            }
            const int meal = mealIndex(record.trimmedBytes(pasto));
            // A record with an unknown meal is skipped and is not named in unreadable.
            if (meal < 0)
                return true;
            view.people[meal][key % 100 - 1] += *n;
            // Set even when n is 0, so a reservation of no one still gives its meal a line.
            reserved[meal][key % 100 - 1] = true;
            view.totalPeople[meal] += *n;
            ++view.totalReservations[meal];
            return true;
        });
    }

    // lead is the number of blank cells before day 1, and cells rounds lead + days up to whole
    // weeks. For a 31-day month starting on a Wednesday, lead is 2 and (2+31+6)/7 = 5 weeks, or 35
    // cells.
    const int lead = first.dayOfWeek() - 1;
    const int cells = ((lead + days + dayCount - 1) / dayCount) * dayCount;
    for (int c = 0; c < cells; ++c) {
        if (c % dayCount == 0)
            view.weeks.append(std::array<DayCell, dayCount>{});
        DayCell &cell = view.weeks.last()[c % dayCount];
        const int day = c - lead + 1;
        // Cells before day 1 or after the last day keep day 0, an empty text and Fill::None.
        if (day < 1 || day > days)
            continue;
        cell.day = day;
        const QDate date(year, month, day);
        QStringList lines{QString::number(day)};
        std::array<int, mealCount> people{};
        std::array<std::optional<int>, mealCount> dayLimits{};
        for (int meal = 0; meal < mealCount; ++meal) {
            people[meal] = view.people[meal][day - 1];
            dayLimits[meal] = limits.limitOn(meal, date);
            // A meal gets a line when it was reserved or has a limit; a meal with neither is left
            // out of the cell.
            if (reserved[meal][day - 1] || dayLimits[meal])
                lines << mealLine(meal, people[meal], dayLimits[meal]);
        }
        cell.text = lines.join(QLatin1Char('\n'));
        cell.fill = dayFill(people, dayLimits);
    }
    for (int meal = 0; meal < mealCount; ++meal)
        view.totals << totalLine(meal, view.totalPeople[meal], view.totalReservations[meal]);
    return view;
}

QString unreadableWarning(const QList<qint64> &positions)
{
    QStringList numbers;
    for (qint64 p : positions)
        numbers << QString::number(p);
    // One position takes the singular wording and several take the plural, with positions joined
    // by commas.
    const bool one = positions.size() == 1;
    return (one ? QStringLiteral("Attenzione: la prenotazione in posizione ")
                : QStringLiteral("Attenzione: le prenotazioni nelle posizioni ")) +
           numbers.join(QStringLiteral(", ")) +
           (one ? QStringLiteral(" dell'archivio non è leggibile (data o persone non valide) e "
                                 "non è compresa nei coperti del mese.")
                : QStringLiteral(" dell'archivio non sono leggibili (data o persone non valide) "
                                 "e non sono comprese nei coperti del mese."));
}

} // namespace capacity
