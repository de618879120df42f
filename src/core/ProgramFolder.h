#pragma once

#include <QString>

namespace brisvola {

// The folder that holds the program and all its data: archives, settings, photos, attachments,
// exports. It is the executable's folder; tests may point it elsewhere.
QString programFolder();
// An empty folder gives the executable's folder back.
void setProgramFolder(const QString &folder);
// The folder set by setProgramFolder; empty when the executable's folder is used.
QString programFolderOverride();

// programFolder() joined with a file name: every data path is built through this.
QString programFile(const QString &fileName);

} // namespace brisvola
