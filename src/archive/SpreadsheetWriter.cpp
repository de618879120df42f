#include "archive/SpreadsheetWriter.h"

#include "archive/VectorState.h"
#include "core/Cp1252.h"
#include "core/DiskSync.h"

#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace spreadsheet {

Column field(const RecordLayout &layout, const char *fieldName, const QString &header, int width,
             bool alignRight)
{
    const int index = layout.field(fieldName);
    return {header, width, alignRight,
            [index](const RecordView &record) { return record.text(index); }, index};
}

QByteArray cellBytes(const Column &column, const RecordView &record)
{
    if (column.field >= 0)
        return trimField(record.rawBytes(column.field)).toByteArray();
    return cp1252::encode(column.value(record).trimmed());
}

Writer::Writer(QIODevice &device, const QString &sheetName, const QList<Column> &columns)
    : m_device(device), m_sheet(sheetName), m_columns(columns)
{
}

namespace {
constexpr qsizetype blockSize = 1 << 20; // what goes to the device at a time
} // namespace

char *Writer::room(qsizetype bytes)
{
    // The buffer keeps its size between blocks: bytes are copied in, never appended one by one.
    if (m_used + bytes > m_buffer.size()) {
        flush();
        if (bytes > m_buffer.size())
            m_buffer.resize(std::max(bytes, blockSize));
    }
    return m_buffer.data() + m_used;
}

void Writer::put(const QByteArray &bytes)
{
    std::memcpy(room(bytes.size()), bytes.constData(), size_t(bytes.size()));
    m_used += bytes.size();
}

void Writer::flush()
{
    if (m_used > 0 && m_device.write(m_buffer.constData(), m_used) != m_used)
        m_ok = false;
    m_used = 0;
    // The progress shown between two blocks may have painted.
    vectorstate::clearUpper();
}

void Writer::begin()
{
    vectorstate::clearUpper();
    QString head = QStringLiteral(
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\">"
        "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
        "<x:Name>");
    head += m_sheet;
    head += QStringLiteral(
        "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
        "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
        "<x:ProtectContents>False</x:ProtectContents>"
        "<x:ProtectObjects>False</x:ProtectObjects>"
        "<x:ProtectScenarios>False</x:ProtectScenarios>"
        "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
        "</xml><![endif]--></head><body><table x:str><tr>");
    for (const Column &c : m_columns)
        head += QStringLiteral("<td style=\"text-align: left; font-weight: bold;\" width=") +
                QString::number(c.width) + QLatin1Char('>') + c.header + QStringLiteral("</td>");
    head += QStringLiteral("</tr>");
    put(cp1252::encode(head));
}

void Writer::row(const QStringList &cells)
{
    std::vector<QByteArray> encoded;
    std::vector<QByteArrayView> views;
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        encoded.push_back(cp1252::encode(cells.value(i).trimmed()));
    for (const QByteArray &e : encoded)
        views.push_back(e);
    row(views.data());
}

namespace {
// What QString::trimmed takes off a text of code page 1252: tabs, line ends, blanks and the
// no-break space.
inline bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r') || c == '\xA0';
}

// Whether any of the eight bytes of word is "&", "<" or ">": a byte of word ^ c is zero where the
// byte was c, and (x - 0x01..) & ~x & 0x80.. is non-zero exactly when x has a zero byte.
inline bool holdsMarkup(quint64 word)
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    const auto zeroByte = [](quint64 x) { return (x - ones) & ~x & highs; };
    return (zeroByte(word ^ (ones * '&')) | zeroByte(word ^ (ones * '<')) |
            zeroByte(word ^ (ones * '>'))) != 0;
}

// A cell without markup characters (almost every one) copied to out in words of eight, four or
// single bytes, the last word overlapping the one before it; the end of the copy. Nothing, and out
// holding part of the cell, when the cell has a markup character.
char *copyPlain(const char *p, qsizetype n, char *out)
{
    if (n >= 8) {
        quint64 word;
        qsizetype k = 0;
        for (; k + 8 <= n; k += 8) {
            std::memcpy(&word, p + k, 8);
            if (holdsMarkup(word))
                return nullptr;
            std::memcpy(out + k, &word, 8);
        }
        if (k < n) {
            std::memcpy(&word, p + n - 8, 8);
            if (holdsMarkup(word))
                return nullptr;
            std::memcpy(out + n - 8, &word, 8);
        }
        return out + n;
    }
    if (n >= 4) {
        quint32 first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        if (holdsMarkup(first | quint64(last) << 32))
            return nullptr;
        std::memcpy(out, &first, 4);
        std::memcpy(out + n - 4, &last, 4);
        return out + n;
    }
    if (n > 0) {
        // One to three bytes: the first, the middle and the last are all of them.
        const auto first = static_cast<unsigned char>(p[0]);
        const auto middle = static_cast<unsigned char>(p[n / 2]);
        const auto last = static_cast<unsigned char>(p[n - 1]);
        if (holdsMarkup(first | quint64(middle) << 8 | quint64(last) << 16))
            return nullptr;
        out[0] = char(first);
        out[n / 2] = char(middle);
        out[n - 1] = char(last);
    }
    return out + n;
}

QByteArrayView spaceTrimmed(QByteArrayView v)
{
    while (!v.isEmpty() && isSpace(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isSpace(v.back()))
        v.chop(1);
    return v;
}
} // namespace

void Writer::row(const QByteArrayView *cells)
{
    static constexpr char left[] = "<td style=\"text-align: left;\">";
    static constexpr char right[] = "<td style=\"text-align: right;\">";
    static constexpr char cellEnd[] = "</td>";
    // Room for the whole row at its longest (every character an entity), then plain copies.
    const qsizetype columns = m_columns.size();
    qsizetype longest = 4 + 5;
    for (qsizetype i = 0; i < columns; ++i)
        longest += qsizetype(sizeof right) + 5 * cells[i].size() + qsizetype(sizeof cellEnd);
    char *const start = room(longest);
    char *out = start;
    const auto copy = [&out](const char *text, size_t size) {
        std::memcpy(out, text, size);
        out += size;
    };
    copy("<tr>", 4);
    for (qsizetype i = 0; i < columns; ++i) {
        if (m_columns[i].alignRight)
            copy(right, sizeof right - 1);
        else
            copy(left, sizeof left - 1);
        // Trimmed as a cell typed in is; markup characters written as entities. A cell without
        // any is copied whole.
        const QByteArrayView cell = spaceTrimmed(cells[i]);
        if (char *const next = copyPlain(cell.data(), cell.size(), out)) {
            out = next;
        } else {
            for (const char c : cell) {
                if (c == '&')
                    copy("&amp;", 5);
                else if (c == '<')
                    copy("&lt;", 4);
                else if (c == '>')
                    copy("&gt;", 4);
                else
                    *out++ = c;
            }
        }
        copy(cellEnd, sizeof cellEnd - 1);
    }
    copy("</tr>", 5);
    m_used += out - start;
}

bool Writer::end()
{
    put(QByteArrayLiteral("</table></body></html>"));
    flush();
    return m_ok;
}

bool write(const QString &path, const QString &sheetName, const QList<Column> &columns,
           const std::function<bool(Writer &writer)> &writeRows)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    Writer writer(file, sheetName, columns);
    writer.begin();
    const bool whole = writeRows(writer);
    if (!writer.end() || !whole) {
        file.cancelWriting();
        return false;
    }
    return commitWhole(file);
}

bool write(const QString &path, const QString &sheetName, const QList<Column> &columns,
           qsizetype rowCount, const std::function<QStringList(qsizetype row)> &rowAt)
{
    return write(path, sheetName, columns, [&](Writer &writer) {
        for (qsizetype r = 0; r < rowCount; ++r)
            writer.row(rowAt(r));
        return true;
    });
}

} // namespace spreadsheet
