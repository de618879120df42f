#pragma once

#include "archive/Progress.h"
#include "archive/RecordLayout.h"

#include <QString>

#include <functional>
#include <optional>

// One archive file: records of the layout's size back to back, no header. Every call opens the
// file (creating it empty when missing), does its work and closes it; every failure throws
// ArchiveError. Positions are 1-based. Writes hold the file's exclusive lock; reads hold the shared
// one while they read (a scan lets it go between its blocks; a scan on two threads holds it
// throughout), so that a save from another process is never seen half-done.
class RecordFile
{
public:
    RecordFile(QString path, const RecordLayout &layout);

    const QString &path() const { return m_path; }
    const RecordLayout &layout() const { return *m_layout; }

    // File length div record size: a trailing partial record is not counted.
    qint64 count() const;
    Record read(qint64 position) const;
    // Record p when the file holds it whole; nothing when the file is missing, shorter or cannot
    // be read. Unlike every other call it never creates the file: for the program's own files
    // kept beside an archive, read without changing a byte.
    std::optional<Record> readIfPresent(qint64 position) const;
    // Overwrites a stored record; the others are untouched. Like append, it returns only once the
    // record has reached the disk, still under the lock.
    void write(qint64 position, const Record &record);
    // Overwrites record p only when `unchanged`, asked under the exclusive lock with the record's
    // stored bytes, says it is still what the caller read; false (nothing written) otherwise. The
    // check and the write are one step: no other writer can come between them. `written`, when
    // given, runs once the record is on the disk, still under the lock: what the caller keeps
    // beside the record is written before another writer can compare.
    bool writeIfUnchanged(qint64 position, const Record &record,
                          const std::function<bool(const QByteArray &stored)> &unchanged,
                          const std::function<void()> &written = {});
    // Writes after the last whole record and returns the new record's position. The position
    // is taken from the file length under an exclusive lock, so concurrent appends from several
    // processes each get their own record.
    qint64 append(const Record &record);
    // Writes record p whatever the file's length: a shorter file first grows with empty records
    // (zero bytes) up to it. For files of the program's own kept beside an archive and keyed by
    // the archive's positions. A failure leaves the file's length as it was.
    void put(qint64 position, const Record &record);

    // Reads records 1 to count in order, in large blocks. The visitor gets the position and a view
    // of the record; returning false stops the scan. A progress watcher, when given, hears every
    // few hundred records how far the scan got, and can stop it: scan then returns false.
    bool scan(const std::function<bool(qint64 position, const RecordView &record)> &visit,
              Progress *progress = nullptr) const;
    // The same on two threads, for visits that only read what they share: the second half of the
    // records is read, and visited by visitSecond, on a second thread while this one reads the
    // first half for visitFirst. Each half is visited in order; a visitor returning false stops
    // its own half. The progress watcher hears both halves together, on this thread, and stopping
    // it stops both. The shared lock is held by this thread for the whole scan: a process's lock
    // covers all its descriptors of the file, so the other thread's reads are covered by it too.
    bool scanInHalves(const std::function<bool(qint64 position, const RecordView &)> &visitFirst,
                      const std::function<bool(qint64 position, const RecordView &)> &visitSecond,
                      Progress *progress = nullptr) const;

    // The position held by a window's position label: 0 for an empty label, the number otherwise;
    // anything else is an ArchiveError.
    static qint64 positionFromText(const QString &label);

private:
    QString m_path;
    const RecordLayout *m_layout;
};
