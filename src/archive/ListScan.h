#pragma once

#include "archive/ListLine.h"
#include "archive/Progress.h"
#include "archive/RecordFile.h"

#include <functional>

// The scan behind every find, flagged list and summary: the line of each record that keep()
// accepts is added to lines, in file order (sorting is the caller's choice). False when the
// progress watcher stopped the scan; lines then hold what was read so far. A file that cannot be
// read throws ArchiveError, as RecordFile does.
// A long file is read on two threads (RecordFile::scanInHalves), each making the lines of its
// half: keep() is called from both at once and must only read what it shares.
namespace listscan {

bool addLines(const RecordFile &file, const std::function<bool(const RecordView &)> &keep,
              listline::Lines &lines, Progress *progress = nullptr);
// The same, for a keep() that also looks at the record's position (1-based) in the archive.
bool addLines(const RecordFile &file,
              const std::function<bool(qint64 position, const RecordView &)> &keep,
              listline::Lines &lines, Progress *progress = nullptr);

} // namespace listscan
