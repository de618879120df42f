/*
 * Adds an allergen-exclusion criterion to finds over the recipe archive. It consists of a row
 * widget holding the chosen allergen numbers and a filter built from those numbers.
 * allergenCriterion pairs the row with a lambda that reads row->avoided() only when called, so
 * each search uses the choice at that moment. Each filter built reads the allergen table once.
 */
#include "recipes/AllergenCriterion.h"

#include "archive/DialogParts.h"
#include "recipes/AllergenFile.h"
#include "recipes/Allergeni.h"
#include "recipes/Allergens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace recipes {

QString avoidedText(const QList<int> &avoided)
{
    // With no allergens chosen the label is empty; otherwise it shows "Senza: " followed by the
    // numbers as allergens::numberList writes them.
    return avoided.isEmpty() ? QString()
                             : QStringLiteral("Senza: ") + allergens::numberList(avoided);
}

std::function<bool(qint64)> allergenFilter(const QList<int> &avoided)
{
    // An empty std::function stands for no filtering at all.
    if (avoided.isEmpty())
        return {};
    // The table is read once, when the filter is built, and captured by value. Changes to the file
    // during a search are not seen.
    return [table = AllergenTable::read(), avoided](qint64 position) {
        return allergens::safeWithout(table.at(position), avoided);
    };
}

FindExtraCriterion allergenCriterion(QWidget *page)
{
    auto *row = new AllergenCriterionRow(page);
    // The row is parented to the page, and the lambda keeps only a raw pointer to it, so the
    // filter must not be called after the page is destroyed.
    return {row, [row] { return allergenFilter(row->avoided()); }};
}

} // namespace recipes

AllergenCriterionRow::AllergenCriterionRow(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    auto *button = dialogparts::button(QStringLiteral("btnSenzaAllergeni"),
                                       QStringLiteral("Senza allergeni…"), this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblSenzaAllergeni"));
    m_label->setFont(QFont(QStringLiteral("Verdana"), 10, QFont::Bold));
    layout->addWidget(button);
    layout->addWidget(m_label, 1);
    connect(button, &QPushButton::clicked, this, &AllergenCriterionRow::btnSenzaAllergeniClick);
}

void AllergenCriterionRow::setAvoided(const QList<int> &avoided)
{
    m_avoided = avoided;
    // The stored list and the label are updated together so the label always shows the choice the
    // filter will use.
    m_label->setText(recipes::avoidedText(avoided));
}

void AllergenCriterionRow::btnSenzaAllergeniClick()
{
    // exclude yields nothing when the user cancels, leaving the previous choice untouched.
    if (const std::optional<QList<int>> chosen = TfrmAllergeni::exclude(window(), m_avoided))
        setAvoided(*chosen);
}
