// Two workstations on one folder, what it costs:
//  - a Salva that first compares, under the archive's lock, the stored record and what lies beside
//    it (a recipe's allergens, cost sheet and photo) with what was read, against the plain
//    overwrite of before, on a recipe archive and a customer archive; target: no more than 1 ms
//    more a Salva (median of many). The same for a whole ArchiveSession::save, with a record read
//    (compared) and without (written as before).
//  - the duplicate-customer look over 100 000 customers against a raw read of the same file from
//    the page cache; target: within 1.5 times.
// Run: build/bench/bench_shared_folder (figures printed with their targets).
#include "BenchSupport.h"

#include "archive/ArchiveSession.h"
#include "archive/RecordFile.h"
#include "core/ProgramFolder.h"
#include "customers/CustomerRecord.h"
#include "customers/DuplicateCustomers.h"
#include "recipes/AllergenFile.h"
#include "recipes/FoodCost.h"
#include "recipes/PhotoFiles.h"
#include "recipes/RecipeBeside.h"
#include "recipes/RecipeRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msOf(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

Record card(const RecordLayout &layout, int n)
{
    Record r(layout);
    for (int f = 0; f < layout.fieldCount(); ++f)
        r.setText(f, QStringLiteral("%1 %2 ").arg(QLatin1StringView(layout.name(f))).arg(n) +
                         QString(std::min(layout.length(f), 40), QLatin1Char('x')));
    return r;
}

// An archive of count cards, the beside files of the recipe at p when beside is set.
void fill(RecordFile &file, int count)
{
    QFile::remove(file.path());
    QFile raw(file.path());
    raw.open(QIODevice::WriteOnly);
    for (int n = 1; n <= count; ++n)
        raw.write(card(file.layout(), n).bytes());
}

// A screen without a window: every field a control, every message answered OK.
class Screen : public ArchiveSession::Screen
{
public:
    QHash<int, QString> values;
    QString position;
    bool hasControl(int) const override { return true; }
    QString text(int field) const override { return values.value(field); }
    void setText(int field, const QString &text) override { values[field] = text; }
    QString positionText() const override { return position; }
    void setPositionText(const QString &text) override { position = text; }
    brisvola::MessageAnswer message(brisvola::MessageKind, const QString &,
                                    brisvola::MessageButtons) override
    {
        return brisvola::MessageAnswer::Ok;
    }
    void focus(const QString &) override {}
};

struct SaveFigures
{
    double plain, compared;
};

// write against writeIfUnchanged of the same record at p, alternated, the median of each.
SaveFigures timeWrites(RecordFile &file, qint64 p, int repeats,
                       const std::function<QByteArray(qint64)> &beside)
{
    const Record record = file.read(p);
    const QByteArray read = record.bytes();
    const QByteArray besideRead = beside ? beside(p) : QByteArray();
    std::vector<double> plain, compared;
    for (int i = 0; i < repeats; ++i) {
        plain.push_back(msOf([&] { file.write(p, record); }));
        compared.push_back(msOf([&] {
            const bool written = file.writeIfUnchanged(p, record, [&](const QByteArray &now) {
                return now == read && (!beside || beside(p) == besideRead);
            });
            if (!written)
                qFatal("the record changed under the bench");
        }));
    }
    return {median(plain), median(compared)};
}

// A whole ArchiveSession::save of record p: shown from the archive first (compared under the
// lock), or with its position typed in and nothing read (written as before).
SaveFigures timeSessionSaves(RecordFile &file, qint64 p, int repeats,
                             const std::function<QByteArray(qint64)> &beside)
{
    Screen screen;
    ArchiveSession::Config config;
    config.archivePath = [&] { return file.path(); };
    ArchiveSession session(file.layout(), config, screen);
    if (beside)
        session.hooks.besideRead = beside;
    std::vector<double> plain, compared;
    for (int i = 0; i < repeats; ++i) {
        session.clear();
        session.show(file.read(p), p);
        session.clear(); // nothing read; the position as typed
        screen.position = QString::number(p);
        plain.push_back(msOf([&] { session.save(); }));
        session.show(file.read(p), p);
        compared.push_back(msOf([&] { session.save(); }));
    }
    return {median(plain), median(compared)};
}

void printSave(const char *label, const SaveFigures &f)
{
    const double extra = f.compared - f.plain;
    std::printf("  %-34s %7.3f ms  compared %7.3f ms  extra %+7.3f ms  (target <= +1 ms) %s\n",
                label, f.plain, f.compared, extra, extra <= 1.0 ? "ok" : "MISSED");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-shared-XXXXXX"));
    brisvola::setProgramFolder(dir.path());
    constexpr int repeats = 300;

    // --- Salva -------------------------------------------------------------------------------
    RecordFile recipesFile(recipes::archivePath(), recipes::recipeLayout());
    fill(recipesFile, 800);
    constexpr qint64 recipe = 400;
    allergens::Declaration declared = allergens::Declaration::none();
    declared.set(7, allergens::State::Contained);
    recipes::writeAllergens(recipe, declared);
    foodcost::Sheet sheet;
    sheet.portions = QStringLiteral("4");
    for (int r = 0; r < 8; ++r)
        sheet.rows[r] = {QString::number(r + 1), QStringLiteral("120"), QStringLiteral("g")};
    foodcost::writeSheet(recipe, sheet);
    QImage photo(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    recipes::writeJpeg(photo, recipes::photoPath(recipe));

    RecordFile customersFile(customers::archivePath(), customers::customerLayout());
    fill(customersFile, 3000);

    std::printf("Salva, median of %d (folder %s)\n", repeats, qPrintable(dir.path()));
    std::printf("  recipe: record %d bytes, beside %lld bytes (allergens, cost sheet, photo)\n",
                recipes::recipeLayout().recordSize(),
                static_cast<long long>(recipes::besideBytes(recipe).size()));
    printSave("recipe, RecordFile", timeWrites(recipesFile, recipe, repeats, recipes::besideBytes));
    printSave("recipe, ArchiveSession::save",
              timeSessionSaves(recipesFile, recipe, repeats, recipes::besideBytes));
    std::printf("  customer: record %d bytes, nothing beside\n",
                customers::customerLayout().recordSize());
    printSave("customer, RecordFile", timeWrites(customersFile, 1500, repeats, {}));
    printSave("customer, ArchiveSession::save", timeSessionSaves(customersFile, 1500, repeats, {}));

    // --- duplicate customers -----------------------------------------------------------------
    constexpr int customerCount = 100000;
    {
        const RecordLayout &layout = customers::customerLayout();
        QFile raw(customers::archivePath());
        raw.open(QIODevice::WriteOnly | QIODevice::Truncate);
        Record r(layout);
        const QString surnames[] = {QStringLiteral("Rossi"),    QStringLiteral("Bianchi"),
                                    QStringLiteral("Esposito"), QStringLiteral("Colombo"),
                                    QStringLiteral("Ricci"),    QStringLiteral("Marino")};
        const QString names[] = {QStringLiteral("Mario"), QStringLiteral("Giulia"),
                                 QStringLiteral("Francesco"), QStringLiteral("Alessandra"),
                                 QStringLiteral("Giovanni")};
        for (int n = 1; n <= customerCount; ++n) {
            const QString surname = surnames[n % 6];
            const QString name = names[(n / 6) % 5];
            r.setText("Ditta", QStringLiteral("%1 %2 %3").arg(surname, name).arg(n));
            r.setText("Email", QStringLiteral("%1.%2.%3@example.it")
                                   .arg(name.toLower(), surname.toLower())
                                   .arg(n));
            r.setText("CodFisc",
                      QStringLiteral("RSSMRA80A01H%1").arg(n % 1000, 3, 10, QLatin1Char('0')) +
                          QLatin1Char('X'));
            r.setText("PartitaIva", QStringLiteral("%1").arg(n, 11, 10, QLatin1Char('0')));
            r.setText("Note", QStringLiteral("Cliente dal 2019, tavolo vicino alla finestra"));
            raw.write(r.bytes());
        }
    }
    // A card like the others that matches none of them: the whole archive is looked at.
    Record probe(customers::customerLayout());
    probe.setText("Ditta", QStringLiteral("Rossi Mario 999999"));
    probe.setText("Email", QStringLiteral("mario.rossi.999999@example.it"));
    probe.setText("CodFisc", QStringLiteral("VRDLCU80A01H501Z"));
    probe.setText("PartitaIva", QStringLiteral("99999999999"));
    const customers::Identity identity = customers::Identity::of(probe);

    qint64 bytes = 0;
    bench::rawRead(customers::archivePath(), 2); // into the page cache
    const double raw = bench::rawRead(customers::archivePath(), 7, &bytes);
    bool found = false;
    const double look =
        bench::bestOf(7, [&] { found = customers::findDuplicate(identity, 0).has_value(); });
    std::printf("Duplicate customers: %d cards, %lld bytes, best of 7\n", customerCount,
                static_cast<long long>(bytes));
    std::printf("  raw read                  %8.2f ms\n", raw);
    bench::printRatio("findDuplicate", look, raw,
                      QStringLiteral("target ratio <= 1.50, %1%2")
                          .arg(look / raw <= 1.5 ? QStringLiteral("ok") : QStringLiteral("MISSED"))
                          .arg(found ? QStringLiteral(", found one!") : QString()));
    return found ? 1 : 0;
}
