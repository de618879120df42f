// Quote find, pending quotes, the dish import into a quote line and the quote export, driven by
// their controls over small archives of their own.
#include "ArchiveTexts.h"
#include "TestSupport.h"

#include "archive/ArchiveWindow.h"
#include "archive/FindDialog.h"
#include "archive/RecordFile.h"
#include "archive/RecordListPanel.h"
#include "core/WindowSet.h"
#include "quotes/ExpPreventivi.h"
#include "quotes/ImportaMagazzino.h"
#include "quotes/Preventivi.h"
#include "quotes/QuoteLists.h"
#include "quotes/QuoteRecord.h"
#include "quotes/Sospesi.h"
#include "quotes/TrovaPreventivi.h"
#include "recipes/AllergenFile.h"
#include "recipes/RecipeRecord.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QtTest>

// The texts the user reads, as documented.

using brisvola::MessageAnswer;

namespace {

// The fields a test quote varies in. `pending` and `note` have defaults, so the seven-string
// initialisers below leave a quote not pending and without a note.
struct Quote
{
    QString numFatt, data, cliente, citta, iva, riferimenti, totale;
    bool pending = false;
    QString note = {};
};

// Builds a complete quote record in the file layout, with a fixed issuer name and city.
// `InSospeso` gets the yes or no text from `pending`. Every line's `Es` flag is set to the no
// text, so no line is left as an untouched field of length 0.
Record quoteRecord(const Quote &q)
{
    Record r(quotes::quoteLayout());
    r.setText("NumFatt", q.numFatt);
    r.setText("Data", q.data);
    r.setText("Ditta", QStringLiteral("Trattoria Da Gino"));
    r.setText("CittaDitta", QStringLiteral("Firenze"));
    r.setText("Cliente", q.cliente);
    r.setText("CittaCliente", q.citta);
    r.setText("IvaCliente", q.iva);
    r.setText("Riferimenti", q.riferimenti);
    r.setText("TotFattura", q.totale);
    r.setText("Note", q.note);
    r.setText("InSospeso", q.pending ? quotes::yes : quotes::no);
    // Runs over all `quotes::lineCount` lines, numbered from 1. `lineField` builds the name of
    // that line's field, such as `Es17`.
    for (int line = 1; line <= quotes::lineCount; ++line)
        r.setText(qPrintable(quotes::lineField("Es", line)), quotes::no);
    return r;
}

// Members are built in declaration order. The temporary folder and the message recorder therefore
// exist before the quote window is built, and they are destroyed after it.
struct Fixture
{
    TempProgramFolder folder;
    MessageRecorder messages;
    TfrmPreventivi window;

    // Points the window at the 2024 archive inside the temporary folder. `add` and every dialog
    // below take the archive path from this label.
    Fixture() { window.lblFile->setText(quotes::quoteArchivePath(QStringLiteral("2024"))); }
    void add(const Quote &q)
    {
        // Appends straight to the file through `RecordFile`, not through the window, so the
        // window's screen is left as it was.
        RecordFile(window.lblFile->text(), quotes::quoteLayout()).append(quoteRecord(q));
    }
    QString shown(const char *control) const
    {
        // Reads a control the same way the archive window reads its fields, so text boxes and
        // check boxes compare as plain text.
        return ArchiveWindow::fieldText(window.findChild<QWidget *>(QLatin1String(control)));
    }
};

// The expected list line for a quote. It comes from the same formatter the dialogs use, applied to
// the record's bytes through the quote layout, so the tests below follow the format instead of
// spelling it out.
QString line(const Quote &q)
{
    const Record r = quoteRecord(q);
    return quotes::quoteListLine()(RecordView(quotes::quoteLayout(), r.bytes().constData()));
}

// Four quotes chosen for the searches. `march5` and `march15` have `03/2024` in their dates, but
// `april3` does not, since "03/04/2024" has no such part. `march5` and `april3` share "Mario" and
// "Roma".
const Quote march5{"12/2024",     "05/03/2024",     "Mario Rossi", "Roma",
                   "01234567890", "Sig.ra Bianchi", "1419,00"};
const Quote feb28{"9/2024", "28/02/2024", "Anna Verdi", "Milano", "", "", "300,00"};
const Quote march15{"10/2024",       "15/03/2024", "Ristorante Il Porto", "Genova", "",
                    "Tel. 010 1234", "2500,50"};
const Quote april3{"11/2024", "03/04/2024", "Mario Bianchi", "Roma", "", "", "80,00"};

} // namespace

class TestQuoteFind : public QObject
{
    Q_OBJECT
private slots:
    void listLine_data();
    void listLine();
    void findByPartOfADate();
    void findWithTwoCriteria();
    void pendingListAfterTickingAndClearing();
    void importIntoLine17TouchesNothingElse();
    void importDishWithoutAllergens();
    void exportBytes();
    void quoteWindowButtonsOpenTheirWindows_data();
    void quoteWindowButtonsOpenTheirWindows();
};

// Each row gives a number and a customer, and the full list line `listLine` must produce from
// them. In both rows the number-and-date column is 25 characters wide and the customer column 35,
// each followed by two spaces.
void TestQuoteFind::listLine_data()
{
    QTest::addColumn<QString>("numFatt");
    QTest::addColumn<QString>("cliente");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "12/2024"
                           << "Mario Rossi"
                           << "Prev. n. 12/2024 del 05/03/2024     Mario Rossi                    "
                              "      P.I. 01234567890  Rif. Sig.ra Bianchi                     "
                              "  Tot. € 1419,00";
    // A number longer than its column pushes the date out; the line stays the same width.
    QTest::newRow("long number") << "PREVENTIVO-MATRIMONIO-2024-A"
                                 << "  Mario Rossi"
                                 << QStringLiteral(
                                        "Prev. n. PREVENTIVO-MATRIMONIO-202  Mario Rossi") +
                                        QString(24, ' ') +
                                        QStringLiteral("  P.I. 01234567890  Rif. Sig.ra Bianchi") +
                                        QString(21, ' ') + QStringLiteral("  Tot. € 1419,00");
}

// Starts from `march5`, so only the number and the customer change between rows.
void TestQuoteFind::listLine()
{
    QFETCH(QString, numFatt);
    QFETCH(QString, cliente);
    QFETCH(QString, expected);
    Quote q = march5;
    q.numFatt = numFatt;
    q.cliente = cliente;
    QCOMPARE(line(q), expected);
}

// A date criterion matches any quote whose date contains the typed text. "03/2024" finds
// "05/03/2024" and "15/03/2024", but not "03/04/2024".
void TestQuoteFind::findByPartOfADate()
{
    Fixture f;
    for (const Quote &q : {march5, feb28, march15, april3})
        f.add(q);
    // Moves the window to page 4 of lines, so the double click below can be shown to leave the
    // page where it was.
    f.window.showPage(4);
    TfrmTrovaPreventivi find(f.window.lblFile->text(), &f.window);
    QCOMPARE(find.objectName(), QStringLiteral("TfrmTrovaPreventivi"));
    QCOMPARE(find.windowTitle(), QStringLiteral(" Trova preventivi in archivio"));
    // The memory label carries the keyword that lets a double click load into the quote window.
    // `findWithTwoCriteria` leaves it unset and nothing is loaded there.
    find.memoryLabel()->setText(QStringLiteral("preventivi"));
    find.show();
    find.criterion(QStringLiteral("txtData"))->setText(QStringLiteral("03/2024"));
    QVERIFY(clickButton(&find, "btnCerca"));
    // Sorted by their text: quote 10 before quote 12.
    const std::optional<QStringList> lines = recordLines(&find);
    QVERIFY(lines);
    // "Prev. n. 10/…" sorts before "Prev. n. 12/…" because the lines are compared as text.
    QCOMPARE(*lines, QStringList({line(march15), line(march5)}));
    QCOMPARE(find.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente elenco contiene 2 schede."));

    // The list prints under its title, in its order.
    {
        // The recorder lives only in this block, so printing is captured just for the click inside
        // it.
        const ListPrintRecorder printer;
        QVERIFY(clickButton(&find, "btnStampa"));
        QCOMPARE(printer.title, QStringLiteral("Riepilogo preventivi emessi"));
        QCOMPARE(printer.lines, *lines);
    }

    // A double click loads the quote as navigation does and leaves the page of lines alone.
    chooseThrough(&f.window, "cmdTrova", 1,
                  {{QStringLiteral("txtData"), QStringLiteral("03/2024")}});
    QCOMPARE(f.shown("txtCliente"), QStringLiteral("Mario Rossi"));
    QCOMPARE(f.shown("txtNumFatt"), QStringLiteral("12/2024"));
    QCOMPARE(f.shown("txtTotFattura"), QStringLiteral("1419,00"));
    QCOMPARE(f.shown("lblPosizione"), QStringLiteral("1"));
    QCOMPARE(f.window.currentPage(), 4);

    // The year alone lists every quote.
    TfrmTrovaPreventivi year(f.window.lblFile->text(), &f.window);
    year.show();
    year.criterion(QStringLiteral("txtData"))->setText(QStringLiteral("2024"));
    QVERIFY(clickButton(&year, "btnCerca"));
    QCOMPARE(recordList(&year)->count(), 4);
}

// Both criteria are parts of the text, matched without regard to case. "mario" finds Mario Rossi
// and Mario Bianchi, and "ROM" finds Roma. `april3` ("11/2024") sorts before `march5` ("12/2024").
void TestQuoteFind::findWithTwoCriteria()
{
    Fixture f;
    for (const Quote &q : {march5, feb28, march15, april3})
        f.add(q);
    TfrmTrovaPreventivi find(f.window.lblFile->text(), &f.window);
    find.show();
    find.criterion(QStringLiteral("txtCliente"))->setText(QStringLiteral("mario"));
    find.criterion(QStringLiteral("txtCittaCliente"))->setText(QStringLiteral("ROM"));
    QVERIFY(clickButton(&find, "btnCerca"));
    const std::optional<QStringList> lines = recordLines(&find);
    QVERIFY(lines);
    QCOMPARE(*lines, QStringList({line(april3), line(march5)}));
    QCOMPARE(find.findChild<QLabel *>(QStringLiteral("lblConta"))->text(), QStringLiteral("2"));
    // Without the keyword of the quote window nothing is loaded.
    QVERIFY(doubleClickRow(&find, 0));
    QVERIFY(!find.isVisible());
    QCOMPARE(f.shown("lblPosizione"), QString());
    QCOMPARE(f.shown("txtCliente"), QString());
}

void TestQuoteFind::pendingListAfterTickingAndClearing()
{
    Fixture f;
    Quote pendingFirst = march15; // its line sorts before march5's: the list keeps file order
    pendingFirst.numFatt = QStringLiteral("99/2024");
    pendingFirst.pending = true;
    // Only this quote starts out pending. `march5` lands at position 2 and `feb28` at position 3.
    f.add(pendingFirst);
    f.add(march5);
    f.add(feb28);
    {
        // Each `TfrmSospesi` lives in its own block, so it reads the archive as it stands at that
        // moment.
        TfrmSospesi pending(f.window.lblFile->text(), &f.window);
        QCOMPARE(pending.windowTitle(), QStringLiteral(" Riepilogo preventivi in sospeso"));
        pending.show();
        const std::optional<QStringList> lines = recordLines(&pending);
        QVERIFY(lines);
        QCOMPARE(*lines, QStringList{line(pendingFirst)});
    }

    // Ticking "In sospeso" on quote 2 and saving puts it in the list, after quote 1.
    auto *flag = f.window.findChild<QCheckBox *>(QStringLiteral("chkSaldata"));
    // Loads position 2, `march5`, onto the screen, so the save below writes over that record.
    QVERIFY(f.window.archive()->showPosition(2));
    flag->setChecked(true);
    QVERIFY(f.window.archive()->save());
    // The expected line is rebuilt from the record read back from the file. It reflects what the
    // save wrote, not the record the test built.
    const auto savedLine = [&f](qint64 position) {
        const Record r = RecordFile(f.window.lblFile->text(), quotes::quoteLayout()).read(position);
        return quotes::quoteListLine()(RecordView(quotes::quoteLayout(), r.bytes().constData()));
    };
    {
        TfrmSospesi pending(f.window.lblFile->text(), &f.window);
        pending.show();
        const std::optional<QStringList> lines = recordLines(&pending);
        QVERIFY(lines);
        // "99/2024" comes before "12/2024", although it would sort after it as text. The pending
        // list therefore keeps the file's order.
        QCOMPARE(*lines, QStringList({line(pendingFirst), savedLine(2)}));
        {
            const ListPrintRecorder printer;
            QVERIFY(clickButton(&pending, "btnStampa"));
            QCOMPARE(printer.title, QStringLiteral("Riepilogo preventivi in sospeso"));
        }
        // A double click loads the quote of the line.
        chooseThrough(&f.window, "cmdSospese", 0);
        QCOMPARE(f.shown("lblPosizione"), QStringLiteral("1"));
        QCOMPARE(f.shown("txtNumFatt"), QStringLiteral("99/2024"));
        QVERIFY(flag->isChecked());
    }

    // Clearing both ticks and saving empties the list; "Trova" then has nothing to look in.
    for (int position : {1, 2}) {
        QVERIFY(f.window.archive()->showPosition(position));
        flag->setChecked(false);
        QVERIFY(f.window.archive()->save());
    }
    TfrmSospesi none(f.window.lblFile->text(), &f.window);
    none.show();
    QCOMPARE(recordList(&none)->count(), 0);
    // The earlier saves may have recorded messages. Clearing them leaves only the one from
    // "Trova".
    f.messages.clear();
    QVERIFY(clickButton(&none, "btnTrova"));
    QCOMPARE(f.messages.texts(),
             QStringList{
                 QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
}

void TestQuoteFind::importIntoLine17TouchesNothingElse()
{
    Fixture f;
    const RecordLayout &recipes = recipes::recipeLayout();
    // Appends a recipe straight to the recipe archive in the temporary folder. "Portata" is the
    // field the import's criterion searches.
    const auto addRecipe = [&](const QString &nome, const QString &portata, const QString &prezzo) {
        Record r(recipes);
        r.setText("Nome", nome);
        r.setText("Portata", portata);
        r.setText("Nazionalita", QStringLiteral("Italiana"));
        r.setText("Prezzo", prezzo);
        r.setText("Segnalata", quotes::no);
        RecordFile(recipes::archivePath(), recipes).append(r);
    };
    addRecipe(QStringLiteral("Risotto ai funghi porcini"), QStringLiteral("Primo piatto"),
              QStringLiteral("12,5"));
    addRecipe(QStringLiteral("Tagliata di manzo"), QStringLiteral("Secondo piatto"),
              QStringLiteral("18,00"));

    // Writes through the window's field setter, so the values live only on screen until
    // `recordFromScreen` collects them.
    const auto set = [&f](const QString &name, const QString &text) {
        ArchiveWindow::setFieldText(f.window.findChild<QWidget *>(name), text);
    };
    set(QStringLiteral("txtCliente"), QStringLiteral("Mario Rossi"));
    set(QStringLiteral("txtQuant17"), QStringLiteral("40"));
    set(QStringLiteral("txtCodice17"), QStringLiteral("vecchio"));
    set(QStringLiteral("txtPercSconto17"), QStringLiteral("5"));
    set(QStringLiteral("txtImporto17"), QStringLiteral("760,00"));
    set(QStringLiteral("chkEs17"), quotes::yes);
    set(QStringLiteral("txtDesc16"), QStringLiteral("Aperitivo"));
    set(QStringLiteral("txtPrezzo18"), QStringLiteral("3,00"));
    set(QStringLiteral("txtTotFattura"), QStringLiteral("760,00"));
    // A snapshot of every field, compared field by field after the import.
    const Record before = f.window.archive()->recordFromScreen();

    // The import button of line 17 opens the find; the dish chosen goes into that line.
    bool imported = false;
    // The handler runs when the next modal dialog opens, inside the `click` below. The returned
    // value is held for the rest of the test.
    const auto expected = onNextModal([&](QWidget *w) {
        auto *import = qobject_cast<TfrmImportaMagazzino *>(w);
        QVERIFY(import);
        QCOMPARE(import->windowTitle(), QStringLiteral(" Importa pietanze da archivio ricette"));
        // The memory label names the target line, with the line number in two digits.
        QCOMPARE(import->memoryLabel()->text(), QStringLiteral("pre_art_17"));
        import->criterion(QStringLiteral("txtPortata"))->setText(QStringLiteral("PRIMO"));
        QVERIFY(clickButton(import, "btnCerca"));
        const std::optional<QStringList> lines = recordLines(import);
        QVERIFY(lines);
        QCOMPARE(*lines, QStringList{QStringLiteral(
                             "Risotto ai funghi porcini                 Portata: Primo "
                             "piatto              Nazione: Italiana                  "
                             "kcal:            Prezzo: € 12,5")});
        QCOMPARE(import->findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
                 QStringLiteral("Il presente riepilogo contiene 1 schede."));
        QVERIFY(doubleClickRow(import, 0));
        QVERIFY(!import->isVisible());
        imported = true;
    });
    auto *importButton = f.window.findChild<QAbstractButton *>(QStringLiteral("impMag17"));
    QVERIFY(importButton);
    importButton->click(); // on a page of lines not shown
    QVERIFY(imported);

    const Record after = f.window.archive()->recordFromScreen();
    QCOMPARE(after.text("Codice17"), QStringLiteral("Primo piatto"));
    QCOMPARE(after.text("Desc17"), QStringLiteral("Risotto ai funghi porcini"));
    QCOMPARE(after.text("Prezzo17"), QStringLiteral("12,5")); // as in the recipe, not normalised
    const RecordLayout &layout = quotes::quoteLayout();
    for (int i = 0; i < layout.fieldCount(); ++i) {
        const QString name = QLatin1String(layout.name(i));
        if (name == QLatin1String("Codice17") || name == QLatin1String("Desc17") ||
            name == QLatin1String("Prezzo17"))
            continue;
        QVERIFY2(after.text(i) == before.text(i), qPrintable(name));
    }
}

void TestQuoteFind::importDishWithoutAllergens()
{
    Fixture f;
    // Lasagne contains milk (7), Minestrone was never declared, Risotto is free of it, Zuppa may
    // contain traces of it: only Risotto is listed without 7.
    const RecordLayout &recipes = recipes::recipeLayout();
    // A declaration is written for each dish except Minestrone. Each declaration also marks
    // allergen 1 as contained, so Risotto still qualifies even though it contains an allergen
    // other than the one excluded.
    const std::pair<const char *, std::optional<allergens::State>> dishes[] = {
        {"Lasagne", allergens::State::Contained},
        {"Minestrone", std::nullopt},
        {"Risotto", allergens::State::Absent},
        {"Zuppa", allergens::State::Traces}};
    for (const auto &[nome, milk] : dishes) {
        Record r(recipes);
        r.setText("Nome", QLatin1String(nome));
        r.setText("Portata", QStringLiteral("Primo piatto"));
        r.setText("Prezzo", QStringLiteral("11,00"));
        // The position `append` returns is the one the allergen declaration is attached to.
        const qint64 position = RecordFile(recipes::archivePath(), recipes).append(r);
        if (!milk)
            continue;
        allergens::Declaration d = allergens::Declaration::none();
        d.set(7, *milk);
        d.set(1, allergens::State::Contained);
        recipes::writeAllergens(position, d);
    }

    bool imported = false;
    const auto expected = onNextModal([&](QWidget *w) {
        auto *import = qobject_cast<TfrmImportaMagazzino *>(w);
        QVERIFY(import);
        // Chooses allergen 7 as one to exclude. Only dishes declared free of it pass: contained,
        // traces and undeclared are all dropped.
        answerAllergens(import, {7}, "btnApplica");
        QCOMPARE(import->findChild<QLabel *>(QStringLiteral("lblSenzaAllergeni"))->text(),
                 QStringLiteral("Senza: 7"));
        import->criterion(QStringLiteral("txtPortata"))->setText(QStringLiteral("primo"));
        QVERIFY(clickButton(import, "btnCerca"));
        QCOMPARE(import->findChild<QLabel *>(QStringLiteral("lblConta"))->text(),
                 QStringLiteral("2"));
        const std::optional<QStringList> lines = recordLines(import);
        QVERIFY(lines);
        QCOMPARE(lines->size(), 1);
        QVERIFY(lines->first().startsWith(QStringLiteral("Risotto ")));
        QVERIFY(doubleClickRow(import, 0));
        QVERIFY(!import->isVisible());
        imported = true;
    });
    auto *importButton = f.window.findChild<QAbstractButton *>(QStringLiteral("impMag02"));
    QVERIFY(importButton);
    importButton->click();
    QVERIFY(imported);
    const Record after = f.window.archive()->recordFromScreen();
    QCOMPARE(after.text("Desc02"), QStringLiteral("Risotto"));
    QCOMPARE(after.text("Codice02"), QStringLiteral("Primo piatto"));
    QCOMPARE(after.text("Prezzo02"), QStringLiteral("11,00"));
}

// Exports two quotes and compares the written file byte for byte. The first quote is pending, and
// its note contains `<`, `>` and `&` to exercise escaping.
void TestQuoteFind::exportBytes()
{
    Fixture f;
    Quote first = march5;
    first.pending = true;
    first.note = QStringLiteral("Tavolo <sposi> & parenti");
    f.add(first);
    f.add(feb28);
    TfrmExpPreventivi dialog(f.window.lblFile->text(), &f.window);
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Esporta archivio preventivi in Excel"));
    dialog.show();
    auto *grid = dialog.findChild<QTableView *>(QStringLiteral("grdRecords"));
    QVERIFY(grid);
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(grid->model()->columnCount(), 26);
    // The answers are used in the order the two messages below are shown.
    f.messages.answerNext(MessageAnswer::Yes);
    f.messages.answerNext(MessageAnswer::No);
    dialog.cmdEsportaClick();
    QCOMPARE(f.messages.texts(), QStringList({texts::exportQuestion, texts::exportDone}));

    // The export is written as `Preventivi.xls` in the program folder.
    QFile file(f.folder.file(QStringLiteral("Preventivi.xls")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // The file is an HTML table with spreadsheet workbook markup in its head, declared as
    // windows-1252. Header texts are written as single bytes in that character set.
    QByteArray expected =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" "
        "content=\"text/html; charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook>"
        "<x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Riepilogo annuale preventivi</x:Name>"
        "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
        "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False"
        "</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False"
        "</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
        "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str><tr>";
    const QList<std::pair<const char *, int>> headers = {{"Preventivo n.", 160},
                                                         {"Data emissione", 120},
                                                         {"Ditta emittente", 250},
                                                         {"Citt\xe0", 250},
                                                         {"Partita IVA", 150},
                                                         {"Codice fiscale", 150},
                                                         {"Cognome e nome Cliente", 250},
                                                         {"Via e numero civico", 250},
                                                         {"CAP", 70},
                                                         {"Citt\xe0", 250},
                                                         {"Prov.", 50},
                                                         {"Partita IVA Cliente", 150},
                                                         {"Codice fiscale Cliente", 150},
                                                         {"Riferimenti", 250},
                                                         {"Pagamento", 250},
                                                         {"Banca d'appoggio", 250},
                                                         {"IBAN", 250},
                                                         {"Totale imponibile", 150},
                                                         {"% IVA", 100},
                                                         {"Totale imposta", 150},
                                                         {"Totale IVA inclusa", 150},
                                                         {"Totale esente", 150},
                                                         {"TOTALE PREVENTIVO", 150},
                                                         {"Note", 350},
                                                         {"In sospeso", 100}};
    // Each header cell is bold and left-aligned, and carries its own column width.
    for (const auto &[header, width] : headers)
        expected += "<td style=\"text-align: left; font-weight: bold;\" width=" +
                    QByteArray::number(width) + ">" + header + "</td>";
    expected += "</tr>";
    // Cells 17 to 22 are the six amount columns, from "Totale imponibile" to "TOTALE PREVENTIVO",
    // and are right-aligned. All other cells are left-aligned.
    const auto row = [](const QList<QByteArray> &cells) {
        QByteArray out = "<tr>";
        for (int i = 0; i < cells.size(); ++i)
            out += QByteArray(i >= 17 && i <= 22 ? "<td style=\"text-align: right;\">"
                                                 : "<td style=\"text-align: left;\">") +
                   cells[i] + "</td>";
        return out + "</tr>";
    };
    // Fields never set export as empty cells. The note's `<`, `>` and `&` become entities, and the
    // pending flag is written as the yes text.
    expected += row({"12/2024",
                     "05/03/2024",
                     "Trattoria Da Gino",
                     "Firenze",
                     "",
                     "",
                     "Mario Rossi",
                     "",
                     "",
                     "Roma",
                     "",
                     "01234567890",
                     "",
                     "Sig.ra Bianchi",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "1419,00",
                     "Tavolo &lt;sposi&gt; &amp; parenti",
                     "S\xec"});
    // `feb28` is not pending and has no note, so it ends with an empty note cell and "No".
    expected += row({"9/2024",     "28/02/2024", "Trattoria Da Gino",
                     "Firenze",    "",           "",
                     "Anna Verdi", "",           "",
                     "Milano",     "",           "",
                     "",           "",           "",
                     "",           "",           "",
                     "",           "",           "",
                     "",           "300,00",     "",
                     "No"});
    expected += "</table></body></html>";
    QCOMPARE(bytes, expected);
}

// Each button of the quote window must open a modal dialog with the given object name. Only the
// find and the imports carry a memory label, and the import's label names its line.
void TestQuoteFind::quoteWindowButtonsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("memory");
    QTest::newRow("find") << "cmdTrova"
                          << "TfrmTrovaPreventivi"
                          << "preventivi";
    QTest::newRow("pending") << "cmdSospese"
                             << "TfrmSospesi"
                             << "";
    QTest::newRow("preview") << "cmdAnteprima"
                             << "TfrmAnteprimaPrev"
                             << "";
    QTest::newRow("print") << "cmdStampa"
                           << "TfrmStampaPrev"
                           << "";
    QTest::newRow("pdf") << "cmdPDF"
                         << "TfrmCrea_PDF_Prev"
                         << "";
    QTest::newRow("export") << "cmdEsporta"
                            << "TfrmExpPreventivi"
                            << "";
    QTest::newRow("import 1") << "impMag01"
                              << "TfrmImportaMagazzino"
                              << "pre_art_01";
    QTest::newRow("import 17") << "impMag17"
                               << "TfrmImportaMagazzino"
                               << "pre_art_17";
    QTest::newRow("import 30") << "impMag30"
                               << "TfrmImportaMagazzino"
                               << "pre_art_30";
}

// The zero-delay timer fires inside the modal event loop that `click` starts. It records the
// active modal dialog and closes it, which lets `click` return.
void TestQuoteFind::quoteWindowButtonsOpenTheirWindows()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, memory);
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto *b = f.window.findChild<QAbstractButton *>(button);
    QVERIFY(b && b->isEnabled());
    QString seen, seenMemory;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        // `QPointer` guards the widget if it goes away first. With no modal dialog, nothing is
        // recorded and the comparisons below fail.
        QPointer<QWidget> w = QApplication::activeModalWidget();
        if (!w)
            return;
        seen = w->objectName();
        modal = w->isModal();
        if (auto *memoryLabel = w->findChild<QLabel *>(QStringLiteral("lblMemory")))
            seenMemory = memoryLabel->text();
        w->close();
    });
    b->click();
    QCOMPARE(seen, dialog);
    QVERIFY(modal);
    QCOMPARE(seenMemory, memory);
}

QTEST_MAIN(TestQuoteFind)
#include "tst_quotefind.moc"
