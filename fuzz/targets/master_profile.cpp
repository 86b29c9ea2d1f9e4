// A master's profile, his daily results and his portfolio, as the broker
// answers them, and the texts the profile screens work out of them.
#include "Business/Other/Follow/DTO/PXMMasterDailyTradeDataModel.h"
#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterPortfolioModel.h"
#include "Extension/NSString+Decimal.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// "12.34%" or "-0.50%": digits, a point, exactly two digits and a percent sign.
bool isTwoPlacePercent(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos || text.size() != point + 4 || text.back() != '%') return false;
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    if (point == start) return false;
    for (std::size_t at = start; at + 1 < text.size(); ++at) {
        if (at != point && (text[at] < '0' || text[at] > '9')) return false;
    }
    return true;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void checkProfile(const Json& json) {
    const auto profile = PXMBaseDTO::modelWithJSON<PXMMasterInfoDTO>(json);
    FUZZ_CHECK(profile.has_value() == json.is_object());
    if (!profile) return;
    FUZZ_CHECK(roundTrips(*profile));
    // "volume" wins; "totalVolume" stands in only when "volume" is missing.
    if (json.contains("volume") && json["volume"].is_string()) FUZZ_CHECK(profile->volume == json["volume"]);
    FUZZ_CHECK(profile->u_masterType() <= PXMMasterInfoDTO::kMasterTypeBoth);
    // The rate shows as sent when it is a decimal, else as 0%; only a rate above zero gains a "+".
    const std::string rate = profile->rateText();
    FUZZ_CHECK(endsWith(rate, "%") && isPlainDecimalText(rate.substr(0, rate.size() - 1)));
    const std::string signedRate = profile->signedRateText();
    FUZZ_CHECK(signedRate == rate || signedRate == "+" + rate);
    FUZZ_CHECK((signedRate != rate) ==
               (profile->lastProfitPercent && isAboveZeroDecimalText(*profile->lastProfitPercent)));
    // A win rate between 0.00% and 100.00% with two decimals, and a bar share between 0 and 1.
    const std::string winRate = profile->winRateText();
    FUZZ_CHECK(isTwoPlacePercent(winRate) && winRate.front() != '-');
    FUZZ_CHECK(winRate.size() <= 6 || winRate == "100.00%");
    const double bar = profile->winBarRatio();
    FUZZ_CHECK(std::isfinite(bar) && bar >= 0 && bar <= 1);
}

void checkDailyPoints(const Json& json) {
    for (const auto& point : PXMBaseDTO::modelArrayWithJSON<PXMMasterDailyTradeDataModel>(json)) {
        FUZZ_CHECK(roundTrips(point));
        // A point is drawn only with its day and two decimal figures.
        if (point.isUsable()) {
            FUZZ_CHECK(point.time && isPlainDecimalText(*point.profit) && isPlainDecimalText(*point.profitPercent));
        }
    }
}

void checkPortfolio(const Json& json) {
    const auto portfolio = PXMBaseDTO::modelWithJSON<PXMMasterPortfolioModel>(json);
    if (!portfolio) return;
    FUZZ_CHECK(roundTrips(*portfolio));
    for (const auto& category : portfolio->tradeDataListByCategoryCode) {
        const std::string text = category.u_text();
        const std::size_t blank = text.rfind(' ');
        FUZZ_CHECK(blank != std::string::npos && text.substr(0, blank) == category.categoryName.value_or(""));
        FUZZ_CHECK(isTwoPlacePercent(text.substr(blank + 1)));
        const auto value = category.ratioValue();
        FUZZ_CHECK(!value || (std::isfinite(*value) && *value >= 0));
        const double share = category.winShare();
        FUZZ_CHECK(std::isfinite(share) && share >= 0 && share <= 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto json = expectedJson<Json>(body);
    if (!json) return 0;
    checkProfile(*json);
    checkDailyPoints(json->is_array() ? *json : Json::array({*json}));
    checkPortfolio(*json);
    return 0;
}
