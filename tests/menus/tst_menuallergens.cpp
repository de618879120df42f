// The allergens on the printed menu and in the indications the menu window composes, read from a
// small recipe archive whose recipes declare them.
#include "archive/RecordFile.h"
#include "documents/Report.h"
#include "documents/ReportText.h"
#include "menus/MenuDocument.h"
#include "recipes/AllergenFile.h"
#include "recipes/RecipeRecord.h"

#include "TestSupport.h"

#include <QImage>
#include <QTest>

using namespace brisvola::documents;
using allergens::State;

namespace {

const QString staffSentence =
    QStringLiteral("Per informazioni su sostanze e prodotti che provocano allergie o intolleranze "
                   "è possibile rivolgersi al personale in servizio.");
const QString undeclaredLine = QStringLiteral("* allergeni non indicati: chiedere al personale");
const QString tracesLine = QStringLiteral("(n) può contenere tracce");

struct Recipe
{
    QString name;
    QList<int> contained = {};
    QList<int> traces = {};
    bool declared = true;
};

// Appends the recipes to the archive, their allergens beside them; the position of each.
QList<qint64> addRecipes(const QList<Recipe> &recipes)
{
    RecordFile file(recipes::archivePath(), recipes::recipeLayout());
    QList<qint64> positions;
    for (const Recipe &recipe : recipes) {
        Record r(recipes::recipeLayout());
        r.setText("Nome", recipe.name);
        r.setText("Portata", QStringLiteral("Primo piatto"));
        const qint64 position = file.append(r);
        allergens::Declaration d;
        d.declared = recipe.declared;
        for (int n : recipe.contained)
            d.set(n, State::Contained);
        for (int n : recipe.traces)
            d.set(n, State::Traces);
        recipes::writeAllergens(position, d);
        positions << position;
    }
    return positions;
}

QString nn(int k)
{
    return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

// A menu of the names given, slot by slot ("" leaves a slot empty).
menus::MenuValues menuOf(const QStringList &names, const menus::MenuValues &more = {})
{
    menus::MenuValues menu = more;
    menu.insert(QStringLiteral("Titolo"), QStringLiteral("Menu del giorno"));
    for (int k = 1; k <= names.size(); ++k)
        menu.insert(QStringLiteral("Nome") + nn(k), names.at(k - 1));
    return menu;
}

std::unique_ptr<Report> page(const menus::MenuValues &menu)
{
    auto report = std::make_unique<Report>();
    if (!fillDocument(*report, menus::menuDocument(menu)))
        return nullptr;
    report->prepare();
    return report;
}

const PreparedItem *item(const Report &report, const QString &name)
{
    for (const PreparedItem &i : report.page(0).items)
        if (i.object.name == name)
            return &i;
    return nullptr;
}

// The first line an object prints ("" when none, "<no name>" when the page has no such object).
QString printed(const Report &report, const QString &name)
{
    const PreparedItem *i = item(report, name);
    if (!i)
        return QStringLiteral("<no %1>").arg(name);
    return i->lines.isEmpty() ? QString() : i->lines.first().text;
}

// The legend's lines as they print; empty when the page has none.
QStringList legendOf(const Report &report)
{
    const PreparedItem *i = item(report, QStringLiteral("txtLegenda"));
    return i ? i->object.text.split(QLatin1Char('\n')) : QStringList();
}

// The recipes of the dish table: one contains and may contain traces; two of one name where
// contained wins over traces; two of one name where one never declared its allergens; one free of
// all; one declared free whose namesake is written in other capitals; one that may hold traces of
// every allergen.
const QList<Recipe> dishTable = {
    {"Tagliatelle al ragù", {1, 3, 7}, {8}},
    {"Risotto ai funghi", {7}, {9}},
    {"Risotto ai funghi", {9}, {7}},
    {"Faraona arrosto", {}, {}},
    {"Faraona arrosto", {}, {}, false},
    {"Macedonia di frutta", {}, {}},
    {"Crostata di mele", {1, 3}, {}},
    {"Dolce del giorno", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
};

} // namespace

class TestMenuAllergens : public QObject
{
    Q_OBJECT

private slots:
    void marksAndLegendFollowTheRecipes();
    void composedText_data();
    void composedText();
    void printFollowsTheRecipeAsItIsNow();
    void longNameShortenedMarksWhole();
    void legendNeverOverPrintedObjects_data();
    void legendNeverOverPrintedObjects();
    void noDishNoLegend();
};

void TestMenuAllergens::marksAndLegendFollowTheRecipes()
{
    TempProgramFolder folder;
    addRecipes(dishTable);
    // Slot 4 is empty; the crust is typed in other capitals and blanks; the soup has no recipe.
    const auto report =
        page(menuOf({"Tagliatelle al ragù", "Risotto ai funghi", "Faraona arrosto", "",
                     "Macedonia di frutta", "  CROSTATA DI MELE ", "Zuppa del giorno"}));
    QVERIFY(report);
    const QList<std::pair<int, QString>> expected = {
        {1, "Tagliatelle al ragù 1, 3, 7 (8)"},
        {2, "Risotto ai funghi 7, 9"},
        {3, "Faraona arrosto *"},
        {4, ""},
        {5, "Macedonia di frutta"},
        {6, "CROSTATA DI MELE 1, 3"},
        {7, "Zuppa del giorno *"},
    };
    for (const auto &[slot, text] : expected)
        QCOMPARE(printed(*report, "txtNome" + nn(slot)), text);
    QCOMPARE(legendOf(*report),
             (QStringList{"1 Glutine · 3 Uova · 7 Latte · 8 Frutta a guscio · 9 Sedano", tracesLine,
                          undeclaredLine, staffSentence}));
    // The legend prints whole, under the dishes and in a smaller type than the footnote.
    const QStringList lines = report->pageLines(0);
    QVERIFY2(lines.contains("1 Glutine · 3 Uova · 7 Latte · 8 Frutta a guscio · 9 Sedano"),
             qPrintable(lines.join('\n')));
    QVERIFY(lines.indexOf(undeclaredLine) > lines.indexOf("Zuppa del giorno *"));
    const PreparedItem *legend = item(*report, "txtLegenda");
    QCOMPARE(legend->object.fontFamily, QStringLiteral("Times New Roman"));
    QCOMPARE(legend->object.fontSize, 7.0);
    QCOMPARE(legend->lines.size(), layoutLines(legend->object).size());

    // Without traces and with every dish declared only the numbers and the sentence remain.
    const auto declared = page(menuOf({"Crostata di mele", "Macedonia di frutta"}));
    QCOMPARE(legendOf(*declared), (QStringList{"1 Glutine · 3 Uova", staffSentence}));
    // Every dish free of all: no number at all, the sentence still.
    const auto free = page(menuOf({"Macedonia di frutta"}));
    QCOMPARE(printed(*free, "txtNome01"), QStringLiteral("Macedonia di frutta"));
    QCOMPARE(legendOf(*free), QStringList{staffSentence});
}

void TestMenuAllergens::composedText_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    QTest::newRow("the dish table")
        << QStringList{"Tagliatelle al ragù", "Risotto ai funghi", "Faraona arrosto",
                       "Zuppa del giorno"}
        << "Allergeni: 1 Glutine, 3 Uova, 7 Latte, 9 Sedano. Tracce: 8 Frutta a guscio. Per i "
           "piatti segnati con * chiedere al personale.";
    QTest::newRow("contained wins over traces")
        << QStringList{"", "risotto ai funghi"} << "Allergeni: 7 Latte, 9 Sedano.";
    QTest::newRow("every dish declared and free")
        << QStringList{"Macedonia di frutta", "", "", "macedonia di frutta"}
        << "Allergeni: nessuno.";
    QTest::newRow("typed by hand") << QStringList{"Zuppa del giorno"}
                                   << "Allergeni: nessuno nei piatti senza *. Per i piatti segnati "
                                      "con * chiedere al personale.";
    // Other capitals match whatever the letters; a letter without its accent is another name.
    QTest::newRow("accented capitals")
        << QStringList{"TAGLIATELLE AL RAGÙ"}
        << "Allergeni: 1 Glutine, 3 Uova, 7 Latte. Tracce: 8 Frutta a guscio.";
    QTest::newRow("accent left out")
        << QStringList{"Tagliatelle al ragu"}
        << "Allergeni: nessuno nei piatti senza *. Per i piatti segnati con * chiedere al "
           "personale.";
    QTest::newRow("no dish") << QStringList{"", "  "} << "Allergeni: nessun piatto nel menu.";
    // The names would not fit the field's 250 characters: the numbers alone.
    QTest::newRow("every allergen as traces")
        << QStringList{"Dolce del giorno", "Zuppa del giorno"}
        << "Allergeni: nessuno nei piatti senza *. Tracce: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "
           "13, 14. Per i piatti segnati con * chiedere al personale.";
}

void TestMenuAllergens::composedText()
{
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    TempProgramFolder folder;
    addRecipes(dishTable);
    QCOMPARE(menus::composedAllergens(menuOf(names)), text);
}

void TestMenuAllergens::printFollowsTheRecipeAsItIsNow()
{
    TempProgramFolder folder;
    const QList<qint64> at = addRecipes({{"Gnocchi al pomodoro", {1}, {}}});
    const menus::MenuValues menu = menuOf({"Gnocchi al pomodoro"});
    QCOMPARE(printed(*page(menu), "txtNome01"), QStringLiteral("Gnocchi al pomodoro 1"));

    // The recipe is changed after the menu was made: the same menu prints what it says now.
    allergens::Declaration changed = allergens::Declaration::none();
    changed.set(1, State::Contained);
    changed.set(3, State::Contained);
    changed.set(6, State::Traces);
    recipes::writeAllergens(at.first(), changed);
    const auto report = page(menu);
    QCOMPARE(printed(*report, "txtNome01"), QStringLiteral("Gnocchi al pomodoro 1, 3 (6)"));
    QCOMPARE(legendOf(*report),
             (QStringList{"1 Glutine · 3 Uova · 6 Soia", tracesLine, staffSentence}));
    QCOMPARE(menus::composedAllergens(menu),
             QStringLiteral("Allergeni: 1 Glutine, 3 Uova. Tracce: 6 Soia."));
}

void TestMenuAllergens::longNameShortenedMarksWhole()
{
    TempProgramFolder folder;
    const QString longName =
        QStringLiteral("Filetto di manzo in crosta di pane alle erbe aromatiche con salsa al vino "
                       "rosso e verdure di stagione");
    addRecipes({{longName, {1, 3, 4, 7, 9, 10, 12}, {2, 8, 11}}});
    const auto report = page(menuOf({longName, "Brodo di carne con tortellini e parmigiano"}));
    QVERIFY(report);
    const QString marks = QStringLiteral("1, 3, 4, 7, 9, 10, 12 (2, 8, 11)");
    const PreparedItem *name = item(*report, "txtNome01");
    const QString line = printed(*report, "txtNome01");
    QVERIFY2(line.endsWith(QStringLiteral("… ") + marks), qPrintable(line));
    const QString kept = line.chopped(marks.size() + 2);
    QVERIFY2(kept.size() > 20 && longName.startsWith(kept), qPrintable(line));
    // What prints is the whole text filled: the painter has nothing to cut, neither on paper nor
    // where a screen draws the type a little wider than it is measured.
    QCOMPARE(name->object.text, line);
    QVERIFY(referenceMetrics(name->object).horizontalAdvance(line) <=
            referencePixels(name->rect.width()));
    for (int dpi : {72, 96, 150}) {
        QImage screen(1, 1, QImage::Format_RGB32);
        screen.setDotsPerMeterX(qRound(dpi / 0.0254));
        screen.setDotsPerMeterY(qRound(dpi / 0.0254));
        QVERIFY2(QFontMetricsF(fontOf(name->object), &screen).horizontalAdvance(line) <=
                     name->rect.width() / 25.4 * dpi,
                 qPrintable(QStringLiteral("%1 dpi").arg(dpi)));
    }
    // A name that fits with its mark stays whole.
    QCOMPARE(printed(*report, "txtNome02"),
             QStringLiteral("Brodo di carne con tortellini e parmigiano *"));
}

void TestMenuAllergens::legendNeverOverPrintedObjects_data()
{
    QTest::addColumn<menus::MenuValues>("foot");
    QTest::addColumn<QString>("below"); // the object the legend stands on
    const QString cover = QStringLiteral("Coperto");
    const QString indications = QStringLiteral("Allergeni");
    const QString note = QStringLiteral("Note");
    QTest::newRow("cover, indications and footnote")
        << menus::MenuValues{{cover, "2,50"},
                             {indications, "Allergeni: vedere i numeri accanto ai piatti."},
                             {note, "Il pane è fatto in casa ogni mattina."}}
        << "txtCoperto";
    QTest::newRow("indications and footnote")
        << menus::MenuValues{{indications, "Chiedere al personale."}, {note, "Buon appetito."}}
        << "Picture26";
    QTest::newRow("footnote alone") << menus::MenuValues{{note, "Buon appetito."}} << "Picture26";
    QTest::newRow("nothing at the foot") << menus::MenuValues{} << "Picture26";
}

void TestMenuAllergens::legendNeverOverPrintedObjects()
{
    QFETCH(menus::MenuValues, foot);
    QFETCH(QString, below);
    TempProgramFolder folder;
    // Ten dishes with long descriptions, all fourteen allergens used, traces, a dish not declared.
    QList<Recipe> recipes;
    QStringList names;
    for (int k = 1; k <= 10; ++k) {
        names << QStringLiteral("Piatto della casa numero %1").arg(k);
        // 1..9 and 5..13 contained, 14 with them in the ninth, the tenth not declared.
        QList<int> contained = {k, k + 4};
        if (k == 9)
            contained << 14;
        recipes << Recipe{names.last(), contained, {k + 1}, k != 10};
        foot.insert("Descrizione" + nn(k),
                    QStringLiteral("Preparato ogni giorno con ingredienti freschi di stagione, "
                                   "cotto lentamente e servito con il suo contorno"));
        foot.insert("Prezzo" + nn(k), QStringLiteral("%1,00").arg(10 + k));
    }
    addRecipes(recipes);
    const auto report = page(menuOf(names, foot));
    QVERIFY(report);
    const PreparedItem *legend = item(*report, "txtLegenda");
    QVERIFY(legend);
    // The numbers' line may wrap where there is room for the larger type; each line starts its own.
    const QStringList lines = legendOf(*report);
    QCOMPARE(lines.join(' '),
             QStringList({"1 Glutine · 2 Crostacei · 3 Uova · 4 Pesce · 5 Arachidi · 6 Soia · 7 "
                          "Latte · 8 Frutta a guscio · 9 Sedano · 10 Senape · 11 Sesamo · 12 "
                          "Solfiti · 13 Lupini · 14 Molluschi",
                          tracesLine, undeclaredLine, staffSentence})
                 .join(' '));
    QVERIFY(lines.first().startsWith("1 Glutine"));
    QCOMPARE(lines.mid(lines.size() - 3), (QStringList{tracesLine, undeclaredLine, staffSentence}));
    // Every line prints, in a type no larger than 7 points and no smaller than 5.5.
    QCOMPARE(legend->lines.size(), layoutLines(legend->object).size());
    QVERIFY(legend->object.fontSize <= 7 && legend->object.fontSize >= 5.5);
    // Within the page's inner width, under the last dish, over no text that prints.
    QVERIFY(legend->rect.left() >= 10 + 12 && legend->rect.right() <= 10 + 178);
    // The frame's lower corners stand beside it: their artwork keeps to the frame's edge.
    for (const PreparedItem &other : report->page(0).items) {
        const bool inked = !other.lines.isEmpty() || other.object.kind == ObjectKind::Picture;
        if (&other == legend || !inked || other.object.name == "Picture2" ||
            other.object.name == "Picture3")
            continue;
        QVERIFY2(!other.rect.intersects(legend->rect),
                 qPrintable(other.object.name + " is under the legend"));
    }
    QVERIFY(legend->rect.top() >= item(*report, "txtDescrizione10")->rect.bottom());
    // Bottom-aligned near what it stands on: the cover charge, or else the rule under it.
    const double floor = item(*report, below)->rect.top();
    QVERIFY2(legend->rect.bottom() <= floor && legend->rect.bottom() > floor - 1.5,
             qPrintable(QStringLiteral("%1 over %2").arg(legend->rect.bottom()).arg(floor)));

    // Kept beside the tests so that the page can be looked at.
    report->renderPage(0, 150).save(
        QStringLiteral(BRISVOLA_TEST_BINARY_DIR "/menu_allergeni_%1.png")
            .arg(QTest::currentDataTag())
            .replace(' ', '_'));
}

void TestMenuAllergens::noDishNoLegend()
{
    TempProgramFolder folder;
    addRecipes(dishTable);
    const auto report = page(menuOf({}, {{"Note", "Buon appetito."}}));
    QVERIFY(report);
    QVERIFY(!item(*report, "txtLegenda"));
    QCOMPARE(report->pageLines(0), (QStringList{"Menu del giorno", "Buon appetito."}));
}

QTEST_MAIN(TestMenuAllergens)
#include "tst_menuallergens.moc"
