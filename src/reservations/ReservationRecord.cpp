/*
 * Defines the reservation record's layout and the rules the reservation window applies to its
 * texts, and hands them to the archive session through sessionConfig. The session takes its
 * defaults from newCardDefaults and saveDefaults, runs the saveChecks list on the screen texts,
 * calls deriveFields as a record is stored, and gets the year fields from archiveValues. Dates are
 * built from the day, the month's name and the year, with monthNumber turning the name into "01"
 * to "12". As a result, a month that names none leaves the date empty, and the month check exists
 * to reject that case.
 */
#include "reservations/ReservationRecord.h"

#include "archive/NumberText.h"
#include "archive/YearArchive.h"
#include "core/Clock.h"

using brisvola::MessageButtons;
using brisvola::MessageKind;

namespace reservations {

const RecordLayout &reservationLayout()
{
    // Built once, on first call. The order and widths fix where each field sits in a record, so
    // archives already written depend on them; the widths add up to 1908.
    static const RecordLayout layout(
        FieldEncoding::LengthPrefixed,
        {
            {"GiornoRit", 2},      {"MeseRit", 10},       {"AnnoRit", 4},      {"DataRit", 10},
            {"OreRit", 2},         {"MinutiRit", 2},      {"OraRit", 5},       {"GiornoRic", 2},
            {"MeseRic", 10},       {"AnnoRic", 4},        {"DataRic", 10},     {"OreRic", 2},
            {"MinutiRic", 2},      {"OraRic", 5},         {"Stato", 50},       {"Cliente", 50},
            {"Recapito", 50},      {"Persone", 3},        {"Pasto", 250},      {"Email", 120},
            {"Segnalazioni", 250}, {"Intolleranze", 250}, {"Preferenze", 250}, {"Tavoli", 250},
            {"Cameriere", 50},     {"Note", 250},         {"Totale", 15},
        });
    return layout;
}

QString reservationArchivePath(const QString &year)
{
    // Joins the year with ".tav" through yeararchive, the same suffix that archiveValues uses to
    // read the year back.
    return yeararchive::archivePath(year, archiveSuffix);
}

const QStringList &monthNames()
{
    // Each name's position plus one is the month number that monthNumber returns, so the order
    // must stay January to December.
    static const QStringList names = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
        QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
    return names;
}

const QStringList &states()
{
    // Both default tables put "Confermata" into Stato, so that text must stay an entry of this
    // list.
    static const QStringList values = {QStringLiteral("Da confermare"),
                                       QStringLiteral("Confermata"), QStringLiteral("Annullata"),
                                       QStringLiteral("Non presentato")};
    return values;
}

const QStringList &meals()
{
    static const QStringList values = {QStringLiteral("Colazione"), QStringLiteral("Pranzo"),
                                       QStringLiteral("Cena")};
    return values;
}

// Both ends are included and each value is zero-padded to at least two digits: (0, 23) gives "00"
// to "23", and (1, 31) gives "01" to "31".
QStringList twoDigitValues(int from, int to)
{
    QStringList values;
    for (int n = from; n <= to; ++n)
        values << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return values;
}

QString monthNumber(const QString &month)
{
    // Trimming and lowering both sides lets " marzo " match "Marzo" and give "03".
    const QString wanted = month.trimmed().toLower();
    const QStringList &names = monthNames();
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].toLower() == wanted)
            return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    // An empty result is what reservationDate and the month check treat as "no month".
    return {};
}

// Only the month is turned into digits; the day and year are just trimmed, so ("5", "Marzo",
// "2024") gives "5/03/2024". The two-digit day check is what keeps a stored day padded.
QString reservationDate(const QString &day, const QString &month, const QString &year)
{
    const QString number = monthNumber(month);
    if (number.isEmpty())
        return {};
    return day.trimmed() + QLatin1Char('/') + number + QLatin1Char('/') + year.trimmed();
}

// Validity is whatever brisvola::parseDate reports for the text.
bool isCalendarDate(const QString &date)
{
    return brisvola::parseDate(date).isValid();
}

QString timeText(const QString &hours, const QString &minutes)
{
    // Neither part is padded or range-checked here: ("9", "5") gives "9:5", and the two-digit
    // checks stand in for that.
    return hours.trimmed() + QLatin1Char(':') + minutes.trimmed();
}

QString normaliseAmount(const QString &text)
{
    const QString zero = QStringLiteral("0,00");
    // A blank amount and an unreadable one both give "0,00", so Totale is never stored empty or as
    // typed garbage.
    if (text.trimmed().isEmpty())
        return zero;
    const std::optional<double> value = numtext::strToFloat(text);
    if (!value)
        return zero;
    // Rounds to two places with numtext::R before amountText formats it with the decimal comma.
    return numtext::amountText(numtext::R(*value, 2));
}

void deriveFields(Record &record)
{
    // The end-of-meal time is built from its own hour and minutes, not copied from the arrival
    // time.
    record.setText("OraRit", timeText(record.text("OreRit"), record.text("MinutiRit")));
    record.setText("OraRic", timeText(record.text("OreRic"), record.text("MinutiRic")));
    const QString date =
        reservationDate(record.text("GiornoRit"), record.text("MeseRit"), record.text("AnnoRit"));
    record.setText("DataRit", date);
    // The end-of-meal day, month and date are copied from the reservation's, while AnnoRic is left
    // to the session's archiveValues. With an unknown month, both DataRit and DataRic become
    // empty.
    record.setText("GiornoRic", record.text("GiornoRit"));
    record.setText("MeseRic", record.text("MeseRit"));
    record.setText("DataRic", date);
    record.setText("Totale", normaliseAmount(record.text("Totale")));
}

// Unlike saveDefaults, a new card also starts its four hour and minute fields at "00", so the
// two-digit checks pass until the user changes them.
const QHash<QString, QString> &newCardDefaults()
{
    static const QHash<QString, QString> values = {
        {QStringLiteral("OreRit"), QStringLiteral("00")},
        {QStringLiteral("MinutiRit"), QStringLiteral("00")},
        {QStringLiteral("OreRic"), QStringLiteral("00")},
        {QStringLiteral("MinutiRic"), QStringLiteral("00")},
        {QStringLiteral("Stato"), QStringLiteral("Confermata")},
        {QStringLiteral("Persone"), QStringLiteral("0")},
        {QStringLiteral("Totale"), QStringLiteral("0,00")},
    };
    return values;
}

const QHash<QString, QString> &saveDefaults()
{
    static const QHash<QString, QString> values = {
        {QStringLiteral("Persone"), QStringLiteral("0")},
        {QStringLiteral("Totale"), QStringLiteral("0,00")},
        {QStringLiteral("Stato"), QStringLiteral("Confermata")},
    };
    return values;
}

namespace {

// Each required and two-digit message is this prefix followed by its own ending.
const QString savePrefix = QStringLiteral("Attenzione: per salvare la scheda è necessario ");
const QString validDate =
    QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");

QString trimmed(const ArchiveSession &s, const char *field)
{
    return s.text(QLatin1StringView(field)).trimmed();
}

// The check passes on two or more characters after trimming, so "5" fails and "05" passes. The
// lambda keeps only the pointer, so field must be a string that outlives the check, as the
// literals passed here do.
ArchiveSession::Check twoDigits(const char *field, const QString &control, const QString &message)
{
    return {control, [field](const ArchiveSession &s) { return trimmed(s, field).size() >= 2; },
            message};
}

// Built from the trimmed screen texts; it is empty when the month names none.
QString screenDate(const ArchiveSession &s)
{
    return reservationDate(trimmed(s, "GiornoRit"), trimmed(s, "MeseRit"), trimmed(s, "AnnoRit"));
}

} // namespace

// There are fifteen checks: thirteen required or two-digit ones, then the month check and the date
// check. Each field's required check comes before its two-digit check, and the month check comes
// before the date check that depends on it.
QList<ArchiveSession::Check> saveChecks()
{
    const auto required = [](const char *field, const char *control, const char *what) {
        return ArchiveSession::required(QLatin1StringView(field), QLatin1StringView(control),
                                        savePrefix + QString::fromUtf8(what));
    };
    const auto twoDigit = [](const char *field, const char *control, const char *what) {
        return twoDigits(field, QLatin1StringView(control), savePrefix + QString::fromUtf8(what));
    };
    // The month must be exactly one of the names (trimmed, case ignored), and a misspelt entry
    // fails here.
    ArchiveSession::Check month{
        QStringLiteral("txtMeseRit"),
        [](const ArchiveSession &s) { return !monthNumber(trimmed(s, "MeseRit")).isEmpty(); },
        QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r") + validDate};
    // The message is left empty and built only on failure, so it can quote the date typed: day 31,
    // Aprile, year 2024 gives "Attenzione: la data 31/04/2024 non esiste." followed by the
    // valid-date request.
    ArchiveSession::Check date{
        QStringLiteral("txtGiornoRit"),
        [](const ArchiveSession &s) { return isCalendarDate(screenDate(s)); },
        QString(),
        MessageKind::Plain,
        MessageButtons::Ok,
        [](const ArchiveSession &s) {
            return QStringLiteral("Attenzione: la data ") + screenDate(s) +
                   QStringLiteral(" non esiste.\n\r\n\r") + validDate;
        }};
    return {
        required("GiornoRit", "txtGiornoRit",
                 "indicare il giorno a cui la prenotazione si riferisce."),
        twoDigit("GiornoRit", "txtGiornoRit",
                 "indicare con due cifre il giorno a cui la prenotazione si riferisce."),
        required("MeseRit", "txtMeseRit", "indicare il mese a cui la prenotazione si riferisce."),
        required("OreRit", "txtOreRit", "indicare l'ora a cui la prenotazione si riferisce."),
        required("MinutiRit", "txtMinutiRit",
                 "indicare i minuti dell'ora a cui la prenotazione si riferisce."),
        twoDigit("OreRit", "txtOreRit",
                 "indicare con due cifre l'ora a cui la prenotazione si riferisce."),
        twoDigit("MinutiRit", "txtMinutiRit",
                 "indicare con due cifre i minuti a cui la prenotazione si riferisce."),
        required("Cliente", "txtCliente", "indicare il nome del cliente."),
        required("Recapito", "txtRecapito", "indicare il telefono preferenziale del cliente."),
        required("OreRic", "txtOreRic", "indicare l'ora di fine pasto."),
        required("MinutiRic", "txtMinutiRic", "indicare i minuti dell'ora di fine pasto."),
        twoDigit("OreRic", "txtOreRic", "indicare con due cifre l'ora di fine pasto."),
        twoDigit("MinutiRic", "txtMinutiRic", "indicare con due cifre i minuti di fine pasto."),
        month,
        date,
    };
}

ArchiveSession::Config sessionConfig(std::function<QString()> archivePath)
{
    ArchiveSession::Config c;
    c.archivePath = std::move(archivePath);
    c.defaults = newCardDefaults();
    c.saveDefaults = saveDefaults();
    // The year is the open archive's, put there when the year was opened; New and Save put it
    // again, so that a damaged record shown before never lends a new or saved card its bytes.
    c.keptByNew = {QStringLiteral("AnnoRit"), QStringLiteral("AnnoRic")};
    // Captures a copy of the path function. When it is empty or its path yields no year, no values
    // are returned and the year fields are left as they are.
    c.archiveValues = [path = c.archivePath]() -> QHash<QString, QString> {
        const QString year = path ? yeararchive::yearOf(path(), archiveSuffix) : QString();
        if (year.isEmpty())
            return {};
        // Both years get the same value, because a reservation and its end of meal always share
        // the archive's year.
        return {{QStringLiteral("AnnoRit"), year}, {QStringLiteral("AnnoRic"), year}};
    };
    // A duplicate is a new reservation of the same customer: its date is chosen again.
    c.attachmentFields = {QStringLiteral("GiornoRit"), QStringLiteral("MeseRit"),
                          QStringLiteral("GiornoRic"), QStringLiteral("MeseRic")};
    // An unreachable archive stops the copy before it is begun: the card keeps what was typed.
    c.duplicateOpensArchive = ArchiveSession::Config::ArchiveCheck::BeforeCopy;
    c.firstControl = QStringLiteral("txtGiornoRit");
    c.checks = saveChecks();
    c.derive = deriveFields;
    c.showStored = true;
    c.insertedMessage = QStringLiteral("La scheda corrente è stata salvata in archivio.");
    // A failed Duplicate is reported as a warning with OK and Cancel.
    c.failures[ArchiveSession::Command::Duplicate] = {MessageKind::Warning,
                                                      MessageButtons::OkCancel};
    return c;
}

Confirmation confirmation(const QString &customer, const QString &persons, const QString &day,
                          const QString &month, const QString &year, const QString &hours,
                          const QString &minutes)
{
    // Every part is trimmed and the month is written as its name, not its number. For example, day
    // "05", month "Marzo", year "2024", hours "20" and minutes "30" give "...la data del 05 Marzo
    // 2024 alle ore 20:30.".
    return {QStringLiteral("Conferma prenotazione tavoli"),
            QStringLiteral("Gentile Cliente, la presente è per confermare la prenotazione "
                           "effettuata presso il nostro locale a nome di ") +
                customer.trimmed() + QStringLiteral(" per n. ") + persons.trimmed() +
                QStringLiteral(" persone. Le confermiamo la data del ") + day.trimmed() +
                QLatin1Char(' ') + month.trimmed() + QLatin1Char(' ') + year.trimmed() +
                QStringLiteral(" alle ore ") + hours.trimmed() + QLatin1Char(':') +
                minutes.trimmed() +
                QStringLiteral(". Ringraziandola per la preferenza accordataci, le porgiamo "
                               "cordiali saluti.")};
}

} // namespace reservations
