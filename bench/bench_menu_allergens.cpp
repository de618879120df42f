// The printed menu's allergens over a generated archive of 100 000 recipes (a third of them with
// their allergens declared): the menu page of ten dishes filled, its allergens read in one pass of
// the archive, and laid out, beside a raw read of the same recipe archive in the same run (the
// ratio is the figure; target under 1.5).
#include "BenchSupport.h"
#include "archive/RecordFile.h"
#include "core/ProgramFolder.h"
#include "documents/Report.h"
#include "menus/MenuDocument.h"
#include "recipes/AllergenFile.h"
#include "recipes/RecipeRecord.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char *dishes[] = {"Pasta al forno",     "Risotto ai funghi", "Tiramisù",
                        "Arrosto di vitello", "Zuppa di pesce",    "Pasta e fagioli",
                        "Gnocchi al pomodoro"};

QString recipeName(int i)
{
    return QStringLiteral("%1 n. %2").arg(QString::fromUtf8(dishes[i % 7])).arg(i);
}

// The recipe archive, as the recipe benchmarks make it, and the allergens of every third recipe.
void generate(int count)
{
    const RecordLayout &layout = recipes::recipeLayout();
    QFile out(recipes::archivePath());
    out.open(QIODevice::WriteOnly);
    Record r(layout);
    r.setText("Nazionalita", QStringLiteral("Italiana"));
    r.setText("Difficolta", QStringLiteral("Media"));
    r.setText("Vino", QStringLiteral("Chianti classico"));
    r.setText("Tempo", QStringLiteral("45 minuti"));
    r.setText("Ingredienti", QString(QStringLiteral("farina, uova, burro, sale\r\n")).repeated(12));
    r.setText("Preparazione",
              QString(QStringLiteral("Mescolare e cuocere in forno. ")).repeated(20));
    r.setText("Descrizione", QStringLiteral("Piatto della tradizione, servito caldo"));
    r.setText("Fonte", QStringLiteral("Ricettario di casa"));
    r.setText("Servizio", QStringLiteral("Piatto piano"));
    const char *courses[] = {"Primo piatto", "Secondo piatto", "Dessert", "Antipasto"};
    QByteArray block;
    QByteArray entries;
    for (int i = 0; i < count; ++i) {
        r.setText("Nome", recipeName(i));
        r.setText("Portata", QLatin1String(courses[i % 4]));
        r.setText("Calorie", QString::number(200 + i % 500));
        r.setText("Prezzo", QStringLiteral("%1,50").arg(5 + i % 20));
        r.setText("Segnalata", i % 10 ? QStringLiteral("No") : QStringLiteral("Sì"));
        block += r.bytes();
        if (block.size() > (8 << 20)) {
            out.write(block);
            block.clear();
        }
        // Sixteen bytes an entry: fourteen states and two zeros; an empty entry declares nothing.
        QByteArray entry(16, '\0');
        if (i % 3 == 0)
            for (int n = 0; n < 14; ++n)
                entry[n] = char('0' + (i + n) % 5 % 3);
        entries += entry;
    }
    out.write(block);
    QFile allergens(recipes::allergenFilePath());
    allergens.open(QIODevice::WriteOnly);
    allergens.write(entries);
}

} // namespace

int main(int argc, char *argv[])
{
    using bench::bestOf;
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    brisvola::setProgramFolder(dir.path());
    const int count = 100000;
    generate(count);

    // Ten dishes: recipes from the start, the middle and the end of the archive, one of them in
    // other capitals, and one typed by hand.
    menus::MenuValues menu = {{"Titolo", "Menu della domenica"},
                              {"Coperto", "2,50"},
                              {"Note", "Il pane è fatto in casa."}};
    const int picked[] = {0, 1, 12, 3333, 50001, 77777, 99990, 99997, 99999};
    for (int k = 1; k <= 10; ++k) {
        const QString nn = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        const QString name = k == 10  ? QStringLiteral("Zuppa del giorno")
                             : k == 4 ? recipeName(picked[k - 1]).toUpper()
                                      : recipeName(picked[k - 1]);
        menu.insert(QStringLiteral("Nome") + nn, name);
        menu.insert(QStringLiteral("Descrizione") + nn,
                    QStringLiteral("Preparato con ingredienti di stagione, porzione %1").arg(k));
        menu.insert(QStringLiteral("Prezzo") + nn, QStringLiteral("%1,00").arg(5 + k));
    }

    qint64 bytes = 0;
    const double raw = bench::rawRead(recipes::archivePath(), 5, &bytes);
    std::printf("%6d recipes (%lld MB): raw read %7.1f ms\n", count,
                static_cast<long long>(bytes >> 20), raw);

    const RecordFile file(recipes::archivePath(), recipes::recipeLayout());
    const double scanOnly =
        bestOf(3, [&] { file.scan([](qint64, const RecordView &) { return true; }); });
    const double allergensOnly = bestOf(5, [&] { menus::composedAllergens(menu); });
    std::printf("  parts: scan %.1f ms, the dishes' allergens %.1f ms\n", scanOnly, allergensOnly);

    QStringList lines;
    const double page = bestOf(5, [&] {
        brisvola::documents::Report report;
        brisvola::documents::fillDocument(report, menus::menuDocument(menu));
        report.prepare();
        lines = report.pageLines(0);
    });
    bench::printRatio("menu page filled + laid", page, raw,
                      QStringLiteral("%1 lines printed").arg(lines.size()));
    const double composed = bestOf(5, [&] { menus::composedAllergens(menu); });
    bench::printRatio("Componi allergeni", composed, raw, menus::composedAllergens(menu));
    if (qEnvironmentVariableIsSet("BENCH_SHOW"))
        for (const QString &line : lines)
            std::printf("    %s\n", qPrintable(line));
    brisvola::setProgramFolder(QString());
    return 0;
}
