/*
 * Pushes the invitees' progress page onto the app's navigation stack and compares what it shows
 * with what the broker was asked. Most tests begin with the header and the first 20 rows loaded,
 * then make the broker slow, failing or malformed and act through the filter chips, the row
 * buttons, a pull-down or further scrolling. They read both sides: records and labels from the
 * page, paths and parameters from the broker's recorded requests. Two tests push the page
 * themselves, because they need something other than a full first load.
 */
#include "support/SampleUserAppTest.h"
#include "support/TestBrokerInvite.h"

#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticeeListDTO.h"
#include "Business/Other/Invite/VC/PXMEnticeProgressVC.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressAvatarVW.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressCL.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressCLItemView.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressHeaderVW.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressRuleVW.h"
#include "Business/Other/Invite/VW/progress/PXMInviteProgressRuleDataView.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "src_ui/ShownTexts.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextView.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kInviteesListPath = "/activity/invite/inviteesList";
// Of the broker's 45 invitees every fifth has deposited.
constexpr std::size_t kCompletedInvitees = 9;

// The invitees' progress page pushed as the inviter's page pushes it, against the broker.
class InviteProgressIntegrationTest : public SampleUserAppTest {
protected:
    // Waits for the header and the rows together, as they depend on separate requests and may come
    // in either order. Of 45 invitees the first page brings 20. Returns null without a navigation
    // controller, so callers assert the page before using it.
    std::shared_ptr<PXMEnticeProgressVC> openProgress() {
        const auto navigation = CommonKit::currentNavigationViewController();
        if (!navigation) return nullptr;
        auto page = PXMEnticeProgressVC::create();
        navigation->pushViewController(page, false);
        waitFor([&] { return page->tableHeader() != nullptr && page->dataSourceArray().size() == 20; });
        return page;
    }
    static std::shared_ptr<PXMEnticeProgressCL> row(PXMEnticeProgressVC& page, int index) {
        ui::TableView& table = *page.tableView();
        // Laid out before the lookup, so that the cell matches the records after a reload. The
        // cast gives null when the row holds another kind of cell.
        table.layoutIfNeeded();
        return std::dynamic_pointer_cast<PXMEnticeProgressCL>(table.cellForRowAtIndexPath({0, index}));
    }
    // The first loaded invitee whose record passes test, and its row number.
    static int firstRow(PXMEnticeProgressVC& page, const std::function<bool(const PXMEnticeeListDTO&)>& test) {
        // Looks through the loaded rows only, not all of the broker's invitees. The -1 serves two
        // ways: tests that need a row assert an index of at least 0, and one test expects -1 as
        // proof that no such row is there.
        for (int index = 0; index < static_cast<int>(page.dataSourceArray().size()); ++index) {
            if (test(*page.inviteeAt(index))) return index;
        }
        return -1;
    }
    static std::size_t requestsTo(const std::string& path) {
        std::size_t count = 0;
        // Counts from the broker's whole record, so tests take the count before an action and
        // compare with it after. This tells a repeated request from the earlier one, which
        // lastRequest cannot do when the parameters are equal.
        for (const auto& request : broker().requests()) count += request.recorded.path == path ? 1 : 0;
        return count;
    }
};

TEST_F(InviteProgressIntegrationTest, TheFirstLoadShowsTheSummaryTheRulesAndTheFirstPage) {
    const auto page = openProgress();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->dataModel());
    // The number of all invitees, not of the 20 rows loaded so far.
    EXPECT_EQ(page->avatarView()->numberLabel()->text(), "45");
    EXPECT_EQ(page->ruleView()->dataView()->cashBonusLabel()->text(), "$180.00");
    EXPECT_EQ(page->ruleView()->dataView()->cashBackLabel()->text(), "$45.00");
    const std::string rules = page->ruleView()->textView()->attributedText().string();
    EXPECT_NE(rules.find("How invitation rewards work"), std::string::npos);
    EXPECT_EQ(rules.find("script ran"), std::string::npos) << "the rules' script is not run";
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 20);
    EXPECT_FALSE(broker().lastRequest(kInviteesListPath)->parameter("inviteProgressType")) << "all: no filter sent";
    // The header ends at the rules box and the pinned chips follow.
    EXPECT_NEAR(page->tableHeader()->frame().height(),
                12 + 84 + page->ruleView()->sizeThatFits({page->view()->bounds().width(), 0}).height, 1e-6);
    EXPECT_TRUE(isShown("Friend 1"));
    EXPECT_TRUE(isShown("All"));
}

TEST_F(InviteProgressIntegrationTest, AFilterTapWhilePageTwoOfAllIsSlowDropsThatPage) {
    const auto page = openProgress();
    ASSERT_TRUE(page);
    // The delay is tied to page 2 with an empty filter, so the filtered request sent afterwards is
    // not held back and overtakes it.
    TestBrokerInvite::script("inviteesList", {.delayMs = 3'000, .when = {{"pageNo", "2"}, {"inviteProgressType", ""}}});
    startInfiniteScrolling(*page->tableView());
    // The tap must come after the broker has received the request for page 2; otherwise no older
    // answer would be under way to be dropped.
    waitFor([&] { return broker().lastRequest(kInviteesListPath)->parameter("pageNo") == "2"; });
    const auto& header = page->header();
    // Item 2 is the chip whose request carries COMPLETED, as checked below.
    header->didSelectItemAtIndexPath(*header->collection(), {0, 2});
    waitFor([&] { return page->dataSourceArray().size() == kCompletedInvitees; });
    EXPECT_EQ(broker().lastRequest(kInviteesListPath)->parameter("inviteProgressType"), "COMPLETED");
    // The late page 2 of all arrives and is dropped.
    const std::size_t before = requestsTo(kInviteesListPath);
    // 4000 ms goes past the scripted 3000 ms, so the late answer is due. The run loop then turns
    // with a condition that is never met, because the expected outcome is no change and leaves
    // nothing to wait for.
    advance(4'000);
    core::runUntil([] { return false; }, 200);
    EXPECT_EQ(page->dataSourceArray().size(), kCompletedInvitees);
    // Had the late page been appended, there would be 9 + 20 = 29 rows, some of them without a
    // deposit. Finding none shows that the rows belong to the chosen filter alone.
    EXPECT_EQ(firstRow(*page, [](const PXMEnticeeListDTO& invitee) { return !invitee.firstDeposit; }), -1);
    // Accepting the late page would have moved this on to 2.
    EXPECT_EQ(page->pageNo(), 1u);
    EXPECT_EQ(requestsTo(kInviteesListPath), before);
    // Tapping the chosen chip again asks for page 1 of the same filter.
    header->didSelectItemAtIndexPath(*header->collection(), {0, 2});
    // Waits on the count because the repeated request has the same parameters as the one before
    // it.
    waitFor([&] { return requestsTo(kInviteesListPath) == before + 1; });
    EXPECT_EQ(broker().lastRequest(kInviteesListPath)->parameter("pageNo"), "1");
    EXPECT_EQ(broker().lastRequest(kInviteesListPath)->parameter("inviteProgressType"), "COMPLETED");
}

TEST_F(InviteProgressIntegrationTest, ARemindAnswered500LeavesTheRowAndShowsTheMessageThenSucceeds) {
    const auto page = openProgress();
    ASSERT_TRUE(page);
    // Needs an invitee who has neither deposited nor been reminded, since that is the state in
    // which the button can be tapped.
    const int index = firstRow(*page, [](const PXMEnticeeListDTO& invitee) {
        return !invitee.firstDeposit && !invitee.firstDepositRemindStatus;
    });
    ASSERT_GE(index, 0);
    TestBrokerInvite::script("remindProgress", {.failCode = 500, .failMessage = "Reminders are paused today"});
    ui::Button& remind = *row(*page, index)->depositItem()->remindButton();
    ASSERT_TRUE(remind.isEnabled());
    remind.sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // The message marks the point where the failure has been handled; checking the unchanged row
    // any earlier would prove nothing.
    advanceUntil([] { return isShown("Reminders are paused today"); });
    EXPECT_FALSE(page->inviteeAt(index)->firstDepositRemindStatus);
    // The row is looked up again after each answer instead of keeping the button from before, as
    // the table may have rebuilt its cells.
    EXPECT_TRUE(row(*page, index)->depositItem()->remindButton()->isEnabled());

    // An empty script takes the place of the failing one, so the same tap now gets the broker's
    // normal answer.
    TestBrokerInvite::script("remindProgress", {});
    row(*page, index)->depositItem()->remindButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return page->inviteeAt(index)->firstDepositRemindStatus; });
    const auto reminded = row(*page, index)->depositItem()->remindButton();
    EXPECT_FALSE(reminded->isEnabled());
    EXPECT_EQ(reminded->currentTitle(), "Reminded");
}

TEST_F(InviteProgressIntegrationTest, AClaimAnswered500LeavesTheRowAndShowsTheMessageThenProcesses) {
    const auto page = openProgress();
    ASSERT_TRUE(page);
    const int index = firstRow(*page, [](const PXMEnticeeListDTO& invitee) {
        return invitee.kycRedPackageStatus == "CAN_RECEIVE";
    });
    ASSERT_GE(index, 0);
    // Scripted before the tap, so the first claim meets the failure and the later one does not.
    TestBrokerInvite::script("getRedPackage", {.failCode = 500, .failMessage = "Claims are closed for now"});
    row(*page, index)->kycItem()->receiveButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advanceUntil([] { return isShown("Claims are closed for now"); });
    // A refused claim leaves both the record and the button as they were, which is what lets the
    // user try again on the same row.
    EXPECT_EQ(page->inviteeAt(index)->kycRedPackageStatus, "CAN_RECEIVE");
    EXPECT_FALSE(row(*page, index)->kycItem()->receiveButton()->isHidden());

    TestBrokerInvite::script("getRedPackage", {});
    row(*page, index)->kycItem()->receiveButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // The network test sees a fresh list report RECEIVED after a claim, whereas the row here reads
    // RECEIVE_PROCESSING: the page marks the claimed row as being processed.
    waitFor([&] { return page->inviteeAt(index)->kycRedPackageStatus == "RECEIVE_PROCESSING"; });
    const auto& kyc = *row(*page, index)->kycItem();
    // Once claimed, the receive button gives way to the remind button, whose title tells the
    // state.
    EXPECT_TRUE(kyc.receiveButton()->isHidden());
    EXPECT_EQ(kyc.remindButton()->currentTitle(), "Processing");
}

TEST_F(InviteProgressIntegrationTest, APageThatIsNoPageIsAFailureAndTheRowsStay) {
    const auto page = openProgress();
    ASSERT_TRUE(page);
    // Three broken shapes of a page: haveNext missing, list a text, haveNext a text. All come with
    // code 200, so the failure has to be found in the data. Taken as a valid empty page, the first
    // or third would clear the 20 rows.
    for (const nlohmann::ordered_json& data :
         {nlohmann::ordered_json{{"list", nlohmann::ordered_json::array()}},
          nlohmann::ordered_json{{"list", "none"}, {"haveNext", false}},
          nlohmann::ordered_json{{"list", nlohmann::ordered_json::array()}, {"haveNext", "no"}}}) {
        // The handler replaces the one from the pass before and outlives this pass, so it keeps
        // its own copy of data.
        broker().on("GET", kInviteesListPath,
                    [data](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", data); });
        const std::size_t before = requestsTo(kInviteesListPath);
        startPullDownRefresh(*page->tableView());
        // The request's arrival does not mean its answer was handled, so the run loop turns a
        // little longer before the rows are counted.
        waitFor([&] { return requestsTo(kInviteesListPath) == before + 1; });
        core::runUntil([] { return false; }, 200);
        EXPECT_EQ(page->dataSourceArray().size(), 20u) << data.dump();
    }
}

TEST_F(InviteProgressIntegrationTest, WhenEveryFirstRequestFailsTheHeaderStillShowsWithDashesAndAnEmptyRow) {
    // Both scripts are set before the push, because the page loads as soon as it opens.
    // openProgress cannot be used: it waits for 20 rows that will not come.
    TestBrokerInvite::script("inviterData", {.failCode = 500});
    TestBrokerInvite::script("inviteesList", {.failCode = 500});
    const auto navigation = CommonKit::currentNavigationViewController();
    ASSERT_TRUE(navigation);
    auto page = PXMEnticeProgressVC::create();
    navigation->pushViewController(page, false);
    waitFor([&] { return page->tableHeader() != nullptr; });
    EXPECT_FALSE(page->dataModel());
    // Missing amounts are drawn as dashes, while the count of invitees stays blank.
    EXPECT_EQ(page->ruleView()->dataView()->cashBonusLabel()->text(), "--");
    EXPECT_EQ(page->avatarView()->numberLabel()->text(), "");
    // With no invitees the table still has one row, which stands for the empty state. It is
    // asserted before its height is asked for.
    ASSERT_EQ(page->tableView()->numberOfRowsInSection(0), 1);
    EXPECT_GE(*page->heightForRowAtIndexPath(*page->tableView(), {0, 0}), 200);
}

// The rewards of the subtitles come from the front configuration, which may
// answer after the rows are drawn: they fill in then.
TEST_F(InviteProgressIntegrationTest, TheRewardSubtitlesFillInWhenTheConfigurationAnswersAfterTheRows) {
    // The shared manager lives longer than the page, so a reward it already holds would fill the
    // subtitles at once. Clearing that one result makes the page depend on the delayed answer
    // below.
    for (const auto& model : PXMFrontConfigManager::sharedManager().modelsArray()) {
        if (model->type == PXMFrontConfigTypeInviteReward) model->result.reset();
    }
    // The reward travels as JSON text inside the JSON answer, hence the dump(). The 3000 delay
    // keeps it behind the rows.
    broker().on("GET", "/front/common/config", [](const TestBrokerRequest&) {
        const nlohmann::ordered_json reward{{"inviteesKyc", "10"}, {"inviteesFirstDeposit", "5%"}};
        return TestBroker::envelope(200, "success", {{"inviteReward", reward.dump()}}, 3'000);
    });
    const auto navigation = CommonKit::currentNavigationViewController();
    ASSERT_TRUE(navigation);
    auto page = PXMEnticeProgressVC::create();
    navigation->pushViewController(page, false);
    // The rows come first, the configuration later.
    waitFor([&] { return page->dataSourceArray().size() == 20; });
    // Proves that the row was drawn without a reward; otherwise the later check could pass without
    // any refill.
    EXPECT_EQ(row(*page, 0)->depositItem()->subtitleLabel()->text(), "");
    // The configured "5%" becomes "+5% of the first deposit", and "10" becomes "+$10 cashback".
    // The row is fetched on each try, so a rebuilt cell is seen too.
    advanceUntil([&] { return row(*page, 0)->depositItem()->subtitleLabel()->text() == "+5% of the first deposit"; });
    EXPECT_EQ(row(*page, 0)->kycItem()->subtitleLabel()->text(), "+$10 cashback");
}

}  // namespace
