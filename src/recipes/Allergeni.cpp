/*
 * Builds the allergen dialog: fourteen AllergenBox check boxes in a two-column grid, a legend and
 * three buttons, arranged by the constructor according to the mode. In declaring mode the boxes
 * are three-state, and setDeclaration and declaration convert between box states and a
 * Declaration. In excluding mode they are two-state, and setExcluded and excluded convert to and
 * from allergen numbers. The static declare and exclude open a modal dialog, load the current
 * value and return what the boxes show only when the dialog is accepted. Every method relies on
 * m_boxes holding box n at index n - 1.
 */
#include "recipes/Allergeni.h"

#include "archive/DialogParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using allergens::State;

const QString TfrmAllergeni::declareLegend = QStringLiteral(
    "Casella vuota: non contiene l'allergene. Casella spuntata: lo contiene. Casella spuntata in "
    "parte (un secondo clic): può contenerne tracce.");
const QString TfrmAllergeni::excludeLegend =
    QStringLiteral("Spuntare gli allergeni che il piatto non deve contenere, nemmeno in tracce: "
                   "sono elencati solo i piatti che ne hanno dichiarato l'assenza.");

// Qt's own tristate cycle goes clear, partly ticked, ticked. This order makes the first click mean
// "contained" and the second mean "traces".
void AllergenBox::nextCheckState()
{
    // Two-state boxes, as in excluding mode, keep the plain toggle.
    if (!isTristate()) {
        QCheckBox::nextCheckState();
        return;
    }
    switch (checkState()) {
    case Qt::Unchecked:
        setCheckState(Qt::Checked);
        break;
    case Qt::Checked:
        setCheckState(Qt::PartiallyChecked);
        break;
    case Qt::PartiallyChecked:
        setCheckState(Qt::Unchecked);
        break;
    }
}

TfrmAllergeni::TfrmAllergeni(Mode mode, QWidget *parent) : QDialog(parent), m_mode(mode)
{
    const bool declaring = mode == Mode::Declare;
    setObjectName(QStringLiteral("TfrmAllergeni"));
    setWindowTitle(declaring ? QStringLiteral(" Allergeni")
                             : QStringLiteral(" Allergeni da escludere"));
    dialogparts::fixDialog(this, 720, 470);
    setStyleSheet(QStringLiteral("QDialog { background: #eef4fa; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(12);
    layout->addWidget(dialogparts::banner(declaring ? QStringLiteral("Allergeni della pietanza")
                                                    : QStringLiteral("Allergeni da escludere"),
                                          {}, this));
    auto *legend = new QLabel(declaring ? declareLegend : excludeLegend, this);
    legend->setObjectName(QStringLiteral("lblLegenda"));
    legend->setWordWrap(true);
    legend->setFont(QFont(QStringLiteral("Verdana"), 9));
    legend->setStyleSheet(QStringLiteral("color: #10243f;"));
    layout->addWidget(legend);

    // Two columns: 1 to 7 down the left, 8 to 14 down the right.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(8);
    QFont boxFont(QStringLiteral("Verdana"), 10);
    // Box n goes to row (n - 1) % 7 and column (n - 1) / 7. For example, n = 8 gives row 0, column
    // 1, the top of the right column.
    for (int n = 1; n <= allergens::count; ++n) {
        auto *box = new AllergenBox(allergens::boxText(n), this);
        // The number is zero-padded to two digits: n = 3 gives chkAllergene03.
        box->setObjectName(QStringLiteral("chkAllergene%1").arg(n, 2, 10, QLatin1Char('0')));
        // Only declaring mode offers the partial state. The same flag decides which cycle
        // nextCheckState follows.
        box->setTristate(declaring);
        box->setFont(boxFont);
        box->setStyleSheet(QStringLiteral("QCheckBox { color: #10243f; }"));
        grid->addWidget(box, (n - 1) % 7, (n - 1) / 7);
        m_boxes.append(box);
    }
    layout->addLayout(grid, 1);

    auto *buttons = new QHBoxLayout;
    auto *annulla =
        dialogparts::button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    auto *nessuno =
        dialogparts::button(QStringLiteral("btnNessuno"), QStringLiteral("Nessun allergene"), this);
    auto *applica =
        dialogparts::button(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
    buttons->addWidget(annulla);
    buttons->addStretch(1);
    buttons->addWidget(nessuno);
    buttons->addWidget(applica);
    layout->addLayout(buttons);

    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(applica, &QPushButton::clicked, this, &QDialog::accept);
    // This only clears the boxes and does not close the dialog. In declaring mode, applying
    // afterwards returns a declared Declaration with every allergen absent.
    connect(nessuno, &QPushButton::clicked, this, [this] {
        for (QCheckBox *box : std::as_const(m_boxes))
            box->setCheckState(Qt::Unchecked);
    });
}

// A not-declared declaration leaves every box clear, which looks the same on screen as "declared,
// none". In excluding mode traces show as ticked, because a two-state box has no partial state.
void TfrmAllergeni::setDeclaration(const allergens::Declaration &declaration)
{
    for (int n = 1; n <= allergens::count; ++n) {
        Qt::CheckState s = Qt::Unchecked;
        if (declaration.declared && declaration.state(n) == State::Contained)
            s = Qt::Checked;
        else if (declaration.declared && declaration.state(n) == State::Traces)
            s = m_mode == Mode::Declare ? Qt::PartiallyChecked : Qt::Checked;
        m_boxes[n - 1]->setCheckState(s);
    }
}

allergens::Declaration TfrmAllergeni::declaration() const
{
    // Starting from none() makes the result always declared, even with every box clear, so a
    // not-declared value never comes back from the dialog.
    allergens::Declaration d = allergens::Declaration::none();
    for (int n = 1; n <= allergens::count; ++n) {
        switch (m_boxes[n - 1]->checkState()) {
        case Qt::Checked:
            d.set(n, State::Contained);
            break;
        case Qt::PartiallyChecked:
            d.set(n, State::Traces);
            break;
        case Qt::Unchecked:
            break;
        }
    }
    return d;
}

// Numbers outside 1..14 are never matched and so are ignored. Duplicates make no difference.
void TfrmAllergeni::setExcluded(const QList<int> &numbers)
{
    for (int n = 1; n <= allergens::count; ++n)
        m_boxes[n - 1]->setCheckState(numbers.contains(n) ? Qt::Checked : Qt::Unchecked);
}

QList<int> TfrmAllergeni::excluded() const
{
    QList<int> numbers;
    // Any state other than clear counts. The numbers come out ascending because the loop runs from
    // 1 to 14.
    for (int n = 1; n <= allergens::count; ++n)
        if (m_boxes[n - 1]->checkState() != Qt::Unchecked)
            numbers.append(n);
    return numbers;
}

std::optional<allergens::Declaration> TfrmAllergeni::declare(QWidget *parent,
                                                             const allergens::Declaration &current)
{
    TfrmAllergeni dialog(Mode::Declare, parent);
    dialog.setDeclaration(current);
    // Anything other than acceptance, whether "Annulla" or closing the window, gives nullopt and
    // discards the boxes.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.declaration();
}

std::optional<QList<int>> TfrmAllergeni::exclude(QWidget *parent, const QList<int> &current)
{
    // The excluding dialog uses two-state boxes, so every number that comes back was ticked.
    TfrmAllergeni dialog(Mode::Exclude, parent);
    dialog.setExcluded(current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.excluded();
}
