#pragma once

#include "recipes/Allergens.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class Progress;

// Where the recipes' allergens are kept: "Allergeni.dat" in the program folder, beside the recipe
// archive (whose records stay as they are), one entry of 16 bytes per recipe at the recipe's
// position, as the photos are kept. An entry is the stored form of a declaration (Allergens.h)
// followed by zero bytes; a missing file, a missing entry or one that cannot be read means "not
// declared". Reading never creates or changes the file.
namespace recipes {

QString allergenFilePath();

// The recipe at position p (1-based): not declared when the file cannot tell.
allergens::Declaration readAllergens(qint64 position);

// Stores the declaration of the recipe at position p under the file's lock, synced to disk; the
// file grows with empty entries when it is shorter. An ArchiveError leaves it as it was. A recipe
// not declared over an entry that declares nothing writes nothing.
void writeAllergens(qint64 position, const allergens::Declaration &declaration);

// Every entry of the file read in one go (finds): entry p is at(p).
class AllergenTable
{
public:
    AllergenTable() = default;
    // The entries in the bytes of a whole file; a trailing partial entry is not one.
    explicit AllergenTable(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    // The file as it is now; an empty table when it is missing or cannot be read.
    static AllergenTable read();

    qint64 count() const;
    allergens::Declaration at(qint64 position) const;

private:
    QByteArray m_bytes;
};

// The allergens of the dishes named in a document (a menu's slots, a quote's lines), in the order
// given, found in one pass of the recipe archive: a dish is every recipe of the same name, trimmed,
// without regard to case; a dish name that fills the document's field (capacity characters)
// also matches the recipes whose name, cut to that many characters, is the same. Several recipes of
// one name combine as allergens::combined does. A dish without a name, or without a recipe, and
// every dish when the archive cannot be read, is not declared.
std::vector<allergens::Declaration> dishAllergens(const QStringList &dishNames, int capacity);

// The same, also telling how many recipes each dish was found in (0: none, the name matches no
// recipe; the archive that cannot be read finds none).
struct DishRecipes
{
    allergens::Declaration allergens;
    int recipes = 0;
    QList<qint64> positions; // the recipes' positions, ascending
};
std::vector<DishRecipes> findDishes(const QStringList &dishNames, int capacity);

} // namespace recipes
