#include "archive/RecordFile.h"

#include "archive/ArchiveError.h"
#include "archive/FileLock.h"
#include "archive/VectorState.h"
#include "core/DiskSync.h"

#include <QFile>

#include <algorithm>
#include <exception>
#include <optional>
#include <thread>

namespace {

// Opens for reading and writing, creating the file when it is missing. An existing file is never
// truncated: when it cannot be opened, the operation fails. Unbuffered, so that nothing of a
// write that failed is kept back to be written again when the file closes, after the lock is
// gone.
void openArchive(QFile &file)
{
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw ArchiveError("cannot open or create the archive");
}

qint64 recordCount(const QFile &file, int recordSize)
{
    return file.size() / recordSize;
}

} // namespace

RecordFile::RecordFile(QString path, const RecordLayout &layout)
    : m_path(std::move(path)), m_layout(&layout)
{
}

qint64 RecordFile::count() const
{
    QFile file(m_path);
    openArchive(file);
    return recordCount(file, m_layout->recordSize());
}

Record RecordFile::read(qint64 position) const
{
    QFile file(m_path);
    openArchive(file);
    const FileLock lock(file, FileLock::Mode::Shared);
    const int size = m_layout->recordSize();
    if (position < 1 || position > recordCount(file, size))
        throw ArchiveError("record position out of range");
    if (!file.seek((position - 1) * size))
        throw ArchiveError("cannot seek in the archive");
    QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        throw ArchiveError("cannot read the archive");
    return Record(*m_layout, std::move(bytes));
}

std::optional<Record> RecordFile::readIfPresent(qint64 position) const
{
    const int size = m_layout->recordSize();
    QFile file(m_path);
    if (position < 1 || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    try {
        const FileLock lock(file, FileLock::Mode::Shared);
        if (!file.seek((position - 1) * size))
            return std::nullopt;
        QByteArray bytes = file.read(size);
        if (bytes.size() != size)
            return std::nullopt;
        return Record(*m_layout, std::move(bytes));
    } catch (const ArchiveError &) {
        return std::nullopt;
    }
}

void RecordFile::write(qint64 position, const Record &record)
{
    QFile file(m_path);
    openArchive(file);
    FileLock lock(file);
    const int size = m_layout->recordSize();
    if (position < 1 || position > recordCount(file, size))
        throw ArchiveError("record position out of range");
    if (!file.seek((position - 1) * size) || file.write(record.bytes()) != size ||
        !syncToDisk(file))
        throw ArchiveError("cannot write the archive");
}

bool RecordFile::writeIfUnchanged(qint64 position, const Record &record,
                                  const std::function<bool(const QByteArray &stored)> &unchanged,
                                  const std::function<void()> &written)
{
    QFile file(m_path);
    openArchive(file);
    FileLock lock(file);
    const int size = m_layout->recordSize();
    if (position < 1 || position > recordCount(file, size) || !file.seek((position - 1) * size))
        throw ArchiveError("record position out of range");
    const QByteArray stored = file.read(size);
    if (stored.size() != size)
        throw ArchiveError("cannot read the archive");
    if (!unchanged(stored))
        return false;
    if (!file.seek((position - 1) * size) || file.write(record.bytes()) != size ||
        !syncToDisk(file))
        throw ArchiveError("cannot write the archive");
    if (written)
        written();
    return true;
}

qint64 RecordFile::append(const Record &record)
{
    QFile file(m_path);
    openArchive(file);
    FileLock lock(file);
    const int size = m_layout->recordSize();
    // A trailing partial record is invisible and is overwritten here.
    const qint64 position = recordCount(file, size) + 1;
    const qint64 end = (position - 1) * size;
    if (!file.seek(end) || file.write(record.bytes()) != size || !syncToDisk(file)) {
        // A disk that filled up may have taken part of the record, or all of it without being
        // able to keep it: the archive goes back to its whole records, so that a save reported
        // as failed leaves nothing behind.
        file.resize(end);
        throw ArchiveError("cannot write the archive");
    }
    return position;
}

void RecordFile::put(qint64 position, const Record &record)
{
    QFile file(m_path);
    openArchive(file);
    FileLock lock(file);
    const int size = m_layout->recordSize();
    if (position < 1)
        throw ArchiveError("record position out of range");
    const qint64 length = file.size();
    const qint64 end = position * size;
    // The records between the old end and this one are empty; a partial record at the old end is
    // completed with zeros.
    const bool grows = end > length;
    if (grows && !file.resize(end)) {
        file.resize(length);
        throw ArchiveError("cannot write the archive");
    }
    if (!file.seek((position - 1) * size) || file.write(record.bytes()) != size ||
        !syncToDisk(file)) {
        if (grows)
            file.resize(length);
        throw ArchiveError("cannot write the archive");
    }
}

namespace {

// How a run of records is read and visited: blocks of about 1 MiB from first to last, each read
// under its own shared lock when lockEachBlock (else the caller holds one); the count of records
// visited so far in *done. Returns false when the watcher or `stop` stopped it.
struct BlockReader
{
    QFile &file;
    const RecordLayout &layout;
    bool lockEachBlock = true;
    const std::atomic<bool> *stop = nullptr;
    std::atomic<qint64> *done = nullptr;

    bool read(qint64 first, qint64 last,
              const std::function<bool(qint64 position, const RecordView &record)> &visit,
              const std::function<bool(qint64 visited)> &advance) const
    {
        const int size = layout.recordSize();
        const qint64 total = std::max<qint64>(last - first + 1, 0);
        if (total > 0 && !file.seek((first - 1) * size))
            throw ArchiveError("cannot read the archive");
        const qint64 perBlock = std::max<qint64>(1, (1 << 20) / size);
        constexpr qint64 progressStep = 256;
        QByteArray block;
        qint64 visited = 0;
        while (visited < total) {
            const qint64 n = std::min(perBlock, total - visited);
            block.resize(n * size);
            {
                // Each block is read whole between two saves of another workstation, never while
                // one is writing; the lock is let go before the records are visited.
                std::optional<FileLock> lock;
                if (lockEachBlock)
                    lock.emplace(file, FileLock::Mode::Shared);
                if (file.read(block.data(), n * size) != n * size)
                    throw ArchiveError("cannot read the archive");
            }
            if (stop && stop->load(std::memory_order_relaxed))
                return false;
            // Before every block: the progress shown after the last one may have painted.
            vectorstate::clearUpper();
            for (qint64 i = 0; i < n; ++i) {
                ++visited;
                if (!visit(first + visited - 1, RecordView(layout, block.constData() + i * size)))
                    return true;
                if (visited % progressStep == 0) {
                    if (done)
                        done->store(visited, std::memory_order_relaxed);
                    if (advance && !advance(visited))
                        return false;
                }
            }
        }
        if (done)
            done->store(visited, std::memory_order_relaxed);
        return true;
    }
};

} // namespace

bool RecordFile::scan(const std::function<bool(qint64 position, const RecordView &record)> &visit,
                      Progress *progress) const
{
    QFile file(m_path);
    openArchive(file);
    qint64 total = 0;
    {
        const FileLock lock(file, FileLock::Mode::Shared);
        total = recordCount(file, m_layout->recordSize());
    }
    const BlockReader reader{file, *m_layout};
    const auto advance = [&](qint64 visited) { return progress->advance(visited, total); };
    if (!reader.read(1, total, visit, progress ? advance : std::function<bool(qint64)>()))
        return false;
    if (progress)
        progress->advance(total, total);
    return true;
}

bool RecordFile::scanInHalves(
    const std::function<bool(qint64 position, const RecordView &)> &visitFirst,
    const std::function<bool(qint64 position, const RecordView &)> &visitSecond,
    Progress *progress) const
{
    // Both descriptors are open before the lock is taken and closed after it is let go: closing
    // any descriptor of the file would let go of the process's lock.
    QFile file(m_path);
    openArchive(file);
    QFile second(m_path);
    openArchive(second);
    const FileLock lock(file, FileLock::Mode::Shared);
    const qint64 total = recordCount(file, m_layout->recordSize());
    const qint64 half = total / 2;
    std::atomic<bool> stop{false};
    std::atomic<qint64> secondDone{0};
    std::exception_ptr secondError;
    std::thread worker([&] {
        try {
            const BlockReader reader{second, *m_layout, false, &stop, &secondDone};
            reader.read(half + 1, total, visitSecond, {});
        } catch (...) {
            secondError = std::current_exception();
        }
    });
    bool whole = false;
    try {
        const BlockReader reader{file, *m_layout, false, &stop};
        const auto advance = [&](qint64 visited) {
            return progress->advance(visited + secondDone.load(std::memory_order_relaxed), total);
        };
        whole =
            reader.read(1, half, visitFirst, progress ? advance : std::function<bool(qint64)>());
    } catch (...) {
        stop = true;
        worker.join();
        throw;
    }
    if (!whole)
        stop = true;
    worker.join();
    if (secondError)
        std::rethrow_exception(secondError);
    if (!whole)
        return false;
    if (progress)
        progress->advance(total, total);
    return true;
}

qint64 RecordFile::positionFromText(const QString &label)
{
    const QString t = label.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 p = t.toLongLong(&ok);
    if (!ok || p < 0)
        throw ArchiveError("the position is not a number");
    return p;
}
