#pragma once

#include "archive/FindDialog.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

namespace recipes {

// The text beside the allergen button of a recipe find: "Senza: 3, 7"; empty with no choice.
QString avoidedText(const QList<int> &avoided);

// The recipes a guest who must avoid the allergens given may be served, by position in the recipe
// archive: declared, and neither containing nor possibly containing traces of any of them
// (allergens::safeWithout), over Allergeni.dat as it is now, read once. Empty with no choice.
std::function<bool(qint64 position)> allergenFilter(const QList<int> &avoided);

// The allergen criterion of the finds over the recipe archive (recipe find, dish import): its row
// on the criteria page and its filter at each search.
FindExtraCriterion allergenCriterion(QWidget *page);

} // namespace recipes

// The row of the allergen criterion: "Senza allergeni…" (btnSenzaAllergeni) opens the allergens
// dialog over the choice so far, "Applica e chiudi" there makes the new choice, "Annulla" keeps it;
// lblSenzaAllergeni shows it.
class AllergenCriterionRow : public QWidget
{
    Q_OBJECT
public:
    explicit AllergenCriterionRow(QWidget *parent = nullptr);

    const QList<int> &avoided() const { return m_avoided; }
    void setAvoided(const QList<int> &avoided);

public slots:
    void btnSenzaAllergeniClick();

private:
    QList<int> m_avoided;
    QLabel *m_label = nullptr;
};
