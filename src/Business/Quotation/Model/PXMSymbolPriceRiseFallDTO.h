#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// The change of a symbol's price over one period (minutes as the server
// names them), with the period's range. The range widens with every live
// price set as the current price.
class PXMSymbolPriceRiseFallDTO : public PXMBaseDTO {
public:
    std::optional<std::string> c;  // the period's close as the server sends it
    std::optional<std::string> minute;
    std::optional<std::string> openPrice;
    std::optional<std::string> volatility;  // change as a ratio
    double t = 0;                           // milliseconds since 1970

    const std::optional<std::string>& currentPrice() const { return currentPrice_; }
    const std::optional<std::string>& maxPrice() const { return maxPrice_; }
    const std::optional<std::string>& minPrice() const { return minPrice_; }

    // Stored as given; a price beyond the range (compared as doubles, an
    // absent bound read as 0) becomes that bound, also as given.
    void setCurrentPrice(const std::optional<std::string>& price);
    // Stored in plain decimal form: trailing zeros go, an empty or absent value is "0".
    void setMaxPrice(const std::optional<std::string>& price);
    void setMinPrice(const std::optional<std::string>& price);

    void describeFields(Fields& fields) override;
    // Filling goes through the setters above, in field order.
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;

private:
    std::optional<std::string> currentPrice_;
    std::optional<std::string> maxPrice_;
    std::optional<std::string> minPrice_;
};
