#include "recipes/RecipeTargets.h"

#include "archive/ArchiveWindow.h"
#include "recipes/RecipeRecord.h"
#include "recipes/Ricette.h"

namespace recipes {

recipecard::Values screenValues(TfrmRicette *window)
{
    // Read now: the values are the card as it stands when the dialog opens.
    const QHash<QString, QString> values =
        window ? window->archive()->screenTexts(true) : QHash<QString, QString>();
    return [values](const char *field) { return values.value(QLatin1String(field)); };
}

} // namespace recipes
