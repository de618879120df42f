/*
 * Implements the scope guards declared in the header, plus two helpers. Each guard's constructor
 * first reads the setting it is about to replace (the program folder, the fixed moment, the file
 * size limit and the SIGXFSZ disposition), then installs its own; the destructor puts the saved
 * value back. Guards therefore nest and unwind in reverse order. FolderSnapshot compares two full
 * reads of a folder tree, and FakeScreen maps layout field names to the indexes its value table
 * uses.
 */
#include "FolderSupport.h"

#include "core/Clock.h"
#include "core/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>

#include <sys/resource.h>

using namespace brisvola;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The result of mkpath is ignored. A folder that cannot be made shows up as the open below
    // failing.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A short write counts as failure, so a write cut off by a file size limit such as DiskFull's
    // returns false.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The override in force is read in the initializer, before setProgramFolder runs, so the
// destructor restores exactly what was there.
TempProgramFolder::TempProgramFolder() : m_previous(programFolderOverride())
{
    setProgramFolder(m_dir.path());
}

TempProgramFolder::~TempProgramFolder()
{
    setProgramFolder(m_previous);
}

ProgramFolderAt::ProgramFolderAt(const QString &folder) : m_previous(programFolderOverride())
{
    setProgramFolder(folder);
}

ProgramFolderAt::~ProgramFolderAt()
{
    setProgramFolder(m_previous);
}

// fixedNow() is read before setNow, so nested clocks each restore the one outside them.
FixedClock::FixedClock(const QDateTime &moment) : m_previous(fixedNow())
{
    setNow(moment);
}

FixedClock::~FixedClock()
{
    setNow(m_previous);
}

void FixedClock::set(const QDateTime &moment)
{
    setNow(moment);
}

ReadOnlyPath::ReadOnlyPath(QString path)
    : m_path(std::move(path)), m_folder(QFileInfo(m_path).isDir())
{
    // Only the owner may read. A folder keeps its execute bit so that its entries can still be
    // reached and read.
    QFile::setPermissions(m_path, m_folder ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
    // Permissions do not stop root, so chattr is tried only when the path is still writable after
    // the chmod. m_immutable records success, and the destructor clears only an attribute this
    // guard set.
    if (writable())
        m_immutable =
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0;
}

ReadOnlyPath::~ReadOnlyPath()
{
    if (m_immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    // The mode before the guard was not saved, so this sets owner read and write, plus execute for
    // a folder.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner |
                                      (m_folder ? QFile::ExeOwner : QFile::Permissions()));
}

bool ReadOnlyPath::writable() const
{
    // A folder counts as writable when a file can be created in it. The probe is removed again at
    // once.
    if (!m_folder)
        return QFile(m_path).open(QIODevice::ReadWrite);
    QFile probe(QDir(m_path).filePath(QStringLiteral("probe")));
    const bool ok = probe.open(QIODevice::WriteOnly);
    if (ok)
        probe.remove();
    return ok;
}

DiskFull::DiskFull(qint64 bytes)
{
    rlimit saved{};
    // If the current limit cannot be read, nothing is touched and active() stays false.
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0)
        return;
    m_soft = saved.rlim_cur;
    m_hard = saved.rlim_max;
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
    // process.
    m_savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    m_signalSet = m_savedSignal != SIG_ERR;
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one back.
    small.rlim_cur = static_cast<rlim_t>(bytes);
    m_active = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

DiskFull::~DiskFull()
{
    if (m_active) {
        rlimit saved{};
        saved.rlim_cur = static_cast<rlim_t>(m_soft);
        saved.rlim_max = static_cast<rlim_t>(m_hard);
        setrlimit(RLIMIT_FSIZE, &saved);
    }
    // The signal is restored on its own condition, because it was changed before the limit was
    // tried.
    if (m_signalSet)
        std::signal(SIGXFSZ, m_savedSignal);
}

FolderSnapshot::FolderSnapshot(QString folder)
    : m_folder(std::move(folder)), m_files(files(m_folder))
{
}

QMap<QString, QByteArray> FolderSnapshot::files(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    // Hidden and system files are included and subfolders are walked. Folders themselves are not
    // entries, so an added empty folder goes unreported.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // An unreadable file gets a marker instead of bytes, so a file that becomes unreadable
        // reports as changed.
        files.insert(root.relativeFilePath(file.fileName()),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

QByteArray FolderSnapshot::changes() const
{
    const QMap<QString, QByteArray> now = files(m_folder);
    QStringList changes;
    // Old {a, b} against now {b with other bytes, c} gives "removed a; changed b; added c". QMap
    // keeps each pass in path order.
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        if (!now.contains(it.key()))
            changes << QStringLiteral("removed ") + it.key();
        else if (now.value(it.key()) != it.value())
            changes << QStringLiteral("changed ") + it.key();
    }
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (!m_files.contains(it.key()))
            changes << QStringLiteral("added ") + it.key();
    return changes.join(QStringLiteral("; ")).toUtf8();
}

int FakeScreen::index(const QString &field) const
{
    const int i = m_layout->indexOf(QLatin1StringView(field.toLatin1()));
    // An unknown name stops the run, so set and get never use a negative index.
    if (i < 0)
        qFatal("FakeScreen: no field %s in the layout", qPrintable(field));
    return i;
}

void FakeScreen::set(const QString &field, const QString &text)
{
    values[index(field)] = text;
}

QString FakeScreen::get(const QString &field) const
{
    return values.value(index(field));
}
