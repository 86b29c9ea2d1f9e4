// The decimal parser behind every price, amount and lot, and the price-text helpers on top of it.
#include "Extension/NSString+Decimal.h"
#include "FuzzCheck.h"
#include "Util/Decimal.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool sameValue(const Decimal& a, const Decimal& b) { return a.subtract(b).isZero(); }

void checkNumber(const std::string& text) {
    const Decimal value = Decimal::fromString(text);
    if (value.isNaN()) {
        FUZZ_CHECK(value.toPlainString() == "NaN");
        return;
    }
    // A decimal that parses prints and re-parses to itself.
    const std::string plain = value.toPlainString();
    const Decimal again = Decimal::fromString(plain);
    FUZZ_CHECK(!again.isNaN() && again.toPlainString() == plain && sameValue(again, value));
    FUZZ_CHECK(isPlainDecimalText(plain));
    FUZZ_CHECK(value.isZero() == (plain == "0"));
    FUZZ_CHECK(value.isNegative() == (plain.front() == '-'));
    // Fixed places: the rounded value, with exactly that many digits after the point.
    for (const int scale : {0, 2, 5}) {
        const std::string fixed = value.toFixedString(scale);
        const auto point = fixed.find('.');
        FUZZ_CHECK(scale == 0 ? point == std::string::npos : fixed.size() - point - 1 == std::size_t(scale));
        FUZZ_CHECK(sameValue(Decimal::fromString(fixed), value.rounded(scale, Decimal::RoundingMode::Plain)));
    }
}

void checkPriceTexts(const std::string& one, const std::string& two) {
    // A plain decimal text trims to the same value, still plain.
    if (const auto trimmed = trimmedDecimalText(one)) {
        FUZZ_CHECK(isPlainDecimalText(one) && isPlainDecimalText(*trimmed));
        FUZZ_CHECK(sameValue(Decimal::fromString(*trimmed), Decimal::fromString(one)));
    }
    if (!isPlainDecimalText(one) || !isPlainDecimalText(two)) return;
    const auto sum = calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, one, two);
    const auto difference = calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, one, two);
    FUZZ_CHECK(sum && difference);
    // Within 38 digits the sum is exact: taking the second away again gives the first.
    const Decimal a = Decimal::fromString(one);
    const Decimal b = Decimal::fromString(two);
    if (a.isNaN() || b.isNaN() || *sum == "NaN") return;
    const auto back = calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, *sum, two);
    FUZZ_CHECK(back.has_value());
    if (one.size() < 16 && two.size() < 16) FUZZ_CHECK(sameValue(Decimal::fromString(*back), a));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::string one = provider.ConsumeRandomLengthString(80);
    const std::string two = provider.ConsumeRemainingBytesAsString();
    checkNumber(one);
    checkNumber(two);
    checkPriceTexts(one, two);
    return 0;
}
