/*
 * Builds the recipe find used to import a dish into a quote line and reads the chosen recipe back.
 * dishImport fills the FindConfig that the FindDialog base is constructed with. After the dialog
 * closes, dish() takes the "Portata", "Nome" and "Prezzo" texts of the chosen record, or gives
 * nothing when no record was chosen.
 */
#include "quotes/ImportaMagazzino.h"

#include "recipes/AllergenCriterion.h"
#include "recipes/RecipeLists.h"
#include "recipes/RecipeRecord.h"

namespace {

FindConfig dishImport()
{
    FindConfig c;
    c.className = QStringLiteral("TfrmImportaMagazzino");
    c.caption = QStringLiteral(" Importa pietanze da archivio ricette");
    c.heading = QStringLiteral("Importa pietanze da archivio ricette");
    c.printTitle = QStringLiteral("Riepilogo ricette in archivio");
    c.layout = &recipes::recipeLayout();
    // The path is a lambda, so the recipe archive's location is asked for each time the find needs
    // it rather than fixed when the dialog is made.
    c.archivePath = [] { return recipes::archivePath(); };
    // The recipe find's criteria and lines.
    c.criteria = recipes::findCriteria();
    c.line = recipes::listLine();
    c.extra = recipes::allergenCriterion;
    c.sorted = true;
    return c;
}

} // namespace

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget *parent) : FindDialog(dishImport(), parent) {}

QString TfrmImportaMagazzino::keyword(int line)
{
    return QStringLiteral("pre_art_%1").arg(line, 2, 10, QLatin1Char('0'));
}

std::optional<QuoteDish> TfrmImportaMagazzino::dish() const
{
    if (!chosen())
        return std::nullopt;
    const Record &recipe = chosen()->record;
    return QuoteDish{recipe.text("Portata"), recipe.text("Nome"), recipe.text("Prezzo")};
}
