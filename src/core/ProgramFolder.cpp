/*
 * One process-wide override, held in a function-local static, replaces the executable's folder
 * while it is non-empty; programFile joins "/" and a name onto whichever folder applies.
 */
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace brisvola {

namespace {
QString &overriddenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString &folder)
{
    // cleanPath turns "/a/b/../c/" into "/a/c"; an empty argument stays empty, so programFolder
    // falls back to the executable's folder.
    QString cleaned = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
    overriddenFolder() = cleaned;
}

QString programFolderOverride()
{
    return overriddenFolder();
}

QString programFile(const QString &fileName)
{
    return programFolder() + QLatin1Char('/') + fileName;
}

} // namespace brisvola
