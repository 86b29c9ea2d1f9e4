/*
 * Pins down two decisions of a quick deal with no network involved: what must happen before a
 * request may go out, and where the answer about coupons leads. The route functions are called
 * directly with flags and literal JSON, and `answer` turns each body into the mapped result they
 * take. A coupon counts as usable here just when it has both an id and an amount.
 */
#include "Business/Home/Manager/PXMQuickDealManager.h"
#include "Business/User/Coupon/DTO/PXMCouponsForTradeDTO.h"
#include "Request/PXMResponseResult.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Route = PXMQuickDealManager::Route;

// The second argument stays empty, so a refusal or a failure can come from the body alone. The
// mapping names the DTO that `data` is read into.
PXMResponseResult answer(const std::string& body) {
    auto result = PXMResponseResult::responseResultWithOCResponseObject(body, std::nullopt);
    result.mapResponseData(PXMResponseResult::modelClass<PXMCouponsForTradeDTO>());
    return result;
}

TEST(PXMQuickDealManagerTest, SignInThenAccountBeforeAnyRequest) {
    // Being signed out wins whatever the account flag says. An empty optional means that nothing
    // stands in the way of the request.
    EXPECT_EQ(PXMQuickDealManager::routeBeforeRequest(false, false), Route::signIn);
    EXPECT_EQ(PXMQuickDealManager::routeBeforeRequest(false, true), Route::signIn);
    EXPECT_EQ(PXMQuickDealManager::routeBeforeRequest(true, false), Route::noAccount);
    EXPECT_EQ(PXMQuickDealManager::routeBeforeRequest(true, true), std::nullopt);
}

TEST(PXMQuickDealManagerTest, CouponAnswerChoosesTheTicket) {
    struct Case {
        const char* name;
        const char* body;
        bool pending;
        Route route;
    };
    const char* twoCoupons =
        R"({"code":200,"msg":"success","data":[{"id":"RP-1","rewardMoney":"10.50","name":"A","expireTime":1},)"
        R"({"id":"RP-2","rewardMoney":"100","name":"B","expireTime":2}]})";
    // A pending order goes to the sheet even with the two coupons that send a market order to the
    // ticket. An accepted answer without a usable coupon is no failure either; code 500 and an
    // empty body are.
    const Case cases[] = {
        {"coupons with a market order", twoCoupons, false, Route::couponTicket},
        {"coupons with a pending order", twoCoupons, true, Route::sheet},
        {"empty list", R"({"code":200,"msg":"success","data":[]})", false, Route::sheet},
        {"no data", R"({"code":200,"msg":"success"})", false, Route::sheet},
        {"coupon without id", R"({"code":200,"data":[{"rewardMoney":"5"}]})", false, Route::sheet},
        {"coupon without amount", R"({"code":200,"data":[{"id":"RP-3"}]})", false, Route::sheet},
        {"refused request", R"({"code":500,"msg":"Busy"})", false, Route::failed},
        {"no answer", "", false, Route::failed},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(PXMQuickDealManager::routeForCouponAnswer(answer(each.body), each.pending), each.route);
    }
}

TEST(PXMQuickDealManagerTest, OnlyCouponsAnOrderCanCarryAreOffered) {
    const auto coupons = PXMQuickDealManager::usableCoupons(
        answer(R"({"code":200,"data":[{"id":"RP-1","rewardMoney":"5","mark":{"markTitle":"Cover"}},)"
               R"({"id":"","rewardMoney":"5"},{"id":"RP-2"}]})"));
    // The size check must stop the test, since front() on an empty list is undefined. RP-2 drops
    // out for its missing amount, the entry before it for its empty id.
    ASSERT_EQ(coupons.size(), 1u);
    EXPECT_EQ(coupons.front()->id, "RP-1");
    ASSERT_TRUE(coupons.front()->u_mark);
    EXPECT_EQ(coupons.front()->u_mark->markTitle, "Cover");
}

}  // namespace
