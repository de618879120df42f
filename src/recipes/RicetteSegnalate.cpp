/*
 * Builds the flagged-recipes dialog. It fills a FlaggedConfig with its texts, the recipe layout,
 * the archive path, the flag field and the list line, and hands it to FlaggedListDialog.
 */
#include "recipes/RicetteSegnalate.h"

#include "recipes/RecipeLists.h"
#include "recipes/RecipeRecord.h"

namespace {
FlaggedConfig flaggedRecipes()
{
    FlaggedConfig c;
    c.className = QStringLiteral("TfrmRicetteSegnalate");
    c.caption = QStringLiteral(" Riepilogo ricette segnalate");
    c.heading = QStringLiteral("Riepilogo ricette segnalate");
    c.printTitle = QStringLiteral("Riepilogo ricette segnalate");
    c.layout = &recipes::recipeLayout();
    // Kept as a lambda, so recipes::archivePath() is asked each time it is called rather than
    // fixed when the config is built.
    c.archivePath = [] { return recipes::archivePath(); };
    c.flagField = "Segnalata";
    c.line = recipes::listLine();
    return c;
}
} // namespace

TfrmRicetteSegnalate::TfrmRicetteSegnalate(QWidget *parent)
    : FlaggedListDialog(flaggedRecipes(), parent)
{
}
