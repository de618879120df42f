/*
 * Implements the costing dialog: a portions field, foodcost::rowCount rows of ingredient,
 * quantity, unit and cost, and three totals beneath them. The constructor reads the price list and
 * fills the widgets from the given sheet before it connects any signal. Each accepted edit then
 * updates the row state held in RowWidgets (id and quantityText) and calls recompute, which
 * rebuilds a Sheet from that state and shows the results of foodcost::cost. A rejected quantity or
 * portions value reverts to the last accepted text and shows a message. The id "0" marks a typed
 * name that is not in the price list: it blocks Applica and sheet() drops it.
 */
#include "recipes/CostoRicetta.h"

#include "archive/DialogParts.h"
#include "core/Messages.h"
#include "recipes/Listino.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString TfrmCostoRicetta::quantityMessage = QStringLiteral(
    "Attenzione: la quantità deve essere un numero maggiore di zero con al massimo 3 decimali.");
const QString TfrmCostoRicetta::portionsMessage =
    QStringLiteral("Attenzione: le porzioni devono essere un numero intero da 1 in su.");
const QString TfrmCostoRicetta::unknownMessage = QStringLiteral(
    "Attenzione: l'ingrediente %1 non è nel listino. Sceglierlo dall'elenco o aggiungerlo al "
    "listino ingredienti.");

namespace {

// row is 0-based: row 0 with base "cmbUnita" gives "cmbUnita01".
QString numbered(const char *base, int row)
{
    return QLatin1String(base) + QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

// m_list is read once here and read again only after the price-list editor closes.
TfrmCostoRicetta::TfrmCostoRicetta(const foodcost::Sheet &sheet, const QString &salePrice,
                                   QWidget *parent)
    : QDialog(parent), m_list(pricelist::read()), m_salePrice(salePrice)
{
    setObjectName(QStringLiteral("TfrmCostoRicetta"));
    setWindowTitle(QStringLiteral(" Costo della pietanza"));
    dialogparts::fixDialog(this, 820, 700);
    setStyleSheet(QStringLiteral("QDialog { background: #eef4fa; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 12);
    layout->setSpacing(8);
    layout->addWidget(dialogparts::banner(
        QStringLiteral("Costo della pietanza"),
        QStringLiteral("Gli ingredienti del listino e le quantità per il numero di porzioni."),
        this));

    const QFont font(QStringLiteral("Verdana"), 9);
    auto *portionsRow = new QHBoxLayout;
    auto *portionsCaption = new QLabel(QStringLiteral("Porzioni:"), this);
    portionsCaption->setObjectName(QStringLiteral("lblPorzioni"));
    portionsCaption->setFont(font);
    m_portions = new QLineEdit(this);
    m_portions->setObjectName(QStringLiteral("txtPorzioni"));
    m_portions->setFixedWidth(60);
    m_portions->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    portionsRow->addWidget(portionsCaption);
    portionsRow->addWidget(m_portions);
    portionsRow->addStretch(1);
    layout->addLayout(portionsRow);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    for (int r = 0; r < foodcost::rowCount; ++r) {
        RowWidgets &w = m_rows[r];
        w.ingredient = new QComboBox(this);
        w.ingredient->setObjectName(numbered("cmbIngrediente", r));
        w.ingredient->setEditable(true);
        w.ingredient->setInsertPolicy(QComboBox::NoInsert);
        w.ingredient->setFixedWidth(280);
        w.ingredient->setFont(font);
        w.quantity = new QLineEdit(this);
        w.quantity->setObjectName(numbered("txtQuantita", r));
        w.quantity->setFixedWidth(90);
        w.quantity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        w.quantity->setFont(font);
        w.unit = new QComboBox(this);
        w.unit->setObjectName(numbered("cmbUnita", r));
        w.unit->addItem(QString());
        w.unit->addItems(foodcost::rowUnits());
        w.unit->setFixedWidth(64);
        w.unit->setFont(font);
        w.cost = new QLabel(this);
        w.cost->setObjectName(numbered("lblCosto", r));
        w.cost->setFont(font);
        w.cost->setStyleSheet(QStringLiteral("color: #10243f;"));
        grid->addWidget(w.ingredient, r, 0);
        grid->addWidget(w.quantity, r, 1);
        grid->addWidget(w.unit, r, 2);
        grid->addWidget(w.cost, r, 3);
    }
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);

    QFont bold = font;
    bold.setBold(true);
    // The three figures on one line under the rows, so that the dialog fits a 768-pixel screen.
    auto *figures = new QHBoxLayout;
    figures->setSpacing(36);
    const auto figure = [this, &bold, figures](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setFont(bold);
        label->setStyleSheet(QStringLiteral("color: #10243f;"));
        figures->addWidget(label);
        return label;
    };
    m_total = figure("lblTotale");
    m_portion = figure("lblPorzione");
    m_foodCost = figure("lblFoodCost");
    figures->addStretch(1);
    layout->addLayout(figures);
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    auto *annulla =
        dialogparts::button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    auto *listino = dialogparts::button(QStringLiteral("btnListino"),
                                        QStringLiteral("Listino ingredienti"), this);
    auto *applica =
        dialogparts::button(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
    buttons->addWidget(annulla);
    buttons->addStretch(1);
    buttons->addWidget(listino);
    buttons->addWidget(applica);
    layout->addLayout(buttons);

    // The sheet on screen.
    m_filling = true;
    fillIngredients();
    // Invalid portions in the sheet become "1". Invalid quantities become empty. These texts are
    // the last accepted values that later edits fall back to.
    m_portionsText =
        foodcost::validPortions(sheet.portions) ? sheet.portions.trimmed() : QStringLiteral("1");
    m_portions->setText(m_portionsText);
    for (int r = 0; r < foodcost::rowCount; ++r) {
        RowWidgets &w = m_rows[r];
        const foodcost::Row &row = sheet.rows[r];
        w.id = row.ingredient.trimmed();
        const pricelist::Ingredient *found = w.id.isEmpty() ? nullptr : m_list.find(w.id.toInt());
        // An id that is not in the list shows an empty name, but w.id keeps the stored id, so
        // sheet() still returns it.
        w.ingredient->setEditText(found ? found->name : QString());
        w.quantityText = foodcost::validQuantity(row.quantity) ? row.quantity.trimmed() : QString();
        w.quantity->setText(w.quantityText);
        // The unit combo is not editable, so a stored unit that is not among the offered items
        // leaves it on the empty first entry.
        w.unit->setCurrentText(row.unit);
    }
    m_filling = false;

    // The signals are connected only after filling, so loading the sheet triggers none of these
    // handlers.
    for (int r = 0; r < foodcost::rowCount; ++r) {
        RowWidgets &w = m_rows[r];
        connect(w.ingredient, &QComboBox::editTextChanged, this,
                [this, r] { ingredientEdited(r); });
        // A quantity is checked when editing finishes, not on each keystroke.
        connect(w.quantity, &QLineEdit::editingFinished, this, [this, r] { quantityEdited(r); });
        connect(w.unit, &QComboBox::currentTextChanged, this, [this] { recompute(); });
    }
    connect(m_portions, &QLineEdit::editingFinished, this, [this] { portionsEdited(); });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(listino, &QPushButton::clicked, this, [this] { btnListinoClick(); });
    connect(applica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    recompute();
}

TfrmCostoRicetta::~TfrmCostoRicetta()
{
    // A field that loses the focus as the children go must no longer reach this part of the
    // dialog, already gone by then.
    m_portions->disconnect(this);
    for (RowWidgets &w : m_rows) {
        w.ingredient->disconnect(this);
        w.quantity->disconnect(this);
        w.unit->disconnect(this);
    }
}

// Each combo's text is saved and restored because clear() empties it. Refilling emits
// editTextChanged, which is why callers set m_filling around this call. The names are sorted
// without regard to case.
void TfrmCostoRicetta::fillIngredients()
{
    QStringList names;
    for (const pricelist::Ingredient &i : m_list.ingredients)
        names.append(i.name);
    names.sort(Qt::CaseInsensitive);
    for (RowWidgets &w : m_rows) {
        const QString shown = w.ingredient->currentText();
        w.ingredient->clear();
        w.ingredient->addItems(names);
        w.ingredient->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        w.ingredient->completer()->setCompletionMode(QCompleter::PopupCompletion);
        w.ingredient->setEditText(shown);
    }
}

// Names are compared trimmed and case-folded. With duplicate names the first ingredient in the
// list wins. No match gives an empty string.
QString TfrmCostoRicetta::idOf(const QString &name) const
{
    const QString key = name.trimmed().toCaseFolded();
    for (const pricelist::Ingredient &i : m_list.ingredients)
        if (i.name.trimmed().toCaseFolded() == key)
            return QString::number(i.id);
    return {};
}

// Runs on every keystroke in the ingredient field. Empty text gives an empty id, meaning an unused
// row. An unknown name gives "0". A known name gives its id.
void TfrmCostoRicetta::ingredientEdited(int row)
{
    if (m_filling)
        return;
    RowWidgets &w = m_rows[row];
    const QString text = w.ingredient->currentText();
    w.id = text.trimmed().isEmpty() ? QString() : idOf(text);
    // A name not in the list keeps the row named, so that it says so.
    if (!text.trimmed().isEmpty() && w.id.isEmpty())
        w.id = QStringLiteral("0");
    // The unit is taken from the list only when the row has none yet. m_filling suppresses the
    // recompute that the unit change would trigger, so recompute runs only once, below.
    if (const pricelist::Ingredient *found = m_list.find(w.id.toInt());
        found && w.unit->currentText().isEmpty()) {
        m_filling = true;
        w.unit->setCurrentText(found->unit);
        m_filling = false;
    }
    recompute();
}

// An empty quantity is accepted and clears the row's figure. An invalid one reverts to the last
// accepted text, shows the message and skips recompute. A valid one is shown trimmed.
void TfrmCostoRicetta::quantityEdited(int row)
{
    RowWidgets &w = m_rows[row];
    const QString text = w.quantity->text().trimmed();
    if (!text.isEmpty() && !foodcost::validQuantity(text)) {
        w.quantity->setText(w.quantityText);
        brisvola::plainMessage(this, quantityMessage);
        return;
    }
    w.quantityText = text;
    w.quantity->setText(text);
    recompute();
}

// Unlike a quantity, every text goes through validPortions, empty text included.
void TfrmCostoRicetta::portionsEdited()
{
    const QString text = m_portions->text().trimmed();
    if (!foodcost::validPortions(text)) {
        m_portions->setText(m_portionsText);
        brisvola::plainMessage(this, portionsMessage);
        return;
    }
    m_portionsText = text;
    m_portions->setText(text);
    recompute();
}

// A row whose id is empty or "0" is left entirely default, so its quantity and unit are dropped.
// When s.isEmpty() holds, a default-constructed Sheet is returned instead, which also discards the
// portions text.
foodcost::Sheet TfrmCostoRicetta::sheet() const
{
    foodcost::Sheet s;
    s.portions = m_portionsText;
    for (int r = 0; r < foodcost::rowCount; ++r) {
        const RowWidgets &w = m_rows[r];
        s.rows[r].ingredient = w.id == QLatin1String("0") ? QString() : w.id;
        if (s.rows[r].ingredient.isEmpty())
            continue;
        s.rows[r].quantity = w.quantityText;
        s.rows[r].unit = w.unit->currentText();
    }
    if (s.isEmpty())
        return {};
    return s;
}

// The sheet is built from the accepted texts, not the raw field contents, so a quantity still
// being typed does not count until editing finishes. Rows marked "0" are passed to foodcost::cost
// as they are.
void TfrmCostoRicetta::recompute()
{
    if (m_filling)
        return;
    foodcost::Sheet shown;
    shown.portions = m_portionsText;
    for (int r = 0; r < foodcost::rowCount; ++r)
        shown.rows[r] = {m_rows[r].id, m_rows[r].quantityText, m_rows[r].unit->currentText()};
    m_costing = foodcost::cost(shown, m_list, m_salePrice);
    for (int r = 0; r < foodcost::rowCount; ++r)
        m_rows[r].cost->setText(m_costing.rows[r].text);
    m_total->setText(m_costing.totalText());
    m_portion->setText(m_costing.portionText());
    m_foodCost->setText(m_costing.foodCostText());
}

// After the price-list editor closes, the list is read again and the combos are refilled under
// m_filling, so their text changes cannot reset the row ids from the names on screen.
void TfrmCostoRicetta::btnListinoClick()
{
    TfrmListino::edit(this);
    m_list = pricelist::read();
    m_filling = true;
    fillIngredients();
    // A renamed ingredient shows its new name; the rows keep their ingredients. A name typed
    // before its ingredient was added to the list now finds it.
    for (RowWidgets &w : m_rows) {
        // A row marked "0" is matched again by its typed name.
        if (w.id == QLatin1String("0")) {
            const QString id = idOf(w.ingredient->currentText());
            if (!id.isEmpty())
                w.id = id;
        }
        // A known id refreshes the name shown. An id no longer in the list leaves the text as it
        // was.
        if (const pricelist::Ingredient *found = m_list.find(w.id.toInt()))
            w.ingredient->setEditText(found->name);
    }
    m_filling = false;
    recompute();
}

// Running the edit handlers first validates text typed without leaving its field. A rejected value
// reverts to the last accepted one and the checks go on. The first row still marked "0" stops the
// dialog with a message naming it.
void TfrmCostoRicetta::btnApplicaClick()
{
    portionsEdited();
    for (int r = 0; r < foodcost::rowCount; ++r) {
        quantityEdited(r);
        if (m_rows[r].id == QLatin1String("0")) {
            brisvola::plainMessage(
                this, unknownMessage.arg(m_rows[r].ingredient->currentText().trimmed()));
            return;
        }
    }
    accept();
}

// salePrice is only passed on to foodcost::cost, to compute the food-cost figure.
std::optional<foodcost::Sheet> TfrmCostoRicetta::edit(QWidget *parent, const foodcost::Sheet &sheet,
                                                      const QString &salePrice)
{
    TfrmCostoRicetta dialog(sheet, salePrice, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.sheet();
}
