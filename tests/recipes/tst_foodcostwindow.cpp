/*
 * Drives the price-list, recipe-cost, recipe and quote windows through their named controls in a
 * temporary program folder, and checks both what they show and what they write to disk. Each test
 * makes its own folder, a recorder of shown messages and, where dates matter, a fixed clock. It
 * then acts as a user would: typing into cells and fields, firing editingFinished by hand and
 * clicking buttons by name. Most tests start from storePrices, so the euro figures checked below
 * all come from its four ingredients. Controls are found through child, and a missing one stops
 * the whole run instead of failing a single check.
 */
#include "archive/RecordFile.h"
#include "core/WindowSet.h"
#include "quotes/Preventivi.h"
#include "quotes/QuoteRecord.h"
#include "recipes/AllergenFile.h"
#include "recipes/CostoRicetta.h"
#include "recipes/FoodCost.h"
#include "recipes/Listino.h"
#include "recipes/PriceList.h"
#include "recipes/RecipeRecord.h"
#include "recipes/Ricette.h"
#include "shell/AppWindows.h"

#include "ArchiveTexts.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using pricelist::Ingredient;

namespace {

// Finds a descendant control by object name and type. qFatal aborts the process when it is absent,
// so a renamed control stops every test instead of causing a null dereference later.
template <class T = QWidget> T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

QString numbered(const char *base, int row)
{
    // Builds a per-row control name from the base and the row padded to two digits, so
    // numbered("txtQuantita", 1) gives "txtQuantita01" and row 12 gives "txtQuantita12".
    return QLatin1String(base) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

QString text(QWidget *w, const QString &name)
{
    // The name must belong to a QLabel, or child aborts the run.
    return child<QLabel>(w, name)->text();
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file yields a fixed marker rather than empty bytes, so a
    // before-and-after comparison never passes just because both reads failed.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Milk by the litre, flour and veal by the kilo (the veal loses a fifth), eggs by the piece.
void storePrices()
{
    // Sheets refer to these ingredients by their ids written as text, so "3" is the veal. The eggs
    // have neither a price nor a change date, and the "prezzo mancante" check depends on that.
    pricelist::PriceList list;
    list.ingredients = {
        {1, QStringLiteral("Latte"), pricelist::litre, QStringLiteral("1,25"),
         QStringLiteral("100"), QString(), QDate(2026, 1, 10)},
        {2, QStringLiteral("Farina"), pricelist::kg, QStringLiteral("0,90"), QStringLiteral("100"),
         QString(), QDate(2026, 1, 10)},
        {3, QStringLiteral("Vitello"), pricelist::kg, QStringLiteral("8,40"), QStringLiteral("80"),
         QString(), QDate(2026, 1, 10)},
        {4, QStringLiteral("Uova"), pricelist::piece, QString(), QStringLiteral("100"), QString(),
         QDate()},
    };
    // In a void helper, a failing QVERIFY returns only from the helper; the failure is still
    // recorded against the running test.
    QVERIFY(pricelist::write(list));
}

// Types a row of the cost dialog as the user does: the ingredient's name, the quantity, the unit.
void typeRow(QWidget *dialog, int row, const QString &name, const QString &quantity,
             const QString &unit)
{
    // Only the combo's edit text is set and no item is chosen, so the dialog itself has to match
    // the typed name against the list.
    auto *ingredient = child<QComboBox>(dialog, numbered("cmbIngrediente", row));
    ingredient->setEditText(name);
    auto *q = child<QLineEdit>(dialog, numbered("txtQuantita", row));
    q->setText(quantity);
    // Emitted by hand because setText alone does not raise editingFinished. This is the moment the
    // dialog checks the quantity and recomputes the row.
    emit q->editingFinished();
    // A null unit leaves the combo as the dialog filled it from the list, which is how the veal
    // row ends up with "kg". An empty but non-null unit is still written.
    if (!unit.isNull())
        child<QComboBox>(dialog, numbered("cmbUnita", row))->setCurrentText(unit);
}

// The table's cell at a row and column, set as an edit of the user's.
void setCell(QTableWidget *table, int row, int column, const QString &value)
{
    // item is null for a cell the dialog never filled, so the check guards against editing rows
    // that do not exist.
    QTableWidgetItem *item = table->item(row, column);
    QVERIFY(item);
    item->setText(value);
}

} // namespace

// QTEST_MAIN runs each private slot as a separate test, and each one builds its own
// TempProgramFolder.
class TestFoodCostWindow : public QObject
{
    Q_OBJECT

private slots:
    void priceListDialog();
    void priceListChangesAskedAtClose();
    void priceListSavedOnlyOverWhatItRead();
    void closedWhileAFieldIsBeingTyped();
    void costDialog();
    void recipeWindowKeepsTheSheet();
    void quoteMarginFollowsTheTotals();
};

void TestFoodCostWindow::priceListDialog()
{
    // The new folder has no price list, so the dialog opens with an empty table and a sale VAT of
    // 10.
    TempProgramFolder folder;
    MessageRecorder messages;
    // Pins "now" so that the Changed cell stamped on each edit is known in advance: 14/03/2026.
    const FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
    TfrmListino dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Listino ingredienti"));
    auto *table = child<QTableWidget>(&dialog, QStringLiteral("tblListino"));
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("txtIvaVendita"))->text(),
             QStringLiteral("10"));

    // Two clicks of Nuovo give two rows, and each new row starts with a yield of 100.
    QVERIFY(clickButton(&dialog, "btnNuovo"));
    QVERIFY(clickButton(&dialog, "btnNuovo"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, TfrmListino::Yield)->text(), QStringLiteral("100"));
    // Names are trimmed on entry, and editing row 0 stamps its Changed cell with the clock's date.
    setCell(table, 0, TfrmListino::Name, QStringLiteral("  Farina 00 "));
    setCell(table, 0, TfrmListino::Price, QStringLiteral("0,95"));
    QCOMPARE(table->item(0, TfrmListino::Name)->text(), QStringLiteral("Farina 00"));
    QCOMPARE(table->item(0, TfrmListino::Changed)->text(), QStringLiteral("14/03/2026"));

    // Cells that are not valid are refused and keep their old value.
    const struct
    {
        int column;
        const char *value;
        QString message;
    } refused[] = {
        {TfrmListino::Price, "1.25", TfrmListino::priceMessage},
        {TfrmListino::Price, "1,23456", TfrmListino::priceMessage},
        {TfrmListino::Yield, "0", TfrmListino::yieldMessage},
        {TfrmListino::Yield, "120", TfrmListino::yieldMessage},
        {TfrmListino::Name, "   ", TfrmListino::nameMessage},
        {TfrmListino::Name, "Farina di grano tenero tipo 00 macinata a pietra, sacco",
         TfrmListino::nameMessage},
    };
    // The recorder is cleared before each case, so exactly one message is expected per refused
    // value, and the cell must return to its previous text.
    for (const auto &r : refused) {
        messages.clear();
        const QString before = table->item(0, r.column)->text();
        setCell(table, 0, r.column, QString::fromUtf8(r.value));
        QCOMPARE(messages.texts(), QStringList{r.message});
        QCOMPARE(table->item(0, r.column)->text(), before);
    }
    // Validation refusals are shown as plain messages, not as warnings.
    QCOMPARE(messages.shown.last().kind, brisvola::MessageKind::Plain);

    // Two ingredients of the same name, trimmed and without regard to case, are refused at Salva.
    setCell(table, 1, TfrmListino::Name, QStringLiteral("FARINA 00"));
    messages.clear();
    // The duplicate is reported using the second row's spelling, and the list file is not created
    // at all.
    QVERIFY(clickButton(&dialog, "btnSalva"));
    QCOMPARE(messages.texts(),
             QStringList{TfrmListino::duplicateMessage.arg(QStringLiteral("FARINA 00"))});
    QVERIFY(!QFileInfo::exists(pricelist::priceListPath()));

    // Renaming the second row removes the clash. Its unit lives in the cell's combo widget, not in
    // the item text.
    setCell(table, 1, TfrmListino::Name, QStringLiteral("Latte intero"));
    static_cast<QComboBox *>(table->cellWidget(1, TfrmListino::Unit))
        ->setCurrentText(QStringLiteral("l"));
    setCell(table, 1, TfrmListino::Yield, QStringLiteral("95"));
    setCell(table, 1, TfrmListino::Supplier, QStringLiteral("Latteria Sociale"));
    // A non-numeric VAT is refused on editingFinished, and the field goes back to 10.
    auto *vat = child<QLineEdit>(&dialog, QStringLiteral("txtIvaVendita"));
    vat->setText(QStringLiteral("abc"));
    emit vat->editingFinished();
    QCOMPARE(messages.last(), TfrmListino::vatMessage);
    QCOMPARE(vat->text(), QStringLiteral("10"));
    messages.clear();
    // No message and modified() false show that the save went through. Ids follow row order, 1 and
    // 2.
    QVERIFY(clickButton(&dialog, "btnSalva"));
    QCOMPARE(messages.texts(), QStringList{});
    QVERIFY(!dialog.modified());
    const pricelist::PriceList saved = pricelist::read();
    QCOMPARE(saved.ingredients.size(), size_t(2));
    // The first row's unit was never touched and is saved as kg, along with the edit date. No
    // price was ever typed in the second row, so both its price and its change date stay empty.
    QCOMPARE(saved.ingredients[0], (Ingredient{1, QStringLiteral("Farina 00"), QStringLiteral("kg"),
                                               QStringLiteral("0,95"), QStringLiteral("100"),
                                               QString(), QDate(2026, 3, 14)}));
    QCOMPARE(saved.ingredients[1],
             (Ingredient{2, QStringLiteral("Latte intero"), QStringLiteral("l"), QString(),
                         QStringLiteral("95"), QStringLiteral("Latteria Sociale"), QDate()}));

    // Opened again it shows what was saved; a rename keeps the ingredient's number.
    TfrmListino again;
    auto *table2 = child<QTableWidget>(&again, QStringLiteral("tblListino"));
    QCOMPARE(table2->rowCount(), 2);
    // The id staying 1 shows that a renamed row is kept as the same ingredient, not added as a new
    // one.
    setCell(table2, 0, TfrmListino::Name, QStringLiteral("Farina di grano tenero"));
    QVERIFY(clickButton(&again, "btnSalva"));
    QCOMPARE(pricelist::read().ingredients[0].id, 1);
    QCOMPARE(pricelist::read().ingredients[0].name, QStringLiteral("Farina di grano tenero"));
}

void TestFoodCostWindow::priceListChangesAskedAtClose()
{
    TempProgramFolder folder;
    storePrices();
    // The file's bytes before any dialog opens; the No case compares against them byte for byte.
    const QByteArray before = fileBytes(pricelist::priceListPath());
    MessageRecorder messages;
    {
        // Nothing changed: Chiudi asks nothing.
        TfrmListino dialog;
        // show is needed so that isVisible can confirm that Chiudi really closed the dialog.
        dialog.show();
        QVERIFY(clickButton(&dialog, "btnChiudi"));
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(!dialog.isVisible());
    }
    {
        // No: nothing is stored.
        TfrmListino dialog;
        dialog.show();
        setCell(child<QTableWidget>(&dialog, QStringLiteral("tblListino")), 0, TfrmListino::Price,
                QStringLiteral("1,30"));
        // The recorder gives this answer to the next question asked, so the close question is
        // answered No without a user.
        messages.answerNext(brisvola::MessageAnswer::No);
        QVERIFY(clickButton(&dialog, "btnChiudi"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Salvare le modifiche al listino?")});
        QVERIFY(!dialog.isVisible());
        QCOMPARE(fileBytes(pricelist::priceListPath()), before);
    }
    {
        // Yes: stored.
        messages.clear();
        TfrmListino dialog;
        dialog.show();
        setCell(child<QTableWidget>(&dialog, QStringLiteral("tblListino")), 0, TfrmListino::Price,
                QStringLiteral("1,30"));
        messages.answerNext(brisvola::MessageAnswer::Yes);
        QVERIFY(clickButton(&dialog, "btnChiudi"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Salvare le modifiche al listino?")});
        // Answering Yes both saves the list and closes the dialog with Accepted.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(pricelist::read().ingredients[0].price, QStringLiteral("1,30"));
    }
}

void TestFoodCostWindow::priceListSavedOnlyOverWhatItRead()
{
    TempProgramFolder folder;
    storePrices();
    MessageRecorder messages;
    TfrmListino dialog;
    dialog.show();
    QVERIFY(messages.shown.isEmpty());
    setCell(child<QTableWidget>(&dialog, QStringLiteral("tblListino")), 0, TfrmListino::Price,
            QStringLiteral("1,30"));

    // Another workstation saves the list in the meantime: nothing of this one is written over it.
    pricelist::PriceList other = pricelist::read();
    other.ingredients[1].price = QStringLiteral("0,95");
    QVERIFY(pricelist::write(other));
    const QByteArray theirs = fileBytes(pricelist::priceListPath());
    // Salva only warns here: the file keeps the other workstation's bytes and the dialog stays
    // open.
    QVERIFY(clickButton(&dialog, "btnSalva"));
    QCOMPARE(messages.texts(),
             QStringList{QStringLiteral(
                 "Attenzione: il listino è stato modificato da un'altra postazione dopo che è "
                 "stato aperto qui; le modifiche fatte qui non sono state salvate.\r\n\r\n"
                 "Chiudere il listino e riaprirlo per vedere quello attuale, poi ripetere le "
                 "modifiche.")});
    QCOMPARE(messages.shown[0].kind, brisvola::MessageKind::Warning);
    QCOMPARE(fileBytes(pricelist::priceListPath()), theirs);
    QVERIFY(dialog.isVisible());

    // Opened again, it shows the other's list and saves over it.
    messages.clear();
    // A fresh dialog reads the newer file, so its save is accepted. Ingredient 2 keeps 0,95
    // because that is what this dialog read.
    TfrmListino again;
    again.show();
    setCell(child<QTableWidget>(&again, QStringLiteral("tblListino")), 0, TfrmListino::Price,
            QStringLiteral("1,30"));
    QVERIFY(clickButton(&again, "btnSalva"));
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(pricelist::read().ingredients[0].price, QStringLiteral("1,30"));
    QCOMPARE(pricelist::read().ingredients[1].price, QStringLiteral("0,95"));
    // A second Salva of the same window writes over its own first one.
    setCell(child<QTableWidget>(&again, QStringLiteral("tblListino")), 0, TfrmListino::Price,
            QStringLiteral("1,35"));
    // After its own save, the window compares against what it wrote itself, so this second save is
    // not taken for another workstation's change.
    QVERIFY(clickButton(&again, "btnSalva"));
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(pricelist::read().ingredients[0].price, QStringLiteral("1,35"));

    // A list that cannot be read is said when the window opens; Salva replaces it.
    const QByteArray damaged("Listino 1\nIVA\t10\n1\tSale\tq\t1\t100\t\t\n");
    // Stored as raw bytes; the check only needs read to reject them.
    QVERIFY(writeFile(pricelist::priceListPath(), damaged));
    TfrmListino broken;
    // Constructing the dialog shows nothing; the damage message waits until show.
    QVERIFY(messages.shown.isEmpty());
    broken.show();
    QCOMPARE(messages.texts(),
             QStringList{QStringLiteral(
                 "Attenzione: il file del listino \"Listino.dat\" è danneggiato e non può essere "
                 "letto.\r\n\r\nSalvando, viene sostituito dal listino mostrato qui; un listino "
                 "intatto si trova nelle copie di sicurezza.")});
    // Opening the dialog never rewrites the damaged file.
    QCOMPARE(fileBytes(pricelist::priceListPath()), damaged);
    // The slots are called directly. btnSalvaClick reports success, and the saved list holds only
    // the single row typed here.
    broken.btnNuovoClick();
    setCell(child<QTableWidget>(&broken, QStringLiteral("tblListino")), 0, TfrmListino::Name,
            QStringLiteral("Sale"));
    QVERIFY(broken.btnSalvaClick());
    QCOMPARE(pricelist::read().ingredients.size(), size_t(1));
}

// A dialog closed by its owner while a field holds text not yet checked: the field loses the
// focus as the dialog goes, and nothing of the dialog may answer it by then.
void TestFoodCostWindow::closedWhileAFieldIsBeingTyped()
{
    TempProgramFolder folder;
    storePrices();
    MessageRecorder messages;
    // The window must be active and the edit focused, so that deleting the dialog moves the focus
    // away with "abc" still unchecked. A failing QVERIFY leaves only the lambda, so the later
    // calls still run.
    const auto typeAndClose = [&](QDialog *dialog, const QString &field) {
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *edit = child<QLineEdit>(dialog, field);
        edit->setFocus();
        // QTRY_VERIFY waits because focus changes arrive through the event loop.
        QTRY_VERIFY(edit->hasFocus());
        edit->setText(QStringLiteral("abc"));
        delete dialog;
        QVERIFY(messages.shown.isEmpty());
    };
    typeAndClose(new TfrmListino, QStringLiteral("txtIvaVendita"));
    // Built with an empty sheet and a sale price; both the portions field and a row's quantity
    // field are tried.
    typeAndClose(new TfrmCostoRicetta({}, QStringLiteral("10,00")), QStringLiteral("txtPorzioni"));
    typeAndClose(new TfrmCostoRicetta({}, QStringLiteral("10,00")), numbered("txtQuantita", 1));
}

void TestFoodCostWindow::costDialog()
{
    TempProgramFolder folder;
    storePrices();
    MessageRecorder messages;
    foodcost::Sheet sheet;
    sheet.portions = QStringLiteral("4");
    // Row 1 is 300 ml of ingredient 1, the milk at 1,25 a litre: 0,3 x 1,25 = 0,375, shown as "€
    // 0,38".
    sheet.rows[0] = {QStringLiteral("1"), QStringLiteral("300"), QStringLiteral("ml")};
    TfrmCostoRicetta dialog(sheet, QStringLiteral("5,00"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Costo della pietanza"));
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("txtPorzioni"))->text(), QStringLiteral("4"));
    QCOMPARE(child<QComboBox>(&dialog, QStringLiteral("cmbIngrediente01"))->currentText(),
             QStringLiteral("Latte"));
    QCOMPARE(text(&dialog, QStringLiteral("lblCosto01")), QStringLiteral("€ 0,38"));
    QCOMPARE(text(&dialog, QStringLiteral("lblCosto02")), QString());

    // Typed without regard to case, the unit taken from the list; a unit of another kind.
    typeRow(&dialog, 2, QStringLiteral("vitello"), QStringLiteral("1,5"), QString());
    QCOMPARE(child<QComboBox>(&dialog, QStringLiteral("cmbUnita02"))->currentText(),
             QStringLiteral("kg"));
    QCOMPARE(text(&dialog, QStringLiteral("lblCosto02")), QStringLiteral("€ 15,75"));
    // Flour is priced by the kg, so ml cannot be converted and the row names the listed unit. The
    // total is then marked incomplete: 0,375 + 15,75 = 16,125, shown as 16,13.
    typeRow(&dialog, 3, QStringLiteral("Farina"), QStringLiteral("200"), QStringLiteral("ml"));
    QCOMPARE(text(&dialog, QStringLiteral("lblCosto03")),
             QStringLiteral("unità non compatibile con il listino (kg)"));
    QCOMPARE(text(&dialog, QStringLiteral("lblTotale")),
             QStringLiteral("Costo totale: € 16,13 (incompleto)"));
    // Switching to g makes the row convertible: 0,2 kg x 0,90 = 0,18.
    child<QComboBox>(&dialog, QStringLiteral("cmbUnita03"))->setCurrentText(QStringLiteral("g"));
    QCOMPARE(text(&dialog, QStringLiteral("lblCosto03")), QStringLiteral("€ 0,18"));
    // 0,375 + 15,75 + 0,18 = 16,305 over 4 portions, against 5 euro less 10 % VAT.
    QCOMPARE(text(&dialog, QStringLiteral("lblTotale")), QStringLiteral("Costo totale: € 16,31"));
    // 16,305 / 4 = 4,076, shown as 4,08. The sale price net of VAT is 5 / 1,10 = 4,545, and 4,076
    // / 4,545 gives 89,7 %.
    QCOMPARE(text(&dialog, QStringLiteral("lblPorzione")),
             QStringLiteral("Costo porzione: € 4,08"));
    QCOMPARE(text(&dialog, QStringLiteral("lblFoodCost")), QStringLiteral("Food cost: 89,7 %"));
    // The eggs have no price, so their row says so and the portion cost keeps its value but is
    // marked incomplete.
    typeRow(&dialog, 4, QStringLiteral("Uova"), QStringLiteral("2"), QStringLiteral("pz"));
    QCOMPARE(text(&dialog, QStringLiteral("lblCosto04")), QStringLiteral("prezzo mancante"));
    QCOMPARE(text(&dialog, QStringLiteral("lblPorzione")),
             QStringLiteral("Costo porzione: € 4,08 (incompleto)"));

    // Quantities and portions that are not valid are refused and keep the old value.
    messages.clear();
    // A negative quantity is refused with one message, and the field goes back to 2.
    typeRow(&dialog, 4, QStringLiteral("Uova"), QStringLiteral("-2"), QString());
    QCOMPARE(messages.texts(), QStringList{TfrmCostoRicetta::quantityMessage});
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("txtQuantita04"))->text(),
             QStringLiteral("2"));
    messages.clear();
    auto *portions = child<QLineEdit>(&dialog, QStringLiteral("txtPorzioni"));
    // Zero portions are refused the same way, leaving 4.
    portions->setText(QStringLiteral("0"));
    emit portions->editingFinished();
    QCOMPARE(messages.texts(), QStringList{TfrmCostoRicetta::portionsMessage});
    QCOMPARE(portions->text(), QStringLiteral("4"));

    // A name not in the list: the row says so, and Applica refuses it.
    typeRow(&dialog, 5, QStringLiteral("Zucchero"), QStringLiteral("100"), QStringLiteral("g"));
    QCOMPARE(text(&dialog, QStringLiteral("lblCosto05")),
             QStringLiteral("ingrediente non in listino"));
    messages.clear();
    // The result stays Rejected, so Applica did not close the dialog.
    QVERIFY(clickButton(&dialog, "btnApplica"));
    QCOMPARE(messages.texts(),
             QStringList{TfrmCostoRicetta::unknownMessage.arg(QStringLiteral("Zucchero"))});
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Emptying the row's name and quantity turns it into an empty row, which Applica accepts.
    typeRow(&dialog, 5, QString(), QString(), QString());
    QVERIFY(clickButton(&dialog, "btnApplica"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // rows is indexed from 0, so rows[1] is the dialog's row 2. Ingredients are stored by their
    // list id as text, "3" for the veal.
    const foodcost::Sheet back = dialog.sheet();
    QCOMPARE(back.portions, QStringLiteral("4"));
    QCOMPARE(back.rows[1],
             (foodcost::Row{QStringLiteral("3"), QStringLiteral("1,5"), QStringLiteral("kg")}));
    QCOMPARE(back.rows[3].ingredient, QStringLiteral("4"));
    // The cleared row 5 comes back with no ingredient.
    QVERIFY(back.rows[4].ingredient.isEmpty());
}

void TestFoodCostWindow::recipeWindowKeepsTheSheet()
{
    // An existing installation: a recipe with its allergens, no cost file.
    TempProgramFolder folder;
    storePrices();
    Record r(recipes::recipeLayout());
    r.setText("Nome", QStringLiteral("Arrosto"));
    r.setText("Portata", QStringLiteral("Secondo piatto"));
    r.setText("Descrizione", QStringLiteral("Arrosto di vitello"));
    r.setText("Prezzo", QStringLiteral("16,00"));
    RecordFile(recipes::archivePath(), recipes::recipeLayout()).append(r);
    allergens::Declaration none = allergens::Declaration::none();
    // The allergens of record 1 are written and their bytes kept, so the later save can be shown
    // not to rewrite them.
    recipes::writeAllergens(1, none);
    const QByteArray allergenBytes = fileBytes(recipes::allergenFilePath());

    MessageRecorder messages;
    TfrmRicette w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(child<QPushButton>(&w, QStringLiteral("cmdCosto"))->text(), QStringLiteral("Costo"));
    // cmdPrimo shows the first and only record. With no sheet, the label says the cost was not
    // computed.
    QVERIFY(clickButton(&w, "cmdPrimo"));
    QCOMPARE(text(&w, QStringLiteral("lblCosto")), QStringLiteral("Costo porzione: non calcolato"));
    // Saved without a sheet: no cost file; the record as the window stores it.
    QVERIFY(clickButton(&w, "cmdSalva"));
    QVERIFY(!QFileInfo::exists(foodcost::costFilePath()));
    // Bytes after the window's own save; the later save with a sheet must leave them unchanged.
    const QByteArray recipeBytes = fileBytes(recipes::archivePath());
    messages.clear();

    // 1,5 kg of veal over 4 portions: 15,75 / 4 = 3,9375 against 16 euro less 10 % VAT.
    {
        // onNextModal runs the callback when the next modal dialog opens, here the cost dialog
        // opened by cmdCosto. The block scope ends the expectation once that click returns.
        const auto expectation = onNextModal([](QWidget *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("TfrmCostoRicetta"));
            auto *portions = child<QLineEdit>(dialog, QStringLiteral("txtPorzioni"));
            portions->setText(QStringLiteral("4"));
            emit portions->editingFinished();
            // 1,5 kg of veal costs 15,75, as in costDialog. Over 4 portions that is 3,9375, and 16
            // / 1,10 = 14,545 gives 27,1 %.
            typeRow(dialog, 1, QStringLiteral("Vitello"), QStringLiteral("1,5"), QString());
            QCOMPARE(text(dialog, QStringLiteral("lblFoodCost")),
                     QStringLiteral("Food cost: 27,1 %"));
            QVERIFY(clickButton(dialog, "btnApplica"));
        });
        QVERIFY(clickButton(&w, "cmdCosto"));
    }
    QCOMPARE(text(&w, QStringLiteral("lblCosto")),
             QStringLiteral("Costo porzione: € 3,94 - Food cost: 27,1 %"));
    // Applica only updates the window; the cost file appears only at cmdSalva.
    QVERIFY(!QFileInfo::exists(foodcost::costFilePath()));
    QVERIFY(clickButton(&w, "cmdSalva"));
    QCOMPARE(messages.texts(), QStringList{texts::updated});
    // The sheet is read back by record number 1.
    QCOMPARE(foodcost::readSheet(1).rows[0],
             (foodcost::Row{QStringLiteral("3"), QStringLiteral("1,5"), QStringLiteral("kg")}));
    // The recipe record and the allergens keep their bytes.
    QCOMPARE(fileBytes(recipes::archivePath()), recipeBytes);
    QCOMPARE(fileBytes(recipes::allergenFilePath()), allergenBytes);

    // Duplicate takes the sheet along; New clears it.
    QVERIFY(clickButton(&w, "cmdDuplica"));
    QCOMPARE(text(&w, QStringLiteral("lblCosto")),
             QStringLiteral("Costo porzione: € 3,94 - Food cost: 27,1 %"));
    QVERIFY(clickButton(&w, "cmdSalva"));
    QCOMPARE(foodcost::readSheet(2), foodcost::readSheet(1));
    // New starts with no sheet.
    QVERIFY(clickButton(&w, "cmdNuovo"));
    QCOMPARE(text(&w, QStringLiteral("lblCosto")), QStringLiteral("Costo porzione: non calcolato"));

    // Today's prices whenever the recipe is shown: a new price of the veal, an ingredient of
    // another unit.
    pricelist::PriceList list = pricelist::read();
    // Index 2 is the veal, id 3. At 10 a kg: 1,5 x 10 / 0,8 = 18,75, which over 4 portions is
    // 4,6875, shown as 4,69; 4,6875 / 14,545 gives 32,2 %.
    list.ingredients[2].price = QStringLiteral("10");
    QVERIFY(pricelist::write(list));
    QVERIFY(clickButton(&w, "cmdPrimo"));
    QCOMPARE(text(&w, QStringLiteral("lblCosto")),
             QStringLiteral("Costo porzione: € 4,69 - Food cost: 32,2 %"));
    // The sheet still says kg, so once the veal is listed by the piece its only row cannot be
    // costed, giving 0,00 incomplete.
    list.ingredients[2].unit = pricelist::piece;
    QVERIFY(pricelist::write(list));
    // cmdUltimo shows record 2, the duplicate, which has the same sheet. Its cost is worked out
    // again from the list as it stands now.
    QVERIFY(clickButton(&w, "cmdUltimo"));
    QCOMPARE(text(&w, QStringLiteral("lblCosto")),
             QStringLiteral("Costo porzione: € 0,00 (incompleto)"));
}

void TestFoodCostWindow::quoteMarginFollowsTheTotals()
{
    TempProgramFolder folder;
    storePrices();
    Record r(recipes::recipeLayout());
    r.setText("Nome", QStringLiteral("Vitello tonnato"));
    RecordFile(recipes::archivePath(), recipes::recipeLayout()).append(r);
    foodcost::Sheet sheet;
    sheet.portions = QStringLiteral("5");
    sheet.rows[0] = {QStringLiteral("3"), QStringLiteral("1,5"), QStringLiteral("kg")};
    foodcost::writeSheet(1, sheet); // 15,75 / 5 = 3,15 a portion
    MessageRecorder messages;
    // Registering TfrmAvvio as a plain QWidget means any request for that window name gets an
    // empty widget.
    brisvola::registerAppWindows();
    brisvola::registerWindow(QStringLiteral("TfrmAvvio"), [] { return new QWidget; });
    // Created through the registry, so destroyWindows at the end frees it.
    auto *w = brisvola::window<TfrmPreventivi>(QStringLiteral("TfrmPreventivi"));
    w->lblFile->setText(quotes::quoteArchivePath(QStringLiteral("2026")));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(text(w, QStringLiteral("lblMargine")),
             QStringLiteral("Costo materie prime: non calcolato"));

    // Fills a quote line with setText only, so nothing is recalculated until cmdCalcola.
    const auto line = [w](int n, const QString &dish, const QString &quantity,
                          const QString &price) {
        child<QLineEdit>(w, numbered("txtDesc", n))->setText(dish);
        child<QLineEdit>(w, numbered("txtQuant", n))->setText(quantity);
        child<QLineEdit>(w, numbered("txtPrezzo", n))->setText(price);
    };
    // The first description matches the recipe name, which gives that line a cost. Bevande matches
    // no recipe and is counted as a line without cost.
    line(1, QStringLiteral("Vitello tonnato"), QStringLiteral("80"), QStringLiteral("10"));
    line(2, QStringLiteral("Bevande"), QStringLiteral("80"), QStringLiteral("2"));
    // Revenue is 80 x 10 + 80 x 2 = 960; 960 - 252 = 708, and 708 / 960 = 73,75 %, shown as 73,8
    // %.
    QVERIFY(clickButton(w, "cmdCalcola"));
    // 80 x 3,15 = 252 against 960 before VAT.
    QCOMPARE(text(w, QStringLiteral("lblMargine")),
             QStringLiteral("Costo materie prime: € 252,00 - Margine: € 708,00 (73,8 %) - 1 riga "
                            "senza costo"));
    // A line typed empties the totals: the cost alone.
    auto *quantity = child<QLineEdit>(w, QStringLiteral("txtQuant01"));
    // The cursor sits at the end of "80", so the key makes it "800" and the cost 800 x 3,15 =
    // 2520. Typing empties the totals, so the margin is left out.
    quantity->setFocus();
    QTest::keyClick(quantity, Qt::Key_0);
    QCOMPARE(text(w, QStringLiteral("lblMargine")),
             QStringLiteral("Costo materie prime: € 2520,00 - 1 riga senza costo"));
    // Frees the windows the registry made, this quote window included, while the temporary folder
    // still exists.
    brisvola::destroyWindows();
}

QTEST_MAIN(TestFoodCostWindow)
#include "tst_foodcostwindow.moc"
