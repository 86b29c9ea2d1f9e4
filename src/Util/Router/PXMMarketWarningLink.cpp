/*
 * Reads a fired alert's values out of an already split query, treating a missing key as an
 * ordinary answer.
 */
#include "Util/Router/PXMMarketWarningLink.h"

#include "Extension/NSString+JSON.h"

#include <cstdlib>

std::optional<nlohmann::ordered_json> PXMMarketWarningLink::firedAlertObject(const PXMURLQueryHelper::QueryDic& query) {
    const auto found = query.find("jsonParam");
    if (found == query.end()) return std::nullopt;
    auto object = zt_objectFromJSONString(found->second);
    if (!object || !object->is_object()) return std::nullopt;
    return object;
}

bool PXMMarketWarningLink::opensDetail(const PXMURLQueryHelper::QueryDic& query) {
    const auto found = query.find("detailFlag");
    // strtoll reads the leading number, so "1" and "01" pass, while "", "true" and "2" do not.
    return found != query.end() && std::strtoll(found->second.c_str(), nullptr, 10) == 1;
}
