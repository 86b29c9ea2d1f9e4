// A fired price alert's link, as its push carries it: the alert under
// "jsonParam" and the detail flag a tapped notification adds.
#include "FuzzCheck.h"
#include "Extension/NSString+JSON.h"
#include "Util/Router/PXMMarketWarningLink.h"
#include "Util/Router/PXMURLQueryHelper.h"
#include "core/Url.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr const char* kFuzzAlarmLink = "vexlin://qzr/market/alarm/detail?jsonParam=";

std::optional<PXMURLQueryHelper::QueryDic> queryOf(const std::string& link) {
    return PXMURLQueryHelper::queryDicFromURL(core::Url::parse(link));
}

// The alert as the server writes it into a link; nothing for one that
// cannot be written as JSON text (a lone surrogate in a text).
std::optional<std::string> alarmLinkWith(const nlohmann::ordered_json& alert) {
    try {
        return std::string(kFuzzAlarmLink) +
               core::Url::percentEncode(alert.dump(), core::Url::queryItemAllowedCharacters());
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string link(reinterpret_cast<const char*>(data), size);
    const auto query = queryOf(link);
    if (!query) return 0;
    const auto alert = PXMMarketWarningLink::firedAlertObject(*query);
    // An alert comes exactly from a "jsonParam" that is a JSON object.
    const auto found = query->find("jsonParam");
    const auto value = found == query->end() ? std::nullopt : zt_objectFromJSONString(found->second);
    FUZZ_CHECK(alert.has_value() == (value && value->is_object()));
    if (!alert) return 0;
    // Written into a fresh link, the alert reads back as itself, and only the
    // added detail flag opens the quote detail.
    const auto rewritten = alarmLinkWith(*alert);
    if (!rewritten) return 0;
    const auto again = queryOf(*rewritten);
    FUZZ_CHECK(again && PXMMarketWarningLink::firedAlertObject(*again) == alert);
    FUZZ_CHECK(!PXMMarketWarningLink::opensDetail(*again));
    const auto tapped = queryOf(*rewritten + "&detailFlag=1");
    FUZZ_CHECK(tapped && PXMMarketWarningLink::opensDetail(*tapped));
    FUZZ_CHECK(PXMMarketWarningLink::firedAlertObject(*tapped) == alert);
    return 0;
}
