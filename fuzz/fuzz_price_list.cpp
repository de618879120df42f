// The ingredient price list from arbitrary bytes: either no list, or a list that is written back
// byte for byte, whose every field passes the checks of its cell, and over which any cost sheet
// is costed without a fault.
#include "FuzzInput.h"

#include "recipes/FoodCost.h"
#include "recipes/PriceList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzinput::bytes(data, size);
    const std::optional<pricelist::PriceList> list = pricelist::decode(bytes);
    if (!list)
        return 0;
    fuzzinput::require(pricelist::encode(*list) == bytes, "read without changing a byte");
    fuzzinput::require(pricelist::validVat(list->saleVat), "sale VAT");
    foodcost::Sheet sheet;
    sheet.portions = QStringLiteral("3");
    int row = 0;
    for (const pricelist::Ingredient &i : list->ingredients) {
        fuzzinput::require(pricelist::validName(i.name) && pricelist::validPrice(i.price) &&
                               pricelist::validYield(i.yield) &&
                               pricelist::validSupplier(i.supplier),
                           "fields");
        fuzzinput::require(list->find(i.id) != nullptr && i.id < list->nextId(), "numbers");
        if (row < foodcost::rowCount) {
            const QString unit = foodcost::rowUnits().at(row % foodcost::rowUnits().size());
            sheet.rows[row++] = {QString::number(i.id), QStringLiteral("1,5"), unit};
        }
    }
    const foodcost::Costing c = foodcost::cost(sheet, *list, QStringLiteral("12,50"));
    fuzzinput::require(!c.stateText().isEmpty() && c.total >= 0, "figures");
    return 0;
}
