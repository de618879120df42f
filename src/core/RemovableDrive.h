#pragma once

#include <QString>

#include <functional>

namespace brisvola {

// Whether a folder lies on a removable drive (a USB stick, a memory card), where a drive pulled
// out during a save loses data. Linux: the block device holding the folder (its whole disk, for
// a partition) is marked removable, or hangs from a USB bus; Windows: the drive's type. False
// when the system cannot tell.
bool onRemovableDrive(const QString &folder);

// Puts a stand-in in place of the system's answer (tests); an empty function restores it.
void setRemovableDriveProbe(std::function<bool(const QString &folder)> probe);

} // namespace brisvola
