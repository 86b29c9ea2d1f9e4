/*
 * Checks what the top-up result page derives from an order: the remaining time, a timeline of
 * three steps, the tip below it and the rewritten contact links, along with the colours a step
 * takes from its state. One builder makes the orders, and static methods of the page turn them
 * into texts and steps that are compared with tables. The remaining time feeds both the timeline
 * and the tip, so a change to its wording shows up in several tests. Expected texts and most
 * colours are read from the language bundle and the theme rather than written out.
 */
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Quel/VW/Audit/PXMAuditResultTable.h"
#include "Business/Other/Quel/VW/Audit/PXMAuditStepModel.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/Url.h"
#include "Extension/NSString+Format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

std::string text(const char* key) { return BundleEx::localized(key); }

// The fail reason is set whatever the status, so the tests can tell which statuses show it and
// which leave it out.
PXMTopUpOrderDetailDTO order(std::optional<std::string> status, int64_t minutes = 0) {
    PXMTopUpOrderDetailDTO order;
    order.orderNo = "D-1";
    order.orderStatus = std::move(status);
    order.expectReceiptTime = minutes;
    order.failReason = "Declined";
    return order;
}

TEST(PXMTopUpAuditResultTest, RemainingTimeIsTwoHoursOrWholeWorkingDays) {
    // From 1 to 119 minutes the text is a flat two hours. From 120 on, minutes are divided by 1440
    // and rounded up: 1440 gives 1 day, 1441 gives 2 and 2881 gives 3. Zero and the negative
    // values down to -1439 give 0 days.
    const std::pair<int64_t, std::string> cases[] = {
        {1, "2" + text("Hours")},           {90, "2" + text("Hours")},          {119, "2" + text("Hours")},
        {120, "1" + text("WorkingDays")},   {1440, "1" + text("WorkingDays")},  {1441, "2" + text("WorkingDays")},
        {2881, "3" + text("WorkingDays")},  {0, "0" + text("WorkingDays")},     {-100, "0" + text("WorkingDays")},
        {-1439, "0" + text("WorkingDays")},
    };
    for (const auto& [minutes, expected] : cases) {
        EXPECT_EQ(PXMTopUpAuditResultVC::calcuteRemainTimeWithMinutes(minutes), expected) << minutes << " minutes";
    }
}

TEST(PXMTopUpAuditResultTest, TheOrderStatusPicksTheTimeline) {
    struct Case {
        std::optional<std::string> status;
        std::string secondTitle;
        std::string secondIcon;
        // States as the table uses them: 0 is a step not reached, 1 a finished one, 2 the current
        // or successful one, and 3 a failed one.
        int64_t secondState;
        std::string thirdTitle;
        std::string thirdIcon;
        int64_t thirdState;
    };
    const std::string dealing = text("Audit_Step_Dealing");
    const std::string result = text("Audit_Step_TopupResult");
    const char* progress = PXMAuditResultTable::kProgressIcon;
    const char* error = PXMAuditResultTable::kErrorIcon;
    // The first step is the same for all statuses, so the table lists just the second and third.
    // While an order is under way or was stopped by a timeout or a cancel, the second step carries
    // the icon and the third stays at 0. Once there is a result, the second step is finished
    // without an icon and the third shows success or failure. A refund reads as a failure here.
    const Case cases[] = {
        {"ORDER", dealing, progress, 2, result, "", 0},
        {"WAIT", dealing, progress, 2, result, "", 0},
        {std::nullopt, dealing, progress, 2, result, "", 0},
        // A passed review and an order being processed are on their way, not failed.
        {"VERIFY_PASS", dealing, progress, 2, result, "", 0},
        {"PROCESSING", dealing, progress, 2, result, "", 0},
        {"SUCCESS", text("Audit_Step_Review"), "", 1, text("Audit_Step_TopupSuccess"),
         PXMAuditResultTable::kSuccessIcon, 2},
        {"TIMEOUT", text("Audit_Step_Overdure"), error, 3, result, "", 0},
        {"CANCEL", text("Audit_Step_Cancel"), error, 3, result, "", 0},
        {"FAIL", text("Audit_Step_Review"), "", 1, text("Audit_Step_TopupFaile"), error, 3},
        {"REFUNDED", text("Audit_Step_Review"), "", 1, text("Audit_Step_TopupFaile"), error, 3},
        // A status the app does not know is neither paid nor failed: in progress.
        // A status the app does not know reads "in progress", as its history row does.
        {"SOMETHING_NEW", text("Funding_Status_InProgress"), progress, 2, result, "", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.status.value_or("<none>"));
        const auto steps = PXMTopUpAuditResultVC::stepsWithInfoModel(order(test.status, 90));
        // The steps are indexed below, so a wrong count has to end the test first.
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_EQ(steps[0].title, text("Audit_Step_Submited"));
        EXPECT_EQ(steps[0].status, 1);
        EXPECT_EQ(steps[1].title, test.secondTitle);
        EXPECT_EQ(steps[1].imageName, test.secondIcon);
        EXPECT_EQ(steps[1].status, test.secondState);
        EXPECT_EQ(steps[2].title, test.thirdTitle);
        EXPECT_EQ(steps[2].imageName, test.thirdIcon);
        EXPECT_EQ(steps[2].status, test.thirdState);
    }
    const auto ordered = PXMTopUpAuditResultVC::stepsWithInfoModel(order("ORDER", 90));
    // The step's text embeds the remaining time, and 90 minutes read as two hours.
    EXPECT_EQ(ordered[1].content, stringWithFormat(text("Audit_Step_DealingTips"), {"2" + text("Hours")}));
    // Without an order the timeline is still built, with the remaining time worked out as for 0
    // minutes.
    const auto none = PXMTopUpAuditResultVC::stepsWithInfoModel(std::nullopt);
    EXPECT_EQ(none[1].content, stringWithFormat(text("Audit_Step_DealingTips"), {"0" + text("WorkingDays")}));
}

TEST(PXMTopUpAuditResultTest, TheTipIsTheTimeLeftOrTheFailureInRed) {
    struct Case {
        const char* status;
        std::string tip;
        bool failure;
    };
    const std::string reviewing = stringWithFormat(text("Audit_Tip_Reviewing"), {"2" + text("Hours")});
    // A refunded order gets neither tip nor failure flag, although the timeline marks its result
    // as failed.
    const Case cases[] = {
        {"ORDER", reviewing, false},  {"PROCESSING", reviewing, false}, {"TIMEOUT", "Declined", true},
        {"FAIL", "Declined", true},   {"CANCEL", "Declined", true},     {"SUCCESS", "", false},
        {"REFUNDED", "", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.status);
        // Starts at the opposite of the expected value, so the check passes only if the method
        // writes the flag in both outcomes, including when it is false.
        bool failure = !test.failure;
        EXPECT_EQ(PXMTopUpAuditResultVC::tipTextWithInfoModel(order(test.status, 90), &failure), test.tip);
        EXPECT_EQ(failure, test.failure);
    }
}

TEST(PXMTopUpAuditResultTest, ContactLinksGetTheOrderMessageAndOnlySafeSchemesOpen) {
    // The message prefilled in the chat, ending in the order number passed to the method.
    const std::string message = text("Audit_Result_Payment_Problem") + ", " + text("Audit_OrderNumber") + ": D-1";
    struct Case {
        const char* name;
        std::optional<std::string> link;
        std::optional<std::vector<core::UrlQueryItem>> items;  // nothing: the link is refused
    };
    // The rewritten link holds one item per name: with a=1 and a=2 the later value stays. Existing
    // text is replaced by the order message, and an item without a value becomes an empty one. The
    // accepted links here use https or whatsapp; plain http and other schemes are refused.
    const Case cases[] = {
        {"sorted names, old text replaced", "https://wa.me/1555?b=2&A=1&text=hi",
         std::vector<core::UrlQueryItem>{{"A", "1"}, {"b", "2"}, {"text", message}}},
        {"no query", "https://wa.me/1555", std::vector<core::UrlQueryItem>{{"text", message}}},
        {"an item without a value", "whatsapp://send?phone",
         std::vector<core::UrlQueryItem>{{"phone", ""}, {"text", message}}},
        {"a later item wins", "https://wa.me/1?a=1&a=2", std::vector<core::UrlQueryItem>{{"a", "2"}, {"text", message}}},
        {"plain http", "http://wa.me/1555", std::nullopt},
        {"a script", "javascript:alert(1)", std::nullopt},
        {"another app", "tg://resolve?domain=x", std::nullopt},
        {"missing", std::nullopt, std::nullopt},
        {"not a link", "::::", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto rewritten = PXMTopUpAuditResultVC::handleLink(test.link, "D-1");
        if (!test.items) {
            EXPECT_FALSE(rewritten.has_value());
            continue;
        }
        ASSERT_TRUE(rewritten.has_value());
        // The result is parsed again and its items compared, so the test fixes names, values and
        // order but not how the characters are escaped in the link.
        const auto url = core::Url::parse(*rewritten);
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->queryItems(), *test.items);
    }
}

// Each step's dot and upper line take its own colour; its lower line the colour of the next step.
TEST(PXMTopUpAuditResultTest, StepColoursFollowTheStates) {
    const auto& theme = PXMThemeManager::sharedManager();
    // A step not yet reached uses the title colour at a fifth of its opacity, so it follows the
    // theme, whereas the green is a fixed value.
    const ui::Color faint = theme.titleColor.withAlpha(0.2);
    const ui::Color green = ui::Color::fromRgbValue(0x1BB35C);
    struct Case {
        int64_t status;
        ui::Color dot;
        ui::Color lineLeadingTo;
        std::optional<ui::Color> title;
    };
    // States 1 and 2 share the green and differ in the title colour. The unknown state 7 still
    // gets a dot and a faint line, but its title has no colour of its own.
    const Case cases[] = {
        {0, faint, faint, theme.subtitleColor},
        {1, green, green, theme.subtitleColor},
        {2, green, green, theme.titleColor},
        {3, PXMAuditStepModel::failedColor(), PXMAuditStepModel::failedColor(), theme.titleColor},
        {7, theme.subtitleColor, faint, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.status);
        EXPECT_EQ(PXMAuditStepModel::dotColorForStatus(test.status), test.dot);
        EXPECT_EQ(PXMAuditStepModel::lineColorLeadingTo(test.status), test.lineLeadingTo);
        EXPECT_EQ(PXMAuditStepModel::step("t", "", "", test.status).textColor, test.title);
    }
}

}  // namespace
