// The number texts and the amount rules of every app over arbitrary texts.
#include "FuzzInput.h"

#include "archive/NumberText.h"
#include "customers/CustomerRecord.h"
#include "quotes/QuoteTotals.h"
#include "recipes/RecipeRecord.h"
#include "reservations/ReservationRecord.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using fuzzinput::require;
    // The bytes become the text that every rule below is run on, so all checks in this run share
    // one input.
    const QString text = fuzzinput::text(fuzzinput::bytes(data, size));

    if (const std::optional<double> value = numtext::strToFloat(text)) {
        const QString written = numtext::floatToStr(*value);
        // Only finite values must read back. For infinities and NaN the written text is produced
        // but not checked.
        if (std::isfinite(*value))
            require(numtext::strToFloat(written).has_value(), "a written number reads back");
        (void)numtext::amountText(*value);
        // Calls it with n = 0, 1, 2, 3 and 4, five calls in all, on the same value.
        for (int n = 0; n <= 4; ++n)
            (void)numtext::R(*value, n);
    }
    (void)numtext::amountText(text);
    {
        // A stored field is read on its bytes: the same number as its decoded text.
        const QByteArray stored = fuzzinput::bytes(data, size);
        // Both readings must give equal optionals: both empty, or both holding equal numbers.
        require(numtext::strToFloat(QByteArrayView(stored)) ==
                    numtext::strToFloat(cp1252::decode(stored)),
                "a field's bytes read as its text");
    }
    // One selector byte plus the bytes of a double. memcpy copies them because data + 1 need not
    // be aligned for a double, and the bits may give NaN, an infinity or a subnormal.
    if (size >= sizeof(double) + 1) {
        double x;
        std::memcpy(&x, data + 1, sizeof x);
        (void)numtext::floatToStr(x);
        (void)numtext::R(x, data[0] % 6);
    }

    const QString price = quotes::priceRule(text);
    // Each rule must be idempotent: applying it to its own result must change nothing.
    require(quotes::priceRule(price) == price, "the price rule keeps its own result");
    const QString plain = quotes::plainRule(text);
    require(quotes::plainRule(plain) == plain, "the plain rule keeps its own result");
    (void)recipes::normalisePrice(text);
    (void)reservations::normaliseAmount(text);
    // Each of the four customer input rules is run over the same text, with no property checked
    // beyond running without a fault.
    for (auto rule : {customers::InputRule::Free, customers::InputRule::NoOuterBlanks,
                      customers::InputRule::Capitals, customers::InputRule::DigitsOnly})
        (void)customers::applyRule(rule, text);
    return 0;
}
