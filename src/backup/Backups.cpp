/*
 * Makes, lists, checks and restores dated copies of the program's data files in a copies folder
 * (the place) inside the data folder, and optionally in a second folder named in a settings file.
 * makeCopy holds the place's lock and removes folders without a readable contents list. It copies
 * each file into a new folder named after the moment, hard-linking files unchanged since the
 * newest complete copy, writes the kind and then the contents list, and prunes older copies. Only
 * a folder with a valid list counts as a copy anywhere in this code. backupNow drives one or two
 * makeCopy calls; restore verifies a copy, backs up the current data, stages every file beside its
 * target and then swaps them in. The texts namespace holds the Italian messages for these
 * outcomes.
 */
#include "backup/Backups.h"

#include "archive/ArchiveError.h"
#include "archive/FileLock.h"
#include "backup/FileLinks.h"
#include "core/Clock.h"
#include "core/IniFile.h"
#include "core/PasswordStore.h"
#include "core/ProgramFolder.h"
#include "core/RemovableDrive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>

namespace backup {

namespace {

const QString attachmentsFolder = QStringLiteral("Documenti_Allegati");
// Copy folders are named with this format, e.g. "2024-03-05 14.30.00"; further copies in the same
// second get "-2", "-3" and so on.
const QString nameFormat = QStringLiteral("yyyy-MM-dd HH.mm.ss");
const QString settingsSection = QStringLiteral("Copie");
const QString settingsKey = QStringLiteral("Cartella");
// The day the notice about a removable drive was last given.
const QString removableNoticeKey = QStringLiteral("AvvisoUnitaRimovibile");
const QString placeLockName = QStringLiteral(".blocco");
// Files being restored are first written under their own name plus this suffix; dataFiles skips
// such leftovers among the attachments.
const QString stagingSuffix = QStringLiteral(".ripristino");
// Files are read, hashed and copied 1 MiB at a time.
constexpr qint64 chunk = 1 << 20;

// The whole name must match, ignoring case; the expression is built again on every call.
bool matches(const QString &pattern, const QString &name)
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

// The program's own files of fixed records kept beside the archives (keyed by their positions).
// Like the archives they are copied under their lock.
bool isOwnRecordFile(const QString &name)
{
    // Compared without case, so "costi.DAT" counts too.
    static const QStringList own = {QStringLiteral("Allergeni.dat"), QStringLiteral("Costi.dat")};
    for (const QString &f : own)
        if (name.compare(f, Qt::CaseInsensitive) == 0)
            return true;
    // The quotes' event details of a year.
    return matches(QStringLiteral(R"(\d{4}\.evt)"), name);
}

// Top-level names that belong to a copy: the fixed files, the own record files, any .pro, a year's
// .pre or .tav, and numbered .jpg pictures. "2024.tav" and "12.jpg" match, "24.tav" does not.
bool isTopLevelDataFile(const QString &name)
{
    static const QStringList fixed = {QStringLiteral("Numerazione.ini"), QStringLiteral("Logo.bmp"),
                                      QStringLiteral("Listino.dat"),
                                      brisvola::password::storeFileName,
                                      QStringLiteral("Coperti.ini")};
    for (const QString &f : fixed)
        if (name.compare(f, Qt::CaseInsensitive) == 0)
            return true;
    if (isOwnRecordFile(name))
        return true;
    return matches(QStringLiteral(R"(.+\.pro|\d{4}\.(pre|tav)|\d+\.jpg)"), name);
}

QString join(const QString &folder, const QString &relative)
{
    return QDir(folder).filePath(relative);
}

// The place's lock: one copy, prune or restore at a time, also across workstations.
class PlaceLock
{
public:
    // If the lock file cannot be opened, or FileLock throws ArchiveError, held() stays false and
    // makeCopy gives up on this place.
    explicit PlaceLock(const QString &place) : m_file(join(place, placeLockName))
    {
        if (!m_file.open(QIODevice::ReadWrite))
            return;
        try {
            m_lock = std::make_unique<FileLock>(m_file);
        } catch (const ArchiveError &) {
        }
    }
    bool held() const { return m_lock != nullptr; }

private:
    // Declared before m_lock, so on destruction the lock is released before the file is closed.
    QFile m_file;
    std::unique_ptr<FileLock> m_lock;
};

// Each nonempty line must be a lowercase 64-digit SHA-256 hex string, a space, a byte count, a
// space and a relative path. One bad line, an absolute path or a ".." segment rejects the whole
// list, and the folder then counts as incomplete.
std::optional<QList<Entry>> readContents(const QString &folder)
{
    QFile file(join(folder, contentsFileName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QList<Entry> entries;
    static const QRegularExpression line(QStringLiteral(R"(^([0-9a-f]{64}) (\d+) (.+)$)"));
    for (const QByteArray &raw : data.split('\n')) {
        if (raw.isEmpty())
            continue;
        const auto m = line.match(QString::fromUtf8(raw));
        if (!m.hasMatch())
            return std::nullopt;
        const QString path = m.captured(3);
        if (QDir::isAbsolutePath(path) ||
            path.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            return std::nullopt;
        entries.append({path, m.captured(2).toLongLong(), m.captured(1).toLatin1()});
    }
    return entries;
}

// The list goes to a .tmp file and is renamed into place only after every line, the flush and the
// close succeeded. A failure leaves only the .tmp file, which never makes the folder complete.
bool writeContents(const QString &folder, const QList<Entry> &entries)
{
    const QString temporary = join(folder, contentsFileName + QStringLiteral(".tmp"));
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const Entry &e : entries) {
        const QByteArray line =
            e.sha256 + ' ' + QByteArray::number(e.size) + ' ' + e.path.toUtf8() + '\n';
        if (file.write(line) != line.size())
            return false;
    }
    if (!file.flush())
        return false;
    file.close();
    if (file.error() != QFileDevice::NoError)
        return false;
    return QFile::rename(temporary, join(folder, contentsFileName));
}

// Each kind's word, as stored in the kind file and shown in copy lines; Unknown has no word.
const struct
{
    CopyKind kind;
    const char *word;
} kindWords[] = {{CopyKind::Automatic, "automatica"},
                 {CopyKind::Manual, "manuale"},
                 {CopyKind::BeforeRestore, "prima del ripristino"}};

CopyKind readKind(const QString &folder)
{
    QFile file(join(folder, kindFileName));
    if (!file.open(QIODevice::ReadOnly))
        return CopyKind::Unknown;
    // Only the first 64 bytes are read; a missing file or an unknown word gives Unknown, which
    // does not make the copy incomplete.
    const QByteArray word = file.read(64).trimmed();
    for (const auto &k : kindWords)
        if (word == k.word)
            return k.kind;
    return CopyKind::Unknown;
}

bool writeKind(const QString &folder, CopyKind kind)
{
    // A kind with no word writes no file and still succeeds, so readKind later gives Unknown for
    // it.
    for (const auto &k : kindWords) {
        if (k.kind != kind)
            continue;
        QFile file(join(folder, kindFileName));
        const QByteArray line = QByteArray(k.word) + '\n';
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(line) != line.size() || !file.flush())
            return false;
        file.close();
        return file.error() == QFileDevice::NoError;
    }
    return true; // nothing to record
}

// Reads an open file from its start, hashing it and writing it to out when given.
std::optional<QByteArray> pass(QFile &in, QFile *out, qint64 *size)
{
    // Seeking back lets copyFile hash an open file once and then pass it again to copy it.
    if (!in.seek(0))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 total = 0;
    QByteArray buffer;
    for (;;) {
        buffer = in.read(chunk);
        if (in.error() != QFileDevice::NoError)
            return std::nullopt;
        // An empty read with no error marks the end of the file.
        if (buffer.isEmpty())
            break;
        hash.addData(buffer);
        total += buffer.size();
        if (out && out->write(buffer) != buffer.size())
            return std::nullopt;
    }
    // The output is flushed, closed and checked here, so a hash comes back only when the bytes
    // were written without error; size is set only then.
    if (out) {
        if (!out->flush())
            return std::nullopt;
        out->close();
        if (out->error() != QFileDevice::NoError)
            return std::nullopt;
    }
    *size = total;
    return hash.result().toHex();
}

std::optional<QByteArray> hashFile(const QString &path, qint64 *size)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    return pass(in, nullptr, size);
}

// Only folders whose names parse as copy names are touched. One without a valid contents list is
// treated as unfinished and deleted, which is why makeCopy calls this while holding the place's
// lock.
void removeIncomplete(const QString &place)
{
    const QDir dir(place);
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!parseCopyName(name))
            continue;
        const QString folder = dir.filePath(name);
        if (!readContents(folder))
            QDir(folder).removeRecursively();
    }
}

// completeCopies sorts newest first, so indices from keptCopies on are the older copies. The copy
// named keep is spared even past that count.
void prune(const QString &place, const QString &keep)
{
    const QList<Copy> copies = completeCopies(place);
    for (qsizetype i = keptCopies; i < copies.size(); ++i)
        if (copies[i].name != keep)
            QDir(copies[i].folder).removeRecursively();
}

// Sequence 1 gives the bare moment; while that name exists as a file or folder, "-2", "-3" and so
// on are tried.
QString freeName(const QString &place, const QDateTime &moment)
{
    const QDir dir(place);
    for (int sequence = 1;; ++sequence) {
        const QString name = copyName(moment, sequence);
        if (!QFileInfo::exists(dir.filePath(name)))
            return name;
    }
}

// One file of a copy: a hard link to the previous copy's when the bytes are the same, else a copy.
bool copyFile(const QString &source, const QString &relative, const QString &target,
              const Copy *previous, const QHash<QString, Entry> &previousEntries, bool lockArchive,
              Entry &entry, bool &linked)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Archives are read under a shared lock that lasts until the function returns; if it cannot be
    // taken the whole copy fails.
    std::unique_ptr<FileLock> lock;
    if (lockArchive) {
        try {
            lock = std::make_unique<FileLock>(in, FileLock::Mode::Shared);
        } catch (const ArchiveError &) {
            return false;
        }
    }
    // Creates the subfolders of an attachment's path inside the new copy.
    if (!QDir().mkpath(QFileInfo(target).path()))
        return false;
    entry.path = relative;
    linked = false;
    const auto before = previousEntries.constFind(relative);
    // Linking is tried only when the previous list has this path with the current size; the data
    // are then hashed once without writing.
    if (previous && before != previousEntries.constEnd() && before->size == in.size()) {
        qint64 size = 0;
        const auto hash = pass(in, nullptr, &size);
        if (!hash)
            return false;
        // The previous copy's file may have changed since its list was written (a damaged
        // sector, a file opened from the copies and saved): it is linked only when its own bytes
        // are the data's, or every later copy would carry the damage under a list calling it good.
        const QString earlier = join(previous->folder, relative);
        const auto sameBytes = [&] {
            qint64 earlierSize = 0;
            const auto earlierHash = hashFile(earlier, &earlierSize);
            return earlierHash && *earlierHash == *hash && earlierSize == size;
        };
        // The data must match the list's hash and size and the earlier file's own bytes. If any
        // check or the hard link fails, a plain copy follows, and pass seeks back to the start for
        // it.
        if (*hash == before->sha256 && size == before->size && sameBytes() &&
            hardLink(earlier, target)) {
            entry.size = size;
            entry.sha256 = *hash;
            linked = true;
            return true;
        }
    }
    // The plain copy's hash and size come from the same pass that writes the file.
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto hash = pass(in, &out, &entry.size);
    if (!hash)
        return false;
    entry.sha256 = *hash;
    return true;
}

IniFile settings()
{
    return IniFile(brisvola::programFile(settingsFileName));
}

} // namespace

// Sums the listed sizes. Linked files count in full in every copy, so this is not the disk space a
// copy adds.
qint64 Copy::bytes() const
{
    qint64 total = 0;
    for (const Entry &e : contents)
        total += e.size;
    return total;
}

// Only top-level names count: a .pro, a year's .pre or .tav, or an own record file. These get the
// shared lock while copied; pictures and attachments do not.
bool isArchive(const QString &relativePath)
{
    return !relativePath.contains(QLatin1Char('/')) &&
           (matches(QStringLiteral(R"(.+\.pro|\d{4}\.(pre|tav))"), relativePath) ||
            isOwnRecordFile(relativePath));
}

// Top-level files pass the name filter, and every file under Documenti_Allegati at any depth is
// taken, hidden ones included. Paths are relative to the data folder and sorted, so copies list
// files in a stable order.
QStringList dataFiles(const QString &dataFolder)
{
    QStringList files;
    const QDir dir(dataFolder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        if (isTopLevelDataFile(name))
            files.append(name);
    const QString attachments = dir.filePath(attachmentsFolder);
    QDirIterator it(attachments, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(stagingSuffix))
            files.append(dir.relativeFilePath(path));
    }
    files.sort();
    return files;
}

QString placeOf(const QString &folder)
{
    return join(folder, placeFolderName);
}

// The date must form a valid moment, so "2024-02-30 10.00.00" is rejected. A suffix must be 2 or
// more, since copyName writes sequence 1 with no suffix; this keeps each name tied to one moment
// and sequence.
std::optional<CopyName> parseCopyName(const QString &name)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{4}-\d{2}-\d{2} \d{2}\.\d{2}\.\d{2})(?:-(\d+))?$)"));
    const auto m = re.match(name);
    if (!m.hasMatch())
        return std::nullopt;
    CopyName parsed;
    parsed.moment = QDateTime::fromString(m.captured(1), nameFormat);
    if (!parsed.moment.isValid())
        return std::nullopt;
    if (m.hasCaptured(2)) {
        parsed.sequence = m.captured(2).toInt();
        if (parsed.sequence < 2)
            return std::nullopt;
    }
    return parsed;
}

QString copyName(const QDateTime &moment, int sequence)
{
    QString name = moment.toString(nameFormat);
    if (sequence > 1)
        name += QLatin1Char('-') + QString::number(sequence);
    return name;
}

// Folders without a readable list are skipped here, not deleted.
QList<Copy> completeCopies(const QString &place)
{
    QList<Copy> copies;
    const QDir dir(place);
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto parsed = parseCopyName(name);
        if (!parsed)
            continue;
        const QString folder = dir.filePath(name);
        auto contents = readContents(folder);
        if (!contents)
            continue;
        copies.append(
            {folder, name, parsed->moment, parsed->sequence, *contents, readKind(folder)});
    }
    // Newest first; within the same second the higher sequence comes first, so "…-3" precedes
    // "…-2".
    std::sort(copies.begin(), copies.end(), [](const Copy &a, const Copy &b) {
        if (a.moment != b.moment)
            return a.moment > b.moment;
        return a.sequence > b.sequence;
    });
    return copies;
}

// Rehashes every listed file: a missing file, other bytes or another size fails the copy. Files in
// the folder that are not in the list are not looked at.
bool verifyCopy(const Copy &copy)
{
    for (const Entry &e : copy.contents) {
        qint64 size = 0;
        const auto hash = hashFile(join(copy.folder, e.path), &size);
        if (!hash || *hash != e.sha256 || size != e.size)
            return false;
    }
    return true;
}

CopyResult makeCopy(const QString &source, const QStringList &files, const QString &place,
                    const QDateTime &moment, bool lockArchives, CopyKind kind, const QString &keep)
{
    CopyResult result;
    // The place is created first because its lock file lives inside it.
    if (!QDir().mkpath(place))
        return result;
    const PlaceLock placeLock(place);
    if (!placeLock.held())
        return result;
    // Leftovers of unfinished copies go before the newest complete copy is chosen as the source of
    // hard links.
    removeIncomplete(place);
    const QList<Copy> before = completeCopies(place);
    // previous points into before, which is not changed again in this function.
    const Copy *previous = before.isEmpty() ? nullptr : &before.first();
    QHash<QString, Entry> previousEntries;
    if (previous)
        for (const Entry &e : previous->contents)
            previousEntries.insert(e.path, e);

    const QString name = freeName(place, moment);
    const QString folder = join(place, name);
    // mkdir, not mkpath, so a folder of that name that already exists fails the copy instead of
    // being reused.
    if (!QDir().mkdir(folder))
        return result;
    QList<Entry> entries;
    for (const QString &relative : files) {
        Entry entry;
        bool linked = false;
        if (!copyFile(join(source, relative), relative, join(folder, relative), previous,
                      previousEntries, lockArchives && isArchive(relative), entry, linked)) {
            // Any failed file removes the whole new folder.
            QDir(folder).removeRecursively();
            return result;
        }
        entries.append(entry);
        result.linked += linked ? 1 : 0;
    }
    // The kind is written before the list, because the list is what makes the folder complete; a
    // failure at either step removes the folder.
    if (!writeKind(folder, kind) || !writeContents(folder, entries)) {
        QDir(folder).removeRecursively();
        return result;
    }
    // name was built by copyName, so parsing it back gives its moment and sequence.
    const auto parsed = parseCopyName(name);
    result.copy = {folder, name, parsed->moment, parsed->sequence, entries, kind};
    result.ok = true;
    // Pruning follows only a successful copy, so a failed one never costs older copies.
    prune(place, keep);
    return result;
}

QString secondFolder()
{
    return settings().value(settingsSection, settingsKey).trimmed();
}

bool setSecondFolder(const QString &folder)
{
    IniFile ini = settings();
    ini.setValue(settingsSection, settingsKey, QDir::toNativeSeparators(folder));
    return ini.save();
}

// Due only when no second folder is set, the notice was not given today, and the program folder is
// on a removable drive. The day is stored as an ISO date such as "2024-03-05".
bool removableDriveNoticeDue()
{
    if (!secondFolder().isEmpty() || settings().value(settingsSection, removableNoticeKey) ==
                                         brisvola::today().toString(Qt::ISODate))
        return false;
    return brisvola::onRemovableDrive(brisvola::programFolder());
}

void removableDriveNoticeGiven()
{
    IniFile ini = settings();
    ini.setValue(settingsSection, removableNoticeKey, brisvola::today().toString(Qt::ISODate));
    // Not kept (a read-only folder): the notice comes again at the next start.
    static_cast<void>(ini.save());
}

// Both places use the same moment, so the two copies share a name and offeredCopies can match
// them.
BackupOutcome backupNow(CopyKind kind, const QString &keep)
{
    BackupOutcome outcome;
    const QString data = brisvola::programFolder();
    const QDateTime moment = brisvola::now();
    outcome.first = makeCopy(data, dataFiles(data), placeOf(data), moment, true, kind, keep);
    outcome.secondFolder = secondFolder();
    if (!outcome.secondFolder.isEmpty()) {
        const QString place = placeOf(QDir::fromNativeSeparators(outcome.secondFolder));
        // After a good first copy, the second is made from that copy's folder and its listed
        // files, without archive locks. Otherwise the data are copied straight from the program
        // folder, with locks.
        if (outcome.first.ok) {
            QStringList files;
            for (const Entry &e : outcome.first.copy.contents)
                files.append(e.path);
            outcome.second =
                makeCopy(outcome.first.copy.folder, files, place, moment, false, kind, keep);
        } else {
            outcome.second = makeCopy(data, dataFiles(data), place, moment, true, kind, keep);
        }
    }
    return outcome;
}

// No copy is due while any offered copy, in either folder, is at most 24 hours old and not dated
// after now. A copy dated in the future does not count.
bool copyDue()
{
    const QDateTime now = brisvola::now();
    for (const Offered &o : offeredCopies()) {
        const QDateTime moment = o.copy.moment;
        if (moment <= now && moment.secsTo(now) <= 24 * 60 * 60)
            return false;
    }
    return true;
}

QList<Offered> offeredCopies()
{
    QList<Offered> offered;
    QSet<QString> names;
    // Copies of the program folder come first; a second-folder copy with the same name is treated
    // as the same copy and left out.
    for (const Copy &c : completeCopies(placeOf(brisvola::programFolder()))) {
        offered.append({c, false});
        names.insert(c.name);
    }
    const QString second = secondFolder();
    if (!second.isEmpty()) {
        for (const Copy &c : completeCopies(placeOf(QDir::fromNativeSeparators(second))))
            if (!names.contains(c.name))
                offered.append({c, true});
    }
    // Newest first by moment, then by sequence, as in completeCopies.
    std::stable_sort(offered.begin(), offered.end(), [](const Offered &a, const Offered &b) {
        if (a.copy.moment != b.copy.moment)
            return a.copy.moment > b.copy.moment;
        return a.copy.sequence > b.copy.sequence;
    });
    return offered;
}

RestoreResult restore(const Copy &copy)
{
    RestoreResult result;
    // Checked before anything else, so a damaged copy changes nothing, not even the copies folder.
    if (!verifyCopy(copy)) {
        result.outcome = RestoreOutcome::Mismatch;
        return result;
    }
    // The copy being restored is passed as keep, so pruning after the pre-restore copy cannot
    // delete it.
    result.preCopy = backupNow(CopyKind::BeforeRestore, copy.name);
    if (!result.preCopy.first.ok) {
        result.outcome = RestoreOutcome::PreCopyFailed;
        return result;
    }
    const QString data = brisvola::programFolder();
    // Every file of the copy beside its data file first, checked again as it is written: a copy
    // spoilt since the check above, or a full disk, leaves the data as they were.
    QStringList staged;
    // Removes whatever was staged: on a staging failure, and after the swap for any staged file
    // still there.
    const auto unstage = [&staged] {
        for (const QString &s : std::as_const(staged))
            QFile::remove(s);
    };
    for (const Entry &e : copy.contents) {
        const QString target = join(data, e.path) + stagingSuffix;
        QFile in(join(copy.folder, e.path));
        bool written = in.open(QIODevice::ReadOnly) && QDir().mkpath(QFileInfo(target).path());
        if (written) {
            QFile out(target);
            written = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            // A file is listed for cleanup as soon as it is opened, so a partly written one is
            // removed too.
            if (written)
                staged.append(target);
            qint64 size = 0;
            const auto hash = written ? pass(in, &out, &size) : std::nullopt;
            // The staged bytes are rehashed while being written and must equal the list's hash and
            // size.
            written = hash && *hash == e.sha256 && size == e.size;
        }
        if (!written) {
            unstage();
            result.outcome = RestoreOutcome::StagingFailed;
            return result;
        }
    }
    QSet<QString> restored;
    bool replacedAll = true;
    // Replacement goes on past a failure so that as many files as possible match the copy; the
    // result then reports ReplaceFailed.
    for (const Entry &e : copy.contents) {
        restored.insert(e.path);
        if (!replaceFile(join(data, e.path) + stagingSuffix, join(data, e.path)))
            replacedAll = false;
    }
    // Data files the copy does not list, e.g. a year archive made after the copy, are deleted so
    // that the data folder matches the copy.
    for (const QString &relative : dataFiles(data))
        if (!restored.contains(relative) && !QFile::remove(join(data, relative)))
            replacedAll = false;
    unstage();
    result.outcome = replacedAll ? RestoreOutcome::Restored : RestoreOutcome::ReplaceFailed;
    return result;
}

namespace texts {

namespace {
QString day(const Copy &copy)
{
    return copy.moment.toString(QStringLiteral("dd/MM/yyyy"));
}
QString hour(const Copy &copy)
{
    return copy.moment.toString(QStringLiteral("HH:mm"));
}
} // namespace

// Example: 1,572,864 bytes in 3 files give "05/03/2024 14:30   3 file   1,5 MB". The decimal sign
// is a comma, then the kind's word and the second-folder mark are added.
QString copyLine(const Offered &offered)
{
    const Copy &c = offered.copy;
    QString line = QStringLiteral("%1   %2 file   %3 MB")
                       .arg(c.moment.toString(QStringLiteral("dd/MM/yyyy HH:mm")))
                       .arg(c.contents.size())
                       .arg(QString::number(double(c.bytes()) / (1024.0 * 1024.0), 'f', 1)
                                .replace(QLatin1Char('.'), QLatin1Char(',')));
    for (const auto &k : kindWords)
        if (k.kind == c.kind)
            line += QStringLiteral("   ") + QLatin1StringView(k.word);
    if (offered.secondFolder)
        line += QStringLiteral("   (seconda cartella)");
    return line;
}

// One paragraph for each failed place. When only the second place failed, the message adds that
// the program folder's copy was made. The text is empty when nothing failed.
QString copyFailed(const BackupOutcome &outcome)
{
    QStringList parts;
    if (!outcome.first.ok)
        parts << QStringLiteral(
            "Attenzione: non è stato possibile fare la copia di sicurezza dei dati nella "
            "cartella \"Copie_di_sicurezza\" del programma.\r\n\r\nControllare che il disco non "
            "sia pieno e che la cartella non sia protetta da scrittura. I dati non sono stati "
            "modificati.");
    if (outcome.second && !outcome.second->ok)
        parts << QStringLiteral(
                     "Attenzione: non è stato possibile fare la copia di sicurezza dei dati "
                     "nella seconda cartella:\r\n\r\n%1\r\n\r\nControllare che il disco o la "
                     "chiavetta sia collegato, non sia pieno e non sia protetto da scrittura.%2")
                     .arg(outcome.secondFolder,
                          outcome.first.ok
                              ? QStringLiteral(" La copia nella cartella del programma è stata "
                                               "fatta regolarmente.")
                              : QString());
    return parts.join(QStringLiteral("\r\n\r\n"));
}

QString automaticCopyFailed(const BackupOutcome &outcome)
{
    return copyFailed(outcome) +
           QStringLiteral("\r\n\r\nLa copia automatica sarà ritentata al prossimo accesso; è "
                          "comunque possibile lavorare normalmente.");
}

QString removableDrive()
{
    return QStringLiteral(
        "La cartella del programma si trova su un'unità rimovibile.\r\n\r\nSe l'unità viene "
        "staccata mentre il programma salva, i dati possono andare persi: è consigliabile "
        "scegliere una seconda cartella per le copie di sicurezza dalla finestra \"Copie di "
        "sicurezza\".");
}

QString copyDone()
{
    return QStringLiteral("La copia di sicurezza dei dati è stata fatta.");
}

QString restoreQuestion(const Copy &copy)
{
    return QStringLiteral(
               "Ripristinare i dati della copia di sicurezza del %1 alle %2?\r\n\r\nI dati "
               "attuali saranno sostituiti da quelli della copia. Prima del ripristino ne sarà "
               "fatta una nuova copia di sicurezza, così da poter tornare indietro.")
        .arg(day(copy), hour(copy));
}

QString restoreResult(const Copy &copy, const RestoreResult &result)
{
    switch (result.outcome) {
    case RestoreOutcome::Restored:
        return QStringLiteral("I dati della copia di sicurezza del %1 alle %2 sono stati "
                              "ripristinati.")
            .arg(day(copy), hour(copy));
    case RestoreOutcome::Mismatch:
        return QStringLiteral("Attenzione: la copia di sicurezza del %1 alle %2 è danneggiata: "
                              "i suoi file non corrispondono al loro elenco.\r\n\r\nIl "
                              "ripristino non è stato fatto e i dati non sono stati modificati.")
            .arg(day(copy), hour(copy));
    case RestoreOutcome::PreCopyFailed:
        // Reuses the copy messages, which also report a failed second copy, although only the
        // first copy's failure stops the restore.
        return copyFailed(result.preCopy) +
               QStringLiteral("\r\n\r\nSenza la copia dei dati attuali il ripristino non è "
                              "stato fatto.");
    case RestoreOutcome::StagingFailed:
        return QStringLiteral("Attenzione: non è stato possibile scrivere i file della copia "
                              "nella cartella del programma.\r\n\r\nControllare che il disco "
                              "non sia pieno. Il ripristino non è stato fatto e i dati non sono "
                              "stati modificati.");
    case RestoreOutcome::ReplaceFailed:
        // Gives the date and time of the pre-restore copy, which holds the data as they were, not
        // those of the copy being restored.
        return QStringLiteral("Attenzione: non è stato possibile sostituire tutti i file dei "
                              "dati con quelli della copia: qualche file potrebbe essere in uso "
                              "su un'altra postazione.\r\n\r\nI dati com'erano prima del "
                              "ripristino sono nella copia di sicurezza del %1 alle %2.")
            .arg(day(result.preCopy.first.copy), hour(result.preCopy.first.copy));
    }
    // Reached only for an outcome that no case above handles.
    return {};
}

QString secondFolderQuestion(const QString &folder)
{
    return QStringLiteral("Le copie di sicurezza sono fatte anche nella cartella:\r\n\r\n%1\r\n\r\n"
                          "Scegliere un'altra cartella?\r\n\r\nSì: scegliere un'altra "
                          "cartella.\r\nNo: non fare più le copie in questa cartella.")
        .arg(folder);
}

QString secondFolderInsideProgram()
{
    return QStringLiteral("Attenzione: la seconda cartella delle copie di sicurezza deve "
                          "trovarsi fuori dalla cartella del programma, meglio su un altro "
                          "disco, una cartella di rete o una chiavetta USB.");
}

QString secondFolderChosen(const QString &folder)
{
    return QStringLiteral("D'ora in poi le copie di sicurezza saranno fatte anche nella "
                          "cartella:\r\n\r\n%1")
        .arg(folder);
}

QString secondFolderCleared()
{
    return QStringLiteral("Le copie di sicurezza saranno fatte solo nella cartella del "
                          "programma.");
}

QString secondFolderNotSaved()
{
    return QStringLiteral("Attenzione: non è stato possibile salvare la scelta della cartella "
                          "nel file \"Copie.ini\".");
}

} // namespace texts

} // namespace backup
