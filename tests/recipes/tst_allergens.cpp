#include "archive/ArchiveError.h"
#include "archive/RecordFile.h"
#include "recipes/AllergenFile.h"
#include "recipes/Allergens.h"
#include "recipes/RecipeRecord.h"

#include "AllergenSupport.h"
#include "FolderSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <initializer_list>

using allergens::Declaration;
using allergens::State;

namespace {

const Declaration notDeclared{};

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

Q_DECLARE_METATYPE(Declaration)

class TestAllergens : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void combinedIsTheSafest();
    void menuLegendAndText_data();
    void menuLegendAndText();
    void storedForm();
    void fileKeptBesideTheArchive();
    void existingInstallationReadsNotDeclared();
    void failedWriteLeavesTheFile();
    void dishesFoundByName();
};

void TestAllergens::texts_data()
{
    QTest::addColumn<Declaration>("d");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("marks");
    QTest::newRow("not declared") << notDeclared << "Allergeni non indicati"
                                  << "Allergeni: non indicati."
                                  << "*";
    QTest::newRow("none") << Declaration::none() << "Nessun allergene"
                          << "Allergeni: nessuno."
                          << "";
    QTest::newRow("contained") << declared({7, 1, 3}) << "Allergeni: 1, 3, 7"
                               << "Allergeni: Cereali contenenti glutine (1), Uova (3), Latte (7)."
                               << "1, 3, 7";
    QTest::newRow("both") << declared({1, 3, 7}, {8}) << "Allergeni: 1, 3, 7 - Tracce: 8"
                          << "Allergeni: Cereali contenenti glutine (1), Uova (3), Latte (7). "
                             "Può contenere tracce di: Frutta a guscio (8)."
                          << "1, 3, 7 (8)";
    QTest::newRow("traces only") << declared({}, {12, 8}) << "Tracce: 8, 12"
                                 << "Allergeni: nessuno. Può contenere tracce di: Frutta a guscio "
                                    "(8), Anidride solforosa e solfiti (12)."
                                 << "(8, 12)";
    QTest::newRow("last ones") << declared({14, 11}, {13}) << "Allergeni: 11, 14 - Tracce: 13"
                               << "Allergeni: Semi di sesamo (11), Molluschi (14). Può contenere "
                                  "tracce di: Lupini (13)."
                               << "11, 14 (13)";
}

void TestAllergens::texts()
{
    QFETCH(Declaration, d);
    QFETCH(QString, state);
    QFETCH(QString, card);
    QFETCH(QString, marks);
    QCOMPARE(allergens::stateText(d), state);
    QCOMPARE(allergens::cardLine(d), card);
    QCOMPARE(allergens::dishMarks(d), marks);
    QCOMPARE(allergens::boxText(1), QStringLiteral("1 Cereali contenenti glutine"));
    QCOMPARE(allergens::boxText(12), QStringLiteral("12 Anidride solforosa e solfiti"));
}

void TestAllergens::combinedIsTheSafest()
{
    // Contained wins over traces over absent; one recipe not declared makes the dish not declared;
    // no recipe at all is not declared either.
    QCOMPARE(allergens::combined({declared({1}, {7}), declared({7}, {3}), Declaration::none()}),
             declared({1, 7}, {3}));
    QCOMPARE(allergens::combined({declared({1}), notDeclared}), notDeclared);
    QCOMPARE(allergens::combined({}), notDeclared);

    // A guest avoiding milk: only a declared dish without milk, not even in traces.
    QVERIFY(allergens::safeWithout(declared({1}), {7}));
    QVERIFY(allergens::safeWithout(Declaration::none(), {3, 7}));
    QVERIFY(!allergens::safeWithout(declared({7}), {3, 7}));
    QVERIFY(!allergens::safeWithout(declared({}, {7}), {7}));
    QVERIFY(!allergens::safeWithout(notDeclared, {7}));
    QVERIFY(!allergens::safeWithout(notDeclared, {}));
}

void TestAllergens::menuLegendAndText_data()
{
    QTest::addColumn<QList<Declaration>>("dishes");
    QTest::addColumn<QStringList>("legend");
    QTest::addColumn<QString>("text");
    const QString staff = QStringLiteral("Per informazioni su sostanze e prodotti che provocano "
                                         "allergie o intolleranze è possibile rivolgersi al "
                                         "personale in servizio.");
    QTest::newRow("no dish") << QList<Declaration>{} << QStringList{}
                             << "Allergeni: nessun piatto nel menu.";
    QTest::newRow("all free") << QList<Declaration>{Declaration::none(), Declaration::none()}
                              << QStringList{staff} << "Allergeni: nessuno.";
    // 8 is contained in one dish and traces in another: it is listed once, as contained.
    QTest::newRow("mixed") << QList<Declaration>{declared({1, 3}, {8}), declared({7, 8}),
                                                 declared({}, {12}), notDeclared}
                           << QStringList{QStringLiteral("1 Glutine · 3 Uova · 7 Latte · 8 Frutta "
                                                         "a guscio · 12 Solfiti"),
                                          QStringLiteral("(n) può contenere tracce"),
                                          QStringLiteral("* allergeni non indicati: chiedere al "
                                                         "personale"),
                                          staff}
                           << "Allergeni: 1 Glutine, 3 Uova, 7 Latte, 8 Frutta a guscio. Tracce: "
                              "12 Solfiti. Per i piatti segnati con * chiedere al personale.";
    QTest::newRow("issue example") << QList<Declaration>{declared({1, 3}), declared({7}, {8})}
                                   << QStringList{QStringLiteral("1 Glutine · 3 Uova · 7 Latte · "
                                                                 "8 Frutta a guscio"),
                                                  QStringLiteral("(n) può contenere tracce"), staff}
                                   << "Allergeni: 1 Glutine, 3 Uova, 7 Latte. Tracce: 8 Frutta a "
                                      "guscio.";
    // A dish not declared never lets the others read as a menu free of allergens.
    QTest::newRow("free and undeclared")
        << QList<Declaration>{Declaration::none(), notDeclared}
        << QStringList{QStringLiteral("* allergeni non indicati: chiedere al personale"), staff}
        << "Allergeni: nessuno nei piatti senza *. Per i piatti segnati con * chiedere al "
           "personale.";
}

void TestAllergens::menuLegendAndText()
{
    QFETCH(QList<Declaration>, dishes);
    QFETCH(QStringList, legend);
    QFETCH(QString, text);
    QCOMPARE(allergens::legend(dishes), legend);
    QCOMPARE(allergens::menuText(dishes), text);
    // The longest text there can be still fits the menu's field of 250 characters.
    Declaration all = Declaration::none();
    for (int n = 1; n <= allergens::count; ++n)
        all.set(n, n % 2 ? State::Contained : State::Traces);
    QVERIFY(allergens::menuText({all, notDeclared}).size() <= 250);
}

void TestAllergens::storedForm()
{
    const Declaration d = declared({1, 14}, {8});
    QCOMPARE(allergens::encode(d), QByteArray("10000002000001"));
    QCOMPARE(allergens::decode(allergens::encode(d)), d);
    QCOMPARE(allergens::decode("00000000000000"), Declaration::none());
    QVERIFY(allergens::encode(notDeclared).isEmpty());
    // Anything but fourteen states reads as not declared, never as "none".
    for (const char *bad : {"", "0000000000000", "000000000000000", "0000000000000x",
                            "3000000000000", "00000000 00000"})
        QCOMPARE(allergens::decode(QByteArrayView(bad)), notDeclared);
}

void TestAllergens::fileKeptBesideTheArchive()
{
    TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("Allergeni.dat"));
    QCOMPARE(recipes::allergenFilePath(), path);

    // Nothing declared over nothing: no file appears.
    recipes::writeAllergens(3, notDeclared);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(recipes::readAllergens(3), notDeclared);

    // Recipe 3 first: entries 1 and 2 are empty (not declared); each entry is 16 bytes.
    recipes::writeAllergens(3, declared({7}, {8}));
    QCOMPARE(QFileInfo(path).size(), qint64(48));
    QCOMPARE(fileBytes(path).mid(32), QByteArray("00000012000000\0\0", 16));
    recipes::writeAllergens(1, Declaration::none());
    QCOMPARE(recipes::readAllergens(1), Declaration::none());
    QCOMPARE(recipes::readAllergens(2), notDeclared);
    QCOMPARE(recipes::readAllergens(3), declared({7}, {8}));
    QCOMPARE(recipes::readAllergens(4), notDeclared);
    QCOMPARE(recipes::readAllergens(0), notDeclared);

    // A declared recipe may become not declared again only over a written entry.
    recipes::writeAllergens(1, notDeclared);
    QCOMPARE(recipes::readAllergens(1), notDeclared);
    QCOMPARE(QFileInfo(path).size(), qint64(48));

    // The whole table, and its ends.
    const recipes::AllergenTable table = recipes::AllergenTable::read();
    QCOMPARE(table.count(), qint64(3));
    QCOMPARE(table.at(3), declared({7}, {8}));
    QCOMPARE(table.at(4), notDeclared);
    QCOMPARE(table.at(-1), notDeclared);

    // Two workstations appending at once: each write lands on its own entry, whichever way round
    // the file grows.
    recipes::writeAllergens(6, declared({2}));
    recipes::writeAllergens(5, declared({4}));
    QCOMPARE(recipes::readAllergens(5), declared({4}));
    QCOMPARE(recipes::readAllergens(6), declared({2}));
    QCOMPARE(recipes::readAllergens(3), declared({7}, {8}));

    // A damaged file: a trailing partial entry and garbage are not declared, the rest reads.
    QFile f(path);
    QVERIFY(f.open(QIODevice::Append));
    f.write("1111111");
    f.close();
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(16 * 4));
    f.write("12x45", 5);
    f.close();
    QCOMPARE(recipes::readAllergens(5), notDeclared);
    QCOMPARE(recipes::readAllergens(7), notDeclared);
    QCOMPARE(recipes::readAllergens(6), declared({2}));
    QCOMPARE(recipes::AllergenTable::read().at(7), notDeclared);
    // A write over a partial entry completes it.
    recipes::writeAllergens(8, declared({9}));
    QCOMPARE(recipes::readAllergens(8), declared({9}));
    QCOMPARE(QFileInfo(path).size(), qint64(16 * 8));
}

void TestAllergens::existingInstallationReadsNotDeclared()
{
    // A folder from an existing installation: recipes, no allergen file. Every recipe reads as
    // not declared, and reading creates nothing and changes no byte.
    TempProgramFolder folder;
    appendRecipe(QStringLiteral("Lasagne"));
    appendRecipe(QStringLiteral("Tiramisù"));
    const QByteArray before = fileBytes(recipes::archivePath());
    QCOMPARE(recipes::readAllergens(1), notDeclared);
    QCOMPARE(recipes::AllergenTable::read().count(), qint64(0));
    const auto dishes = recipes::dishAllergens({QStringLiteral("lasagne")}, 120);
    QCOMPARE(dishes.size(), size_t(1));
    QCOMPARE(dishes.front(), notDeclared);
    QVERIFY(!QFileInfo::exists(recipes::allergenFilePath()));
    QCOMPARE(fileBytes(recipes::archivePath()), before);
}

void TestAllergens::failedWriteLeavesTheFile()
{
    TempProgramFolder folder;
    recipes::writeAllergens(2, declared({1}));
    const QString path = recipes::allergenFilePath();
    const QByteArray before = fileBytes(path);
    {
        // The disk fills up as the file grows: it keeps its length and bytes.
        const DiskFull full(before.size() + 8);
        if (!full.active())
            QSKIP("no file size limit here");
        QVERIFY_THROWS_EXCEPTION(ArchiveError, recipes::writeAllergens(5, declared({3})));
    }
    QCOMPARE(fileBytes(path), before);
    {
        const ReadOnlyPath readOnly(path);
        QVERIFY(!readOnly.writable());
        QVERIFY_THROWS_EXCEPTION(ArchiveError, recipes::writeAllergens(2, declared({3})));
    }
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(recipes::readAllergens(2), declared({1}));
}

void TestAllergens::dishesFoundByName()
{
    TempProgramFolder folder;
    appendRecipe(QStringLiteral("Risotto ai funghi"));                 // 1
    appendRecipe(QStringLiteral("  RISOTTO AI FUNGHI "));              // 2: the same name
    appendRecipe(QStringLiteral("Tiramisù"));                          // 3: not declared
    appendRecipe(QStringLiteral("Orata al forno con patate novelle")); // 4
    recipes::writeAllergens(1, declared({7}, {1}));
    recipes::writeAllergens(2, declared({1}, {9}));
    recipes::writeAllergens(4, declared({4}));
    const auto dishes = recipes::dishAllergens(
        {QStringLiteral("risotto ai funghi"), QStringLiteral("Tiramisù"),
         QStringLiteral("Piatto del giorno"), QStringLiteral(""),
         QStringLiteral("Orata al forno con"), QStringLiteral("Risotto ai Funghi  ")},
        18);
    QCOMPARE(dishes.size(), size_t(6));
    QCOMPARE(dishes[0], declared({1, 7}, {9})); // two recipes, the safest of both
    QCOMPARE(dishes[1], notDeclared);           // its recipe declares nothing
    QCOMPARE(dishes[2], notDeclared);           // typed by hand: no recipe
    QCOMPARE(dishes[3], notDeclared);           // no name
    QCOMPARE(dishes[4], declared({4}));         // the recipe's name cut to 18 characters
    QCOMPARE(dishes[5], dishes[0]);
    // Nothing longer than the field matches a shorter name otherwise.
    QCOMPARE(recipes::dishAllergens({QStringLiteral("Orata al forno con")}, 120).front(),
             notDeclared);
}

QTEST_GUILESS_MAIN(TestAllergens)
#include "tst_allergens.moc"
