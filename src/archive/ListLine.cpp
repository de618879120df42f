#include "archive/ListLine.h"

#include "archive/VectorState.h"
#include "core/Cp1252.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace listline {

QString fitted(const QString &value, int width)
{
    QString text = trimField(value);
    if (width < 0)
        return text;
    if (text.size() > width)
        text.truncate(width);
    else if (text.size() < width)
        text.append(QString(width - text.size(), QLatin1Char(' ')));
    return text;
}

namespace {

// Code page 1252 byte by byte, for lines built straight from a record's bytes.
const std::array<char16_t, 256> &cp1252Table()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            t[b] = cp1252::decode(&c, 1).at(0).unicode();
        }
        return t;
    }();
    return table;
}

// The letter a character sorts as: lower case, without its accent. Latin-1 and Latin
// Extended-A (which hold every letter of code page 1252) come from a table.
constexpr int tableSize = 0x180;

std::array<char16_t, tableSize> makeFoldTable()
{
    std::array<char16_t, tableSize> table{};
    for (int i = 0; i < tableSize; ++i) {
        QChar c{char16_t(i)};
        const QString decomposed = c.decomposition();
        if (c.decompositionTag() == QChar::Canonical && !decomposed.isEmpty())
            c = decomposed.at(0);
        table[i] = c.toCaseFolded().unicode();
    }
    return table;
}

const std::array<char16_t, tableSize> &foldTable()
{
    static const std::array<char16_t, tableSize> table = makeFoldTable();
    return table;
}

inline char16_t fold(const std::array<char16_t, tableSize> &table, char16_t c)
{
    return c < tableSize ? table[c] : QChar(c).toCaseFolded().unicode();
}

inline char16_t fold(char16_t c)
{
    return fold(foldTable(), c);
}

// The byte each character of code page 1252 sorts as: its folded letter, or 0xFF for one that
// folds to 0xFF or above (see sortedOrder).
const std::array<unsigned char, 256> &foldedByteTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = static_cast<unsigned char>(std::min<char16_t>(fold(cp1252Table()[b]), 0xFF));
        return t;
    }();
    return table;
}

// Writes the first n characters of text, folded, one byte each; a character that folds to 0xFF
// or above is written as 0xFF and ends the head. The rest of out is left as it was.
void foldHead(std::u16string_view text, unsigned char *out, int n)
{
    const std::array<char16_t, tableSize> &table = foldTable();
    const size_t size = std::min<size_t>(text.size(), size_t(n));
    for (size_t i = 0; i < size; ++i) {
        const char16_t c = fold(table, text[i]);
        if (c >= 0xFF) {
            out[i] = 0xFF;
            return;
        }
        out[i] = static_cast<unsigned char>(c);
    }
}

} // namespace

struct Builder::Resolved
{
    QString prefix;
    int field;
    int width;
    QByteArray joiner; // code page 1252
    int joinedField;   // -1: none
    // The prefix as the sort compares it (see foldedHead), ending at its first 0xFF.
    std::vector<unsigned char> foldedPrefix = {};
};

namespace {

// A packed value: its length in two bytes, low byte first, then its bytes (code page 1252).
void putSize(char *at, qsizetype size)
{
    at[0] = char(size & 0xFF);
    at[1] = char((size >> 8) & 0xFF);
}

char *put(char *out, QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        std::memcpy(out, bytes.data(), size_t(bytes.size()));
    return out + bytes.size();
}

} // namespace

Builder columns(const RecordLayout &layout, const QList<Column> &columns)
{
    if (columns.size() > 16)
        throw std::logic_error("a list line has at most 16 columns");
    auto resolved = std::make_shared<std::vector<Builder::Resolved>>();
    Builder builder;
    for (const Column &c : columns) {
        const int field = layout.field(c.field);
        const int joined = c.joinedField ? layout.field(c.joinedField) : -1;
        const QByteArray joiner = cp1252::encode(c.joiner);
        std::vector<unsigned char> foldedPrefix;
        for (const QChar ch : c.prefix) {
            foldedPrefix.push_back(
                static_cast<unsigned char>(std::min<char16_t>(fold(ch.unicode()), 0xFF)));
            if (foldedPrefix.back() == 0xFF)
                break;
        }
        resolved->push_back({c.prefix, field, c.width, joiner, joined, std::move(foldedPrefix)});
        const qsizetype longest =
            c.width >= 0
                ? c.width
                : layout.length(field) + (joined >= 0 ? joiner.size() + layout.length(joined) : 0);
        if (longest > 0xFFFF)
            throw std::logic_error("a list line's column holds at most 65535 characters");
        builder.m_maxLength += c.prefix.size() + longest;
        // Before the cut to the width, a joined value holds both fields and the joiner.
        builder.m_maxPacked +=
            2 + layout.length(field) + (joined >= 0 ? joiner.size() + layout.length(joined) : 0);
    }
    builder.m_columns = std::move(resolved);
    return builder;
}

char *Builder::pack(const RecordView &record, char *out) const
{
    for (const Resolved &c : *m_columns) {
        char *const sizeAt = out;
        out += 2;
        out = put(out, trimField(record.rawBytes(c.field)));
        if (c.joinedField >= 0) {
            out = put(out, c.joiner);
            out = put(out, trimField(record.rawBytes(c.joinedField)));
        }
        qsizetype size = out - sizeAt - 2;
        if (c.width >= 0 && size > c.width) {
            size = c.width;
            out = sizeAt + 2 + size;
        }
        putSize(sizeAt, size);
    }
    return out;
}

qsizetype Builder::render(const char *packed, char16_t *out) const
{
    const std::array<char16_t, 256> &table = cp1252Table();
    char16_t *const start = out;
    const auto *in = reinterpret_cast<const unsigned char *>(packed);
    for (const Resolved &c : *m_columns) {
        out = std::copy_n(reinterpret_cast<const char16_t *>(c.prefix.constData()), c.prefix.size(),
                          out);
        const qsizetype size = in[0] | (qsizetype(in[1]) << 8);
        in += 2;
        for (qsizetype k = 0; k < size; ++k)
            *out++ = table[in[k]];
        in += size;
        for (qsizetype k = size; k < c.width; ++k)
            *out++ = u' ';
    }
    return out - start;
}

void Builder::foldedHead(const char *packed, unsigned char *out, int n) const
{
    // Runs of bytes through a table, without a test per byte beyond the one for 0xFF: a sort
    // makes a head for every line it orders.
    const std::array<unsigned char, 256> &folded = foldedByteTable();
    const auto *in = reinterpret_cast<const unsigned char *>(packed);
    unsigned char *const end = out + n;
    for (const Resolved &c : *m_columns) {
        for (const unsigned char b : c.foldedPrefix) {
            if (out == end)
                return;
            *out++ = b;
            if (b == 0xFF)
                return;
        }
        const qsizetype size = in[0] | (qsizetype(in[1]) << 8);
        in += 2;
        const qsizetype taken = std::min<qsizetype>(size, end - out);
        for (qsizetype k = 0; k < taken; ++k) {
            const unsigned char b = folded[in[k]];
            *out++ = b;
            if (b == 0xFF)
                return;
        }
        in += size;
        const qsizetype blanks =
            std::min<qsizetype>(std::max<qsizetype>(c.width - size, 0), end - out);
        std::memset(out, ' ', size_t(blanks));
        out += blanks;
        if (out == end)
            return;
    }
}

QString Builder::text(const char *packed) const
{
    // The exact length first, so that the text holds no more room than it needs.
    qsizetype length = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(packed);
    for (const Resolved &c : *m_columns) {
        const qsizetype size = in[0] | (qsizetype(in[1]) << 8);
        in += 2 + size;
        length += c.prefix.size() + std::max<qsizetype>(size, c.width);
    }
    QString line(length, Qt::Uninitialized);
    render(packed, reinterpret_cast<char16_t *>(line.data()));
    return line;
}

QString Builder::operator()(const RecordView &record) const
{
    // One buffer for the packed values of every line made at once (it keeps its room).
    thread_local std::vector<char> packed;
    if (qsizetype(packed.size()) < m_maxPacked)
        packed.resize(size_t(m_maxPacked));
    pack(record, packed.data());
    return text(packed.data());
}

namespace {

int foldedCompare(std::u16string_view a, std::u16string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i])
            continue;
        const char16_t fa = fold(a[i]), fb = fold(b[i]);
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::u16string_view view(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.constData()), size_t(text.size())};
}

bool lessThan(std::u16string_view a, qint64 positionA, std::u16string_view b, qint64 positionB)
{
    if (const int c = foldedCompare(a, b))
        return c < 0;
    if (const int c = a.compare(b))
        return c < 0;
    return positionA < positionB;
}

// The order of count lines, as indexes. line(i, buffer) gives line i, made in buffer (room for
// longest characters) when it is not kept whole elsewhere; head(i, words) writes the head of
// line i (see headWords).
//
// Each line gets a head: its first 48 characters folded, one byte each, packed big-end first into
// six words. A character from 0xFF up does not fit a byte: it is written as 0xFF and the head stops
// there (zeros follow), so that heads that differ order as the folded lines do, and equal heads
// leave it to the whole lines. The sort moves small records that carry the first three words,
// which tell almost every two lines apart with a few integer comparisons; the other three are
// looked up only when those agree. This is what makes a list of 100 000 lines sort in a blink.
constexpr int headBytes = 48;
constexpr int headWords = headBytes / 8;

// The head from the first headBytes characters of a line folded as foldHead does.
void headWordsOf(const unsigned char *bytes, quint64 *words)
{
    for (int w = 0; w < headWords; ++w)
        words[w] = qFromBigEndian<quint64>(bytes + w * 8);
}

template <typename LineAt, typename HeadAt, typename PositionAt>
std::vector<size_t> sortedOrder(size_t count, qsizetype longest, const LineAt &line,
                                const HeadAt &head, const PositionAt &position)
{
    constexpr int carried = 3;
    struct Keyed
    {
        quint64 head[carried];
        size_t index;
    };
    struct Rest
    {
        quint64 head[headWords - carried];
    };
    std::vector<char16_t> bufferA(size_t(std::max<qsizetype>(longest, 1)));
    std::vector<char16_t> bufferB(bufferA.size());
    std::vector<Keyed> keyed(count);
    std::vector<Rest> rest(count);
    for (size_t n = 0; n < count; ++n) {
        quint64 words[headWords];
        head(n, words);
        Keyed &k = keyed[n];
        k.index = n;
        std::copy_n(words, carried, k.head);
        std::copy_n(words + carried, headWords - carried, rest[n].head);
    }
    const auto less = [&](const Keyed &a, const Keyed &b) {
        for (int w = 0; w < carried; ++w)
            if (a.head[w] != b.head[w])
                return a.head[w] < b.head[w];
        const Rest &ra = rest[a.index], &rb = rest[b.index];
        for (int w = 0; w < headWords - carried; ++w)
            if (ra.head[w] != rb.head[w])
                return ra.head[w] < rb.head[w];
        return lessThan(line(a.index, bufferA.data()), position(a.index),
                        line(b.index, bufferB.data()), position(b.index));
    };
    // First by the bytes of the carried words, most significant first, into buckets (a radix
    // sort: a long list costs a few passes instead of a comparison with an unforeseeable branch
    // for every step of a comparison sort); buckets of a few lines, and lines whose carried
    // words agree, are then ordered by the comparison.
    constexpr int carriedBytes = carried * 8;
    constexpr ptrdiff_t few = 64;
    const auto byteAt = [](const Keyed &k, int depth) {
        return unsigned((k.head[depth / 8] >> (56 - 8 * (depth % 8))) & 0xFF);
    };
    std::vector<Keyed> scratch(count > size_t(few) ? count : 0);
    struct Bucket
    {
        Keyed *begin;
        Keyed *end;
        int depth;
    };
    std::vector<Bucket> pending{{keyed.data(), keyed.data() + count, 0}};
    while (!pending.empty()) {
        Bucket b = pending.back();
        pending.pop_back();
        // Bytes that every line of the bucket shares tell nothing: skipped.
        std::array<size_t, 256> counts;
        for (;;) {
            if (b.end - b.begin < few || b.depth >= carriedBytes)
                break;
            counts.fill(0);
            for (const Keyed *k = b.begin; k < b.end; ++k)
                ++counts[byteAt(*k, b.depth)];
            if (counts[byteAt(*b.begin, b.depth)] != size_t(b.end - b.begin))
                break;
            ++b.depth;
        }
        if (b.end - b.begin < few || b.depth >= carriedBytes) {
            std::sort(b.begin, b.end, less);
            continue;
        }
        std::array<size_t, 256> starts;
        size_t at = 0;
        for (int v = 0; v < 256; ++v) {
            starts[v] = at;
            at += counts[v];
        }
        Keyed *const out = scratch.data() + (b.begin - keyed.data());
        std::array<size_t, 256> next = starts;
        for (const Keyed *k = b.begin; k < b.end; ++k)
            out[next[byteAt(*k, b.depth)]++] = *k;
        std::copy(out, out + (b.end - b.begin), b.begin);
        for (int v = 0; v < 256; ++v)
            if (counts[v] > 1)
                pending.push_back(
                    {b.begin + starts[v], b.begin + starts[v] + counts[v], b.depth + 1});
    }
    std::vector<size_t> order;
    order.reserve(count);
    for (const Keyed &k : keyed)
        order.push_back(k.index);
    return order;
}

} // namespace

bool lessThan(const Entry &a, const Entry &b)
{
    return lessThan(view(a.text), a.position, view(b.text), b.position);
}

void sort(std::vector<Entry> &entries)
{
    vectorstate::clearUpper();
    qsizetype longest = 0;
    for (const Entry &e : entries)
        longest = std::max(longest, e.text.size());
    const auto line = [&entries](size_t i, char16_t *) { return view(entries[i].text); };
    const std::vector<size_t> order = sortedOrder(
        entries.size(), longest, line,
        [&entries](size_t i, quint64 *words) {
            unsigned char bytes[headBytes] = {};
            foldHead(view(entries[i].text), bytes, headBytes);
            headWordsOf(bytes, words);
        },
        [&entries](size_t i) { return entries[i].position; });
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    for (const size_t i : order)
        sorted.push_back(std::move(entries[i]));
    entries = std::move(sorted);
}

Lines::Lines(std::vector<Entry> entries)
{
    m_rows.reserve(entries.size());
    m_texts.reserve(entries.size());
    for (Entry &e : entries) {
        m_rows.push_back({e.position, 0, quint32(m_texts.size())});
        m_texts.push_back(std::move(e.text));
    }
}

Lines::Chunk::Chunk(qsizetype size)
    : data(std::make_unique_for_overwrite<char[]>(size_t(size))), room(size)
{
}

Lines::Chunk::Chunk(const Chunk &other) : Chunk(other.room)
{
    used = other.used;
    std::memcpy(data.get(), other.data.get(), size_t(used));
}

Lines::Chunk &Lines::Chunk::operator=(const Chunk &other)
{
    if (this != &other)
        *this = Chunk(other);
    return *this;
}

void Lines::add(const RecordView &record, qint64 position)
{
    if (!m_builder)
        throw std::logic_error("lines from records need the builder of their line");
    // Each line's head goes before its packed values: made here, while the scan's next block is
    // being read, rather than in the sort.
    const qsizetype longest = headBytes + m_builder.maxPacked();
    if (m_chunks.empty() || m_chunks.back().used + longest > m_chunks.back().room) {
        constexpr qsizetype chunkSize = 4 << 20;
        m_chunks.emplace_back(std::max(chunkSize, longest));
    }
    Chunk &chunk = m_chunks.back();
    char *const head = chunk.data.get() + chunk.used;
    char *const start = head + headBytes;
    m_rows.push_back({position, quint32(m_chunks.size() - 1), quint32(chunk.used + headBytes)});
    char *const end = m_builder.pack(record, start);
    unsigned char bytes[headBytes] = {};
    m_builder.foldedHead(start, bytes, headBytes);
    quint64 words[headWords];
    headWordsOf(bytes, words);
    std::memcpy(head, words, headBytes);
    chunk.used = end - chunk.data.get();
}

void Lines::append(Lines &&other)
{
    if (bool(m_builder) != bool(other.m_builder))
        throw std::logic_error("only lines of the same kind are joined");
    const auto chunks = quint32(m_chunks.size());
    const auto texts = quint32(m_texts.size());
    m_rows.reserve(m_rows.size() + other.m_rows.size());
    for (Row row : other.m_rows) {
        if (m_builder)
            row.chunk += chunks;
        else
            row.offset += texts;
        m_rows.push_back(row);
    }
    std::move(other.m_chunks.begin(), other.m_chunks.end(), std::back_inserter(m_chunks));
    std::move(other.m_texts.begin(), other.m_texts.end(), std::back_inserter(m_texts));
    other.m_rows.clear();
    other.m_chunks.clear();
    other.m_texts.clear();
}

QString Lines::text(size_t row) const
{
    const Row &r = m_rows[row];
    if (!m_builder)
        return m_texts[r.offset];
    return m_builder.text(packed(r));
}

void Lines::sort()
{
    vectorstate::clearUpper();
    std::vector<size_t> order;
    if (m_builder) {
        order = sortedOrder(
            m_rows.size(), m_builder.maxLength(),
            [this](size_t i, char16_t *buffer) {
                return std::u16string_view(buffer,
                                           size_t(m_builder.render(packed(m_rows[i]), buffer)));
            },
            [this](size_t i, quint64 *words) {
                std::memcpy(words, packed(m_rows[i]) - headBytes, headBytes);
            },
            [this](size_t i) { return m_rows[i].position; });
    } else {
        qsizetype longest = 0;
        for (const QString &t : m_texts)
            longest = std::max(longest, t.size());
        const auto line = [this](size_t i, char16_t *) { return view(m_texts[m_rows[i].offset]); };
        order = sortedOrder(
            m_rows.size(), longest, line,
            [this](size_t i, quint64 *words) {
                unsigned char bytes[headBytes] = {};
                foldHead(view(m_texts[m_rows[i].offset]), bytes, headBytes);
                headWordsOf(bytes, words);
            },
            [this](size_t i) { return m_rows[i].position; });
    }
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (const size_t i : order)
        sorted.push_back(m_rows[i]);
    m_rows = std::move(sorted);
}

} // namespace listline
