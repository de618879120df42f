#include "recipes/AllergenFile.h"

#include "archive/ArchiveError.h"
#include "archive/FileLock.h"
#include "archive/RecordFile.h"
#include "core/ProgramFolder.h"
#include "recipes/RecipeRecord.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace recipes {

namespace {

// One entry: the stored declaration (14 characters) and its spare bytes.
const RecordLayout &allergenLayout()
{
    static const RecordLayout layout(FieldEncoding::ZeroTerminated, {{"Allergeni", 15}});
    return layout;
}

allergens::Declaration decodeEntry(const char *entry)
{
    return allergens::decode(allergenLayout().rawBytes(entry, 0));
}

QString dishKey(const QString &name)
{
    return trimField(name).toCaseFolded();
}

// A quick sieve over the archive's bytes, so that only a few recipe names are decoded and folded:
// a key's length and, where the key has an ASCII character, that character (0 elsewhere). Case
// folding keeps a name's length, and no character of code page 1252 above ASCII folds to ASCII,
// so a recipe whose key is the dish's has trimmed bytes as long that agree with the sieve without
// regard to ASCII case.
QByteArray sieveOf(const QString &key)
{
    QByteArray sieve(key.size(), '\0');
    for (qsizetype i = 0; i < key.size(); ++i)
        if (key.at(i).unicode() < 0x80)
            sieve[i] = char(key.at(i).unicode());
    return sieve;
}

bool mayMatch(QByteArrayView trimmed, const QByteArray &sieve)
{
    if (trimmed.size() != sieve.size())
        return false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char want = sieve.at(i);
        if (want == 0)
            continue;
        char c = trimmed.at(i);
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != want)
            return false;
    }
    return true;
}

} // namespace

QString allergenFilePath()
{
    return brisvola::programFile(QStringLiteral("Allergeni.dat"));
}

allergens::Declaration readAllergens(qint64 position)
{
    const auto entry = RecordFile(allergenFilePath(), allergenLayout()).readIfPresent(position);
    return entry ? decodeEntry(entry->bytes().constData()) : allergens::Declaration();
}

void writeAllergens(qint64 position, const allergens::Declaration &declaration)
{
    // Nothing to say over nothing said: a folder where allergens were never declared gets no
    // file (and a read-only one no failure).
    if (!declaration.declared && !readAllergens(position).declared)
        return;
    Record entry(allergenLayout());
    entry.setText(0, QString::fromLatin1(allergens::encode(declaration)));
    RecordFile(allergenFilePath(), allergenLayout()).put(position, entry);
}

AllergenTable AllergenTable::read()
{
    QFile file(allergenFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    try {
        const FileLock lock(file, FileLock::Mode::Shared);
        return AllergenTable(file.readAll());
    } catch (const ArchiveError &) {
        return {};
    }
}

qint64 AllergenTable::count() const
{
    return m_bytes.size() / allergenLayout().recordSize();
}

allergens::Declaration AllergenTable::at(qint64 position) const
{
    if (position < 1 || position > count())
        return {};
    return decodeEntry(m_bytes.constData() + (position - 1) * allergenLayout().recordSize());
}

std::vector<DishRecipes> findDishes(const QStringList &dishNames, int capacity)
{
    // The dishes by key; each collects the declarations of its recipes.
    QHash<QString, QList<int>> dishesByKey;
    for (int i = 0; i < dishNames.size(); ++i) {
        const QString key = dishKey(dishNames.at(i));
        if (!key.isEmpty())
            dishesByKey[key].append(i);
    }
    std::vector<QList<allergens::Declaration>> found(dishNames.size());
    std::vector<QList<qint64>> positions(dishNames.size());
    if (!dishesByKey.isEmpty()) {
        const RecordLayout &layout = recipeLayout();
        const int name = layout.field("Nome");
        const AllergenTable table = AllergenTable::read();
        QList<QByteArray> sieves;
        for (auto it = dishesByKey.cbegin(); it != dishesByKey.cend(); ++it)
            sieves.append(sieveOf(it.key()));
        try {
            RecordFile(archivePath(), layout).scan([&](qint64 position, const RecordView &recipe) {
                const QByteArrayView bytes = recipe.rawBytes(name);
                const QByteArrayView trimmed = trimField(bytes);
                if (bytes.size() <= capacity &&
                    std::none_of(sieves.cbegin(), sieves.cend(),
                                 [trimmed](const QByteArray &s) { return mayMatch(trimmed, s); }))
                    return true;
                const QString raw = recipe.rawText(name);
                QString key = dishKey(raw);
                auto dishes = dishesByKey.constFind(key);
                if (dishes == dishesByKey.cend() && raw.size() > capacity)
                    dishes = dishesByKey.constFind(dishKey(raw.left(capacity)));
                if (dishes != dishesByKey.cend())
                    for (int i : *dishes) {
                        found[i].append(table.at(position));
                        positions[i].append(position);
                    }
                return true;
            });
        } catch (const ArchiveError &) {
            return std::vector<DishRecipes>(dishNames.size());
        }
    }
    std::vector<DishRecipes> result;
    result.reserve(found.size());
    for (size_t i = 0; i < found.size(); ++i)
        result.push_back(
            {allergens::combined(found[i]), int(found[i].size()), std::move(positions[i])});
    return result;
}

std::vector<allergens::Declaration> dishAllergens(const QStringList &dishNames, int capacity)
{
    std::vector<allergens::Declaration> result;
    for (const DishRecipes &dish : findDishes(dishNames, capacity))
        result.push_back(dish.allergens);
    return result;
}

} // namespace recipes
