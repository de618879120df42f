#pragma once

#include "recipes/Allergens.h"

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

// What the printed menu page shows: the texts of the "Scheda Menu" page objects, filled from the
// menu window's values as they stand (saved or not).
namespace menus {

// The menu window's texts by field name ("Titolo", "Nome03", ...).
using MenuValues = QHash<QString, QString>;

// The page's text objects and their texts, in page order: the title; the cover charge line
// ("Coperto:  € " and the charge, nothing without one); the allergen indications and the
// footnote; for each slot its name, description and price ("€ ", the price as typed and a blank;
// nothing without a price). Every value is trimmed. The season, the warnings and the flag are not
// printed.
QList<std::pair<QString, QString>> pageTexts(const MenuValues &menu);

// A dish slot that has a name, and the allergens its recipes declare.
struct SlotAllergens
{
    int slot = 0; // 1..10
    QString name; // trimmed
    allergens::Declaration allergens;
};

// The slots with a name, in slot order, with the allergens of their recipes as the recipe archive
// declares them now: one pass of the archive, the names matched as far as the menu's name field
// holds them (recipes::dishAllergens).
QList<SlotAllergens> slotAllergens(const MenuValues &menu);
QList<allergens::Declaration> declarations(const QList<SlotAllergens> &dishes);

// The allergen indications composed from the menu's dishes (allergens::menuText).
QString composedAllergens(const MenuValues &menu);

} // namespace menus
