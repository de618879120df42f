// The access windows, the launcher and the help, information and credits windows, driven by
// their object names.
#include "TestSupport.h"

#include "core/Crypt.h"
#include "core/FileChooser.h"
#include "core/Help.h"
#include "core/HelpTopics.h"
#include "core/IniFile.h"
#include "core/LauncherBackground.h"
#include "core/PasswordStore.h"
#include "core/Picture.h"
#include "core/ProgramFolder.h"
#include "core/WindowSet.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "shell/StartUp.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QUrlQuery>
#include <QtTest>

#include <functional>

// The texts the user reads, as documented.
namespace texts {
const QString passwordReadError =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                   "password. Si consiglia di reinstallare il software.");
const QString passwordNotConfirmed =
    QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' "
                   "necessario reinserire entrambi i valori.");
const QString passwordUnsupported =
    QStringLiteral("Attenzione: la nuova password non può superare 255 caratteri e può contenere "
                   "soltanto lettere, cifre e simboli dell'alfabeto latino.");
const QString passwordWrong = QStringLiteral("Attenzione: password errata.");
const QString manualNotOpened = QStringLiteral(
    "Attenzione: non è stato possibile aprire il file Guida.pdf.\r\n\r\nVerificare che nel "
    "computer sia installato un programma per leggere i file PDF.");
const QString noMailProgram = QStringLiteral(
    "Attenzione: non è stato possibile aprire il programma di posta elettronica.\r\n\r\nVerificare "
    "che nel computer sia installato e configurato un programma di posta elettronica.");
const QString siteNotOpened = QStringLiteral(
    "Attenzione: non è stato possibile aprire il sito Internet www.brisvola.it.\r\n\r\nVerificare "
    "che nel computer sia installato un programma per navigare in Internet.");
} // namespace texts

using namespace brisvola;

namespace {

// Searches all descendants of w (findChild is recursive by default) for a T with that object name;
// on a miss it logs both the wanted name and the window's name, so a renamed widget shows up in
// the test log.
template <class T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qWarning("no child %s in %s", name, qPrintable(w->objectName()));
    return c;
}

// Makes a shown window active; false when it does not come on screen.
[[nodiscard]] bool activate(QWidget *w)
{
    // Waits until the window system has mapped the window and gives up with false after the
    // default timeout, so callers wrap this in QVERIFY instead of checking focus on a window that
    // never appeared.
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    // Key events and QApplication::focusWidget only reach the active window, and processEvents
    // delivers the activation and focus events before the caller's first check.
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
    return true;
}

// Sends one key event per character with Qt::Key_unknown and the character as its text, so the
// line edit inserts exactly that text, spaces and non-Latin symbols included; it appends at the
// cursor and never clears the edit first.
void typeInto(QLineEdit *edit, const QString &text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// What Return does depends on the window: in the password window it submits, in the change window
// it only moves the focus.
void pressEnter(QWidget *w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

// A window has a close box when it asks for one, or when it does not customize its decorations at
// all; for example flags with CustomizeWindowHint and only WindowTitleHint give false.
bool hasCloseBox(const QWidget *w)
{
    return w->windowFlags().testFlag(Qt::WindowCloseButtonHint) ||
           !w->windowFlags().testFlag(Qt::CustomizeWindowHint);
}

// Runs check on the modal dialog that the next action opens, then closes it with its button.
// Keep the expectation while the action runs: the test fails where it expected the dialog when
// none comes.
ModalExpectation onNextDialog(std::function<void(QWidget *)> check, bool *seen,
                              std::source_location where = std::source_location::current())
{
    // The lambda sets seen before running check, and a failing QCOMPARE inside check only returns
    // from check, so the dialog is still closed by its btnChiudi button and the modal loop can
    // end.
    return onNextModal(
        [check, seen](QWidget *dialog) {
            *seen = true;
            check(dialog);
            if (auto *close = dialog->findChild<QPushButton *>(QStringLiteral("btnChiudi")))
                QTest::mouseClick(close, Qt::LeftButton);
        },
        where);
}

} // namespace

// Each slot runs between init and cleanup, so every test gets a fresh program folder, a fresh
// message recorder and a store holding BENVENUTITUTTI; windows are fetched by their registered
// object names.
class TestShellWindows : public QObject
{
    Q_OBJECT

    TempProgramFolder *m_folder = nullptr;
    // Records the message boxes shown; tests read texts(), last() and each entry's kind and
    // buttons.
    MessageRecorder *m_messages = nullptr;
    // Built once in initTestCase and destroyed in cleanupTestCase; it catches the https, mailto
    // and file URLs the program asks to open, and init clears its list before each test.
    std::optional<UrlCatcher> m_urls;

    TfrmPassword *password() { return window<TfrmPassword>(QStringLiteral("TfrmPassword")); }
    QWidget *launcher() { return window(QStringLiteral("TfrmAvvio")); }
    QWidget *change() { return window(QStringLiteral("TfrmCambiaPassword")); }

    // False when the store cannot be saved.
    [[nodiscard]] bool writeStore(const QString &plain)
    {
        // The password is stored scrambled in section Accesso, key Valore, of the store file in
        // the program folder; the tests then log in against it with any case and surrounding
        // spaces.
        IniFile store(programFile(password::storeFileName));
        store.setValue(QStringLiteral("Accesso"), QStringLiteral("Valore"), Crypt::Scramble(plain));
        return store.save();
    }

private slots:
    void initTestCase()
    {
        // Only the shell's own windows: the apps' windows are stood in for by plain widgets.
        registerWindow(QStringLiteral("TfrmPassword"), [] { return new TfrmPassword; });
        registerWindow(QStringLiteral("TfrmAvvio"), [] { return new TfrmAvvio; });
        registerWindow(QStringLiteral("TfrmCambiaPassword"), [] { return new TfrmCambiaPassword; });
        m_urls.emplace(QStringList{"https", "mailto", "file"});
    }

    void cleanupTestCase() { m_urls.reset(); }

    void init()
    {
        // The folder is created before writeStore, which writes into the program folder, so each
        // test starts from its own store and changes made by one test do not reach the next.
        m_folder = new TempProgramFolder;
        m_messages = new MessageRecorder;
        m_urls->opened.clear();
        QVERIFY(writeStore(QStringLiteral("BENVENUTITUTTI")));
    }

    void cleanup()
    {
        // Windows are destroyed before the recorder and folder they may still use.
        destroyWindows();
        delete m_messages;
        delete m_folder;
    }

    void passwordWindowLayout()
    {
        TfrmPassword *w = password();
        // Fixed outer size; together with the missing close box it checks the window's frame
        // settings.
        QCOMPARE(w->size(), QSize(388, 405));
        QVERIFY(!hasCloseBox(w));
        QVERIFY(w->windowTitle().contains(QStringLiteral("Brisvola")));
        QCOMPARE(child<QPushButton>(w, "cmdOK")->text(), QStringLiteral("OK"));
        QCOMPARE(child<QPushButton>(w, "cmdEsci")->text(), QStringLiteral("Esci"));
        QCOMPARE(child<QPushButton>(w, "btnCambiaPassword")->text(),
                 QStringLiteral("Cambia password"));
        QCOMPARE(child<QLabel>(w, "lblIstruzioni")->text(),
                 QStringLiteral("Immetti la password e premi OK."));
        auto *txt = child<QLineEdit>(w, "txtPassword");
        QCOMPARE(txt->echoMode(), QLineEdit::Password);
        QVERIFY(txt->font().bold());
        QCOMPARE(txt->font().pointSize(), 14);
    }

    void okEnabledOnlyWhenNotBlank()
    {
        TfrmPassword *w = password();
        w->show();
        QVERIFY(activate(w));
        auto *txt = child<QLineEdit>(w, "txtPassword");
        auto *ok = child<QPushButton>(w, "cmdOK");
        // The password edit has the focus as soon as the window is active.
        QCOMPARE(QApplication::focusWidget(), txt);
        QVERIFY(!ok->isEnabled());
        // Three spaces still leave OK disabled, so the blank check ignores whitespace.
        typeInto(txt, QStringLiteral("   "));
        QVERIFY(!ok->isEnabled());
        pressEnter(txt); // blank: Enter does nothing
        QVERIFY(m_messages->shown.isEmpty());
        QVERIFY(w->isVisible());
        typeInto(txt, QStringLiteral("x"));
        QVERIFY(ok->isEnabled());
        // clear() disables OK too, so the enabled state follows every text change, not only typed
        // keys.
        txt->clear();
        QVERIFY(!ok->isEnabled());
    }

    void wrongPasswordThenRight()
    {
        TfrmPassword *w = password();
        w->show();
        QVERIFY(activate(w));
        auto *txt = child<QLineEdit>(w, "txtPassword");
        // Only a prefix of the stored password, so it is refused with a plain message.
        typeInto(txt, QStringLiteral("benvenuti"));
        pressEnter(txt);
        QCOMPARE(m_messages->texts(), QStringList{QStringLiteral("Attenzione: password errata.")});
        QCOMPARE(m_messages->shown.first().kind, MessageKind::Plain);
        // After a refusal the edit is emptied and focused again and the window stays open.
        QVERIFY(txt->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), txt);
        QVERIFY(w->isVisible());

        // The stored value is BENVENUTITUTTI, so surrounding spaces and mixed case are accepted.
        typeInto(txt, QStringLiteral(" BenvenutiTutti "));
        QTest::mouseClick(child<QPushButton>(w, "cmdOK"), Qt::LeftButton);
        // Success adds no message: the count is still the single refusal.
        QCOMPARE(m_messages->shown.size(), 1);
        // The launcher takes over and the password window hides.
        QVERIFY(launcher()->isVisible());
        QVERIFY(!w->isVisible());
    }

    void brokenStoreGivesReadingError()
    {
        // Overwrites the store written by init with a value that is not scrambled output, so
        // reading it fails.
        IniFile store(programFile(password::storeFileName));
        store.setValue(QStringLiteral("Accesso"), QStringLiteral("Valore"),
                       QStringLiteral("NONHEX"));
        QVERIFY(store.save());
        TfrmPassword *w = password();
        w->show();
        QVERIFY(activate(w));
        auto *txt = child<QLineEdit>(w, "txtPassword");
        typeInto(txt, QStringLiteral("benvenutitutti"));
        pressEnter(txt);
        QCOMPARE(m_messages->last(), texts::passwordReadError);
        // A read error does not even create the launcher window.
        QVERIFY(!existingWindow(QStringLiteral("TfrmAvvio")));
    }

    void changeWindowFlows()
    {
        TfrmPassword *w = password();
        w->show();
        QVERIFY(activate(w));
        // The change window replaces the login window rather than opening above it.
        QTest::mouseClick(child<QPushButton>(w, "btnCambiaPassword"), Qt::LeftButton);
        QWidget *c = change();
        QVERIFY(c->isVisible());
        QVERIFY(!w->isVisible());
        // The title starts with a space, as the other windows' titles do.
        QCOMPARE(c->windowTitle(), QStringLiteral(" Cambia password"));
        QCOMPARE(c->size(), QSize(411, 418));
        QVERIFY(!hasCloseBox(c));
        QVERIFY(activate(c));

        auto *oldPw = child<QLineEdit>(c, "txtPasswordOld");
        auto *newPw = child<QLineEdit>(c, "txtPasswordNew");
        auto *confirm = child<QLineEdit>(c, "txtConferma");
        auto *effOld = child<QWidget>(c, "effPasswordOld");
        auto *effNew = child<QWidget>(c, "effPasswordNew");
        auto *effConferma = child<QWidget>(c, "effConferma");
        auto *ok = child<QPushButton>(c, "cmdOK");
        QCOMPARE(child<QPushButton>(c, "cmdEsci")->text(), QStringLiteral("Chiudi"));

        // Enter goes round the three edits; the yellow rectangle follows the focus.
        QCOMPARE(QApplication::focusWidget(), oldPw);
        // The eff widgets are the yellow rectangles; only the one beside the focused edit is
        // visible.
        QVERIFY(effOld->isVisible() && !effNew->isVisible() && !effConferma->isVisible());
        pressEnter(oldPw);
        QCOMPARE(QApplication::focusWidget(), newPw);
        QVERIFY(!effOld->isVisible() && effNew->isVisible());
        pressEnter(newPw);
        QCOMPARE(QApplication::focusWidget(), confirm);
        QVERIFY(effConferma->isVisible() && !effNew->isVisible());
        // Enter on the last edit wraps the focus back to the first.
        pressEnter(confirm);
        QCOMPARE(QApplication::focusWidget(), oldPw);

        // OK only with all three filled.
        QVERIFY(!ok->isEnabled());
        typeInto(oldPw, QStringLiteral("sbagliata"));
        typeInto(newPw, QStringLiteral("tavola8"));
        QVERIFY(!ok->isEnabled());
        // Whitespace in the confirmation does not count as filled.
        typeInto(confirm, QStringLiteral("  "));
        QVERIFY(!ok->isEnabled());
        // typeInto appends, so the confirmation now holds two spaces followed by tavola8; the old
        // password is checked first, so that difference does not matter for the next click.
        typeInto(confirm, QStringLiteral("tavola8"));
        QVERIFY(ok->isEnabled());

        QTest::mouseClick(ok, Qt::LeftButton);
        // A wrong old password empties only the old-password edit; the new one is kept.
        QCOMPARE(m_messages->last(), QStringLiteral("Attenzione: vecchia password errata."));
        QVERIFY(oldPw->text().isEmpty());
        QCOMPARE(newPw->text(), QStringLiteral("tavola8"));
        QCOMPARE(QApplication::focusWidget(), oldPw);

        typeInto(oldPw, QStringLiteral("benvenutitutti"));
        // The confirmation differs only in case, which counts as a mismatch, so this comparison is
        // case-sensitive although the login is not.
        confirm->setText(QStringLiteral("Tavola8"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(m_messages->last(), texts::passwordNotConfirmed);
        // A mismatch empties both new-password edits, keeps the old one and focuses the new one.
        QVERIFY(newPw->text().isEmpty() && confirm->text().isEmpty());
        QCOMPARE(oldPw->text(), QStringLiteral("benvenutitutti"));
        QCOMPARE(QApplication::focusWidget(), newPw);

        // setText skips typing; the euro sign is outside the accepted characters, so the new
        // password is refused.
        newPw->setText(QStringLiteral("prezzo€"));
        confirm->setText(QStringLiteral("prezzo€"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(m_messages->last(), texts::passwordUnsupported);
        QVERIFY(newPw->text().isEmpty() && confirm->text().isEmpty());

        typeInto(newPw, QStringLiteral("tavola8"));
        typeInto(confirm, QStringLiteral("tavola8"));
        // Enter on the confirmation does not submit: the count stays at the three errors so far.
        pressEnter(confirm); // Enter only moves the focus
        QCOMPARE(m_messages->shown.size(), 3);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(m_messages->last(),
                 QStringLiteral("Modifica della password completata con successo."));
        // Every message of the change window, the success included, is a plain one.
        for (const auto &m : m_messages->shown)
            QCOMPARE(m.kind, MessageKind::Plain);

        // Back at the password window, empty and focused; only the new password opens.
        QVERIFY(!c->isVisible());
        QVERIFY(w->isVisible());
        QVERIFY(activate(w));
        auto *txt = child<QLineEdit>(w, "txtPassword");
        QVERIFY(txt->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), txt);
        // After the change the old password no longer opens.
        typeInto(txt, QStringLiteral("benvenutitutti"));
        pressEnter(txt);
        QCOMPARE(m_messages->last(), texts::passwordWrong);
        // The new password was stored as tavola8; typed in capitals it still opens, as the login
        // ignores case.
        typeInto(txt, QStringLiteral("TAVOLA8"));
        pressEnter(txt);
        QVERIFY(launcher()->isVisible());
    }

    void changeWindowCloseShowsLoginAgain()
    {
        TfrmPassword *w = password();
        w->show();
        QVERIFY(activate(w));
        // This text is discarded when the change window sends the user back.
        typeInto(child<QLineEdit>(w, "txtPassword"), QStringLiteral("abc"));
        QTest::mouseClick(child<QPushButton>(w, "btnCambiaPassword"), Qt::LeftButton);
        QWidget *c = change();
        QVERIFY(activate(c));
        typeInto(child<QLineEdit>(c, "txtPasswordOld"), QStringLiteral("qualcosa"));
        // Leaving with Chiudi shows no message and returns to an emptied login window.
        QTest::mouseClick(child<QPushButton>(c, "cmdEsci"), Qt::LeftButton);
        QVERIFY(!c->isVisible());
        QVERIFY(w->isVisible());
        QVERIFY(child<QLineEdit>(w, "txtPassword")->text().isEmpty());
        QVERIFY(m_messages->shown.isEmpty());

        // Shown again, the change window starts empty.
        QTest::mouseClick(child<QPushButton>(w, "btnCambiaPassword"), Qt::LeftButton);
        // c is the same window object as before, so the reopened window has emptied the text typed
        // earlier.
        QVERIFY(child<QLineEdit>(c, "txtPasswordOld")->text().isEmpty());
    }

    void launcherTiles()
    {
        // Tile 02 opens the window registered as TfrmRicette; registering it here makes it a plain
        // widget that goes back to the launcher when it closes.
        QWidget *l = launcher();
        // Tile 02 opens a stand-in app window; tile 08's window is not declared here.
        registerWindow(QStringLiteral("TfrmRicette"), [] {
            auto *app = new QWidget;
            returnToLauncherOnClose(app);
            return app;
        });
        l->show();
        QVERIFY(activate(l));
        QCOMPARE(l->windowTitle(), QStringLiteral("Brisvola"));
        // The launcher opens maximized around a panel of fixed size.
        QVERIFY(l->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(child<QWidget>(l, "panContainer")->size(), QSize(995, 692));

        const QStringList numbers{"02", "03", "04", "06", "07", "08"};
        for (const QString &n : numbers) {
            auto *img = l->findChild<Picture *>(QStringLiteral("imgApp") + n);
            auto *btn = l->findChild<Picture *>(QStringLiteral("btnApp") + n);
            QVERIFY(img && btn);
            QCOMPARE(img->size(), QSize(258, 164));
            QCOMPARE(btn->size(), QSize(258, 45));
            // Each picture sits inside its own 320 by 228 tile frame.
            QCOMPARE(img->parentWidget()->size(), QSize(320, 228));
        }
        auto *img02 = child<Picture>(l, "imgApp02");
        auto *btn02 = child<Picture>(l, "btnApp02");
        auto *img08 = child<Picture>(l, "imgApp08");
        QVERIFY(img02->isEnabled() && btn02->isEnabled());
        // Tile 08 has no window to open, so both its picture and its button are disabled.
        QVERIFY(!img08->isEnabled() && !child<Picture>(l, "btnApp08")->isEnabled());

        // A disabled tile does nothing.
        QTest::mouseClick(img08, Qt::LeftButton);
        QVERIFY(l->isVisible());

        // Picture and button open the same window; its close box brings the launcher back.
        for (Picture *p : {img02, btn02}) {
            QTest::mouseClick(p, Qt::LeftButton);
            QWidget *app = existingWindow(QStringLiteral("TfrmRicette"));
            QVERIFY(app && app->isVisible());
            QVERIFY(!l->isVisible());
            // Closing the app window brings the launcher back through returnToLauncherOnClose.
            app->close();
            QVERIFY(!app->isVisible());
            QVERIFY(l->isVisible());
        }
    }

    // The launcher's background (also the services calendar's and its summaries') keeps its panel
    // in the middle as the window is resized, at the edge on a side where the window is smaller.
    void launcherPanelCentred_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("panel");
        QTest::newRow("larger") << QSize(1195, 792) << QPoint(100, 50);
        // The panel is 995 by 692, so the margins are halved and rounded down: 1000 - 995 = 5
        // gives x = 2, and 700 - 692 = 8 gives y = 4; in the larger row 200 / 2 = 100 and 100 / 2
        // = 50.
        QTest::newRow("odd margins") << QSize(1000, 700) << QPoint(2, 4);
        // A side that is smaller than the panel puts it at the edge, x = 0, instead of a negative
        // offset.
        QTest::newRow("narrower") << QSize(800, 792) << QPoint(0, 50);
        QTest::newRow("lower") << QSize(1195, 600) << QPoint(100, 0);
        QTest::newRow("smaller") << QSize(640, 480) << QPoint(0, 0);
    }

    void launcherPanelCentred()
    {
        QFETCH(QSize, window);
        QFETCH(QPoint, panel);
        // A large top-level parent, so the background is never clipped by its window while it is
        // resized.
        QWidget screen;
        screen.resize(1600, 1000);
        // Owned by screen through the parent, so it is deleted with it at the end of the slot.
        auto *background = new brisvola::LauncherBackground(QStringLiteral("panContainer"),
                                                            brisvola::launcherPanelSize, &screen);
        background->resize(1395, 892);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(background->panel(), child<QWidget>(background, "panContainer"));
        // Starting from 1395 by 892 the margins are 400 / 2 = 200 and 200 / 2 = 100; QTRY_COMPARE
        // keeps processing events until the layout has caught up.
        QTRY_COMPARE(background->panel()->pos(), QPoint(200, 100));
        background->resize(window);
        QTRY_COMPARE(background->panel()->pos(), panel);
        // The panel keeps its size even when the window is smaller than it.
        QCOMPARE(background->panel()->size(), QSize(995, 692));
    }

    void launcherIcons()
    {
        QWidget *l = launcher();
        l->show();
        QVERIFY(activate(l));
        for (const char *name : {"imgInfo", "imgGuida", "imgCopyright", "imgSito", "imgEsci"})
            QCOMPARE(child<Picture>(l, name)->cursor().shape(), Qt::PointingHandCursor);

        QTest::mouseClick(child<Picture>(l, "imgSito"), Qt::LeftButton);
        // The site link goes to the system through QDesktopServices and lands in the catcher.
        QCOMPARE(m_urls->opened, QList<QUrl>{QUrl(TfrmAvvio::webSite())});

        bool seen = false;
        {
            // Kept in a block so the expectation lasts exactly through the click that should open
            // the modal dialog.
            const ModalExpectation dialog = onNextDialog(
                [](QWidget *d) {
                    QCOMPARE(d->objectName(), QStringLiteral("TfrmGuida"));
                    QCOMPARE(d->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(),
                             QStringLiteral("Uno sguardo a Brisvola"));
                    QVERIFY(d->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))
                                ->toPlainText()
                                .startsWith(QStringLiteral("Brisvola è un software rivolto")));
                },
                &seen);
            QTest::mouseClick(child<Picture>(l, "imgGuida"), Qt::LeftButton);
        }
        // Proves the check ran, not only that no check failed.
        QVERIFY(seen);

        seen = false;
        {
            const ModalExpectation dialog = onNextDialog(
                [](QWidget *d) {
                    QCOMPARE(d->objectName(), QStringLiteral("TfrmInfo"));
                    QCOMPARE(d->windowTitle(), QStringLiteral(" Informazioni su Brisvola"));
                    QCOMPARE(d->size(), QSize(473, 579));
                    QVERIFY(!hasCloseBox(d));
                    // The version is the build's project version.
                    QVERIFY(d->findChild<QLabel *>(QStringLiteral("lblDescrizione"))
                                ->text()
                                .endsWith(QStringLiteral("abituali.\n\nVersione 1.0")));
                    // The mail icon is clicked while the modal information window is still open,
                    // so its URL is recorded before the window closes.
                    QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("imgEmail")),
                                      Qt::LeftButton);
                },
                &seen);
            QTest::mouseClick(child<Picture>(l, "imgInfo"), Qt::LeftButton);
        }
        QVERIFY(seen);
        // Two entries so far: the site from the footer, then the mail link.
        QCOMPARE(m_urls->opened.size(), 2);
        const QUrl mail = m_urls->opened.last();
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), QStringLiteral("info@brisvola.it"));
        // The query values are compared fully decoded, so the URL encoding of spaces and
        // punctuation does not matter.
        const QUrlQuery query(mail);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Software Brisvola"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                 QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software "
                                "in oggetto:"));

        seen = false;
        {
            const ModalExpectation dialog = onNextDialog(
                [](QWidget *d) {
                    QCOMPARE(d->objectName(), QStringLiteral("TfrmSplash"));
                    QCOMPARE(d->size(), QSize(661, 467));
                    QVERIFY(d->windowTitle().startsWith(QStringLiteral(" Brisvola")));
                    // The credits window has two ways to the site, the text link and the picture,
                    // and each opens it once.
                    QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("lnkWeb")),
                                      Qt::LeftButton);
                    QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("imgWeb")),
                                      Qt::LeftButton);
                },
                &seen);
            QTest::mouseClick(child<Picture>(l, "imgCopyright"), Qt::LeftButton);
        }
        QVERIFY(seen);
        // mid(2) skips the site and mail URLs recorded earlier in this test.
        QCOMPARE(m_urls->opened.mid(2),
                 (QList<QUrl>{QUrl(TfrmAvvio::webSite()), QUrl(TfrmAvvio::webSite())}));
        QVERIFY(l->isVisible());
    }

    void helpWindow()
    {
        // A plain parent on the stack for the help dialog, checked at the end for leftover dialog
        // children.
        QWidget parent;
        bool seen = false;
        {
            const ModalExpectation dialog = onNextDialog(
                [this](QWidget *d) {
                    QCOMPARE(d->windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
                    QCOMPARE(d->size(), QSize(676, 598));
                    QVERIFY(!hasCloseBox(d));
                    auto *title = d->findChild<QLabel *>(QStringLiteral("lblTitolo"));
                    QCOMPARE(title->text(), QStringLiteral("App Calendario Servizi"));
                    QCOMPARE(title->font().pointSize(), 16);
                    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(220, 20, 60));
                    auto *text = d->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"));
                    QVERIFY(text->isReadOnly());
                    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
                    // The text is the topic's paragraphs joined with one blank line, so splitting
                    // on a blank line must give them back exactly.
                    const QStringList paragraphs =
                        text->toPlainText().split(QStringLiteral("\n\n"));
                    QCOMPARE(paragraphs,
                             helpTopic(QStringLiteral("App Calendario Servizi")).paragraphs);

                    // The link turns orange while pressed, dark blue again on release, and opens
                    // the manual in the program folder.
                    auto *link = d->findChild<LinkLabel *>(QStringLiteral("lnkWeb"));
                    QCOMPARE(link->text(), QStringLiteral("Visualizza guida in formato PDF"));
                    QCOMPARE(link->font().pointSize(), 14);
                    QTest::mousePress(link, Qt::LeftButton);
                    QCOMPARE(link->color(), QColor(0xFF, 0xA5, 0x00));
                    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0xFF, 0xA5, 0x00));
                    QTest::mouseRelease(link, Qt::LeftButton);
                    QCOMPARE(link->color(), QColor(0x00, 0x00, 0x8B));
                    // The press and release together make one click, which opened the manual once.
                    QCOMPARE(m_urls->opened.size(), 1);
                    // The PDF picture opens the same manual a second time.
                    QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("imgPDF")),
                                      Qt::LeftButton);
                },
                &seen);
            showHelp(&parent, QStringLiteral("App Calendario Servizi"));
        }
        QVERIFY(seen);
        // The manual is the Guida.pdf file in the program folder, asked for as a local file URL.
        const QUrl pdf = QUrl::fromLocalFile(QDir(programFolder()).filePath("Guida.pdf"));
        QCOMPARE(m_urls->opened, (QList<QUrl>{pdf, pdf}));
        QVERIFY(m_messages->shown.isEmpty()); // opened: nothing to say
        // The dialog is destroyed once closed.
        QVERIFY(!parent.findChild<QDialog *>());
    }

    void linksTheSystemCannotOpen()
    {
        // While this lives, the system refuses every URL; the requests go to asked instead of the
        // catcher.
        RefusingShell shell;
        QWidget *l = launcher();
        l->show();
        QVERIFY(activate(l));
        // The site from the launcher's footer; then the link of the help, information and
        // credits windows: the manual, the mail to the maker, the site again.
        QTest::mouseClick(child<Picture>(l, "imgSito"), Qt::LeftButton);
        // Each window is opened from its launcher icon and only its lnkWeb link is clicked.
        for (const char *icon : {"imgGuida", "imgInfo", "imgCopyright"}) {
            bool seen = false;
            {
                const ModalExpectation dialog = onNextDialog(
                    [](QWidget *d) {
                        QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("lnkWeb")),
                                          Qt::LeftButton);
                    },
                    &seen);
                QTest::mouseClick(child<Picture>(l, icon), Qt::LeftButton);
            }
            // The icon's name is the failure message, so the log says which window did not appear.
            QVERIFY2(seen, icon);
        }
        // Four requests in order: the footer site, the manual, the mail and the credits site.
        QCOMPARE(shell.asked.size(), 4);
        QCOMPARE(shell.asked[1], QUrl::fromLocalFile(QDir(programFolder()).filePath("Guida.pdf")));
        // Each refusal shows its own explanation, in the same order as the requests.
        QCOMPARE(m_messages->texts(), (QStringList{texts::siteNotOpened, texts::manualNotOpened,
                                                   texts::noMailProgram, texts::siteNotOpened}));
        // Refusals are warnings with only an OK button, unlike the plain messages of the password
        // windows.
        for (const auto &shown : m_messages->shown) {
            QCOMPARE(shown.kind, MessageKind::Warning);
            QCOMPARE(shown.buttons, MessageButtons::Ok);
        }
        // Nothing reached the catcher, so no refused link was retried through another path.
        QVERIFY(m_urls->opened.isEmpty());
        QVERIFY(l->isVisible());
    }

    void qtDialogsSpeakItalian()
    {
        // Returns true only when the Qt translations were loaded.
        QVERIFY(brisvola::installQtTranslations());
        QFileDialog chooser;
        brisvola::prepareFileChooser(chooser);
        // These names belong to the widget-based QFileDialog's own children, so the lookups work
        // only when that dialog is built rather than a native one.
        QCOMPARE(child<QLabel>(&chooser, "lookInLabel")->text(), QStringLiteral("Cerca in:"));
        QCOMPARE(child<QLabel>(&chooser, "fileNameLabel")->text(),
                 QStringLiteral("&Nome del file:"));
        // A throwaway message box shows that Qt's standard buttons are translated as well.
        QCOMPARE(QMessageBox(QMessageBox::Warning, QString(), QString(),
                             QMessageBox::Ok | QMessageBox::Cancel)
                     .button(QMessageBox::Cancel)
                     ->text(),
                 QStringLiteral("Annulla"));
        // The list's columns (name, size, type, date) read whole.
        auto *list = child<QTreeView>(&chooser, "treeView");
        // Column 1 is the size column of the file list.
        QCOMPARE(list->header()->sectionResizeMode(1), QHeaderView::ResizeToContents);
        // So do the places beside it.
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        auto *places = child<QListView>(&chooser, "sidebar");
        QVERIFY(places->model()->rowCount() > 0);
        // The sidebar is at least as wide as its widest place name, so no name is cut off.
        QVERIFY(places->viewport()->width() >= places->sizeHintForColumn(0));
    }

    void startUpShowsPasswordWindow()
    {
        // Start-up alone must bring the password window on screen with the focus in its edit.
        startUp();
        QWidget *w = existingWindow(QStringLiteral("TfrmPassword"));
        QVERIFY(w && w->isVisible());
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "txtPassword"));
        // The launcher is either not created yet or still hidden.
        QVERIFY(!existingWindow(QStringLiteral("TfrmAvvio")) ||
                !existingWindow(QStringLiteral("TfrmAvvio"))->isVisible());
        // The program's formats, whatever the machine's.
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        QCOMPARE(QLocale().toString(QDate(2026, 3, 7), QStringLiteral("dd/MM/yyyy")),
                 QStringLiteral("07/03/2026"));
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn, with init before
// and cleanup after each test.
QTEST_MAIN(TestShellWindows)
#include "tst_shell_windows.moc"
