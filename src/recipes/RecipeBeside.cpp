/*
 * Joins a recipe's declared allergens (empty when undeclared), its encoded cost sheet and its raw
 * photo bytes, with line breaks between them, for comparison.
 */
#include "recipes/RecipeBeside.h"

#include "recipes/AllergenFile.h"
#include "recipes/FoodCost.h"
#include "recipes/RecipeRecord.h"

#include <QFile>

namespace recipes {

QByteArray besideBytes(qint64 position)
{
    const allergens::Declaration declared = readAllergens(position);
    QByteArray bytes = declared.declared ? allergens::encode(declared) : QByteArray();
    bytes += '\n' + foodcost::encodeSheet(foodcost::readSheet(position)) + '\n';
    QFile photo(photoPath(position));
    // A missing photo adds nothing.
    if (photo.open(QIODevice::ReadOnly))
        bytes += photo.readAll();
    return bytes;
}

} // namespace recipes
