#pragma once

#include "recipes/RecipeCard.h"

class TfrmRicette;

// What the recipe dialogs take from the recipe window.
namespace recipes {

// The values of a recipe window's controls as they stand now, trimmed, by field name (empty
// texts when there is no window).
recipecard::Values screenValues(TfrmRicette *window);

} // namespace recipes
