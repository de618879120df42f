/*
 * Exercises ArchiveWindow end to end through a small form: tests click its command buttons and
 * send keys, then check the screen, the records on disk through RecordFile, and the messages
 * captured by MessageRecorder. Each test builds a TempProgramFolder for the archive file, a
 * MessageRecorder and a Fixture, in that order. Fixture names its widgets, hands them to
 * ArchiveWindow, fills in the configuration and connects the commands last. Records written
 * straight to the file with RecordFile are seen by the next command, so tests can stock the
 * archive without going through the window.
 */
#include "archive/ArchiveError.h"
#include "archive/ArchiveWindow.h"
#include "archive/RecordFile.h"
#include "core/ProgramFolder.h"

#include "ArchiveTexts.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// The texts the user reads, as documented.

using brisvola::MessageKind;

namespace {

// Built once, on the first call, and shared by Fixture, record() and every RecordFile in the
// tests, so the window and the direct file access agree on field names and widths.
const RecordLayout &layout()
{
    static const RecordLayout l(FieldEncoding::LengthPrefixed, {{"Nome", 20},
                                                                {"Citta", 10},
                                                                {"Note", 40},
                                                                {"Segnalato", 2},
                                                                {"File01", 30},
                                                                {"Desc01", 30}});
    return l;
}

// Passed to the required-field checks and compared verbatim with what the recorder captured, so
// the two uses must stay identical.
const QString nameMessage =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome.");
const QString cityMessage =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la città.");

// A small archive window configured the way the app windows configure theirs.
struct Fixture
{
    // Owns every widget below through the layout; the pointer members only point into it.
    QWidget window;
    QLineEdit *nome, *citta;
    QPlainTextEdit *note;
    QCheckBox *segnalato;
    QLabel *file01, *desc01, *info;
    // Created with the window as parent, so it goes away with the Fixture's window.
    ArchiveWindow *archive;
    QString path;

    // The object names given here are what the configuration below refers to (checks,
    // firstControl, enter chain), so a rename has to be made in both places.
    explicit Fixture(const QString &archivePath,
                     ArchiveWindow::Highlight highlight = ArchiveWindow::Highlight::EffRectangle)
        : path(archivePath)
    {
        auto *box = new QVBoxLayout(&window);
        // Returns a plain QWidget pointer; the static_casts below hold because each widget was
        // created with that concrete type just before.
        auto add = [&](QWidget *w, const char *name) {
            w->setObjectName(QLatin1String(name));
            box->addWidget(w);
            return w;
        };
        for (const char *c : {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdPrimo", "cmdIndietro",
                              "cmdAvanti", "cmdUltimo", "cmdEsci"})
            add(new QPushButton(QLatin1String(c)), c);
        add(new QLabel, "lblPosizione");
        nome = static_cast<QLineEdit *>(add(new QLineEdit, "txtNome"));
        citta = static_cast<QLineEdit *>(add(new QLineEdit, "txtCitta"));
        note = static_cast<QPlainTextEdit *>(add(new QPlainTextEdit, "txtNote"));
        segnalato = static_cast<QCheckBox *>(add(new QCheckBox, "chkSegnalato"));
        file01 = static_cast<QLabel *>(add(new QLabel, "lblFile01"));
        desc01 = static_cast<QLabel *>(add(new QLabel, "lblDesc01"));
        info = static_cast<QLabel *>(add(new QLabel, "panInfo"));
        // The attachment labels stay hidden but still carry text: duplicate() reads file01 and
        // desc01 to see whether they were cleared.
        file01->hide();
        desc01->hide();

        // The path is read through this lambda, which returns the member path.
        archive = new ArchiveWindow(&window, layout(), [this] { return path; });
        archive->bindFields();
        // Checks run in list order, so an empty name is reported before an empty city;
        // requiredFieldsInOrder() depends on this.
        archive->config().checks = {
            ArchiveSession::required(QStringLiteral("Nome"), QStringLiteral("txtNome"),
                                     nameMessage),
            ArchiveSession::required(QStringLiteral("Citta"), QStringLiteral("txtCitta"),
                                     cityMessage)};
        archive->config().firstControl = QStringLiteral("txtNome");
        archive->config().attachmentFields = {QStringLiteral("File01"), QStringLiteral("Desc01")};
        // Ends back on txtNome, so Enter on the city field wraps to the name field.
        archive->addEnterChain({"txtNome", "txtCitta", "txtNome"});
        archive->setHighlight(highlight);
        // The window itself clears hints, so moving the mouse over its margin empties the info bar
        // (see hints()).
        archive->setHintClearers({&window});
        // Called after the configuration is complete.
        archive->connectCommands();
    }

    void click(const char *name)
    {
        QTest::mouseClick(window.findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
    }
    // Empty on a new card, otherwise the 1-based number of the record shown.
    QString position() const { return archive->positionLabel()->text(); }
    void fill(const QString &n, const QString &c)
    {
        nome->setText(n);
        citta->setText(c);
    }
};

// Segnalato is stored as "No" so that a record loaded and saved again with the box unchecked
// compares equal (duplicate() relies on this).
Record record(const QString &nome, const QString &citta)
{
    Record r(layout());
    r.setText("Nome", nome);
    r.setText("Citta", citta);
    r.setText("Segnalato", QStringLiteral("No"));
    return r;
}

} // namespace

class TestArchiveWindow : public QObject
{
    Q_OBJECT

private slots:
    void navigationOnEmptyArchive_data();
    void navigationOnEmptyArchive();
    void navigationEdges();
    void saveTwiceAppendsThenOverwrites();
    void requiredFieldsInOrder();
    void duplicate();
    void archiveFailureKeepsScreen();
    void newCardClearsAndFocusesFirstField();
    void failuresInsideHooks();
    void enterChainAndHighlight();
    void restyleHighlight();
    void hints();
};

// An empty start position stands for a new card. On an empty archive every move reports
// emptyArchive, except Indietro with "1" on the label, which does nothing and shows no message.
void TestArchiveWindow::navigationOnEmptyArchive_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("startPosition");
    QTest::addColumn<bool>("message");
    QTest::newRow("first") << "cmdPrimo"
                           << "" << true;
    QTest::newRow("last") << "cmdUltimo"
                          << "" << true;
    QTest::newRow("next") << "cmdAvanti"
                          << "" << true;
    QTest::newRow("previous") << "cmdIndietro"
                              << "" << true;
    QTest::newRow("previous on 1") << "cmdIndietro"
                                   << "1" << false;
}

void TestArchiveWindow::navigationOnEmptyArchive()
{
    QFETCH(QString, command);
    QFETCH(QString, startPosition);
    QFETCH(bool, message);
    TempProgramFolder folder;
    MessageRecorder messages;
    Fixture f(folder.file(QStringLiteral("Prova.pro")));
    // Set directly so the row can start from a position without any record in the file.
    f.archive->positionLabel()->setText(startPosition);
    // click() takes a const char *, hence the Latin-1 conversion of the row's command name.
    f.click(command.toLatin1().constData());
    if (message) {
        QVERIFY(QFile::exists(f.path)); // the first operation creates the archive empty
        QCOMPARE(QFileInfo(f.path).size(), 0);
        QCOMPARE(messages.texts(), QStringList{texts::emptyArchive});
        QCOMPARE(messages.shown[0].kind, MessageKind::Information);
        QCOMPARE(messages.shown[0].buttons, brisvola::MessageButtons::OkCancel);
    } else {
        QVERIFY(messages.shown.isEmpty());
    }
}

// On three records: Avanti and Indietro from a new card both land on record 1; moves past either
// end change nothing and show no message.
void TestArchiveWindow::navigationEdges()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Fixture f(folder.file(QStringLiteral("Prova.pro")));
    RecordFile file(f.path, layout());
    for (const char *n : {"Uno", "Due", "Tre"})
        file.append(record(QLatin1String(n), QStringLiteral("Roma")));

    f.click("cmdAvanti"); // from a new card: record 1
    QCOMPARE(f.position(), QStringLiteral("1"));
    QCOMPARE(f.nome->text(), QStringLiteral("Uno"));
    f.click("cmdNuovo");
    f.click("cmdIndietro"); // from a new card too
    QCOMPARE(f.position(), QStringLiteral("1"));
    f.click("cmdIndietro"); // on record 1: nothing
    QCOMPARE(f.position(), QStringLiteral("1"));
    f.click("cmdUltimo");
    QCOMPARE(f.nome->text(), QStringLiteral("Tre"));
    f.nome->setText(QStringLiteral("Cambiato"));
    // The edited name stays on screen at position 3; moving away and back reloads "Tre" from the
    // file.
    f.click("cmdAvanti"); // on the last: nothing, the edit stays on screen but unsaved
    QCOMPARE(f.position(), QStringLiteral("3"));
    f.click("cmdIndietro");
    QCOMPARE(f.nome->text(), QStringLiteral("Due"));
    f.click("cmdAvanti");
    QCOMPARE(f.nome->text(), QStringLiteral("Tre")); // the edit was lost without a question
    f.click("cmdPrimo");
    QCOMPARE(f.nome->text(), QStringLiteral("Uno"));
    QVERIFY(messages.shown.isEmpty());
}

// The first Salva on a new card appends record 1 and reports inserted; the second, with position 1
// on the label, overwrites it and reports updated, so the file still counts 1.
void TestArchiveWindow::saveTwiceAppendsThenOverwrites()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Fixture f(folder.file(QStringLiteral("Prova.pro")));
    f.fill(QStringLiteral("  Rossi "), QStringLiteral("Bari"));
    f.segnalato->setChecked(true);
    f.note->setPlainText(QStringLiteral("riga 1\nriga 2"));
    f.click("cmdSalva");
    QCOMPARE(f.position(), QStringLiteral("1"));
    f.click("cmdSalva");
    QCOMPARE(f.position(), QStringLiteral("1"));
    QCOMPARE(messages.texts(), (QStringList{texts::inserted, texts::updated}));
    RecordFile file(f.path, layout());
    QCOMPARE(file.count(), 1);
    const Record r = file.read(1);
    QCOMPARE(r.rawText(layout().field("Nome")), QStringLiteral("Rossi")); // trimmed on writing
    // The checked box is stored as "Sì".
    QCOMPARE(r.text("Segnalato"), QStringLiteral("Sì"));
    // Line breaks are stored as CRLF and come back as LF when the record is loaded.
    QCOMPARE(r.text("Note"), QStringLiteral("riga 1\r\nriga 2"));

    f.click("cmdNuovo");
    f.click("cmdPrimo");
    QCOMPARE(f.note->toPlainText(), QStringLiteral("riga 1\nriga 2"));
    QVERIFY(f.segnalato->isChecked());
}

void TestArchiveWindow::requiredFieldsInOrder()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Fixture f(folder.file(QStringLiteral("Prova.pro")));
    // The window has to be shown and active for QApplication::focusWidget() to report the field
    // the check moves focus to.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QApplication::setActiveWindow(&f.window);

    // A name of blanks only counts as missing, so the name check fails first even with the focus
    // on the city field.
    f.fill(QStringLiteral("   "), QString());
    f.citta->setFocus();
    f.click("cmdSalva");
    QCOMPARE(messages.last(), nameMessage);
    QCOMPARE(messages.shown.last().kind, MessageKind::Warning);
    QCOMPARE(QApplication::focusWidget(), f.nome);
    f.nome->setText(QStringLiteral("Rossi"));
    f.click("cmdSalva");
    QCOMPARE(messages.last(), cityMessage);
    QCOMPARE(QApplication::focusWidget(), f.citta);
    // Neither failed save assigned a position or wrote a record.
    QVERIFY(f.position().isEmpty());
    QCOMPARE(RecordFile(f.path, layout()).count(), 0);
}

// Duplicating a new card is refused with a warning. Duplicating a loaded record copies it onto a
// new card (empty position) without its attachment fields and writes nothing until Salva, which
// appends it as record 2.
void TestArchiveWindow::duplicate()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Fixture f(folder.file(QStringLiteral("Prova.pro")));
    f.click("cmdDuplica");
    QCOMPARE(messages.last(), texts::duplicateRefused);
    QCOMPARE(messages.shown.last().kind, MessageKind::Warning);

    Record stored = record(QStringLiteral("Rossi"), QStringLiteral("Bari"));
    stored.setText("File01", QStringLiteral("carta.pdf"));
    stored.setText("Desc01", QStringLiteral("Carta d'identità"));
    RecordFile file(f.path, layout());
    file.append(stored);
    f.click("cmdPrimo");
    QCOMPARE(f.file01->text(), QStringLiteral("carta.pdf"));
    messages.clear();
    f.click("cmdDuplica");
    QCOMPARE(messages.texts(), QStringList{texts::duplicated});
    QCOMPARE(messages.shown[0].kind, MessageKind::Information);
    QVERIFY(f.position().isEmpty());
    QCOMPARE(f.nome->text(), QStringLiteral("Rossi"));
    QVERIFY(f.file01->text().isEmpty() && f.desc01->text().isEmpty());
    QCOMPARE(file.count(), 1); // nothing written yet
    f.click("cmdSalva");
    QCOMPARE(file.count(), 2);
    QCOMPARE(f.position(), QStringLiteral("2"));
    Record expected = stored;
    expected.setText("File01", QString());
    expected.setText("Desc01", QString());
    // The saved copy equals the stored record with File01 and Desc01 emptied.
    QVERIFY(file.read(2) == expected);
}

void TestArchiveWindow::archiveFailureKeepsScreen()
{
    // A folder where the archive should be: it can be neither opened nor created, as in a program
    // folder without write permission.
    TempProgramFolder folder;
    // A directory at the archive path makes every file access fail.
    QDir(folder.path()).mkdir(QStringLiteral("Prova.pro"));
    MessageRecorder messages;
    Fixture f(folder.file(QStringLiteral("Prova.pro")));
    // Only Save gets Plain with Ok; the moves below keep Error with OkCancel, as the loop checks.
    f.archive->setFailureMessage(ArchiveWindow::Command::Save, MessageKind::Plain,
                                 brisvola::MessageButtons::Ok);
    f.fill(QStringLiteral("Rossi"), QStringLiteral("Bari"));
    f.click("cmdSalva");
    QCOMPARE(messages.texts(), QStringList{texts::archiveAccess});
    QCOMPARE(messages.shown[0].kind, MessageKind::Plain);
    QCOMPARE(f.nome->text(), QStringLiteral("Rossi"));
    QVERIFY(f.position().isEmpty());
    // Each move reports archiveAccess and leaves the typed fields on screen.
    for (const char *c : {"cmdPrimo", "cmdAvanti", "cmdIndietro", "cmdUltimo"}) {
        messages.clear();
        f.click(c);
        QCOMPARE(messages.texts(), QStringList{texts::archiveAccess});
        QCOMPARE(messages.shown[0].kind, MessageKind::Error);
        QCOMPARE(messages.shown[0].buttons, brisvola::MessageButtons::OkCancel);
        QCOMPARE(f.citta->text(), QStringLiteral("Bari"));
    }
    // A position label that is not a number is an archive failure too.
    QDir(folder.path()).rmdir(QStringLiteral("Prova.pro"));
    // With the directory gone the file could be created, so the failure here comes from the label
    // alone.
    f.archive->positionLabel()->setText(QStringLiteral("x"));
    messages.clear();
    f.click("cmdSalva");
    QCOMPARE(messages.texts(), QStringList{texts::archiveAccess});
}

// Nuovo empties the fields, the check box, the attachment label and the position, runs
// hooks.clear, then applies config().defaults ("Roma" appears in Citta even though "Bari" was
// typed), and focuses firstControl.
void TestArchiveWindow::newCardClearsAndFocusesFirstField()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Fixture f(folder.file(QStringLiteral("Prova.pro")));
    bool cleared = false;
    f.archive->hooks.clear = [&] { cleared = true; };
    f.archive->config().defaults = {{QStringLiteral("Citta"), QStringLiteral("Roma")}};
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QApplication::setActiveWindow(&f.window);
    f.fill(QStringLiteral("Rossi"), QStringLiteral("Bari"));
    f.segnalato->setChecked(true);
    f.file01->setText(QStringLiteral("a.txt"));
    f.archive->positionLabel()->setText(QStringLiteral("4"));
    f.citta->setFocus();
    f.click("cmdNuovo");
    QVERIFY(f.nome->text().isEmpty());
    QCOMPARE(f.citta->text(), QStringLiteral("Roma"));
    QVERIFY(!f.segnalato->isChecked());
    QVERIFY(f.file01->text().isEmpty());
    QVERIFY(f.position().isEmpty());
    QVERIFY(cleared);
    QCOMPARE(QApplication::focusWidget(), f.nome);
    QVERIFY(messages.shown.isEmpty());
}

// An ArchiveError thrown by prepareNew or by hooks.check is reported as archiveAccess, with the
// kind chosen through setFailureMessage, and the command stops with the screen as it was.
void TestArchiveWindow::failuresInsideHooks()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Fixture f(folder.file(QStringLiteral("Prova.pro")));
    f.nome->setText(QStringLiteral("Rossi"));
    // The lambda never returns; its bool return type only matches what prepareNew expects.
    f.archive->config().prepareNew = []() -> bool { throw ArchiveError("numbering"); };
    f.archive->setFailureMessage(ArchiveWindow::Command::New, MessageKind::Warning);
    f.click("cmdNuovo");
    QCOMPARE(messages.texts(), QStringList{texts::archiveAccess});
    QCOMPARE(messages.shown[0].kind, MessageKind::Warning);
    QCOMPARE(f.nome->text(), QStringLiteral("Rossi")); // New stopped before clearing

    messages.clear();
    f.fill(QStringLiteral("Rossi"), QStringLiteral("Bari"));
    f.archive->hooks.check = []() -> bool { throw ArchiveError("totals"); };
    f.archive->setFailureMessage(ArchiveWindow::Command::Save, MessageKind::Warning);
    f.click("cmdSalva");
    QCOMPARE(messages.texts(), QStringList{texts::archiveAccess});
    QCOMPARE(messages.shown[0].kind, MessageKind::Warning);
    QVERIFY(f.position().isEmpty());
    QCOMPARE(f.nome->text(), QStringLiteral("Rossi"));
}

// With the default EffRectangle highlight the window creates effNome and effCitta. Only the
// rectangle of the focused field is visible, and it encloses that field. Both Return and Enter
// follow the enter chain.
void TestArchiveWindow::enterChainAndHighlight()
{
    TempProgramFolder folder;
    Fixture f(folder.file(QStringLiteral("Prova.pro")));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QApplication::setActiveWindow(&f.window);
    auto *effNome = f.window.findChild<QWidget *>(QStringLiteral("effNome"));
    auto *effCitta = f.window.findChild<QWidget *>(QStringLiteral("effCitta"));
    QVERIFY(effNome && effCitta);
    f.nome->setFocus();
    QVERIFY(effNome->isVisible() && !effCitta->isVisible());
    QVERIFY(effNome->geometry().contains(f.nome->geometry()));
    QTest::keyClick(f.nome, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.citta);
    QVERIFY(!effNome->isVisible() && effCitta->isVisible());
    QTest::keyClick(f.citta, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), f.nome);
    // A memo keeps Enter as a new line.
    f.note->setFocus();
    QTest::keyClick(f.note, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.note);
    QCOMPARE(f.note->toPlainText(), QStringLiteral("\n"));
}

// With Restyle the focused field turns yellow; unfocused fields get white, or the colour given by
// setUnfocusedBackground. Colours are sampled from a grab at the horizontal centre: row 3 for the
// background, row 0 for the border.
void TestArchiveWindow::restyleHighlight()
{
    TempProgramFolder folder;
    Fixture f(folder.file(QStringLiteral("Prova.pro")), ArchiveWindow::Highlight::Restyle);
    f.archive->setUnfocusedBackground(QStringLiteral("txtCitta"), QColor(0xF0, 0xF8, 0xFF));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QApplication::setActiveWindow(&f.window);
    f.nome->setFocus();
    auto background = [](QWidget *w) { return w->grab().toImage().pixelColor(w->width() / 2, 3); };
    auto border = [](QWidget *w) { return w->grab().toImage().pixelColor(w->width() / 2, 0); };
    QCOMPARE(background(f.nome), QColor(Qt::yellow));
    QCOMPARE(background(f.citta), QColor(0xF0, 0xF8, 0xFF));
    QCOMPARE(border(f.citta), QColor(0x87, 0xCE, 0xEB));
    f.citta->setFocus();
    QCOMPARE(background(f.nome), QColor(Qt::white));
    QCOMPARE(background(f.citta), QColor(Qt::yellow));
}

void TestArchiveWindow::hints()
{
    TempProgramFolder folder;
    Fixture f(folder.file(QStringLiteral("Prova.pro")));
    // The ready hint is in the bar as soon as the Fixture is built.
    QCOMPARE(f.info->text(), texts::readyHint);
    auto *salva = f.window.findChild<QWidget *>(QStringLiteral("cmdSalva"));
    // An Enter event sent straight to the button shows its hint even before the window is shown.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(salva, &enter);
    QCOMPARE(f.info->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // The mouse over the background (the margin of the window) empties the bar.
    QTest::mouseMove(&f.window, QPoint(1, 1));
    // QTRY_COMPARE waits because the hover events from QTest::mouseMove arrive through the event
    // loop.
    QTRY_COMPARE(f.info->text(), QString());
    QTest::mouseMove(salva, salva->rect().center());
    QTRY_COMPARE(f.info->text(), QStringLiteral("Salva la scheda corrente in archivio."));
}

QTEST_MAIN(TestArchiveWindow)
#include "tst_archivewindow.moc"
