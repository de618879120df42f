#pragma once

#include "archive/FindDialog.h"

#include <optional>

// What a dish slot of the menu window receives from a recipe: name, description and price.
struct MenuDish
{
    QString name;
    QString description;
    QString price;
};

// The recipe find: ten criteria and the allergens to avoid (recipes::allergenCriterion), the recipe
// lines sorted by name. A double click gives the recipe back (chosen()): the recipe window (with
// "ricette" in lblMemory) shows it; the menu window (with "menu_01" to "menu_10", for one dish
// slot) takes its dish (menuDish()) into that slot.
class TfrmTrovaRicette : public FindDialog
{
    Q_OBJECT
public:
    explicit TfrmTrovaRicette(QWidget *parent = nullptr);
    QLabel *lblMemory;

    // The dish of the recipe chosen; nothing when the dialog was closed without one.
    std::optional<MenuDish> menuDish() const;

    // Opens the find for dish slot 1..10 of the menu window (keyword "menu_" and two digits)
    // and gives back the dish chosen.
    static std::optional<MenuDish> findDish(QWidget *menuWindow, int slot);
};
