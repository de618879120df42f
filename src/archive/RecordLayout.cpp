/*
 * Builds a record's byte layout from a table of field specs and reads and writes single fields
 * inside raw record bytes. Fields are laid out in declaration order, each taking its length plus
 * one byte, and groups expand into numbered fields. Reads go through fieldBytes, which applies the
 * encoding and never yields more than N bytes. text trims the bytes before decoding them, and
 * setText encodes, cuts and zeroes the field. Record keeps its own bytes, always exactly one
 * record long.
 */
#include "archive/RecordLayout.h"

#include "core/Cp1252.h"

#include <QDate>

#include <cstring>
#include <stdexcept>
#include <utility>

RecordLayout::RecordLayout(FieldEncoding encoding, std::initializer_list<FieldSpec> fields)
    : m_encoding(encoding)
{
    // A group {"Nome", 30, 3} becomes Nome01, Nome02 and Nome03, each of 30 characters, one after
    // the other; a count of 0 adds one field named as given.
    for (const FieldSpec &f : fields) {
        if (f.count == 0) {
            add(f.name, f.length);
            continue;
        }
        // A count below 0 or above 99 is rejected while the layout is built.
        if (f.count < 0 || f.count > 99)
            throw std::logic_error(std::string("a group holds 1 to 99 fields: ") + f.name);
        for (int n = 1; n <= f.count; ++n)
            add(QByteArray(f.name) + QByteArray::number(n).rightJustified(2, '0'), f.length);
    }
}

void RecordLayout::add(QByteArray name, int length)
{
    // One length byte holds 0 to 255, so only length-prefixed fields are limited to 255;
    // zero-terminated fields have no upper limit here.
    if (length < 0 || (m_encoding == FieldEncoding::LengthPrefixed && length > 255))
        throw std::logic_error("field too long for one length byte: " + name.toStdString());
    m_fields.push_back({std::move(name), length});
    // The offset is taken before the size grows: fields of 10 and 5 get offsets 0 and 11 and a
    // record size of 17.
    m_offsets.push_back(m_size);
    m_size += length + 1;
}

// A linear search by exact name in declaration order; with duplicate names, the first one wins.
int RecordLayout::indexOf(QLatin1StringView name) const
{
    for (int i = 0; i < fieldCount(); ++i)
        if (name == QLatin1StringView(m_fields[i].name))
            return i;
    return -1;
}

int RecordLayout::field(const char *name) const
{
    const int i = indexOf(QLatin1StringView(name));
    if (i < 0)
        throw std::logic_error(std::string("unknown record field ") + name);
    return i;
}

QStringList RecordLayout::names() const
{
    QStringList out;
    for (const Field &f : m_fields)
        out << QLatin1StringView(f.name);
    return out;
}

namespace {
// The bytes of a field's text as its encoding defines them, never more than N.
std::pair<const char *, qsizetype> fieldBytes(const char *p, int n, FieldEncoding encoding)
{
    if (encoding == FieldEncoding::LengthPrefixed) {
        // L is read unsigned and cut to N, so a damaged length byte never reads past the field:
        // with N = 20 and L = 200, 20 bytes are read from p + 1.
        const int len = static_cast<unsigned char>(p[0]);
        return {p + 1, len > n ? n : len};
    }
    // A field without its terminator gives its N + 1 bytes, but never more than N characters
    // reach the program.
    const void *zero = std::memchr(p, 0, n + 1);
    const qsizetype len = zero ? static_cast<const char *>(zero) - p : n + 1;
    return {p, len > n ? n : len};
}
} // namespace

QString RecordLayout::rawText(const char *record, int field) const
{
    const auto [data, len] =
        fieldBytes(record + m_offsets[field], m_fields[field].length, m_encoding);
    return cp1252::decode(data, len);
}

QByteArrayView RecordLayout::rawBytes(const char *record, int field) const
{
    const auto [data, len] =
        fieldBytes(record + m_offsets[field], m_fields[field].length, m_encoding);
    return QByteArrayView(data, len);
}

QString trimField(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    // Stops at the first character above the blank at each end; a text of blanks only gives an
    // empty string.
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

QByteArrayView trimField(QByteArrayView v)
{
    while (!v.isEmpty() && static_cast<unsigned char>(v.front()) <= 0x20)
        v = v.sliced(1);
    while (!v.isEmpty() && static_cast<unsigned char>(v.back()) <= 0x20)
        v.chop(1);
    return v;
}

int storedDateKey(QByteArrayView bytes)
{
    const QByteArrayView t = trimField(bytes);
    // Only the exact shape passes: 10 bytes after trimming, with slashes at indexes 2 and 5;
    // anything else is 0.
    if (t.size() != 10 || t[2] != '/' || t[5] != '/')
        return 0;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (t[i] < '0' || t[i] > '9')
            return 0;
    const auto n = [t](int at, int digits) {
        int v = 0;
        for (int i = 0; i < digits; ++i)
            v = v * 10 + (t[at + i] - '0');
        return v;
    };
    // "31/12/2024" gives 20241231, so keys compare in date order as integers; "31/02/2024" fails
    // QDate::isValid and gives 0.
    const int d = n(0, 2), m = n(3, 2), y = n(6, 4);
    return QDate::isValid(y, m, d) ? y * 10000 + m * 100 + d : 0;
}

QString RecordLayout::text(const char *record, int field) const
{
    // Trimmed on the bytes, before decoding: the characters up to the blank are the same bytes
    // in code page 1252, and scans decode each field once.
    const QByteArrayView bytes = trimField(rawBytes(record, field));
    return cp1252::decode(bytes.data(), bytes.size());
}

void RecordLayout::setText(char *record, int field, const QString &value) const
{
    char *p = record + m_offsets[field];
    const int n = m_fields[field].length;
    QByteArray bytes = cp1252::encode(value);
    if (bytes.size() > n)
        bytes.truncate(n);
    // All N + 1 bytes are cleared first, so no stale bytes from a longer earlier value survive
    // past the new terminator or length.
    std::memset(p, 0, n + 1);
    if (m_encoding == FieldEncoding::LengthPrefixed) {
        // bytes.size() is at most N, and add keeps N at 255 or below for this encoding, so the
        // length fits one byte.
        p[0] = static_cast<char>(bytes.size());
        std::memcpy(p + 1, bytes.constData(), bytes.size());
    } else {
        std::memcpy(p, bytes.constData(), bytes.size());
    }
}

// All zeros is an empty field under both encodings: a zero terminator, or a length byte of 0.
Record::Record(const RecordLayout &layout) : m_layout(&layout), m_bytes(layout.recordSize(), '\0')
{
}

Record::Record(const RecordLayout &layout, QByteArray bytes)
    : m_layout(&layout), m_bytes(std::move(bytes))
{
    // Shorter input is padded with zeros and longer input is cut, so every field offset falls
    // inside the bytes.
    m_bytes.resize(layout.recordSize(), '\0');
}
