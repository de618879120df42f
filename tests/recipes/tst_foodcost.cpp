/*
 * Checks food costing on a fixed sample price list: the cost of one recipe row against its
 * ingredient's unit, yield and price, and the sheet totals per portion. It also checks the food
 * cost percentage against a sale price net of VAT and the text each case produces. Other tests
 * cover input checks, the price list file with its damaged forms and its compare-before-replace
 * write, and the margin text of a quote built from recipe names and quantities. The per-recipe
 * sheet file is tested last. The tests that touch files each work in a fresh program folder and
 * add recipes in order, so the first one appended is recipe 1.
 */
#include "archive/RecordFile.h"
#include "quotes/QuoteMargin.h"
#include "recipes/FoodCost.h"
#include "recipes/PriceList.h"
#include "recipes/RecipeRecord.h"

#include "FolderSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using foodcost::Row;
using foodcost::Sheet;
using pricelist::Ingredient;
using pricelist::PriceList;

namespace {

// Milk by the litre, flour and meat by the kilo (the meat loses a fifth in cleaning), eggs by the
// piece, saffron without a price.
PriceList samplePrices()
{
    // Rows name an ingredient by its number, the first field, not by its position. The tests below
    // that index the vector use positions: 1 is the flour and 8 the butter.
    PriceList list;
    list.ingredients = {
        {1, QStringLiteral("Latte intero"), QStringLiteral("l"), QStringLiteral("1,25"),
         QStringLiteral("100"), QStringLiteral("Caseificio"), QDate(2026, 3, 1)},
        {2, QStringLiteral("Farina 00"), QStringLiteral("kg"), QStringLiteral("0,9"),
         QStringLiteral("100"), QString(), QDate(2026, 3, 2)},
        {3, QStringLiteral("Vitello"), QStringLiteral("kg"), QStringLiteral("8,40"),
         QStringLiteral("80"), QString(), QDate()},
        {4, QStringLiteral("Uova"), QStringLiteral("pz"), QStringLiteral("0,35"),
         QStringLiteral("100"), QString(), QDate()},
        {5, QStringLiteral("Zafferano"), QStringLiteral("kg"), QString(), QStringLiteral("100"),
         QString(), QDate()},
        {6, QStringLiteral("Vino bianco"), QStringLiteral("l"), QStringLiteral("6,5"),
         QStringLiteral("100"), QString(), QDate()},
        {7, QStringLiteral("Sale"), QStringLiteral("kg"), QStringLiteral("1"),
         QStringLiteral("100"), QString(), QDate()},
        {8, QStringLiteral("Manzo"), QStringLiteral("kg"), QStringLiteral("8"),
         QStringLiteral("100"), QString(), QDate()},
        {9, QStringLiteral("Burro"), QStringLiteral("kg"), QStringLiteral("10"),
         QStringLiteral("100"), QString(), QDate()},
    };
    return list;
}

// Rows fill the sheet's slots from the first; the slots after them keep their default, empty
// value.
Sheet sheetOf(const QString &portions, std::initializer_list<Row> rows)
{
    Sheet s;
    s.portions = portions;
    int i = 0;
    for (const Row &r : rows)
        s.rows[i++] = r;
    return s;
}

void appendRecipe(const QString &name)
{
    Record r(recipes::recipeLayout());
    r.setText("Nome", name);
    RecordFile(recipes::archivePath(), recipes::recipeLayout()).append(r);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

Q_DECLARE_METATYPE(Sheet)

class TestFoodCost : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the ingredient number, quantity and unit as typed; the expected text is the
    // row's cost, or the reason it is not counted.
    void rowCosts_data()
    {
        QTest::addColumn<QString>("ingredient");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("counted");
        // The unit factor is applied once: 300 ml of milk is 0,3 l.
        QTest::newRow("ml against l") << "1"
                                      << "300"
                                      << "ml"
                                      << "€ 0,38" << true;
        // Wine is 6,50 a litre: 20 cl is 0,2 l, so 0,2 x 6,50 = 1,30.
        QTest::newRow("cl against l") << "6"
                                      << "20"
                                      << "cl"
                                      << "€ 1,30" << true;
        // Veal at 8,40 a kilo with a yield of 80: 1,5 x 8,40 / 0,8 = 15,75, so the price is raised
        // for the part lost in cleaning.
        QTest::newRow("yield 80 %") << "3"
                                    << "1,5"
                                    << "kg"
                                    << "€ 15,75" << true;
        // Flour at 0,90 a kilo: 125 g is 0,125 kg, so 0,1125 rounds to 0,11.
        QTest::newRow("g against kg") << "2"
                                      << "125"
                                      << "g"
                                      << "€ 0,11" << true;
        // Eggs are priced by the piece: 3 x 0,35 = 1,05.
        QTest::newRow("pieces") << "4"
                                << "3"
                                << "pz"
                                << "€ 1,05" << true;
        // 15 g at 1 euro the kilo is 0,015: a half, rounded up although not a binary fraction.
        QTest::newRow("half a cent") << "7"
                                     << "15"
                                     << "g"
                                     << "€ 0,02" << true;
        // One gram of flour costs 0,0009, which rounds to zero yet still counts as a costed row.
        QTest::newRow("thousandths") << "2"
                                     << "0,001"
                                     << "kg"
                                     << "€ 0,00" << true;
        // Grams against a list priced by the litre have no conversion; the text names the list's
        // unit.
        QTest::newRow("g against l") << "1"
                                     << "250"
                                     << "g"
                                     << "unità non compatibile con il listino (l)" << false;
        QTest::newRow("l against kg") << "2"
                                      << "1"
                                      << "l"
                                      << "unità non compatibile con il listino (kg)" << false;
        QTest::newRow("pz against kg") << "2"
                                       << "1"
                                       << "pz"
                                       << "unità non compatibile con il listino (kg)" << false;
        // An empty unit matches no list unit, even one priced by the piece.
        QTest::newRow("no unit") << "4"
                                 << "2"
                                 << ""
                                 << "unità non compatibile con il listino (pz)" << false;
        // Grams against kilos would convert, so the row fails only on saffron's empty price.
        QTest::newRow("missing price") << "5"
                                       << "1"
                                       << "g"
                                       << "prezzo mancante" << false;
        // 42 is not the number of any sample ingredient.
        QTest::newRow("not in list") << "42"
                                     << "1"
                                     << "kg"
                                     << "ingrediente non in listino" << false;
        // An empty quantity is reported before anything is looked up.
        QTest::newRow("no quantity") << "2"
                                     << ""
                                     << "kg"
                                     << "quantità mancante" << false;
    }
    // Every row with an ingredient is used; a row that is not counted must add nothing, so its
    // euro value is zero.
    void rowCosts()
    {
        QFETCH(QString, ingredient);
        QFETCH(QString, quantity);
        QFETCH(QString, unit);
        QFETCH(QString, expected);
        QFETCH(bool, counted);
        const foodcost::RowCost cost =
            foodcost::rowCost({ingredient, quantity, unit}, samplePrices());
        QVERIFY(cost.used);
        QCOMPARE(cost.text, expected);
        QCOMPARE(cost.counted, counted);
        if (!counted)
            QCOMPARE(cost.euro, 0.0L);
    }

    void sheetFigures_data()
    {
        QTest::addColumn<Sheet>("sheet");
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("portion");
        QTest::addColumn<QString>("foodCost");
        QTest::addColumn<QString>("state");
        const Row flour{QStringLiteral("8"), QStringLiteral("1,6"), QStringLiteral("kg")};
        // Beef at 8 a kilo: 1,6 x 8 = 12,80 over 4 portions is 3,20. A sale price of 10,00 with
        // VAT at 10 is 9,0909 net, and 3,20 / 9,0909 is 35,2 %.
        QTest::newRow("four portions") << sheetOf("4", {flour}) << "10"
                                       << "10,00"
                                       << "Costo totale: € 12,80"
                                       << "Costo porzione: € 3,20"
                                       << "Food cost: 35,2 %"
                                       << "Costo porzione: € 3,20 - Food cost: 35,2 %";
        // 10 euro over 7 portions is 1,428571...: the food cost is computed from it, not from
        // the rounded 1,43.
        const Row butter{QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("kg")};
        // 1,428571 against 12,00 / 1,1 = 10,909 net gives 13,1 %.
        QTest::newRow("seven portions, VAT 10") << sheetOf("7", {butter}) << "10"
                                                << "12,00"
                                                << "Costo totale: € 10,00"
                                                << "Costo porzione: € 1,43"
                                                << "Food cost: 13,1 %"
                                                << "Costo porzione: € 1,43 - Food cost: 13,1 %";
        // With no VAT the sale price counts whole: 1,428571 / 12,00 is 11,9 %.
        QTest::newRow("seven portions, no VAT") << sheetOf("7", {butter}) << "0"
                                                << "12,00"
                                                << "Costo totale: € 10,00"
                                                << "Costo porzione: € 1,43"
                                                << "Food cost: 11,9 %"
                                                << "Costo porzione: € 1,43 - Food cost: 11,9 %";
        // A zero sale price leaves the food cost as a dash while the costs still show.
        QTest::newRow("no sale price") << sheetOf("7", {butter}) << "10"
                                       << "0,00"
                                       << "Costo totale: € 10,00"
                                       << "Costo porzione: € 1,43"
                                       << "Food cost: -"
                                       << "Costo porzione: € 1,43 - Food cost: -";
        // Two rows of 0,375: the total is rounded once (0,75), never the sum of rounded rows.
        const Row milk{QStringLiteral("1"), QStringLiteral("300"), QStringLiteral("ml")};
        // Each row is 0,375. Rounding per row would give 0,38 + 0,38 = 0,76, but the total is
        // 0,75.
        QTest::newRow("rounded once") << sheetOf("1", {milk, milk}) << "10"
                                      << ""
                                      << "Costo totale: € 0,75"
                                      << "Costo porzione: € 0,75"
                                      << "Food cost: -"
                                      << "Costo porzione: € 0,75 - Food cost: -";
        const Row wrongUnit{QStringLiteral("1"), QStringLiteral("250"), QStringLiteral("g")};
        // Only the milk row counts: 0,375 against 5,00 / 1,1 = 4,545 net is 8,25 %, shown as 8,3;
        // the rounded 0,38 would give 8,4. The state text drops the food cost when the sheet is
        // incomplete.
        QTest::newRow("incomplete") << sheetOf("1", {milk, wrongUnit}) << "10"
                                    << "5,00"
                                    << "Costo totale: € 0,38 (incompleto)"
                                    << "Costo porzione: € 0,38 (incompleto)"
                                    << "Food cost: 8,3 % (incompleto)"
                                    << "Costo porzione: € 0,38 (incompleto)";
        // An empty sheet shows zero figures, while its state text says nothing was computed.
        QTest::newRow("no sheet") << Sheet{} << "10"
                                  << "5,00"
                                  << "Costo totale: € 0,00"
                                  << "Costo porzione: € 0,00"
                                  << "Food cost: -"
                                  << "Costo porzione: non calcolato";
    }
    // QTEST fetches each expected text by column name, so the four checks read the remaining
    // columns of the row.
    void sheetFigures()
    {
        QFETCH(Sheet, sheet);
        QFETCH(QString, vat);
        QFETCH(QString, price);
        PriceList list = samplePrices();
        list.saleVat = vat;
        const foodcost::Costing c = foodcost::cost(sheet, list, price);
        QTEST(c.totalText(), "total");
        QTEST(c.portionText(), "portion");
        QTEST(c.foodCostText(), "foodCost");
        QTEST(c.stateText(), "state");
    }

    // The row names ingredient 2 by number, so renaming it and changing its price to 1,10 still
    // costs one kilo at 1,10.
    void renamedIngredientStaysInTheRecipe()
    {
        const Sheet sheet =
            sheetOf("1", {{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("kg")}});
        PriceList list = samplePrices();
        list.ingredients[1].name = QStringLiteral("Farina di grano tenero");
        list.ingredients[1].price = QStringLiteral("1,1");
        QCOMPARE(foodcost::cost(sheet, list, QString()).totalText(),
                 QStringLiteral("Costo totale: € 1,10"));
    }

    // Prices take a comma and at most four decimals, or may be empty. Yields are whole numbers
    // from 1 to 100. VAT runs from 0 to 100 with at most two decimals and may not be empty. Names
    // must have text and fit 50 characters. Quantities allow three decimals and must be above
    // zero.
    void listChecks()
    {
        for (const char *ok : {"1", "0,5", "12,3456", "0", ""})
            QVERIFY2(pricelist::validPrice(QString::fromLatin1(ok)), ok);
        for (const char *bad : {"1.5", "1,23456", "-1", "abc", " 1", "1e3", "1.000,00"})
            QVERIFY2(!pricelist::validPrice(QString::fromLatin1(bad)), bad);
        for (const char *ok : {"1", "80", "100"})
            QVERIFY2(pricelist::validYield(QString::fromLatin1(ok)), ok);
        for (const char *bad : {"0", "101", "", "50,5", "-5"})
            QVERIFY2(!pricelist::validYield(QString::fromLatin1(bad)), bad);
        for (const char *ok : {"10", "4,5", "0", "22,00", "100", "100,00"})
            QVERIFY2(pricelist::validVat(QString::fromLatin1(ok)), ok);
        for (const char *bad : {"101", "100,5", "10.5", "", "-4", "10,123"})
            QVERIFY2(!pricelist::validVat(QString::fromLatin1(bad)), bad);
        QVERIFY(!pricelist::validName(QStringLiteral("   ")));
        QVERIFY(!pricelist::validName(QString(51, u'x')));
        QVERIFY(pricelist::validName(QStringLiteral(" Sale fino ")));
        QVERIFY(foodcost::validQuantity(QStringLiteral("0,125")));
        QVERIFY(!foodcost::validQuantity(QStringLiteral("0,1255")));
        QVERIFY(!foodcost::validQuantity(QStringLiteral("0")));
    }

    // The added name differs from flour only in case and surrounding spaces; the result is
    // position 9, the entry added last.
    void duplicateNames()
    {
        PriceList list = samplePrices();
        QCOMPARE(pricelist::duplicateName(list), std::nullopt);
        list.ingredients.push_back({10, QStringLiteral("  farina 00 "), QStringLiteral("kg"),
                                    QString(), QStringLiteral("100"), QString(), QDate()});
        QCOMPARE(pricelist::duplicateName(list), std::optional<int>(9));
    }

    // The sale VAT reads as 10 when no list file exists.
    void priceListFile()
    {
        TempProgramFolder folder;
        // Missing: an empty list, and reading does not create the file.
        QVERIFY(pricelist::read().ingredients.empty());
        QCOMPARE(pricelist::read().saleVat, QStringLiteral("10"));
        QVERIFY(!QFileInfo::exists(pricelist::priceListPath()));

        // A VAT of 4,5 checks that a decimal VAT survives a write and a read.
        PriceList list = samplePrices();
        list.saleVat = QStringLiteral("4,5");
        QVERIFY(pricelist::write(list));
        QCOMPARE(pricelist::read(), list);
        // Encoding what was read back gives the stored bytes exactly, so a read and a write round
        // trip without change.
        const QByteArray bytes = fileBytes(pricelist::priceListPath());
        QCOMPARE(pricelist::encode(pricelist::read()), bytes);

        // Damaged files read as an empty list and stay as they are.
        for (const QByteArray &damaged :
             {QByteArray("Listino 1\nIVA\t10\n1\tSale\tkg\t1\t100\t\n"),
              QByteArray("Listino 1\nIVA\t10\n1\tSale\tq\t1\t100\t\t\n"),
              QByteArray("Listino 1\nIVA\t10\n1\tSale\tkg\t1,2,3\t100\t\t\n"),
              QByteArray("Listino 1\nIVA\t10\n1\tSale\tkg\t1\t100\t\t\n1\tPepe\tkg\t1\t100\t\t\n"),
              QByteArray("Listino 2\nIVA\t10\n"), bytes.chopped(3)}) {
            // Each damaged form differs by one thing: a row a field short, an unknown unit, a
            // malformed price, a repeated number, another header, or the file cut by three bytes.
            // None of them may be rewritten by reading.
            QVERIFY(writeFile(pricelist::priceListPath(), damaged));
            QVERIFY(pricelist::read().ingredients.empty());
            QCOMPARE(fileBytes(pricelist::priceListPath()), damaged);
        }
        // A replace writes only over the bytes it was given, the file missing being none.
        QVERIFY(QFile::remove(pricelist::priceListPath()));
        // With the file missing, only empty expected bytes match, so expecting "x" is refused and
        // nothing is created.
        QCOMPARE(pricelist::replace(list, QByteArray("x")),
                 pricelist::WriteResult::ChangedElsewhere);
        QVERIFY(!QFileInfo::exists(pricelist::priceListPath()));
        // Expecting no bytes over a missing file writes it.
        QCOMPARE(pricelist::replace(list, QByteArray()), pricelist::WriteResult::Written);
        QCOMPARE(fileBytes(pricelist::priceListPath()), bytes);
        PriceList changed = list;
        changed.saleVat = QStringLiteral("22");
        // The file no longer holds the expected bytes, so the changed list is refused and the
        // stored bytes stay.
        QCOMPARE(pricelist::replace(changed, QByteArray("Listino 2\nIVA\t10\n")),
                 pricelist::WriteResult::ChangedElsewhere);
        QCOMPARE(fileBytes(pricelist::priceListPath()), bytes);
        // With the current bytes given, the replace writes the changed VAT.
        QCOMPARE(pricelist::replace(changed, bytes), pricelist::WriteResult::Written);
        QCOMPARE(pricelist::read(), changed);

        // A write cut short by a full disk reports it and leaves the file as it was.
        QVERIFY(writeFile(pricelist::priceListPath(), bytes));
        list.ingredients[0].name = QStringLiteral("Latte parzialmente scremato");
        {
            // A 40-byte cap stops the longer name's write partway; the write reports failure and
            // the earlier bytes remain.
            DiskFull full(40);
            if (!full.active())
                QSKIP("no file size limit here");
            QVERIFY(!pricelist::write(list));
        }
        QCOMPARE(fileBytes(pricelist::priceListPath()), bytes);
    }

    void quoteMargin()
    {
        TempProgramFolder folder;
        QVERIFY(pricelist::write(samplePrices()));
        // 2,50 a portion; 4,00 a portion under a name longer than a quote line; an incomplete
        // sheet (saffron has no price); a recipe without a sheet.
        const QString longName =
            QStringLiteral("Filetto di manzo in crosta di pane con salsa al vino rosso e patate");
        appendRecipe(QStringLiteral("Lasagne"));
        appendRecipe(longName);
        appendRecipe(QStringLiteral("Risotto allo zafferano"));
        appendRecipe(QStringLiteral("Arrosto"));
        foodcost::writeSheet(
            1, sheetOf("4", {{QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("kg")}}));
        foodcost::writeSheet(
            2, sheetOf("2", {{QStringLiteral("8"), QStringLiteral("1"), QStringLiteral("kg")}}));
        foodcost::writeSheet(
            3, sheetOf("4", {{QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("g")}}));

        // The leading and trailing spaces and the lower case still find Lasagne. The 55-character
        // cut still finds the long recipe. The empty name and the recipe with no sheet lead to no
        // cost.
        const QStringList dishes = {QStringLiteral(" lasagne "),
                                    longName.left(55),
                                    QStringLiteral("Risotto allo zafferano"),
                                    QStringLiteral("Pane e coperto"),
                                    QString(),
                                    QStringLiteral("Arrosto")};
        // The row without a name has a quantity, the Arrosto row has none; these two and the two
        // uncosted dishes cover every way a line can lack a cost.
        const QStringList quantities = {QStringLiteral("80"), QStringLiteral("80"),
                                        QStringLiteral("80"), QStringLiteral("80"),
                                        QStringLiteral("3"),  QString()};
        // 80 x 2,50 + 80 x 4,00 = 520 against 1000 + 200 before VAT.
        QCOMPARE(quotes::marginText(dishes, quantities, QStringLiteral("1000,00"),
                                    QStringLiteral("200,00")),
                 QStringLiteral("Costo materie prime: € 520,00 - Margine: € 680,00 (56,7 %) - "
                                "3 righe senza costo"));
        // Totals not computed: the cost alone.
        QCOMPARE(quotes::marginText(dishes, quantities, QString(), QString()),
                 QStringLiteral("Costo materie prime: € 520,00 - 3 righe senza costo"));
        // The first four dishes: the same 520 against 400,00 gives -120,00, -30,0 %. The unpriced
        // risotto and the dish with no recipe are the two lines without cost.
        QCOMPARE(quotes::marginText(dishes.mid(0, 4), quantities.mid(0, 4),
                                    QStringLiteral("400,00"), QStringLiteral("0,00")),
                 QStringLiteral("Costo materie prime: € 520,00 - Margine: € -120,00 (-30,0 %) - "
                                "2 righe senza costo"));
        // Only one quantity is given for two dishes: 1 x 2,50 = 2,50 against 10,00 gives 7,50,
        // 75,0 %. Arrosto, with no quantity, is the line without cost.
        QCOMPARE(quotes::marginText({dishes[0], dishes[5]}, {QStringLiteral("1")},
                                    QStringLiteral("10,00"), QStringLiteral("0,00")),
                 QStringLiteral("Costo materie prime: € 2,50 - Margine: € 7,50 (75,0 %) - "
                                "1 riga senza costo"));
        // Risotto, the unknown dish, the empty line and Arrosto: no line has a cost, so no figure
        // is shown.
        QCOMPARE(quotes::marginText(dishes.mid(2), quantities.mid(2), QStringLiteral("10,00"),
                                    QStringLiteral("0,00")),
                 QStringLiteral("Costo materie prime: non calcolato"));

        // A change of price follows at once.
        PriceList list = samplePrices();
        // Butter at 12 a kilo makes the Lasagne portion 12 / 4 = 3,00, and 80 x 3,00 = 240,00,
        // with no cache in between.
        list.ingredients[8].price = QStringLiteral("12");
        QVERIFY(pricelist::write(list));
        QCOMPARE(quotes::marginText({dishes[0]}, {QStringLiteral("80")}, QString(), QString()),
                 QStringLiteral("Costo materie prime: € 240,00"));

        // Several recipes of one name: the dearest portion (6,00 against 3,00); one of them
        // incomplete leaves the line without cost.
        appendRecipe(QStringLiteral("LASAGNE"));
        // Recipe 5 shares the name and costs 12 / 2 = 6,00 a portion, so the line uses 80 x 6,00 =
        // 480,00.
        foodcost::writeSheet(
            5, sheetOf("2", {{QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("kg")}}));
        QCOMPARE(quotes::marginText({dishes[0]}, {QStringLiteral("80")}, QString(), QString()),
                 QStringLiteral("Costo materie prime: € 480,00"));
        appendRecipe(QStringLiteral("Lasagne"));
        foodcost::writeSheet(
            6, sheetOf("4", {{QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("g")}}));
        // Recipe 6 shares the name and needs saffron, which has no price; that one incomplete
        // recipe leaves the whole line uncosted.
        QCOMPARE(quotes::marginText({dishes[0]}, {QStringLiteral("80")}, QString(), QString()),
                 QStringLiteral("Costo materie prime: non calcolato"));
    }

    void sheetFile()
    {
        TempProgramFolder folder;
        const QString path = foodcost::costFilePath();
        // Nothing over nothing: no file.
        QVERIFY(foodcost::readSheet(3).isEmpty());
        foodcost::writeSheet(3, Sheet{});
        QVERIFY(!QFileInfo::exists(path));

        const Sheet sheet =
            sheetOf("7", {{QStringLiteral("1"), QStringLiteral("300"), QStringLiteral("ml")},
                          {QStringLiteral("3"), QStringLiteral("1,5"), QStringLiteral("kg")}});
        foodcost::writeSheet(3, sheet);
        // Writing recipe 3 first sizes the file to three entries, so entries 1 and 2 exist and
        // read empty.
        QCOMPARE(QFileInfo(path).size(), 3 * foodcost::entrySize());
        QCOMPARE(foodcost::readSheet(3), sheet);
        QVERIFY(foodcost::readSheet(1).isEmpty());
        QVERIFY(foodcost::readSheet(4).isEmpty());
        QVERIFY(foodcost::readSheet(0).isEmpty());

        // A file of an existing installation keeps its bytes when a sheet is stored as it was
        // or another recipe's empty sheet is stored again.
        const QByteArray before = fileBytes(path);
        // Rewriting the same sheet, and storing an empty sheet over an entry that is already
        // empty, leave every byte as it was.
        foodcost::writeSheet(3, sheet);
        foodcost::writeSheet(2, Sheet{});
        QCOMPARE(fileBytes(path), before);
        // Clearing a sheet empties its entry alone.
        foodcost::writeSheet(1, sheet);
        // Clearing recipe 3 empties only its entry; the file keeps its three entries and recipe 1
        // reads as written.
        foodcost::writeSheet(3, Sheet{});
        QVERIFY(foodcost::readSheet(3).isEmpty());
        QCOMPARE(foodcost::readSheet(1), sheet);
        QCOMPARE(QFileInfo(path).size(), 3 * foodcost::entrySize());
    }
};

QTEST_GUILESS_MAIN(TestFoodCost)
#include "tst_foodcost.moc"
