/*
 * Keeps a period's price range in step with the current price, and passes decoded prices through
 * the same setters as live ones.
 */
#include "Business/Quotation/Model/PXMSymbolPriceRiseFallDTO.h"

#include "Extension/NSString+Decimal.h"

namespace {

double valueOf(const std::optional<std::string>& text) { return text ? doubleValueOf(*text) : 0; }

std::optional<std::string> normalised(const std::optional<std::string>& price) {
    // Adding to "0" is what normalises the text: "1.2300" comes out as "1.23".
    return calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, "0", price);
}

}  // namespace

void PXMSymbolPriceRiseFallDTO::setCurrentPrice(const std::optional<std::string>& price) {
    currentPrice_ = price;
    const double value = valueOf(price);
    // With a range of 1.10 to 1.20, a price of "1.25" becomes the upper bound and leaves the lower
    // one.
    if (valueOf(maxPrice_) < value) maxPrice_ = price;
    if (valueOf(minPrice_) > value) minPrice_ = price;
}

void PXMSymbolPriceRiseFallDTO::setMaxPrice(const std::optional<std::string>& price) { maxPrice_ = normalised(price); }

void PXMSymbolPriceRiseFallDTO::setMinPrice(const std::optional<std::string>& price) { minPrice_ = normalised(price); }

void PXMSymbolPriceRiseFallDTO::describeFields(Fields& fields) {
    fields("c", c);
    fields("currentPrice", currentPrice_);
    fields("maxPrice", maxPrice_);
    fields("minPrice", minPrice_);
    fields("minute", minute);
    fields("openPrice", openPrice);
    fields("volatility", volatility);
    fields("t", t);
}

void PXMSymbolPriceRiseFallDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    // The reader stored the three prices raw; set them again, in field
    // order, as a server record would be: only the keys the answer has.
    const auto current = currentPrice_;
    const auto max = maxPrice_;
    const auto min = minPrice_;
    // The bounds are cleared so that the current price is not measured against raw or earlier
    // ones. It goes in first and may set a bound, which a sent bound then replaces: a current
    // price of "1.25" with a maxPrice of "1.2000" ends at "1.2".
    maxPrice_.reset();
    minPrice_.reset();
    if (json.contains("currentPrice")) setCurrentPrice(current);
    if (json.contains("maxPrice")) setMaxPrice(max);
    if (json.contains("minPrice")) setMinPrice(min);
}
