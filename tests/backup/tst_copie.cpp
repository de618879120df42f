// The copies of the data as the user reaches them: the launcher's icon, the window of the copies,
// the copy after the login, the restore and the second folder.
#include "TestSupport.h"

#include "backup/Backups.h"
#include "backup/Copie.h"
#include "core/Clock.h"
#include "core/Crypt.h"
#include "core/IniFile.h"
#include "core/PasswordStore.h"
#include "core/Picture.h"
#include "core/ProgramFolder.h"
#include "core/RemovableDrive.h"
#include "core/WindowSet.h"
#include "shell/Avvio.h"
#include "shell/Password.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace brisvola;

namespace texts {
const QString copyDone = QStringLiteral("La copia di sicurezza dei dati è stata fatta.");
// Both restore texts carry the date and hour of t0, because restoreFromTheLauncher makes its one
// copy at t0 before moving the clock a day on.
const QString restoreQuestion = QStringLiteral(
    "Ripristinare i dati della copia di sicurezza del 01/03/2026 alle 10:00?\r\n\r\nI dati attuali "
    "saranno sostituiti da quelli della copia. Prima del ripristino ne sarà fatta una nuova copia "
    "di sicurezza, così da poter tornare indietro.");
const QString restored = QStringLiteral(
    "I dati della copia di sicurezza del 01/03/2026 alle 10:00 sono stati ripristinati.");
// Expected when the automatic copy at login cannot write into the copies folder;
// failedAutomaticCopyLetsTheUserWork makes that folder read-only to get it.
const QString automaticFailed = QStringLiteral(
    "Attenzione: non è stato possibile fare la copia di sicurezza dei dati nella cartella "
    "\"Copie_di_sicurezza\" del programma.\r\n\r\nControllare che il disco non sia pieno e che la "
    "cartella non sia protetta da scrittura. I dati non sono stati modificati.\r\n\r\nLa copia "
    "automatica sarà ritentata al prossimo accesso; è comunque possibile lavorare normalmente.");
// %1 is filled with the chosen folder in native separators, the same form backup::secondFolder
// returns in chooseAndClearTheSecondFolder.
const QString secondChosen = QStringLiteral(
    "D'ora in poi le copie di sicurezza saranno fatte anche nella cartella:\r\n\r\n%1");
const QString secondQuestion = QStringLiteral(
    "Le copie di sicurezza sono fatte anche nella cartella:\r\n\r\n%1\r\n\r\nScegliere un'altra "
    "cartella?\r\n\r\nSì: scegliere un'altra cartella.\r\nNo: non fare più le copie in questa "
    "cartella.");
const QString secondCleared =
    QStringLiteral("Le copie di sicurezza saranno fatte solo nella cartella del programma.");
// Shown when the chosen second folder lies inside the program folder; the choice is then not kept
// and secondFolder stays empty.
const QString insideProgram = QStringLiteral(
    "Attenzione: la seconda cartella delle copie di sicurezza deve trovarsi fuori dalla cartella "
    "del programma, meglio su un altro disco, una cartella di rete o una chiavetta USB.");
} // namespace texts

namespace {

// Every test starts the fixed clock here in init, so copy names and listed dates follow from it: a
// copy made at t0 is named 2026-03-01 10.00.00 and listed as 01/03/2026 10:00.
const QDateTime t0(QDate(2026, 3, 1), QTime(10, 0, 0));

// An unreadable or missing file gives an empty array, so a comparison against expected contents
// fails instead of the test stopping.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the texts of the copies list from top to bottom; the list pointer is checked in the loop
// condition, so a window without lstCopie yields an empty list.
QStringList lines(QWidget *copies)
{
    auto *list = copies->findChild<QListWidget *>(QStringLiteral("lstCopie"));
    QStringList result;
    for (int i = 0; list && i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

// Opens the window of the copies from the launcher's icon and runs check in it; the window is
// closed with its own button.
void withCopiesWindow(QWidget *launcher, const std::function<void(QWidget *)> &check)
{
    // The handler is registered before the click that opens the window and stays registered while
    // opened lives; the checks and the close run inside it, on the window the click brings up.
    const auto opened = onNextModal([&](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("TfrmCopie"));
        check(w);
        QVERIFY(clickButton(w, "btnChiudi"));
        QVERIFY(!w->isVisible());
    });
    QTest::mouseClick(launcher->findChild<Picture *>(QStringLiteral("imgCopie")), Qt::LeftButton);
}

// Lists the copies backup::completeCopies finds in the copies place of the program folder, in the
// order it gives them: copyAfterLoginOnceADay expects the newest first.
QStringList copyNames()
{
    QStringList names;
    for (const backup::Copy &c : backup::completeCopies(backup::placeOf(programFolder())))
        names << c.name;
    return names;
}

} // namespace

// init gives each test a fresh clock at t0, a temporary program folder holding the password store
// and two archives, a message recorder and a probe that reports fixed drives; cleanup removes them
// again, windows first.
class TestCopie : public QObject
{
    Q_OBJECT

    std::optional<FixedClock> m_clock;
    // Owned here and deleted in cleanup after destroyWindows, so the windows are gone before their
    // folder is.
    TempProgramFolder *m_folder = nullptr;
    MessageRecorder *m_messages = nullptr;

    QWidget *launcher() { return window(QStringLiteral("TfrmAvvio")); }

    // Logs in with the password of the store; false unless the launcher comes after it.
    [[nodiscard]] bool login()
    {
        // The password window is shown and filled by hand; the text typed must match the one init
        // scrambles into the store.
        auto *w = window<TfrmPassword>(QStringLiteral("TfrmPassword"));
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            return false;
        w->findChild<QLineEdit *>(QStringLiteral("txtPassword"))
            ->setText(QStringLiteral("BENVENUTITUTTI"));
        // The launcher's visibility is read only when the OK click succeeded; a test that logs in
        // again hides the launcher first, or a launcher still visible from the last login would
        // pass the check.
        return clickButton(w, "cmdOK") && launcher()->isVisible();
    }

private slots:
    // Only the password and launcher windows are registered, once for the whole run.
    void initTestCase()
    {
        registerWindow(QStringLiteral("TfrmPassword"), [] { return new TfrmPassword; });
        registerWindow(QStringLiteral("TfrmAvvio"), [] { return new TfrmAvvio; });
    }

    void init()
    {
        // emplace replaces any clock left over, so every test starts at t0 whatever the previous
        // one set.
        m_clock.emplace(t0);
        // The temporary folders are on a fixed drive, whatever this machine's disks are.
        brisvola::setRemovableDriveProbe([](const QString &) { return false; });
        m_folder = new TempProgramFolder;
        m_messages = new MessageRecorder;
        // The store holds the scrambled password under Accesso/Valore; login types the same plain
        // text.
        IniFile store(programFile(password::storeFileName));
        store.setValue(QStringLiteral("Accesso"), QStringLiteral("Valore"),
                       Crypt::Scramble(QStringLiteral("BENVENUTITUTTI")));
        QVERIFY(store.save());
        // Archives of known sizes and contents: restoreFromTheLauncher compares Ricettario.pro
        // byte for byte with these 12718 bytes after the restore.
        QVERIFY(writeFile(programFile(QStringLiteral("Ricettario.pro")), QByteArray(12718, 'r')));
        QVERIFY(writeFile(programFile(QStringLiteral("2026.pre")), QByteArray(4886, 'p')));
    }

    void cleanup()
    {
        // Windows are destroyed while the folder still exists; the probe is reset to an empty
        // function so that later tests see no override.
        destroyWindows();
        delete m_messages;
        delete m_folder;
        m_clock.reset();
        brisvola::setRemovableDriveProbe({});
    }

    // Traces the once-a-day rule: the login at t0 makes one copy; at 18:00 the same day none is
    // added; at 10:01 the next day a second one appears, listed first, and no message is shown
    // either time.
    void copyAfterLoginOnceADay()
    {
        QVERIFY(login());
        QCOMPARE(copyNames(), QStringList{QStringLiteral("2026-03-01 10.00.00")});
        QVERIFY(m_messages->shown.isEmpty());

        // Later the same day: no second copy.
        m_clock->set(t0.addSecs(8 * 3600));
        // Hidden so that login's visibility check tells whether this login reached the launcher.
        launcher()->hide();
        QVERIFY(login());
        QCOMPARE(copyNames().size(), 1);

        // The next day: a new copy.
        m_clock->set(t0.addDays(1).addSecs(60));
        launcher()->hide();
        QVERIFY(login());
        QCOMPARE(copyNames(), (QStringList{QStringLiteral("2026-03-02 10.01.00"),
                                           QStringLiteral("2026-03-01 10.00.00")}));
        QVERIFY(m_messages->shown.isEmpty());
        // The line reports three files, as many as init writes into the program folder, and 0,0
        // MB, since their roughly 17.6 KB is far below a tenth of a megabyte.
        QCOMPARE(backup::texts::copyLine(backup::offeredCopies().first()),
                 QStringLiteral("02/03/2026 10:01   3 file   0,0 MB   automatica"));
    }

    // The notice about a program folder on a removable drive follows the same once-a-day rule as
    // the copy and stops once a second copies folder is set.
    void removableDriveSaidOnceADay()
    {
        const QString notice = QStringLiteral(
            "La cartella del programma si trova su un'unità rimovibile.\r\n\r\nSe l'unità viene "
            "staccata mentre il programma salva, i dati possono andare persi: è consigliabile "
            "scegliere una seconda cartella per le copie di sicurezza dalla finestra \"Copie di "
            "sicurezza\".");
        // A stand-in drive: the program folder is on a USB stick.
        brisvola::setRemovableDriveProbe(
            [](const QString &folder) { return QDir(folder) == QDir(programFolder()); });
        // With the probe reporting the program folder as removable, the first login shows the
        // notice as an Information message.
        QVERIFY(login());
        QCOMPARE(m_messages->texts(), QStringList{notice});
        QCOMPARE(m_messages->shown.first().kind, MessageKind::Information);

        // Later the same day: not again; the next day: again.
        m_messages->clear();
        m_clock->set(t0.addSecs(3600));
        launcher()->hide();
        QVERIFY(login());
        QVERIFY(m_messages->shown.isEmpty());
        m_clock->set(t0.addDays(1));
        launcher()->hide();
        QVERIFY(login());
        QCOMPARE(m_messages->texts(), QStringList{notice});

        // With a second folder for the copies: never.
        m_messages->clear();
        QTemporaryDir second;
        // second is deleted when the test ends; setting it is enough to silence the notice at the
        // next day's login.
        QVERIFY(backup::setSecondFolder(second.path()));
        m_clock->set(t0.addDays(2));
        launcher()->hide();
        QVERIFY(login());
        QVERIFY(m_messages->shown.isEmpty());
    }

    // A read-only copies folder makes the automatic copy fail at login; the test expects a Warning
    // and a launcher that is visible and enabled.
    void failedAutomaticCopyLetsTheUserWork()
    {
        const QString place = backup::placeOf(programFolder());
        // The copies place is created first so that it exists to be made read-only.
        QVERIFY(QDir().mkpath(place));
        const ReadOnlyPath readOnly(place);
        // Where the process can still write into the read-only folder the failure cannot happen,
        // so the test is skipped.
        if (readOnly.writable())
            QSKIP("The temporary folder cannot be made read-only here.");
        QVERIFY(login());
        QCOMPARE(m_messages->texts(), QStringList{texts::automaticFailed});
        QCOMPARE(m_messages->shown.first().kind, MessageKind::Warning);
        QVERIFY(launcher()->isVisible());
        QVERIFY(window(QStringLiteral("TfrmAvvio"))->isEnabled());
    }

    // With no login there is no copy yet: the list is empty and Restore is off. Two manual copies
    // made an hour apart then appear newest first and enable Restore.
    void launcherIconOpensTheCopies()
    {
        QWidget *l = launcher();
        l->show();
        QVERIFY(QTest::qWaitForWindowExposed(l));
        auto *icon = l->findChild<Picture *>(QStringLiteral("imgCopie"));
        QVERIFY(icon);
        QCOMPARE(icon->toolTip(), QStringLiteral("Copie di sicurezza dei dati"));
        QCOMPARE(icon->cursor().shape(), Qt::PointingHandCursor);

        withCopiesWindow(l, [&](QWidget *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Copie di sicurezza"));
            QVERIFY(lines(w).isEmpty());
            QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("btnRipristina"))->isEnabled());
            QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblCartella"))->text(),
                     QStringLiteral("Seconda cartella delle copie: nessuna."));

            QVERIFY(clickButton(w, "btnCopiaOra"));
            // Only the first click's message is compared here; the second click's message is left
            // unchecked.
            QCOMPARE(m_messages->texts(), QStringList{texts::copyDone});
            QCOMPARE(m_messages->shown.last().kind, MessageKind::Information);
            m_clock->set(t0.addSecs(3600));
            QVERIFY(clickButton(w, "btnCopiaOra"));
            QCOMPARE(lines(w),
                     (QStringList{QStringLiteral("01/03/2026 11:00   3 file   0,0 MB   manuale"),
                                  QStringLiteral("01/03/2026 10:00   3 file   0,0 MB   manuale")}));
            QVERIFY(w->findChild<QPushButton *>(QStringLiteral("btnRipristina"))->isEnabled());
        });
        // Closing the copies window leaves the launcher on screen.
        QVERIFY(l->isVisible());
    }

    void restoreFromTheLauncher()
    {
        // A manual copy at t0 holds the 12718 'r' bytes; the clock then moves a day, so the copy
        // made by the restore gets a name of its own.
        QVERIFY(backup::backupNow(backup::CopyKind::Manual).ok());
        // Yesterday's copy; today an archive is spoilt by hand.
        m_clock->set(t0.addDays(1));
        QVERIFY(writeFile(programFile(QStringLiteral("Ricettario.pro")), "rovinato"));
        QWidget *l = launcher();
        l->show();
        QVERIFY(QTest::qWaitForWindowExposed(l));

        withCopiesWindow(l, [&](QWidget *w) {
            auto *list = w->findChild<QListWidget *>(QStringLiteral("lstCopie"));
            // Row 0 is the only copy, the one made at t0.
            list->setCurrentRow(0);
            // No: nothing happens.
            m_messages->answerNext(MessageAnswer::No);
            QVERIFY(clickButton(w, "btnRipristina"));
            QCOMPARE(m_messages->texts(), QStringList{texts::restoreQuestion});
            QCOMPARE(m_messages->shown.first().kind, MessageKind::Question);
            QCOMPARE(readFile(programFile(QStringLiteral("Ricettario.pro"))),
                     QByteArray("rovinato"));
            QCOMPARE(lines(w).size(), 1);

            m_messages->clear();
            QVERIFY(clickButton(w, "btnRipristina"));
            QCOMPARE(m_messages->texts(), (QStringList{texts::restoreQuestion, texts::restored}));
            QCOMPARE(m_messages->shown.last().kind, MessageKind::Information);
            // The restore brought back the contents of the copy made at t0.
            QCOMPARE(readFile(programFile(QStringLiteral("Ricettario.pro"))),
                     QByteArray(12718, 'r'));
            // The copy made before the restore is listed first: the restore can be undone.
            QCOMPARE(lines(w).value(0),
                     QStringLiteral("02/03/2026 10:00   3 file   0,0 MB   prima del ripristino"));
        });
    }

    // A folder inside the program folder is refused, a temporary folder is accepted and receives
    // the next copy, and answering No to the later question clears it.
    void chooseAndClearTheSecondFolder()
    {
        QTemporaryDir usb;
        QWidget *l = launcher();
        l->show();
        QVERIFY(QTest::qWaitForWindowExposed(l));
        // The folder is expected back with native separators in the message, in secondFolder and
        // in lblCartella.
        const QString native = QDir::toNativeSeparators(usb.path());
        withCopiesWindow(l, [&](QWidget *w) {
            // A folder inside the program folder is refused.
            const QString inside = programFile(QStringLiteral("Documenti_Allegati"));
            QVERIFY(QDir().mkpath(inside));
            const auto refused = onNextModal([&](QWidget *d) {
                auto *chooser = qobject_cast<QFileDialog *>(d);
                QVERIFY(chooser);
                chooser->setDirectory(inside);
                // QFileDialog::accept is protected, so it is called through the public QDialog
                // slot; being virtual, the call still runs QFileDialog's own accept.
                static_cast<QDialog *>(chooser)->accept();
            });
            QVERIFY(clickButton(w, "btnCartella"));
            QCOMPARE(m_messages->texts(), QStringList{texts::insideProgram});
            QCOMPARE(backup::secondFolder(), QString());

            m_messages->clear();
            const auto chosen = onNextModal([&](QWidget *d) {
                auto *chooser = qobject_cast<QFileDialog *>(d);
                QVERIFY(chooser);
                QCOMPARE(chooser->windowTitle(),
                         QStringLiteral(
                             "Scegliere la cartella in cui fare anche le copie di sicurezza."));
                chooser->setDirectory(usb.path());
                static_cast<QDialog *>(chooser)->accept();
            });
            QVERIFY(clickButton(w, "btnCartella"));
            QCOMPARE(m_messages->texts(), QStringList{texts::secondChosen.arg(native)});
            QCOMPARE(backup::secondFolder(), native);
            QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblCartella"))->text(),
                     QStringLiteral("Seconda cartella delle copie: %1").arg(native));

            // The next copy goes to both places.
            QVERIFY(clickButton(w, "btnCopiaOra"));
            // The copy made after choosing the folder is complete in the second folder's copies
            // place as well.
            QCOMPARE(backup::completeCopies(backup::placeOf(usb.path())).size(), 1);

            m_messages->clear();
            // No answers the question asked about the folder already set: the folder is cleared
            // and the label returns to nessuna.
            m_messages->answerNext(MessageAnswer::No);
            QVERIFY(clickButton(w, "btnCartella"));
            QCOMPARE(m_messages->texts(),
                     (QStringList{texts::secondQuestion.arg(native), texts::secondCleared}));
            QCOMPARE(backup::secondFolder(), QString());
            QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblCartella"))->text(),
                     QStringLiteral("Seconda cartella delle copie: nessuna."));
        });
    }
};

// QTEST_MAIN builds the application object and runs every private slot, with init and cleanup
// around each test.
QTEST_MAIN(TestCopie)
#include "tst_copie.moc"
