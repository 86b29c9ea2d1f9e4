// The coupons' pages and detail, and the piggy bank's tasks, notices and
// records into their records, with the texts shown from them.
#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Business/User/Coupon/VW/PXMCouponsCountdown.h"
#include "Business/User/Piggy/Model/PXMUserPiggyBankPostModel.h"
#include "Business/User/Piggy/Model/PXMUserPiggyBankRecordModel.h"
#include "Business/User/Piggy/Model/PXMUserPiggyBankTaskModel.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

constexpr double kFuzzCouponNowMs = 1'700'000'000'000.0;

void checkCoupon(const PXMCouponsDTO& coupon) {
    const int64_t type = coupon.statusType();
    FUZZ_CHECK(type >= 0 && type <= PXMCouponsDTO::kStatusUsed);
    FUZZ_CHECK(coupon.u_titleForStatus().empty() == (type == 0));
    // A button claims or opens, never both, and only when it is enabled.
    FUZZ_CHECK(!(coupon.isClaimable() && coupon.opensAction()));
    FUZZ_CHECK(coupon.u_isEnabled() == (coupon.isClaimable() || coupon.opensAction()));
    for (const bool dates : {true, false}) {
        const std::string expiry = PXMCouponsCountdown::textForExpire(&coupon, kFuzzCouponNowMs, dates);
        if (coupon.expireTime == 0) FUZZ_CHECK(expiry == coupon.expireDesc);
        if (coupon.expireTime != 0) FUZZ_CHECK(!expiry.empty());
    }
    // No two-character line break is left in the rules shown.
    const std::string rules = coupon.u_conditionText();
    FUZZ_CHECK(rules.find("\\n") == std::string::npos);
}

void checkPiggy(const Json& json) {
    const auto task = PXMBaseDTO::modelWithJSON<PXMUserPiggyBankTaskModel>(json);
    FUZZ_CHECK(task.has_value() == json.is_object());
    if (!task) return;
    FUZZ_CHECK(roundTrips(*task));
    const auto post = PXMBaseDTO::modelWithJSON<PXMUserPiggyBankPostModel>(json);
    FUZZ_CHECK(post && roundTrips(*post));
    if (post->nickname) FUZZ_CHECK(post->u_title().find(*post->nickname) != std::string::npos);
    const auto record = PXMBaseDTO::modelWithJSON<PXMUserPiggyBankRecordModel>(json);
    FUZZ_CHECK(record && roundTrips(*record));
}

void checkItem(const Json& json) {
    const auto coupon = PXMBaseDTO::modelWithJSON<PXMCouponsDTO>(json);
    FUZZ_CHECK(coupon.has_value() == json.is_object());
    if (!coupon) return;
    FUZZ_CHECK(roundTrips(*coupon));
    checkCoupon(*coupon);
    // The id travels under "id" and comes back as the same coupon.
    const auto again = PXMBaseDTO::modelWithJSON<PXMCouponsDTO>(coupon->toJSONObject());
    FUZZ_CHECK(again && again->redPackageId == coupon->redPackageId && again->statusType() == coupon->statusType());
    checkPiggy(json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto json = expectedJson<Json>(body);
    if (!json) return 0;
    checkRecordPage<PXMCouponsDTO>(*json, checkItem);
    return 0;
}
