/*
 * Collects list lines from a scan of the archive, adding each record that keep accepts together
 * with its position. A small file, or a machine reporting fewer than two hardware threads
 * (including 0, meaning unknown), is scanned on one thread directly into lines. A larger file is
 * read in two halves, each filling its own list, and the second list is appended after the first
 * so the file order is kept.
 */
#include "archive/ListScan.h"

#include <thread>

namespace listscan {

bool addLines(const RecordFile &file,
              const std::function<bool(qint64 position, const RecordView &)> &keep,
              listline::Lines &lines, Progress *progress)
{
    // Below this a second thread costs about what it saves.
    constexpr qint64 twoThreadsFrom = 8 << 20;
    // 8 << 20 is 8 MiB, so 100,000 records of 64 bytes (6.4 MB) still go through one thread.
    if (file.count() * file.layout().recordSize() < twoThreadsFrom ||
        std::thread::hardware_concurrency() < 2)
        return file.scan(
            [&](qint64 position, const RecordView &record) {
                if (keep(position, record))
                    lines.add(record, position);
                return true;
            },
            progress);
    // The second half gets its own list because lines.add must not run from two threads at once;
    // sameKind shares the builder, which append needs.
    listline::Lines second = lines.sameKind();
    const bool whole = file.scanInHalves(
        [&](qint64 position, const RecordView &record) {
            if (keep(position, record))
                lines.add(record, position);
            return true;
        },
        [&](qint64 position, const RecordView &record) {
            if (keep(position, record))
                second.add(record, position);
            return true;
        },
        progress);
    // This runs even after a stop, so lines hold what both halves read.
    lines.append(std::move(second));
    return whole;
}

bool addLines(const RecordFile &file, const std::function<bool(const RecordView &)> &keep,
              listline::Lines &lines, Progress *progress)
{
    return addLines(
        file, [&keep](qint64, const RecordView &record) { return keep(record); }, lines, progress);
}

} // namespace listscan
