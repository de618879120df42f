/*
 * Drives the table reservation window through Qt Test, with one private slot per behaviour: the
 * year panel, the field filters and exit rules, the Enter chain, saving, duplicating, navigating,
 * the clock fill, the mail confirmation, closing, hints, lists opened with the mouse, help, and a
 * damaged archive. Each test builds its own Fixture. The Fixture registers the app windows, takes
 * the reservation window and the launcher from the window registry, fixes the clock and records
 * message boxes, and it drops all windows when it is destroyed. Tests find controls by object name
 * and read or write field text through ArchiveWindow's helpers. They then check the recorded
 * messages and the archive file through RecordFile.
 */
#include "TestSupport.h"

#include "archive/ArchiveWindow.h"
#include "archive/RecordFile.h"
#include "core/Clock.h"
#include "core/Picture.h"
#include "core/WindowSet.h"
#include "reservations/Prenotazioni.h"
#include "reservations/ReservationRecord.h"
#include "shell/AppWindows.h"
#include "shell/Avvio.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

using brisvola::MessageButtons;
using brisvola::MessageKind;

// The texts the user reads, as documented.
namespace texts {
// Every text is compared whole against what the window shows, so each character must match, the
// line breaks included.
const QString fourDigits =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QString saved = QStringLiteral("La scheda corrente è stata salvata in archivio.");
const QString updated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString duplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");
const QString april31 =
    QStringLiteral("Attenzione: la data 31/04/2024 non esiste.\n\r\n\rPer poter salvare la "
                   "scheda è necessario indicare una data valida.");
const QString endHour =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'ora di fine pasto.");
const QString emptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString noAddress = QStringLiteral(
    "Attenzione: per inviare la conferma di prenotazione al cliente è necessario indicare "
    "l'indirizzo di posta elettronica.");
const QString noCustomer = QStringLiteral("Attenzione: per inviare la conferma di prenotazione è "
                                          "necessario indicare il nome del cliente.");
const QString noMailProgram = QStringLiteral(
    "Attenzione: non è stato possibile aprire il programma di posta elettronica.\r\n\r\nVerificare "
    "che nel computer sia installato e configurato un programma di posta elettronica.");
// The body expected from the fields emailConfirmation sets: customer "Bar & Grill #1? Rossi", 6
// persons, day 05, March, 20:07. The year 2024 comes from the open archive, not from the clock.
const QString body = QStringLiteral(
    "Gentile Cliente, la presente è per confermare la prenotazione effettuata presso il nostro "
    "locale a nome di Bar & Grill #1? Rossi per n. 6 persone. Le confermiamo la data del 05 "
    "Marzo 2024 alle ore 20:07. Ringraziandola per la preferenza accordataci, le porgiamo "
    "cordiali saluti.");
} // namespace texts

namespace {

// Looks up a descendant by object name and type. The default QWidget lets callers skip naming the
// class. A missing control calls qFatal, which aborts the whole run instead of failing one test,
// so a renamed control stops every test after it.
template <class T = QWidget> T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

// The reservation window shown from the launcher, the year 2024 open.
struct Fixture
{
    // Holds the archive files; path() names the 2024 one inside it.
    TempProgramFolder folder;
    // Fixed at 10 December 2026, 10:00, which is why the year box first reads 2026 and the quick
    // fill needs the clock set explicitly.
    FixedClock clock{QDateTime(QDate(2026, 12, 10), QTime(10, 0))};
    // Tests read the text, kind and buttons of each message box from here, and clear it between
    // steps to check only newer boxes.
    MessageRecorder messages;
    // Not deleted by the fixture; the destructor hands all windows back through destroyWindows.
    TfrmPrenotazioni *window = nullptr;
    QWidget *launcher = nullptr;

    Fixture()
    {
        // Must run before the launcher registration below, so that the later registration is the
        // one used.
        brisvola::registerAppWindows();
        // The launcher is a stand-in, declared after the real one so that it is the one made.
        brisvola::registerWindow(QStringLiteral("TfrmAvvio"), [] { return new QWidget; });
        launcher = brisvola::window(QStringLiteral("TfrmAvvio"));
        window = brisvola::window<TfrmPrenotazioni>(QStringLiteral("TfrmPrenotazioni"));
    }
    // Dropping the windows here lets the next test's Fixture register and build them afresh.
    ~Fixture() { brisvola::destroyWindows(); }
    // Shows the window and makes it active; false when it does not come on screen.
    [[nodiscard]] bool show()
    {
        window->show();
        // On the offscreen platform the window may not be exposed at once; a false result lets
        // QVERIFY fail the test instead of checking an unseen window.
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        // Focus checks rely on QApplication::focusWidget, which reports focus only inside the
        // active window.
        QApplication::setActiveWindow(window);
        return true;
    }
    // Shows the window and opens the year's archive through its button; false when the window
    // does not come on screen.
    [[nodiscard]] bool open(const QString &year = QStringLiteral("2024"))
    {
        if (!show())
            return false;
        // The year is written directly, bypassing the key filter. The result only says the button
        // was clicked, so callers that care whether the year was accepted check messages or
        // panels.
        window->txtAnno->setText(year);
        return clickButton(window, "btnApri");
    }
    QString text(const char *name) const
    {
        // fieldText reads combo boxes, line edits and labels alike, so tests need not know a
        // control's class; set() works the same way through setFieldText.
        return ArchiveWindow::fieldText(child(window, QLatin1StringView(name)));
    }
    void set(const char *name, const QString &value)
    {
        ArchiveWindow::setFieldText(child(window, QLatin1StringView(name)), value);
    }
    // Clicks a named button of the window; false when it is missing or disabled.
    [[nodiscard]] bool click(const char *name) { return clickButton(window, name); }
    // A card that passes every check.
    void fill(const QString &customer = QStringLiteral("Mario Rossi"))
    {
        set("txtGiornoRit", QStringLiteral("15"));
        set("txtMeseRit", QStringLiteral("Marzo"));
        set("txtOreRit", QStringLiteral("20"));
        set("txtMinutiRit", QStringLiteral("30"));
        set("txtCliente", customer);
        set("txtRecapito", QStringLiteral("333 1234567"));
    }
    // Tied to the 2024 archive only; a test opening another year would need another file name.
    QString path() const { return folder.file(QStringLiteral("2024.tav")); }
    // A new RecordFile is made on each call, so every count or read sees the file as it now is on
    // disk.
    RecordFile file() const { return RecordFile(path(), reservations::reservationLayout()); }
    QWidget *focused() const { return QApplication::focusWidget(); }
};

} // namespace

// QTEST_MAIN runs these slots in declaration order. keyFiltersAndExitRules runs once per row added
// by its _data slot.
class TestReservationWindow : public QObject
{
    Q_OBJECT
private slots:
    void startingPanelOpensTheYear();
    void everyControlIsThere();
    void keyFiltersAndExitRules_data();
    void keyFiltersAndExitRules();
    void listsHaveNoEntrySelectedOnEntering();
    void enterChainAndHighlight();
    void saveChecksAndDefaults();
    void duplicateThenSaveAppends();
    void navigation();
    void quickFillAtASetClock();
    void emailConfirmation();
    void closingReturnsToTheLauncherAndStartsAgain();
    void hints();
    void listsOpenWithTheMouse();
    void helpAndLauncherTile();
    void unreadableRecordIsShownAndKept();
};

// Start panel first. The year box shows the clock's 2026, letters typed into it are dropped
// ("2a02x4" becomes "2024"), and a three-digit year is refused with the panel kept. Then 2024
// opens the card panel.
void TestReservationWindow::startingPanelOpensTheYear()
{
    Fixture f;
    QVERIFY(f.show());
    QCOMPARE(f.window->windowTitle(), QStringLiteral(" Brisvola - Registro prenotazioni tavoli"));
    QVERIFY(f.window->panAvvio->isVisible());
    QVERIFY(!f.window->panContainer->isVisible());
    QCOMPARE(f.window->txtAnno->text(), QStringLiteral("2026"));
    QCOMPARE(f.focused(), f.window->txtAnno);
    QCOMPARE(child<QLabel>(f.window, "lblIstruzioni")->text(),
             QStringLiteral("In questo ambiente è possibile registrare le prenotazioni dei "
                            "tavoli effettuate dai propri clienti."));
    QCOMPARE(child<QLabel>(f.window, "lblApri")->text(),
             QStringLiteral("Indicare l'anno solare e premere Apri."));

    // Letters do not reach the year; three digits are refused.
    f.window->txtAnno->clear();
    // keyClicks goes through the key filter, unlike setText, so the dropped letters prove the
    // filter.
    QTest::keyClicks(f.window->txtAnno, QStringLiteral("2a02x4"));
    QCOMPARE(f.window->txtAnno->text(), QStringLiteral("2024"));
    f.window->txtAnno->setText(QStringLiteral("202"));
    QVERIFY(f.click("btnApri"));
    QCOMPARE(f.messages.texts(), QStringList{texts::fourDigits});
    QVERIFY(f.window->panAvvio->isVisible());
    QCOMPARE(f.focused(), f.window->txtAnno);

    f.messages.clear();
    f.window->txtAnno->setText(QStringLiteral("2024"));
    QVERIFY(f.click("btnApri"));
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.window->windowTitle(),
             QStringLiteral(" Brisvola - Registro prenotazioni tavoli anno 2024"));
    QCOMPARE(f.window->lblFile->text(), f.path());
    QVERIFY(!f.window->panAvvio->isVisible());
    QVERIFY(f.window->panContainer->isVisible());
    QCOMPARE(f.text("lblAnnoRit"), QStringLiteral("2024"));
    QCOMPARE(f.text("lblAnnoRic"), QStringLiteral("2024"));
    // A new card, and the file is not touched yet.
    QCOMPARE(f.text("txtOreRit"), QStringLiteral("00"));
    QCOMPARE(f.text("txtMinutiRic"), QStringLiteral("00"));
    QCOMPARE(f.text("txtStato"), QStringLiteral("Confermata"));
    QCOMPARE(f.text("txtPersone"), QStringLiteral("0"));
    QCOMPARE(f.text("txtTotale"), QStringLiteral("0,00"));
    QVERIFY(f.text("lblPosizione").isEmpty());
    QCOMPARE(f.focused()->objectName(), QStringLiteral("txtGiornoRit"));
    // Opening a year does not create its file; the first save does.
    QVERIFY(!QFile::exists(f.path()));
    QCOMPARE(child<QLabel>(f.window, "panInfo")->text(),
             QStringLiteral("Pronto per stampare una nuova scheda..."));
}

// Each field's maximum length, bold 12-point font and presence is checked, along with the list
// sizes, the buttons and which date labels are hidden.
void TestReservationWindow::everyControlIsThere()
{
    Fixture f;
    QVERIFY(f.open());
    const QList<std::pair<const char *, int>> fields = {
        {"txtGiornoRit", 2},    {"txtMeseRit", 10},       {"txtOreRit", 2},
        {"txtMinutiRit", 2},    {"txtStato", 50},         {"txtCliente", 50},
        {"txtRecapito", 50},    {"txtPersone", 3},        {"txtMenu", 250},
        {"txtEmail", 120},      {"txtSegnalazioni", 250}, {"txtIntolleranze", 250},
        {"txtPreferenze", 250}, {"txtTavoli", 250},       {"txtCameriere", 50},
        {"txtNote", 250},       {"txtOreRic", 2},         {"txtMinutiRic", 2},
        {"txtTotale", 15}};
    for (const auto &[name, max] : fields) {
        QWidget *w = child(f.window, QLatin1StringView(name));
        // A combo box is checked through its line edit. A non-editable combo has none, so e stays
        // null and QVERIFY2 fails with the control's name.
        auto *e = qobject_cast<QLineEdit *>(w);
        if (auto *c = qobject_cast<QComboBox *>(w))
            e = c->lineEdit();
        QVERIFY2(e && e->maxLength() == max, name);
        QVERIFY2(w->font().bold() && w->font().pointSize() == 12, name);
    }
    QCOMPARE(child<QComboBox>(f.window, "txtMeseRit")->count(), 12);
    QCOMPARE(child<QComboBox>(f.window, "txtMeseRit")->itemText(11), QStringLiteral("Dicembre"));
    // 31 days; the minute list's item 59 and the hour list's item 23 show they run from 00 upward.
    QCOMPARE(child<QComboBox>(f.window, "txtGiornoRit")->count(), 31);
    QCOMPARE(child<QComboBox>(f.window, "txtMinutiRit")->itemText(59), QStringLiteral("59"));
    QCOMPARE(child<QComboBox>(f.window, "txtOreRic")->itemText(23), QStringLiteral("23"));
    QCOMPARE(child<QComboBox>(f.window, "txtStato")->itemText(0), QStringLiteral("Da confermare"));
    QCOMPARE(child<QComboBox>(f.window, "txtMenu")->itemText(2), QStringLiteral("Cena"));
    // findChild is used instead of child so that a missing button fails only this test rather than
    // aborting the run.
    for (const char *name : {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdAnteprima",
                             "cmdStampa", "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo",
                             "cmdEsporta", "cmdGuida", "cmdEsci", "cmdEmail", "impRitiro"})
        QVERIFY2(f.window->findChild<QToolButton *>(QLatin1StringView(name)), name);
    // These labels exist but stay hidden; child would abort if they were missing.
    for (const char *name : {"lblAnnoRic", "lblDataRit", "lblDataRic", "lblOraRit", "lblOraRic"})
        QVERIFY2(!child(f.window, QLatin1StringView(name))->isVisible(), name);
    QVERIFY(child(f.window, "lblAnnoRit")->isVisible());
    QVERIFY(!child(f.window, "grpDataRic")->isVisible());
    // The end-date day and month exist even though their group is hidden; saving fills them, as
    // saveChecksAndDefaults shows.
    QVERIFY(child(f.window, "txtGiornoRic"));
    QVERIFY(child(f.window, "txtMeseRic"));
}

void TestReservationWindow::keyFiltersAndExitRules_data()
{
    // The control, the text it holds first, the keys typed into it, its text then; the control
    // the focus goes to next and the text left behind ("" for no control: it is not left).
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leaveTo");
    QTest::addColumn<QString>("left");
    // Typing changes nothing in the lists; Backspace empties them, but not the state.
    QTest::newRow("day takes no typing") << "txtGiornoRit"
                                         << "15"
                                         << "a7"
                                         << "15"
                                         << ""
                                         << "";
    // "a7" is refused and the Backspace then empties the list, so the text ends up empty rather
    // than "15".
    QTest::newRow("Backspace empties the day") << "txtGiornoRit"
                                               << "15"
                                               << "a7\b"
                                               << ""
                                               << ""
                                               << "";
    QTest::newRow("month takes no typing") << "txtMeseRit"
                                           << ""
                                           << "Marzolino"
                                           << ""
                                           << ""
                                           << "";
    // With start asItIs the hour keeps its default "00", and "x" leaves it unchanged.
    QTest::newRow("hour takes no typing") << "txtOreRit" << asItIs << "x"
                                          << "00"
                                          << ""
                                          << "";
    // The state starts as "Confermata"; neither Backspace nor typing changes it.
    QTest::newRow("Backspace leaves the state") << "txtStato" << asItIs << "\bAnnullata"
                                                << "Confermata"
                                                << ""
                                                << "";
    // A value not in the list is emptied as the field is left.
    QTest::newRow("month off the list") << "txtMeseRit"
                                        << "marzo"
                                        << "" << asItIs << "txtPersone"
                                        << "";
    // Persons take digits only, and become 0 when left empty.
    QTest::newRow("persons digits only") << "txtPersone"
                                         << ""
                                         << "1a2"
                                         << "12"
                                         << ""
                                         << "";
    // Nothing is typed; leaving to txtTotale turns the empty persons field into "0".
    QTest::newRow("persons left empty") << "txtPersone"
                                        << ""
                                        << ""
                                        << ""
                                        << "txtTotale"
                                        << "0";
    // The amount takes digits and the comma, and is normalised as it is left.
    QTest::newRow("amount") << "txtTotale"
                            << ""
                            << "7x,5"
                            << "7,5"
                            << "txtEmail"
                            << "7,50";
    // "1,2,3" does not parse as an amount, so leaving sets it to "0,00".
    QTest::newRow("amount that is no number") << "txtTotale"
                                              << "1,2,3"
                                              << "" << asItIs << "txtEmail"
                                              << "0,00";
    // The meal is free text.
    QTest::newRow("meal") << "txtMenu"
                          << "Cena"
                          << " di gala"
                          << "Cena di gala"
                          << ""
                          << "";
    // The address loses its blanks at every keystroke.
    QTest::newRow("address") << "txtEmail"
                             << ""
                             << " a@b.it "
                             << "a@b.it"
                             << ""
                             << "";
    // An address the program put in with blanks loses them as the field is left.
    QTest::newRow("address left") << "txtEmail"
                                  << "  c@d.it "
                                  << "" << asItIs << "txtSegnalazioni"
                                  << "c@d.it";
}

// Sets the start text unless it is asItIs, types the keys, and compares the result unless typed is
// asItIs. Then, when leaveTo names a control, it moves the focus there and compares the text left
// behind.
void TestReservationWindow::keyFiltersAndExitRules()
{
    QFETCH(QString, control);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, leaveTo);
    QFETCH(QString, left);
    Fixture f;
    QVERIFY(f.open());
    if (start != asItIs)
        f.set(qPrintable(control), start);
    const std::optional<QString> shown = typeInto(f.window, control, keys);
    // Fails with the control's name when typeInto gives back no text for it.
    QVERIFY2(shown, qPrintable(control));
    if (typed != asItIs)
        QCOMPARE(*shown, typed);
    // Rows with no control to leave to only test typing.
    if (leaveTo.isEmpty())
        return;
    // Moving the focus away is what triggers the exit rule of the control being left.
    child(f.window, leaveTo)->setFocus();
    const std::optional<QString> after = controlText(f.window, control);
    QVERIFY(after);
    QCOMPARE(*after, left);
}

// A value is set first so that each list has a selection to lose; entering the list must clear it
// to index -1.
void TestReservationWindow::listsHaveNoEntrySelectedOnEntering()
{
    Fixture f;
    QVERIFY(f.open());
    for (const auto &[name, value] :
         {std::pair{"txtGiornoRit", "15"}, std::pair{"txtMenu", "Cena"}}) {
        f.set(name, QString::fromUtf8(value));
        auto *list = child<QComboBox>(f.window, QString::fromLatin1(name));
        list->setFocus();
        QCOMPARE(list->currentIndex(), -1);
    }
}

// The chain's last name repeats the first, so Return on txtTotale must wrap back to the start day.
void TestReservationWindow::enterChainAndHighlight()
{
    Fixture f;
    QVERIFY(f.open());
    const QStringList chain = {
        "txtGiornoRit",    "txtMeseRit",      "txtOreRit",     "txtMinutiRit", "txtStato",
        "txtCliente",      "txtRecapito",     "txtPersone",    "txtMenu",      "txtEmail",
        "txtSegnalazioni", "txtIntolleranze", "txtPreferenze", "txtTavoli",    "txtCameriere",
        "txtNote",         "txtOreRic",       "txtMinutiRic",  "txtTotale",    "txtGiornoRit"};
    child(f.window, chain[0])->setFocus();
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget *from = f.focused();
        QVERIFY(from);
        // The highlight's name is "eff" plus the control name after its three-letter prefix; for
        // example, "txtCliente" gives "effCliente". It must be visible while that control has
        // focus and hidden after Return.
        const QString eff = QStringLiteral("eff") + from->objectName().mid(3);
        QVERIFY2(child(f.window, eff)->isVisible(), qPrintable(eff));
        QTest::keyClick(from, Qt::Key_Return);
        QCOMPARE(f.focused()->objectName(), chain[i]);
        QVERIFY2(!child(f.window, eff)->isVisible(), qPrintable(eff));
    }
}

// Saving refuses 31 April and an emptied end hour, returning the focus to the field at fault. Once
// the card is valid, empty persons, amount and state get their defaults. A second save of the same
// card updates it in place.
void TestReservationWindow::saveChecksAndDefaults()
{
    Fixture f;
    QVERIFY(f.open());
    // 31 April: a plain message box, nothing written.
    f.fill();
    f.set("txtGiornoRit", QStringLiteral("31"));
    f.set("txtMeseRit", QStringLiteral("Aprile"));
    QVERIFY(f.click("cmdSalva"));
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.last(), texts::april31);
    // The date error is a plain box with only an Ok button.
    QCOMPARE(f.messages.shown.last().kind, MessageKind::Plain);
    QCOMPARE(f.messages.shown.last().buttons, MessageButtons::Ok);
    QCOMPARE(f.focused()->objectName(), QStringLiteral("txtGiornoRit"));
    // Either no file or an empty one is accepted, since the refused save must write no record.
    QVERIFY(!QFile::exists(f.path()) || f.file().count() == 0);

    // An end hour emptied with Backspace is refused.
    f.set("txtGiornoRit", QStringLiteral("30"));
    auto *endHour = child<QComboBox>(f.window, "txtOreRic");
    endHour->setFocus();
    // Backspace empties the end-hour list, which the save check then refuses.
    QTest::keyClick(endHour, Qt::Key_Backspace);
    QVERIFY(f.click("cmdSalva"));
    QCOMPARE(f.messages.last(), texts::endHour);
    QCOMPARE(f.focused(), endHour);

    // The untouched card saves with 00:00, and the empty persons, amount and state get theirs.
    f.set("txtOreRic", QStringLiteral("00"));
    f.set("txtPersone", QString());
    f.set("txtTotale", QString());
    f.set("txtStato", QString());
    QVERIFY(f.click("cmdSalva"));
    QCOMPARE(f.messages.last(), texts::saved);
    QCOMPARE(f.text("lblPosizione"), QStringLiteral("1"));
    // The end date is copied from the start date (30/04/2024), including into the hidden end-day
    // field.
    const Record r = f.file().read(1);
    QCOMPARE(r.text("OraRic"), QStringLiteral("00:00"));
    QCOMPARE(r.text("DataRit"), QStringLiteral("30/04/2024"));
    QCOMPARE(r.text("DataRic"), QStringLiteral("30/04/2024"));
    QCOMPARE(r.text("Persone"), QStringLiteral("0"));
    QCOMPARE(r.text("Totale"), QStringLiteral("0,00"));
    QCOMPARE(r.text("Stato"), QStringLiteral("Confermata"));
    QCOMPARE(f.text("txtStato"), QStringLiteral("Confermata"));
    QCOMPARE(f.text("lblDataRit"), QStringLiteral("30/04/2024"));
    QCOMPARE(f.text("txtGiornoRic"), QStringLiteral("30"));

    // The card already holds position 1, so this save rewrites record 1: the message changes and
    // the count stays 1.
    f.set("txtNote", QStringLiteral("compleanno"));
    QVERIFY(f.click("cmdSalva"));
    QCOMPARE(f.messages.last(), texts::updated);
    QCOMPARE(f.file().count(), 1);
    QCOMPARE(f.file().read(1).text("Note"), QStringLiteral("compleanno"));
}

// Duplicating is refused before the first save. After saving, duplicating clears the date and
// position but keeps the other fields. Saving then appends record 2 and leaves record 1
// byte-for-byte unchanged.
void TestReservationWindow::duplicateThenSaveAppends()
{
    Fixture f;
    QVERIFY(f.open());
    QVERIFY(f.click("cmdDuplica"));
    QCOMPARE(f.messages.last(),
             QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                            "che questa è stata inserita in archivio."));
    f.fill();
    f.set("txtTavoli", QStringLiteral("7 e 8"));
    QVERIFY(f.click("cmdSalva"));
    // The raw bytes are kept so the later save can be shown not to touch record 1.
    const QByteArray original = f.file().read(1).bytes();
    QVERIFY(f.click("cmdDuplica"));
    QCOMPARE(f.messages.last(), texts::duplicated);
    QVERIFY(f.text("txtGiornoRit").isEmpty());
    QVERIFY(f.text("txtMeseRit").isEmpty());
    QVERIFY(f.text("lblPosizione").isEmpty());
    QCOMPARE(f.text("txtTavoli"), QStringLiteral("7 e 8"));
    QCOMPARE(f.focused()->objectName(), QStringLiteral("txtGiornoRit"));
    f.set("txtGiornoRit", QStringLiteral("22"));
    f.set("txtMeseRit", QStringLiteral("Marzo"));
    QVERIFY(f.click("cmdSalva"));
    QCOMPARE(f.messages.last(), texts::saved);
    QCOMPARE(f.file().count(), 2);
    QCOMPARE(f.text("lblPosizione"), QStringLiteral("2"));
    QCOMPARE(f.file().read(1).bytes(), original);
    QCOMPARE(f.file().read(2).text("DataRit"), QStringLiteral("22/03/2024"));
    QCOMPARE(f.file().read(2).text("Tavoli"), QStringLiteral("7 e 8"));
}

// The first-card button reports the empty archive. Three cards are then saved and walked through
// with first, next, last and previous. Unsaved edits are dropped on moving away.
void TestReservationWindow::navigation()
{
    Fixture f;
    QVERIFY(f.open());
    QVERIFY(f.click("cmdPrimo"));
    QCOMPARE(f.messages.last(), texts::emptyArchive);
    for (const char *name : {"Anna", "Bruno", "Carla"}) {
        QVERIFY(f.click("cmdNuovo"));
        f.fill(QLatin1StringView(name));
        QVERIFY(f.click("cmdSalva"));
    }
    QVERIFY(f.click("cmdPrimo"));
    QCOMPARE(f.text("txtCliente"), QStringLiteral("Anna"));
    QCOMPARE(f.text("lblPosizione"), QStringLiteral("1"));
    QVERIFY(f.click("cmdAvanti"));
    QCOMPARE(f.text("txtCliente"), QStringLiteral("Bruno"));
    QVERIFY(f.click("cmdUltimo"));
    QCOMPARE(f.text("txtCliente"), QStringLiteral("Carla"));
    QCOMPARE(f.text("lblPosizione"), QStringLiteral("3"));
    // The last card shows its saved start date, 15/03/2024, and the open year.
    QCOMPARE(f.text("lblDataRit"), QStringLiteral("15/03/2024"));
    QCOMPARE(f.text("lblAnnoRit"), QStringLiteral("2024"));
    QVERIFY(f.click("cmdIndietro"));
    QCOMPARE(f.text("txtCliente"), QStringLiteral("Bruno"));
    // Navigating away drops the edits without a question.
    f.set("txtCliente", QStringLiteral("Zeno"));
    QVERIFY(f.click("cmdAvanti"));
    QVERIFY(f.click("cmdIndietro"));
    QCOMPARE(f.text("txtCliente"), QStringLiteral("Bruno"));
}

void TestReservationWindow::quickFillAtASetClock()
{
    Fixture f;
    QVERIFY(f.open());
    // Set after opening 2024, with a clock year of 2026, to show the quick fill takes the day and
    // time but not the year.
    f.clock.set(QDateTime(QDate(2026, 3, 5), QTime(20, 7)));
    QVERIFY(f.click("impRitiro"));
    // Day and minutes are zero-padded ("05", "07") and the month is given by name.
    QCOMPARE(f.text("txtGiornoRit"), QStringLiteral("05"));
    QCOMPARE(f.text("txtMeseRit"), QStringLiteral("Marzo"));
    QCOMPARE(f.text("txtOreRit"), QStringLiteral("20"));
    QCOMPARE(f.text("txtMinutiRit"), QStringLiteral("07"));
    // The year stays the open archive's.
    QCOMPARE(f.text("lblAnnoRit"), QStringLiteral("2024"));
}

void TestReservationWindow::emailConfirmation()
{
    Fixture f;
    // Made before the window is opened; catcher.opened then holds every mailto URL the window asks
    // to open.
    UrlCatcher catcher({QStringLiteral("mailto")});
    QVERIFY(f.open());
    QVERIFY(f.click("cmdEmail"));
    // The address is checked before the customer, and each refusal moves the focus to the missing
    // field.
    QCOMPARE(f.messages.last(), texts::noAddress);
    QCOMPARE(f.focused()->objectName(), QStringLiteral("txtEmail"));
    f.set("txtEmail", QStringLiteral("mario@esempio.it"));
    QVERIFY(f.click("cmdEmail"));
    QCOMPARE(f.messages.last(), texts::noCustomer);
    QCOMPARE(f.focused()->objectName(), QStringLiteral("txtCliente"));
    QVERIFY(catcher.opened.isEmpty());

    // Unsaved fields; a name holding "&", "#" and "?" reaches the mail program whole.
    f.set("txtCliente", QStringLiteral("Bar & Grill #1? Rossi"));
    f.set("txtPersone", QStringLiteral("6"));
    f.set("txtGiornoRit", QStringLiteral("05"));
    f.set("txtMeseRit", QStringLiteral("Marzo"));
    f.set("txtOreRit", QStringLiteral("20"));
    f.set("txtMinutiRit", QStringLiteral("07"));
    QVERIFY(f.click("cmdEmail"));
    QCOMPARE(catcher.opened.size(), 1);
    const QUrl &url = catcher.opened[0];
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), QStringLiteral("mario@esempio.it"));
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Conferma prenotazione tavoli"));
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), texts::body);
    QCOMPARE(query.queryItems().size(), 2);
    // A successful send adds no message after the earlier refusal.
    QVERIFY(f.messages.texts().endsWith(texts::noCustomer)); // and nothing after it

    // A system without a mail program: the same link is handed over, and a warning says why
    // nothing opened.
    RefusingShell shell;
    f.messages.clear();
    QVERIFY(f.click("cmdEmail"));
    QCOMPARE(shell.asked, QList<QUrl>{url});
    QCOMPARE(f.messages.texts(), QStringList{texts::noMailProgram});
    QCOMPARE(f.messages.shown[0].kind, MessageKind::Warning);
    QCOMPARE(f.messages.shown[0].buttons, MessageButtons::OkCancel);
}

// The exit button hides the window and shows the launcher. Showing the window again brings back
// the year panel reset, with a title without the year and the clock's year in the box. The close
// box behaves the same way.
void TestReservationWindow::closingReturnsToTheLauncherAndStartsAgain()
{
    Fixture f;
    QVERIFY(f.open());
    QVERIFY(f.click("cmdEsci"));
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.launcher->isVisible());
    // The window is shown again through showInstead, with f.launcher as the second argument,
    // rather than by plain show().
    brisvola::showInstead(f.window, f.launcher);
    QVERIFY(QTest::qWaitForWindowExposed(f.window));
    QVERIFY(f.window->panAvvio->isVisible());
    QVERIFY(!f.window->panContainer->isVisible());
    QCOMPARE(f.window->windowTitle(), QStringLiteral(" Brisvola - Registro prenotazioni tavoli"));
    QCOMPARE(f.window->txtAnno->text(), QStringLiteral("2026"));
    // The close box of the window does the same.
    f.window->close();
    QVERIFY(f.launcher->isVisible());
}

// A mouse move over each button shows its hint in panInfo; moving over the section shape clears
// it.
void TestReservationWindow::hints()
{
    Fixture f;
    QVERIFY(f.open());
    auto *info = child<QLabel>(f.window, "panInfo");
    // The offscreen screen is smaller than the panel: the window is made as large as the panel.
    f.window->setWindowState(Qt::WindowNoState);
    f.window->resize(1100, 760);
    const QList<std::pair<const char *, const char *>> hints = {
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando "
                       "i dati correnti."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdEmail", "Invia al cliente una e-mail di conferma prenotazione."},
        {"impRitiro", "Inserisci la data e l'ora corrente."},
    };
    for (const auto &[name, hint] : hints) {
        QWidget *w = child(f.window, QLatin1StringView(name));
        // The move event is built at a point inside the button and sent straight to it.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QCOMPARE(info->text(), QString::fromUtf8(hint));
    }
    // Moving over a plain section, not a button, must empty the hint.
    QTest::mouseMove(child(f.window, "shpSezione02"), QPoint(3, 3));
    QVERIFY(info->text().isEmpty());
}

// A click on a list's arrow, sent to the window as the mouse sends it, opens the list, and a click
// on a month chooses it: nothing lies over the arrows (the year beside the month once did).
void TestReservationWindow::listsOpenWithTheMouse()
{
    Fixture f;
    QVERIFY(f.open());
    f.window->setWindowState(Qt::WindowNoState);
    f.window->resize(1100, 760);
    // Gives the resize time to settle before arrow positions are computed.
    QTest::qWait(20);
    for (const char *name :
         {"txtGiornoRit", "txtMeseRit", "txtOreRit", "txtMinutiRit", "txtStato", "txtOreRic"}) {
        auto *list = child<QComboBox>(f.window, QLatin1StringView(name));
        // The option is filled as the combo box fills it for painting, so subControlRect gives the
        // arrow's place under the current style.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.subControls = QStyle::SC_All;
        const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxArrow, list);
        // The click is sent to the window handle at the arrow's window position. The window's own
        // hit testing then decides which widget receives it, so any control lying over the arrow
        // would take the click and the list would stay shut.
        QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, {},
                          list->mapTo(f.window, arrow.center()));
        QTRY_VERIFY2(list->view()->isVisible(), name);
        if (QLatin1StringView(name) == QLatin1String("txtMeseRit")) {
            // An open list takes no release for a double-click interval, as for the user.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QAbstractItemView *view = list->view();
            // Row 2 is March, since the month list runs from row 0 to row 11 ("Dicembre").
            const QModelIndex march = view->model()->index(2, 0);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(march).center());
            QTRY_VERIFY(!view->isVisible());
            QCOMPARE(f.text("txtMeseRit"), QStringLiteral("Marzo"));
        } else {
            // The popup is closed so it does not take the next list's click.
            list->hidePopup();
        }
    }
}

// The help dialog opens from the start panel's image and, after the year is opened, from the help
// button; the checks inside the lambda run on that dialog. Then the app windows are rebuilt, and
// the real launcher's tile opens the reservation window on its year panel.
void TestReservationWindow::helpAndLauncherTile()
{
    Fixture f;
    QVERIFY(f.show());
    for (const char *button : {"imgGuida", "cmdGuida"}) {
        if (QLatin1StringView(button) == QLatin1String("cmdGuida"))
            QVERIFY(f.open());
        // onNextModal receives the checks for the next modal dialog, so it must be set up before
        // the click that opens the dialog.
        const auto expected = onNextModal([](QWidget *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TfrmGuida"));
            QCOMPARE(child<QLabel>(d, "lblTitolo")->text(),
                     QStringLiteral("App Prenotazione Tavoli"));
            const QString text = child<QPlainTextEdit>(d, "txtGuida")->toPlainText();
            QVERIFY(text.startsWith(QStringLiteral(
                "L'app Prenotazione Tavoli mette a disposizione un ambiente per la registrazione "
                "delle prenotazioni di colazioni, pranzi e cene.")));
            QVERIFY(text.contains(QStringLiteral(
                "l'intero archivio annuale delle prenotazioni può essere esportato in un file di "
                "Excel.")));
            // After the documented paragraphs, the covers and the customers who did not come.
            QVERIFY(text.endsWith(
                QStringLiteral("dice quante volte e quando è successo l'ultima volta.")));
        });
        QVERIFY(f.click(button));
    }

    // The launcher's "Prenotazione Tavoli" tile opens the window on its year panel.
    f.window->close();
    // Windows are dropped and registered again without the fixture's own launcher, so the launcher
    // made here is a TfrmAvvio, which the QVERIFY below checks.
    brisvola::destroyWindows();
    brisvola::registerAppWindows();
    auto *launcher = brisvola::window<TfrmAvvio>(QStringLiteral("TfrmAvvio"));
    QVERIFY(launcher);
    launcher->show();
    auto *tile = child<brisvola::Picture>(launcher, "btnApp06");
    QVERIFY(tile->isEnabled());
    // The click must show the reservation window, hide the launcher and start on the year panel.
    QTest::mouseClick(tile, Qt::LeftButton);
    auto *window = brisvola::window<TfrmPrenotazioni>(QStringLiteral("TfrmPrenotazioni"));
    QVERIFY(window->isVisible());
    QVERIFY(!launcher->isVisible());
    QVERIFY(window->panAvvio->isVisible());
}

// A file holding one record whose date and amount do not convert, followed by bytes that do not
// form a whole record, must open and show that record. Saving it is refused, and the file stays
// byte-for-byte as it was.
void TestReservationWindow::unreadableRecordIsShownAndKept()
{
    Fixture f;
    // A record whose date and amount do not convert, then the start of a record cut short.
    Record bad(reservations::reservationLayout());
    bad.setText("GiornoRit", QStringLiteral("ab"));
    bad.setText("MeseRit", QStringLiteral("Marzo"));
    bad.setText("AnnoRit", QStringLiteral("2024"));
    bad.setText("DataRit", QStringLiteral("ab/03/2024"));
    bad.setText("OreRit", QStringLiteral("20"));
    bad.setText("MinutiRit", QStringLiteral("00"));
    bad.setText("OreRic", QStringLiteral("22"));
    bad.setText("MinutiRic", QStringLiteral("00"));
    bad.setText("Cliente", QStringLiteral("Mario Rossi"));
    bad.setText("Recapito", QStringLiteral("333"));
    bad.setText("Totale", QStringLiteral("1,2,3"));
    {
        QFile file(f.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bad.bytes());
        // Trailing bytes; the last-card button still lands on position 1, so they are not counted
        // as a record.
        file.write(QByteArray(700, 'z'));
    }
    // The bytes are captured before the window opens, so a write made either while opening or
    // while saving would show in the final comparison.
    const QByteArray before = [&] {
        QFile file(f.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(f.open());
    QVERIFY(f.click("cmdUltimo"));
    QCOMPARE(f.text("lblPosizione"), QStringLiteral("1"));
    QCOMPARE(f.text("txtCliente"), QStringLiteral("Mario Rossi"));
    // The amount is shown as stored, not set to "0,00" as typing into the field would.
    QCOMPARE(f.text("txtTotale"), QStringLiteral("1,2,3"));
    QVERIFY(f.click("cmdSalva"));
    // The refusal names the stored date text, "ab/03/2024", as it is.
    QCOMPARE(
        f.messages.last(),
        QStringLiteral("Attenzione: la data ab/03/2024 non esiste.\n\r\n\rPer poter salvare la "
                       "scheda è necessario indicare una data valida."));
    QFile file(f.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// QTEST_MAIN builds the QApplication the widgets need and runs the slots. The moc include below is
// needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestReservationWindow)
#include "tst_reservationwindow.moc"
