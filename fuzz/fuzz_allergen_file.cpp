// The recipes' allergen file from arbitrary bytes: every entry reads as a declaration or as not
// declared, whatever the file holds, and a declaration read is written back the same.
#include "FuzzInput.h"

#include "recipes/AllergenFile.h"
#include "recipes/Allergens.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzinput::bytes(data, size);
    const recipes::AllergenTable table(bytes);
    fuzzinput::require(table.count() == qint64(size / 16), "one entry per 16 bytes");
    const qint64 last = std::min<qint64>(table.count() + 2, 600);
    for (qint64 p = -1; p <= last; ++p) {
        const allergens::Declaration d = table.at(p);
        if (p < 1 || p > table.count())
            fuzzinput::require(!d.declared, "no entry is not declared");
        if (!d.declared) {
            fuzzinput::require(allergens::dishMarks(d) == QStringLiteral("*"),
                               "not declared shows *");
            continue;
        }
        fuzzinput::require(allergens::decode(allergens::encode(d)) == d, "round trip");
        fuzzinput::require(!allergens::stateText(d).isEmpty() && !allergens::cardLine(d).isEmpty(),
                           "texts");
    }
    // The input as one stored entry.
    const allergens::Declaration direct = allergens::decode(bytes);
    fuzzinput::require(!direct.declared || (size == 14 && allergens::encode(direct) == bytes),
                       "only fourteen states declare");
    return 0;
}
