// The margin of a quote of 30 lines over recipe archives of 10 000 and 100 000 recipes (a third
// with a cost sheet), beside a raw read of the recipe file in the same run (the ratio is the
// figure; target under 1.5); and the price list of 5 000 ingredients read and written whole
// (target under 100 ms each).
#include "BenchSupport.h"
#include "core/ProgramFolder.h"
#include "quotes/QuoteMargin.h"
#include "recipes/FoodCost.h"
#include "recipes/PriceList.h"
#include "recipes/RecipeRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Shared by the recipe names and the quote lines, so the quote's descriptions name recipes that
// exist.
QString dishName(int i)
{
    return QStringLiteral("Piatto della casa n. %1").arg(i);
}

// Builds count ingredients with ids 1 to count. The unit cycles piece, kg, litre by i % 3. The
// price is "a,bb" with a = 1 + i % 40 and bb = i % 100 padded to two digits: i = 123 gives "4,23".
// The yield runs 60 to 100, and the day stays 1 to 28, so every date is valid.
pricelist::PriceList priceList(int count)
{
    pricelist::PriceList list;
    for (int i = 1; i <= count; ++i) {
        pricelist::Ingredient ingredient;
        ingredient.id = i;
        ingredient.name = QStringLiteral("Ingrediente numero %1").arg(i);
        ingredient.unit = i % 3 == 0   ? pricelist::piece
                          : i % 3 == 1 ? pricelist::kg
                                       : pricelist::litre;
        ingredient.price =
            QStringLiteral("%1,%2").arg(1 + i % 40).arg(i % 100, 2, 10, QLatin1Char('0'));
        ingredient.yield = QString::number(60 + i % 41);
        ingredient.supplier = QStringLiteral("Fornitore %1").arg(i % 25);
        ingredient.changed = QDate(2026, 1 + i % 12, 1 + i % 28);
        list.ingredients.push_back(ingredient);
    }
    return list;
}

void generateRecipes(int count)
{
    const RecordLayout &layout = recipes::recipeLayout();
    QFile out(recipes::archivePath());
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    Record r(layout);
    r.setText("Portata", QStringLiteral("Primo piatto"));
    r.setText("Ingredienti", QString(QStringLiteral("farina, uova, burro, sale\r\n")).repeated(12));
    r.setText("Preparazione",
              QString(QStringLiteral("Mescolare e cuocere in forno. ")).repeated(20));
    // Every recipe gets the same price, "12,50".
    r.setText("Prezzo", QStringLiteral("12,50"));
    QByteArray block;
    for (int i = 0; i < count; ++i) {
        r.setText("Nome", dishName(i));
        block += r.bytes();
        if (block.size() > (8 << 20)) {
            out.write(block);
            block.clear();
        }
    }
    out.write(block);
    // Closed so the archive's bytes are in the file before the cost sheets are written.
    out.close();
    // A third of the recipes have a cost sheet of four rows of ingredients bought by the kg.
    foodcost::Sheet sheet;
    sheet.portions = QStringLiteral("4");
    // The rows take ids 1, 4, 7 and 10, each 1 mod 3, which priceList gives the kg unit.
    // Quantities are "0,250", in kg on even rows and g on odd ones.
    for (int row = 0; row < 4; ++row)
        sheet.rows[row] = {QString::number(1 + row * 3), QStringLiteral("0,250"),
                           row % 2 ? QStringLiteral("g") : QStringLiteral("kg")};
    // i = 0, 3, 6 and so on gives recipe numbers 1, 4, 7 and on, one in three, counted from 1.
    for (int i = 0; i < count; i += 3)
        foodcost::writeSheet(i + 1, sheet);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    brisvola::setProgramFolder(dir.path());

    // Built once and outside the timing, so the timing covers only writing and reading.
    const pricelist::PriceList list = priceList(5000);
    std::printf("Price list of 5000 ingredients\n");
    const double write = bench::bestOf(5, [&] { pricelist::write(list); });
    std::printf("  written whole and synced   %8.2f ms (%lld bytes)\n", write,
                qlonglong(QFile(pricelist::priceListPath()).size()));
    size_t read = 0;
    // read keeps the ingredient count, to show the whole list came back.
    const double readTime = bench::bestOf(5, [&] { read = pricelist::read().ingredients.size(); });
    std::printf("  read                       %8.2f ms (%zu ingredients)\n", readTime, read);

    std::printf("Margin of a quote of 30 lines\n");
    for (int count : {10000, 100000}) {
        generateRecipes(count);
        QStringList descriptions, quantities;
        for (int line = 1; line <= 30; ++line) {
            // The same n * (count / 31) mapping as the event sheet bench, so all 30 lines name
            // existing recipes.
            descriptions << dishName(line * (count / 31));
            quantities << QStringLiteral("80");
        }
        qint64 bytes = 0;
        const double raw = bench::rawRead(recipes::archivePath(), 3, &bytes);
        QString text;
        const double margin = bench::bestOf(3, [&] {
            // The two amounts are passed as comma-decimal text, like the other numbers here. The
            // returned text is printed beside the ratio.
            text = quotes::marginText(descriptions, quantities, QStringLiteral("30000,00"),
                                      QStringLiteral("0,00"));
        });
        std::printf("%d recipes (%.0f MB): raw read %.2f ms\n", count, bytes / 1048576.0, raw);
        bench::printRatio("quote margin", margin, raw, text);
    }
    return 0;
}
