#include "recipes/RecipeTargets.h"

#include "archive/ArchiveWindow.h"
#include "recipes/RecipeRecord.h"
#include "recipes/Ricette.h"

namespace recipes {

recipecard::Values screenValues(TfrmRicette *window)
{
    // Read now: the values are the card as it stands when the dialog opens.
    QHash<QString, QString> values;
    const RecordLayout &layout = recipeLayout();
    for (int i = 0; window && i < layout.fieldCount(); ++i) {
        const QString name = QLatin1String(layout.name(i));
        if (QWidget *control = window->findChild<QWidget *>(QStringLiteral("txt") + name))
            values.insert(name, ArchiveWindow::fieldText(control).trimmed());
    }
    return [values](const char *field) { return values.value(QLatin1String(field)); };
}

} // namespace recipes
