/*
 * Drives the menu window of the program through its widgets and checks what the user sees and what
 * lands on disk. Each test slot creates a temporary program folder, seeds the menu and recipe
 * archives through RecordFile where it needs data, then clicks, types and presses keys on a
 * TfrmMenu. It compares the screen, the messages caught by MessageRecorder and the bytes of the
 * archive and export files. The helpers in the anonymous namespaces wrap the window (Window),
 * build and read records (Menu, addMenus, addRecipe, stored) and script the modal dialogs a click
 * opens (takeRecipe, exportedBytes). Each onNextModal expectation is created before the click that
 * opens its dialog and is held in a block that closes after that click returns.
 */
#include "archive/ArchiveWindow.h"
#include "archive/RecordFile.h"
#include "archive/RecordListPanel.h"
#include "core/WindowSet.h"
#include "menus/ExpMenu.h"
#include "menus/Menu.h"
#include "menus/MenuRecord.h"
#include "menus/MenuSegnalati.h"
#include "menus/TrovaMenu.h"
#include "recipes/AllergenFile.h"
#include "recipes/RecipeRecord.h"
#include "recipes/TrovaRicette.h"
#include "shell/AppWindows.h"

#include "ReportRecorder.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using brisvola::MessageAnswer;
using brisvola::MessageKind;

// The texts the user reads, as documented.
namespace texts {
// Every message below is compared exactly, so spacing, accents and the embedded newline and
// carriage-return pairs must match the window's own texts character for character.
const QString caption = QStringLiteral(" Brisvola - Stampa menu");
const QString readyHint = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QString inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString updated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString titleRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il titolo del menu.");
const QString refused = QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                       "soltanto dopo che questa è stata inserita in archivio.");
const QString duplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");
const QString emptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString archiveAccess =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");
const QString importHint = QStringLiteral("Importa i dati dall'archivio delle ricette.");
} // namespace texts

namespace {

// Pads k with zeros to at least two decimal digits, so 5 gives "05" and 10 gives "10", matching
// control and field suffixes such as txtNome05 or Prezzo10.
QString nn(int k)
{
    return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

// Owns one menu window for a test and finds its controls by object name.
struct Window
{
    // Each slot declares its Window after its TempProgramFolder, so the window is destroyed first,
    // while the folder still exists.
    std::unique_ptr<TfrmMenu> w{new TfrmMenu};

    // Searches every descendant of the window; a missing name stops the whole test run through
    // qFatal instead of failing one check, so a renamed control halts every slot.
    template <class T = QWidget> T *get(const QString &name) const
    {
        T *c = w->findChild<T *>(name);
        if (!c)
            qFatal("no control %s", qPrintable(name));
        return c;
    }
    QLineEdit *edit(const QString &name) const { return get<QLineEdit>(name); }
    QCheckBox *flag() const { return get<QCheckBox>(QStringLiteral("chkSegnalato")); }
    QString position() const { return get<QLabel>(QStringLiteral("lblPosizione"))->text(); }
    // Returns false when the window is never exposed or never becomes active, so callers can
    // QVERIFY it before any focus check.
    bool show() const
    {
        // The whole panel on the test screen, which is smaller than a desktop.
        w->setWindowState(Qt::WindowNoState);
        w->resize(1000, 760);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return false;
        // QApplication::focusWidget only reports focus inside the active window, so the window is
        // activated and awaited before tests read the focus.
        QApplication::setActiveWindow(w.get());
        return QTest::qWaitForWindowActive(w.get());
    }
};

// Holds the values of one menu record, in aggregate order title, season, warnings, extra fields,
// flag; {"Cena", "Inverno", {}, {}, true} therefore makes a flagged menu with no warnings.
struct Menu
{
    QString title;
    QString season;
    QString warnings;
    // Maps layout field names such as "Nome04" or "Prezzo01" to their text; the empty default lets
    // brace lists stop after the warnings.
    QHash<QString, QString> more = {};
    bool flagged = false;
};

// Appends the menus in list order, so archive positions follow that order: the fourth menu of
// findBySlotAndBringBack ends up at position 4.
void addMenus(const QList<Menu> &menus)
{
    // One RecordFile is opened for the whole list and every record is appended through it.
    RecordFile file(menus::archivePath(), menus::menuLayout());
    for (const Menu &m : menus) {
        Record r(menus::menuLayout());
        r.setText("Titolo", m.title);
        r.setText("Stagione", m.season);
        r.setText("Avvertenze", m.warnings);
        for (auto it = m.more.cbegin(); it != m.more.cend(); ++it)
            r.setText(it.key().toLatin1().constData(), it.value());
        // The flag is stored as the text "Sì" or "No", the same texts saveDuplicateBrowse reads
        // back after the window saves.
        r.setText("Segnalato", m.flagged ? QStringLiteral("Sì") : QStringLiteral("No"));
        file.append(r);
    }
}

// Appends one recipe with the course fixed to "Primo piatto"; composeAllergens writes allergens
// for index 1 after adding its pasta recipe first, relying on this append order.
void addRecipe(const QString &name, const QString &description, const QString &price)
{
    Record r(recipes::recipeLayout());
    r.setText("Nome", name);
    r.setText("Portata", QStringLiteral("Primo piatto"));
    r.setText("Descrizione", description);
    r.setText("Prezzo", price);
    RecordFile(recipes::archivePath(), recipes::recipeLayout()).append(r);
}

// Reads the record at a 1-based position straight from the file each time, so it always sees the
// last save: after the first insert, stored(1) is that menu.
Record stored(qint64 p)
{
    return RecordFile(menus::archivePath(), menus::menuLayout()).read(p);
}

// Takes recipe line 0 of a search with the given name criterion over slot's import arrow.
ModalExpectation takeRecipe(const QString &name, const QString &expectedKeyword)
{
    // The captures are copies because the lambda runs later, when the recipe search opens. It
    // checks the keyword label (e.g. "menu_04" for slot 4), types the name into txtNome, searches
    // and double-clicks result row 0.
    return onNextModal([name, expectedKeyword](QWidget *w) {
        auto *find = qobject_cast<TfrmTrovaRicette *>(w);
        // A failing QVERIFY or QCOMPARE here only leaves the lambda, but QtTest still records the
        // failure against the running slot.
        QVERIFY(find);
        QCOMPARE(find->lblMemory->text(), expectedKeyword);
        find->criterion(QStringLiteral("txtNome"))->setText(name);
        QVERIFY(clickButton(find, "btnCerca"));
        QVERIFY(doubleClickRow(find->results()->list(), 0));
    });
}

} // namespace

// Each private slot is one behaviour; QtTest runs them in declaration order, and each one builds
// its own folder and window, so no slot depends on another's files.
class TestMenuWindow : public QObject
{
    Q_OBJECT

private slots:
    void controlsAndShow();
    void hintsAndHighlight();
    void enterCycle();
    void saveDuplicateBrowse();
    void pastedTextStaysInItsField();
    void readOnlyFolderKeepsTheScreen();
    void takingOverADish();
    void findBySlotAndBringBack();
    void flaggedListFollowsTheFlag();
    void damagedArchiveOpensEverywhere();
    void exportBytes();
    void buttonsOpenTheirDialogs();
    void pagePrintsTheScreenAsTyped();
    void composeAllergens();
    void declaredAndReturnsToLauncher();
};

// Checks the static layout first and then what showing the window does to a screen left filled.
void TestMenuWindow::controlsAndShow()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QCOMPARE(f.w->windowTitle(), texts::caption);
    // Field capacities: name 120, description 250 and price 15 in each of the ten slots, and the
    // header and footer sizes listed; k = 1 yields txtNome01, txtDescrizione01 and txtPrezzo01.
    QList<std::pair<QString, int>> lengths = {{"txtTitolo", 120},    {"txtStagione", 50},
                                              {"txtCoperto", 15},    {"txtAvvertenze", 250},
                                              {"txtAllergeni", 250}, {"txtNote", 250}};
    for (int k = 1; k <= 10; ++k)
        lengths << std::pair{QStringLiteral("txtNome") + nn(k), 120}
                << std::pair{QStringLiteral("txtDescrizione") + nn(k), 250}
                << std::pair{QStringLiteral("txtPrezzo") + nn(k), 15};
    for (const auto &[name, length] : lengths)
        QCOMPARE(f.edit(name)->maxLength(), length);
    // All ten import arrows must be enabled on an empty, unsaved screen.
    for (int k = 1; k <= 10; ++k)
        QVERIFY(f.get<QAbstractButton>(QStringLiteral("impPietanza") + nn(k))->isEnabled());
    QCOMPARE(f.flag()->text(), QStringLiteral("Segnalato"));
    // These calls only check that the two icons exist, through the qFatal in get.
    f.get(QStringLiteral("icoSegnalato"));
    f.get(QStringLiteral("icoLogo"));
    QStringList captions;
    for (QLabel *l : f.w->findChildren<QLabel *>())
        captions << l->text();
    // Captions are gathered from every QLabel in the window and decoded from UTF-8 because of the
    // € and è they contain.
    for (const char *caption :
         {"Titolo menu:", "Stagione:", "Coperto: €", "Avvertenze:", "Nome pietanza", "Descrizione",
          "Prezzo", "Indicazioni su allergeni:", "Note a piè pagina:"})
        QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
    QCOMPARE(f.get<QLabel>(QStringLiteral("panInfo"))->text(), texts::readyHint);

    // Showing clears the screen: a menu left there is gone, the focus is in the title.
    f.edit(QStringLiteral("txtNome05"))->setText(QStringLiteral("avanzo"));
    // Leftovers in a slot, the flag and the position label are set before showing, so the clearing
    // done on show can be seen.
    f.flag()->setChecked(true);
    f.get<QLabel>(QStringLiteral("lblPosizione"))->setText(QStringLiteral("3"));
    QVERIFY(f.show());
    QVERIFY(f.edit(QStringLiteral("txtNome05"))->text().isEmpty());
    QVERIFY(!f.flag()->isChecked());
    QVERIFY(f.position().isEmpty());
    QCOMPARE(QApplication::focusWidget(), f.edit(QStringLiteral("txtTitolo")));

    // Tab order: the header, the slots row by row, the footer.
    QStringList tabs = {"txtTitolo", "chkSegnalato", "txtStagione", "txtCoperto", "txtAvvertenze"};
    for (int k = 1; k <= 10; ++k)
        tabs << QStringLiteral("txtNome") + nn(k) << QStringLiteral("txtDescrizione") + nn(k)
             << QStringLiteral("txtPrezzo") + nn(k);
    tabs << QStringLiteral("txtAllergeni") << QStringLiteral("txtNote");
    // Steps through nextInFocusChain and skips widgets that take no Tab focus or are hidden, the
    // same widgets Tab passes over.
    auto nextTab = [](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
        return w;
    };
    // Only consecutive pairs are checked, from txtTitolo through txtNote; where Tab goes after
    // txtNote is not tested here.
    for (qsizetype i = 0; i + 1 < tabs.size(); ++i)
        QCOMPARE(nextTab(f.get(tabs[i]))->objectName(), tabs[i + 1]);

    // A title of 120 characters can be typed; the 121st is refused.
    QTest::keyClicks(f.edit(QStringLiteral("txtTitolo")), QString(121, u'x'));
    // keyClicks types 121 characters one by one; maxLength 120 drops the last, leaving exactly
    // 120.
    QCOMPARE(f.edit(QStringLiteral("txtTitolo"))->text(), QString(120, u'x'));
    // Hitting the limit raises no message box.
    QVERIFY(messages.shown.isEmpty());
}

// Checks the hover hints in the status label and the colours of the edits when they have or lack
// focus.
void TestMenuWindow::hintsAndHighlight()
{
    TempProgramFolder folder;
    Window f;
    QVERIFY(f.show());
    // Pairs each control name with the hint panInfo must show while the mouse is over that
    // control; the two import arrows share one hint.
    const std::pair<const char *, const char *> hints[] = {
        {"cmdNuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per l'inserimento di una nuova scheda duplicando i "
                       "dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa del menu corrente."},
        {"cmdStampa", "Stampa il menu corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdSegnalati", "Visualizza il riepilogo dei menu segnalati."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
        {"chkSegnalato", "Spunta questa casella per segnalare il menu."},
        {"impPietanza01", "Importa i dati dall'archivio delle ricette."},
        {"impPietanza10", "Importa i dati dall'archivio delle ricette."},
        {"cmdAllergeni",
         "Compone le indicazioni sugli allergeni dai piatti del menu e dalle loro ricette."},
    };
    QLabel *info = f.get<QLabel>(QStringLiteral("panInfo"));
    for (const auto &[name, hint] : hints) {
        QWidget *c = f.get(QLatin1String(name));
        // Hovering the centre of the control shows its hint.
        QTest::mouseMove(c, c->rect().center());
        QCOMPARE(info->text(), QString::fromUtf8(hint));
        // Moving onto a point of panMenu must clear the hint, so a hint that stays behind fails at
        // the control that caused it.
        QTest::mouseMove(f.get(QStringLiteral("panMenu")), QPoint(2, 300));
        QVERIFY2(info->text().isEmpty(), name);
    }

    // Sky-blue frames; yellow with the focus; alice blue without, white for the footer pair.
    f.edit(QStringLiteral("txtDescrizione04"))->setFocus();
    // QTRY_COMPARE waits because the focus change reaches the window through events.
    QTRY_COMPARE(QApplication::focusWidget(), f.edit(QStringLiteral("txtDescrizione04")));
    // Expected colours: the focused edit yellow, header and slot edits alice blue, the two footer
    // edits white; every edit also carries the sky-blue #87CEEB frame.
    const std::pair<const char *, const char *> colours[] = {{"txtDescrizione04", "#ffff00"},
                                                             {"txtTitolo", "#f0f8ff"},
                                                             {"txtPrezzo10", "#f0f8ff"},
                                                             {"txtAllergeni", "#ffffff"},
                                                             {"txtNote", "#ffffff"}};
    for (const auto &[name, colour] : colours) {
        const QString style = f.edit(QLatin1String(name))->styleSheet();
        QVERIFY2(style.contains(QLatin1String(colour)), qPrintable(style));
        QVERIFY(style.contains(QLatin1String("#87CEEB")));
    }
    // Moving the focus to the footer turns txtNote yellow and returns txtDescrizione04 to its
    // unfocused colour.
    f.edit(QStringLiteral("txtNote"))->setFocus();
    QTRY_VERIFY(f.edit(QStringLiteral("txtNote"))->styleSheet().contains(QLatin1String("#ffff00")));
    QVERIFY(f.edit(QStringLiteral("txtDescrizione04"))
                ->styleSheet()
                .contains(QLatin1String("#f0f8ff")));
}

// Return follows its own order: unlike Tab it skips chkSegnalato, and after txtNote it wraps back
// to txtTitolo.
void TestMenuWindow::enterCycle()
{
    TempProgramFolder folder;
    Window f;
    QVERIFY(f.show());
    QStringList cycle = {"txtStagione", "txtCoperto", "txtAvvertenze"};
    for (int k = 1; k <= 10; ++k)
        cycle << QStringLiteral("txtNome") + nn(k) << QStringLiteral("txtDescrizione") + nn(k)
              << QStringLiteral("txtPrezzo") + nn(k);
    cycle << QStringLiteral("txtAllergeni") << QStringLiteral("txtNote")
          << QStringLiteral("txtTitolo");
    QCOMPARE(QApplication::focusWidget(), f.edit(QStringLiteral("txtTitolo")));
    for (const QString &next : std::as_const(cycle)) {
        // Each key goes to whatever holds the focus now, so every step depends on the previous
        // Return having moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

// Covers the empty archive, the title check, insert then overwrite, refused and accepted
// duplicates, and browsing.
void TestMenuWindow::saveDuplicateBrowse()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    // Browsing an archive that holds no record shows the empty-archive message.
    QTest::mouseClick(f.get<QAbstractButton>(QStringLiteral("cmdPrimo")), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{texts::emptyArchive});
    messages.clear();

    // A title of blanks: the warning, nothing filed.
    f.edit(QStringLiteral("txtTitolo"))->setText(QStringLiteral("   "));
    // A title of three spaces counts as missing, so the check looks at the trimmed title; the
    // filled slot does not make up for it.
    f.edit(QStringLiteral("txtNome01"))->setText(QStringLiteral("Risotto"));
    QVERIFY(clickButton(f.w.get(), "cmdSalva"));
    QCOMPARE(messages.texts(), QStringList{texts::titleRequired});
    QCOMPARE(messages.shown[0].kind, MessageKind::Warning);
    // After the warning the focus goes back to the title.
    QCOMPARE(QApplication::focusWidget(), f.edit(QStringLiteral("txtTitolo")));
    // Passes whether the failed save left no file or an empty one; in both cases nothing was
    // filed.
    QVERIFY(!QFile::exists(menus::archivePath()) ||
            RecordFile(menus::archivePath(), menus::menuLayout()).count() == 0);

    // New menu into an empty archive: position 1; again: overwritten.
    messages.clear();
    // The screen keeps the spaces around the title, but the archive stores it trimmed, as the
    // reads of stored(1) below show.
    f.edit(QStringLiteral("txtTitolo"))->setText(QStringLiteral(" Menu d'estate "));
    // The price edit accepts any text, and "quanto basta" is stored as typed.
    f.edit(QStringLiteral("txtPrezzo01"))->setText(QStringLiteral("quanto basta"));
    f.flag()->setChecked(true);
    QVERIFY(clickButton(f.w.get(), "cmdSalva"));
    // The first save into an empty archive sets position 1; the second save, with a position
    // shown, overwrites that record and reports the update message instead.
    QCOMPARE(f.position(), QStringLiteral("1"));
    QCOMPARE(f.edit(QStringLiteral("txtTitolo"))->text(), QStringLiteral(" Menu d'estate "));
    QVERIFY(clickButton(f.w.get(), "cmdSalva"));
    QCOMPARE(messages.texts(), (QStringList{texts::inserted, texts::updated}));
    QCOMPARE(stored(1).text("Titolo"), QStringLiteral("Menu d'estate"));
    QCOMPARE(stored(1).text("Prezzo01"), QStringLiteral("quanto basta"));
    QCOMPARE(stored(1).text("Segnalato"), QStringLiteral("Sì"));

    // Duplicate right after New: refused. Duplicate of a filed menu: unflagged, appended.
    messages.clear();
    // Nuovo clears the slots without asking anything.
    QVERIFY(clickButton(f.w.get(), "cmdNuovo"));
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(f.edit(QStringLiteral("txtPrezzo01"))->text().isEmpty());
    // With no position shown, Duplica is refused with a message and nothing changes.
    QVERIFY(clickButton(f.w.get(), "cmdDuplica"));
    QCOMPARE(messages.texts(), QStringList{texts::refused});
    messages.clear();
    // Ultimo reloads the filed menu, so the title comes back trimmed and the flag checked.
    QVERIFY(clickButton(f.w.get(), "cmdUltimo"));
    QCOMPARE(f.edit(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Menu d'estate"));
    QVERIFY(f.flag()->isChecked());
    // Duplicating clears the position and the flag but keeps every other field; the next save
    // appends at position 2 with "No" stored.
    QVERIFY(clickButton(f.w.get(), "cmdDuplica"));
    QCOMPARE(messages.texts(), QStringList{texts::duplicated});
    QVERIFY(f.position().isEmpty());
    QVERIFY(!f.flag()->isChecked());
    QCOMPARE(f.edit(QStringLiteral("txtPrezzo01"))->text(), QStringLiteral("quanto basta"));
    f.edit(QStringLiteral("txtTitolo"))->setText(QStringLiteral("Menu d'autunno"));
    QVERIFY(clickButton(f.w.get(), "cmdSalva"));
    QCOMPARE(f.position(), QStringLiteral("2"));
    QCOMPARE(stored(2).text("Segnalato"), QStringLiteral("No"));

    // Browsing fills every control and the flag.
    QVERIFY(clickButton(f.w.get(), "cmdPrimo"));
    // Primo reloads position 1 with its flag, and Avanti then loads position 2 and clears the
    // flag.
    QCOMPARE(f.position(), QStringLiteral("1"));
    QVERIFY(f.flag()->isChecked());
    QVERIFY(clickButton(f.w.get(), "cmdAvanti"));
    QCOMPARE(f.edit(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Menu d'autunno"));
    QVERIFY(!f.flag()->isChecked());
}

// Checks the length cut on paste and how characters are converted when filed.
void TestMenuWindow::pastedTextStaysInItsField()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    // A paste beyond the capacity is cut at it; characters outside code page 1252 are filed
    // as "?", the others whole.
    QLineEdit *price = f.edit(QStringLiteral("txtPrezzo03"));
    price->setFocus();
    // The paste is cut at 15 characters: "€ 12,50 a porzi" counts the euro sign, the space,
    // "12,50", a space, "a", a space and "porzi".
    QApplication::clipboard()->setText(QStringLiteral("€ 12,50 a porzione, bevande escluse"));
    // Ctrl+V goes through QLineEdit's own paste, which applies maxLength.
    QTest::keyClick(price, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(price->text(), QStringLiteral("€ 12,50 a porzi"));
    f.edit(QStringLiteral("txtTitolo"))->setText(QStringLiteral("Cena 日本 è"));
    QVERIFY(clickButton(f.w.get(), "cmdSalva"));
    QCOMPARE(stored(1).text("Prezzo03"), QStringLiteral("€ 12,50 a porzi"));
    // Each of the two characters outside the code page becomes one "?", so the nine characters
    // typed are stored as nine.
    QCOMPARE(stored(1).text("Titolo"), QStringLiteral("Cena ?? è"));
}

// Checks that a failed archive access shows an error and leaves the screen untouched.
void TestMenuWindow::readOnlyFolderKeepsTheScreen()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    f.edit(QStringLiteral("txtTitolo"))->setText(QStringLiteral("Pranzo"));
    f.edit(QStringLiteral("txtNome02"))->setText(QStringLiteral("Brodo"));
    {
        // The archive cannot be opened for writing (a folder in its place stands in for a
        // folder without write permission, which root would not feel).
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Menu.pro")));
        // With a directory where Menu.pro should be, saving shows the error message of kind Error,
        // leaves the position empty and keeps the slot text.
        QVERIFY(clickButton(f.w.get(), "cmdSalva"));
        QCOMPARE(messages.texts(), QStringList{texts::archiveAccess});
        QCOMPARE(messages.shown[0].kind, MessageKind::Error);
        QVERIFY(f.position().isEmpty());
        QCOMPARE(f.edit(QStringLiteral("txtNome02"))->text(), QStringLiteral("Brodo"));
        messages.clear();
        // Browsing meets the same error, and the screen keeps the title typed.
        QVERIFY(clickButton(f.w.get(), "cmdPrimo"));
        QCOMPARE(messages.texts(), QStringList{texts::archiveAccess});
        QCOMPARE(f.edit(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Pranzo"));
        // rmdir only removes an empty directory, so it succeeding also shows nothing was written
        // inside it.
        QVERIFY(QDir(folder.path()).rmdir(QStringLiteral("Menu.pro")));
    }
    // Once the directory is gone, the screen that was kept is saved at position 1.
    QVERIFY(clickButton(f.w.get(), "cmdSalva"));
    QCOMPARE(f.position(), QStringLiteral("1"));
}

// Checks that importing a recipe fills exactly one slot and does not touch the position.
void TestMenuWindow::takingOverADish()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    // Two recipes: Risotto with description and price, then Acqua with both empty.
    addRecipe(QStringLiteral("Risotto"), QStringLiteral("Risotto allo zafferano"),
              QStringLiteral("9,50"));
    addRecipe(QStringLiteral("Acqua"), QString(), QString());
    // A filed menu is loaded first, so the test can show that imports keep position 1.
    addMenus({{QStringLiteral("Primi"), QStringLiteral("Estate"), {}}});
    Window f;
    QVERIFY(f.show());
    QVERIFY(clickButton(f.w.get(), "cmdPrimo"));
    // Slots 3 to 5 are filled with a marker, so any change to a slot next to the imported one
    // shows.
    for (int k : {3, 4, 5})
        for (const char *base : {"txtNome", "txtDescrizione", "txtPrezzo"})
            f.edit(QLatin1String(base) + nn(k))->setText(QStringLiteral("prima"));

    {
        // The search dialog's keyword is "menu_" plus the two-digit slot number; the expectation
        // lives until the click that opens it has returned.
        const auto expected = takeRecipe(QStringLiteral("Risotto"), QStringLiteral("menu_04"));
        QVERIFY(clickButton(f.w.get(), "impPietanza04"));
    }
    QCOMPARE(f.edit(QStringLiteral("txtNome04"))->text(), QStringLiteral("Risotto"));
    QCOMPARE(f.edit(QStringLiteral("txtDescrizione04"))->text(),
             QStringLiteral("Risotto allo zafferano"));
    QCOMPARE(f.edit(QStringLiteral("txtPrezzo04"))->text(), QStringLiteral("9,50"));
    // The other slots stay; the recipe window is not involved.
    QCOMPARE(f.edit(QStringLiteral("txtNome03"))->text(), QStringLiteral("prima"));
    QCOMPARE(f.edit(QStringLiteral("txtPrezzo05"))->text(), QStringLiteral("prima"));
    // Importing goes through the search only and does not open the recipe window.
    QVERIFY(!brisvola::existingWindow(QStringLiteral("TfrmRicette")));

    // A recipe with an empty description and an empty price empties both edits of the slot.
    {
        // The last slot uses the keyword "menu_10", so the two-digit suffix also holds at ten.
        const auto expected = takeRecipe(QStringLiteral("Acqua"), QStringLiteral("menu_10"));
        QVERIFY(clickButton(f.w.get(), "impPietanza10"));
    }
    // A price is set in slot 5 first so that importing Acqua, whose price is empty, can be seen
    // emptying it.
    f.edit(QStringLiteral("txtPrezzo05"))->setText(QStringLiteral("4,00"));
    {
        const auto expected = takeRecipe(QStringLiteral("Acqua"), QStringLiteral("menu_05"));
        QVERIFY(clickButton(f.w.get(), "impPietanza05"));
    }
    QCOMPARE(f.edit(QStringLiteral("txtNome05"))->text(), QStringLiteral("Acqua"));
    QVERIFY(f.edit(QStringLiteral("txtDescrizione05"))->text().isEmpty());
    QVERIFY(f.edit(QStringLiteral("txtPrezzo05"))->text().isEmpty());

    // Closing the find without a choice changes nothing.
    {
        // Rejecting the search leaves slot 4 as it was.
        const auto expected = onNextModal([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        QVERIFY(clickButton(f.w.get(), "impPietanza04"));
    }
    QCOMPARE(f.edit(QStringLiteral("txtNome04"))->text(), QStringLiteral("Risotto"));

    // The position is untouched: saving overwrites the filed menu.
    QCOMPARE(f.position(), QStringLiteral("1"));
    // Saving overwrites position 1: the archive still holds one record, now with the imported dish
    // and the emptied price.
    QVERIFY(clickButton(f.w.get(), "cmdSalva"));
    QCOMPARE(RecordFile(menus::archivePath(), menus::menuLayout()).count(), 1);
    QCOMPARE(stored(1).text("Nome04"), QStringLiteral("Risotto"));
    QCOMPARE(stored(1).text("Prezzo05"), QString());
}

// Checks the menu search dialog: its criteria, Enter order, matching, list lines and which record
// a clicked row brings back.
void TestMenuWindow::findBySlotAndBringBack()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    // Positions 1 to 4: Zuppe with Minestrone in slot 4, Menu del giorno with "Minestrone di
    // verdure" in slot 1, Antipasti, and a second Menu del giorno with Arrosto in slot 2.
    // Positions 2 and 4 share title and season and have no warnings, so their list lines are the
    // same.
    addMenus({{QStringLiteral("Zuppe"),
               QStringLiteral("Inverno"),
               QStringLiteral("piccante"),
               {{"Nome04", "Minestrone"}}},
              {QStringLiteral("Menu del giorno"),
               QStringLiteral("Inverno"),
               {},
               {{"Nome01", "Minestrone di verdure"}}},
              {QStringLiteral("Antipasti"), QStringLiteral("Estate"), {}},
              {QStringLiteral("Menu del giorno"),
               QStringLiteral("Inverno"),
               {},
               {{"Nome02", "Arrosto"}}}});
    Window f;
    QVERIFY(f.show());
    // The dialog is built directly with keyword "menu", the keyword cmdTrova gives it in
    // buttonsOpenTheirDialogs.
    TfrmTrovaMenu find(f.w.get());
    find.lblMemory->setText(QStringLiteral("menu"));
    QCOMPARE(find.windowTitle(), QStringLiteral(" Trova menu in archivio"));
    find.show();
    // The ten criteria with their labels and focus rectangles.
    const std::pair<const char *, const char *> criteria[] = {
        {"txtTitolo", "Titolo menu:"},     {"txtStagione", "Stagione:"},
        {"txtNome01", "Nome pietanza 1:"}, {"txtDescrizione01", "Descrizione pietanza 1:"},
        {"txtNome02", "Nome pietanza 2:"}, {"txtDescrizione02", "Descrizione pietanza 2:"},
        {"txtNome03", "Nome pietanza 3:"}, {"txtDescrizione03", "Descrizione pietanza 3:"},
        {"txtAvvertenze", "Avvertenze:"},  {"txtAllergeni", "Indicazioni su allergeni:"}};
    QStringList labels;
    for (QLabel *l : find.findChildren<QLabel *>())
        labels << l->text();
    for (const auto &[edit, label] : criteria) {
        QVERIFY2(find.criterion(QLatin1String(edit)), edit);
        QVERIFY2(labels.contains(QLatin1String(label)), label);
        // edit + 3 skips the "txt" prefix of the literal, so txtTitolo is paired with the focus
        // rectangle effTitolo.
        QVERIFY(find.findChild<QWidget *>(QStringLiteral("eff") + QLatin1String(edit + 3)));
    }
    // Enter runs through the criteria in their order and from the allergens back to the title.
    QApplication::setActiveWindow(&find);
    QVERIFY(QTest::qWaitForWindowActive(&find));
    // Starting at txtDescrizione03, Return goes to txtAvvertenze, then txtAllergeni, wraps to
    // txtTitolo and then moves to txtStagione.
    find.criterion(QStringLiteral("txtDescrizione03"))->setFocus();
    for (const char *next : {"txtAvvertenze", "txtAllergeni", "txtTitolo", "txtStagione"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
    }
    // "Nome pietanza 1:" looks in slot 1 only: the soup menu has it in slot 4.
    find.criterion(QStringLiteral("txtNome01"))->setText(QStringLiteral("MINESTRONE"));
    // "MINESTRONE" matches "Minestrone di verdure", so the match ignores case and accepts text
    // that merely starts with the criterion.
    QVERIFY(clickButton(&find, "btnCerca"));
    const std::optional<QStringList> found = recordLines(&find);
    QVERIFY(found);
    // A list line pads the title to a fixed column, then the season after "Stagione:" to another,
    // then the warnings.
    QCOMPARE(*found,
             QStringList{QStringLiteral("Menu del giorno                           Stagione: "
                                        "Inverno                        Avvertenze: ")});
    QCOMPARE(find.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 1 schede."));
    // Opens the search through cmdTrova, applies the same criterion and picks row 0, which loads
    // position 2 into the window.
    chooseThrough(f.w.get(), "cmdTrova", 0,
                  {{QStringLiteral("txtNome01"), QStringLiteral("MINESTRONE")}});
    QCOMPARE(f.position(), QStringLiteral("2"));
    QCOMPARE(f.edit(QStringLiteral("txtNome01"))->text(), QStringLiteral("Minestrone di verdure"));

    // No criterion: every menu, by title; identical lines bring back the one clicked.
    TfrmTrovaMenu all(f.w.get());
    all.lblMemory->setText(QStringLiteral("menu"));
    all.show();
    QVERIFY(clickButton(&all, "btnCerca"));
    const std::optional<QStringList> everyLine = recordLines(&all);
    QVERIFY(everyLine);
    const QStringList &lines = *everyLine;
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith(QStringLiteral("Antipasti ")));
    QCOMPARE(lines[1], lines[2]);
    QVERIFY(lines[3].startsWith(QStringLiteral("Zuppe ")));
    QCOMPARE(lines[3], QStringLiteral("Zuppe                                     Stagione: "
                                      "Inverno                        Avvertenze: piccante"));
    // Row 2 is the second of the two identical lines and brings back position 4, so a row maps to
    // its own record rather than to the first with the same text.
    chooseThrough(f.w.get(), "cmdTrova", 2);
    QCOMPARE(f.position(), QStringLiteral("4"));
    QCOMPARE(f.edit(QStringLiteral("txtNome02"))->text(), QStringLiteral("Arrosto"));
    // The earlier of the two comes back too when its own line is clicked.
    chooseThrough(f.w.get(), "cmdTrova", 1);
    QCOMPARE(f.position(), QStringLiteral("2"));
    QCOMPARE(f.edit(QStringLiteral("txtNome01"))->text(), QStringLiteral("Minestrone di verdure"));
    // Ultimo reloads position 4, and loading it clears slot 1 left from position 2.
    QVERIFY(clickButton(f.w.get(), "cmdUltimo"));
    QCOMPARE(f.edit(QStringLiteral("txtNome02"))->text(), QStringLiteral("Arrosto"));
    QVERIFY(f.edit(QStringLiteral("txtNome01"))->text().isEmpty());

    // Another keyword: the menu window is left alone.
    TfrmTrovaMenu other(f.w.get());
    other.lblMemory->setText(QStringLiteral("altro"));
    other.show();
    QVERIFY(clickButton(&other, "btnCerca"));
    QVERIFY(doubleClickRow(&other, 0));
    QCOMPARE(f.position(), QStringLiteral("4"));

    // The printed list carries its title.
    {
        // The recorder catches the printed list while it is in scope, and the block ends its
        // capture.
        const ListPrintRecorder printer;
        TfrmTrovaMenu print(f.w.get());
        print.show();
        QVERIFY(clickButton(&print, "btnCerca"));
        QVERIFY(clickButton(&print, "btnStampa"));
        QCOMPARE(printer.title, QStringLiteral("Riepilogo menu in archivio"));
    }
}

// Checks that the flagged list follows the flag as saved, and that opening it on a missing archive
// creates the file.
void TestMenuWindow::flaggedListFollowsTheFlag()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    {
        // A missing archive: an empty list, and the file is created empty.
        TfrmMenuSegnalati flagged(f.w.get());
        QCOMPARE(flagged.windowTitle(), QStringLiteral(" Riepilogo menu segnalati"));
        flagged.show();
        // The list opens with no lines at all rather than failing.
        const std::optional<QStringList> none = recordLines(&flagged);
        QVERIFY(none);
        QCOMPARE(none->size(), 0);
        QVERIFY(QFile::exists(folder.file(QStringLiteral("Menu.pro"))));
    }
    // Dolci, unflagged, goes to position 1 and Cena, flagged, to position 2.
    addMenus({{QStringLiteral("Dolci"), QStringLiteral("Estate"), {}},
              {QStringLiteral("Cena"), QStringLiteral("Inverno"), {}, {}, true}});
    // Flagging Dolci on screen and saving it makes both menus flagged.
    QVERIFY(clickButton(f.w.get(), "cmdPrimo"));
    f.flag()->setChecked(true);
    QVERIFY(clickButton(f.w.get(), "cmdSalva"));
    {
        TfrmMenuSegnalati flagged(f.w.get());
        flagged.show();
        const std::optional<QStringList> two = recordLines(&flagged);
        QVERIFY(two);
        const QStringList &lines = *two;
        // The flagged list is sorted by title, so Cena comes before Dolci even though it was filed
        // later.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(QStringLiteral("Cena ")));
        QVERIFY(lines[1].startsWith(QStringLiteral("Dolci ")));
        {
            const ListPrintRecorder printer;
            QVERIFY(clickButton(&flagged, "btnStampa"));
            QCOMPARE(printer.title, QStringLiteral("Riepilogo menu segnalati"));
        }
        // Picking row 0 loads Cena from position 2 with its flag checked.
        chooseThrough(f.w.get(), "cmdSegnalati", 0);
        QCOMPARE(f.position(), QStringLiteral("2"));
        QCOMPARE(f.edit(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Cena"));
        QVERIFY(f.flag()->isChecked());
    }
    // Unchecking and saving Cena removes it from the list, leaving only Dolci.
    f.flag()->setChecked(false);
    QVERIFY(clickButton(f.w.get(), "cmdSalva"));
    TfrmMenuSegnalati flagged(f.w.get());
    flagged.show();
    const std::optional<QStringList> one = recordLines(&flagged);
    QVERIFY(one);
    QCOMPARE(one->size(), 1);
    QVERIFY(one->at(0).startsWith(QStringLiteral("Dolci ")));
}

// Checks that an archive with damaged bytes is read without messages and without being rewritten.
void TestMenuWindow::damagedArchiveOpensEverywhere()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    // A flagged menu whose title length byte exceeds its field, then a broken tail.
    QByteArray bytes(4824, '\0');
    // The title length byte says 200 while the field holds 120; the window reads back exactly 120
    // characters, so the length is cut to the field.
    bytes[0] = char(200);
    bytes.replace(1, 120, QByteArray(120, 'M'));
    bytes.replace(4821, 3, QByteArray("\x02S\xec"));
    bytes += QByteArray(100, '\x05');
    QFile raw(menus::archivePath());
    QVERIFY(raw.open(QIODevice::WriteOnly));
    raw.write(bytes);
    raw.close();
    Window f;
    QVERIFY(f.show());
    // Ultimo stops at position 1, so the broken tail is not counted as a record.
    QVERIFY(clickButton(f.w.get(), "cmdUltimo"));
    QCOMPARE(f.position(), QStringLiteral("1"));
    QCOMPARE(f.edit(QStringLiteral("txtTitolo"))->text(), QString(120, u'M'));
    TfrmTrovaMenu find(f.w.get());
    find.show();
    QVERIFY(clickButton(&find, "btnCerca"));
    const std::optional<QStringList> found = recordLines(&find);
    QVERIFY(found);
    // The search and the flagged list each show one line for the damaged record.
    QCOMPARE(found->size(), 1);
    TfrmMenuSegnalati flagged(f.w.get());
    flagged.show();
    const std::optional<QStringList> listed = recordLines(&flagged);
    QVERIFY(listed);
    QCOMPARE(listed->size(), 1);
    QVERIFY(messages.shown.isEmpty());
    // Nothing is lost: the file is as it was.
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QCOMPARE(raw.readAll(), bytes);
}

namespace {
// Exports the archive through the export dialog: the file's bytes; nothing when the dialog has
// no export button or the file cannot be read.
std::optional<QByteArray> exportedBytes()
{
    // Two answers are queued in order, Yes then No, for the message boxes the export raises.
    MessageRecorder messages;
    messages.answerNext(MessageAnswer::Yes);
    messages.answerNext(MessageAnswer::No);
    TfrmExpMenu d;
    d.show();
    // Returns no value when the dialog has no cmdEsporta button.
    if (!clickButton(&d, "cmdEsporta"))
        return std::nullopt;
    // The dialog reports the path it wrote, and that file's bytes are the result.
    QFile f(d.filePath());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}
} // namespace

// Checks the bytes of the Excel export for an empty archive and for one menu.
void TestMenuWindow::exportBytes()
{
    TempProgramFolder folder;
    {
        // Only the caption is checked here; this dialog is gone before either export runs.
        TfrmExpMenu d;
        QCOMPARE(d.windowTitle(), QStringLiteral(" Esporta archivio menu in Excel"));
    }
    // The header row only for an empty archive.
    QByteArray header = "<table x:str><tr>";
    const auto head = [&header](const char *text, int width) {
        header += "<td style=\"text-align: left; font-weight: bold;\" width=" +
                  QByteArray::number(width) + ">" + text + "</td>";
    };
    head("Titolo menu", 250);
    head("Stagione", 250);
    head("Avvertenze", 300);
    // Each slot exports its name and price only, so the header has twenty slot columns and no
    // descriptions.
    for (int k = 1; k <= 10; ++k) {
        head(("Nome pietanza " + QByteArray::number(k)).constData(), 250);
        head("Prezzo", 200);
    }
    head("Indicazioni su allergeni", 300);
    head("Note a pi\xe8 pagina", 300);
    header += "</tr>";
    // An empty archive exports the header row followed directly by the closing tags.
    const std::optional<QByteArray> headerOnly = exportedBytes();
    QVERIFY(headerOnly);
    QVERIFY(headerOnly->endsWith(header + "</table></body></html>"));

    // The title holds <, > and &, which must come out as entities; Descrizione01 and Coperto are
    // set only to show they are left out of the row.
    addMenus({{QStringLiteral("Cena <speciale> & vini"),
               QStringLiteral("Inverno"),
               QStringLiteral("Nessuna"),
               {{"Nome01", "Brodo"},
                {"Prezzo01", "4,00"},
                {"Nome10", "Caffè"},
                {"Prezzo10", "1"},
                {"Descrizione01", "non esportata"},
                {"Coperto", "2,00"},
                {"Allergeni", "Glutine"},
                {"Note", "Grazie"}}}});
    const std::optional<QByteArray> exported = exportedBytes();
    QVERIFY(exported);
    const QByteArray &bytes = *exported;
    QVERIFY(QFile::exists(folder.file(QStringLiteral("Menu.xls"))));
    QVERIFY(bytes.startsWith("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""));
    QVERIFY(bytes.contains("<x:Name>Riepilogo Menu</x:Name>"));
    const QByteArray td = "<td style=\"text-align: left;\">";
    QByteArray row = "<tr>" + td + "Cena &lt;speciale&gt; &amp; vini</td>" + td + "Inverno</td>" +
                     td + "Nessuna</td>" + td + "Brodo</td>" + td + "4,00</td>";
    // Slots 2 to 9 are empty, so the row has eight pairs of empty cells, sixteen cells in all.
    for (int k = 2; k <= 9; ++k)
        row += td + "</td>" + td + "</td>";
    row += td + "Caff\xe8</td>" + td + "1</td>" + td + "Glutine</td>" + td + "Grazie</td></tr>";
    QVERIFY2(bytes.endsWith(header + row + "</table></body></html>"), bytes.constData());
    // The export is written on a single line.
    QVERIFY(!bytes.contains('\n'));
}

// Checks which dialog each button opens, its caption and, for the two searches, its keyword.
void TestMenuWindow::buttonsOpenTheirDialogs()
{
    TempProgramFolder folder;
    Window f;
    QVERIFY(f.show());
    // Button, dialog object name and caption; each dialog is rejected as soon as it opens.
    const std::tuple<const char *, const char *, const char *> expected[] = {
        {"cmdTrova", "TfrmTrovaMenu", " Trova menu in archivio"},
        {"cmdAnteprima", "TfrmAnteprimaMenu", " Anteprima di stampa"},
        {"cmdStampa", "TfrmStampaMenu", " Stampa scheda menu"},
        {"cmdEsporta", "TfrmExpMenu", " Esporta archivio menu in Excel"},
        {"cmdSegnalati", "TfrmMenuSegnalati", " Riepilogo menu segnalati"},
        {"impPietanza07", "TfrmTrovaRicette", " Trova ricette in archivio"}};
    for (const auto &[button, dialog, caption] : expected) {
        QString opened, title, memory;
        {
            // The lambda captures by reference and runs before clickButton returns, so the locals
            // are filled in when they are compared.
            const auto modal = onNextModal([&](QWidget *w) {
                opened = w->objectName();
                title = w->windowTitle();
                if (auto *m = w->findChild<QLabel *>(QStringLiteral("lblMemory")))
                    memory = m->text();
                static_cast<QDialog *>(w)->reject();
            });
            QVERIFY(clickButton(f.w.get(), button));
        }
        QCOMPARE(opened, QLatin1String(dialog));
        QCOMPARE(title, QLatin1String(caption));
        // Only the two searches carry a keyword: "menu" for cmdTrova and "menu_07" for the slot 7
        // import arrow.
        if (QLatin1String(button) == QLatin1String("cmdTrova"))
            QCOMPARE(memory, QStringLiteral("menu"));
        if (QLatin1String(button) == QLatin1String("impPietanza07"))
            QCOMPARE(memory, QStringLiteral("menu_07"));
    }
    // The dialogs of the page show the menu's buttons.
    for (const char *button : {"cmdAnteprima", "cmdStampa"}) {
        QString text;
        {
            const auto modal = onNextModal([&](QWidget *w) {
                text = w->findChild<QAbstractButton *>(QStringLiteral("btnStampa"))->text();
                static_cast<QDialog *>(w)->reject();
            });
            QVERIFY(clickButton(f.w.get(), button));
        }
        QCOMPARE(text, QLatin1String(button) == QLatin1String("cmdAnteprima")
                           ? QStringLiteral("Mostra anteprima")
                           : QStringLiteral("Stampa"));
    }
}

// Checks that preview and print render the screen as typed, without saving.
void TestMenuWindow::pagePrintsTheScreenAsTyped()
{
    TempProgramFolder folder;
    // The recorder catches each report output in place of a real preview or print.
    ReportRecorder reports;
    Window f;
    QVERIFY(f.show());
    // Nothing saved: the page shows the controls as they stand.
    f.edit(QStringLiteral("txtTitolo"))->setText(QStringLiteral("  Cena di gala "));
    f.edit(QStringLiteral("txtStagione"))->setText(QStringLiteral("Inverno"));
    f.edit(QStringLiteral("txtNome02"))->setText(QStringLiteral("Ostriche"));
    f.edit(QStringLiteral("txtPrezzo02"))->setText(QStringLiteral("18"));
    f.edit(QStringLiteral("txtCoperto"))->setText(QStringLiteral("0,00"));
    for (const char *button : {"cmdAnteprima", "cmdStampa"}) {
        // In each dialog btnStampa is clicked, which produces one output per button.
        const auto modal = onNextModal([](QWidget *w) { QVERIFY(clickButton(w, "btnStampa")); });
        QVERIFY(clickButton(f.w.get(), button));
    }
    // Two outputs, the first a preview, with the same pages.
    QCOMPARE(reports.outputs.size(), 2);
    QVERIFY(reports.outputs[0].preview);
    QCOMPARE(reports.outputs[0].pages, reports.outputs[1].pages);
    // No recipe declares the oysters' allergens: marked, and the legend says what the mark means.
    QCOMPARE(reports.outputs[1].lines(),
             (QStringList{QStringLiteral("Cena di gala"), QStringLiteral("Ostriche *"),
                          QStringLiteral("€ 18 "),
                          QStringLiteral("* allergeni non indicati: chiedere al personale"),
                          QStringLiteral("Per informazioni su sostanze e prodotti che provocano "
                                         "allergie o intolleranze è possibile rivolgersi al "
                                         "personale in servizio."),
                          QStringLiteral("Coperto:  € 0,00")}));
    // Printing an unsaved screen creates no archive file.
    QVERIFY(!QFile::exists(menus::archivePath()));
}

// Checks the text cmdAllergeni composes from the dish names and the allergens stored for the
// matching recipes.
void TestMenuWindow::composeAllergens()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    // The recipes get positions 1 and 2, which writeAllergens uses as the recipe index.
    addRecipe(QStringLiteral("Tagliatelle al ragù"), QString(), QString());
    addRecipe(QStringLiteral("Macedonia"), QString(), QString());
    // The pasta contains allergens 1 and 3 and has traces of 8; the expected text below names them
    // "1 Glutine", "3 Uova" and "8 Frutta a guscio".
    allergens::Declaration pasta = allergens::Declaration::none();
    pasta.set(1, allergens::State::Contained);
    pasta.set(3, allergens::State::Contained);
    pasta.set(8, allergens::State::Traces);
    recipes::writeAllergens(1, pasta);
    // Macedonia declares that it contains nothing.
    recipes::writeAllergens(2, allergens::Declaration::none());
    Window f;
    QVERIFY(f.show());
    QLineEdit *indications = f.edit(QStringLiteral("txtAllergeni"));
    // Fills all ten name edits; names.value returns an empty string past the end of the list, so
    // slots beyond it are cleared before the click.
    const auto compose = [&](const QStringList &names) {
        for (int k = 1; k <= 10; ++k)
            f.edit(QStringLiteral("txtNome") + nn(k))->setText(names.value(k - 1));
        return clickButton(f.w.get(), "cmdAllergeni");
    };
    QCOMPARE(f.get<QAbstractButton>(QStringLiteral("cmdAllergeni"))->text(),
             QStringLiteral("Componi allergeni"));

    // With every name empty, the text says the menu has no dishes.
    QVERIFY(compose({}));
    QCOMPARE(indications->text(), QStringLiteral("Allergeni: nessun piatto nel menu."));
    // The empty slot 1 is skipped and "macedonia" finds the Macedonia recipe, so names match
    // recipes regardless of case.
    QVERIFY(compose({"", "macedonia"}));
    QCOMPARE(indications->text(), QStringLiteral("Allergeni: nessuno."));
    // A dish typed by hand has no recipe: it is one to ask the staff about.
    QVERIFY(compose({"Tagliatelle al ragù", "", "Zuppa del giorno", "Macedonia"}));
    QCOMPARE(indications->text(),
             QStringLiteral("Allergeni: 1 Glutine, 3 Uova. Tracce: 8 Frutta a guscio. Per i piatti "
                            "segnati con * chiedere al personale."));

    // The text stays the user's to change; Salva stores it as it stands.
    f.edit(QStringLiteral("txtTitolo"))->setText(QStringLiteral("Pranzo"));
    // The composed text can be edited by hand, and Salva stores it exactly as it stands.
    indications->setText(indications->text() + QStringLiteral(" Pane senza glutine su richiesta."));
    QVERIFY(clickButton(f.w.get(), "cmdSalva"));
    QCOMPARE(stored(1).text("Allergeni"),
             QStringLiteral("Allergeni: 1 Glutine, 3 Uova. Tracce: 8 Frutta a guscio. Per i piatti "
                            "segnati con * chiedere al personale. Pane senza glutine su "
                            "richiesta."));
}

// Checks that the menu window is registered by name and that Esci hides it and shows the launcher
// again.
void TestMenuWindow::declaredAndReturnsToLauncher()
{
    TempProgramFolder folder;
    // Registers the program's windows so they can be looked up and built by name.
    brisvola::registerAppWindows();
    QVERIFY(brisvola::hasWindow(QStringLiteral("TfrmMenu")));
    QWidget launcher;
    // A local QWidget is registered under the launcher name TfrmAvvio, so whether the menu window
    // returns to the launcher can be seen from its visibility.
    brisvola::registerWindow(QStringLiteral("TfrmAvvio"), [&] { return &launcher; });
    QWidget *w = brisvola::window(QStringLiteral("TfrmMenu"));
    QCOMPARE(w->objectName(), QStringLiteral("TfrmMenu"));
    launcher.hide();
    w->show();
    // Esci hides the menu window and makes the widget registered as TfrmAvvio visible again.
    QTest::mouseClick(w->findChild<QAbstractButton *>(QStringLiteral("cmdEsci")), Qt::LeftButton);
    QVERIFY(w->isHidden());
    QVERIFY(launcher.isVisible());
    // The menu window is deleted here, before the local launcher leaves scope.
    delete w;
}

// QTEST_MAIN creates the QApplication and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestMenuWindow)
#include "tst_menuwindow.moc"
