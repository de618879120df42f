#pragma once

#include "archive/Progress.h"
#include "archive/RecordLayout.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A regular customer's story across the years: every quote of the yearly quote archives
// "<year>.pre" and every reservation of the yearly reservation archives "<year>.tav" of the
// program folder that belong to the customer, newest first, with their totals.
namespace history {

// What the history knows of the customer on the card (the texts as the card shows them).
struct Customer
{
    QString name;       // Ditta
    QString company;    // Titolare
    QString taxCode;    // CodFisc
    QString vatNumber;  // PartitaIva
    QStringList phones; // TelCasa, TelUff, TelCel
    QString email;
};
// From the card's texts by field name (customers::screenValues).
Customer customerFrom(const QHash<QString, QString> &card);

// A name as the history compares it: trimmed, blanks (and control characters) between words
// collapsed to one blank, letters in small case; code page 1252 bytes.
QByteArray nameKey(const QString &name);
// The digits of a telephone number as written ("+39 333-123 4567" gives "393331234567").
QByteArray phoneDigits(QByteArrayView text);
// Whether two telephone numbers, digits only, are the same number: both of at least 6 digits and
// equal, or equal once the international prefix of Italy ("39" or "0039") is left off one of them.
bool samePhone(QByteArrayView a, QByteArrayView b);

// Decides, from the bytes of a stored record, whether a quote or a reservation is the customer's.
// A quote is when its customer name is the card's name (compared as nameKey), or the card's name
// followed by its company (as the quote window writes a customer picked from the card file), or
// its tax code or VAT number is the card's (when the card has one). A reservation is when its
// customer name is the card's name, or its telephone is one of the card's three (samePhone), or
// its e-mail is the card's (trimmed, without regard to case).
class Matcher
{
public:
    explicit Matcher(const Customer &customer);
    bool quoteMatches(const RecordView &quote) const;
    bool reservationMatches(const RecordView &reservation) const;

private:
    QByteArray m_name;
    QByteArray m_nameAndCompany; // empty without a company
    QByteArray m_taxCode;        // small case, without blanks; empty when the card has none
    QByteArray m_vatDigits;      // empty when the card has none
    QList<QByteArray> m_phones;  // digits of the card's numbers of at least 6 digits
    QByteArray m_email;          // small case
    int m_quoteName, m_quoteTax, m_quoteVat;
    int m_reservationName, m_reservationPhone, m_reservationEmail;
};

enum class Kind
{
    Quote,
    Reservation
};

// One line of the history: a quote or a reservation of the customer.
struct Item
{
    Kind kind = Kind::Quote;
    QString year;        // the year of the file it is in
    qint64 position = 0; // its position (1-based) in that file
    int dateKey = 0;     // yyyymmdd of its date
    QString date;        // "dd/mm/yyyy": the quote's issue date, the reservation's date
    QString reference;   // "n. 12/2024" or the meal and time, "Cena 20:30"
    QString people;      // the quote's "Totale persone", the reservation's persons
    QString amount;      // the quote's total, the reservation's amount paid; "" when none
    QString state;       // "In sospeso" for a pending quote; the reservation's state
    double value = 0;    // the amount as a number (0 when none)
    int persons = 0;     // the reservation's persons as a number
};

// The item of a quote or a reservation record; nothing when the record cannot be read: its date
// is not a date of the calendar, its amount (or a reservation's persons) not a number.
std::optional<Item> quoteItem(const RecordView &quote);
std::optional<Item> reservationItem(const RecordView &reservation);

// The line of the list: date, "Preventivo" or "Prenotazione", the number or the meal and time,
// "persone " and the people, "€ " and the amount, and the state, in columns separated by at
// least two blanks.
QString lineText(const Item &item);

// Whether a reservation's state is "Non presentato" (trimmed, without regard to case).
bool isNoShow(const QString &state);
// Whether a reservation's guests never sat down: it was cancelled ("Annullata") or they did not
// come ("Non presentato").
bool leftNoCovers(const QString &state);

struct Totals
{
    int quotes = 0;
    double quoted = 0; // the sum of the quotes' totals
    int reservations = 0;
    int covers = 0;  // the persons of the reservations whose guests sat down
    double paid = 0; // the sum of the reservations' amounts
    int noShows = 0;
};
Totals totalsOf(const std::vector<Item> &items);
// "Preventivi: 4 (totale € 12500,00) - Prenotazioni: 23, coperti 96, pagato € 1840,50 - Non
// presentato: 1".
QString totalsText(const Totals &totals);

struct History
{
    std::vector<Item> items;     // newest first; one date in the order of the files
    QStringList unreadableFiles; // names of the files that could not be read ("2023.tav")
    int unreadableRecords = 0;   // the customer's records left out, and partial records
    bool stopped = false;        // the progress watcher stopped the reading
};

// Newest date first; lines of one date in the order of the files: quotes first, then by year and
// position.
void sortItems(std::vector<Item> &items);

// Reads every "<year>.pre" and "<year>.tav" of folder, two files at a time, and gathers the
// customer's items. A file that cannot be read is named and its records left out; the others are
// read whole. Memory stays that of two blocks of file and the items found. The progress watcher
// is told, from the calling thread, how many records of all the files have been read.
History readHistory(const QString &folder, const Customer &customer, Progress *progress = nullptr);

// The warning after the list when files or records were left out; empty when none was.
QString unreadableWarning(const QStringList &files, int records);

} // namespace history
