/*
 * Configures the recipe find with the recipe layout, archive path, criteria, list line and the
 * allergen criterion as an extra. It also turns the chosen recipe's name, description and price
 * into a MenuDish for one dish slot of the menu window.
 */
#include "recipes/TrovaRicette.h"

#include "recipes/AllergenCriterion.h"
#include "recipes/RecipeLists.h"
#include "recipes/RecipeRecord.h"

#include <QLabel>

namespace {
FindConfig recipeFind()
{
    FindConfig c;
    c.className = QStringLiteral("TfrmTrovaRicette");
    c.caption = QStringLiteral(" Trova ricette in archivio");
    c.heading = QStringLiteral("Trova ricette in archivio");
    c.printTitle = QStringLiteral("Riepilogo ricette in archivio");
    c.layout = &recipes::recipeLayout();
    c.archivePath = [] { return recipes::archivePath(); };
    c.criteria = recipes::findCriteria();
    c.line = recipes::listLine();
    c.extra = recipes::allergenCriterion;
    return c;
}
} // namespace

TfrmTrovaRicette::TfrmTrovaRicette(QWidget *parent)
    : FindDialog(recipeFind(), parent), lblMemory(memoryLabel())
{
}

std::optional<MenuDish> TfrmTrovaRicette::menuDish() const
{
    if (!chosen())
        return std::nullopt;
    const Record &recipe = chosen()->record;
    return MenuDish{recipe.text("Nome"), recipe.text("Descrizione"), recipe.text("Prezzo")};
}

std::optional<MenuDish> TfrmTrovaRicette::findDish(QWidget *menuWindow, int slot)
{
    TfrmTrovaRicette find(menuWindow);
    // The slot becomes a two-digit keyword: slot 3 gives "menu_03", slot 10 gives "menu_10".
    find.lblMemory->setText(QStringLiteral("menu_%1").arg(slot, 2, 10, QLatin1Char('0')));
    // exec() blocks until the dialog closes, so menuDish() reads the final choice and gives
    // nothing when none was made.
    find.exec();
    return find.menuDish();
}
