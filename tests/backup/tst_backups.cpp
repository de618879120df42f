// The copies of the data: what a copy holds, its name, completeness, pruning, hard links, the
// daily automatic copy, the second folder and the restore, on temporary folders.
#include "FolderSupport.h"

#include "backup/Backups.h"
#include "core/Clock.h"
#include "core/ProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <sys/stat.h>

using namespace backup;

namespace {

// The moment every test starts from. init resets the clock to it, and every copy name and list
// line the tests expect is this moment, or a later one set through m_clock, formatted.
const QDateTime t0(QDate(2026, 3, 1), QTime(10, 0, 0));

// A file that cannot be opened reads as an empty array instead of failing here, so a missing file
// turns up as a content mismatch in the comparisons that follow.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The data of a restaurant, relative path -> bytes.
QMap<QString, QByteArray> sampleData()
{
    // Sixteen entries, which is where the "16 file" of the list lines comes from. Together they
    // weigh about 41,000 bytes, well under a tenth of a megabyte, so the size shows as 0,0 MB. The
    // explicit lengths keep embedded zero and high bytes, and the keys include subfolders and a
    // name with spaces and an accented letter.
    return {
        {QStringLiteral("Ricettario.pro"), QByteArray(12718 * 2, 'r')},
        {QStringLiteral("Menu.pro"), QByteArray(4824, 'm')},
        {QStringLiteral("Clienti.pro"), QByteArray("abc")},
        {QStringLiteral("2025.pre"), QByteArray(4886, 'p')},
        {QStringLiteral("2026.tav"), QByteArray(1935, 't')},
        {QStringLiteral("Numerazione.ini"), QByteArray("[Ditta]\r\nNome=Trattoria\r\n")},
        {QStringLiteral("Logo.bmp"), QByteArray("BM\x01\x02", 4)},
        {QStringLiteral("unins000.dll"), QByteArray("[Accesso]\r\nValore=XYZ\r\n")},
        {QStringLiteral("7.jpg"), QByteArray("\xFF\xD8\xFF\xE0 photo", 10)},
        {QStringLiteral("Allergeni.dat"), QByteArray("10000020000000\0\0", 16)},
        {QStringLiteral("Costi.dat"), QByteArray(526, 'c')},
        {QStringLiteral("Listino.dat"), QByteArray("Listino 1\nIVA\t10\n")},
        {QStringLiteral("2026.evt"), QByteArray(3734, 'e')},
        {QStringLiteral("Coperti.ini"), QByteArray("[Pranzo]\r\nSab=80\r\n")},
        {QStringLiteral("Documenti_Allegati/carta d'identità.pdf"), QByteArray("%PDF-1.4")},
        {QStringLiteral("Documenti_Allegati/vecchi/piatti.xls"), QByteArray("<html>")},
    };
}

// What a program folder holds besides its data: the program, the manual, the exports.
const QStringList notData = {
    QStringLiteral("brisvola"),       QStringLiteral("Guida.pdf"),
    QStringLiteral("Ricettario.xls"), QStringLiteral("Preventivi.xls"),
    QStringLiteral("Preventivo.pdf"), QStringLiteral("Scheda_Ricetta.rtf"),
    QStringLiteral("Copie.ini"),      QStringLiteral("12345.pre"),
    QStringLiteral("12345.evt"),      QStringLiteral("foto.jpg"),
    QStringLiteral("note.txt"),
};

// Writes every file of the data into the folder; false as soon as one cannot be written.
[[nodiscard]] bool writeData(const QString &folder, const QMap<QString, QByteArray> &data)
{
    // Stops at the first failure, so a false result can leave the earlier files already written.
    // It only writes and never deletes, so removing a data file needs a separate call.
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        if (!writeFile(QDir(folder).filePath(it.key()), it.value()))
            return false;
    return true;
}

// Every data file of the folder with its bytes.
QMap<QString, QByteArray> dataOf(const QString &folder)
{
    // Lists the files through the library's own dataFiles, so the folder is seen as the backup
    // code sees it. Files such as the names in notData are left out, which is why the result can
    // equal sampleData.
    QMap<QString, QByteArray> data;
    for (const QString &f : dataFiles(folder))
        data.insert(f, readFile(QDir(folder).filePath(f)));
    return data;
}

// Collects every file of a copy, descending into subfolders and keyed by its path relative to the
// copy. It skips the two bookkeeping files so that the result compares directly with sampleData.
QMap<QString, QByteArray> filesOfCopy(const Copy &copy)
{
    QMap<QString, QByteArray> files;
    // With only QDir::Files the iterator yields no folder entries, but Subdirectories still makes
    // it descend into them.
    QDirIterator it(copy.folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(copy.folder).relativeFilePath(path);
        // The names are compared as whole relative paths, so only the two files at the top of the
        // copy are skipped.
        if (relative != QStringLiteral("Contenuto.txt") && relative != QStringLiteral("Tipo.txt"))
            files.insert(relative, readFile(path));
    }
    return files;
}

// Every subfolder of a place, finished copy or not, sorted by name. Set against completeNames, it
// shows whether unfinished or foreign folders are still there.
QStringList namesIn(const QString &place)
{
    return QDir(place).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Keeps the order of completeCopies, which the tests show to be newest first, in contrast to the
// name order of namesIn.
QStringList completeNames(const QString &place)
{
    QStringList names;
    for (const Copy &c : completeCopies(place))
        names << c.name;
    return names;
}

// Zero-initialised and with the result of stat unchecked, so a path that cannot be read yields
// zero inode and link fields instead of an error.
struct stat statOf(const QString &path)
{
    struct stat st = {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

} // namespace

// Qt Test runs init before each slot and cleanup after it, so every test starts at t0 on a fresh
// FixedClock. No clock is passed to backupNow or restore, and copy names follow the moments set
// through m_clock, so a test must move the clock before each copy that needs a different second.
class TestBackups : public QObject
{
    Q_OBJECT
    std::optional<FixedClock> m_clock;

private slots:
    // emplace replaces any earlier clock, so no move made in one test carries into the next.
    void init() { m_clock.emplace(t0); }
    void cleanup() { m_clock.reset(); }

    void copyHoldsTheDataByteForByte()
    {
        TempProgramFolder folder;
        QVERIFY(writeData(folder.path(), sampleData()));
        for (const QString &name : notData)
            QVERIFY(writeFile(folder.file(name), "not data"));

        // first is the result in the program folder and second is the optional result for the
        // second folder. ok() is false when either of them failed, as the test of the unwritable
        // second folder shows.
        const BackupOutcome outcome = backupNow(CopyKind::Manual);
        QVERIFY(outcome.ok());
        // No second folder is configured here, so there is no second result at all.
        QVERIFY(!outcome.second);
        const QString place = folder.file(QStringLiteral("Copie_di_sicurezza"));
        // The copy folder is named after the clock: year-month-day, then hours, minutes and
        // seconds separated by dots. Only the data are copied, none of the notData files.
        QCOMPARE(namesIn(place), QStringList{QStringLiteral("2026-03-01 10.00.00")});
        const Copy copy = completeCopies(place).value(0);
        QCOMPARE(copy.name, QStringLiteral("2026-03-01 10.00.00"));
        QCOMPARE(filesOfCopy(copy), sampleData());
        QVERIFY(verifyCopy(copy));

        // The list of contents: hash, size and path of every file, one a line.
        const QByteArray contents = readFile(QDir(copy.folder).filePath("Contenuto.txt"));
        // Clienti.pro holds three bytes, so its line is the hash, a space, the size 3, a space and
        // the relative path, ended by a newline.
        QVERIFY(contents.contains("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"
                                  " 3 Clienti.pro\n"));
        // One newline per file, so 16 lines for the 16 entries, with no header or extra line.
        QCOMPARE(contents.count('\n'), sampleData().size());
        // Paths in the list are UTF-8 with forward slashes, and their spaces are kept as they are.
        QVERIFY(contents.contains(
            QStringLiteral(" Documenti_Allegati/carta d'identità.pdf\n").toUtf8()));
        // The list read back into copy.contents has one entry per data file.
        QCOMPARE(copy.contents.size(), sampleData().size());
    }

    void archivesAreReadUnderASharedLock()
    {
        // A save on another workstation holds the archive's lock while it writes a record: the
        // copy waits for it and holds the whole record, never half of it.
        TempProgramFolder folder;
        QVERIFY(writeFile(folder.file("Clienti.pro"), QByteArray(1000, 'C')));
        QVERIFY(writeFile(folder.file("Logo.bmp"), "BM"));
        QProcess writer;
        writer.start(QStringLiteral(BRISVOLA_TEST_BINARY_DIR "/backup_writer_helper"),
                     {folder.file("Clienti.pro")});
        // Waiting for "locked" makes sure the helper holds the lock before backupNow starts.
        // Otherwise the copy could read the file before any lock existed and the test would pass
        // without testing anything.
        QVERIFY(writer.waitForReadyRead(10000));
        QCOMPARE(writer.readLine(), QByteArray("locked\n"));
        const BackupOutcome outcome = backupNow(CopyKind::Manual);
        // backupNow has already returned by this point. Exit code 0 confirms that the helper's own
        // writes succeeded.
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitCode(), 0);
        QVERIFY(outcome.ok());
        const QByteArray copied = readFile(QDir(outcome.first.copy.folder).filePath("Clienti.pro"));
        // The 1000 original bytes plus both 500-byte blocks: all 2000 bytes are present, so the
        // copy read the file only after the helper's whole write.
        QCOMPARE(copied, QByteArray(1000, 'C') + QByteArray(500, 'A') + QByteArray(500, 'B'));
        // The program's own record files beside the archives are copied the same way.
        QVERIFY(isArchive(QStringLiteral("Allergeni.dat")));
        QVERIFY(isArchive(QStringLiteral("Costi.dat")));
        QVERIFY(!isArchive(QStringLiteral("Listino.dat")));
        QVERIFY(isArchive(QStringLiteral("2026.evt")));
        QVERIFY(!isArchive(QStringLiteral("Documenti_Allegati/Allergeni.dat")));
    }

    void copiesWithinOneSecondAreNumbered()
    {
        TempProgramFolder folder;
        QVERIFY(writeData(folder.path(), sampleData()));
        // All three copies fall in the same clock second. The first takes the plain name and the
        // later ones get -2 and -3, and newest first puts -3 at the head.
        for (int i = 0; i < 3; ++i)
            QVERIFY(backupNow(CopyKind::Manual).ok());
        // placeOf maps a folder to the place of its copies. For the program folder that is its
        // Copie_di_sicurezza subfolder, and the same mapping is used for the second folder.
        const QString place = placeOf(folder.path());
        QCOMPARE(completeNames(place), (QStringList{QStringLiteral("2026-03-01 10.00.00-3"),
                                                    QStringLiteral("2026-03-01 10.00.00-2"),
                                                    QStringLiteral("2026-03-01 10.00.00")}));
    }

    void interruptedCopyIsNeverOfferedAndGoesAtTheNextCopy()
    {
        TempProgramFolder folder;
        QVERIFY(writeData(folder.path(), sampleData()));
        const QString place = placeOf(folder.path());
        // One stopped before its list, one whose list was cut in the middle of a line.
        const QString stopped = QDir(place).filePath(QStringLiteral("2026-02-28 09.00.00"));
        QVERIFY(writeFile(QDir(stopped).filePath("Menu.pro"), "mmm"));
        const QString cut = QDir(place).filePath(QStringLiteral("2026-02-28 09.30.00"));
        QVERIFY(writeFile(QDir(cut).filePath("Menu.pro"), "mmm"));
        QVERIFY(writeFile(QDir(cut).filePath("Contenuto.txt"), "ba7816bf8f01cf"));
        // A folder of the user's that is not a copy stays.
        QVERIFY(QDir().mkpath(QDir(place).filePath("Vecchie copie")));

        // Neither unfinished folder counts as a copy. Since no complete copy exists, nothing is
        // offered and a copy is due.
        QVERIFY(completeCopies(place).isEmpty());
        QVERIFY(offeredCopies().isEmpty());
        QVERIFY(copyDue());

        // The new copy is named after the moved clock, one minute past t0.
        m_clock->set(t0.addSecs(60));
        QVERIFY(backupNow(CopyKind::Manual).ok());
        // The next copy deletes both unfinished folders and keeps the user's folder. Name order
        // puts the digits of the copy before the letters of that folder.
        QCOMPARE(namesIn(place), (QStringList{QStringLiteral("2026-03-01 10.01.00"),
                                              QStringLiteral("Vecchie copie")}));
        QCOMPARE(offeredCopies().size(), 1);
    }

    void twelveCopiesLeaveTheLastTen()
    {
        TempProgramFolder folder;
        QVERIFY(writeData(folder.path(), sampleData()));
        // One copy a day for twelve days. Keeping ten drops the first two days, so the newest kept
        // is day index 11 and the oldest is day index 2.
        for (int i = 0; i < 12; ++i) {
            m_clock->set(t0.addDays(i));
            QVERIFY(backupNow(CopyKind::Manual).ok());
        }
        const QStringList names = completeNames(placeOf(folder.path()));
        QCOMPARE(names.size(), 10);
        QCOMPARE(names.first(), QStringLiteral("2026-03-12 10.00.00"));
        QCOMPARE(names.last(), QStringLiteral("2026-03-03 10.00.00"));
        // Ten folders on disk too: the pruned copies are deleted, not just left out of the list.
        QCOMPARE(namesIn(placeOf(folder.path())).size(), 10);
        // Each remaining copy still holds its files, whatever was linked to the deleted ones.
        for (const Copy &c : completeCopies(placeOf(folder.path())))
            QVERIFY(verifyCopy(c));
    }

    void unchangedFilesAreHardLinks()
    {
        TempProgramFolder folder;
        QVERIFY(writeData(folder.path(), sampleData()));
        const CopyResult first = backupNow(CopyKind::Manual).first;
        QVERIFY(first.ok);
        // The first copy has no earlier copy to link to, so every file is written anew.
        QCOMPARE(first.linked, 0);
        QVERIFY(writeFile(folder.file("Menu.pro"), QByteArray(4824, 'M')));
        // Same size, other bytes: a copy, not a link.
        QVERIFY(writeFile(folder.file("2025.pre"), QByteArray(4886, 'q')));
        m_clock->set(t0.addSecs(1));
        const CopyResult second = backupNow(CopyKind::Manual).first;
        QVERIFY(second.ok);
        // A zero here means the file system refused links, and the test is skipped rather than
        // failed.
        if (second.linked == 0)
            QSKIP("The file system of the temporary folder makes no hard links.");
        // Sixteen files minus the two rewritten ones gives 14 links. 2025.pre keeps its size with
        // different bytes and is still not linked, so linking depends on more than size.
        QCOMPARE(second.linked, sampleData().size() - 2);

        const auto in = [](const Copy &c, const char *f) { return QDir(c.folder).filePath(f); };
        const struct stat a = statOf(in(first.copy, "Ricettario.pro"));
        const struct stat b = statOf(in(second.copy, "Ricettario.pro"));
        // The same inode in two copies is one file on disk, and a link count above one confirms
        // that it is shared.
        QCOMPARE(a.st_ino, b.st_ino);
        QVERIFY(b.st_nlink > 1);
        QCOMPARE(statOf(in(second.copy, "Documenti_Allegati/vecchi/piatti.xls")).st_ino,
                 statOf(in(first.copy, "Documenti_Allegati/vecchi/piatti.xls")).st_ino);
        QVERIFY(statOf(in(second.copy, "Menu.pro")).st_ino !=
                statOf(in(first.copy, "Menu.pro")).st_ino);
        QVERIFY(statOf(in(second.copy, "2025.pre")).st_ino !=
                statOf(in(first.copy, "2025.pre")).st_ino);
        // Rewriting the data's Menu.pro created a new file in the second copy and left the first
        // copy's bytes untouched.
        QCOMPARE(readFile(in(second.copy, "Menu.pro")), QByteArray(4824, 'M'));
        QCOMPARE(readFile(in(first.copy, "Menu.pro")), QByteArray(4824, 'm'));
        // The data file itself is never linked: changing it leaves the copies as they were.
        QCOMPARE(statOf(folder.file("Ricettario.pro")).st_nlink, nlink_t(1));
    }

    // A file of the newest copy changed after its list was written (a damaged sector, a PDF
    // opened from the copies and saved): the next copy takes the data's own bytes, not a link to
    // the changed file, and so every later copy stays good.
    void aChangedCopyIsNotCarriedForward()
    {
        TempProgramFolder folder;
        QVERIFY(writeData(folder.path(), sampleData()));
        QVERIFY(backupNow(CopyKind::Automatic).ok());
        const Copy first = completeCopies(placeOf(folder.path())).first();
        const QString attachment = QStringLiteral("Documenti_Allegati/vecchi/piatti.xls");
        // Both a top-level archive and an attachment in a subfolder are altered inside the first
        // copy.
        for (const QString &relative : {QStringLiteral("Ricettario.pro"), attachment}) {
            // Changed in place, size kept: what a link to it would hand on.
            QFile f(QDir(first.folder).filePath(relative));
            // ReadWrite does not truncate, and writing one byte at offset 2 keeps the size, so a
            // check on size alone would not see the change.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(2));
            QVERIFY(f.write("#") == 1);
        }
        // verifyCopy compares the bytes with the list, so the altered copy now fails.
        QVERIFY(!verifyCopy(first));

        m_clock->set(t0.addDays(2));
        QVERIFY(backupNow(CopyKind::Automatic).ok());
        m_clock->set(t0.addDays(3));
        QVERIFY(backupNow(CopyKind::Automatic).ok());
        const QList<Copy> copies = completeCopies(placeOf(folder.path()));
        QCOMPARE(copies.size(), 3);
        // Newest first: copies[0] and copies[1] are the two later copies, and copies[2] is the
        // altered first one. Both later copies must hold the original data.
        for (const Copy &c : {copies[0], copies[1]}) {
            QVERIFY(verifyCopy(c));
            QCOMPARE(filesOfCopy(c), sampleData());
        }
        // Restoring a later copy brings back the original bytes, not the altered ones.
        QCOMPARE(restore(copies[1]).outcome, RestoreOutcome::Restored);
        QCOMPARE(dataOf(folder.path()), sampleData());
    }

    // Each copy says how it was made; a copy from before the kind was recorded says nothing.
    void copiesSayHowTheyWereMade()
    {
        TempProgramFolder folder;
        QVERIFY(writeData(folder.path(), sampleData()));
        // An automatic copy at t0 and a manual one a minute later. At two minutes, restoring the
        // oldest (the automatic one) makes a pre-restore copy.
        QVERIFY(backupNow(CopyKind::Automatic).ok());
        m_clock->set(t0.addSecs(60));
        QVERIFY(backupNow(CopyKind::Manual).ok());
        m_clock->set(t0.addSecs(120));
        QCOMPARE(restore(completeCopies(placeOf(folder.path())).last()).outcome,
                 RestoreOutcome::Restored);
        QList<Offered> offered = offeredCopies();
        QCOMPARE(offered.size(), 3);
        QStringList lines;
        for (const Offered &o : offered)
            lines << texts::copyLine(o);
        // Each line is the date and time to the minute, the file count, the size in megabytes with
        // one decimal and a comma, and the kind, all separated by three spaces. The three copies
        // are listed newest first.
        QCOMPARE(lines,
                 QStringList({QStringLiteral("01/03/2026 10:02   16 file   0,0 MB   prima del "
                                             "ripristino"),
                              QStringLiteral("01/03/2026 10:01   16 file   0,0 MB   manuale"),
                              QStringLiteral("01/03/2026 10:00   16 file   0,0 MB   automatica")}));
        // offered[1] is the manual copy. Without its Tipo.txt its kind is unknown, and the line
        // ends after the size.
        QVERIFY(QFile::remove(QDir(offered[1].copy.folder).filePath(QStringLiteral("Tipo.txt"))));
        QCOMPARE(texts::copyLine(offeredCopies()[1]),
                 QStringLiteral("01/03/2026 10:01   16 file   0,0 MB"));
    }

    void oneAutomaticCopyADay_data()
    {
        QTest::addColumn<qint64>("secondsAfterCopy");
        QTest::addColumn<bool>("due");
        // A copy counts for the day while the clock is between its moment and 24 hours later. At
        // exactly 86400 seconds none is due, and at 86401 one is.
        QTest::newRow("just made") << qint64(0) << false;
        QTest::newRow("23 hours later") << qint64(23 * 3600) << false;
        QTest::newRow("exactly a day") << qint64(24 * 3600) << false;
        QTest::newRow("a day and a second") << qint64(24 * 3600 + 1) << true;
        QTest::newRow("a week") << qint64(7 * 24 * 3600) << true;
        // A copy dated in the future (a clock put right since) does not stand for today's.
        QTest::newRow("clock turned back") << qint64(-3600) << true;
    }
    void oneAutomaticCopyADay()
    {
        QFETCH(qint64, secondsAfterCopy);
        QFETCH(bool, due);
        TempProgramFolder folder;
        QVERIFY(writeData(folder.path(), sampleData()));
        // Before any copy exists a copy is due, and the manual copy made next counts for the daily
        // check as well.
        QVERIFY(copyDue());
        QVERIFY(backupNow(CopyKind::Manual).ok());
        m_clock->set(t0.addSecs(secondsAfterCopy));
        QCOMPARE(copyDue(), due);
    }

    void secondFolderHoldsTheSameCopy()
    {
        TempProgramFolder folder;
        QTemporaryDir usb;
        QVERIFY(writeData(folder.path(), sampleData()));
        // The setting is written to Copie.ini in the program folder. That name is in notData, so
        // it is not part of the data that get copied.
        QVERIFY(setSecondFolder(usb.path()));
        QCOMPARE(secondFolder(), QDir::toNativeSeparators(usb.path()));
        QVERIFY(QFileInfo::exists(folder.file("Copie.ini")));

        const BackupOutcome outcome = backupNow(CopyKind::Manual);
        QVERIFY(outcome.ok());
        QVERIFY(outcome.second);
        // The second folder gets its copy in the same kind of place as the program folder, under
        // the same name.
        const Copy there = completeCopies(placeOf(usb.path())).value(0);
        QCOMPARE(there.name, QStringLiteral("2026-03-01 10.00.00"));
        QCOMPARE(filesOfCopy(there), sampleData());
        // Both places hold the copy; it is offered once.
        QCOMPARE(offeredCopies().size(), 1);
        QVERIFY(!offeredCopies().first().secondFolder);

        // A copy found only in the second folder is offered too, marked as such.
        QDir(completeCopies(placeOf(folder.path())).first().folder).removeRecursively();
        QCOMPARE(offeredCopies().size(), 1);
        QVERIFY(offeredCopies().first().secondFolder);
        QCOMPARE(
            texts::copyLine(offeredCopies().first()),
            QStringLiteral("01/03/2026 10:00   16 file   0,0 MB   manuale   (seconda cartella)"));

        // An empty string clears the setting. The second folder is then no longer searched, so
        // with the first copy deleted nothing is offered.
        QVERIFY(setSecondFolder(QString()));
        QCOMPARE(secondFolder(), QString());
        QVERIFY(offeredCopies().isEmpty());
    }

    void unwritableSecondFolderWarnsAndTheFirstCopyStaysWhole()
    {
        TempProgramFolder folder;
        QTemporaryDir usb;
        QVERIFY(writeData(folder.path(), sampleData()));
        QVERIFY(setSecondFolder(usb.path()));
        // A full stick or a protected one: nothing can be written there.
        QVERIFY(QDir().mkpath(placeOf(usb.path())));
        const ReadOnlyPath readOnly(placeOf(usb.path()));
        // If the platform still reports the place as writable, a failure could not be forced here,
        // so the test is skipped.
        if (readOnly.writable())
            QSKIP("The temporary folder cannot be made read-only here.");

        const BackupOutcome outcome = backupNow(CopyKind::Manual);
        // The overall outcome fails while the copy in the program folder succeeds. No partial copy
        // is left in the second place.
        QVERIFY(!outcome.ok());
        QVERIFY(outcome.first.ok);
        QVERIFY(outcome.second && !outcome.second->ok);
        QVERIFY(namesIn(placeOf(usb.path())).isEmpty());
        const Copy here = completeCopies(placeOf(folder.path())).value(0);
        QVERIFY(verifyCopy(here));
        QCOMPARE(filesOfCopy(here), sampleData());
        QCOMPARE(dataOf(folder.path()), sampleData());
        // The message names the second folder with native separators and uses CRLF paragraph
        // breaks.
        QCOMPARE(texts::copyFailed(outcome),
                 QStringLiteral("Attenzione: non è stato possibile fare la copia di sicurezza "
                                "dei dati nella seconda cartella:\r\n\r\n%1\r\n\r\nControllare "
                                "che il disco o la chiavetta sia collegato, non sia pieno e non "
                                "sia protetto da scrittura. La copia nella cartella del "
                                "programma è stata fatta regolarmente.")
                     .arg(QDir::toNativeSeparators(usb.path())));
    }

    void failedCopyIsRemovedAndTheDataStay()
    {
        TempProgramFolder folder;
        QVERIFY(writeData(folder.path(), sampleData()));
        QVERIFY(backupNow(CopyKind::Manual).ok());
        const QString place = placeOf(folder.path());
        // A data file gone while the copy runs stops it halfway, after two files were written.
        m_clock->set(t0.addSecs(1));
        // Called directly with one name that does not exist in the folder. The copy stops there
        // after writing Clienti.pro and Menu.pro, and its folder is removed, leaving only the
        // earlier copy.
        const CopyResult partial =
            makeCopy(folder.path(),
                     {QStringLiteral("Clienti.pro"), QStringLiteral("Menu.pro"),
                      QStringLiteral("Sparito.pro")},
                     place, brisvola::now(), true, CopyKind::Manual);
        QVERIFY(!partial.ok);
        QCOMPARE(namesIn(place), QStringList{QStringLiteral("2026-03-01 10.00.00")});
        QVERIFY(verifyCopy(completeCopies(place).first()));
        QCOMPARE(dataOf(folder.path()), sampleData());

        // A place that cannot be written: the warning, and nothing changes.
        const ReadOnlyPath readOnly(place);
        if (readOnly.writable())
            QSKIP("The temporary folder cannot be made read-only here.");
        const BackupOutcome outcome = backupNow(CopyKind::Manual);
        QVERIFY(!outcome.ok());
        QCOMPARE(namesIn(place), QStringList{QStringLiteral("2026-03-01 10.00.00")});
        QCOMPARE(dataOf(folder.path()), sampleData());
        QCOMPARE(texts::copyFailed(outcome),
                 QStringLiteral("Attenzione: non è stato possibile fare la copia di sicurezza dei "
                                "dati nella cartella \"Copie_di_sicurezza\" del programma.\r\n"
                                "\r\nControllare che il disco non sia pieno e che la cartella "
                                "non sia protetta da scrittura. I dati non sono stati "
                                "modificati."));
    }

    void restoreBringsBackTheBytesAndLeavesAPreRestoreCopy()
    {
        TempProgramFolder folder;
        QVERIFY(writeData(folder.path(), sampleData()));
        // An export file that is not data. The restore must leave it in place.
        QVERIFY(writeFile(folder.file("Ricettario.xls"), "export"));
        QVERIFY(backupNow(CopyKind::Manual).ok());
        const Copy yesterday = completeCopies(placeOf(folder.path())).first();

        // A day of work: an archive spoilt by hand, a photo deleted, a new year opened, an
        // attachment changed.
        QMap<QString, QByteArray> spoilt = sampleData();
        spoilt[QStringLiteral("Ricettario.pro")] = QByteArray(100, '\0');
        spoilt.remove(QStringLiteral("7.jpg"));
        // 2026.pre is new since the copy, so getting back exactly sampleData means the restore
        // also removes data files the copy does not hold.
        spoilt[QStringLiteral("2026.pre")] = QByteArray(4886, 'n');
        spoilt[QStringLiteral("Documenti_Allegati/vecchi/piatti.xls")] = "<html>changed";
        // Needed because writeData only writes and never deletes.
        QFile::remove(folder.file("7.jpg"));
        QVERIFY(writeData(folder.path(), spoilt));
        QCOMPARE(dataOf(folder.path()), spoilt);

        // A day later, so the pre-restore copy gets its own name and comes first as the newest.
        m_clock->set(t0.addDays(1));
        const RestoreResult result = restore(yesterday);
        QCOMPARE(result.outcome, RestoreOutcome::Restored);
        QCOMPARE(dataOf(folder.path()), sampleData());
        QCOMPARE(readFile(folder.file("Ricettario.xls")), QByteArray("export"));
        // No file with the .ripristino suffix is left beside the restored data.
        QVERIFY(!QFileInfo::exists(folder.file("2026.pre.ripristino")));
        // The restored data are files of their own, not links into the copy.
        QCOMPARE(statOf(folder.file("Menu.pro")).st_nlink, nlink_t(1));

        // The data as they were before the restore are in the new copy, which can be restored.
        const QList<Copy> copies = completeCopies(placeOf(folder.path()));
        QCOMPARE(copies.size(), 2);
        QCOMPARE(copies.first().name, QStringLiteral("2026-03-02 10.00.00"));
        // The pre-restore copy holds the spoilt data exactly, and restoring it brings them back,
        // so a restore can be undone.
        QCOMPARE(filesOfCopy(copies.first()), spoilt);
        QCOMPARE(texts::restoreResult(yesterday, result),
                 QStringLiteral("I dati della copia di sicurezza del 01/03/2026 alle 10:00 sono "
                                "stati ripristinati."));
        QCOMPARE(restore(copies.first()).outcome, RestoreOutcome::Restored);
        QCOMPARE(dataOf(folder.path()), spoilt);
    }

    void restoringTheOldestOfTenKeepsIt()
    {
        TempProgramFolder folder;
        QVERIFY(writeData(folder.path(), sampleData()));
        // Ten copies fill the limit. Menu.pro changes from the second copy on, so only the oldest
        // still holds the original data.
        for (int i = 0; i < 10; ++i) {
            m_clock->set(t0.addDays(i));
            if (i == 1)
                QVERIFY(writeFile(folder.file("Menu.pro"), "later"));
            QVERIFY(backupNow(CopyKind::Manual).ok());
        }
        const Copy oldest = completeCopies(placeOf(folder.path())).last();
        m_clock->set(t0.addDays(20));
        // The restore adds an eleventh copy, dated day 20 and first in the list, and the restored
        // oldest copy survives the pruning.
        QCOMPARE(restore(oldest).outcome, RestoreOutcome::Restored);
        QCOMPARE(dataOf(folder.path()), sampleData());
        const QStringList names = completeNames(placeOf(folder.path()));
        QVERIFY(names.contains(oldest.name));
        QCOMPARE(names.first(), QStringLiteral("2026-03-21 10.00.00"));
    }

    void tamperedCopyIsRefusedAndNothingChanges_data()
    {
        QTest::addColumn<QString>("file");
        // Three damages to the copy: the same size with different bytes, a file cut short, and a
        // file removed.
        QTest::addColumn<QByteArray>("bytes"); // empty: the file is removed
        QTest::newRow("bytes changed") << QStringLiteral("Menu.pro") << QByteArray(4824, 'x');
        QTest::newRow("cut short") << QStringLiteral("Clienti.pro") << QByteArray("ab");
        QTest::newRow("missing") << QStringLiteral("Documenti_Allegati/vecchi/piatti.xls")
                                 << QByteArray();
    }
    void tamperedCopyIsRefusedAndNothingChanges()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        TempProgramFolder folder;
        QVERIFY(writeData(folder.path(), sampleData()));
        QVERIFY(backupNow(CopyKind::Manual).ok());
        const Copy copy = completeCopies(placeOf(folder.path())).first();
        QMap<QString, QByteArray> today = sampleData();
        today[QStringLiteral("Menu.pro")] = "today's menus";
        QVERIFY(writeData(folder.path(), today));

        const QString inCopy = QDir(copy.folder).filePath(file);
        // Removing before writing means the new bytes replace the file instead of overwriting only
        // its beginning.
        QFile::remove(inCopy);
        if (!bytes.isEmpty())
            QVERIFY(writeFile(inCopy, bytes));
        m_clock->set(t0.addDays(1));
        const RestoreResult result = restore(copy);
        // The copy is checked against its list before anything else. Today's data stay, and no
        // pre-restore copy is made, so there is still only one copy.
        QCOMPARE(result.outcome, RestoreOutcome::Mismatch);
        QCOMPARE(dataOf(folder.path()), today);
        QCOMPARE(completeCopies(placeOf(folder.path())).size(), 1);
        QCOMPARE(texts::restoreResult(copy, result),
                 QStringLiteral("Attenzione: la copia di sicurezza del 01/03/2026 alle 10:00 è "
                                "danneggiata: i suoi file non corrispondono al loro elenco."
                                "\r\n\r\nIl ripristino non è stato fatto e i dati non sono stati "
                                "modificati."));
    }

    void restoreThatCannotWriteChangesNothing()
    {
        TempProgramFolder folder;
        QVERIFY(writeData(folder.path(), sampleData()));
        QVERIFY(backupNow(CopyKind::Manual).ok());
        const Copy copy = completeCopies(placeOf(folder.path())).first();
        QMap<QString, QByteArray> today = sampleData();
        today[QStringLiteral("Menu.pro")] = "today's menus";
        QVERIFY(writeData(folder.path(), today));
        m_clock->set(t0.addDays(1));
        {
            // The copies cannot be written: without the copy of today's data, no restore.
            const ReadOnlyPath readOnly(placeOf(folder.path()));
            if (readOnly.writable())
                QSKIP("The temporary folder cannot be made read-only here.");
            const RestoreResult result = restore(copy);
            QCOMPARE(result.outcome, RestoreOutcome::PreCopyFailed);
            QCOMPARE(dataOf(folder.path()), today);
            QVERIFY(texts::restoreResult(copy, result)
                        .endsWith(QStringLiteral("\r\n\r\nSenza la copia dei dati attuali il "
                                                 "ripristino non è stato fatto.")));
        }
        {
            // The program folder cannot take the copy's files: the data stay as they are.
            const ReadOnlyPath readOnly(folder.path());
            const RestoreResult result = restore(copy);
            QCOMPARE(result.outcome, RestoreOutcome::StagingFailed);
            QCOMPARE(dataOf(folder.path()), today);
            QCOMPARE(texts::restoreResult(copy, result),
                     QStringLiteral("Attenzione: non è stato possibile scrivere i file della copia "
                                    "nella cartella del programma.\r\n\r\nControllare che il "
                                    "disco non sia pieno. Il ripristino non è stato fatto e i dati "
                                    "non sono stati modificati."));
        }
        // No staged file with the .ripristino suffix is left behind after either failure.
        QVERIFY(QDir(folder.path()).entryList({QStringLiteral("*.ripristino")}).isEmpty());
    }

    void listLineAndQuestion()
    {
        // A copy built only in memory, with no folder. Each content entry is a name, a size and an
        // empty third field.
        Copy copy;
        copy.moment = QDateTime(QDate(2026, 12, 5), QTime(8, 7, 6));
        copy.contents = {{QStringLiteral("a.pro"), 3 * 1024 * 1024, {}},
                         {QStringLiteral("b.pro"), 512 * 1024, {}}};
        // The sizes are 3 MiB plus 512 KiB, shown as 3,5 MB, so a megabyte here is 1024 × 1024
        // bytes. The count is two files, the seconds are dropped, and with no kind and no second
        // folder nothing follows the size.
        QCOMPARE(texts::copyLine({copy, false}),
                 QStringLiteral("05/12/2026 08:07   2 file   3,5 MB"));
        QCOMPARE(texts::restoreQuestion(copy),
                 QStringLiteral("Ripristinare i dati della copia di sicurezza del 05/12/2026 alle "
                                "08:07?\r\n\r\nI dati attuali saranno sostituiti da quelli della "
                                "copia. Prima del ripristino ne sarà fatta una nuova copia di "
                                "sicurezza, così da poter tornare indietro."));
    }
};

// A main with no GUI. The moc include is required because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestBackups)
#include "tst_backups.moc"
