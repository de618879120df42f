/*
 * Answers through the injected probe when one is set, else through the platform: the drive type of
 * the path's root on Windows, the sysfs entry of the folder's block device elsewhere.
 */
#include "core/RemovableDrive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace brisvola {

namespace {

std::function<bool(const QString &)> &probe()
{
    static std::function<bool(const QString &)> p;
    return p;
}

#ifdef Q_OS_WIN
bool systemSays(const QString &folder)
{
    // The first three characters of the absolute path name the drive root: "C:/x" gives "C:/",
    // made native as "C:\".
    const QString root = QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath().left(3));
    return GetDriveTypeW(reinterpret_cast<const wchar_t *>(root.utf16())) == DRIVE_REMOVABLE;
}
#else
bool systemSays(const QString &folder)
{
    struct stat st = {};
    // A folder that cannot be stat'ed counts as not removable.
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    // /sys/dev/block/<major>:<minor> leads to the device; a partition's disk is its parent.
    QString device =
        QFileInfo(
            QStringLiteral("/sys/dev/block/%1:%2").arg(major(st.st_dev)).arg(minor(st.st_dev)))
            .canonicalFilePath();
    if (device.isEmpty())
        return false;
    // For a partition, this steps up to the parent directory, the whole disk, whose path and
    // removable flag are read below.
    if (QFileInfo::exists(device + QStringLiteral("/partition")))
        device = QFileInfo(device).path();
    if (device.contains(QLatin1String("/usb")))
        return true;
    QFile removable(device + QStringLiteral("/removable"));
    return removable.open(QIODevice::ReadOnly) && removable.readAll().trimmed() == "1";
}
#endif

} // namespace

bool onRemovableDrive(const QString &folder)
{
    return probe() ? probe()(folder) : systemSays(folder);
}

void setRemovableDriveProbe(std::function<bool(const QString &folder)> p)
{
    probe() = std::move(p);
}

} // namespace brisvola
