// The recipe configurations of the find, flagged-list and export dialogs, the recipe card print
// and its RTF export, driven from the recipe window.
#include "ReportRecorder.h"
#include "TestSupport.h"

#include "archive/ArchiveWindow.h"
#include "archive/RecordFile.h"
#include "archive/RecordListPanel.h"
#include "core/Clock.h"
#include "core/WindowSet.h"
#include "documents/Report.h"
#include "documents/ReportOutput.h"
#include "recipes/CreaRTF.h"
#include "recipes/ExpRicette.h"
#include "recipes/PhotoFiles.h"
#include "recipes/RecipeLists.h"
#include "recipes/RecipeRecord.h"
#include "recipes/RecipeTargets.h"
#include "recipes/Ricette.h"
#include "recipes/RicetteSegnalate.h"
#include "recipes/StampaRicette.h"
#include "recipes/TrovaRicette.h"
#include "shell/AppWindows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

// The texts the user reads, as documented.
namespace texts {
const QString rtfQuestion = QStringLiteral(
    "Questa procedura esporterà la scheda corrente in un documento in formato RTF.\r\n\r\n"
    "Si conferma la creazione del file?");
const QString rtfDone = QStringLiteral("Il file RTF è stato creato con successo.\r\n\r\n"
                                       "Si vuole aprire il documento?");
const QString rtfFailure =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                   "Accertarsi che il documento non sia già aperto.");
} // namespace texts

using namespace brisvola;
using recipes::recipeLayout;

namespace {

// One recipe to store. It is built by brace initialisation in field order. The flag and the
// description have defaults, so a five-value initialiser such as {"Gnocchi", "Primo piatto",
// "Italiana", "300", "8,00"} gives an unflagged recipe described as "Descrizione".
struct Dish
{
    QString nome, portata, nazione, calorie, prezzo;
    bool segnalata = false;
    QString descrizione = QStringLiteral("Descrizione");
};

// Appends each dish as a record to the archive at recipes::archivePath(). It therefore belongs
// after the test's TempProgramFolder exists. Fields not set here, such as Difficolta or Vino, stay
// empty, and the export test expects empty cells for them.
void addRecipes(const QList<Dish> &dishes)
{
    RecordFile file(recipes::archivePath(), recipeLayout());
    for (const Dish &d : dishes) {
        Record r(recipeLayout());
        r.setText("Nome", d.nome);
        r.setText("Portata", d.portata);
        r.setText("Nazionalita", d.nazione);
        r.setText("Calorie", d.calorie);
        r.setText("Prezzo", d.prezzo);
        r.setText("Descrizione", d.descrizione);
        // The flag is stored as the text the window's checkbox and the export use, "Sì" or "No",
        // not as a boolean.
        r.setText("Segnalata", d.segnalata ? QStringLiteral("Sì") : QStringLiteral("No"));
        // Every recipe gets the same two-line ingredient text with a CRLF break.
        // findBringsRecipeIntoWindow checks that it reaches the window unchanged.
        r.setText("Ingredienti", QStringLiteral("farina\r\nuova"));
        file.append(r);
    }
}

// Fetches the recipe window through the window helper, by its object name.
TfrmRicette *recipeWindow()
{
    return window<TfrmRicette>(QStringLiteral("TfrmRicette"));
}

// Reads the displayed text of a named child through ArchiveWindow::fieldText, so callers need not
// know whether it is a line edit, a text box or another widget.
QString field(QWidget *w, const QString &name)
{
    return ArchiveWindow::fieldText(w->findChild<QWidget *>(name));
}

// Stands in for the printer: keeps the report as it was sent.
class PrintRecorder : public documents::ReportOutputService
{
public:
    // Installs itself as the report output and remembers the one it replaced; the destructor puts
    // that one back. Copying is deleted so the restore happens exactly once, and the recorder must
    // outlive every print it is meant to catch.
    PrintRecorder() : m_previous(&documents::reportOutput()) { documents::setReportOutput(this); }
    ~PrintRecorder() override { documents::setReportOutput(m_previous); }
    PrintRecorder(const PrintRecorder &) = delete;
    PrintRecorder &operator=(const PrintRecorder &) = delete;
    // Previews are ignored; only print() records anything.
    void preview(documents::Report &, QWidget *) override {}
    // Takes a snapshot of the report as sent. It records whether the photo object is present and
    // its image, the first page's lines, the page count and the top of the first value row.
    // Returning true lets the dialog treat the print as done.
    bool print(documents::Report &report, QWidget *, documents::PrintMode) override
    {
        ++printed;
        hadPhoto = report.object(QStringLiteral("imgFoto")) != nullptr;
        if (hadPhoto)
            photo = report.object(QStringLiteral("imgFoto"))->image;
        lines = report.pageLines(0);
        pages = report.pageCount();
        rowTop = report.object(QStringLiteral("txtCampo01"))->rect.top();
        return true;
    }
    // printed accumulates across prints. The other fields describe only the latest print.
    int printed = 0, pages = 0;
    bool hadPhoto = false;
    QImage photo;
    QStringList lines;
    double rowTop = 0;

private:
    documents::ReportOutputService *m_previous;
};

} // namespace

class TestRecipeDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void listLine();
    void buttonsOpenTheirDialogs();
    void findBringsRecipeIntoWindow();
    void flaggedRecipes();
    void exportBytes();
    void exportOpensInASpreadsheet();
    void cardRows();
    void printDialogChoosesTemplate();
    void rtfFromScreen();
};

void TestRecipeDialogs::initTestCase()
{
    // Registers the application's windows once for the whole run, so recipeWindow() and the
    // buttons can create them by name.
    registerAppWindows();
}

void TestRecipeDialogs::cleanup()
{
    // Destroys every window after each test, so the next test gets a fresh recipe window with no
    // record loaded.
    destroyWindows();
}

// Shows how the list line is built, checked against one literal. The name loses its leading spaces
// and is cut to 40 characters ("…ragù di agne"). Course and nation are each padded to 24
// characters after their labels. The calories are cut to 10 characters ("650 kcal p"). The price
// is trimmed and follows a "€".
void TestRecipeDialogs::listLine()
{
    Record r(recipeLayout());
    r.setText("Nome", QStringLiteral("  Spaghetti alla chitarra con ragù di agnello abruzzese"));
    r.setText("Portata", QStringLiteral("Primo piatto"));
    r.setText("Nazionalita", QStringLiteral("Italiana"));
    r.setText("Calorie", QStringLiteral("650 kcal per porzione"));
    r.setText("Prezzo", QStringLiteral(" 12,50 "));
    // listLine() returns a callable. Here it is applied to a RecordView over the record's raw
    // bytes, just as a list would read a stored record.
    const QString line = recipes::listLine()(RecordView(recipeLayout(), r.bytes().constData()));
    QCOMPARE(line, QStringLiteral("Spaghetti alla chitarra con ragù di agne"
                                  "  Portata: Primo piatto            "
                                  "  Nazione: Italiana                "
                                  "  kcal: 650 kcal p"
                                  " Prezzo: € 12,50"));
}

// For each button, a zero-delay timer is queued before the click. It fires inside the modal
// dialog's own event loop, notes the dialog's object name and memory label, then rejects the
// dialog so the click returns. If no dialog is modal, the lambda leaves opened empty and the
// comparison fails.
void TestRecipeDialogs::buttonsOpenTheirDialogs()
{
    TempProgramFolder folder;
    TfrmRicette *w = recipeWindow();
    w->show();
    const std::pair<const char *, const char *> expected[] = {
        {"cmdTrova", "TfrmTrovaRicette"},
        {"cmdStampa", "TfrmStampaRicette"},
        {"cmdWord", "TfrmCreaRTF"},
        {"cmdEsporta", "TfrmExpRicette"},
        {"cmdSegnalate", "TfrmRicetteSegnalate"}};
    for (const auto &[button, dialog] : expected) {
        QString opened, memory;
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            opened = modal->objectName();
            if (auto *m = modal->findChild<QLabel *>(QStringLiteral("lblMemory")))
                memory = m->text();
            static_cast<QDialog *>(modal)->reject();
        });
        QVERIFY(clickButton(w, button));
        QCOMPARE(opened, QLatin1String(dialog));
        // Only the find and RTF dialogs are expected to be told the "ricette" memory by the
        // window; the other dialogs' labels are not checked.
        if (QLatin1String(button) == QLatin1String("cmdTrova") ||
            QLatin1String(button) == QLatin1String("cmdWord"))
            QCOMPARE(memory, QStringLiteral("ricette"));
    }
}

void TestRecipeDialogs::findBringsRecipeIntoWindow()
{
    TempProgramFolder folder;
    // Records 1 and 3 are identical, so the search has two matching lines that differ only in
    // their stored position.
    addRecipes({{"Gnocchi", "Primo piatto", "Italiana", "300", "8,00"},
                {"Tiramisù", "Dessert", "Italiana", "450", "5,50"},
                {"Gnocchi", "Primo piatto", "Italiana", "300", "8,00"}});
    // A solid red photo is saved for record 1 only. The centre pixel check below then proves the
    // photo shown belongs to that record, with room for JPEG loss.
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QVERIFY(recipes::writeJpeg(photo, recipes::photoPath(1)));
    TfrmRicette *w = recipeWindow();
    w->show();
    // The earlier of two identical lines is the one brought back, with its photo.
    TfrmTrovaRicette find(w);
    // Sets the memory label by hand, as the window's button does when it opens the dialog.
    find.lblMemory->setText(QStringLiteral("ricette"));
    find.show();
    // The criterion is typed in capitals while the stored course is "Primo piatto", so the match
    // must ignore case.
    find.criterion(QStringLiteral("txtPortata"))->setText(QStringLiteral("PRIMO"));
    QVERIFY(clickButton(&find, "btnCerca"));
    RecordList *list = find.results()->list();
    QCOMPARE(list->count(), 2);
    QCOMPARE(find.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 2 schede."));
    QCOMPARE(list->text(0), list->text(1));
    // Position 1 at row 0 means the earlier stored record is listed first.
    QCOMPARE(list->position(0), 1);
    // Runs the same search through the window's button and picks row 0, loading that record into
    // the window.
    chooseThrough(w, "cmdTrova", 0, {{QStringLiteral("txtPortata"), QStringLiteral("PRIMO")}});
    QCOMPARE(field(w, QStringLiteral("txtNome")), QStringLiteral("Gnocchi"));
    QCOMPARE(field(w, QStringLiteral("txtIngredienti")), QStringLiteral("farina\r\nuova"));
    QCOMPARE(w->archive()->positionLabel()->text(), QStringLiteral("1"));
    QVERIFY(!w->photoIsPlaceholder());
    QCOMPARE(w->photo().pixelColor(20, 15).red() > 200, true);
    // The window is on that stored record: Next goes to record 2.
    MessageRecorder messages;
    QVERIFY(clickButton(w, "cmdAvanti"));
    QCOMPARE(field(w, QStringLiteral("txtNome")), QStringLiteral("Tiramisù"));
    QCOMPARE(w->archive()->positionLabel()->text(), QStringLiteral("2"));
}

void TestRecipeDialogs::flaggedRecipes()
{
    TempProgramFolder folder;
    // Two of three recipes are flagged. Arancini, stored third, is expected as the first row, so
    // the list is not in file order.
    addRecipes({{"Zabaione", "Dessert", "Italiana", "", "4,00", true},
                {"Brodo", "Primo piatto", "", "", "3,00", false},
                {"Arancini", "Antipasto", "Italiana", "", "2,50", true}});
    TfrmRicette *w = recipeWindow();
    w->show();
    TfrmRicetteSegnalate flagged(w);
    flagged.show();
    // The window title starts with a space; the printed title checked below has none.
    QCOMPARE(flagged.windowTitle(), QStringLiteral(" Riepilogo ricette segnalate"));
    RecordList *list = flagged.results()->list();
    QCOMPARE(list->count(), 2);
    QVERIFY(list->text(0).startsWith(QStringLiteral("Arancini ")));
    {
        // The first print goes through the list printer recorder. The second, inside
        // ReportRecorder's scope, is checked through the document engine's report.
        const ListPrintRecorder printer;
        QVERIFY(clickButton(&flagged, "btnStampa"));
        QCOMPARE(printer.title, QStringLiteral("Riepilogo ricette segnalate"));
        QCOMPARE(printer.lines.size(), 2);
    }
    // Through the document engine's list report: landscape, the title, every line in order.
    {
        ReportRecorder reports;
        QVERIFY(clickButton(&flagged, "btnStampa"));
        QCOMPARE(reports.outputs.size(), 1);
        QCOMPARE(reports.outputs[0].orientation, QPageLayout::Landscape);
        const QStringList lines = reports.outputs[0].lines();
        QCOMPARE(lines.value(0), QStringLiteral("Riepilogo ricette segnalate"));
        QCOMPARE(lines.value(1), list->text(0));
        QCOMPARE(lines.value(2), list->text(1));
    }
    // Row 1 is Zabaione, stored first, so the window must show position 1 with the flag box
    // ticked.
    chooseThrough(w, "cmdSegnalate", 1);
    QCOMPARE(field(w, QStringLiteral("txtNome")), QStringLiteral("Zabaione"));
    QVERIFY(w->findChild<QCheckBox *>(QStringLiteral("chkSegnalata"))->isChecked());
    QCOMPARE(w->archive()->positionLabel()->text(), QStringLiteral("1"));
}

namespace {
// Exports the archive through the export dialog: the file's bytes; nothing when the dialog has
// no export button or the file cannot be read.
std::optional<QByteArray> exportedBytes()
{
    // The first message box is answered Yes and the next one No. The dialog reaches the export
    // without blocking, and the file is read back afterwards.
    MessageRecorder messages;
    messages.answerNext(MessageAnswer::Yes);
    messages.answerNext(MessageAnswer::No);
    TfrmExpRicette d;
    d.show();
    // clickButton returning false means the dialog has no such button; the caller sees nothing.
    if (!clickButton(&d, "cmdEsporta"))
        return std::nullopt;
    QFile f(d.filePath());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}
} // namespace

void TestRecipeDialogs::exportBytes()
{
    TempProgramFolder folder;
    // The name carries an ampersand and angle brackets, which must come out as &amp;, &lt; and
    // &gt; in the sheet.
    addRecipes({{"Pâté & <crostini>", "Antipasto", "Francese", "200", "6,00", true}});
    const std::optional<QByteArray> exported = exportedBytes();
    QVERIFY(exported);
    const QByteArray &bytes = *exported;
    QVERIFY(QFile::exists(folder.file(QStringLiteral("Ricettario.xls"))));
    // Each data cell opens with this same left-aligned tag. The expected row is built by
    // concatenation, one cell per archive column in the header's order.
    const QByteArray td = "<td style=\"text-align: left;\">";
    // The header has thirteen fixed-width bold cells and the data row thirteen cells. The empty
    // fields of the stored recipe become empty cells, and accented letters appear as single bytes
    // rather than UTF-8. The whole table must end the file.
    const QByteArray expectedTable =
        "<table x:str><tr>"
        "<td style=\"text-align: left; font-weight: bold;\" width=300>Nome pietanza</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=250>Portata</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=250>Nazionalit\xe0</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=250>Difficolt\xe0</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=250>Vino o bevanda abbinata</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=200>Tempo occorrente</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=200>Calorie</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=350>Descrizione per menu</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=200>Prezzo porzione</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=250>Fonte ricetta</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=350>Servizio in tavola</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=350>Note</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=150>Segnalata</td></tr>"
        "<tr>" +
        td + "P\xe2t\xe9 &amp; &lt;crostini&gt;</td>" + td + "Antipasto</td>" + td +
        "Francese</td>" + td + "</td>" + td + "</td>" + td + "</td>" + td + "200</td>" + td +
        "Descrizione</td>" + td + "6,00</td>" + td + "</td>" + td + "</td>" + td + "</td>" + td +
        "S\xec</td></tr></table></body></html>";
    QVERIFY(bytes.startsWith("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""));
    QVERIFY(bytes.contains("<x:Name>Archivio Ricette</x:Name>"));
    QVERIFY2(bytes.endsWith(expectedTable), bytes.constData());
    // The export is written as one line with no newline anywhere.
    QVERIFY(!bytes.contains('\n'));

    // An empty archive: the header row only.
    TempProgramFolder empty;
    const std::optional<QByteArray> headerOnly = exportedBytes();
    QVERIFY(headerOnly);
    QVERIFY(headerOnly->endsWith("width=150>Segnalata</td></tr></table></body></html>"));
}

void TestRecipeDialogs::exportOpensInASpreadsheet()
{
    // The test needs a spreadsheet program on the path and is skipped otherwise. It proves the
    // exported file opens as a sheet, not only that its bytes match.
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        QSKIP("no spreadsheet program installed");
    TempProgramFolder folder;
    addRecipes({{"Pâté & <crostini>", "Antipasto", "Francese", "200", "6,00", true},
                {"Tiramisù", "Dessert", "Italiana", "450", "5,50", false}});
    const std::optional<QByteArray> exported = exportedBytes();
    QVERIFY(exported);
    QVERIFY(!exported->isEmpty());
    QProcess p;
    p.setWorkingDirectory(folder.path());
    // Converts the exported file to CSV in the same folder with the filter options given. The
    // output name follows the input's, Ricettario.csv.
    p.start(office, {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                     QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                     QStringLiteral("Ricettario.xls"), QStringLiteral("--outdir"), folder.path()});
    // Waits up to 120000 ms, two minutes, for the conversion to finish.
    QVERIFY(p.waitForFinished(120000));
    QFile csv(folder.file(QStringLiteral("Ricettario.csv")));
    // On failure, the converter's error output is printed to explain why no CSV exists.
    QVERIFY2(csv.open(QIODevice::ReadOnly), p.readAllStandardError().constData());
    const QStringList rows =
        QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Three rows: the header and one for each stored recipe.
    QCOMPARE(rows.size(), 3);
    QVERIFY2(rows[0].startsWith(QStringLiteral("Nome pietanza,Portata,Nazionalità,Difficoltà")),
             qPrintable(rows[0]));
    // The price "6,00" is quoted because the comma is the CSV separator.
    QVERIFY2(rows[1].startsWith(QStringLiteral("Pâté & <crostini>,Antipasto,Francese,,,,200,"
                                               "Descrizione,\"6,00\"")),
             qPrintable(rows[1]));
    // trimmed() drops any trailing carriage return, so the unflagged recipe's last cell reads
    // "No".
    QVERIFY2(rows[2].trimmed().endsWith(QStringLiteral(",No")), qPrintable(rows[2]));
}

void TestRecipeDialogs::cardRows()
{
    // A fixed clock makes the print stamp on the card's last line predictable: 14/03/2026 at
    // 18:05:09.
    const FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(18, 5, 9)));
    const QHash<QString, QString> values = {
        {"Nome", "Lasagne"},         {"Portata", "Primo piatto"},
        {"Nazionalita", "Italiana"}, {"Difficolta", "Media"},
        {"Vino", "Sangiovese"},      {"Tempo", "2 ore"},
        {"Calorie", "700"},          {"Descrizione", "Lasagne al ragù"},
        {"Prezzo", "10,00"},         {"Fonte", "Nonna Pina"},
        {"Servizio", "Teglia"},      {"Note", "Senza glutine su richiesta"}};
    const auto valueOf = [&](const char *f) { return values.value(QLatin1String(f)); };
    // Both card layouts, with and without the photo, are filled from the same values. A null image
    // is passed and only the layout is checked.
    for (bool withPhoto : {true, false}) {
        documents::Report report;
        QVERIFY(TfrmStampaRicette::fillCard(report, withPhoto, valueOf, QImage()));
        report.prepare();
        QCOMPARE(report.pageCount(), 1);
        QCOMPARE(report.orientation(), QPageLayout::Portrait);
        const QStringList lines = report.pageLines(0);
        QCOMPARE(lines.first(), QStringLiteral("SCHEDA RICETTA DI CUCINA"));
        QCOMPARE(lines.last(),
                 QStringLiteral("Stampa eseguita in data 14/03/2026 alle ore 18:05:09"));
        QHash<QString, documents::PreparedItem> items;
        for (const documents::PreparedItem &item : report.page(0).items)
            items.insert(item.object.name, item);
        const QList<recipecard::Row> &rows = recipecard::printedRows();
        QCOMPARE(rows.size(), 12);
        double previousTop = 0;
        for (int i = 0; i < rows.size(); ++i) {
            // Label and value side by side, one row under the other, in order.
            const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            const documents::PreparedItem label = items.value(QStringLiteral("titCampo") + n);
            const documents::PreparedItem value = items.value(QStringLiteral("txtCampo") + n);
            QCOMPARE(label.lines.value(0).text, rows[i].label);
            QCOMPARE(value.lines.value(0).text, values.value(QLatin1String(rows[i].field)));
            QCOMPARE(label.rect.top(), value.rect.top());
            QVERIFY(label.rect.right() < value.rect.left());
            // Tops must strictly increase, so the rows follow the order of printedRows() down the
            // page.
            QVERIFY(label.rect.top() > previousTop);
            previousTop = label.rect.top();
        }
        QCOMPARE(rows[7].label, QStringLiteral("Descrizione in menu:"));
        QCOMPARE(report.object(QStringLiteral("imgFoto")) != nullptr, withPhoto);
        // The photo layout pushes the last value row down: 767 units against 506.8 without the
        // photo, a gap of 260.2.
        QCOMPARE(documents::toUnits(report.object(QStringLiteral("txtCampo12"))->rect.top()),
                 withPhoto ? 767.0 : 506.8);
    }
}

void TestRecipeDialogs::printDialogChoosesTemplate()
{
    TempProgramFolder folder;
    TfrmRicette *w = recipeWindow();
    w->show();
    // The typed name is never saved. The dialog is built from the screen values, and the print
    // shows it trimmed, "Non salvata".
    w->findChild<QLineEdit *>(QStringLiteral("txtNome"))->setText(QStringLiteral("  Non salvata "));
    // One recorder spans all three dialogs, so printed counts every print made in this test.
    PrintRecorder printer;
    {
        TfrmStampaRicette d(recipes::screenValues(w), w->photo(), w);
        d.show();
        // With the first option ticked by default, the memory label reads "con". Choosing the
        // second changes it to "senza" and drops the photo object.
        QCOMPARE(d.lblMemory->text(), QStringLiteral("con"));
        QVERIFY(d.optUno->isChecked());
        QVERIFY(clickButton(&d, "btnStampa"));
        QVERIFY(!d.isVisible());
    }
    QCOMPARE(printer.printed, 1);
    QVERIFY(printer.hadPhoto);
    // No record is loaded, so the window's photo is the placeholder, and it is what gets printed.
    QCOMPARE(printer.photo.size(), recipes::placeholderPhoto().size());
    QVERIFY(printer.lines.contains(QStringLiteral("Non salvata")));
    const double withPhotoTop = printer.rowTop;
    {
        TfrmStampaRicette d(recipes::screenValues(w), w->photo(), w);
        d.show();
        QTest::mouseClick(d.optDue, Qt::LeftButton);
        QCOMPARE(d.lblMemory->text(), QStringLiteral("senza"));
        QVERIFY(clickButton(&d, "btnStampa"));
    }
    QCOMPARE(printer.printed, 2);
    QVERIFY(!printer.hadPhoto);
    // Without the photo, the first value row starts higher on the page.
    QVERIFY(printer.rowTop < withPhotoTop);
    {
        TfrmStampaRicette d(recipes::screenValues(w), w->photo(), w);
        d.show();
        // Cancelling prints nothing, so the count stays at 2.
        QVERIFY(clickButton(&d, "btnAnnulla"));
    }
    QCOMPARE(printer.printed, 2);
}

void TestRecipeDialogs::rtfFromScreen()
{
    TempProgramFolder folder;
    TfrmRicette *w = recipeWindow();
    w->show();
    // The name holds braces and a backslash, with spaces around them. The RTF must escape each one
    // and drop the outer spaces.
    w->findChild<QLineEdit *>(QStringLiteral("txtNome"))
        ->setText(QStringLiteral(" Crema {al} \\ "));
    w->findChild<QPlainTextEdit *>(QStringLiteral("txtIngredienti"))
        ->setPlainText(QStringLiteral("latte\nuova"));
    MessageRecorder messages;
    // Catches attempts to open file URLs, so the finished document is recorded and not really
    // opened.
    UrlCatcher catcher({QStringLiteral("file")});
    const QString path = folder.file(QStringLiteral("Scheda_Ricetta.rtf"));
    {
        TfrmCreaRTF d(recipes::screenValues(w), w);
        d.lblMemory->setText(QStringLiteral("ricette"));
        d.show();
        QVERIFY(clickButton(&d, "btnStampa"));
        QVERIFY(!d.isVisible());
    }
    QCOMPARE(messages.texts(), QStringList({texts::rtfQuestion, texts::rtfDone}));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    f.close();
    // In the file, the braces appear as \{ and \}, the backslash as \\, and the value ends with
    // \par.
    QVERIFY(rtf.contains("Nome pietanza:\\b0\\f1  \\f0 Crema \\{al\\} \\\\\\par"));
    // A line break in the ingredients becomes an RTF \line.
    QVERIFY(rtf.contains("Ingredienti:\\b0\\f1  \\f0 latte\\line uova\\par"));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(path)});

    // No program for RTF files: a warning names the card's file once it is written.
    {
        // A shell that refuses to open the file. The RTF is still written, and a warning naming
        // the file follows the two usual messages.
        RefusingShell shell;
        messages.clear();
        TfrmCreaRTF d(recipes::screenValues(w), w);
        d.lblMemory->setText(QStringLiteral("ricette"));
        d.show();
        QVERIFY(clickButton(&d, "btnStampa"));
        // The refusing shell was asked for the same file URL that the first run opened.
        QCOMPARE(shell.asked, catcher.opened);
        QCOMPARE(messages.texts(),
                 QStringList({texts::rtfQuestion, texts::rtfDone,
                              QStringLiteral("Attenzione: non è stato possibile aprire il file "
                                             "Scheda_Ricetta.rtf.\r\n\r\nVerificare che nel "
                                             "computer sia installato un programma per aprire "
                                             "questo tipo di file.")}));
        QCOMPARE(messages.shown[2].kind, MessageKind::Warning);
        QCOMPARE(messages.shown[2].buttons, MessageButtons::Ok);
        QVERIFY(!d.isVisible());
    }

    // No to the question: nothing written; the dialog closes anyway.
    QFile::remove(path);
    messages.clear();
    messages.answerNext(MessageAnswer::No);
    {
        TfrmCreaRTF d(recipes::screenValues(w), w);
        d.lblMemory->setText(QStringLiteral("ricette"));
        d.show();
        QVERIFY(clickButton(&d, "btnStampa"));
        QVERIFY(!d.isVisible());
    }
    QVERIFY(!QFile::exists(path));
    // The file cannot be written: the failure message, nothing opened.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Scheda_Ricetta.rtf")));
    messages.clear();
    {
        TfrmCreaRTF d(recipes::screenValues(w), w);
        d.lblMemory->setText(QStringLiteral("ricette"));
        d.show();
        QVERIFY(clickButton(&d, "btnStampa"));
    }
    // Stops catching before the checks, so the count below still holds the single URL opened in
    // the first run.
    catcher.stop();
    QCOMPARE(messages.texts(), QStringList({texts::rtfQuestion, texts::rtfFailure}));
    QCOMPARE(messages.shown[1].kind, MessageKind::Plain);
    // Still only the first run's URL: the failed write opened nothing.
    QCOMPARE(catcher.opened.size(), 1);
}

QTEST_MAIN(TestRecipeDialogs)
#include "tst_recipedialogs.moc"
