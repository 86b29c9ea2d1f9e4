#include "support/SignedInAppTest.h"
#include "src_ui/ShownTexts.h"

#include "Business/User/Group/VC/PXMGroupViewController.h"
#include "Business/User/Group/VW/PXMGroupCL.h"
#include "Business/User/Group/VW/PXMGroupHD.h"
#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"
#include "support/TestBrokerCommunity.h"
#include "host/ApplicationSurface.h"
#include "host/flow/FlowScreen.h"
#include "net/HttpTask.h"
#include "ui/event/EventDriver.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/SkeletonView.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kGroupsLink = "vexlin://qzr/association/list";
constexpr const char* kJoinPath = "/association/join";

class CommunityGroupsIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        savedSchemes_ = app().openableSchemes();
        signIn(broker().users().userIdFor(TestBrokerUsers::kSampleEmail));
    }
    void TearDown() override {
        app().setOpenableSchemes(savedSchemes_);
        app().clearOpenedURLs();
        SignedInAppTest::TearDown();
    }
    static ui::Application& app() { return ui::Application::shared(); }

    std::shared_ptr<PXMGroupViewController> openGroups() {
        PXMRouter::openURLString(std::string(kGroupsLink));
        advanceUntil([] {
            const auto page = top<PXMGroupViewController>();
            return page && !page->groups().empty();
        });
        const auto page = top<PXMGroupViewController>();
        if (page) ui::Application::shared().keyWindow()->layoutIfNeeded();
        return page;
    }
    static std::shared_ptr<PXMGroupCL> row(PXMGroupViewController& page, int index) {
        return std::dynamic_pointer_cast<PXMGroupCL>(
            page.tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(index, 0)));
    }
    void tapRow(PXMGroupViewController& page, int index) {
        app().clearOpenedURLs();
        const auto cell = row(page, index);
        ASSERT_NE(cell, nullptr);
        ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()).tap(*cell);
        core::RunLoop::main().drain();
    }

    std::set<std::string> savedSchemes_;
};

TEST_F(CommunityGroupsIntegrationTest, TheGroupsShowTheirMembershipAndRewardAsSent) {
    const auto page = openGroups();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->groups().size(), 4u);
    const auto joined = row(*page, 0);
    EXPECT_TRUE(joined->joinButton()->isSelected());
    EXPECT_TRUE(joined->statusLabel()->isHidden()) << "a reward of 0";
    const auto rewarded = row(*page, 1);
    EXPECT_FALSE(rewarded->joinButton()->isSelected());
    EXPECT_FALSE(rewarded->statusLabel()->isHidden());
    const std::string reward = "$12.5 " + BundleEx::localized("Bonus_CashBack");
    EXPECT_NE(rewarded->statusLabel()->text().find(reward), std::string::npos) << rewarded->statusLabel()->text();
    EXPECT_TRUE(showsWhole(host::FlowSelector(rewarded->statusLabel()->text())));
    EXPECT_FALSE(row(*page, 3)->joinButton()->isSelected()) << "\"joined\" in small letters is not joined";
    EXPECT_TRUE(row(*page, 3)->statusLabel()->isHidden()) << "no reward sent";
    EXPECT_TRUE(isShown(BundleEx::localized("Group_Join_Title")));
}

TEST_F(CommunityGroupsIntegrationTest, TheJoinIsReportedTwoSecondsAfterTheLinkOpenedAndTheRowTurnsJoined) {
    const auto page = openGroups();
    ASSERT_NE(page, nullptr);
    const int listsBefore = requestsTo("/association/list");
    // The messenger app is not installed: its web page opens instead.
    app().setOpenableSchemes({"https", "http"});
    tapRow(*page, 1);
    ASSERT_EQ(app().openedURLs(), std::vector<std::string>{*page->groups()[1]->htmlUrl});
    advance(PXMGroupCL::kJoinDelayMs - 1);
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kJoinPath), 0) << "not before 2 s";
    advance(1);
    waitFor([] { return requestsTo(kJoinPath) == 1; });
    const auto* join = broker().lastRequest(kJoinPath);
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->parameter("associationId"), TestBrokerCommunity::kTelegramGroupId);
    waitFor([&] { return row(*page, 1)->joinButton()->isSelected(); });
    EXPECT_EQ(page->groups()[1]->status, "JOINED");
    EXPECT_EQ(requestsTo("/association/list"), listsBefore) << "no reload from the server";

    // With the app installed, its link opens first.
    app().setOpenableSchemes({"tg", "https"});
    tapRow(*page, 1);
    EXPECT_EQ(app().openedURLs(), std::vector<std::string>{TestBrokerCommunity::kTelegramAppUrl});
}

// A join the broker refuses, or that gets no usable answer, leaves the group
// not joined and tells why: the broker's words, else the network error.
TEST_F(CommunityGroupsIntegrationTest, ARefusedJoinIsToldAndTheGroupStaysNotJoined) {
    const auto page = openGroups();
    ASSERT_NE(page, nullptr);
    const struct {
        const char* name;
        std::function<TestAnswer()> answer;
        std::string told;
    } cases[] = {
        {"refused", [] { return TestBroker::envelope(600, "Joining is closed for now"); }, "Joining is closed for now"},
        {"503", [] { return TestAnswer::text(503, "unavailable"); }, BundleEx::localized("Net_Error")},
    };
    app().setOpenableSchemes({"https", "http"});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        broker().on("POST", kJoinPath, [&each](const TestBrokerRequest&) { return each.answer(); });
        const int joinsBefore = requestsTo(kJoinPath);
        tapRow(*page, 1);
        advance(PXMGroupCL::kJoinDelayMs);
        waitFor([&] { return requestsTo(kJoinPath) == joinsBefore + 1 && net::HttpTask::runningCount() == 0; });
        core::RunLoop::main().drain();
        ui::Application::shared().keyWindow()->layoutIfNeeded();
        EXPECT_TRUE(showsWhole(host::FlowSelector(each.told))) << ::testing::PrintToString(shownTexts());
        EXPECT_NE(page->groups()[1]->status, "JOINED");
        EXPECT_FALSE(row(*page, 1)->joinButton()->isSelected());
        // The message goes before the next try.
        advance(5'000);
    }
}

TEST_F(CommunityGroupsIntegrationTest, NoJoinIsSentForAJoinedGroupAGroupWithoutIdOrALinkThatDoesNotOpen) {
    const auto page = openGroups();
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* label;
        int row;
        std::set<std::string> schemes;
        std::size_t opened;
    };
    const std::vector<Case> cases = {
        {"joined", 0, {"https", "http"}, 1},
        {"without associationId", 2, {"https", "http"}, 1},
        {"no link opens", 1, {"tel"}, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        app().setOpenableSchemes(each.schemes);
        tapRow(*page, each.row);
        EXPECT_EQ(app().openedURLs().size(), each.opened);
        advance(PXMGroupCL::kJoinDelayMs * 2);
        core::runUntil([] { return false; }, 100);
        EXPECT_EQ(requestsTo(kJoinPath), 0);
    }
}

// A list that failed or came back empty keeps the page's head, and with it
// the way back; a failed one offers Retry, which shows the groups once the
// broker answers again.
TEST_F(CommunityGroupsIntegrationTest, AFailedOrEmptyListKeepsTheWayBackAndRetryLoadsTheGroups) {
    const struct {
        const char* name;
        std::function<TestAnswer()> answer;
        const char* stateKey;
        bool retry;
    } cases[] = {
        {"503", [] { return TestAnswer::text(503, "unavailable"); }, "Load_Tip_NetError", true},
        {"dropped", [] { return TestAnswer::hungUp(); }, "Load_Tip_NetError", true},
        {"refused", [] { return TestBroker::envelope(600, "busy"); }, "Load_Tip_Failed", true},
        {"empty", [] { return TestBroker::envelope(200, "", nlohmann::ordered_json::array()); }, "Load_Tip_Empty", false},
    };
    const auto sample = broker().handler("GET", "/association/list");
    ASSERT_TRUE(sample);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        bool failing = true;
        broker().on("GET", "/association/list", [&failing, &each, sample](const TestBrokerRequest& request) {
            return failing ? each.answer() : sample(request);
        });
        const auto before = top<ui::ViewController>();
        PXMRouter::openURLString(std::string(kGroupsLink));
        advanceUntil([] { return top<PXMGroupViewController>() && net::HttpTask::runningCount() == 0; });
        const auto page = top<PXMGroupViewController>();
        ASSERT_NE(page, nullptr);
        advance(1'000);
        ui::Application::shared().keyWindow()->layoutIfNeeded();
        EXPECT_TRUE(showsWhole(BundleEx::localized(each.stateKey))) << ::testing::PrintToString(shownTexts());
        EXPECT_TRUE(showsWhole(BundleEx::localized("Group_Join_Title"))) << "the head stays in sight";
        const std::string retry = BundleEx::localized("Load_Btn_Retry");
        EXPECT_EQ(isShown(retry), each.retry) << ::testing::PrintToString(shownTexts());
        if (each.retry) {
            failing = false;
            const auto found = shownElements(host::FlowSelector(retry));
            ASSERT_FALSE(found.empty());
            ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()).tapAt(found.front().frame.center());
            advanceUntil([&page] { return !page->groups().empty(); });
            advance(1'000);
            ui::Application::shared().keyWindow()->layoutIfNeeded();
            EXPECT_FALSE(isShown(retry));
            EXPECT_FALSE(isShown(BundleEx::localized(each.stateKey)));
        }
        // The head's back button takes the person back.
        ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()).tap(*page->header()->backButton());
        advanceUntil([&before] { return top<ui::ViewController>() == before; });
        EXPECT_EQ(top<ui::ViewController>(), before);
        advance(1'000);
    }
}

TEST_F(CommunityGroupsIntegrationTest, WhileTheListIsLateTheHeadAndItsWayBackStayInSight) {
    constexpr int64_t kLateMs = 6'000;
    const auto sample = broker().handler("GET", "/association/list");
    ASSERT_TRUE(sample);
    broker().on("GET", "/association/list", [sample](const TestBrokerRequest& request) {
        TestAnswer answer = sample(request);
        answer.delayMs = kLateMs;
        return answer;
    });
    const auto before = top<ui::ViewController>();
    PXMRouter::openURLString(std::string(kGroupsLink));
    advanceUntil([] { return top<PXMGroupViewController>() != nullptr; });
    advance(1'000);
    const auto page = top<PXMGroupViewController>();
    ASSERT_NE(page, nullptr);
    ui::Application::shared().keyWindow()->layoutIfNeeded();
    ASSERT_NE(ui::SkeletonView::skeletonOf(*page->tableView()), nullptr) << "the rows are still loading";
    EXPECT_TRUE(showsWhole(BundleEx::localized("Group_Join_Title"))) << ::testing::PrintToString(shownTexts());
    host::ApplicationSurface surface;
    EXPECT_TRUE(host::FlowScreen::of(surface).backButton()) << "a person sees the back button";
    // A tap where the back button shows reaches it, the loading rows over nothing of the head.
    const auto back = page->header()->backButton();
    const ui::Point middle = back->convertPointTo(back->bounds().center(), nullptr);
    ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()).tapAt(middle);
    advanceUntil([&before] { return top<ui::ViewController>() == before; });
    EXPECT_EQ(top<ui::ViewController>(), before);
    advance(kLateMs);
}

}  // namespace
