/*
 * Shows the price list as an editable table, loaded once from pricelist::readStored in the
 * constructor and written back through pricelist::replace. Each cell keeps its last accepted text
 * under validRole. cellChanged checks an edit against the pricelist rules, restores the old text
 * with a message when the check fails, and dates the row when its price changes. m_filling is set
 * around every change made by the code, so the itemChanged handler ignores those changes.
 * m_modified drives the question asked on closing, m_saved becomes the dialog's result, and
 * m_storedBytes holds what the file held as last read or written, for replace to compare against.
 */
#include "recipes/Listino.h"

#include "archive/DialogParts.h"
#include "core/Clock.h"
#include "core/Messages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

const QString TfrmListino::priceMessage =
    QStringLiteral("Attenzione: il prezzo deve essere un importo in euro con la virgola e al "
                   "massimo 4 decimali, per esempio 1,25.");
const QString TfrmListino::yieldMessage =
    QStringLiteral("Attenzione: la resa deve essere un numero intero da 1 a 100.");
const QString TfrmListino::nameMessage = QStringLiteral(
    "Attenzione: il nome dell'ingrediente non può essere vuoto né superare 50 caratteri.");
const QString TfrmListino::supplierMessage =
    QStringLiteral("Attenzione: il nome del fornitore non può superare 50 caratteri.");
const QString TfrmListino::vatMessage = QStringLiteral(
    "Attenzione: l'IVA sui prezzi di vendita deve essere una percentuale da 0 a 100.");
const QString TfrmListino::duplicateMessage = QStringLiteral(
    "Attenzione: l'ingrediente %1 compare più di una volta nel listino. Ogni ingrediente deve "
    "avere un nome diverso.");
const QString TfrmListino::writeMessage = QStringLiteral(
    "Attenzione: non è stato possibile salvare il listino.\r\n\r\nAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma e che il disco non sia "
    "pieno.");
const QString TfrmListino::saveQuestion = QStringLiteral("Salvare le modifiche al listino?");
const QString TfrmListino::changedMessage = QStringLiteral(
    "Attenzione: il listino è stato modificato da un'altra postazione dopo che è stato aperto "
    "qui; le modifiche fatte qui non sono state salvate.\r\n\r\nChiudere il listino e riaprirlo "
    "per vedere quello attuale, poi ripetere le modifiche.");
const QString TfrmListino::damagedMessage = QStringLiteral(
    "Attenzione: il file del listino \"Listino.dat\" è danneggiato e non può essere letto.\r\n\r\n"
    "Salvando, viene sostituito dal listino mostrato qui; un listino intatto si trova nelle "
    "copie di sicurezza.");

namespace {

// Where a row keeps its ingredient's number (the name cell) and a cell its last valid text.
constexpr int idRole = Qt::UserRole + 1;
constexpr int validRole = Qt::UserRole + 2;

// An invalid date, as on a row added with "Nuovo ingrediente", shows as an empty cell.
QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

TfrmListino::TfrmListino(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmListino"));
    setWindowTitle(QStringLiteral(" Listino ingredienti"));
    dialogparts::fixDialog(this, 900, 560);
    setStyleSheet(QStringLiteral("QDialog { background: #eef4fa; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(10);
    layout->addWidget(dialogparts::banner(
        QStringLiteral("Listino ingredienti"),
        QStringLiteral("Prezzo per unità (kg, l o pezzo); resa: la parte di quanto si acquista "
                       "che arriva nel piatto."),
        this));

    m_table = new QTableWidget(0, 6, this);
    m_table->setObjectName(QStringLiteral("tblListino"));
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Ingrediente"), QStringLiteral("Unità"), QStringLiteral("Prezzo"),
         QStringLiteral("Resa %"), QStringLiteral("Fornitore"), QStringLiteral("Aggiornato al")});
    m_table->verticalHeader()->hide();
    m_table->setFont(QFont(QStringLiteral("Verdana"), 9));
    m_table->setColumnWidth(Name, 250);
    m_table->setColumnWidth(Unit, 70);
    m_table->setColumnWidth(Price, 100);
    m_table->setColumnWidth(Yield, 70);
    m_table->setColumnWidth(Supplier, 200);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    auto *vatRow = new QHBoxLayout;
    auto *vatCaption = new QLabel(QStringLiteral("IVA sui prezzi di vendita (%):"), this);
    vatCaption->setObjectName(QStringLiteral("lblIvaVendita"));
    vatCaption->setFont(QFont(QStringLiteral("Verdana"), 9));
    m_vat = new QLineEdit(this);
    m_vat->setObjectName(QStringLiteral("txtIvaVendita"));
    m_vat->setFixedWidth(70);
    m_vat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    vatRow->addWidget(vatCaption);
    vatRow->addWidget(m_vat);
    vatRow->addStretch(1);
    layout->addLayout(vatRow);

    auto *buttons = new QHBoxLayout;
    auto *nuovo =
        dialogparts::button(QStringLiteral("btnNuovo"), QStringLiteral("Nuovo ingrediente"), this);
    auto *salva = dialogparts::button(QStringLiteral("btnSalva"), QStringLiteral("Salva"), this);
    auto *chiudi = dialogparts::button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
    buttons->addWidget(nuovo);
    buttons->addStretch(1);
    buttons->addWidget(salva);
    buttons->addWidget(chiudi);
    layout->addLayout(buttons);

    const pricelist::Stored stored = pricelist::readStored();
    const pricelist::PriceList &list = stored.list;
    m_storedBytes = stored.bytes;
    m_damaged = stored.damaged;
    // The rows are added before itemChanged is connected and with m_filling set, so loading marks
    // nothing as modified.
    m_filling = true;
    for (const pricelist::Ingredient &i : list.ingredients)
        addRow(i);
    m_filling = false;
    // New rows take their numbers from m_nextId onward, starting from the value the stored list
    // gives.
    m_nextId = list.nextId();
    m_vatText = list.saleVat;
    m_vat->setText(m_vatText);

    connect(m_table, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem *item) { cellChanged(item); });
    connect(m_vat, &QLineEdit::editingFinished, this, [this] { vatEdited(); });
    connect(nuovo, &QPushButton::clicked, this, [this] { btnNuovoClick(); });
    connect(salva, &QPushButton::clicked, this, [this] { btnSalvaClick(); });
    connect(chiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

TfrmListino::~TfrmListino()
{
    // A field that loses the focus as the children go must no longer reach this part of the
    // dialog, already gone by then.
    m_vat->disconnect(this);
}

void TfrmListino::addRow(const pricelist::Ingredient &ingredient)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    const auto cell = [this, row](int column, const QString &text) {
        auto *item = new QTableWidgetItem(text);
        // validRole starts equal to the text, so the first edit of a cell is compared with the
        // stored value.
        item->setData(validRole, text);
        m_table->setItem(row, column, item);
        return item;
    };
    cell(Name, ingredient.name)->setData(idRole, ingredient.id);
    cell(Price, ingredient.price)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell(Yield, ingredient.yield)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell(Supplier, ingredient.supplier);
    QTableWidgetItem *changed = cell(Changed, dateText(ingredient.changed));
    // The date column cannot be edited. Its QDate is kept under Qt::UserRole, and list() returns
    // that value rather than reading the text back.
    changed->setFlags(changed->flags() & ~Qt::ItemIsEditable);
    changed->setData(Qt::UserRole, ingredient.changed);

    auto *unit = new QComboBox(m_table);
    unit->setObjectName(QStringLiteral("cmbUnita%1").arg(row + 1));
    unit->addItems({pricelist::kg, pricelist::litre, pricelist::piece});
    // The unit is set before the combo is connected, so showing the stored unit does not set
    // m_modified. A unit that is not one of the three leaves the combo on its first item, kg.
    unit->setCurrentText(ingredient.unit);
    connect(unit, &QComboBox::currentTextChanged, this, [this] { m_modified = true; });
    m_table->setCellWidget(row, Unit, unit);
}

void TfrmListino::cellChanged(QTableWidgetItem *item)
{
    if (m_filling)
        return;
    const QString text = item->text();
    const QString old = item->data(validRole).toString();
    // itemChanged also fires for setData, as at the end of this method; the text then equals the
    // valid text, and the handler stops here.
    if (text == old)
        return;
    QString refusal;
    QString accepted = text;
    switch (item->column()) {
    case Name:
        accepted = text.trimmed();
        if (!pricelist::validName(text))
            refusal = nameMessage;
        break;
    case Price:
        accepted = text.trimmed();
        if (!pricelist::validPrice(accepted))
            refusal = priceMessage;
        break;
    case Yield:
        accepted = text.trimmed();
        if (!pricelist::validYield(accepted))
            refusal = yieldMessage;
        break;
    case Supplier:
        accepted = text.trimmed();
        if (!pricelist::validSupplier(accepted))
            refusal = supplierMessage;
        break;
    default:
        return;
    }
    // The text is written back under m_filling: trimmed when accepted, the old text when refused.
    // For example, " 1,25 " becomes "1,25". The nested itemChanged is ignored.
    m_filling = true;
    item->setText(refusal.isEmpty() ? accepted : old);
    m_filling = false;
    if (!refusal.isEmpty()) {
        brisvola::plainMessage(this, refusal);
        return;
    }
    // An edit that only adds spaces, such as " 1,25" over "1,25", ends here without marking the
    // list as modified.
    if (accepted == old)
        return;
    item->setData(validRole, accepted);
    m_modified = true;
    // Only a price change dates the row; edits to the name, yield or supplier keep the old date.
    if (item->column() == Price) {
        const QDate today = brisvola::today();
        QTableWidgetItem *changed = m_table->item(item->row(), Changed);
        m_filling = true;
        changed->setText(dateText(today));
        changed->setData(Qt::UserRole, today);
        m_filling = false;
    }
}

void TfrmListino::vatEdited()
{
    // Salva and Chiudi call this as well as editingFinished does. The comparison with m_vatText
    // makes a repeated call do nothing.
    const QString text = m_vat->text().trimmed();
    if (text == m_vatText)
        return;
    if (!pricelist::validVat(text)) {
        m_vat->setText(m_vatText);
        brisvola::plainMessage(this, vatMessage);
        return;
    }
    m_vatText = text;
    m_vat->setText(text);
    m_modified = true;
}

pricelist::PriceList TfrmListino::list() const
{
    pricelist::PriceList list;
    list.saleVat = m_vatText;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        pricelist::Ingredient i;
        i.name = m_table->item(row, Name)->text();
        // A row left without a name, such as an unnamed one from "Nuovo ingrediente", is left out
        // of the list and so is not saved.
        if (i.name.isEmpty())
            continue;
        i.id = m_table->item(row, Name)->data(idRole).toInt();
        // The cast relies on addRow having placed a combo in the unit cell of every row.
        i.unit = static_cast<QComboBox *>(m_table->cellWidget(row, Unit))->currentText();
        i.price = m_table->item(row, Price)->text();
        i.yield = m_table->item(row, Yield)->text();
        i.supplier = m_table->item(row, Supplier)->text();
        i.changed = m_table->item(row, Changed)->data(Qt::UserRole).toDate();
        list.ingredients.push_back(i);
    }
    return list;
}

void TfrmListino::btnNuovoClick()
{
    pricelist::Ingredient i;
    // The number is used up even if the row is later left unnamed and dropped.
    i.id = m_nextId++;
    i.unit = pricelist::kg;
    i.yield = QStringLiteral("100");
    m_filling = true;
    addRow(i);
    m_filling = false;
    const int row = m_table->rowCount() - 1;
    m_table->setCurrentCell(row, Name);
    m_table->scrollToBottom();
    // The editor is opened only while the dialog is visible, so adding a row before it is shown
    // only selects the row.
    if (isVisible())
        m_table->editItem(m_table->item(row, Name));
}

bool TfrmListino::btnSalvaClick()
{
    // A VAT typed but not yet confirmed is checked first, so the saved list carries it or its
    // refusal has already been shown.
    vatEdited();
    const pricelist::PriceList current = list();
    if (const std::optional<int> twice = pricelist::duplicateName(current)) {
        brisvola::plainMessage(this,
                               duplicateMessage.arg(current.ingredients[*twice].name.trimmed()));
        return false;
    }
    // replace gets the bytes as last read or written. If the file no longer matches them, it
    // reports ChangedElsewhere and nothing from here is stored.
    switch (pricelist::replace(current, m_storedBytes)) {
    case pricelist::WriteResult::Failed:
        brisvola::showMessage(this, brisvola::MessageKind::Error, writeMessage);
        return false;
    case pricelist::WriteResult::ChangedElsewhere:
        brisvola::showMessage(this, brisvola::MessageKind::Warning, changedMessage);
        return false;
    case pricelist::WriteResult::Written:
        break;
    }
    // After a write the comparison base becomes the bytes just saved, so a second save in the same
    // session does not see its own write as a change made elsewhere.
    m_storedBytes = pricelist::encode(current);
    m_damaged = false;
    m_modified = false;
    m_saved = true;
    return true;
}

void TfrmListino::btnChiudiClick()
{
    vatEdited();
    // When the list has changed and the user answers yes, a failed save keeps the dialog open.
    // Answering no closes it and drops the changes. The result is Accepted if any save during the
    // dialog succeeded, even an earlier one.
    if (m_modified && brisvola::askYesNo(this, saveQuestion) && !btnSalvaClick())
        return;
    done(m_saved ? QDialog::Accepted : QDialog::Rejected);
}

void TfrmListino::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_damageShown keeps the damaged-file warning to one showing, however often the dialog is
    // shown.
    if (m_damaged && !m_damageShown) {
        m_damageShown = true;
        brisvola::showMessage(this, brisvola::MessageKind::Warning, damagedMessage);
    }
}

void TfrmListino::reject()
{
    // Escape closes as Chiudi does, asking about what changed.
    btnChiudiClick();
}

// Returns true when at least one save succeeded while the dialog was open.
bool TfrmListino::edit(QWidget *parent)
{
    TfrmListino dialog(parent);
    return dialog.exec() == QDialog::Accepted;
}
