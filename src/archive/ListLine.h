#pragma once

#include "archive/RecordLayout.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The fixed-width lines that find, flagged-list and import dialogs show, one per record, in
// Courier New so that the columns line up.
namespace listline {

// The value trimmed, then filled with blanks on the right or cut on the right to exactly width
// characters; a negative width keeps the trimmed value whole.
QString fitted(const QString &value, int width);

// One column of a line: a fixed text, then a field of the record fitted to a width (-1: whole).
// A column may join a second field to the first ("12/2024 del 05/03/2024"): both trimmed, the
// joiner between them, and the whole fitted to the width.
struct Column
{
    QString prefix;
    const char *field;
    int width;
    QString joiner = {};
    const char *joinedField = nullptr;
};

// Builds one record's line from a table of columns. A line is made in two halves, so that a list
// can keep its records as the few bytes their lines show and make each text only when it is
// shown: pack() writes the trimmed values the line shows to a buffer, text() makes the line from
// them. Calling the builder does both at once.
class Builder
{
public:
    Builder() = default;

    QString operator()(const RecordView &record) const;
    explicit operator bool() const { return m_columns != nullptr; }

    // Writes the packed values of the record's line at out, which must have room for
    // maxPacked() bytes; returns the end of what was written.
    char *pack(const RecordView &record, char *out) const;
    qsizetype maxPacked() const { return m_maxPacked; }
    // The line from values packed at packed; the number of characters written to out, which must
    // have room for maxLength().
    qsizetype render(const char *packed, char16_t *out) const;
    // The first n characters of the line from packed as the sort compares them: each folded to
    // its lower-case letter without accent, one byte each; one that folds to 0xFF or above is
    // written as 0xFF and ends it. The rest of out is left as it was.
    void foldedHead(const char *packed, unsigned char *out, int n) const;
    QString text(const char *packed) const;
    qsizetype maxLength() const { return m_maxLength; }

private:
    friend Builder columns(const RecordLayout &layout, const QList<Column> &columns);
    struct Resolved;
    std::shared_ptr<const std::vector<Resolved>> m_columns;
    qsizetype m_maxLength = 0;
    qsizetype m_maxPacked = 0;
};

// A builder from a table of columns (at most 16) over a layout; the field names are checked here,
// once.
Builder columns(const RecordLayout &layout, const QList<Column> &columns);

// One listed record: its line and the position it came from.
struct Entry
{
    QString text;
    qint64 position = 0;
};

// Alphabetical order of lines as people read them: letters compared without regard to case or
// accents (a, A, à sort together), then exactly, then by position in the file.
bool lessThan(const Entry &a, const Entry &b);
void sort(std::vector<Entry> &entries);

// The lines of a list, in the order they were added until sort(). Lines added from records keep
// only the packed values their builder shows and are made when asked for, so that a list of a
// hundred thousand records costs little more than reading them; lines given as texts are kept as
// they are.
class Lines
{
public:
    Lines() = default;
    explicit Lines(Builder builder) : m_builder(std::move(builder)) {}
    Lines(std::vector<Entry> entries);

    void add(const RecordView &record, qint64 position);
    size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    QString text(size_t row) const;
    qint64 position(size_t row) const { return m_rows[row].position; }

    // The order of lessThan: as people read, then exactly, then by position.
    void sort();

    // An empty list that makes its lines as this one does.
    Lines sameKind() const { return Lines(m_builder); }
    // The lines of other (of the same kind) after these, in their order; other is left empty.
    void append(Lines &&other);

private:
    struct Row
    {
        qint64 position;
        quint32 chunk;  // the packed values: m_chunks[chunk] from offset (the sort's head before)
        quint32 offset; // or the text m_texts[offset]
    };
    // A block of packed values, filled and never grown, so that a long list is never copied
    // over as it grows. A copy of the list copies its blocks.
    struct Chunk
    {
        explicit Chunk(qsizetype size);
        Chunk(const Chunk &other);
        Chunk &operator=(const Chunk &other);
        Chunk(Chunk &&) = default;
        Chunk &operator=(Chunk &&) = default;

        std::unique_ptr<char[]> data;
        qsizetype used = 0;
        qsizetype room = 0;
    };
    const char *packed(const Row &row) const { return m_chunks[row.chunk].data.get() + row.offset; }

    Builder m_builder;
    std::vector<Chunk> m_chunks;
    std::vector<QString> m_texts;
    std::vector<Row> m_rows;
};

} // namespace listline
