#include "recipes/RecipeTargets.h"

#include "archive/ArchiveWindow.h"
#include "recipes/RecipeRecord.h"
#include "recipes/Ricette.h"

namespace recipes {

recipecard::Values screenValues(TfrmRicette *window)
{
    // Read now: the values are the card as it stands when the dialog opens.
    QHash<QString, QString> values;
    if (window) {
        values = window->archive()->screenTexts(true);
        values.insert(QLatin1String(recipecard::allergenValue),
                      allergens::cardLine(window->allergens()));
    }
    return [values](const char *field) { return values.value(QLatin1String(field)); };
}

} // namespace recipes
