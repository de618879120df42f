/*
 * Turns the menu window's values into the texts of the printed page's objects, and finds, for each
 * named dish slot, the allergens the recipe archive declares now. pageTexts maps field names to
 * page object names and formats the cover charge and the prices. slotAllergens gathers the named
 * slots, makes a single call to recipes::dishAllergens with all their names, and pairs the results
 * back by position. declarations and composedAllergens build on that list for the legend and for
 * the window's allergen field.
 */
#include "menus/MenuPage.h"

#include "menus/MenuRecord.h"
#include "recipes/AllergenFile.h"

namespace menus {

QList<std::pair<QString, QString>> pageTexts(const MenuValues &menu)
{
    // A field missing from the hash gives an empty string, so a missing field prints nothing.
    const auto value = [&menu](const QString &field) { return menu.value(field).trimmed(); };
    QList<std::pair<QString, QString>> texts;
    texts.append({QStringLiteral("txtTitolo"), value(QStringLiteral("Titolo"))});
    const QString cover = value(QStringLiteral("Coperto"));
    // A charge of "2,50" becomes "Coperto:  € 2,50"; an empty charge leaves the object's text
    // empty.
    texts.append({QStringLiteral("txtCoperto"),
                  cover.isEmpty() ? QString() : QStringLiteral("Coperto:  € ") + cover});
    texts.append({QStringLiteral("txtAllergeni"), value(QStringLiteral("Allergeni"))});
    texts.append({QStringLiteral("txtNote"), value(QStringLiteral("Note"))});
    for (int k = 1; k <= dishCount; ++k) {
        const QString nn = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        texts.append({QStringLiteral("txtNome") + nn, value(QStringLiteral("Nome") + nn)});
        texts.append(
            {QStringLiteral("txtDescrizione") + nn, value(QStringLiteral("Descrizione") + nn)});
        const QString price = value(QStringLiteral("Prezzo") + nn);
        // A price of "12" becomes "€ 12 " with a trailing blank; an empty price leaves the object
        // empty.
        texts.append(
            {QStringLiteral("txtPrezzo") + nn,
             price.isEmpty() ? QString() : QStringLiteral("€ ") + price + QLatin1Char(' ')});
    }
    return texts;
}

QList<SlotAllergens> slotAllergens(const MenuValues &menu)
{
    QList<SlotAllergens> dishes;
    QStringList names;
    for (int k = 1; k <= dishCount; ++k) {
        const QString name =
            menu.value(QStringLiteral("Nome%1").arg(k, 2, 10, QLatin1Char('0'))).trimmed();
        // Only named slots are kept, in slot order: with slots 2 and 5 named, dishes holds slots 2
        // and 5, and names holds their names in the same order.
        if (!name.isEmpty()) {
            dishes.append({k, name, {}});
            names.append(name);
        }
    }
    // With no named slot, the recipe archive is not read at all.
    if (dishes.isEmpty())
        return dishes;
    const RecordLayout &layout = menuLayout();
    const std::vector<allergens::Declaration> found =
        recipes::dishAllergens(names, layout.length(layout.field("Nome01")));
    for (qsizetype i = 0; i < dishes.size(); ++i)
        dishes[i].allergens = found.at(size_t(i));
    return dishes;
}

QList<allergens::Declaration> declarations(const QList<SlotAllergens> &dishes)
{
    QList<allergens::Declaration> list;
    list.reserve(dishes.size());
    for (const SlotAllergens &dish : dishes)
        list.append(dish.allergens);
    return list;
}

QString composedAllergens(const MenuValues &menu)
{
    return allergens::menuText(declarations(slotAllergens(menu)));
}

} // namespace menus
