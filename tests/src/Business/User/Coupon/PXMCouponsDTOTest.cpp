/*
 * Checks coupons from received JSON to the texts shown for them: status and reward titles, list
 * paths, amounts, rules text and the time left. Tables drive most tests, and expected titles are
 * looked up by key, so those checks hold in whichever language is active. The countdown takes the
 * current time as an argument, which lets the tests fix it and step right up to each limit. One
 * test switches the language for the whole process and must restore it before others run.
 */
#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Business/User/Coupon/DTO/PXMCouponsForTradeDTO.h"
#include "Business/User/Coupon/Network/PXMCouponsNetwork.h"
#include "Business/User/Coupon/VW/PXMCouponsCountdown.h"
#include "Info/BundleEx.h"
#include "Info/PXMLocalized.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/UserDefaults.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using Json = nlohmann::ordered_json;

// A refused JSON gives a default coupon, whose status and kind are then those of an empty record.
PXMCouponsDTO couponWith(const Json& json) { return PXMBaseDTO::modelWithJSON<PXMCouponsDTO>(json).value_or(PXMCouponsDTO()); }

// In this table a button is enabled exactly when the coupon can be claimed or opens something, and
// no status does both. Statuses 2 and 6 claim, 1 and 7 open.
TEST(PXMCouponsDTOTest, StatusTableGivesNumberButtonStateAndTitle) {
    struct Case {
        const char* status;
        int64_t type;
        bool enabled;
        const char* titleKey;  // "" for no title
        bool claims;
        bool opens;
    };
    // Words match by exact case: "received" gets 0 and no title, the same as an unknown or empty
    // status.
    const Case cases[] = {
        {"INIT", 1, true, "Coupons_Status_Init", false, true},
        {"CAN_RECEIVE", 2, true, "Coupons_Status_Receive", true, false},
        {"RECEIVED", 3, false, "Coupons_Status_Received", false, false},
        {"TIMEOUT", 4, false, "Coupons_Status_Timeout", false, false},
        {"INCOMPLETE", 5, false, "Deposit_H5_Undone", false, false},
        {"LOSS_PROTECTION_CAN_RECEIVE", 6, true, "Coupons_Status_Receive", true, false},
        {"TO_USE", 7, true, "Vouchers_Use", false, true},
        {"USED", 8, false, "Used", false, false},
        {"received", 0, false, "", false, false},
        {"SOMETHING_NEW", 0, false, "", false, false},
        {"", 0, false, "", false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.status);
        const PXMCouponsDTO coupon = couponWith({{"status", each.status}});
        EXPECT_EQ(coupon.statusType(), each.type);
        EXPECT_EQ(coupon.u_isEnabled(), each.enabled);
        // An empty key in the table means that the title itself must be empty, so no lookup is
        // made for it.
        EXPECT_EQ(coupon.u_titleForStatus(), *each.titleKey ? BundleEx::localized(each.titleKey) : "");
        EXPECT_EQ(coupon.isClaimable(), each.claims);
        EXPECT_EQ(coupon.opensAction(), each.opens);
    }
}

// The status number must come from the current text at each call. A number stored at parsing would
// still say claimable after the coupon has been received.
TEST(PXMCouponsDTOTest, ChangedStatusIsReadAfresh) {
    PXMCouponsDTO coupon = couponWith({{"status", "CAN_RECEIVE"}});
    coupon.status = "RECEIVED";
    EXPECT_EQ(coupon.statusType(), PXMCouponsDTO::kStatusReceived);
    EXPECT_FALSE(coupon.u_isEnabled());
}

// Cash and demo bonuses share one title. A kind that is unknown or in lower case gives an empty
// text, and the new-user mark is just as strict about case.
TEST(PXMCouponsDTOTest, KindOfRewardTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"CASH_BONUS", "Ranking_Bonus"}, {"DEMO_ACCOUNT_BONUS", "Ranking_Bonus"}, {"CASH_BACK", "Bonus_CashBack_Title"},
        {"COUPON", "Me_Coupons"},        {"cash_bonus", ""},                      {"GIFT", ""},
    };
    for (const auto& [kind, key] : cases) {
        SCOPED_TRACE(kind);
        const PXMCouponsDTO coupon = couponWith({{"receiveType", kind}});
        EXPECT_EQ(coupon.u_receiveTypeDesc(), *key ? BundleEx::localized(key) : "");
    }
    EXPECT_TRUE(couponWith({{"applicableUserType", "NEW_USER"}}).u_isNewUser());
    EXPECT_FALSE(couponWith({{"applicableUserType", "new_user"}}).u_isNewUser());
}

// The same JSON feeds both types, but its id lands in differently named fields. The expiry is a
// count of milliseconds held as a double, which represents 1700000000000 exactly.
TEST(PXMCouponsDTOTest, IdFillsRedPackageIdHereAndIdOnTheTradeCoupon) {
    const Json json{{"id", "CP-7"}, {"expireTime", 1700000000000.0}, {"rewardMoney", "12.50"}};
    const PXMCouponsDTO coupon = couponWith(json);
    EXPECT_EQ(coupon.redPackageId, "CP-7");
    EXPECT_EQ(coupon.expireTime, 1700000000000.0);
    const auto trade = PXMBaseDTO::modelWithJSON<PXMCouponsForTradeDTO>(json);
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->id, "CP-7");
    EXPECT_FALSE(trade->u_mark) << "a coupon without mark is still accepted";
}

// Types 1 and 2 share the archive path, so the path alone does not tell them apart.
TEST(PXMCouponsDTOTest, ListPathsByType) {
    EXPECT_STREQ(PXMCouponsNetwork::couponsPathForType(0), "/redpackage/available");
    EXPECT_STREQ(PXMCouponsNetwork::couponsPathForType(1), "/redpackage/archive");
    EXPECT_STREQ(PXMCouponsNetwork::couponsPathForType(2), "/redpackage/archive");
}

// The second argument is the least number of decimals: 12.50 loses its zero at 0 and keeps it at
// 2. An empty amount shows dashes, not 0 USD.
TEST(PXMCouponsDTOTest, AmountsFromTheDecimalTextWithEachCallsMinimum) {
    EXPECT_EQ(PXMMarketUtil::currencyString(std::string("12.50"), 0), "12.5 USD");
    EXPECT_EQ(PXMMarketUtil::currencyString(std::string("12.50"), 2), "12.50 USD");
    EXPECT_EQ(PXMMarketUtil::currencyString(std::string("12.50"), 0), "12.5 USD");
    EXPECT_EQ(PXMMarketUtil::currencyString(std::string(""), 0), "--");
}

// Puts the countdown where the localized text has its placeholder. The text must contain one:
// without it find gives npos and replace throws.
std::string expiresAt(const std::string& countdown) {
    std::string format = BundleEx::localized("Expires_At");
    return format.replace(format.find("%@"), 2, countdown);
}

// The same expiry is worded twice: the third argument is true for a row and false for the header.
// From two days left on, the row names a date while the header goes on counting.
TEST(PXMCouponsDTOTest, ExpiryTextOfTheRowAndTheHeader) {
    const double now = 1'700'000'000'000.0;
    struct Case {
        const char* name;
        double left;  // ms from now to the expiry
        std::string row;
        std::string header;
    };
    // 3 days, 4 hours, 5 minutes and 6 seconds, in all 273906000 ms, so each unit has a different
    // figure and a swapped pair would show.
    const double longLeft = 3 * 86'400'000.0 + 4 * 3'600'000.0 + 5 * 60'000.0 + 6'000.0;
    const std::string expiresOn = BundleEx::localized("Expires_On");
    const std::string onDate = std::string(expiresOn).replace(expiresOn.find("%@"), 2, "17 Nov");
    // Part seconds are cut off, not rounded: 172799999 ms reads 1 day, 23:59:59, and 999 ms reads
    // 00:00:00 but is not yet expired. At exactly 0 the text changes to the timeout title. An
    // empty row text marks the cases that show a date.
    const Case cases[] = {
        {"two days", 172'800'000.0, "", expiresAt("2 days, 00:00:00")},
        {"a millisecond less", 172'799'999.0, expiresAt("1 day, 23:59:59"), expiresAt("1 day, 23:59:59")},
        {"1 d 2 h 5 min 3 s", 86'400'000.0 + 2 * 3'600'000.0 + 5 * 60'000.0 + 3'000.0, expiresAt("1 day, 02:05:03"),
         expiresAt("1 day, 02:05:03")},
        {"999 ms", 999.0, expiresAt("00:00:00"), expiresAt("00:00:00")},
        {"at expiry", 0, BundleEx::localized("Coupons_Status_Timeout"), BundleEx::localized("Coupons_Status_Timeout")},
        {"3 d 04:05:06", longLeft, "", expiresAt("3 days, 04:05:06")},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        PXMCouponsDTO coupon;
        coupon.expireTime = now + each.left;
        const std::string row = PXMCouponsCountdown::textForExpire(&coupon, now, true);
        // For a dated row only the words before the date are compared; the date itself is checked
        // once below.
        if (each.row.empty()) {
            EXPECT_EQ(row.find(expiresOn.substr(0, expiresOn.find("%@"))), 0u) << row;
        } else {
            EXPECT_EQ(row, each.row);
        }
        EXPECT_EQ(PXMCouponsCountdown::textForExpire(&coupon, now, false), each.header);
    }
    // This is exactly three days after now, which is 14 Nov 2023 at the same hour, so the row
    // shows a date.
    PXMCouponsDTO dated;
    dated.expireTime = 1'700'259'200'000.0;  // 17 Nov 2023, 22:13:20 UTC
    EXPECT_EQ(PXMCouponsCountdown::textForExpire(&dated, now, true), onDate);
    // With no expiry time set, the coupon's own description is shown instead. A null coupon gives
    // an empty text.
    PXMCouponsDTO open;
    open.expireDesc = "Valid until the task is done";
    EXPECT_EQ(PXMCouponsCountdown::textForExpire(&open, now, true), open.expireDesc);
    EXPECT_EQ(PXMCouponsCountdown::textForExpire(nullptr, now, true), "");
}

// The days are counted in the words each language writes a count of days
// in: one day or several, German with its nouns' capital.
TEST(PXMCouponsDTOTest, TheCountdownsDayWordIsWrittenAsTheLanguageWritesIt) {
    const TemporaryFolder home;
    struct Case {
        const char* language;
        int64_t days;
        const char* expected;
    };
    const Case cases[] = {
        {"en", 1, "Expires in 1 day, 01:59:59"},     {"en", 3, "Expires in 3 days, 01:59:59"},
        {"de", 1, "Noch gültig: 1 Tag, 01:59:59"},    {"de", 3, "Noch gültig: 3 Tage, 01:59:59"},
        {"es", 1, "Vence en 1 día, 01:59:59"},      {"it", 3, "Scade tra 3 giorni, 01:59:59"},
        {"ja", 3, "残り 3日, 01:59:59"},             {"pt-PT", 1, "Expira em 1 dia, 01:59:59"},
    };
    // The added 7199000 ms below are 1 hour, 59 minutes and 59 seconds, one second short of two
    // hours, so only the day count and its wording vary between rows.
    const double now = 1'700'000'000'000.0;
    for (const Case& c : cases) {
        PXMLocalized::sharedInstance().setLanguage(c.language);
        PXMCouponsDTO coupon;
        coupon.expireTime = now + static_cast<double>(c.days) * 86'400'000.0 + 7'199'000.0;
        EXPECT_EQ(PXMCouponsCountdown::textForExpire(&coupon, now, false), c.expected) << c.language;
    }
    // Clears the stored language choice and the one in use, so that the last language of the table
    // does not stay on for later tests.
    core::UserDefaults::standard().removeObjectForKey("appLanguage");
    BundleEx::setLanguage(std::nullopt);
}

// 1e300 ms is far beyond what a 64-bit integer holds, about 9.2e18, and converting such a double
// straight to one is undefined and often gives a negative number. A minus sign in either text
// would betray that.
TEST(PXMCouponsDTOTest, FarFutureExpiryShowsWithoutOverflow) {
    PXMCouponsDTO coupon;
    coupon.expireTime = 1e300;
    const std::string row = PXMCouponsCountdown::textForExpire(&coupon, 1'700'000'000'000.0, true);
    const std::string header = PXMCouponsCountdown::textForExpire(&coupon, 1'700'000'000'000.0, false);
    EXPECT_FALSE(header.empty());
    EXPECT_EQ(header.find('-'), std::string::npos) << header;
    EXPECT_EQ(row.find('-'), std::string::npos) << row;
}

// In these literals a doubled backslash is one character, so the input holds a backslash followed
// by n, not a line break. Each such pair becomes one line break, the last included.
TEST(PXMCouponsDTOTest, RulesTextTurnsBackslashNIntoLineBreaks) {
    PXMCouponsDTO coupon;
    coupon.conditionDescribe = "a\\nb\\n";
    EXPECT_EQ(coupon.u_conditionText(), "a\nb\n");
    // A backslash before another letter stays, and so does one at the very end, where no character
    // follows to look at.
    coupon.conditionDescribe = "path\\x and \\";
    EXPECT_EQ(coupon.u_conditionText(), "path\\x and \\");
}

}  // namespace
