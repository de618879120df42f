// The recipes' cost sheets from arbitrary bytes: every entry reads as a sheet whatever it holds,
// and is costed over a small price list with texts for every row.
#include "FuzzInput.h"

#include "recipes/FoodCost.h"
#include "recipes/PriceList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzinput::bytes(data, size);
    pricelist::PriceList list;
    list.ingredients = {{1, QStringLiteral("Farina"), pricelist::kg, QStringLiteral("0,9"),
                         QStringLiteral("100"), QString(), QDate()},
                        {2, QStringLiteral("Latte"), pricelist::litre, QStringLiteral("1,25"),
                         QStringLiteral("95"), QString(), QDate()},
                        {3, QStringLiteral("Uova"), pricelist::piece, QString(),
                         QStringLiteral("100"), QString(), QDate()}};
    const qint64 entry = foodcost::entrySize();
    for (qint64 at = 0; at + entry <= bytes.size(); at += entry) {
        const foodcost::Sheet sheet = foodcost::decodeEntry(bytes.constData() + at);
        const foodcost::Costing c = foodcost::cost(sheet, list, QStringLiteral("10,00"));
        fuzzinput::require(c.any == !sheet.isEmpty(), "a sheet with rows is costed");
        for (int r = 0; r < foodcost::rowCount; ++r)
            fuzzinput::require(c.rows[r].used == !c.rows[r].text.isEmpty(), "row texts");
        fuzzinput::require(c.total >= 0 && !c.stateText().isEmpty(), "figures");
    }
    return 0;
}
