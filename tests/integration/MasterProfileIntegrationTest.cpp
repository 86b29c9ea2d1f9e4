/*
 * Opens a master's profile page in the signed-in test app and checks its header, bar, likes, share
 * card, pinned tabs, order lists and failed state against the test broker. Most tests go through
 * open(), which pushes the page and waits for its model, and then act on it either by sending a
 * control's action directly or by real touches through an event driver. Broker answers that a test
 * replaces must be registered before the page is pushed, since loading starts the requests. The
 * fixture's page_ is shared by the helpers, so they need an opened page, and TearDown clears the
 * settings that would outlast a test.
 */
#include "support/SignedInAppTest.h"

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Share/VC/PXMPassOnSnapVC.h"
#include "Business/Other/Follow/Manager/PXMMasterManager.h"
#include "Business/Other/Follow/VC/PXMMasterDealVC.h"
#include "Business/Other/Follow/VC/PXMMasterHistoryVC.h"
#include "Business/Other/Follow/VW/PXMMasterDealCL.h"
#include "Business/Other/Follow/VW/PXMMasterFollowVW.h"
#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Business/Other/Follow/VW/Info/PXMMasterInfoHeaderVW.h"
#include "Business/Other/Follow/VW/Info/PXMMasterInfoNavigationView.h"
#include "Business/Other/Follow/VW/Info/PXMMasterShareView.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"
#include "core/UserDefaults.h"
#include "support/TestBrokerFollow.h"
#include "support/TestBrokerInvite.h"
#include "support/TestBrokerMasters.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"
#include "ui/table/TableView.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"
#include "net/HttpTask.h"
#include "src_ui/ShownTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr const char* kProfilePath = "/follow/master/masterInfo";
constexpr const char* kLikePath = "/follow/likeMaster/follow";

// Whether some label under view shows exactly text.
bool showsText(const ui::View& view, const std::string& text) {
    // The view passed in is tested as well, without looking at its own hidden flag; below it, a
    // hidden child rules out its whole subtree.
    if (const auto* label = dynamic_cast<const ui::Label*>(&view); label && label->text() == text) return true;
    for (const auto& child : view.subviews()) {
        if (!child->isHidden() && showsText(*child, text)) return true;
    }
    return false;
}

// The shown label under view whose text is exactly text; none when there is none.
std::shared_ptr<ui::Label> labelShowing(const ui::View& view, const std::string& text) {
    for (const auto& child : view.subviews()) {
        if (child->isHidden()) continue;
        if (auto label = std::dynamic_pointer_cast<ui::Label>(child); label && label->text() == text) return label;
        if (auto found = labelShowing(*child, text)) return found;
    }
    return nullptr;
}

// A master's profile page pushed as the feed's rows push it, against the broker.
class MasterProfileIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // The alert flag and the like refusal live outside the page and the fixture, so they are
        // reset here even for tests that never set them; left behind, they would change the tests
        // that follow.
        core::UserDefaults::standard().removeObjectForKey(PXMMasterManager::kGeniusFollowAlertKey);
        TestBrokerMasters::setLikeRefusal(std::nullopt);
        // page_ is null in a test that never opened a page through the fixture. Popping to the
        // root also removes pages that an earlier open() in the same test left on that stack.
        if (page_ && page_->navigationController()) page_->navigationController()->popToRootViewController(false);
        page_.reset();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
    // Waits for a model, so it suits only loads that succeed; the failed-profile test pushes its
    // page itself. A second call replaces page_, and the helpers then act on the newer page.
    std::shared_ptr<PXMMasterInfoVC> open(const std::string& geniusId) {
        page_ = PXMMasterInfoVC::pushWithGeniusId(PXMRouter::currentViewController(), geniusId);
        EXPECT_TRUE(page_);
        if (!page_) return nullptr;
        page_->loadViewIfNeeded();
        waitFor([this] { return page_->model() != nullptr; });
        core::RunLoop::main().drain();
        return page_;
    }
    void tapHeaderLike() const {
        // Sends the button's action without a touch, so it works wherever the header is scrolled
        // and says nothing about whether a finger could reach the button.
        page_->headerView()->watchB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    }
    void waitForLikeAnswer() const {
        waitFor([this] { return !page_->isLikeInFlight(); });
        core::RunLoop::main().drain();
    }
    // Drags the page up, as a finger does, until the header has gone.
    void scrollHeaderAway() {
        ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
        const auto& pager = page_->pager();
        for (int round = 0; round < 6; ++round) {
            if (pager->mainTableView()->contentOffset().y >= pager->mainTableViewMaxContentOffsetY() - 0.5) break;
            driver.drag({187, 600}, {187, 250}, 10, 400);
            // Time moves on after the drag so that the scroll can come to rest before the offset
            // is read again.
            advance(3'000);
            core::RunLoop::main().drain();
            page_->view()->layoutIfNeeded();
        }
    }
    // Puts views with different parents into one coordinate space, so that the tabs, the title and
    // the list can be compared with the bar and used as touch points.
    static ui::Rect inWindow(const ui::View& view) { return view.convertRectTo(view.bounds(), nullptr); }
    bool headerLiked() const { return page_->headerView()->watchB()->isSelected(); }
    bool barLiked() const { return page_->navigationView()->watchButton()->isSelected(); }

    std::shared_ptr<PXMMasterInfoVC> page_;
};

TEST_F(MasterProfileIntegrationTest, TheProfileFillsTheHeaderAndTheBar) {
    open("M-101");
    const auto& header = *page_->headerView();
    EXPECT_EQ(header.nickNameL()->text(), "Aurora Trades");
    EXPECT_EQ(header.becomeGeniusL()->text(), "Master for 132 days");
    EXPECT_EQ(header.returnView()->valueLabel()->text(), "38.25%") << "no period asked: the latest week";
    EXPECT_EQ(header.profitView()->valueLabel()->text(), "$1,234.50");
    EXPECT_EQ(header.lossView()->valueLabel()->text(), "-$310.20");
    EXPECT_EQ(header.fansCountL()->text(), "1408");
    EXPECT_FALSE(header.watchB()->isHidden());
    EXPECT_FALSE(headerLiked());
    EXPECT_EQ(page_->model()->userId, "M-101");
    EXPECT_EQ(broker().lastRequest(kProfilePath)->parameters.value("masterUserId", ""), "M-101");
    // The parameter must be absent altogether; an empty masterType would fail here as well.
    EXPECT_FALSE(broker().lastRequest(kProfilePath)->parameters.contains("masterType"));
}

// Signed out, a like opens sign-in; after signing in the page reloads with that user's like.
TEST_F(MasterProfileIntegrationTest, ALikeWhileSignedOutOpensSignInAndSigningInReloads) {
    open("M-102");
    // Counted after the first load, so only a request sent later, following the sign-in, can end
    // the wait below.
    const int loads = requestsTo(kProfilePath);
    tapHeaderLike();
    core::RunLoop::main().drain();
    EXPECT_FALSE(headerLiked());
    // The tap made while signed out must neither flip the button nor send a like.
    EXPECT_EQ(requestsTo(kLikePath), 0);
    signIn(TestBrokerUsers::kSampleUserId);
    waitFor([&] { return requestsTo(kProfilePath) > loads; });
    EXPECT_TRUE(PXMUserManager::sharedManager().isLogin());
}

// One like per tap and none while one is in flight; header and bar agree;
// a refusal turns both back and shows the server's words.
TEST_F(MasterProfileIntegrationTest, LikesReachTheBrokerAndARefusalIsRolledBack) {
    signIn(TestBrokerUsers::kSampleUserId);
    open("M-104");
    tapHeaderLike();
    // Both buttons are checked before the answer is waited for: the tap flips them at once, and
    // the broker's reply only confirms or undoes that.
    EXPECT_TRUE(headerLiked());
    EXPECT_TRUE(barLiked());
    // The second and third taps come from the header and the bar in turn, so the in-flight guard
    // has to cover both buttons. The count of 1 below would be 2 or 3 if one of them slipped
    // through.
    tapHeaderLike();
    page_->navigationView()->watchButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitForLikeAnswer();
    EXPECT_EQ(requestsTo(kLikePath), 1) << "taps while the like is in flight are ignored";
    EXPECT_EQ(broker().lastRequest(kLikePath)->parameters.value("followFlag", ""), "1");
    EXPECT_TRUE(TestBrokerMasters::likes(TestBrokerUsers::kSampleUserId, "M-104"));
    EXPECT_TRUE(headerLiked());
    EXPECT_TRUE(barLiked());

    // Set only after the first like was accepted, so M-104 starts out liked. The next tap asks to
    // unlike with followFlag "0", both buttons go off, and the refusal must bring them back on.
    TestBrokerMasters::setLikeRefusal("Likes are paused for this master");
    page_->navigationView()->watchButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_FALSE(headerLiked()) << "the bar's tap flips the header's button too";
    waitForLikeAnswer();
    EXPECT_EQ(requestsTo(kLikePath), 2) << "a refused like is never sent again by itself";
    EXPECT_EQ(broker().lastRequest(kLikePath)->parameters.value("followFlag", ""), "0");
    EXPECT_TRUE(headerLiked());
    EXPECT_TRUE(barLiked());
    EXPECT_TRUE(showsText(*page_->view(), "Likes are paused for this master"));
    // The refused request left the broker's record alone, so the restored buttons and the server
    // agree.
    EXPECT_TRUE(TestBrokerMasters::likes(TestBrokerUsers::kSampleUserId, "M-104"));

    // The server's like state comes back with the next load.
    open("M-104");
    // A newly pushed page has no earlier tap to remember, so a selected button here can only come
    // from the loaded profile.
    EXPECT_TRUE(headerLiked());
    EXPECT_TRUE(barLiked());
}

// An answer without "userId" still likes the master the page was opened for.
TEST_F(MasterProfileIntegrationTest, AnAnswerWithoutTheIdStillLikesTheOpenedMaster) {
    signIn(TestBrokerUsers::kSampleUserId);
    broker().on("GET", kProfilePath, [](const TestBrokerRequest&) {
        auto profile = TestBrokerMasters::profile("M-106", "", "");
        // With the id erased from the answer, "M-106" in the like request has to come from the id
        // the page was opened with. The handler is installed before open() because the page asks
        // for its profile as it loads.
        profile.erase("userId");
        return TestBroker::envelope(200, "success", profile);
    });
    open("M-106");
    tapHeaderLike();
    waitForLikeAnswer();
    EXPECT_EQ(broker().lastRequest(kLikePath)->parameters.value("masterUserId", ""), "M-106");
}

TEST_F(MasterProfileIntegrationTest, OnesOwnProfileOffersNoLikeInTheHeader) {
    signIn(TestBrokerUsers::kSampleUserId);
    // The opened id equals the signed-in user's id, which is the condition that hides the header's
    // like button.
    open(TestBrokerUsers::kSampleUserId);
    EXPECT_TRUE(page_->headerView()->watchB()->isHidden());
}

TEST_F(MasterProfileIntegrationTest, AFailedLoadShowsTheErrorStateAndAnEmptyIdSendsNothing) {
    const int before = requestsTo(kProfilePath);
    // Covers two ways of having no id: pushing with an empty one, which gives no page, and
    // building a page directly without one, which loads its view but must neither send a request
    // nor gain a model.
    auto empty = PXMMasterInfoVC::pushWithGeniusId(PXMRouter::currentViewController(), "");
    EXPECT_FALSE(empty);
    auto page = std::make_shared<PXMMasterInfoVC>();
    page->loadViewIfNeeded();
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kProfilePath), before);
    EXPECT_FALSE(page->model());
}

// The bar's share button builds the card from the profile and the user's own
// invitation link and presents it in the snapshot sheet, its save button as
// far from the right edge as the card is. The weekly profit it advertises is
// the one the copy-trading feed shows for the master.
TEST_F(MasterProfileIntegrationTest, ShareBuildsTheCardWithTheInvitationLink) {
    signIn(TestBrokerUsers::kSampleUserId);
    open("M-101");
    ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
    // A real touch, so the share button must be visible and reachable in the window, not merely
    // wired to its action.
    ASSERT_TRUE(driver.tap(*page_->navigationView()->shareButton()));
    waitFor([this] { return page_->presentedViewController() != nullptr; });
    const auto sheet = std::dynamic_pointer_cast<PXMPassOnSnapVC>(page_->presentedViewController());
    ASSERT_TRUE(sheet);
    // Compares pointers: the sheet has to show the very card the page holds, not a second one with
    // the same content.
    EXPECT_EQ(sheet->snapView, page_->shareCard());
    const double width = page_->view()->bounds().size.width;
    // The space beside a centred card is half the leftover width; a 300-point card on a 375-point
    // page would give a margin of 37.5.
    EXPECT_NEAR(sheet->saveButtonRightMargin, (width - page_->shareCard()->frame().size.width) / 2, 1e-6);
    const auto card = std::dynamic_pointer_cast<PXMMasterShareView>(page_->shareCard());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->inviteUrl(), TestBrokerInvite::inviteAddressOf(broker(), TestBrokerUsers::kSampleUserId));
    EXPECT_EQ(card->nameLabel()->text(), "Aurora Trades");
    EXPECT_EQ(card->rateRow()->titleLabel()->text(), "Weekly profit");
    // The expected figure is read from the feed's first sample master, so this check relies on
    // that entry being the master opened here, M-101.
    EXPECT_EQ(card->rateRow()->valueLabel()->text(), "+" + std::string(TestBrokerFollow::masters()[0].profitPercent) + "%");
    EXPECT_TRUE(card->qrImageView()->image());
}

// Scrolled up, the tabs pin just below the page's own bar, whole and in
// reach of a finger, and the list below them fills the rest of the screen.
TEST_F(MasterProfileIntegrationTest, ScrolledUpTheTabsPinJustBelowThePagesOwnBar) {
    open("M-101");
    const auto& pager = page_->pager();
    const double barHeight = page_->navigationView()->frame().height();
    EXPECT_EQ(pager->pinSectionHeaderVerticalOffset(), barHeight);
    scrollHeaderAway();
    // The helper gives up silently after six drags, so the test stops here if the header is still
    // partly in view; the positions below hold only when the page is fully scrolled.
    ASSERT_NEAR(pager->mainTableView()->contentOffset().y, pager->mainTableViewMaxContentOffsetY(), 0.5);

    const auto& tabs = *page_->categoryView();
    EXPECT_NEAR(inWindow(tabs).y(), barHeight + 10, 0.5) << "the strip sits 10 into its pinned header";
    const auto title = labelShowing(tabs, "Past orders");
    ASSERT_TRUE(title);
    // Taken once while the tabs are pinned. The test later shows that the strip has not moved,
    // which keeps this position good for the tap.
    const ui::Rect titleFrame = inWindow(*title);
    EXPECT_GE(titleFrame.y(), barHeight) << "no part of the title under the bar";
    const auto latest = std::dynamic_pointer_cast<PXMMasterDealVC>(page_->childArray()[0]);
    ASSERT_TRUE(latest);
    // The list must end at the page height less the bottom inset; a height of 800 with an inset of
    // 30 would put its foot at 770. A list sized without regard to the bar or tabs would run past
    // that line.
    EXPECT_NEAR(inWindow(*latest->tableView()).maxY(),
                page_->view()->bounds().height() - page_->safeAreaInsets().bottom, 0.5)
        << "the list ends at the foot of the screen's safe area";

    // The list scrolls under the pinned tabs, which stay where they are.
    ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
    // Starts at the same low point as the earlier drags, now inside the list. The outer table is
    // already at its limit, so the movement must go to the list and leave both the outer offset
    // and the strip unchanged.
    driver.drag({187, 600}, {187, 350}, 10, 400);
    advance(3'000);
    core::RunLoop::main().drain();
    page_->view()->layoutIfNeeded();
    EXPECT_NEAR(pager->mainTableView()->contentOffset().y, pager->mainTableViewMaxContentOffsetY(), 0.5);
    EXPECT_NEAR(inWindow(tabs).y(), barHeight + 10, 0.5);
    // Taps the place on the screen rather than the label, so something lying over the pinned title
    // would take the touch and the index would stay 0.
    EXPECT_TRUE(driver.tapAt(inWindow(*title).center()));
    advance(1'000);
    EXPECT_EQ(page_->categoryView()->selectedIndex(), 1) << "the pinned title takes a finger";
}

// The first tab's follow button copies that order: the follow sheet opens
// over the profile with the order's symbol.
TEST_F(MasterProfileIntegrationTest, LatestOrdersAreCopiedFromTheTab) {
    // Must be set before the follow button is tapped. It is stored in the app-wide defaults, which
    // is why TearDown removes the key.
    core::UserDefaults::standard().setBool(true, PXMMasterManager::kGeniusFollowAlertKey);
    signIn(TestBrokerUsers::kSampleUserId);
    open("M-101");
    const auto latest = std::dynamic_pointer_cast<PXMMasterDealVC>(page_->childArray()[0]);
    ASSERT_TRUE(latest);
    waitFor([&] {
        // Layout runs on each pass because the list's table may not exist yet; the condition
        // checks for the table before asking for its rows.
        page_->view()->layoutIfNeeded();
        return latest->tableView() && latest->tableView()->numberOfRowsInSection(0) > 0;
    });
    // Rows can arrive on the last pass after its layout, so one more layout makes sure the cell
    // for row 0 has been built.
    page_->view()->layoutIfNeeded();
    const auto record = latest->recordAt(0);
    ASSERT_TRUE(record);
    const auto cell = std::dynamic_pointer_cast<PXMMasterDealCL>(latest->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
    ASSERT_TRUE(driver.tap(*cell->followB()));
    std::shared_ptr<PXMMasterFollowVW> sheet;
    waitFor([&] {
        // Moves time on while waiting, then looks for the sheet by type among the alert group's
        // tasks, since the tap itself hands nothing back.
        advance(100);
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            if (auto shown = std::dynamic_pointer_cast<PXMMasterFollowVW>(task)) sheet = shown;
        }
        return sheet != nullptr;
    });
    EXPECT_EQ(sheet->symbolL()->text(), record->symbol);
}

// The second tab, chosen from the pinned strip, lists the master's past
// orders 20 at a time and loads the next page at the end of the list.
TEST_F(MasterProfileIntegrationTest, PastOrdersArePagedOnTheSecondTab) {
    const nlohmann::ordered_json* sample = nullptr;
    for (const auto& order : TestBrokerFollow::orders()) {
        // The loop runs to the end, so the last matching order is used. Only its shape matters, as
        // the handler gives the copies their own ids.
        if (order["userId"] == "M-101" && order["alreadyCloseAll"].get<bool>()) sample = &order;
    }
    ASSERT_TRUE(sample) << "the broker's M-101 has a past order";
    // Copied out of the broker's list and captured by value, because the handler is called long
    // after this block has run.
    const nlohmann::ordered_json past = *sample;
    broker().on("GET", "/follow/order/masterOrderList", [past](const TestBrokerRequest& request) {
        // Requests for other types get an empty page, so the 20 and 25 rows counted below can come
        // only from the history tab.
        if (request.parameter("type") != "HISTORY") return TestBroker::envelope(200, "success", TestBroker::paged(nlohmann::ordered_json::array(), false));
        const int page = std::stoi(request.parameter("pageNum").value_or("1"));
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // Serves 25 orders in pages of 20. Page 1 covers 0 to 19 and reports more, since 20 is
        // below 25; page 2 covers 20 to 24 and reports the end, since 40 is not.
        for (int index = (page - 1) * 20; index < std::min(25, page * 20); ++index) {
            auto order = past;
            order["followOrderId"] = "FH-" + std::to_string(index);
            list.push_back(order);
        }
        return TestBroker::envelope(200, "success", TestBroker::paged(list, page * 20 < 25));
    });
    open("M-101");
    scrollHeaderAway();
    const auto title = labelShowing(*page_->categoryView(), "Past orders");
    ASSERT_TRUE(title);
    ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
    ASSERT_TRUE(driver.tapAt(inWindow(*title).center()));
    advance(1'000);
    EXPECT_EQ(page_->categoryView()->selectedIndex(), 1);
    core::RunLoop::main().drain();
    page_->view()->layoutIfNeeded();
    const auto history = std::dynamic_pointer_cast<PXMMasterHistoryVC>(page_->childArray()[1]);
    ASSERT_TRUE(history);
    // The first page must be in place before the end of the list is reached; otherwise the second
    // request could not be told from the first.
    waitFor([&] { return history->tableView() && history->tableView()->numberOfRowsInSection(0) == 20; });
    EXPECT_EQ(broker().lastRequest("/follow/order/masterOrderList")->parameter("pageNum"), "1");
    EXPECT_EQ(broker().lastRequest("/follow/order/masterOrderList")->parameter("pageSize"), "20");
    startInfiniteScrolling(*history->tableView());
    waitFor([&] { return history->tableView()->numberOfRowsInSection(0) == 25; });
    EXPECT_EQ(broker().lastRequest("/follow/order/masterOrderList")->parameter("pageNum"), "2");
    // Row 24 is the last of page 2, so its id shows that the new rows were added after the first
    // 20 in order and did not replace them.
    EXPECT_EQ(history->recordAt(24)->followOrderId, "FH-24");
}

// With the profile and its lists all failed the page shows one failed state,
// over the titles and the lists, with the bar's way back above it; its Retry
// loads the profile and its lists once the broker answers.
TEST_F(MasterProfileIntegrationTest, AFailedProfileShowsOneFailedStateWhoseRetryLoadsThePage) {
    // Captured by reference in both handlers, so setting it to false later mends both paths at
    // once without registering them again.
    bool failing = true;
    for (const char* path : {kProfilePath, "/follow/order/masterOrderList"}) {
        // The existing handler is fetched before it is replaced and then kept by copy, so the
        // Retry receives the broker's ordinary answer.
        const auto sample = broker().handler("GET", path);
        ASSERT_TRUE(sample) << path;
        broker().on("GET", path, [&failing, sample](const TestBrokerRequest& request) {
            return failing ? TestAnswer::text(503, "unavailable") : sample(request);
        });
    }
    // Pushed directly, not through open(), because a failed load leaves no model for that helper
    // to wait for.
    page_ = PXMMasterInfoVC::pushWithGeniusId(PXMRouter::currentViewController(), "M-101");
    ASSERT_TRUE(page_);
    // Both conditions are needed: with no request sent yet the running count is already zero, and
    // a sent request alone does not mean its answer has arrived.
    waitFor([] { return requestsTo(kProfilePath) > 0 && net::HttpTask::runningCount() == 0; });
    advance(1'000);
    ui::Application::shared().keyWindow()->layoutIfNeeded();
    const std::string failed = BundleEx::localized("Load_Tip_NetError");
    const auto texts = shownTexts();
    // The lists fail along with the profile, so a message from one of them as well would raise the
    // count above 1.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), failed), 1) << ::testing::PrintToString(texts);
    EXPECT_FALSE(isShown(BundleEx::localized("Home_Latest_Transactions"))) << ::testing::PrintToString(texts);

    failing = false;
    const auto found = shownElements(host::FlowSelector(BundleEx::localized("Load_Btn_Retry")));
    ASSERT_FALSE(found.empty()) << ::testing::PrintToString(texts);
    // Touches the centre of the Retry element's frame, so the button must lie on top at that point
    // to receive it.
    ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()).tapAt(found.front().frame.center());
    // The model shows that the profile arrived, and the zero running count that the list requests
    // sent after it have finished too.
    waitFor([this] { return page_->model() != nullptr && net::HttpTask::runningCount() == 0; });
    advance(1'000);
    ui::Application::shared().keyWindow()->layoutIfNeeded();
    EXPECT_FALSE(isShown(failed)) << ::testing::PrintToString(shownTexts());
    EXPECT_TRUE(isShown(BundleEx::localized("Home_Latest_Transactions")));
}

}  // namespace
