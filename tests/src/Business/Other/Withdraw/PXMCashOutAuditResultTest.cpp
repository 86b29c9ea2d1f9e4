/*
 * Checks how a withdrawal's status becomes the audit screen's three progress steps and its remark,
 * using static functions that need no open screen. Both can carry the same estimate text, which
 * has a test of its own. The remaining tests cover the route that creates the screen from an order
 * number and the reading of withdrawal records from JSON. Expected texts are looked up by key, so
 * the checks are about which text is chosen and not about its wording.
 */
#include "Business/Other/Withdraw/VC/Audit/PXMCashOutAuditResultVC.h"

#include "Business/Other/Quel/VW/Audit/PXMAuditResultTable.h"
#include "Business/Other/Quel/VW/Audit/PXMAuditStepModel.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using VC = PXMCashOutAuditResultVC;

// Sets just the two fields that these tests vary; leaving out the reason gives a record with none.
PXMCashOutRecordDTO cashOutWithdrawalIn(std::optional<std::string> status, std::optional<std::string> failReason = {}) {
    PXMCashOutRecordDTO record;
    record.status = std::move(status);
    record.failReason = std::move(failReason);
    return record;
}

std::string cashOutKey(const char* name) { return BundleEx::localized(name); }

// Submitted is always done; the second and third steps follow the status.
TEST(PXMCashOutAuditResultTest, TheStepsFollowTheStatus) {
    // The states are the step model's status as plain numbers. While the second step is at 2 it
    // carries the estimate and the third waits at 0 without an image. Once the second is at 1 the
    // estimate is gone and the third shows the outcome, 2 with the success icon or 3 with the
    // error icon.
    struct Case {
        std::optional<std::string> status;
        const char* secondTitle;
        int64_t secondState;
        bool secondHasEstimate;
        const char* thirdTitle;
        int64_t thirdState;
        const char* thirdImage;
    };
    // The count of minutes passed here does not matter, since the estimate is the same for every
    // count tried further down.
    const std::string estimate = VC::calcuteRemainTimeWithMinutes(0);
    const Case cases[] = {
        {std::nullopt, "Recharge_History_StatusReview", 2, true, "WithDraw_Step_AuditComplete", 0, ""},
        {"", "Recharge_History_StatusReview", 2, true, "WithDraw_Step_AuditComplete", 0, ""},
        {"ORDER", "Recharge_History_StatusReview", 2, true, "WithDraw_Step_AuditComplete", 0, ""},
        {"WAIT", "Recharge_History_StatusReview", 2, true, "WithDraw_Step_AuditComplete", 0, ""},
        {"VERIFY_PASS", "Recharge_History_StatusReview", 2, true, "WithDraw_Step_AuditComplete", 0, ""},
        {"PROCESSING", "Withdrawal_History_Paying", 2, true, "WithDraw_Step_AuditComplete", 0, ""},
        {"SUCCESS", "Recharge_History_StatusReview", 1, false, "WithDraw_Step_Success", 2, PXMAuditResultTable::kSuccessIcon},
        {"REFUNDED", "Withdrawal_History_refunding", 1, false, "Recharge_History_StatusRefunded", 3, PXMAuditResultTable::kErrorIcon},
        {"TIMEOUT", "Recharge_History_StatusReview", 1, false, "WithDraw_Step_Faile", 3, PXMAuditResultTable::kErrorIcon},
        {"FAIL", "Recharge_History_StatusReview", 1, false, "WithDraw_Step_Faile", 3, PXMAuditResultTable::kErrorIcon},
        {"CANCEL", "Recharge_History_StatusReview", 1, false, "WithDraw_Step_Faile", 3, PXMAuditResultTable::kErrorIcon},
        // A status the app does not know is neither paid nor failed: in progress.
        {"SOMETHING_NEW", "WithDraw_Step_Dealing", 2, true, "WithDraw_Step_AuditComplete", 0, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.status.value_or("(none)"));
        const auto steps = VC::stepsWithInfoModel(cashOutWithdrawalIn(test.status));
        // Stops the test when the count is wrong, because the checks below index up to steps[2]
        // and would read past the end.
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_EQ(steps[0].title, cashOutKey("WithDraw_Step_Init"));
        EXPECT_EQ(steps[0].status, PXMAuditStepStatusDone);
        EXPECT_EQ(steps[0].textColor, PXMThemeManager::sharedManager().subtitleColor);
        EXPECT_EQ(steps[1].title, cashOutKey(test.secondTitle));
        EXPECT_EQ(steps[1].status, test.secondState);
        // One flag drives both the explanation and the progress icon, so a step that shows one
        // without the other fails.
        EXPECT_EQ(steps[1].content,
                  test.secondHasEstimate ? stringWithFormat(cashOutKey("WithDraw_Step_DealingTips"), {estimate}) : "");
        EXPECT_EQ(steps[1].imageName, test.secondHasEstimate ? PXMAuditResultTable::kProgressIcon : "");
        EXPECT_EQ(steps[2].title, cashOutKey(test.thirdTitle));
        EXPECT_EQ(steps[2].status, test.thirdState);
        EXPECT_EQ(steps[2].imageName, test.thirdImage);
        EXPECT_EQ(steps[2].content, "") << "the last step never explains";
    }
}

// In review the remark names the estimate; a failure gives the server's
// reason in red; a refund says so, with the reason on a line of its own
// when there is one; otherwise there is no remark.
TEST(PXMCashOutAuditResultTest, TheRemarkFollowsTheStatus) {
    const std::string estimate = VC::calcuteRemainTimeWithMinutes(0);
    const std::string reviewing = stringWithFormat(cashOutKey("WithDraw_Dealing_Remark"), {estimate});
    const std::string refunded = cashOutKey("WithDraw_Failed_Refunded_Remark");
    // The last field tells whether the final character is red. That is enough for a refund with a
    // reason, where the plain sentence comes first and the red reason after it.
    struct Case {
        std::optional<std::string> status;
        std::optional<std::string> reason;
        std::string remark;
        bool endsRed;
    };
    // A reason sent with WAIT or SUCCESS is ignored. An empty refund reason counts as none, so no
    // stray line break follows the sentence. PROCESSING and an unknown status give no remark,
    // although their second step does show the estimate.
    const Case cases[] = {
        {"", std::nullopt, reviewing, false},          {"WAIT", "ignored", reviewing, false},
        {"FAIL", "Name mismatch", "Name mismatch", true}, {"CANCEL", std::nullopt, "", true},
        {"REFUNDED", std::nullopt, refunded, false},    {"REFUNDED", "", refunded, false},
        {"REFUNDED", "Bank returned it", refunded + "\nBank returned it", true},
        {"SUCCESS", "x", "", false},                   {"PROCESSING", std::nullopt, "", false},
        {"UNHEARD_OF", std::nullopt, "", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.status.value_or("") + "/" + test.reason.value_or("(none)"));
        const auto remark = VC::remarkWithInfoModel(cashOutWithdrawalIn(test.status, test.reason));
        EXPECT_EQ(remark.string(), test.remark);
        // An empty remark has no last character, and length() - 1 would be no valid index, so the
        // colour is looked at only when there is text.
        if (remark.string().empty()) continue;
        const auto& last = remark.attributesAt(remark.length() - 1);
        // Comparing the two truth values checks both directions: red where it is due and not red
        // where it is not.
        EXPECT_EQ(last.foregroundColor == PXMAuditStepModel::failedColor(), test.endsRed);
    }
}

TEST(PXMCashOutAuditResultTest, TheEstimateIsTheSameWhateverTheArrivalTime) {
    const std::string expected = "1-3 " + cashOutKey("WorkingDay(s)");
    // Even 100000 minutes, about 69 days, and a negative count give the fixed range of 1-3 working
    // days.
    for (const int64_t minutes : {int64_t{0}, int64_t{-5}, int64_t{90}, int64_t{100000}}) {
        EXPECT_EQ(VC::calcuteRemainTimeWithMinutes(minutes), expected) << minutes;
    }
}

// The route needs the withdrawal's number.
TEST(PXMCashOutAuditResultTest, TheRouteWithoutAnOrderNumberOpensNothing) {
    // No query at all, a query without the key and an empty number all end in a null screen, so
    // whoever opens the route has to handle null.
    EXPECT_EQ(VC::instanceWithParms(std::nullopt), nullptr);
    EXPECT_EQ(VC::instanceWithParms(PXMURLQueryHelper::QueryDic{}), nullptr);
    EXPECT_EQ(VC::instanceWithParms(PXMURLQueryHelper::QueryDic{{"orderNo", ""}}), nullptr);
    const auto screen = VC::instanceWithParms(PXMURLQueryHelper::QueryDic{{"orderNo", "W900001"}});
    // Must stop here on null, as the next lines read through the pointer.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->orderNo(), "W900001");
    EXPECT_TRUE(screen->hidesBottomBarWhenPushed());
}

// The records read every field by name; a withdrawal without "cancelAble"
// cannot be revoked.
TEST(PXMCashOutAuditResultTest, TheFundingRecordsReadTheirFields) {
    const auto withdrawal = PXMBaseDTO::modelWithJSONString<PXMCashOutRecordDTO>(
        R"({"withdrawNo":"W1","status":"WAIT","createTime":1765000000000,"withdrawMoney":"100"})");
    ASSERT_TRUE(withdrawal);
    // The flag is absent from this JSON, and the default has to be false so that revoking is
    // offered only when the server says so.
    EXPECT_FALSE(withdrawal->cancelAble);
    EXPECT_EQ(withdrawal->withdrawNo, "W1");
    // The time is held as a double, which is exact for whole numbers up to 2^53, about 9.0e15, so
    // this value loses nothing.
    EXPECT_DOUBLE_EQ(withdrawal->createTime, 1765000000000.0);
    const auto revocable = PXMBaseDTO::modelWithJSONString<PXMCashOutRecordDTO>(R"({"cancelAble":true})");
    EXPECT_TRUE(revocable->cancelAble);
}

}  // namespace
