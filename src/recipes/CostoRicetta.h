#pragma once

#include "recipes/FoodCost.h"
#include "recipes/PriceList.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

// The cost of a recipe (caption " Costo della pietanza"): it takes the recipe's cost sheet and
// gives it back. The portions (txtPorzioni), twenty rows of an ingredient of the price list
// (cmbIngredienteNN, typed with completion or chosen), a quantity (txtQuantitaNN) and its unit
// (cmbUnitaNN), each with its cost or why it has none (lblCostoNN); the total, the portion and the
// food cost against the recipe's sale price, computed again at every change and after the price
// list (btnListino). "Applica e chiudi" gives the sheet back, "Annulla" nothing.
class TfrmCostoRicetta : public QDialog
{
    Q_OBJECT
public:
    TfrmCostoRicetta(const foodcost::Sheet &sheet, const QString &salePrice,
                     QWidget *parent = nullptr);
    ~TfrmCostoRicetta() override;

    // The sheet as the dialog shows it (a row with a name not in the list keeps no ingredient).
    foodcost::Sheet sheet() const;
    const foodcost::Costing &costing() const { return m_costing; }

    void btnListinoClick();
    // Checks the rows; accepts the dialog when every named ingredient is in the list.
    void btnApplicaClick();

    // Opens the dialog over a sheet; the new sheet, or nothing on "Annulla".
    static std::optional<foodcost::Sheet> edit(QWidget *parent, const foodcost::Sheet &sheet,
                                               const QString &salePrice);

    static const QString quantityMessage;
    static const QString portionsMessage;
    static const QString unknownMessage; // %1: the name typed

private:
    struct RowWidgets
    {
        QComboBox *ingredient = nullptr;
        QLineEdit *quantity = nullptr;
        QComboBox *unit = nullptr;
        QLabel *cost = nullptr;
        QString id;           // the ingredient's number, kept while the name shown is the list's
        QString quantityText; // the last valid quantity
    };

    void fillIngredients();
    void ingredientEdited(int row);
    void quantityEdited(int row);
    void portionsEdited();
    void recompute();
    QString idOf(const QString &name) const;

    pricelist::PriceList m_list;
    QString m_salePrice;
    QString m_portionsText;
    QLineEdit *m_portions = nullptr;
    std::array<RowWidgets, foodcost::rowCount> m_rows;
    QLabel *m_total = nullptr;
    QLabel *m_portion = nullptr;
    QLabel *m_foodCost = nullptr;
    foodcost::Costing m_costing;
    bool m_filling = false;
};
