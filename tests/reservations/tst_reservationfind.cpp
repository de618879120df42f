/*
 * Tests the reservation search dialog, the export dialog and the reservation card print, each
 * against a real archive file. Every test builds a Fixture that opens the reservation window on
 * 2024, which puts the archive path in lblFile, and then appends records straight to that file
 * before making a dialog on the same path. Expected list lines come from reservationListLine over
 * the same records, so they follow the formatter the dialog uses rather than hand-typed text.
 * Messages, list prints and reports are captured by recorder objects that are created before the
 * click whose output they catch.
 */
#include "ReportRecorder.h"
#include "TestSupport.h"

#include "archive/ArchiveWindow.h"
#include "archive/RecordFile.h"
#include "core/Clock.h"
#include "core/WindowSet.h"
#include "documents/Report.h"
#include "documents/ReportOutput.h"
#include "reservations/ExpPrenotazioni.h"
#include "reservations/Prenotazioni.h"
#include "reservations/ReservationCard.h"
#include "reservations/ReservationLists.h"
#include "reservations/ReservationRecord.h"
#include "reservations/TrovaPrenotazioni.h"
#include "shell/AppWindows.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QtTest>

using brisvola::MessageAnswer;
using brisvola::MessageKind;
using namespace reservations;

// The texts the user reads, as documented.
namespace texts {
const QString exportQuestion =
    QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                   "numero di schede presenti in archivio.\r\n\r\n"
                   "Si vuole esportare i dati adesso?");
const QString exportDone =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                   "Si vuole aprire il file di Excel?");
const QString emptyList =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
} // namespace texts

namespace {

// The date must be dd/mm/yyyy and the time hh:mm, because reservationRecord splits them by
// position; note has a default so the eight-value initialisers below leave it empty.
struct Reservation
{
    QString date, time, customer, phone, persons, state, meal, total;
    QString note = {};
};

// Builds the stored record: the date is split on '/', the month number picks a name from
// monthNames(), the year fills both the reservation and the end year, and deriveFields then fills
// the combined fields.
Record reservationRecord(const Reservation &r)
{
    Record rec(reservationLayout());
    const QStringList d = r.date.split(QLatin1Char('/'));
    rec.setText("GiornoRit", d[0]);
    // The month is one-based text, so "03" becomes 3 and picks index 2 of monthNames().
    rec.setText("MeseRit", monthNames()[d[1].toInt() - 1]);
    rec.setText("AnnoRit", d[2]);
    rec.setText("AnnoRic", d[2]);
    // For "20:30", left(2) gives "20" and mid(3) gives "30", skipping the colon.
    rec.setText("OreRit", r.time.left(2));
    rec.setText("MinutiRit", r.time.mid(3));
    // Every record ends at 23:15, which the export test expects in its "Ora fine pasto" cell.
    rec.setText("OreRic", QStringLiteral("23"));
    rec.setText("MinutiRic", QStringLiteral("15"));
    rec.setText("Cliente", r.customer);
    rec.setText("Recapito", r.phone);
    rec.setText("Persone", r.persons);
    rec.setText("Stato", r.state);
    rec.setText("Pasto", r.meal);
    rec.setText("Totale", r.total);
    rec.setText("Note", r.note);
    deriveFields(rec);
    return rec;
}

// The four reservations are entered out of date order (15 March, 28 February, 5 March, 3 April),
// so a list in this order shows file order, not date order. Two customers contain Rossi in
// different cases, for the search tests.
const Reservation march15{"15/03/2024", "20:30",      "Mario Rossi", "333 111",
                          "4",          "Confermata", "Cena",        "120,00"};
const Reservation feb28{"28/02/2024", "13:00",      "Anna Bianchi", "333 222",
                        "2",          "Confermata", "Pranzo",       "45,50"};
const Reservation march5{"05/03/2024", "21:00",         "Rossana ROSSI", "333 333",
                         "6",          "Da confermare", "Pranzo",        "0,00"};
const Reservation april3{"03/04/2024", "19:45",     "Luca Verdi", "333 444",
                         "3",          "Annullata", "Cena",       "0,00"};

// The line the dialog should list for r, made by the shared formatter from a view over the
// record's bytes.
QString line(const Reservation &r)
{
    const Record rec = reservationRecord(r);
    return reservationListLine()(RecordView(reservationLayout(), rec.bytes().constData()));
}

// The reservation window on 2024, with reservations in its archive.
struct Fixture
{
    // Temporary program folder; exportFile reads the written spreadsheet from it.
    TempProgramFolder folder;
    // Fixed clock; its date and time appear in the print footer that cardDocument checks.
    FixedClock clock{QDateTime(QDate(2026, 12, 10), QTime(9, 5, 7))};
    MessageRecorder messages;
    TfrmPrenotazioni *window = nullptr;

    // Order matters: the windows are registered before the launcher entry is replaced and before
    // the reservation window is made. The year is typed before btnApri, so the archive opened, and
    // the path in lblFile, belong to 2024.
    Fixture()
    {
        brisvola::registerAppWindows();
        // The launcher is a stand-in, declared after the real one so that it is the one made.
        brisvola::registerWindow(QStringLiteral("TfrmAvvio"), [] { return new QWidget; });
        window = brisvola::window<TfrmPrenotazioni>(QStringLiteral("TfrmPrenotazioni"));
        window->show();
        window->txtAnno->setText(QStringLiteral("2024"));
        if (!clickButton(window, "btnApri"))
            qFatal("the reservation window cannot open a year");
    }
    // Destroys every registered window, so each test function starts from fresh windows.
    ~Fixture() { brisvola::destroyWindows(); }
    // Appends to the open archive without the window's save checks; the window is not asked to
    // redisplay.
    void add(const Reservation &r)
    {
        RecordFile(window->lblFile->text(), reservationLayout()).append(reservationRecord(r));
    }
    // Reads a control of the reservation window by object name, through the same text accessor the
    // archive window uses.
    QString shown(const char *name) const
    {
        return ArchiveWindow::fieldText(window->findChild<QWidget *>(QLatin1StringView(name)));
    }
};

} // namespace

class TestReservationFind : public QObject
{
    Q_OBJECT
private slots:
    void findKeepsFileOrder();
    void criteriaCombine();
    void doubleClickBringsBackTheLineClicked();
    void quickFindAndEmptyList();
    void findFromTheWindow();
    void exportFile();
    void cardDocument();
};

void TestReservationFind::findKeepsFileOrder()
{
    Fixture f;
    for (const Reservation &r : {march15, feb28, march5, april3})
        f.add(r);
    // The dialog is given the archive path and the reservation window as parent.
    TfrmTrovaPrenotazioni find(f.window->lblFile->text(), f.window);
    QCOMPARE(find.objectName(), QStringLiteral("TfrmTrovaPrenotazioni"));
    QCOMPARE(find.windowTitle(), QStringLiteral(" Trova prenotazioni tavoli in archivio"));
    // The memory label is set to what the window itself sets when it opens this dialog, as
    // findFromTheWindow checks.
    find.memoryLabel()->setText(QStringLiteral("prenotazioni"));
    find.show();
    // The date criterion takes focus when the dialog is shown.
    QCOMPARE(find.focusWidget(), find.criterion(QStringLiteral("txtDataRit")));
    const QStringList criteria = {
        "txtDataRit",      "txtStato",      "txtCliente", "txtMenu",      "txtSegnalazioni",
        "txtIntolleranze", "txtPreferenze", "txtTavoli",  "txtCameriere", "txtNote"};
    for (const QString &c : criteria)
        QVERIFY2(find.criterion(c), qPrintable(c));

    // No criterion: every reservation, in the order of entry.
    QVERIFY(clickButton(&find, "btnCerca"));
    const std::optional<QStringList> lines = recordLines(&find);
    QVERIFY(lines);
    QCOMPARE(*lines, QStringList({line(march15), line(feb28), line(march5), line(april3)}));
    // Columns are padded to fixed widths: "Mario Rossi" is 11 characters plus 19 blanks, making
    // 30; "333 111" is 7 plus 11, making 18; "Confermata" plus 7 blanks fills 17, the 15-character
    // state column and a two-blank gap.
    QCOMPARE(lines->at(0),
             QStringLiteral("Data: 15/03/2024  Ora: 20:30  Cliente: Mario Rossi") +
                 QString(19, QLatin1Char(' ')) + QStringLiteral("  Tel. 333 111") +
                 QString(11, QLatin1Char(' ')) +
                 QStringLiteral("  Persone: 4    Stato: Confermata       Tot. € 120,00"));
    // The counter label states how many records the search found.
    QCOMPARE(find.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 4 schede."));

    // The list prints under its title, in its order.
    const ListPrintRecorder printer;
    QVERIFY(clickButton(&find, "btnStampa"));
    QCOMPARE(printer.title, QStringLiteral("Riepilogo prenotazioni tavoli"));
    QCOMPARE(printer.lines, *lines);
}

// Every case opens a new dialog, so criteria from an earlier case cannot carry over. "03/2024"
// matches 15 and 5 March; "15/" matches only 15 March; "rossi" with "cena" keeps only Mario Rossi,
// since both criteria must hold; "ROSSI" also finds "Rossana ROSSI", so case is ignored; txtMenu
// searches the meal field.
void TestReservationFind::criteriaCombine()
{
    Fixture f;
    for (const Reservation &r : {march15, feb28, march5, april3})
        f.add(r);
    struct Case
    {
        QList<std::pair<const char *, const char *>> criteria;
        QStringList lines;
    };
    const QList<Case> cases = {
        {{{"txtDataRit", "03/2024"}}, {line(march15), line(march5)}},
        {{{"txtDataRit", "15/"}}, {line(march15)}},
        {{{"txtCliente", "rossi"}, {"txtMenu", "cena"}}, {line(march15)}},
        {{{"txtCliente", "ROSSI"}}, {line(march15), line(march5)}},
        {{{"txtStato", "annullata"}}, {line(april3)}},
        {{{"txtMenu", "colazione"}}, {}},
    };
    for (const Case &c : cases) {
        TfrmTrovaPrenotazioni find(f.window->lblFile->text(), f.window);
        find.show();
        // Each pair names a criterion control and the text typed into it.
        for (const auto &[control, text] : c.criteria)
            find.criterion(QLatin1StringView(control))->setText(QString::fromUtf8(text));
        QVERIFY(clickButton(&find, "btnCerca"));
        const std::optional<QStringList> lines = recordLines(&find);
        QVERIFY(lines);
        QCOMPARE(*lines, c.lines);
        QCOMPARE(find.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.lines.size()));
    }
}

// Two records list identical lines and differ only in their note, with another record between
// them. The dialog must bring back a record by its row, not by its text.
void TestReservationFind::doubleClickBringsBackTheLineClicked()
{
    Fixture f;
    Reservation first = march15;
    first.note = QStringLiteral("prima");
    Reservation second = march15;
    second.note = QStringLiteral("seconda");
    f.add(first);
    f.add(feb28);
    f.add(second);
    TfrmTrovaPrenotazioni find(f.window->lblFile->text(), f.window);
    find.memoryLabel()->setText(QStringLiteral("prenotazioni"));
    find.show();
    QVERIFY(clickButton(&find, "btnCerca"));
    const std::optional<QStringList> lines = recordLines(&find);
    QVERIFY(lines);
    // Shows the two listed lines really are the same, so only the row position tells them apart.
    QCOMPARE(lines->at(0), lines->at(2));
    // The first of two identical lines brings back the first record, not the last.
    chooseThrough(f.window, "cmdTrova", 0);
    QCOMPARE(f.shown("txtNote"), QStringLiteral("prima"));
    QCOMPARE(f.shown("lblPosizione"), QStringLiteral("1"));
    // The window shows the brought-back record in full, including the derived date and end day.
    QCOMPARE(f.shown("lblDataRit"), QStringLiteral("15/03/2024"));
    QCOMPARE(f.shown("txtGiornoRic"), QStringLiteral("15"));
    QCOMPARE(f.window->windowTitle(),
             QStringLiteral(" Brisvola - Registro prenotazioni tavoli anno 2024"));

    // The window goes on from the record brought back as after navigation.
    QVERIFY(clickButton(f.window, "cmdAvanti"));
    QCOMPARE(f.shown("txtCliente"), QStringLiteral("Anna Bianchi"));
}

// With an empty archive the search lists nothing and reports 0 records; quick find on the empty
// list gives a plain message instead of searching.
void TestReservationFind::quickFindAndEmptyList()
{
    Fixture f;
    TfrmTrovaPrenotazioni find(f.window->lblFile->text(), f.window);
    find.show();
    QVERIFY(clickButton(&find, "btnCerca"));
    const std::optional<QStringList> lines = recordLines(&find);
    QVERIFY(lines);
    QVERIFY(lines->isEmpty());
    QCOMPARE(find.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 0 schede."));
    QVERIFY(clickButton(&find, "btnTrova"));
    QCOMPARE(f.messages.last(), texts::emptyList);
    QCOMPARE(f.messages.shown.last().kind, MessageKind::Plain);

    f.add(march15);
    f.add(feb28);
    TfrmTrovaPrenotazioni again(f.window->lblFile->text(), f.window);
    again.show();
    QVERIFY(clickButton(&again, "btnCerca"));
    again.findChild<QLineEdit *>(QStringLiteral("txtTrova"))->setText(QStringLiteral("bianchi"));
    // Quick find ignores case: "bianchi" selects row 1, Anna Bianchi, the second record entered.
    QVERIFY(clickButton(&again, "btnTrova"));
    QCOMPARE(recordList(&again)->currentRow(), 1);
}

void TestReservationFind::findFromTheWindow()
{
    Fixture f;
    f.add(feb28);
    // The handler runs on the next modal dialog, the one cmdTrova opens. It checks the dialog's
    // name and memory label, searches, and double-clicks row 0, which closes the dialog with a
    // choice.
    const auto expected = onNextModal([](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("TfrmTrovaPrenotazioni"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblMemory"))->text(),
                 QStringLiteral("prenotazioni"));
        QVERIFY(clickButton(w, "btnCerca"));
        QVERIFY(doubleClickRow(w, 0));
    });
    // cmdTrova returns only after the modal dialog closes, so the checks below see the record it
    // brought back.
    QVERIFY(clickButton(f.window, "cmdTrova"));
    QCOMPARE(f.shown("txtCliente"), QStringLiteral("Anna Bianchi"));
    QCOMPARE(f.shown("lblPosizione"), QStringLiteral("1"));
}

// The note holds <, > and &, to check that cells are escaped in the written file.
void TestReservationFind::exportFile()
{
    Fixture f;
    Reservation tagged = march15;
    tagged.note = QStringLiteral("Tavolo <sposi> & parenti");
    f.add(tagged);
    f.add(feb28);
    TfrmExpPrenotazioni dialog(f.window->lblFile->text(), f.window);
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Esporta archivio prenotazioni tavoli"));
    dialog.show();
    auto *grid = dialog.findChild<QTableView *>(QStringLiteral("grdRecords"));
    QVERIFY(grid);
    QCOMPARE(grid->model()->rowCount(), 2);
    // The grid has 17 columns, one per header listed below.
    QCOMPARE(grid->model()->columnCount(), 17);
    // Queued answers: Yes to the export question, then No to opening the file, so no spreadsheet
    // program is started.
    f.messages.answerNext(MessageAnswer::Yes);
    f.messages.answerNext(MessageAnswer::No);
    dialog.cmdEsportaClick();
    QCOMPARE(f.messages.texts(), QStringList({texts::exportQuestion, texts::exportDone}));

    QFile file(f.folder.file(QStringLiteral("Prenotazioni_Tavoli.xls")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("<x:Name>Prenotazioni Tavoli</x:Name>"));
    QByteArray header = "<tr>";
    // A width of -1 marks "N.", which is left out of the expected header, so the header must begin
    // with "Giorno arrivo" right after <tr>.
    const QList<std::pair<const char *, int>> headers = {{"N.", -1},
                                                         {"Giorno arrivo", 150},
                                                         {"Ora arrivo", 150},
                                                         {"Stato prenotazione", 250},
                                                         {"Cliente", 250},
                                                         {"Tel. preferenziale", 250},
                                                         {"Tot. persone", 180},
                                                         {"Pasto", 250},
                                                         {"E-mail", 280},
                                                         {"Segnalazioni del cliente", 350},
                                                         {"Intolleranze alimentari", 350},
                                                         {"Preferenze", 350},
                                                         {"Tavoli assegnati", 250},
                                                         {"Cameriere addetto", 250},
                                                         {"Note", 350},
                                                         {"Ora fine pasto", 200},
                                                         {"Totale pagato", 200}};
    for (const auto &[text, width] : headers) {
        if (width < 0)
            continue;
        header += "<td style=\"text-align: left; font-weight: bold;\" width=" +
                  QByteArray::number(width) + ">" + text + "</td>";
    }
    QVERIFY2(bytes.contains(header), bytes.left(2000).constData());
    // The first data row, cells escaped.
    QByteArray row;
    // The 16 cells follow the header order; the six empty ones are e-mail, requests, intolerances,
    // preferences, tables and waiter, which march15 leaves blank.
    for (const char *cell :
         {"15/03/2024", "20:30", "Confermata", "Mario Rossi", "333 111", "4", "Cena", "", "", "",
          "", "", "", "Tavolo &lt;sposi&gt; &amp; parenti", "23:15", "120,00"})
        row += QByteArray("<td style=\"text-align: left;\">") + cell + "</td>";
    // Appending </tr> makes the total the row's last cell; on failure the file near the first row
    // end is printed.
    QVERIFY2(bytes.contains(row + "</tr>"), bytes.mid(bytes.indexOf("</tr>"), 1200).constData());
    QVERIFY(bytes.endsWith("</table></body></html>"));
}

// The card is filled through the window's controls and previewed, then printed, then written to a
// PDF from the same values. The heading line combines day, month, the archive year 2024 and the
// time, and the footer takes the fixed clock's 10/12/2026 09:05:07.
void TestReservationFind::cardDocument()
{
    Fixture f;
    ReportRecorder recorder;
    const QList<std::pair<const char *, const char *>> values = {
        {"txtGiornoRit", "05"},
        {"txtMeseRit", "Marzo"},
        {"txtOreRit", "20"},
        {"txtMinutiRit", "07"},
        {"txtStato", "Da confermare"},
        {"txtCliente", "Mario Rossi"},
        {"txtRecapito", "333 111"},
        {"txtPersone", "4"},
        {"txtMenu", "Cena"},
        {"txtEmail", "m@r.it"},
        {"txtSegnalazioni", "vicino alla finestra"},
        {"txtIntolleranze", "glutine"},
        {"txtPreferenze", "vino rosso"},
        {"txtTavoli", "7 e 8"},
        {"txtCameriere", "Giorgio"},
        {"txtNote", "compleanno"},
        {"txtOreRic", "23"},
        {"txtMinutiRic", "15"},
        {"txtTotale", "120,00"}};
    for (const auto &[name, value] : values)
        ArchiveWindow::setFieldText(f.window->findChild<QWidget *>(QLatin1StringView(name)),
                                    QString::fromUtf8(value));
    QVERIFY(clickButton(f.window, "cmdAnteprima"));
    QCOMPARE(recorder.outputs.size(), 1);
    QVERIFY(recorder.outputs[0].preview);
    QCOMPARE(recorder.outputs[0].pages.size(), 1);
    QStringList expected = {"SCHEDA PRENOTAZIONE TAVOLI",
                            "Prenotazione per giorno:",
                            "05 Marzo 2024  -  Ora: 20:07",
                            "Stato prenotazione:",
                            "Da confermare",
                            "Cliente:",
                            "Mario Rossi",
                            "Tel. preferenziale:",
                            "333 111",
                            "Tot. persone:",
                            "4",
                            "Pasto:",
                            "Cena",
                            "E-mail cliente:",
                            "m@r.it",
                            "Segnalazioni:",
                            "vicino alla finestra",
                            "Intolleranze alimentari:",
                            "glutine",
                            "Preferenze:",
                            "vino rosso",
                            "Tavoli assegnati:",
                            "7 e 8",
                            "Cameriere addetto:",
                            "Giorgio",
                            "Note:",
                            "compleanno",
                            "Ora fine pasto:",
                            "23:15",
                            "Totale pagato: €",
                            "120,00",
                            "Stampa eseguita in data 10/12/2026 alle ore 09:05:07"};
    // Label and value of a row share their line; their order on it is the engine's.
    const auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    // Sorted copies compare the lines as a whole set, ignoring in-line order; the first and last
    // lines are then checked in place.
    QCOMPARE(sorted(recorder.outputs[0].lines()), sorted(expected));
    QCOMPARE(recorder.outputs[0].lines().first(), QStringLiteral("SCHEDA PRENOTAZIONE TAVOLI"));
    QCOMPARE(recorder.outputs[0].lines().last(), expected.last());

    QVERIFY(clickButton(f.window, "cmdStampa"));
    QCOMPARE(recorder.outputs.size(), 2);
    QVERIFY(!recorder.outputs[1].preview);
    // Printing asks for a printer and prints exactly the lines the preview showed.
    QCOMPARE(recorder.outputs[1].mode, brisvola::documents::PrintMode::AskPrinter);
    QCOMPARE(recorder.outputs[1].lines(), recorder.outputs[0].lines());

    // The same card as a PDF page, kept beside the tests to be looked at.
    brisvola::documents::Report report;
    ReservationTexts texts;
    // Template keys are the control names without their "txt" prefix, except txtMenu, whose value
    // goes under "Pasto".
    for (const auto &[name, value] : values)
        texts.insert(QString::fromLatin1(name).mid(3) == QLatin1String("Menu")
                         ? QStringLiteral("Pasto")
                         : QString::fromLatin1(name).mid(3),
                     QString::fromUtf8(value));
    // The year is never typed on the card, so it is added by hand.
    texts.insert(QStringLiteral("AnnoRit"), QStringLiteral("2024"));
    QVERIFY(report.load(reservationcard::templatePath));
    QVERIFY(reservationcard::fill(report, texts));
    const QString pdf = QStringLiteral(BRISVOLA_TEST_BINARY_DIR "/scheda_prenotazione.pdf");
    QVERIFY(brisvola::documents::writePdf(report, pdf, QStringLiteral("Scheda prenotazione"),
                                          QStringLiteral("Prenotazione tavoli")));
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A readable file starting with "%PDF-" shows a PDF was written.
    QVERIFY(written.read(5) == "%PDF-");
}

QTEST_MAIN(TestReservationFind)
#include "tst_reservationfind.moc"
