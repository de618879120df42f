#include "archive/RecordFile.h"

#include "archive/ArchiveError.h"
#include "archive/FileLock.h"
#include "archive/VectorState.h"
#include "core/DiskSync.h"

#include <QFile>

#include <algorithm>
#include <condition_variable>
#include <mutex>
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

// The blocks of a scan, read on a second thread one block ahead of the records being visited: the
// copy out of the system's cache and the work on the records run side by side on two cores. Two
// buffers of one block each, whatever the file's length. Each block is read whole under the shared
// lock, between two saves of another workstation, and the lock is let go before its records are
// visited, as a scan on one thread does.
class ReadAhead
{
public:
    ReadAhead(QFile &file, qint64 total, int recordSize, qint64 perBlock)
        : m_file(file), m_total(total), m_size(recordSize), m_perBlock(perBlock),
          m_blocks((total + perBlock - 1) / perBlock)
    {
        m_worker = std::thread([this] { run(); });
    }

    ~ReadAhead()
    {
        {
            const std::lock_guard<std::mutex> guard(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_worker.join();
    }

    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // Block k (0-based, asked in order) once it is read; the block before it goes back to the
    // reader. Throws ArchiveError when it could not be read.
    const QByteArray &block(qint64 k)
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        m_released = k;
        m_changed.notify_all();
        m_changed.wait(guard, [&] { return m_read > k || m_failed; });
        if (m_read <= k)
            throw ArchiveError("cannot read the archive");
        return m_buffers[k % 2];
    }

private:
    void run()
    {
        for (qint64 k = 0; k < m_blocks; ++k) {
            {
                std::unique_lock<std::mutex> guard(m_mutex);
                // Buffer k % 2 is free once the visitor has asked for block k - 1.
                m_changed.wait(guard, [&] { return m_stop || k < m_released + 2; });
                if (m_stop)
                    return;
            }
            QByteArray &buffer = m_buffers[k % 2];
            const qint64 n = std::min(m_perBlock, m_total - k * m_perBlock);
            bool ok = true;
            try {
                buffer.resize(n * m_size);
                const FileLock lock(m_file, FileLock::Mode::Shared);
                ok = m_file.read(buffer.data(), n * m_size) == n * m_size;
            } catch (const std::exception &) {
                ok = false;
            }
            {
                const std::lock_guard<std::mutex> guard(m_mutex);
                if (ok)
                    m_read = k + 1;
                else
                    m_failed = true;
            }
            m_changed.notify_all();
            if (!ok)
                return;
        }
    }

    QFile &m_file;
    const qint64 m_total;
    const int m_size;
    const qint64 m_perBlock;
    const qint64 m_blocks;
    QByteArray m_buffers[2];
    std::mutex m_mutex;
    std::condition_variable m_changed;
    qint64 m_read = 0;     // blocks read
    qint64 m_released = 0; // the block the visitor holds; those before it are free
    bool m_failed = false;
    bool m_stop = false;
    std::thread m_worker;
};

} // namespace

bool RecordFile::scan(const std::function<bool(qint64 position, const RecordView &record)> &visit,
                      Progress *progress) const
{
    QFile file(m_path);
    openArchive(file);
    const int size = m_layout->recordSize();
    qint64 total = 0;
    {
        const FileLock lock(file, FileLock::Mode::Shared);
        total = recordCount(file, size);
    }
    const qint64 perBlock = std::max<qint64>(1, (1 << 20) / size);
    constexpr qint64 progressStep = 256;
    // A file of one block is read here: a second thread would only cost its start.
    std::optional<ReadAhead> ahead;
    if (total > perBlock)
        ahead.emplace(file, total, size, perBlock);
    QByteArray single;
    qint64 position = 0;
    for (qint64 k = 0; position < total; ++k) {
        const qint64 n = std::min(perBlock, total - position);
        const char *data = nullptr;
        if (ahead) {
            data = ahead->block(k).constData();
        } else {
            single.resize(n * size);
            const FileLock lock(file, FileLock::Mode::Shared);
            if (file.read(single.data(), n * size) != n * size)
                throw ArchiveError("cannot read the archive");
            data = single.constData();
        }
        // Before every block: the progress shown after the last one may have painted.
        vectorstate::clearUpper();
        for (qint64 i = 0; i < n; ++i) {
            ++position;
            if (!visit(position, RecordView(*m_layout, data + i * size)))
                return true;
            if (progress && position % progressStep == 0 && !progress->advance(position, total))
                return false;
        }
    }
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
