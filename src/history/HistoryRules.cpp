/*
 * Finds every quote and reservation of one customer in the yearly archive files, and turns them
 * into sorted list lines with totals. The Matcher turns the card into byte keys once. Each record
 * is then checked on its raw code page 1252 bytes with pairs (keyOf/sameKey,
 * compactKey/sameCompact) that must normalise in the same way. readHistory lists the year files,
 * largest first, and shares one Reading between the calling thread and at most one helper thread.
 * Each thread takes the next file index and fills that file's own result slot. After both end, the
 * results are merged in queue order and sorted by sortItems.
 */
#include "history/HistoryRules.h"

#include "archive/ArchiveError.h"
#include "archive/FileLock.h"
#include "archive/ListLine.h"
#include "archive/NumberText.h"
#include "archive/VectorState.h"
#include "core/Cp1252.h"
#include "quotes/QuoteRecord.h"
#include "reservations/ReservationRecord.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <iterator>
#include <thread>

namespace history {

namespace {

// Small case of a code page 1252 byte: A-Z, the accented capitals (not the multiplication sign)
// and the four capitals of 0x80-0x9F.
const std::array<uchar, 256> &smallCase()
{
    // Built once on first use; the initialisation of a function-local static is thread-safe, which
    // matters because both reader threads call this.
    static const std::array<uchar, 256> table = [] {
        std::array<uchar, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[c] = uchar(c);
        for (int c = 'A'; c <= 'Z'; ++c)
            t[c] = uchar(c + 0x20);
        // The run 0xC0-0xDE maps by the same +0x20 offset as A-Z, for example 0xC0 to 0xE0.
        for (int c = 0xC0; c <= 0xDE; ++c)
            if (c != 0xD7)
                t[c] = uchar(c + 0x20);
        t[0x8A] = 0x9A;
        t[0x8C] = 0x9C;
        t[0x8E] = 0x9E;
        // 0x9F pairs with 0xFF, not with 0x9F + 0x20, so it is set on its own like the other
        // three.
        t[0x9F] = 0xFF;
        return t;
    }();
    return table;
}

// A blank as the program trims it (control characters too), or the no-break space.
inline bool blank(uchar c)
{
    // Every byte up to 0x20 counts, so zero bytes and tabs are treated as blanks as well.
    return c <= 0x20 || c == 0xA0;
}

// Leading blanks are dropped because pending stays false while out is empty; trailing blanks set
// pending but nothing follows to write it. Example: "  Rossi \t Mario " gives "rossi mario".
QByteArray keyOf(QByteArrayView bytes)
{
    const auto &lower = smallCase();
    QByteArray out;
    bool pending = false;
    for (const char ch : bytes) {
        const auto c = uchar(ch);
        if (blank(c)) {
            pending = !out.isEmpty();
            continue;
        }
        if (pending)
            out += ' ';
        pending = false;
        out += char(lower[c]);
    }
    return out;
}

// Whether the field's bytes give key under keyOf, without making them: stops at the first byte
// that differs.
bool sameKey(QByteArrayView field, const QByteArray &key)
{
    // An empty key never matches, so a card with no name (or no company) cannot match every record
    // whose name field is blank.
    if (key.isEmpty())
        return false;
    const auto &lower = smallCase();
    const char *k = key.constData();
    const qsizetype n = key.size();
    qsizetype i = 0;
    bool pending = false;
    for (const char ch : field) {
        const auto c = uchar(ch);
        if (blank(c)) {
            // Must mirror keyOf's pending = !out.isEmpty(), or a field with leading blanks would
            // not match its own key.
            pending = i > 0;
            continue;
        }
        if (pending) {
            if (i >= n || k[i] != ' ')
                return false;
            ++i;
            pending = false;
        }
        if (i >= n || uchar(k[i]) != lower[c])
            return false;
        ++i;
    }
    // Rejects a field whose key is only the start of the card's, such as "rossi" against "rossi
    // mario".
    return i == n;
}

// Small case, every blank left out: tax codes and e-mail addresses.
QByteArray compactKey(QByteArrayView bytes)
{
    const auto &lower = smallCase();
    QByteArray out;
    for (const char ch : bytes)
        if (!blank(uchar(ch)))
            out += char(lower[uchar(ch)]);
    return out;
}

// Unlike sameKey it has no empty-key test: an empty key matches a field of blanks, so both callers
// check emptiness first.
bool sameCompact(QByteArrayView field, const QByteArray &key)
{
    const auto &lower = smallCase();
    qsizetype i = 0;
    for (const char ch : field) {
        const auto c = uchar(ch);
        if (blank(c))
            continue;
        if (i >= key.size() || uchar(key[i]) != lower[c])
            return false;
        ++i;
    }
    return i == key.size();
}

constexpr qsizetype minPhoneDigits = 6;

// The digits of a field (at most 255 bytes) written to out, without a copy on the heap.
QByteArrayView digitsInto(QByteArrayView text, char (&out)[256])
{
    qsizetype n = 0;
    for (const char c : text)
        if (c >= '0' && c <= '9' && n < 256)
            out[n++] = c;
    return QByteArrayView(out, n);
}

QString amountText(long double sum)
{
    return numtext::amountText(numtext::R(double(sum), 2));
}

} // namespace

// A field missing from the card gives an empty string, which then matches nothing.
Customer customerFrom(const QHash<QString, QString> &card)
{
    Customer c;
    c.name = card.value(QStringLiteral("Ditta"));
    c.company = card.value(QStringLiteral("Titolare"));
    c.taxCode = card.value(QStringLiteral("CodFisc"));
    c.vatNumber = card.value(QStringLiteral("PartitaIva"));
    c.phones = {card.value(QStringLiteral("TelCasa")), card.value(QStringLiteral("TelUff")),
                card.value(QStringLiteral("TelCel"))};
    c.email = card.value(QStringLiteral("Email"));
    return c;
}

QByteArray nameKey(const QString &name)
{
    return keyOf(cp1252::encode(name));
}

QByteArray phoneDigits(QByteArrayView text)
{
    QByteArray out;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

bool samePhone(QByteArrayView a, QByteArrayView b)
{
    // Short numbers never match, even when they are equal.
    if (a.size() < minPhoneDigits || b.size() < minPhoneDigits)
        return false;
    if (a == b)
        return true;
    // After the swap a is the longer. Example: "393331234567" (12) against "3331234567" (10): 12
    // == 2 + 10, a starts with "39" and ends with b, so they match.
    if (a.size() < b.size())
        std::swap(a, b);
    // a is the longer: b with Italy's prefix in front of it?
    for (const QByteArrayView prefix : {QByteArrayView("39"), QByteArrayView("0039")})
        if (a.size() == prefix.size() + b.size() && a.startsWith(prefix) && a.endsWith(b))
            return true;
    return false;
}

Matcher::Matcher(const Customer &customer)
{
    m_name = nameKey(customer.name);
    // The joined key is built only when both parts are non-empty; the blank between them is
    // collapsed by keyOf like any other.
    if (!m_name.isEmpty() && !nameKey(customer.company).isEmpty())
        m_nameAndCompany = nameKey(customer.name + QLatin1Char(' ') + customer.company);
    m_taxCode = compactKey(cp1252::encode(customer.taxCode));
    // The VAT number is kept as digits only, so blanks and letters in either the card or the
    // record do not stop a match.
    m_vatDigits = phoneDigits(cp1252::encode(customer.vatNumber));
    for (const QString &phone : customer.phones) {
        const QByteArray digits = phoneDigits(cp1252::encode(phone));
        // Numbers under minPhoneDigits are left out here, so they are never compared.
        if (digits.size() >= minPhoneDigits)
            m_phones << digits;
    }
    m_email = compactKey(cp1252::encode(customer.email));

    // Field indices are looked up once, so the per-record checks only index raw bytes.
    const RecordLayout &q = quotes::quoteLayout();
    m_quoteName = q.field("Cliente");
    m_quoteTax = q.field("CodFiscCliente");
    m_quoteVat = q.field("IvaCliente");
    const RecordLayout &r = reservations::reservationLayout();
    m_reservationName = r.field("Cliente");
    m_reservationPhone = r.field("Recapito");
    m_reservationEmail = r.field("Email");
}

bool Matcher::quoteMatches(const RecordView &quote) const
{
    const QByteArrayView name = quote.rawBytes(m_quoteName);
    // An empty m_nameAndCompany makes the second test false through sameKey's empty-key rule.
    if (sameKey(name, m_name) || sameKey(name, m_nameAndCompany))
        return true;
    if (!m_taxCode.isEmpty() && sameCompact(quote.rawBytes(m_quoteTax), m_taxCode))
        return true;
    if (!m_vatDigits.isEmpty()) {
        char digits[256];
        // The stored VAT field is reduced to digits on the stack and compared with the card's
        // digits.
        if (digitsInto(quote.rawBytes(m_quoteVat), digits) == QByteArrayView(m_vatDigits))
            return true;
    }
    return false;
}

bool Matcher::reservationMatches(const RecordView &reservation) const
{
    if (sameKey(reservation.rawBytes(m_reservationName), m_name))
        return true;
    if (!m_phones.isEmpty()) {
        char buffer[256];
        // The stored number is reduced to digits once and compared with each of the card's
        // numbers.
        const QByteArrayView digits = digitsInto(reservation.rawBytes(m_reservationPhone), buffer);
        for (const QByteArray &phone : m_phones)
            if (samePhone(digits, phone))
                return true;
    }
    if (!m_email.isEmpty() && sameCompact(reservation.rawBytes(m_reservationEmail), m_email))
        return true;
    return false;
}

std::optional<Item> quoteItem(const RecordView &quote)
{
    Item item;
    item.kind = Kind::Quote;
    item.date = quote.text("Data");
    // A key of 0 marks a date that does not parse; the record is dropped, and readFile counts it
    // as unreadable.
    item.dateKey = storedDateKey(cp1252::encode(item.date));
    if (item.dateKey == 0)
        return std::nullopt;
    item.reference = QStringLiteral("n. ") + quote.text("NumFatt");
    item.people = quote.text("TotalePersone");
    item.amount = quote.text("TotFattura");
    // An empty total is allowed and leaves value at 0; only a non-empty text that is not a number
    // rejects the record.
    if (!item.amount.isEmpty()) {
        const std::optional<double> value = numtext::strToFloat(item.amount);
        if (!value)
            return std::nullopt;
        item.value = *value;
    }
    // Any other value of InSospeso leaves the state empty.
    if (quote.text("InSospeso") == quotes::yes)
        item.state = QStringLiteral("In sospeso");
    return item;
}

std::optional<Item> reservationItem(const RecordView &reservation)
{
    Item item;
    item.kind = Kind::Reservation;
    item.date = reservation.text("DataRit");
    item.dateKey = storedDateKey(cp1252::encode(item.date));
    if (item.dateKey == 0)
        return std::nullopt;
    const QString meal = reservation.text("Pasto");
    const QString time = reservation.text("OraRit");
    // Without a meal the reference is the time alone, with no leading blank.
    item.reference = meal.isEmpty() ? time : meal + QLatin1Char(' ') + time;
    item.people = reservation.text("Persone");
    if (!item.people.isEmpty()) {
        bool ok = false;
        item.persons = item.people.toInt(&ok);
        // A negative or non-numeric persons text rejects the record. An empty one leaves persons
        // at 0.
        if (!ok || item.persons < 0)
            return std::nullopt;
    }
    item.amount = reservation.text("Totale");
    if (!item.amount.isEmpty()) {
        const std::optional<double> value = numtext::strToFloat(item.amount);
        if (!value)
            return std::nullopt;
        item.value = *value;
    }
    item.state = reservation.text("Stato");
    return item;
}

QString lineText(const Item &item)
{
    // A long meal is cut before its time, so that the time always shows.
    QString reference = item.reference;
    constexpr int referenceWidth = 22;
    // Example: "Pranzo di lavoro aziendale 13:00" (32 characters) keeps left(22 - 5 - 1) = "Pranzo
    // di lavoro", then " 13:00", so it is exactly 22 wide.
    if (item.kind == Kind::Reservation && reference.size() > referenceWidth) {
        const QString time = reference.section(QLatin1Char(' '), -1);
        reference =
            reference.left(referenceWidth - time.size() - 1).trimmed() + QLatin1Char(' ') + time;
    }
    // The date is cut at 10 characters. "Preventivo" is padded to the 12 characters of
    // "Prenotazione" so the columns line up. The amount is right-aligned in 10 but never cut.
    QString line = item.date.leftJustified(10, QLatin1Char(' '), true) + QStringLiteral("  ") +
                   (item.kind == Kind::Quote ? QStringLiteral("Preventivo  ")
                                             : QStringLiteral("Prenotazione")) +
                   QStringLiteral("  ") + listline::fitted(reference, referenceWidth) +
                   QStringLiteral("  persone ") + listline::fitted(item.people, 5) +
                   QStringLiteral("  € ") +
                   (item.amount.isEmpty() ? QStringLiteral("-") : item.amount)
                       .rightJustified(10, QLatin1Char(' '));
    if (!item.state.isEmpty())
        line += QStringLiteral("  ") + item.state;
    return line;
}

bool isNoShow(const QString &state)
{
    return state.trimmed().compare(QLatin1String("Non presentato"), Qt::CaseInsensitive) == 0;
}

bool leftNoCovers(const QString &state)
{
    return isNoShow(state) ||
           state.trimmed().compare(QLatin1String("Annullata"), Qt::CaseInsensitive) == 0;
}

Totals totalsOf(const std::vector<Item> &items)
{
    Totals t;
    // Sums build up in long double and are narrowed only once at the end.
    long double quoted = 0, paid = 0;
    for (const Item &item : items) {
        if (item.kind == Kind::Quote) {
            ++t.quotes;
            quoted += item.value;
            continue;
        }
        ++t.reservations;
        paid += item.value;
        // A cancelled or no-show reservation still counts as a reservation and its amount is still
        // added to paid; only its persons are left out of covers.
        if (!leftNoCovers(item.state))
            t.covers += item.persons;
        if (isNoShow(item.state))
            ++t.noShows;
    }
    t.quoted = double(quoted);
    t.paid = double(paid);
    return t;
}

QString totalsText(const Totals &t)
{
    return QStringLiteral("Preventivi: %1 (totale € %2) - Prenotazioni: %3, coperti %4, pagato "
                          "€ %5 - Non presentato: %6")
        .arg(t.quotes)
        .arg(amountText(t.quoted))
        .arg(t.reservations)
        .arg(t.covers)
        .arg(amountText(t.paid))
        .arg(t.noShows);
}

void sortItems(std::vector<Item> &items)
{
    // Stable, although every pair of items differs in year or position. Years are four-digit
    // strings from yearFiles, so comparing them as text gives numeric order.
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        if (a.dateKey != b.dateKey)
            return a.dateKey > b.dateKey;
        if (a.kind != b.kind)
            return a.kind == Kind::Quote;
        if (a.year != b.year)
            return a.year < b.year;
        return a.position < b.position;
    });
}

QString unreadableWarning(const QStringList &files, int records)
{
    QStringList parts;
    if (!files.isEmpty()) {
        QString names = files.join(QStringLiteral(", "));
        // Only the last separator becomes " e ": "a, b, c" gives "a, b e c".
        if (files.size() > 1)
            names.replace(names.lastIndexOf(QStringLiteral(", ")), 2, QStringLiteral(" e "));
        parts << (files.size() == 1
                      ? QStringLiteral("Attenzione: non è stato possibile leggere il file %1: le "
                                       "sue schede non compaiono nello storico.")
                      : QStringLiteral("Attenzione: non è stato possibile leggere i file %1: le "
                                       "loro schede non compaiono nello storico."))
                     .arg(names);
    }
    if (records > 0) {
        // The records sentence opens with "Inoltre" when the files sentence comes before it.
        const QString start =
            parts.isEmpty() ? QStringLiteral("Attenzione: ") : QStringLiteral("Inoltre, ");
        parts << start +
                     (records == 1
                          ? QStringLiteral("1 scheda non è leggibile (data, persone o importo non "
                                           "validi, oppure scheda incompleta) e non compare nello "
                                           "storico.")
                          : QStringLiteral("%1 schede non sono leggibili (data, persone o importo "
                                           "non validi, oppure schede incomplete) e non compaiono "
                                           "nello storico.")
                                .arg(records));
    }
    // The parts are separated by one empty line.
    return parts.join(QStringLiteral("\r\n\r\n"));
}

namespace {

struct FileJob
{
    QString path;
    QString name; // "2024.pre"
    QString year;
    Kind kind;
    // Taken from the size the listing gave, so it can differ from what readFile later finds.
    qint64 records = 0; // as the folder listed it, for the progress
};

struct FileResult
{
    std::vector<Item> items;
    int unreadableRecords = 0;
    bool unreadable = false;
};

// The shared state of the two readers.
struct Reading
{
    // The three pointers refer to locals of readHistory that outlive both readers. Each results
    // slot is written only by the thread that took its index.
    const std::vector<FileJob> *jobs;
    const Matcher *matcher;
    std::vector<FileResult> *results;
    // Index of the next file in the queue; fetch_add gives each file to exactly one thread.
    std::atomic<size_t> next{0};
    // Records read by both threads, for the progress.
    std::atomic<qint64> done{0};
    // Set only by the calling thread when the watcher refuses to go on; both threads check it.
    std::atomic<bool> stop{false};
};

// Reads one file in blocks under the shared lock, as every scan does; after each block,
// afterBlock() may stop the reading. Throws ArchiveError when the file cannot be read.
void readFile(const FileJob &job, Reading &reading, FileResult &result,
              const std::function<void()> &afterBlock)
{
    const bool quote = job.kind == Kind::Quote;
    const RecordLayout &layout = quote ? quotes::quoteLayout() : reservations::reservationLayout();
    const int size = layout.recordSize();
    QFile file(job.path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw ArchiveError("cannot open the archive");
    qint64 total = 0;
    {
        // The length is measured under the shared lock, and only whole records are read.
        const FileLock lock(file, FileLock::Mode::Shared);
        const qint64 length = file.size();
        // Example: records of 500 bytes in a file of 1250 bytes give 2 records, and the half
        // record counts once as unreadable.
        total = length / size;
        // A record the file holds only in part cannot be read.
        if (length % size != 0)
            ++result.unreadableRecords;
    }
    // About 1 MiB of records per block (2097 records of 500 bytes), and at least one record when a
    // record is bigger than that.
    const qint64 perBlock = std::max<qint64>(1, (1 << 20) / size);
    QByteArray block(perBlock * size, Qt::Uninitialized);
    qint64 position = 0;
    // Stop is checked only between blocks, so a block once started is finished.
    while (position < total && !reading.stop.load(std::memory_order_relaxed)) {
        const qint64 n = std::min(perBlock, total - position);
        {
            // The lock is held only while the block is read; matching runs after it is released.
            const FileLock lock(file, FileLock::Mode::Shared);
            // A short read (for example a file cut since it was measured) throws; readFiles then
            // discards everything this file gave.
            if (file.read(block.data(), n * size) != n * size)
                throw ArchiveError("cannot read the archive");
        }
        vectorstate::clearUpper();
        for (qint64 i = 0; i < n; ++i) {
            const RecordView record(layout, block.constData() + i * size);
            const bool mine = quote ? reading.matcher->quoteMatches(record)
                                    : reading.matcher->reservationMatches(record);
            if (!mine)
                continue;
            std::optional<Item> item = quote ? quoteItem(record) : reservationItem(record);
            if (!item) {
                ++result.unreadableRecords;
                continue;
            }
            item->year = job.year;
            // Positions count whole records from the start of the file, 1-based.
            item->position = position + i + 1;
            result.items.push_back(std::move(*item));
        }
        position += n;
        reading.done.fetch_add(n, std::memory_order_relaxed);
        if (afterBlock)
            afterBlock();
    }
}

// Takes the files one after the other until none is left or the reading stops.
void readFiles(Reading &reading, const std::function<void()> &afterBlock)
{
    for (;;) {
        const size_t i = reading.next.fetch_add(1);
        // A file taken after a stop is not read, and its result slot stays empty.
        if (i >= reading.jobs->size() || reading.stop.load())
            return;
        FileResult &result = (*reading.results)[i];
        try {
            readFile((*reading.jobs)[i], reading, result, afterBlock);
        } catch (const std::exception &) {
            // Items and record counts found before the failure are thrown away, so an unreadable
            // file adds nothing but its name.
            result = FileResult{};
            result.unreadable = true;
        }
    }
}

std::vector<FileJob> yearFiles(const QString &folder)
{
    // Only four digits followed by exactly ".pre" or ".tav" in small case; any other name is left
    // out.
    static const QRegularExpression yearly(QStringLiteral("^([0-9]{4})\\.(pre|tav)$"));
    std::vector<FileJob> jobs;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch m = yearly.match(entry.fileName());
        if (!m.hasMatch())
            continue;
        FileJob job;
        job.path = entry.filePath();
        job.name = entry.fileName();
        job.year = m.captured(1);
        job.kind = m.captured(2) == QLatin1String("pre") ? Kind::Quote : Kind::Reservation;
        const int size = job.kind == Kind::Quote ? quotes::quoteLayout().recordSize()
                                                 : reservations::reservationLayout().recordSize();
        // A matching entry that is not a regular file gets 0 records, so it sorts last and adds
        // nothing to the progress total.
        job.records = entry.isFile() ? entry.size() / size : 0;
        jobs.push_back(job);
    }
    return jobs;
}

} // namespace

History readHistory(const QString &folder, const Customer &customer, Progress *progress)
{
    std::vector<FileJob> jobs = yearFiles(folder);
    // The larger files first, so that the two readers end together.
    std::vector<size_t> order(jobs.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Stable, so files of equal size keep the order of their names.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return jobs[a].records > jobs[b].records; });
    std::vector<FileJob> queue;
    qint64 total = 0;
    // From here on results[i] belongs to queue[i]; the merge below relies on this.
    for (size_t i : order) {
        queue.push_back(jobs[i]);
        total += jobs[i].records;
    }

    const Matcher matcher(customer);
    std::vector<FileResult> results(queue.size());
    Reading reading;
    reading.jobs = &queue;
    reading.matcher = &matcher;
    reading.results = &results;

    // The progress is the calling thread's: it hears of both readers' records.
    const auto report = [&] {
        // done is capped at total because a file may have grown since it was listed.
        if (progress && !reading.stop.load() &&
            !progress->advance(std::min(reading.done.load(), total), total))
            reading.stop.store(true);
    };
    report(); // a watcher may stop the reading before it starts
    std::atomic<bool> helperDone{false};
    std::thread helper;
    // With one file or none, the calling thread reads alone.
    if (queue.size() > 1)
        helper = std::thread([&] {
            // The helper gets no afterBlock, so only the calling thread ever talks to the progress
            // watcher.
            readFiles(reading, {});
            helperDone.store(true);
        });
    // The calling thread reads files too, and reports after each of its own blocks.
    readFiles(reading, report);
    if (helper.joinable()) {
        // Once its own files are done, the calling thread keeps reporting every 20 ms until the
        // helper ends. Without a watcher it just joins.
        while (progress && !helperDone.load()) {
            report();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        helper.join();
    }

    // The last word is the watcher's: a stop asked at the very end still stops.
    if (progress && !reading.stop.load() && !progress->advance(total, total))
        reading.stop.store(true);
    History history;
    history.stopped = reading.stop.load();
    // A stopped reading returns no items at all, never a partial history.
    if (history.stopped)
        return history;
    for (size_t i = 0; i < queue.size(); ++i) {
        FileResult &r = results[i];
        // An unreadable file adds only its name, even if it had counted unreadable records.
        if (r.unreadable) {
            history.unreadableFiles << queue[i].name;
            continue;
        }
        history.unreadableRecords += r.unreadableRecords;
        std::move(r.items.begin(), r.items.end(), std::back_inserter(history.items));
    }
    // Sorted by name, because the queue is in size order.
    history.unreadableFiles.sort();
    sortItems(history.items);
    return history;
}

} // namespace history
