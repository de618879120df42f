// The event sheet of a quote of 30 lines over recipe archives of 10 000 and 100 000 recipes (with
// their allergens), filled and laid out, beside a raw read of the recipe file in the same run (the
// ratio is the figure; target under 1.5). The sheet looks its dishes up in one pass of the file.
#include "BenchSupport.h"
#include "core/ProgramFolder.h"
#include "documents/DocumentDialog.h"
#include "documents/Report.h"
#include "quotes/EventSheet.h"
#include "quotes/QuoteRecord.h"
#include "recipes/AllergenFile.h"
#include "recipes/RecipeRecord.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Shared by the recipe archive and the quote lines, so each line names a recipe that exists.
QString dishName(int i)
{
    return QStringLiteral("Piatto della casa n. %1").arg(i);
}

// Truncate overwrites the previous size's archive. The allergen file gets one 16-byte entry per
// recipe, in the same order as the records.
void generate(int count)
{
    const RecordLayout &layout = recipes::recipeLayout();
    QFile out(recipes::archivePath());
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    Record r(layout);
    r.setText("Portata", QStringLiteral("Primo piatto"));
    r.setText("Ingredienti", QString(QStringLiteral("farina, uova, burro, sale\r\n")).repeated(12));
    r.setText("Preparazione",
              QString(QStringLiteral("Mescolare e cuocere in forno. ")).repeated(20));
    r.setText("Descrizione", QStringLiteral("Piatto della tradizione, servito caldo"));
    QByteArray block;
    QByteArray allergenBytes;
    for (int i = 0; i < count; ++i) {
        r.setText("Nome", dishName(i));
        block += r.bytes();
        if (block.size() > (8 << 20)) {
            out.write(block);
            block.clear();
        }
        // Two recipes in three declare their allergens.
        QByteArray entry(16, '\0');
        // When i % 3 == 0 the entry stays all zeros. Otherwise its first 14 bytes cycle through
        // '0', '1', '2' by i + a, so i = 1 starts '1', '2', '0'.
        if (i % 3) {
            for (int a = 0; a < 14; ++a)
                entry[a] = char('0' + (i + a) % 3);
        }
        allergenBytes += entry;
    }
    // Writes the records left below the flush threshold.
    out.write(block);
    QFile allergens(recipes::allergenFilePath());
    allergens.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Written whole after the loop, one entry per recipe.
    allergens.write(allergenBytes);
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    brisvola::setProgramFolder(dir.path());
    std::printf("Event sheet of a quote of 30 lines\n");
    for (int count : {10000, 100000}) {
        generate(count);
        quotes::QuoteTexts quote;
        quote.insert(QStringLiteral("NumFatt"), QStringLiteral("12"));
        quote.insert(QStringLiteral("Cliente"), QStringLiteral("Rossi Mario"));
        for (int line = 1; line <= quotes::lineCount; ++line) {
            quote.insert(quotes::lineField("Quant", line), QStringLiteral("80"));
            quote.insert(quotes::lineField("Desc", line), dishName(line * (count / 31)));
        }
        quotes::EventDetails details;
        details.guests[6] = 2;
        details.guests[7] = 1;
        qint64 bytes = 0;
        // The raw read of the recipe file is the reference for the sheet's ratio.
        const double raw = bench::rawRead(recipes::archivePath(), 3, &bytes);
        int pages = 0;
        const double sheet = bench::bestOf(3, [&] {
            brisvola::documents::Report report;
            // Each run builds a new report, fills it from the event sheet document, and lays it
            // out in prepare before the pages are counted.
            brisvola::documents::fillDocument(report, quotes::eventSheetDocument(quote, details));
            report.prepare();
            pages = report.pageCount();
        });
        std::printf("%d recipes (%.0f MB): raw read %.2f ms\n", count, bytes / 1048576.0, raw);
        bench::printRatio("event sheet", sheet, raw, QStringLiteral("%1 pages").arg(pages));
    }
    return 0;
}
