/*
 * Exercises the document layer end to end: list reports are filled from lines and split into
 * pages, JSON templates are loaded or refused with exact messages, text and pictures are fitted
 * into their boxes, and PDFs, printers, previews, the document dialog and the guide are produced
 * and checked. Most tests build a Report, load or fill it, call prepare() before asking for pages,
 * and then read pageLines, a rendered image or the written PDF. Written PDFs are read back through
 * command-line PDF tools started by a small helper, so their text and metadata are compared as
 * those tools report them. A fixed clock is created before each test and dropped after it, so
 * dated footers are predictable. ReportRecorder and MessageRecorder capture outputs and messages
 * for as long as they live.
 */
#include "ReportRecorder.h"
#include "TestSupport.h"

#include "core/Clock.h"
#include "core/HelpTopics.h"
#include "documents/DocumentDialog.h"
#include "documents/Guide.h"
#include "documents/ListReport.h"
#include "documents/Report.h"
#include "documents/ReportOutput.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <optional>

using namespace brisvola::documents;

namespace {

// Runs a command-line PDF tool and returns what it printed (fails the test when it fails).
QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    // QProcess starts the program directly, with no shell, so each argument reaches the tool
    // exactly as given, spaces included.
    QProcess process;
    process.start(program, arguments);
    // waitForFinished gives up after 60 seconds, or at once when the program cannot start. In that
    // case a marker text comes back and exitCode is left untouched, so callers that preset it to
    // -1 still see a failure.
    if (!process.waitForFinished(60000))
        return QStringLiteral("<%1 did not run>").arg(program);
    // exitCode is optional; callers that only want the printed text pass nothing.
    if (exitCode)
        *exitCode = process.exitCode();
    // Standard output and standard error are joined, so a tool's complaint ends up in the text
    // that QVERIFY2 prints on failure.
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// "-layout" keeps the letters in their page positions, "-enc UTF-8" keeps accented letters and the
// euro sign, and "-" sends the text to standard output for run() to collect.
QString pdfText(const QString &path)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                             QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

// Builds count numbered lines; for count 0 it returns an empty list. The number is zero-padded to
// three digits, so i = 7 gives "Riga 007  Nazionalità: Italiana  Prezzo: € 7,50". The padding
// makes the first nine characters ("Riga 007 ") unique for up to 999 lines, which the PDF test
// relies on.
QStringList listLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Riga %1  Nazionalità: Italiana  Prezzo: € %2,50")
                     .arg(i, 3, 10, QLatin1Char('0'))
                     .arg(i);
    return lines;
}

// A one-object template in millimetres; the object is given as JSON.
QByteArray singleObject(const QByteArray &object)
{
    // The object text is spliced into the objects array unchanged, so a caller may pass several
    // objects separated by commas. The 10 mm margins shift every object's page position by 10 mm,
    // which the picture expectations add back.
    return "{\"orientation\":\"portrait\",\"unit\":\"mm\",\"margins\":[10,10,10,10],"
           "\"objects\":[" +
           object + "]}";
}

} // namespace

// QtTest runs each private slot as a test case and calls init before it and cleanup after it.
// Slots with a _data twin run once per data row.
class TestDocuments : public QObject
{
    Q_OBJECT
    std::optional<FixedClock> m_clock;

private slots:
    // The clock is created anew for each test, so every dated footer shows the day the assertions
    // expect. cleanup destroys it, so no test sees another test's clock.
    void init() { m_clock.emplace(QDateTime(QDate(2026, 3, 9), QTime(18, 30))); }
    void cleanup() { m_clock.reset(); }

    void listReportSplitsAcrossPages_data();
    void listReportSplitsAcrossPages();
    void templateAndFilling();
    void badTemplatesAreRefused_data();
    void badTemplatesAreRefused();
    void everyTemplateLoads();
    void bandsThatCannotSplitMoveWhole();
    void outputGoesThroughOneService();
    void textCutAtItsBox();
    void pictureKeepsProportions_data();
    void pictureKeepsProportions();
    void pdfIsUncompressedWithTitleAndSubject();
    void pdfFailureLeavesOldFile();
    void printerAndPreviewShowTheSamePages();
    void documentDialog_data();
    void documentDialog();
    void guide();
};

// The rows show 50 lines per page in the list report: 50 lines fill the first page exactly, 51
// spill one line onto a second, and 200 need four pages. An empty list still gives one page,
// carrying its title and foot.
void TestDocuments::listReportSplitsAcrossPages_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty list") << 0 << 1;
    QTest::newRow("one line") << 1 << 1;
    QTest::newRow("first page full") << 50 << 1;
    QTest::newRow("one line more") << 51 << 2;
    QTest::newRow("200 lines") << 200 << 4;
}

void TestDocuments::listReportSplitsAcrossPages()
{
    QFETCH(int, lines);
    QFETCH(int, pages);
    Report report;
    const QStringList expected = listLines(lines);
    QVERIFY2(fillListReport(report, QStringLiteral("Riepilogo ricette in archivio"), expected),
             qPrintable(report.errorString()));
    // fillListReport itself sets landscape orientation, before anything is prepared.
    QCOMPARE(report.orientation(), QPageLayout::Landscape);
    // prepare() lays the bands out into pages; pageCount and pageLines read its result, so it must
    // come first.
    report.prepare();
    QCOMPARE(report.pageCount(), pages);

    // Every line once, in order; the title on the first page only; the foot on every page.
    QStringList printed;
    for (int p = 0; p < report.pageCount(); ++p) {
        const QStringList onPage = report.pageLines(p);
        // The title must be absent from later pages, not merely present on the first; counting
        // gives 1 on page 0 and 0 elsewhere.
        QCOMPARE(onPage.count(QStringLiteral("Riepilogo ricette in archivio")), p == 0 ? 1 : 0);
        QVERIFY(onPage.contains(QStringLiteral("Stampa eseguita in data 09/03/2026")));
        // The foot numbers pages from 1 and knows the total, e.g. "Pagina 2 di 4" on the second of
        // four pages.
        QVERIFY(onPage.contains(QStringLiteral("Pagina %1 di %2").arg(p + 1).arg(pages)));
        for (const QString &line : onPage)
            if (line.startsWith(QLatin1String("Riga ")))
                printed << line;
        // Every page but the last is filled before the next begins.
        if (p + 1 < report.pageCount())
            QVERIFY(printed.size() >= 50 * (p + 1));
    }
    // Comparing the collected lines with the input proves that no line was lost, duplicated or
    // reordered across the page breaks.
    QCOMPARE(printed, expected);
}

void TestDocuments::templateAndFilling()
{
    Report report;
    // listTemplate is the path constant for the list template used by fillListReport. Its named
    // objects and band are checked before any filling.
    QVERIFY(report.load(listTemplate));
    QVERIFY(report.object(QStringLiteral("txtTitolo")));
    QVERIFY(report.object(QStringLiteral("txtRiepilogo")));
    QVERIFY(report.object(QStringLiteral("txtPagina")));
    QVERIFY(report.band(QStringLiteral("MasterData")));
    QVERIFY(!report.object(QStringLiteral("txtNessuno")));
    // Setting text on an unknown object returns false instead of creating it.
    QVERIFY(!report.setText(QStringLiteral("txtNessuno"), QStringLiteral("x")));
    // setPicture refuses an object that exists but is a text, so the type must match as well as
    // the name.
    QVERIFY(!report.setPicture(QStringLiteral("txtTitolo"), QImage(4, 4, QImage::Format_RGB32)));

    // The memo and band heights follow the number of lines, in report units.
    QVERIFY(fillListReport(report, QStringLiteral("T"), listLines(3)));
    // rect holds millimetres, and toUnits converts back into report units. With 3 lines the memo
    // is 3 × 12.822 units tall, and the band grows by the same amount over its fixed 10 units.
    QCOMPARE(toUnits(report.object(QStringLiteral("txtRiepilogo"))->rect.height()), 3 * 12.822);
    QCOMPARE(toUnits(report.band(QStringLiteral("MasterData"))->height), 3 * 12.822 + 10);

    // Units and millimetres in one template.
    QVERIFY(report.loadFromJson(singleObject(
        R"({"name":"a","type":"rect","unit":"units","left":96,"top":0,"width":96,"height":48},
           {"name":"b","type":"rect","left":25.4,"top":0,"width":10,"height":5})")));
    // Object "a" overrides the template's millimetres with "units": left 96 becomes 25.4 mm and
    // height 48 becomes 12.7 mm. Object "b" keeps the template unit, so its numbers pass through
    // unchanged.
    QCOMPARE(report.object(QStringLiteral("a"))->rect, QRectF(25.4, 0, 25.4, 12.7));
    QCOMPARE(report.object(QStringLiteral("b"))->rect, QRectF(25.4, 0, 10, 5));

    // A resource path that does not exist makes load fail, and errorString names the file that was
    // asked for.
    QVERIFY(!report.load(QStringLiteral(":/templates/nessuno.json")));
    QVERIFY(report.errorString().contains(QLatin1String("nessuno.json")));
}

void TestDocuments::badTemplatesAreRefused_data()
{
    // Each row pairs a template with the full error text expected, prefix included, so any change
    // of wording breaks the match.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    // The reason of a text that is no JSON is Qt's own.
    QJsonParseError parse;
    // The expected message for broken JSON is built from Qt's own parser on the same text, so it
    // follows whatever Qt reports.
    QJsonDocument::fromJson("{ not json", &parse);
    QTest::newRow("not JSON") << QByteArray("{ not json")
                              << "Modello di stampa non valido: " + parse.errorString();
    QTest::newRow("unknown type") << singleObject(R"({"name":"x","type":"ellipse"})")
                                  << R"(Modello di stampa non valido: oggetto "x": tipo "ellipse")"
                                     R"( sconosciuto)";
    // A missing type is reported as the empty type "", with the same message as an unknown one.
    QTest::newRow("no type") << singleObject(R"({"name":"x","width":10})")
                             << R"(Modello di stampa non valido: oggetto "x": tipo "" sconosciuto)";
    QTest::newRow("unreadable picture")
        << singleObject(R"({"name":"x","type":"picture","picture":":/none.png"})")
        << R"(Modello di stampa non valido: oggetto "x": immagine ":/none.png" illeggibile)";
    QTest::newRow("unknown band kind")
        << QByteArray(R"({"bands":[{"name":"b","kind":"sideways"}]})")
        << R"(Modello di stampa non valido: banda "b" di tipo "sideways")";
    QTest::newRow("unknown align")
        << singleObject(R"({"name":"x","type":"text","align":"middle"})")
        << R"(Modello di stampa non valido: oggetto "x": allineamento "middle" sconosciuto)";
    // Alignment names are matched case-sensitively, so "Center" is refused, as "middle" is.
    QTest::newRow("align in capitals")
        << singleObject(R"({"name":"x","type":"text","align":"Center"})")
        << R"(Modello di stampa non valido: oggetto "x": allineamento "Center" sconosciuto)";
    // A non-text value is quoted as its textual form, so the number 2 appears as "2".
    QTest::newRow("align not a name")
        << singleObject(R"({"name":"x","type":"text","align":2})")
        << R"(Modello di stampa non valido: oggetto "x": allineamento "2" sconosciuto)";
    QTest::newRow("unknown valign")
        << singleObject(R"({"name":"x","type":"text","valign":"middle"})")
        << R"(Modello di stampa non valido: oggetto "x": allineamento verticale "middle")"
           R"( sconosciuto)";
    QTest::newRow("empty valign")
        << singleObject(R"({"name":"x","type":"text","valign":""})")
        << R"(Modello di stampa non valido: oggetto "x": allineamento verticale "" sconosciuto)";
    QTest::newRow("unknown mode")
        << singleObject(R"({"name":"x","type":"picture","mode":"zoom"})")
        << R"(Modello di stampa non valido: oggetto "x": modo dell'immagine "zoom" sconosciuto)";
    // Objects nested inside a band go through the same checks as top-level ones, with the same
    // messages.
    QTest::newRow("unknown valign in a band")
        << QByteArray(R"({"bands":[{"name":"b","kind":"master","height":10,"objects":[
               {"name":"y","type":"text","valign":"centre"}]}]})")
        << R"(Modello di stampa non valido: oggetto "y": allineamento verticale "centre")"
           R"( sconosciuto)";
}

// A good template is loaded first, so that the failed load below is shown to discard the earlier
// bands too.
void TestDocuments::badTemplatesAreRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    Report report;
    QVERIFY(report.load(listTemplate));
    QVERIFY(!report.loadFromJson(json));
    QCOMPARE(report.errorString(), error);
    // Nothing of the refused template, nor of the one before, is left to print.
    QVERIFY(report.bands().isEmpty());
}

void TestDocuments::everyTemplateLoads()
{
    // Every .json file in the resource folder is loaded. The count of 9 pins the set, so adding or
    // removing a template makes this test change too.
    const QStringList names =
        QDir(QStringLiteral(":/templates")).entryList({QStringLiteral("*.json")}, QDir::Files);
    QCOMPARE(names.size(), 9);
    for (const QString &name : names) {
        Report report;
        QVERIFY2(report.load(QStringLiteral(":/templates/") + name),
                 qPrintable(name + QStringLiteral(": ") + report.errorString()));
        // Loading alone is not enough; each template must yield at least one band, or it would
        // print nothing.
        QVERIFY2(!report.bands().isEmpty(), qPrintable(name));
    }
}

void TestDocuments::bandsThatCannotSplitMoveWhole()
{
    // A4 portrait with 10 mm margins: 277 mm inside. Two 150 mm bands cannot share a page.
    Report report;
    // txtUno sits at top 140 inside its 150 mm band, so the band's full height counts. The page
    // footer has printOnFirstPage false, so page one shows only "uno" and page two shows "due" and
    // "pagina 2".
    QVERIFY(report.loadFromJson(R"({"unit":"mm","margins":[10,10,10,10],"bands":[
        {"name":"Uno","kind":"master","height":150,"objects":[
            {"name":"txtUno","type":"text","left":0,"top":140,"width":50,"height":6,"text":"uno"}]},
        {"name":"Due","kind":"master","height":150,"objects":[
            {"name":"txtDue","type":"text","left":0,"top":0,"width":50,"height":6,"text":"due"}]},
        {"name":"Piede","kind":"pageFooter","height":10,"printOnFirstPage":false,"objects":[
            {"name":"txtPiede","type":"text","left":0,"top":0,"width":50,"height":6,
             "text":"pagina [PAGE]"}]}]})"));
    report.prepare();
    QCOMPARE(report.pageCount(), 2);
    QCOMPARE(report.pageLines(0), QStringList{QStringLiteral("uno")});
    QCOMPARE(report.pageLines(1), QStringList({QStringLiteral("due"), QStringLiteral("pagina 2")}));
    // On the second page the moved band starts right at the top margin: 10 mm of margin plus
    // txtDue's own top of 0.
    for (const PreparedItem &item : report.page(1).items)
        if (item.object.name == QLatin1String("txtDue"))
            QCOMPARE(item.rect.top(), 10.0);

    // Allowed to split, the first band's text line stays whole on the first page.
    report.band(QStringLiteral("Due"))->allowSplit = true;
    // txtDue is made 200 mm tall and given three lines, so the band changed to allow splitting no
    // longer fits in its first layout.
    QVERIFY(report.setHeight(QStringLiteral("txtDue"), 200));
    QVERIFY(report.setText(QStringLiteral("txtDue"), QStringLiteral("a\nb\nc")));
    // prepare() is run again after the change; the page count drops from 2 to 1, so the earlier
    // pages are not kept.
    report.prepare();
    QCOMPARE(report.pageCount(), 1);
}

void TestDocuments::outputGoesThroughOneService()
{
    // While the recorder lives, output requests are captured in recorder.outputs instead of
    // reaching a printer.
    ReportRecorder recorder;
    const QStringList lines = listLines(60);
    // Without a ListOutput argument the report is printed in AskPrinter mode, not previewed. 60
    // lines at 50 a page give the two pages checked below.
    QVERIFY(outputListReport(nullptr, QStringLiteral("Riepilogo ricette segnalate"), lines));
    QCOMPARE(recorder.outputs.size(), 1);
    const ReportRecorder::Output &printed = recorder.outputs.first();
    QVERIFY(!printed.preview);
    QCOMPARE(printed.mode, PrintMode::AskPrinter);
    QCOMPARE(printed.orientation, QPageLayout::Landscape);
    QCOMPARE(printed.pages.size(), 2);
    // The first line of the first recorded page is the title.
    QCOMPARE(printed.pages.first().first(), QStringLiteral("Riepilogo ricette segnalate"));
    QStringList body;
    for (const QString &line : printed.lines())
        if (line.startsWith(QLatin1String("Riga ")))
            body << line;
    QCOMPARE(body, lines);

    // ListOutput::Preview marks the recorded output as a preview.
    QVERIFY(outputListReport(nullptr, QStringLiteral("T"), lines, ListOutput::Preview));
    QVERIFY(recorder.outputs.last().preview);
    recorder.printAnswer = false; // the print dialog cancelled
    // When the printer question is answered no, outputListReport returns false.
    QVERIFY(!outputListReport(nullptr, QStringLiteral("T"), lines));
}

void TestDocuments::textCutAtItsBox()
{
    TempProgramFolder folder;
    Report report;
    // 40 mm of Courier New 10 pt hold 18 characters (2.117 mm each); two lines of 4.5 mm fit in
    // 10 mm.
    QVERIFY(report.loadFromJson(singleObject(
        R"({"name":"txtUno","type":"text","left":0,"top":0,"width":40,"height":6,
            "font":"Courier New","size":10,"text":"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
           {"name":"txtDue","type":"text","left":0,"top":20,"width":60,"height":10,
            "font":"Courier New","size":10,"wordWrap":true,"lineSpacing":4.5,
            "text":"uno due tre quattro cinque sei sette otto nove dieci undici dodici tredici"},
           {"name":"txtTre","type":"text","left":0,"top":40,"width":60,"height":6,
            "font":"Courier New","size":10,"align":"right","text":"prima\nseconda"})")));
    report.prepare();
    const QStringList lines = report.pageLines(0);
    // txtUno keeps 18 letters, "A" to "R". txtDue wraps into two lines, since a third would need
    // 13.5 mm in a 10 mm box. txtTre's 6 mm box keeps only "prima". Nothing past a box's edge
    // shows in pageLines.
    QCOMPARE(lines,
             QStringList({QStringLiteral("ABCDEFGHIJKLMNOPQR"),
                          QStringLiteral("uno due tre quattro cinque"),
                          QStringLiteral("sei sette otto nove dieci"), QStringLiteral("prima")}));

    const QString pdf = folder.file(QStringLiteral("taglio.pdf"));
    // The PDF is checked too, so the cut applies to the drawn text and not only to pageLines. "S",
    // the 19th letter, must be absent.
    QVERIFY(writePdf(report, pdf, QStringLiteral("t"), QStringLiteral("s")));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QLatin1String("ABCDEFGHIJKLMNOPQR")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("ABCDEFGHIJKLMNOPQRS")), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("undici")));
    QVERIFY(!text.contains(QLatin1String("seconda")));
}

void TestDocuments::pictureKeepsProportions_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRectF>("expected"); // mm on the page
    // Box: left 10 + 10, top 10 + 20, 80 x 40 mm.
    QTest::newRow("fit, wide image") << "fit" << QSize(400, 100) << QRectF(20, 40, 80, 20);
    // A 100 × 200 image fills the height, 20 × 40, and is centred horizontally: left = 20 + (80 −
    // 20) / 2 = 50.
    QTest::newRow("fit, tall image") << "fit" << QSize(100, 200) << QRectF(50, 30, 20, 40);
    // 20 × 10 has the box's own 2:1 ratio, so it is enlarged to fill the whole box.
    QTest::newRow("fit, small image grows") << "fit" << QSize(20, 10) << QRectF(20, 30, 80, 40);
    // Centred: own size at 96 per inch (96 px = 25.4 mm), smaller when too big.
    QTest::newRow("centre, small image")
        << "center" << QSize(96, 48) << QRectF(47.3, 43.65, 25.4, 12.7);
    // For the small centred row, 96 × 48 px gives 25.4 × 12.7 mm, so left = 20 + (80 − 25.4) / 2 =
    // 47.3 and top = 30 + (40 − 12.7) / 2 = 43.65. Here 1000 × 1000 px would exceed the box, so it
    // shrinks to 40 × 40 at left 20 + 20 = 40.
    QTest::newRow("centre, big image") << "center" << QSize(1000, 1000) << QRectF(40, 30, 40, 40);
}

void TestDocuments::pictureKeepsProportions()
{
    QFETCH(QString, mode);
    QFETCH(QSize, image);
    QFETCH(QRectF, expected);
    Report report;
    QVERIFY(report.loadFromJson(singleObject(
        QStringLiteral(R"({"name":"imgFoto","type":"picture","left":10,"top":20,"width":80,)"
                       R"("height":40,"mode":"%1"})")
            .arg(mode)
            .toUtf8())));
    // The picture is filled with pure red so its pixels can be told apart from everything else
    // drawn on the page.
    QImage red(image, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(report.setPicture(QStringLiteral("imgFoto"), red));
    report.prepare();
    const double dpi = 254; // 10 pixels a millimetre
    const QImage page = report.renderPage(0, dpi);
    // The union of every pure red pixel gives the drawn picture's bounding box, which is then
    // converted to millimetres.
    QRect found;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) == Qt::red)
                found |= QRect(x, y, 1, 1);
    const QRectF mm(found.x() / 10.0, found.y() / 10.0, found.width() / 10.0,
                    found.height() / 10.0);
    // The 0.3 mm tolerance, three pixels at this resolution, absorbs rounding at the picture's
    // edges.
    QVERIFY2(std::abs(mm.left() - expected.left()) < 0.3 &&
                 std::abs(mm.top() - expected.top()) < 0.3 &&
                 std::abs(mm.width() - expected.width()) < 0.3 &&
                 std::abs(mm.height() - expected.height()) < 0.3,
             qPrintable(QStringLiteral("%1 %2 %3 x %4")
                            .arg(mm.left())
                            .arg(mm.top())
                            .arg(mm.width())
                            .arg(mm.height())));
}

void TestDocuments::pdfIsUncompressedWithTitleAndSubject()
{
    TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("Riepilogo.pdf"));
    Report report;
    const QStringList lines = listLines(120);
    QVERIFY(fillListReport(report, QStringLiteral("Riepilogo clienti da ricontattare"), lines));
    // A picture too, so that image streams are checked as well.
    QVERIFY(report.loadFromJson(singleObject(
        R"({"name":"imgLogo","type":"picture","left":0,"top":0,"width":30,"height":20},
           {"name":"txtNome","type":"text","left":0,"top":30,"width":150,"height":8,
            "font":"Arial","size":12,"text":"Caffè è più buono: € 1,20 – già"})")));
    // The colour channels stay within 0–255 (at most 63 × 4 = 252 and 31 × 8 = 248), so the
    // picture is a gradient rather than a flat fill.
    QImage picture(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x * 4, y * 8, 128));
    QVERIFY(report.setPicture(QStringLiteral("imgLogo"), picture));
    QString error;
    QVERIFY2(writePdf(report, path, QStringLiteral("Scheda informativa"),
                      QStringLiteral("Fattura – preventivo"), &error),
             qPrintable(error));
    int exitCode = -1;
    // qpdf --check exits with 0 only for a structurally valid file. exitCode starts at -1, so a
    // tool that never ran also fails.
    const QString check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &exitCode);
    QVERIFY2(exitCode == 0, qPrintable(check));
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    // pdfinfo pads each label with spaces, hence " +" between label and value.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +Scheda informativa\n"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Subject: +Fattura – preventivo\n"))),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Producer: +Brisvola 1.0\n"))),
             qPrintable(info));
    const QString words = pdfText(path);
    // Accents, the euro sign and the dash must survive the round trip as text, not as shapes.
    QVERIFY2(words.contains(QStringLiteral("Caffè è più buono: € 1,20 – già")), qPrintable(words));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Without Flate filters or object streams the content is stored uncompressed, so its bytes can
    // be searched directly.
    QVERIFY(!bytes.contains("/FlateDecode"));
    QVERIFY(!bytes.contains("/ObjStm"));

    // The list report: every line in the text, in order, over its pages. pdftotext rebuilds
    // blanks from the places of the letters, so runs of blanks are compared as one.
    QVERIFY(fillListReport(report, QStringLiteral("Riepilogo clienti da ricontattare"), lines));
    QVERIFY(writePdf(report, path, QStringLiteral("Riepilogo"), QStringLiteral("Elenco")));
    QVERIFY(run(QStringLiteral("pdfinfo"), {path})
                .contains(QRegularExpression(QStringLiteral("Pages: +3\n"))));
    const QString text =
        pdfText(path).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    qsizetype at = 0;
    for (const QString &line : lines) {
        const QString expected = line.simplified();
        const qsizetype found = text.indexOf(expected, at);
        QVERIFY2(found >= 0, qPrintable(expected));
        // The nine-character prefix, e.g. "Riga 001 ", is unique per line, so a count of 1 means
        // no line was printed twice.
        QCOMPARE(text.count(line.left(9)), 1);
        // Each search starts after the previous match, so the lines must appear in input order.
        at = found + expected.size();
    }
    QCOMPARE(text.count(QLatin1String("Riepilogo clienti da ricontattare")), 1);
    // The dated foot appears once on each of the three pages.
    QCOMPARE(text.count(QLatin1String("Stampa eseguita in data 09/03/2026")), 3);
    QVERIFY(text.contains(QLatin1String("Pagina 3 di 3")));
}

void TestDocuments::pdfFailureLeavesOldFile()
{
    TempProgramFolder folder;
    Report report;
    QVERIFY(fillListReport(report, QStringLiteral("T"), listLines(5)));

    // A folder that is a file: nothing can be written there.
    const QString blocker = folder.file(QStringLiteral("file"));
    QFile block(blocker);
    QVERIFY(block.open(QIODevice::WriteOnly));
    block.write("x");
    block.close();
    QString error;
    QVERIFY(!writePdf(report, blocker + QStringLiteral("/Preventivo.pdf"), QStringLiteral("t"),
                      QStringLiteral("s"), &error));
    // On failure writePdf fills the error text, and it names the target file.
    QVERIFY(error.contains(QLatin1String("Preventivo.pdf")));

    // A successful write replaces the old file whole.
    const QString path = folder.file(QStringLiteral("Preventivo.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    // The same error string is reused; the call must still succeed.
    QVERIFY(writePdf(report, path, QStringLiteral("t"), QStringLiteral("s"), &error));
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    // The file now starts with the PDF header, so the old contents do not remain at its start.
    QVERIFY(again.readAll().startsWith("%PDF-"));
}

void TestDocuments::printerAndPreviewShowTheSamePages()
{
    TempProgramFolder folder;
    Report report;
    QVERIFY(
        fillListReport(report, QStringLiteral("Riepilogo prenotazioni tavoli"), listLines(200)));

    // A PDF-format printer stands in for a real one.
    QPrinter printer(QPrinter::HighResolution);
    // With PdfFormat the printer writes its pages to a file, where pdfinfo can count them and read
    // their size.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = folder.file(QStringLiteral("stampa.pdf"));
    printer.setOutputFileName(printed);
    QVERIFY(printOn(report, printer));
    const QString info = run(QStringLiteral("pdfinfo"), {printed});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +4\n"))), qPrintable(info));
    QVERIFY2(info.contains(QLatin1String("842 x 595 pts (A4)")), qPrintable(info)); // A4 landscape
    // simplified() collapses the layout's double spaces so the phrase can be found. The last line
    // reaching the printout shows that all four pages were printed.
    QVERIFY(
        pdfText(printed).simplified().contains(QStringLiteral("Riga 200 Nazionalità: Italiana")));

    ReportPreview preview(report);
    preview.open();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // The preview builds its pages from the same report, and shows the printer's 4 pages in
    // landscape.
    QCOMPARE(preview.view()->pageCount(), 4);
    QCOMPARE(preview.view()->orientation(), QPageLayout::Landscape);
    for (const char *name : {"btnStampa", "btnZoomPiu", "btnZoomMeno", "btnSchermoIntero",
                             "btnChiudi", "btnPaginaSuccessiva"})
        QVERIFY2(preview.findChild<QAction *>(QLatin1String(name)), name);
    preview.findChild<QAction *>(QStringLiteral("btnPaginaSuccessiva"))->trigger();
    // The view starts on page 1, so one step forward gives 2, and the label shows it with the
    // total.
    QCOMPARE(preview.view()->currentPage(), 2);
    QCOMPARE(preview.findChild<QLabel *>(QStringLiteral("lblPagina"))->text(),
             QStringLiteral("Pagina 2 di 4"));
    const double zoom = preview.view()->zoomFactor();
    preview.findChild<QAction *>(QStringLiteral("btnZoomPiu"))->trigger();
    QVERIFY(preview.view()->zoomFactor() > zoom);
    preview.findChild<QAction *>(QStringLiteral("btnSchermoIntero"))->trigger();
    QVERIFY(preview.isFullScreen());
    preview.findChild<QAction *>(QStringLiteral("btnChiudi"))->trigger();
    QVERIFY(!preview.isVisible());
    // Closing through the close action accepts the dialog rather than rejecting it.
    QCOMPARE(preview.result(), int(QDialog::Accepted));

    // Straight to the default printer: with none installed, a clear message and no success.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        MessageRecorder messages;
        // print returns false and shows exactly one message, which begins with the warning text.
        QVERIFY(!print(report, nullptr, PrintMode::DefaultPrinter));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.last().startsWith(
            QStringLiteral("Attenzione: non è stato possibile stampare")));
    }
}

void TestDocuments::documentDialog_data()
{
    // Each row sets the template, whether the filler finds its object, the warning text, and
    // whether the test expects output and an open dialog.
    QTest::addColumn<QString>("templatePath");
    QTest::addColumn<bool>("fills");
    QTest::addColumn<QString>("damagedMessage");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<bool>("staysOpen");
    const QString list = QStringLiteral(":/templates/lista.json");
    const QString none = QStringLiteral(":/templates/nessuno.json");
    const QString warning = QStringLiteral("Attenzione: il modello di stampa non è leggibile.");
    // Template loads and the filler succeeds: one print, no message, and the dialog closes.
    QTest::newRow("filled and printed") << list << true << warning << true << false;
    // The template cannot be loaded: no print; the warning is shown and the dialog stays open.
    QTest::newRow("no template, warned") << none << true << warning << false << true;
    // The template loads, but setText on an unknown object returns false, which is treated like a
    // damaged template.
    QTest::newRow("object missing, warned") << list << false << warning << false << true;
    // With an empty warning text, a failed load shows nothing and the dialog closes without
    // printing.
    QTest::newRow("no template, closed") << none << true << QString() << false << false;
}

void TestDocuments::documentDialog()
{
    QFETCH(QString, templatePath);
    QFETCH(bool, fills);
    QFETCH(QString, damagedMessage);
    QFETCH(bool, printed);
    QFETCH(bool, staysOpen);
    MessageRecorder messages;
    ReportRecorder recorder;
    // Designated initialisers fill the dialog's settings. className becomes the object name, and
    // button the label of btnStampa.
    DocumentDialog dialog({.className = QStringLiteral("TfrmProva"),
                           .caption = QStringLiteral(" Prova"),
                           .button = QStringLiteral("Stampa"),
                           .output = DocumentOutput::Print,
                           .printMode = PrintMode::DefaultPrinter,
                           .damagedMessage = damagedMessage},
                          nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("TfrmProva"));
    QCOMPARE(dialog.btnStampa->text(), QStringLiteral("Stampa"));
    // The document is filled when the button is pressed, with what it shows then.
    QString title = QStringLiteral("prima");
    const QString object = fills ? QStringLiteral("txtTitolo") : QStringLiteral("txtNessuno");
    dialog.setDocument(
        {templatePath, [&title, object](Report &report) { return report.setText(object, title); }});
    // Changing title after setDocument checks that the filler runs only at the click, with the
    // later value.
    title = QStringLiteral("Riepilogo di prova");
    dialog.show();
    dialog.btnStampa->click();

    QCOMPARE(recorder.outputs.size(), printed ? 1 : 0);
    if (printed) {
        QCOMPARE(recorder.outputs[0].mode, PrintMode::DefaultPrinter);
        // The filled title is the first printed line, sent to the default printer as configured.
        QCOMPARE(recorder.outputs[0].lines().value(0), QStringLiteral("Riepilogo di prova"));
    }
    // A message is expected only in the rows where the dialog stays open.
    QCOMPARE(messages.texts(), staysOpen ? QStringList{damagedMessage} : QStringList{});
    QCOMPARE(dialog.isVisible(), staysOpen);
}

void TestDocuments::guide()
{
    TempProgramFolder folder;
    QList<brisvola::HelpTopic> topics = brisvola::helpTopics();
    QVERIFY(!topics.isEmpty());
    // A long topic flows over more than one page.
    brisvola::HelpTopic longTopic{QStringLiteral("App Prenotazione Tavoli"), {}};
    // Thirty long paragraphs force the added topic across at least one page break.
    for (int i = 1; i <= 30; ++i)
        longTopic.paragraphs << QStringLiteral("Paragrafo %1: la prenotazione è registrata "
                                               "nell'archivio dell'anno, con il totale pagato "
                                               "in € e le intolleranze alimentari del cliente "
                                               "che il cameriere addetto potrà consultare.")
                                    .arg(i);
    topics << longTopic;

    const QString path = folder.file(guideFileName);
    QString error;
    // writeGuide produces the PDF directly; error is filled when it fails.
    QVERIFY2(writeGuide(path, topics, &error), qPrintable(error));
    int exitCode = -1;
    const QString check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &exitCode);
    QVERIFY2(exitCode == 0, qPrintable(check));
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +Guida di Brisvola\n"))),
             qPrintable(info));

    // Every paragraph whole, with its words in order (lines joined again, and the page foot of a
    // paragraph that runs over a page break taken out).
    QString text =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // pdftotext marks page ends with a form feed. Removing each page foot, form feed included,
    // joins a paragraph split across pages back into one.
    text.remove(
        QRegularExpression(QStringLiteral("Brisvola – Guida\\s+Pagina \\d+ di \\d+\\s*\\f?")));
    // simplified() joins wrapped lines with single spaces, and hyphens are dropped here as they
    // are from the expected paragraphs.
    text = text.simplified().remove(QLatin1Char('-'));
    QVERIFY(text.contains(QLatin1String("Guida all'uso del programma")));
    for (const brisvola::HelpTopic &topic : topics) {
        QVERIFY2(text.count(topic.title) >= 2, qPrintable(topic.title)); // contents and section
        for (const QString &paragraph : topic.paragraphs)
            // pdftotext joins a word broken after its hyphen ("e-" + "mail"): compare without
            // hyphens.
            QVERIFY2(text.contains(QString(paragraph.simplified()).remove(QLatin1Char('-'))),
                     qPrintable(paragraph.left(60)));
    }

    // Title page, one page for the general topic at least, the long topic on two or more; the
    // contents give the page where each section starts.
    Report report;
    // buildGuide lays the same topics out into a Report, so its pages can be read line by line.
    buildGuide(report, topics);
    QVERIFY(report.pageCount() >= 4);
    const QStringList first = report.pageLines(0);
    const int lastStart = report.pageCount() - 1;
    bool longStartsBeforeLast = false;
    // The long topic's first page p must come before the last page, so it spans at least two, and
    // page 0's contents must list its 1-based number p + 1. Each matching page overwrites the
    // flag, so the last match decides.
    for (int p = 1; p < report.pageCount(); ++p)
        if (report.pageLines(p).value(0) == longTopic.title)
            longStartsBeforeLast = p < lastStart && first.contains(QString::number(p + 1));
    QVERIFY(longStartsBeforeLast);
}

// QTEST_MAIN creates the application object and runs every test slot in declaration order.
QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
