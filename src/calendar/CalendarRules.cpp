/*
 * Checks the rows of the reservation calendar and builds its summaries for four periods: today, a
 * day, a month and an interval. The window's field texts, looked up by field name, first go
 * through checkRow, which runs the period's checks in a fixed order and returns the first failure
 * with the field to focus. selectionFrom then copies the trimmed texts into a Selection, and
 * buildSummary scans the reservation archive once, keeping the records of the period, adding their
 * amounts and noting the positions whose date or amount cannot be read. The remaining functions
 * turn the total, the count and those positions into text.
 */
#include "calendar/CalendarRules.h"

#include "archive/NumberText.h"
#include "archive/RecordFile.h"
#include "core/Clock.h"
#include "core/Cp1252.h"
#include "reservations/ReservationLists.h"
#include "reservations/ReservationRecord.h"

#include <QDate>

#include <algorithm>

namespace calendar {

namespace {

const QString dayWarning =
    QStringLiteral("Attenzione: selezionare il giorno prima di premere il pulsante Visualizza.");
const QString monthWarning =
    QStringLiteral("Attenzione: selezionare il mese prima di premere il pulsante Visualizza.");
const QString yearWarning =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre prima di premere "
                   "il pulsante Visualizza.");

QString field(const CalendarTexts &texts, const char *name)
{
    return texts.value(QLatin1StringView(name)).trimmed();
}

// The year check counts the characters as typed.
bool fourCharacters(const CalendarTexts &texts, const char *name)
{
    return texts.value(QLatin1StringView(name)).size() == 4;
}

std::optional<CheckFailure> failure(QString message, const char *focus, bool plain = false)
{
    return CheckFailure{std::move(message), plain, QString::fromLatin1(focus)};
}

// The field name and the warning are template arguments, so each instantiation is a separate
// function that takes only the texts.
template <const char *Name, const QString &Message>
std::optional<CheckFailure> notEmpty(const CalendarTexts &texts)
{
    if (field(texts, Name).isEmpty())
        return failure(Message, Name);
    return std::nullopt;
}

template <const char *Name> std::optional<CheckFailure> yearOfFour(const CalendarTexts &texts)
{
    if (!fourCharacters(texts, Name))
        return failure(yearWarning, Name);
    return std::nullopt;
}

// The day and month of one end of the interval, joined by '/' with the interval's single year, as
// isCalendarDate and parseDate read them.
QString date(const CalendarTexts &texts, const char *day, const char *month)
{
    return field(texts, day) + QLatin1Char('/') + field(texts, month) + QLatin1Char('/') +
           field(texts, "txtAnnoIN");
}

QString missingDate(const QString &date)
{
    return QStringLiteral("Attenzione: la data ") + date +
           QStringLiteral(" non esiste.\n\r\n\rPer poter procedere è necessario indicare una data "
                          "valida.");
}

template <const char *Day, const char *Month>
std::optional<CheckFailure> calendarDate(const CalendarTexts &texts)
{
    // A date that does not exist gives a plain message and puts the focus on the day.
    const QString d = date(texts, Day, Month);
    if (!reservations::isCalendarDate(d))
        return failure(missingDate(d), Day, true);
    return std::nullopt;
}

// Runs last among the interval checks, after both dates have been found to exist; an empty focus
// means no field is focused.
std::optional<CheckFailure> ordered(const CalendarTexts &texts)
{
    const QString from = date(texts, "txtGiornoIN01", "txtMeseIN01");
    const QString to = date(texts, "txtGiornoIN02", "txtMeseIN02");
    if (brisvola::parseDate(from) > brisvola::parseDate(to))
        return CheckFailure{QStringLiteral("Attenzione: la data di fine intervallo (") + to +
                                QStringLiteral(") non può essere anteriore a quella di inizio "
                                               "intervallo (") +
                                from +
                                QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo è "
                                               "necessario indicare un intervallo di tempo "
                                               "valido."),
                            true, QString()};
    return std::nullopt;
}

const QString startDayWarning = QStringLiteral(
    "Attenzione: selezionare il giorno di inizio intervallo prima di premere il pulsante "
    "Visualizza.");
const QString startMonthWarning = QStringLiteral(
    "Attenzione: selezionare il mese di inizio intervallo prima di premere il pulsante "
    "Visualizza.");
const QString endDayWarning = QStringLiteral(
    "Attenzione: selezionare il giorno di fine intervallo prima di premere il pulsante "
    "Visualizza.");
const QString endMonthWarning = QStringLiteral(
    "Attenzione: selezionare il mese di fine intervallo prima di premere il pulsante "
    "Visualizza.");

// Named char arrays, because a string literal cannot be a template argument while an array with
// linkage can.
constexpr char giornoOG[] = "txtGiornoOG";
constexpr char meseOG[] = "txtMeseOG";
constexpr char annoOG[] = "txtAnnoOG";
constexpr char giornoGI[] = "txtGiornoGI";
constexpr char meseGI[] = "txtMeseGI";
constexpr char annoGI[] = "txtAnnoGI";
constexpr char meseME[] = "txtMeseME";
constexpr char annoME[] = "txtAnnoME";
constexpr char giornoIN01[] = "txtGiornoIN01";
constexpr char meseIN01[] = "txtMeseIN01";
constexpr char giornoIN02[] = "txtGiornoIN02";
constexpr char meseIN02[] = "txtMeseIN02";
constexpr char annoIN[] = "txtAnnoIN";

// Whether a stored field, trimmed, is exactly the wanted text, compared on the bytes when the
// text is plain ASCII (as days, month names and years are), decoded otherwise.
class SameText
{
public:
    // ASCII here means every character is above the space and below 0x80, so a text with a space
    // or an accented letter takes the decoded path. For those characters the stored bytes and the
    // Latin-1 bytes agree, so the byte comparison gives the same answer as decoding. An empty
    // wanted text counts as ASCII and matches only an empty trimmed field.
    SameText(const QString &wanted)
        : m_wanted(wanted), m_bytes(wanted.toLatin1()),
          m_ascii(std::all_of(wanted.cbegin(), wanted.cend(),
                              [](QChar c) { return c.unicode() > ' ' && c.unicode() < 0x80; }))
    {
    }
    bool operator()(const RecordView &record, int field) const
    {
        if (!m_ascii)
            return record.text(field) == m_wanted;
        return record.trimmedBytes(field) == QByteArrayView(m_bytes);
    }
    // The same comparison on a part of a trimmed field's bytes.
    bool operator()(QByteArrayView trimmed) const
    {
        if (!m_ascii)
            return cp1252::decode(trimmed.data(), trimmed.size()) == m_wanted;
        return trimmed == QByteArrayView(m_bytes);
    }

private:
    QString m_wanted;
    QByteArray m_bytes;
    bool m_ascii;
};

// Packs a date as yyyymmdd so that integer order is date order, e.g. 5 March 2024 gives 20240305;
// an invalid date gives 0.
int dateKey(const QDate &date)
{
    return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0;
}

QString lower(const QString &text)
{
    return text.toLower();
}

} // namespace

// Interval, and any value outside the enum, gives "intervallo" after the switch.
QString keyword(Period period)
{
    switch (period) {
    case Period::Today:
        return QStringLiteral("oggi");
    case Period::Day:
        return QStringLiteral("giorno");
    case Period::Month:
        return QStringLiteral("mese");
    case Period::Interval:
        break;
    }
    return QStringLiteral("intervallo");
}

// The inverse of keyword; the match is exact, case included, and any other word gives nullopt.
std::optional<Period> periodOf(const QString &word)
{
    for (Period p : {Period::Today, Period::Day, Period::Month, Period::Interval})
        if (keyword(p) == word)
            return p;
    return std::nullopt;
}

// Each list is built once, on the first call. The order decides which warning is shown when
// several fields are wrong: missing day and month first, then the year, and for an interval the
// existence of each date before their order, so ordered only compares dates that exist. A month
// has no day to check.
const QList<RowCheck> &rowChecks(Period period)
{
    static const QList<RowCheck> today{
        {notEmpty<giornoOG, dayWarning>}, {notEmpty<meseOG, monthWarning>}, {yearOfFour<annoOG>}};
    static const QList<RowCheck> day{
        {notEmpty<giornoGI, dayWarning>}, {notEmpty<meseGI, monthWarning>}, {yearOfFour<annoGI>}};
    static const QList<RowCheck> month{{notEmpty<meseME, monthWarning>}, {yearOfFour<annoME>}};
    static const QList<RowCheck> interval{{notEmpty<giornoIN01, startDayWarning>},
                                          {notEmpty<meseIN01, startMonthWarning>},
                                          {notEmpty<giornoIN02, endDayWarning>},
                                          {notEmpty<meseIN02, endMonthWarning>},
                                          {yearOfFour<annoIN>},
                                          {calendarDate<giornoIN01, meseIN01>},
                                          {calendarDate<giornoIN02, meseIN02>},
                                          {ordered}};
    switch (period) {
    case Period::Today:
        return today;
    case Period::Day:
        return day;
    case Period::Month:
        return month;
    case Period::Interval:
        break;
    }
    return interval;
}

// Stops at the first failing check; nullopt means the row may be shown.
std::optional<CheckFailure> checkRow(Period period, const CalendarTexts &texts)
{
    for (const RowCheck &c : rowChecks(period))
        if (auto failed = c.check(texts))
            return failed;
    return std::nullopt;
}

// An interval keeps only its year and its two joined dates; a month has no day.
Selection selectionFrom(Period period, const CalendarTexts &texts)
{
    Selection s;
    s.period = period;
    switch (period) {
    case Period::Today:
        s.day = field(texts, giornoOG);
        s.month = field(texts, meseOG);
        s.year = field(texts, annoOG);
        break;
    case Period::Day:
        s.day = field(texts, giornoGI);
        s.month = field(texts, meseGI);
        s.year = field(texts, annoGI);
        break;
    case Period::Month:
        s.month = field(texts, meseME);
        s.year = field(texts, annoME);
        break;
    case Period::Interval:
        s.year = field(texts, annoIN);
        s.from = date(texts, giornoIN01, meseIN01);
        s.to = date(texts, giornoIN02, meseIN02);
        break;
    }
    return s;
}

// The title kept when no record of the period is found.
QString initialTitle(Period period)
{
    switch (period) {
    case Period::Today:
    case Period::Day:
        return QStringLiteral("Prenotazioni del giorno.");
    case Period::Month:
        return QStringLiteral("Prenotazioni del mese.");
    case Period::Interval:
        break;
    }
    return QStringLiteral("Prenotazioni per intervallo di tempo.");
}

Summary buildSummary(const QString &archivePath, const Selection &selection, Progress *progress)
{
    // Field indexes are looked up once, before the scan.
    const RecordLayout &layout = reservations::reservationLayout();
    const int dataRit = layout.field("DataRit");
    const int giornoRit = layout.field("GiornoRit");
    const int meseRit = layout.field("MeseRit");
    const int annoRit = layout.field("AnnoRit");
    const int totale = layout.field("Totale");
    const listline::Builder &line = reservations::reservationListLine();

    const QDate from = brisvola::parseDate(selection.from);
    const QDate to = brisvola::parseDate(selection.to);
    const bool interval = selection.period == Period::Interval;
    // Built once for the scan; for an interval sameYear is the interval's year, used by the year
    // check below as well.
    const SameText sameDay(selection.day), sameMonth(selection.month), sameYear(selection.year);
    const int fromKey = dateKey(from);
    const int toKey = dateKey(to);

    Summary summary;
    summary.lines = listline::Lines(line);
    summary.title = initialTitle(selection.period);
    // The amounts are summed in long double and reduced to double only at the end.
    long double sum = 0;

    const RecordFile file(archivePath, layout);
    // The bounds come from a checked row; bounds that are no dates select nothing.
    if (interval && (!from.isValid() || !to.isValid())) {
        file.count();
        return summary;
    }
    // The title names the period; the day's title takes the stored date of the last record of
    // the day, as the list shows it.
    QByteArray titleDate;
    bool anyOfPeriod = false;
    const bool complete = file.scan(
        [&](qint64 position, const RecordView &record) {
            if (interval) {
                // A stored date that cannot be read gives 0 and is listed as unreadable rather
                // than skipped silently.
                const int when = storedDateKey(record.rawBytes(dataRit));
                if (when == 0) {
                    summary.unreadable.append(position);
                    return true;
                }
                // Both bounds are kept, e.g. from 20240301 to 20240331 keeps a record of 20240331.
                if (when < fromKey || when > toKey)
                    return true;
            } else {
                // Day and today match the stored day, month and year texts; a month skips the day.
                if (selection.period != Period::Month && !sameDay(record, giornoRit))
                    return true;
                if (!sameMonth(record, meseRit) || !sameYear(record, annoRit))
                    return true;
            }
            // Set before the year and amount checks, so a record of the period whose amount is
            // unreadable still gives the period's title.
            anyOfPeriod = true;
            // The year of the stored date, its characters 7 to 10 (QString::mid on the decoded
            // text: one character per byte).
            const QByteArrayView stored = record.trimmedBytes(dataRit);
            if (selection.period == Period::Day || selection.period == Period::Today) {
                // Compared first so the bytes are copied only when the date changes; the last
                // record scanned wins.
                if (titleDate != stored)
                    titleDate = stored.toByteArray();
            }
            // For "05/03/2024" this gives bytes 6 to 9, "2024"; a shorter date gives what is
            // there, and one of six bytes or fewer gives an empty view, which fails the year check
            // without being listed.
            const QByteArrayView year =
                stored.size() > 6 ? stored.sliced(6, std::min<qsizetype>(4, stored.size() - 6))
                                  : QByteArrayView();
            if (!sameYear(year))
                return true;
            const std::optional<double> amount = numtext::strToFloat(record.trimmedBytes(totale));
            // An amount that is not a number is listed as unreadable and left out of the total.
            if (!amount) {
                summary.unreadable.append(position);
                return true;
            }
            summary.lines.add(record, position);
            sum += *amount;
            return true;
        },
        progress);
    // Without any record of the period the initial title stays.
    if (anyOfPeriod) {
        switch (selection.period) {
        case Period::Interval:
            summary.title = QStringLiteral("Prenotazioni dal ") + selection.from +
                            QStringLiteral(" al ") + selection.to + QLatin1Char('.');
            break;
        case Period::Month:
            // Every record of the month has the selected month as its stored text.
            summary.title = QStringLiteral("Prenotazioni del mese di ") + lower(selection.month) +
                            QLatin1Char('.');
            break;
        case Period::Today:
        case Period::Day:
            summary.title = QStringLiteral("Prenotazioni del giorno ") + cp1252::decode(titleDate) +
                            QLatin1Char('.');
            break;
        }
    }
    // A scan left incomplete counts as stopped only when a progress was given.
    summary.stopped = !complete && progress != nullptr;
    summary.total = double(sum);
    return summary;
}

QString totalText(double total)
{
    // The total as first written out (shortest form), then rounded to four decimals.
    const double shown = numtext::strToFloat(numtext::floatToStr(total)).value_or(0);
    return QStringLiteral("€ ") + numtext::amountText(numtext::R(shown, 4));
}

QString countText(qsizetype lines)
{
    return QStringLiteral("Il presente riepilogo contiene ") + QString::number(lines) +
           QStringLiteral(" prenotazioni.");
}

// One position takes the singular sentence; the positions are joined by ", ", e.g. 3 and 17 give
// "3, 17".
QString unreadableWarning(const QList<qint64> &positions)
{
    QStringList numbers;
    for (qint64 p : positions)
        numbers << QString::number(p);
    const bool one = positions.size() == 1;
    return (one ? QStringLiteral("Attenzione: la prenotazione in posizione ")
                : QStringLiteral("Attenzione: le prenotazioni nelle posizioni ")) +
           numbers.join(QStringLiteral(", ")) +
           (one ? QStringLiteral(" dell'archivio non è leggibile (data o importo non validi) e "
                                 "non è compresa nel riepilogo né nel totale.")
                : QStringLiteral(" dell'archivio non sono leggibili (data o importo non validi) "
                                 "e non sono comprese nel riepilogo né nel totale."));
}

} // namespace calendar
