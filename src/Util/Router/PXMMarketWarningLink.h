#pragma once

#include "Util/Router/PXMURLQueryHelper.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// What a fired price alert's link carries, read from its query (values
// percent-decoded): the fired alert as a JSON object under "jsonParam", and
// "detailFlag", which a tapped notification adds to open the quote detail.
class PXMMarketWarningLink {
public:
    PXMMarketWarningLink() = delete;

    // The object under "jsonParam"; nothing when it is absent or is no JSON object.
    static std::optional<nlohmann::ordered_json> firedAlertObject(const PXMURLQueryHelper::QueryDic& query);
    // Whether "detailFlag" reads as the whole number 1.
    static bool opensDetail(const PXMURLQueryHelper::QueryDic& query);
};
