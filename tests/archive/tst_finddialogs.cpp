// The shared find, flagged-list and export dialogs, driven by their controls over a small
// archive of their own.
#include "ArchiveTexts.h"
#include "TestSupport.h"

#include "archive/ArchiveError.h"
#include "archive/ExportDialog.h"
#include "archive/FindDialog.h"
#include "archive/FlaggedListDialog.h"
#include "archive/ProgressDialog.h"
#include "archive/RecordFile.h"
#include "archive/RecordListPanel.h"
#include "core/ProgramFolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

// The texts the user reads, as documented.

namespace {
// Declared at namespace scope because FindConfig, FlaggedConfig and ExportConfig keep its address,
// so it has to outlive every dialog built in these tests; fields are length-prefixed, Nome 30,
// Citta 20 and Flag 2 wide.
const RecordLayout layout(FieldEncoding::LengthPrefixed,
                          {{"Nome", 30}, {"Citta", 20}, {"Flag", 2}});

// Each test builds its own Fixture, so every test gets a fresh temporary folder and an archive
// that holds only the records that test adds.
struct Fixture
{
    TempProgramFolder folder;
    // Initialised from folder, which is declared just above; members are built in declaration
    // order, so swapping the two would read folder before it exists.
    QString path = folder.file(QStringLiteral("Prova.pro"));

    // Each call opens the archive anew and appends one record, so a record's position is the order
    // of add calls: the first add is position 1, the third is position 3.
    void add(const QString &nome, const QString &citta, bool flag)
    {
        Record r(layout);
        r.setText("Nome", nome);
        r.setText("Citta", citta);
        // The flag is stored as the text "Sì" or "No"; the flagged-list tests expect only the
        // records added with flag true.
        r.setText("Flag", flag ? QStringLiteral("Sì") : QStringLiteral("No"));
        RecordFile(path, layout).append(r);
    }
    listline::Builder line() const
    {
        // Nome is fitted to 12 characters and Citta is taken whole after the label; for example
        // "Arrosto di vitello" becomes "Arrosto di v  Città: Torino", and "Pasta" is padded to
        // "Pasta         Città: Roma".
        return listline::columns(layout,
                                 {{{}, "Nome", 12}, {QStringLiteral("  Città: "), "Citta", -1}});
    }
    // archivePath captures this and reads path on each call, so a config must not outlive its
    // Fixture; tests replace the lambda to point the dialog at another file or at a folder.
    FindConfig find()
    {
        FindConfig c;
        c.className = QStringLiteral("TfrmTrovaProva");
        c.caption = QStringLiteral(" Trova prove");
        c.heading = QStringLiteral("Trova prove in archivio");
        c.printTitle = QStringLiteral("Riepilogo prove");
        c.layout = &layout;
        c.archivePath = [this] { return path; };
        // The list order is the order Enter follows, as criteriaPageKeysAndFocus checks: Nome,
        // Citta, Note, then back to Nome.
        c.criteria = {{QStringLiteral("txtNome"), QStringLiteral("Nome:"), "Nome"},
                      {QStringLiteral("txtCitta"), QStringLiteral("Città:"), "Citta"},
                      {QStringLiteral("txtNote"), QStringLiteral("Note:"), "Nome", {}, true}};
        c.line = line();
        return c;
    }
    FlaggedConfig flagged()
    {
        // The values are given by position, without member names, so they must stay in the same
        // order as FlaggedConfig takes them.
        return {QStringLiteral("TfrmProveSegnalate"),
                QStringLiteral(" Riepilogo"),
                QStringLiteral("Prove segnalate"),
                QStringLiteral("Riepilogo prove segnalate"),
                &layout,
                [this] { return path; },
                "Flag",
                line(),
                true};
    }
};

} // namespace

// Every slot builds its own Fixture and dialogs, so no slot depends on what an earlier one left
// behind; only the static progress hook is shared and is cleared at the end.
class TestFindDialogs : public QObject
{
    Q_OBJECT
private slots:
    void searchListsSortedLines();
    void criteriaPageKeysAndFocus();
    void quickFindThroughTheButtons();
    void doubleClickGivesBackTheLineClicked();
    void closedWithoutALine();
    void searchFailureStaysOnCriteria();
    void printsTheListInOrder();
    void flaggedListsOnlyFlagged();
    void exportGridAndFile();
    void exportFailureAndNo();
    void longWorkShowsProgressAndStops();
};

void TestFindDialogs::searchListsSortedLines()
{
    Fixture f;
    f.add(QStringLiteral("zuppa"), QStringLiteral("Roma"), false);
    f.add(QStringLiteral("Arrosto di vitello"), QStringLiteral("Torino"), true);
    f.add(QStringLiteral("Pasta"), QStringLiteral("Roma"), false);
    FindDialog d(f.find());
    // Before Cerca is pressed, only the criteria panel panAvvio is visible and the results panel
    // is hidden; after the search the two swap.
    d.show();
    QVERIFY(d.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
    QVERIFY(!d.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
    QCOMPARE(d.windowTitle(), QStringLiteral(" Trova prove"));
    QCOMPARE(d.size(), QSize(862, 560));

    QVERIFY(clickButton(&d, "btnCerca"));
    const std::optional<QStringList> lines = recordLines(&d);
    QVERIFY(lines);
    // The lines are sorted without regard to case, not kept in file order: "zuppa" was added first
    // but comes last.
    QCOMPARE(*lines, QStringList({"Arrosto di v  Città: Torino", "Pasta         Città: Roma",
                                  "zuppa         Città: Roma"}));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 3 schede."));
    // No criterion was filled here, and lblConta reads 0; below, two filled criteria make it read
    // 2.
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("lblConta"))->text(), QStringLiteral("0"));
    QVERIFY(d.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
    QVERIFY(!d.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());

    // Two criteria: both must be satisfied, in any case of A to Z.
    FindDialog two(f.find());
    two.show();
    // Both criteria must match, ignoring case: Pasta/Roma passes, zuppa/Roma fails on the name and
    // Arrosto/Torino fails on both, which leaves one line.
    two.criterion(QStringLiteral("txtCitta"))->setText(QStringLiteral("ROMA"));
    two.criterion(QStringLiteral("txtNome"))->setText(QStringLiteral("pAs"));
    QVERIFY(clickButton(&two, "btnCerca"));
    const std::optional<QStringList> twoLines = recordLines(&two);
    QVERIFY(twoLines);
    QCOMPARE(*twoLines, QStringList({"Pasta         Città: Roma"}));
    QCOMPARE(two.findChild<QLabel *>(QStringLiteral("lblConta"))->text(), QStringLiteral("2"));
}

void TestFindDialogs::criteriaPageKeysAndFocus()
{
    Fixture f;
    FindDialog d(f.find());
    d.show();
    // Focus checks need the window exposed and active; QTRY_ waits because focus is set only after
    // the window appears.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QApplication::setActiveWindow(&d);
    QLineEdit *nome = d.criterion(QStringLiteral("txtNome"));
    QLineEdit *citta = d.criterion(QStringLiteral("txtCitta"));
    QLineEdit *note = d.criterion(QStringLiteral("txtNote"));
    QTRY_COMPARE(QApplication::focusWidget(), nome);
    QTRY_VERIFY(d.findChild<QWidget *>(QStringLiteral("effNome"))->isVisible());
    // Enter follows the criteria and wraps; only the focused edit's rectangle shows.
    QTest::keyClick(nome, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), citta);
    QVERIFY(!d.findChild<QWidget *>(QStringLiteral("effNome"))->isVisible());
    QVERIFY(d.findChild<QWidget *>(QStringLiteral("effCitta"))->isVisible());
    QTest::keyClick(citta, Qt::Key_Enter);
    // Enter and Return both advance the focus, and from the last criterion the focus wraps back to
    // the first.
    QTest::keyClick(note, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), nome);
    // Pressing the mouse on Cerca shows the wait line; closing hides it.
    auto *wait = d.findChild<QLabel *>(QStringLiteral("lblAttendere"));
    QVERIFY(!wait->isVisible());
    // The button is only pressed, not clicked, so the wait line can be checked before the search,
    // which runs only once the button is released.
    QTest::mousePress(d.findChild<QPushButton *>(QStringLiteral("btnCerca")), Qt::LeftButton);
    QCOMPARE(wait->text(), QStringLiteral("Ricerca schede in corso. Attendere..."));
    QVERIFY(wait->isVisible());
    QTest::mouseRelease(d.findChild<QPushButton *>(QStringLiteral("btnCerca")), Qt::LeftButton);
    // The results page: focus in the quick-find box, Enter there moves to Trova.
    QLineEdit *trova = d.findChild<QLineEdit *>(QStringLiteral("txtTrova"));
    // QTRY_ waits because the focus moves to the quick-find box only after the search has finished
    // on release.
    QTRY_COMPARE(QApplication::focusWidget(), trova);
    QTest::keyClick(trova, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnTrova"));
    // Enter on the focused button presses it (here: the empty list's message).
    MessageRecorder messages;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(messages.texts(),
             QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
    QVERIFY(clickButton(&d, "btnChiudi"));
    QVERIFY(!d.isVisible());
    QVERIFY(!wait->isVisible());
    // The fixture added no records, so the list is empty both before and after closing.
    QCOMPARE(recordList(&d)->count(), 0);
}

void TestFindDialogs::quickFindThroughTheButtons()
{
    Fixture f;
    // Sorted without regard to case, the list becomes Pasta al forno, pasta e fagioli, Risotto,
    // Zuppa, which are rows 0 to 3.
    for (const char *name : {"Pasta al forno", "Risotto", "pasta e fagioli", "Zuppa"})
        f.add(QLatin1String(name), QStringLiteral("Roma"), false);
    MessageRecorder messages;
    FindDialog d(f.find());
    d.show();
    QVERIFY(clickButton(&d, "btnCerca"));
    QLineEdit *trova = d.findChild<QLineEdit *>(QStringLiteral("txtTrova"));
    trova->setText(QStringLiteral("PASTA"));
    QStringList seen;
    // Three presses of Trova with PASTA select row 0, then row 1, then wrap back to row 0; the cut
    // to 12 characters is the width of the Nome column.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(clickButton(&d, "btnTrova"));
        seen << recordList(&d)->currentText().left(12).trimmed();
    }
    QCOMPARE(seen, QStringList({"Pasta al for", "pasta e fagi", "Pasta al for"}));
    trova->setText(QStringLiteral("zup"));
    // A new text starts again from the top, and "zup" lands on Zuppa in row 3.
    QVERIFY(clickButton(&d, "btnTrova"));
    QCOMPARE(recordList(&d)->currentRow(), 3);
    // Finding a match shows no message.
    QVERIFY(messages.shown.isEmpty());

    // An empty result list: the one message.
    FindDialog none(f.find());
    none.show();
    // No record's name contains "nessuno", so the list is empty and Trova can only show the
    // empty-list message.
    none.criterion(QStringLiteral("txtNome"))->setText(QStringLiteral("nessuno"));
    QVERIFY(clickButton(&none, "btnCerca"));
    QVERIFY(clickButton(&none, "btnTrova"));
    QCOMPARE(messages.texts(),
             QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
    QCOMPARE(messages.shown.first().kind, brisvola::MessageKind::Plain);
}

namespace {
// What a dialog gives back: position and name; nothing gives (0, "").
QPair<qint64, QString> given(const std::optional<ChosenRecord> &chosen)
{
    return chosen ? QPair<qint64, QString>{chosen->position, chosen->record.text("Nome")}
                  : QPair<qint64, QString>{};
}
} // namespace

void TestFindDialogs::doubleClickGivesBackTheLineClicked()
{
    Fixture f;
    // Records 1 and 3 give identical lines; sorted, Altro is row 0 and the two Gemello lines are
    // rows 1 and 2, still in file order.
    f.add(QStringLiteral("Gemello"), QStringLiteral("Roma"), true);
    f.add(QStringLiteral("Altro"), QStringLiteral("Bari"), false);
    f.add(QStringLiteral("Gemello"), QStringLiteral("Roma"), true);
    // A copy of the archive bytes is taken before any dialog opens, so untouched can prove that
    // choosing a line writes nothing back to the file.
    const QByteArray archive = [&f] {
        QFile file(f.path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // An opener with controls named as the record's fields: the dialog leaves them alone.
    QWidget opener;
    auto *nome = new QLineEdit(QStringLiteral("prima"), &opener);
    nome->setObjectName(QStringLiteral("txtNome"));
    auto *position = new QLabel(QStringLiteral("7"), &opener);
    position->setObjectName(QStringLiteral("lblPosizione"));
    const auto untouched = [&] {
        QCOMPARE(nome->text(), QStringLiteral("prima"));
        QCOMPARE(position->text(), QStringLiteral("7"));
        QFile file(f.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), archive);
    };
    // Identical lines: each gives back its own record, the earlier one included, whatever the
    // keyword in lblMemory.
    const std::pair<int, const char *> rows[] = {{1, "prove"}, {2, "altro"}};
    // The position given back is the record's place in the file, counted from 1, so row 1 gives
    // record 1 and row 2 gives record 3.
    const QPair<qint64, QString> expected[] = {{1, "Gemello"}, {3, "Gemello"}};
    for (int i = 0; i < 2; ++i) {
        FindDialog d(f.find(), &opener);
        // The keyword is set before show, so the dialog already holds it when the search and the
        // choice run.
        d.findChild<QLabel *>(QStringLiteral("lblMemory"))->setText(QLatin1String(rows[i].second));
        d.show();
        QVERIFY(clickButton(&d, "btnCerca"));
        const std::optional<QStringList> lines = recordLines(&d);
        QVERIFY(lines);
        QCOMPARE(lines->at(rows[i].first), QStringLiteral("Gemello       Città: Roma"));
        QVERIFY(doubleClickRow(&d, rows[i].first));
        QVERIFY(!d.isVisible());
        // A double click both hides the dialog and accepts it, which is how a caller tells a
        // choice from a plain close.
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(given(d.chosen()), expected[i]);
        untouched();
    }

    // Enter on a line does what a double click does.
    FindDialog keys(f.find(), &opener);
    keys.show();
    QVERIFY(clickButton(&keys, "btnCerca"));
    recordList(&keys)->setCurrentRow(0);
    QTest::keyClick(recordList(&keys), Qt::Key_Return);
    QVERIFY(!keys.isVisible());
    // Row 0 after sorting is Altro, the second record added, so Enter on it gives back position 2.
    QCOMPARE(given(keys.chosen()), (QPair<qint64, QString>{2, "Altro"}));
    untouched();

    // The flagged list does the same.
    FlaggedListDialog flagged(f.flagged(), &opener);
    flagged.show();
    // The flagged list holds only the two Gemello records, rows 0 and 1; row 1 is the later one,
    // position 3.
    QVERIFY(doubleClickRow(&flagged, 1));
    QVERIFY(!flagged.isVisible());
    QCOMPARE(given(flagged.chosen()), (QPair<qint64, QString>{3, "Gemello"}));
    untouched();
}

void TestFindDialogs::closedWithoutALine()
{
    Fixture f;
    f.add(QStringLiteral("Pasta"), QStringLiteral("Roma"), true);
    // No line selected: closes silently, nothing given back.
    FindDialog none(f.find());
    none.show();
    QVERIFY(clickButton(&none, "btnCerca"));
    // Called directly with no current row, this stands for a double click that hit no line: the
    // dialog closes and chosen stays empty.
    none.lstRecordsDblClick();
    QVERIFY(!none.isVisible());
    QVERIFY(!none.chosen());
    FlaggedListDialog flagged(f.flagged());
    flagged.show();
    flagged.lstRecordsDblClick();
    QVERIFY(!flagged.isVisible());
    QVERIFY(!flagged.chosen());
    // Closed with Escape after a search: nothing either.
    FindDialog escaped(f.find());
    escaped.show();
    QVERIFY(clickButton(&escaped, "btnCerca"));
    // reject is what Escape triggers on a QDialog, so this checks the Escape path without a key
    // event.
    escaped.reject();
    QVERIFY(!escaped.chosen());
}

void TestFindDialogs::searchFailureStaysOnCriteria()
{
    Fixture f;
    MessageRecorder messages;
    FindConfig c = f.find();
    // Opening a folder as the archive fails, which drives the dialog's error path without needing
    // a damaged file.
    c.archivePath = [&] { return f.folder.path(); }; // a folder cannot be opened as an archive
    FindDialog d(c);
    d.show();
    QVERIFY(clickButton(&d, "btnCerca"));
    QCOMPARE(messages.texts(), QStringList{texts::archiveAccess});
    QCOMPARE(messages.shown.first().kind, brisvola::MessageKind::Plain);
    // After the failure the dialog stays on the criteria page, and the wait line shown on the
    // press is hidden again.
    QVERIFY(d.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
    QVERIFY(!d.findChild<QWidget *>(QStringLiteral("lblAttendere"))->isVisible());
}

void TestFindDialogs::printsTheListInOrder()
{
    Fixture f;
    f.add(QStringLiteral("B"), QStringLiteral("x"), true);
    // The records are added as B then A; the printed lines come out sorted as A then B, the same
    // order the list shows.
    f.add(QStringLiteral("A"), QStringLiteral("y"), true);
    const ListPrintRecorder printer;
    FindDialog d(f.find());
    d.show();
    QVERIFY(clickButton(&d, "btnCerca"));
    QVERIFY(clickButton(&d, "btnStampa"));
    QCOMPARE(printer.title, QStringLiteral("Riepilogo prove"));
    QCOMPARE(printer.lines, QStringList({"A             Città: y", "B             Città: x"}));
}

void TestFindDialogs::flaggedListsOnlyFlagged()
{
    Fixture f;
    MessageRecorder messages;
    f.add(QStringLiteral("Zuppa"), QStringLiteral("Roma"), true);
    f.add(QStringLiteral("Pasta"), QStringLiteral("Bari"), false);
    f.add(QStringLiteral("Arrosto"), QStringLiteral("Roma"), true);
    FlaggedConfig c = f.flagged();
    FlaggedListDialog d(c);
    d.show();
    const std::optional<QStringList> lines = recordLines(&d);
    QVERIFY(lines);
    // Pasta has its flag off and is left out; the two flagged records are sorted, so Arrosto comes
    // before Zuppa.
    QCOMPARE(*lines, QStringList({"Arrosto       Città: Roma", "Zuppa         Città: Roma"}));
    QCOMPARE(d.objectName(), QStringLiteral("TfrmProveSegnalate"));
    QVERIFY(d.findChild<QLabel *>(QStringLiteral("lblRigo03"))->isVisible());

    // A missing archive gives an empty list (and is created empty); Trova shows its message.
    c.archivePath = [&] { return f.folder.file(QStringLiteral("Nuovo.pro")); };
    FlaggedListDialog empty(c);
    empty.show();
    QCOMPARE(recordList(&empty)->count(), 0);
    QVERIFY(QFile::exists(f.folder.file(QStringLiteral("Nuovo.pro"))));
    QVERIFY(clickButton(&empty, "btnTrova"));
    QCOMPARE(messages.last(),
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

namespace {
ExportConfig exportConfig(Fixture &f)
{
    // The path lambda captures the Fixture by reference, so the Fixture must outlive the dialog; a
    // column given true gets right-aligned cells, as the expected file bytes show for Segnalata.
    return {QStringLiteral("TfrmExpProve"),
            QStringLiteral(" Esporta prove in Excel"),
            QStringLiteral("Esporta l'archivio delle prove"),
            &layout,
            [&f] { return f.path; },
            {spreadsheet::field(layout, "Nome", QStringLiteral("Nome"), 300),
             spreadsheet::field(layout, "Flag", QStringLiteral("Segnalata"), 150, true)},
            QStringLiteral("Prove"),
            QStringLiteral("Prove.xls"),
            QStringLiteral("Esportazione prove")};
}
} // namespace

void TestFindDialogs::exportGridAndFile()
{
    Fixture f;
    f.add(QStringLiteral("Pâté & <crostini>"), QStringLiteral("Roma"), true);
    f.add(QStringLiteral("Zuppa"), QStringLiteral("Bari"), false);
    MessageRecorder messages;
    UrlCatcher catcher({QStringLiteral("file")});
    ExportDialog d(exportConfig(f));
    d.show();
    auto *grid = d.findChild<QTableView *>(QStringLiteral("grdRecords"));
    // The grid has one column more than the two spreadsheet fields: the first, headed "N.",
    // numbers rows from 1, so row 1 reads "2".
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(grid->model()->columnCount(), 3);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    QCOMPARE(grid->model()->index(1, 0).data().toString(), QStringLiteral("2"));
    QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("Zuppa"));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("panInfo"))->text(),
             QStringLiteral("Esportazione archivio in Microsoft Excel."));

    // The information bar: a button's hint under the mouse, emptied over the background.
    auto *info = d.findChild<QLabel *>(QStringLiteral("panInfo"));
    // The enter event is sent straight to each button, so no real mouse is needed; the hint stays
    // until another button replaces it or a move over the background at (2, 300) empties it.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(d.findChild<QToolButton *>(QStringLiteral("cmdGuida")), &enter);
    QCOMPARE(info->text(),
             QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    QApplication::sendEvent(d.findChild<QToolButton *>(QStringLiteral("cmdEsci")), &enter);
    QCOMPARE(info->text(), QStringLiteral("Esci da questo ambiente di lavoro."));
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 300), QPointF(2, 300), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&d, &move);
    QVERIFY(info->text().isEmpty());
    QApplication::sendEvent(d.findChild<QToolButton *>(QStringLiteral("cmdEsporta")), &enter);
    QCOMPARE(info->text(), QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));

    QVERIFY(clickButton(&d, "cmdEsporta"));
    catcher.stop();
    QCOMPARE(messages.texts(), QStringList({texts::exportQuestion, texts::exportDone}));
    QCOMPARE(messages.shown[0].buttons, brisvola::MessageButtons::YesNo);
    QFile file(f.folder.file(QStringLiteral("Prove.xls")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Markup characters in a cell are escaped, and the text is written one byte per character in
    // the windows-1252 charset the file declares, as for "Sì" in the flag column.
    QVERIFY(bytes.endsWith(
        "width=150>Segnalata</td></tr>"
        "<tr><td style=\"text-align: left;\">P\xe2t\xe9 &amp; &lt;crostini&gt;</td>"
        "<td style=\"text-align: right;\">S\xec</td></tr>"
        "<tr><td style=\"text-align: left;\">Zuppa</td><td style=\"text-align: right;\">No</td>"
        "</tr></table></body></html>"));
    // UrlCatcher receives the file URL instead of the system opening it, which shows the export
    // opens the written file after the done message.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(file.fileName())});

    // Nothing on the system opens a spreadsheet: the warning names the file, and speaks of this
    // kind of file rather than of PDF readers.
    RefusingShell shell;
    messages.clear();
    QVERIFY(clickButton(&d, "cmdEsporta"));
    // RefusingShell makes the open fail; it is asked for the same file URL, and the failure adds a
    // third message, a warning with only an Ok button.
    QCOMPARE(shell.asked, catcher.opened);
    QCOMPARE(messages.texts(),
             QStringList({texts::exportQuestion, texts::exportDone,
                          QStringLiteral("Attenzione: non è stato possibile aprire il file "
                                         "Prove.xls.\r\n\r\nVerificare che nel computer sia "
                                         "installato un programma per aprire questo tipo di "
                                         "file.")}));
    QCOMPARE(messages.shown[2].kind, brisvola::MessageKind::Warning);
    QCOMPARE(messages.shown[2].buttons, brisvola::MessageButtons::Ok);
}

void TestFindDialogs::exportFailureAndNo()
{
    Fixture f;
    f.add(QStringLiteral("Zuppa"), QStringLiteral("Bari"), false);
    MessageRecorder messages;
    ExportDialog d(exportConfig(f));
    d.show();
    // No to the first question: nothing is written.
    messages.answerNext(brisvola::MessageAnswer::No);
    QVERIFY(clickButton(&d, "cmdEsporta"));
    // Answering No to the question stops the export before any file is created.
    QVERIFY(!QFile::exists(d.filePath()));
    // The file cannot be written (a folder stands where it goes): the failure message.
    QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("Prove.xls")));
    messages.clear();
    QVERIFY(clickButton(&d, "cmdEsporta"));
    QCOMPARE(messages.texts(), QStringList({texts::exportQuestion, texts::exportFailure}));
    QCOMPARE(messages.shown[1].kind, brisvola::MessageKind::Plain);
}

void TestFindDialogs::longWorkShowsProgressAndStops()
{
    // A slow scan (each step of 256 records takes 60 ms) shows the progress dialog after half a
    // second; "Interrompi" stops it.
    Fixture f;
    // 3000 records make about twelve steps of 256, so with 60 ms each the reading takes some 700
    // ms, more than the half second after which the progress dialog appears.
    for (int i = 0; i < 3000; ++i)
        f.add(QStringLiteral("Piatto %1").arg(i), QStringLiteral("Roma"), i % 2 == 0);
    // A file already at the export path with known bytes lets the test check that a stopped export
    // leaves it whole.
    const QByteArray before = "il file di prima";
    {
        QFile old(f.folder.file(QStringLiteral("Prove.xls")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    QStringList seen;
    bool stopWriting = false;
    ProgressDialog::setStepHook([&](QProgressDialog *dialog) {
        QTest::qWait(60);
        // The hook is also called before the progress dialog exists, with null; the wait still
        // happens, so time passes until the dialog appears.
        if (!dialog)
            return;
        seen << dialog->labelText();
        QCOMPARE(dialog->windowTitle(), QStringLiteral(" Brisvola"));
        auto *stop = dialog->findChild<QPushButton *>();
        QVERIFY(stop);
        QCOMPARE(stop->text(), QStringLiteral("Interrompi"));
        // The stop button is pressed only during writing and only once stopWriting is set, so the
        // reading at construction finishes and the grid gets all 3000 rows.
        if (stopWriting && dialog->labelText().startsWith(QStringLiteral("Scrittura")))
            stop->click();
    });
    MessageRecorder messages;
    {
        ExportDialog d(exportConfig(f));
        d.show();
        // Reading is already done by the time show returns, so its progress texts have been
        // recorded here.
        QVERIFY(!seen.isEmpty());
        QVERIFY(seen.first().startsWith(QStringLiteral("Lettura dell'archivio in corso: ")));
        QVERIFY(seen.last().endsWith(QStringLiteral(" schede lette su 3000.")));
        QCOMPARE(d.findChild<QTableView *>()->model()->rowCount(), 3000);

        seen.clear();
        stopWriting = true;
        QVERIFY(clickButton(&d, "cmdEsporta"));
        QVERIFY(!seen.isEmpty());
        QVERIFY(seen.first().startsWith(QStringLiteral("Scrittura del file in corso: ")));
        // Stopped: no failure message, no question to open it, the previous file whole.
        QCOMPARE(messages.texts(), QStringList{texts::exportQuestion});
        QFile old(f.folder.file(QStringLiteral("Prove.xls")));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), before);
    }

    // A find stopped while reading stays on its criteria.
    seen.clear();
    stopWriting = false;
    // This hook presses stop at the first step that has a dialog, so the find's reading is cut
    // short.
    ProgressDialog::setStepHook([&](QProgressDialog *dialog) {
        QTest::qWait(60);
        if (dialog)
            dialog->findChild<QPushButton *>()->click();
    });
    FindDialog find(f.find());
    find.show();
    QVERIFY(clickButton(&find, "btnCerca"));
    // The results list never appears, which shows the stopped search stayed on its criteria page.
    QVERIFY(!recordList(&find)->isVisible());
    // The hook is static; clearing it with an empty function keeps the waits and clicks from
    // running for any later progress dialog.
    ProgressDialog::setStepHook({});
}

// QTEST_MAIN builds a full application object, which these widget tests need.
QTEST_MAIN(TestFindDialogs)
#include "tst_finddialogs.moc"
