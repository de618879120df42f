// The allergens to avoid in the recipe find: chosen through the allergens dialog, shown beside the
// button, and applied with the other criteria over a small archive of declared and undeclared
// dishes.
#include "TestSupport.h"

#include "archive/RecordFile.h"
#include "recipes/AllergenFile.h"
#include "recipes/Allergens.h"
#include "recipes/RecipeRecord.h"
#include "recipes/TrovaRicette.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using allergens::State;

namespace {

// One recipe to write to the archive; when declared is false the loop appends the record but never
// calls writeAllergens for it.
struct Dish
{
    QString nome, portata;
    // An empty optional on a declared dish still writes Declaration::none(), meaning declared free
    // of every allergen, which is how Sorbetto differs from the undeclared Frittata.
    std::optional<std::pair<int, State>> allergen; // declared with at most this one allergen
    bool declared = true;
};

// Lasagne contains milk (7), Panna cotta may contain traces of it, Risotto contains celery (9),
// Sorbetto none at all; Minestrone has an empty entry in Allergeni.dat and Frittata, the last
// recipe, none (the file ends before it).
void addDishes()
{
    const QList<Dish> dishes = {
        {QStringLiteral("Lasagne"), QStringLiteral("Primo piatto"), {{7, State::Contained}}},
        {QStringLiteral("Panna cotta"), QStringLiteral("Dessert"), {{7, State::Traces}}},
        {QStringLiteral("Minestrone"), QStringLiteral("Primo piatto"), {}, false},
        {QStringLiteral("Risotto"), QStringLiteral("Primo piatto"), {{9, State::Contained}}},
        {QStringLiteral("Sorbetto"), QStringLiteral("Dessert"), {}},
        {QStringLiteral("Frittata"), QStringLiteral("Secondo piatto"), {}, false},
    };
    const RecordLayout &layout = recipes::recipeLayout();
    RecordFile file(recipes::archivePath(), layout);
    for (const Dish &d : dishes) {
        Record r(layout);
        r.setText("Nome", d.nome);
        r.setText("Portata", d.portata);
        r.setText("Prezzo", QStringLiteral("9,00"));
        // The position returned by append is the key that writeAllergens uses to tie the
        // declaration to this record.
        const qint64 position = file.append(r);
        if (!d.declared)
            continue;
        allergens::Declaration declaration = allergens::Declaration::none();
        if (d.allergen)
            declaration.set(d.allergen->first, d.allergen->second);
        recipes::writeAllergens(position, declaration);
    }
}

// Reads the text beside the allergens button.
QString allergenLabel(QWidget *find)
{
    auto *label = find->findChild<QLabel *>(QStringLiteral("lblSenzaAllergeni"));
    // A missing label yields a recognisable placeholder, so the QCOMPARE fails with a readable
    // value instead of dereferencing null.
    return label ? label->text() : QStringLiteral("<no lblSenzaAllergeni>");
}

// The names of the recipes listed, in the list's order.
QStringList listedNames(QWidget *find)
{
    QStringList names;
    // When recordLines returns no value the list is empty, so the comparison fails rather than
    // crashing.
    for (const QString &line : recordLines(find).value_or(QStringList{}))
        names << line.section(QStringLiteral("  Portata:"), 0, 0).trimmed();
    return names;
}

} // namespace

class TestAllergenFind : public QObject
{
    Q_OBJECT
private slots:
    void searchWithAllergens_data();
    void searchWithAllergens();
    void annullaKeepsTheChoice();
    void buttonText();
};

void TestAllergenFind::searchWithAllergens_data()
{
    QTest::addColumn<QList<int>>("avoided");
    QTest::addColumn<QString>("portata");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("listed");
    // inUse is the expected lblConta text: the allergen choice counts as one criterion and a
    // non-empty Portata as another.
    QTest::addColumn<QString>("inUse");
    QTest::newRow("no choice: every recipe, declared or not")
        << QList<int>{} << QString() << QString()
        << QStringList{"Frittata", "Lasagne", "Minestrone", "Panna cotta", "Risotto", "Sorbetto"}
        << "0";
    // Lasagne (contained) and Panna cotta (traces) are dropped for 7, and Minestrone and Frittata
    // are dropped because they declare nothing.
    QTest::newRow("without 7: neither contained nor traces, nor undeclared")
        << QList<int>{7} << QString() << "Senza: 7" << QStringList{"Risotto", "Sorbetto"} << "1";
    // "PRIMO" must match "Primo piatto", so the Portata criterion ignores case; of Risotto and
    // Sorbetto only Risotto is a first course.
    QTest::newRow("without 7 among the first courses")
        << QList<int>{7} << "PRIMO"
        << "Senza: 7" << QStringList{"Risotto"} << "2";
    QTest::newRow("without 7 and 9")
        << QList<int>{7, 9} << QString() << "Senza: 7, 9" << QStringList{"Sorbetto"} << "1";
    // Only Risotto contains 9; Lasagne and Panna cotta stay because their 7 is not avoided, while
    // the undeclared dishes still go.
    QTest::newRow("without 9: traces of another allergen do not matter")
        << QList<int>{9} << QString() << "Senza: 9"
        << QStringList{"Lasagne", "Panna cotta", "Sorbetto"} << "1";
    // No dish declares 3, so only 7 removes anything, and the dessert filter then leaves Sorbetto
    // alone.
    QTest::newRow("without 3 and 7, among the desserts")
        << QList<int>{3, 7} << "dessert"
        << "Senza: 3, 7" << QStringList{"Sorbetto"} << "2";
}

void TestAllergenFind::searchWithAllergens()
{
    QFETCH(QList<int>, avoided);
    QFETCH(QString, portata);
    QFETCH(QString, label);
    QFETCH(QStringList, listed);
    QFETCH(QString, inUse);
    TempProgramFolder folder;
    addDishes();
    TfrmTrovaRicette find;
    find.show();
    // Before any choice is made the label is empty.
    QCOMPARE(allergenLabel(&find), QString());
    if (!avoided.isEmpty()) {
        answerAllergens(&find, avoided, "btnApplica");
        // answerAllergens reports its failures through QTest, so the test stops here rather than
        // searching with an unanswered dialog.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(allergenLabel(&find), label);
    find.criterion(QStringLiteral("txtPortata"))->setText(portata);
    QVERIFY(clickButton(&find, "btnCerca"));
    QCOMPARE(listedNames(&find), listed);
    QCOMPARE(find.findChild<QLabel *>(QStringLiteral("lblConta"))->text(), inUse);
    QCOMPARE(find.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(listed.size()));
}

void TestAllergenFind::annullaKeepsTheChoice()
{
    TempProgramFolder folder;
    addDishes();
    TfrmTrovaRicette find;
    find.show();
    // Seeded with -1 so the later comparison proves answerAllergens overwrote it with what the
    // dialog showed, here nothing on the first opening.
    QList<int> shown{-1};
    answerAllergens(&find, {3, 7}, "btnApplica", &shown);
    QCOMPARE(shown, QList<int>{});
    QCOMPARE(allergenLabel(&find), QStringLiteral("Senza: 3, 7"));

    // The dialog opens on the choice made; Annulla after changing it keeps it.
    answerAllergens(&find, {1, 7, 14}, "btnAnnulla", &shown);
    QCOMPARE(shown, (QList<int>{3, 7}));
    QCOMPARE(allergenLabel(&find), QStringLiteral("Senza: 3, 7"));
    // Clearing every box and then pressing Annulla also leaves 3, 7 in place.
    answerAllergens(&find, {}, "btnAnnulla", &shown, true);
    QCOMPARE(shown, (QList<int>{3, 7}));
    QCOMPARE(allergenLabel(&find), QStringLiteral("Senza: 3, 7"));

    // "Nessun allergene" then Applica: no choice, the label empty, every recipe found.
    answerAllergens(&find, {}, "btnApplica", &shown, true);
    QCOMPARE(allergenLabel(&find), QString());
    // Reopened after the clearing, the dialog shows no choice; ticking 7 and cancelling keeps it
    // empty, so the search lists all 6 recipes with no criterion in use.
    answerAllergens(&find, {7}, "btnAnnulla", &shown);
    QCOMPARE(shown, QList<int>{});
    QVERIFY(clickButton(&find, "btnCerca"));
    QCOMPARE(listedNames(&find).size(), 6);
    QCOMPARE(find.findChild<QLabel *>(QStringLiteral("lblConta"))->text(), QStringLiteral("0"));
}

void TestAllergenFind::buttonText()
{
    // Only the widget tree is checked here, so no archive folder or dishes are set up.
    TfrmTrovaRicette find;
    auto *button = find.findChild<QPushButton *>(QStringLiteral("btnSenzaAllergeni"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Senza allergeni…"));
    // The button must sit inside the panAvvio panel.
    QVERIFY(find.findChild<QWidget *>(QStringLiteral("panAvvio"))->isAncestorOf(button));
}

QTEST_MAIN(TestAllergenFind)
#include "tst_allergenfind.moc"
