/*
 * Gets written bytes onto the disk before a save is reported: syncToDisk flushes Qt's buffer and
 * then has the system sync, commitWhole commits a QSaveFile only after that succeeds, and
 * copyWhole streams a file through both.
 */
#include "core/DiskSync.h"

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <unistd.h>
#endif

bool syncToDisk(QFileDevice &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#else
    int rc;
    do {
        // A signal can interrupt fsync with EINTR; the call is then retried.
        rc = ::fsync(file.handle());
    } while (rc == -1 && errno == EINTR);
    return rc == 0;
#endif
}

bool commitWhole(QSaveFile &file)
{
    if (!syncToDisk(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool copyWhole(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(block.data(), block.size());
        // read gives 0 at end of file and a negative value on a read error.
        if (n == 0)
            break;
        if (n < 0 || out.write(block.constData(), n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    return commitWhole(out);
}
