/*
 * Reads, checks and writes the ingredient price list file. encode writes a header line, the VAT
 * line and one tab-separated line per ingredient; decode reverses it and refuses the whole file on
 * any bad line, which readStored reports as damage while keeping the bytes it read. Both public
 * writers go through writeLocked, which opens Listino.lck and holds a FileLock on it. replace
 * compares the file to those earlier bytes before writing; write skips that comparison.
 */
#include "recipes/PriceList.h"

#include "archive/ArchiveError.h"
#include "archive/FileLock.h"
#include "core/DiskSync.h"
#include "core/ProgramFolder.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

namespace pricelist {

namespace {

const QByteArray header = QByteArrayLiteral("Listino 1");
const QByteArray vatKey = QByteArrayLiteral("IVA");

// The checks of a list of thousands of cells compile each pattern (a literal) once.
bool matches(const char *pattern, const QString &text)
{
    // Compiled patterns are cached per thread, keyed by the pattern's address. Each literal is
    // compiled once, and anchoredPattern makes the whole text match: "1,25" passes the price
    // check, "1,25x" does not.
    static thread_local QHash<const char *, QRegularExpression> compiled;
    auto re = compiled.constFind(pattern);
    if (re == compiled.cend())
        re = compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(
                                          QLatin1String(pattern))));
    return re->match(text).hasMatch();
}

// Tabs and line breaks would split a field or a line of the stored file.
bool plainText(const QString &text)
{
    for (QChar c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            return false;
    return true;
}

bool validUnit(const QString &unit)
{
    // The comparison is exact and case-sensitive, so "Kg" is refused.
    return unit == kg || unit == litre || unit == piece;
}

} // namespace

const Ingredient *PriceList::find(int id) const
{
    // A linear search that returns null when no ingredient has the number.
    for (const Ingredient &i : ingredients)
        if (i.id == id)
            return &i;
    return nullptr;
}

int PriceList::nextId() const
{
    // An empty list gives 1; ids 1, 4 and 2 give 5.
    int highest = 0;
    for (const Ingredient &i : ingredients)
        highest = std::max(highest, i.id);
    return highest + 1;
}

bool validName(const QString &name)
{
    const QString trimmed = name.trimmed();
    // " Farina " passes as "Farina"; blank text fails. The size counts UTF-16 units.
    return !trimmed.isEmpty() && trimmed.size() <= nameCapacity && plainText(trimmed);
}

bool validPrice(const QString &price)
{
    // The empty string means "not known". "1,25" passes, "1.25" fails because only a comma is a
    // decimal mark, and "1234567" fails because it has seven digits.
    return price.isEmpty() || matches(R"(\d{1,6}(,\d{1,4})?)", price);
}

bool validYield(const QString &yield)
{
    // The three-digit limit keeps toInt in range before the bounds check: "0" and "150" fail,
    // "007" passes as 7.
    if (!matches(R"(\d{1,3})", yield))
        return false;
    const int n = yield.toInt();
    return n >= 1 && n <= 100;
}

bool validSupplier(const QString &supplier)
{
    return supplier.size() <= supplierCapacity && plainText(supplier);
}

bool validVat(const QString &vat)
{
    if (!matches(R"(\d{1,3}(,\d{1,2})?)", vat))
        return false;
    // Below 100, any one or two decimals pass ("99,99"); 100 passes only as "100", "100,0" or
    // "100,00", so "100,5" fails.
    return vat.section(u',', 0, 0).toInt() < 100 || matches(R"(100(,0{1,2})?)", vat);
}

std::optional<int> duplicateName(const PriceList &list)
{
    QSet<QString> seen;
    for (int i = 0; i < int(list.ingredients.size()); ++i) {
        // Trimmed and case-folded, so "Burro" and " burro" collide and the index of the second is
        // returned.
        const QString key = list.ingredients[i].name.trimmed().toCaseFolded();
        if (seen.contains(key))
            return i;
        seen.insert(key);
    }
    return std::nullopt;
}

QString priceListPath()
{
    return brisvola::programFile(QStringLiteral("Listino.dat"));
}

QByteArray encode(const PriceList &list)
{
    QByteArray out = header + '\n' + vatKey + '\t' + list.saleVat.toUtf8() + '\n';
    for (const Ingredient &i : list.ingredients) {
        const QStringList fields = {QString::number(i.id),
                                    i.name,
                                    i.unit,
                                    i.price,
                                    i.yield,
                                    i.supplier,
                                    i.changed.isValid() ? i.changed.toString(Qt::ISODate)
                                                        : QString()};
        out += fields.join(u'\t').toUtf8() + '\n';
    }
    return out;
}

std::optional<PriceList> decode(const QByteArray &bytes)
{
    // Without a final newline the file counts as cut short. chopped drops that newline, so split
    // yields no trailing empty line. A list with no ingredients is exactly two lines.
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    if (lines.size() < 2 || lines[0] != header)
        return std::nullopt;
    const QList<QByteArray> vat = lines[1].split('\t');
    if (vat.size() != 2 || vat[0] != vatKey)
        return std::nullopt;
    PriceList list;
    list.saleVat = QString::fromUtf8(vat[1]);
    if (!validVat(list.saleVat))
        return std::nullopt;
    QSet<int> ids;
    for (qsizetype n = 2; n < lines.size(); ++n) {
        const QString line = QString::fromUtf8(lines[n]);
        // What reads back is what was written: text that is not UTF-8 is damage.
        if (line.toUtf8() != lines[n])
            return std::nullopt;
        const QStringList f = line.split(u'\t');
        // The number runs from 1 to 999999999, with no leading zero, so toInt cannot overflow.
        if (f.size() != 7 || !matches(R"([1-9]\d{0,8})", f[0]))
            return std::nullopt;
        Ingredient i;
        i.id = f[0].toInt();
        i.name = f[1];
        i.unit = f[2];
        i.price = f[3];
        i.yield = f[4];
        i.supplier = f[5];
        if (!f[6].isEmpty()) {
            i.changed = QDate::fromString(f[6], Qt::ISODate);
            // The round trip accepts only the exact date form that encode writes.
            if (!i.changed.isValid() || i.changed.toString(Qt::ISODate) != f[6])
                return std::nullopt;
        }
        // A stored name must already be trimmed. A repeated id rejects the whole file; repeated
        // names are not checked here.
        if (ids.contains(i.id) || i.name != i.name.trimmed() || !validName(i.name) ||
            !validUnit(i.unit) || !validPrice(i.price) || !validYield(i.yield) ||
            !validSupplier(i.supplier))
            return std::nullopt;
        ids.insert(i.id);
        list.ingredients.push_back(i);
    }
    return list;
}

PriceList read()
{
    return readStored().list;
}

Stored readStored()
{
    Stored stored;
    QFile file(priceListPath());
    // A missing or unopenable file gives the default list (VAT "10"), empty bytes and no damage
    // flag.
    if (!file.open(QIODevice::ReadOnly))
        return stored;
    stored.bytes = file.readAll();
    if (std::optional<PriceList> list = decode(stored.bytes))
        stored.list = std::move(*list);
    else
        stored.damaged = true;
    return stored;
}

namespace {

WriteResult writeLocked(const PriceList &list, const QByteArray *expected)
{
    // Opening ReadWrite creates the lock file when it is missing.
    QFile turn(brisvola::programFile(QStringLiteral("Listino.lck")));
    if (!turn.open(QIODevice::ReadWrite))
        return WriteResult::Failed;
    try {
        // The lock object lives until each return below, so the comparison and the write both
        // happen while it exists.
        const FileLock lock(turn);
        if (expected) {
            QFile current(priceListPath());
            QByteArray bytes;
            // A missing file compares as empty bytes, which is what readStored gives when there is
            // no file.
            if (current.exists()) {
                if (!current.open(QIODevice::ReadOnly))
                    return WriteResult::Failed;
                bytes = current.readAll();
                if (current.error() != QFileDevice::NoError)
                    return WriteResult::Failed;
            }
            // Any difference means the file changed after it was read, and nothing is written.
            if (bytes != *expected)
                return WriteResult::ChangedElsewhere;
        }
        QSaveFile file(priceListPath());
        if (!file.open(QIODevice::WriteOnly))
            return WriteResult::Failed;
        const QByteArray bytes = encode(list);
        if (file.write(bytes) != bytes.size()) {
            // A short write is cancelled, so the old file stays as it was.
            file.cancelWriting();
            return WriteResult::Failed;
        }
        return commitWhole(file) ? WriteResult::Written : WriteResult::Failed;
    } catch (const ArchiveError &) {
        return WriteResult::Failed;
    }
}

} // namespace

WriteResult replace(const PriceList &list, const QByteArray &expected)
{
    return writeLocked(list, &expected);
}

bool write(const PriceList &list)
{
    // With no expected bytes, ChangedElsewhere cannot happen, so only Written gives true.
    return writeLocked(list, nullptr) == WriteResult::Written;
}

} // namespace pricelist
