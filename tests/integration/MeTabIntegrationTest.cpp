#include "support/SignedInAppTest.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertController.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseVC.h"
#include "Business/User/DTO/PXMBannerDTO.h"
#include "Business/Other/Account/Card/PXMMetaTraderACTVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Me/VW/PXMUserFundsCardView.h"
#include "Business/User/Me/VW/PXMUserServiceMenuItemView.h"
#include "Business/User/Me/VW/PXMUserServiceMenuTVCL.h"
#include "Business/User/Me/VW/PXMUserToolTVCL.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Menu/PXMCommonMenuManager.h"
#include "Business/User/Setting/VC/PXMPreferencesVC.h"
#include "Business/User/VC/PXMMineUnloginVC.h"
#include "Business/User/VC/PXMStillScreenNotices.h"
#include "Business/User/VC/PXMUserVC.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"
#include "Info/KeyChainManager.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMRTVC.h"
#include "support/TestBrokerAccountCards.h"
#include "support/TestBrokerMeUsers.h"
#include "support/TestBrokerUsers.h"
#include "core/UserDefaults.h"
#include "net/HttpTask.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBar.h"
#include "ui/controller/TabBarButton.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/DotBadge.h"
#include "ui/table/TableView.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Long enough for an alert to fade and a screen to slide away.
constexpr int64_t kSignOutAlertGoneMs = 1000;

// The Me tab of the started client, signed in as a broker user.
class MeTabIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }

    std::shared_ptr<PXMRTVC> root() const { return std::dynamic_pointer_cast<PXMRTVC>(scene_.window()->rootViewController()); }
    std::shared_ptr<ui::NavigationController> meTab() const { return root()->navigationControllerWithTag(PXMRTVC::kTagMe); }

    // Forgets that the user of the e-mail was told the Me tab's notices, as
    // on a device where he never saw them: a test that expects a notice does
    // not depend on which tests ran before it in the same process.
    static void forgetToldNotices(const std::string& email) {
        const std::string userId = broker().users().userIdFor(email);
        auto& defaults = core::UserDefaults::standard();
        defaults.removeObjectForKey(std::string(PXMUserVC::kVipKey) + "_" + userId);
        defaults.removeObjectForKey(std::string(PXMUserVC::kTrialVipKey) + "_" + userId);
        for (const auto& account : broker().trading().user(userId).accounts) {
            defaults.removeObjectForKey(std::string(PXMUserVC::kCashExpiredKey) + "_" + account.accountId);
        }
    }

    // Signs the user of the e-mail in and opens the Me tab, as the tab bar
    // does, until its menus, banners and funds have come.
    std::shared_ptr<PXMUserVC> openMeAs(const std::string& email) {
        signIn(broker().users().userIdFor(email));
        root()->selectWithTabItemTag(PXMRTVC::kTagMe);
        const auto me = std::dynamic_pointer_cast<PXMUserVC>(meTab()->viewControllers().front());
        EXPECT_NE(me, nullptr);
        if (!me) return nullptr;
        scene_.window()->layoutIfNeeded();
        waitFor([&] { return !me->banners().empty() && me->menus().size() > 1; });
        waitFor([] { return broker().requests().empty() || !PXMMetaTraderACTManagerTestAccess::inFlight(); });
        core::RunLoop::main().drain();
        scene_.window()->layoutIfNeeded();
        return me;
    }

    // The texts of the list's rows as the shown cells show them, each row
    // scrolled into view as a person scrolls to it, top to bottom.
    std::vector<std::string> rowTexts(PXMUserVC& me) const {
        std::vector<std::string> texts;
        const auto& table = me.tableView();
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                const ui::IndexPath at{section, row};
                table->scrollToRowAtIndexPath(at, ui::TableViewScrollPosition::middle, false);
                scene_.window()->layoutIfNeeded();
                if (const auto cell = table->cellForRowAtIndexPath(at)) collectTexts(*cell, texts);
            }
        }
        return texts;
    }
    // Another screen over the Me tab and back, as a person goes; the page
    // reloads the accounts and rebuilds its rows.
    void comeBack() {
        const int listsBefore = requestsTo("/trade/account/list");
        meTab()->pushViewController(std::make_shared<PXMBaseVC>(), false);
        scene_.window()->layoutIfNeeded();
        meTab()->popViewController(false);
        scene_.window()->layoutIfNeeded();
        waitFor([&] { return requestsTo("/trade/account/list") > listsBefore; });
        waitFor([] { return !PXMMetaTraderACTManagerTestAccess::inFlight(); });
        core::RunLoop::main().drain();
        scene_.window()->layoutIfNeeded();
    }
    static void collectTexts(const ui::View& view, std::vector<std::string>& texts) {
        if (view.isHidden()) return;
        if (const auto* label = dynamic_cast<const ui::Label*>(&view); label && !label->text().empty()) {
            texts.push_back(label->text());
        }
        for (const auto& child : view.subviews()) collectTexts(*child, texts);
    }
    static bool holds(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(MeTabIntegrationTest, EachUserSeesTheFundsRowOfTheirAccounts) {
    struct Case {
        const char* email;
        std::vector<long> sections;
        const char* funds;  // the amount shown, none when no funds row
    };
    const Case cases[] = {
        // A live account: the cash-back row once the bonus summary has come.
        {TestBrokerAccountCards::kLiveEmail,
         {PXMUserVC::kRowServiceMenu, PXMUserVC::kRowCashback, PXMUserVC::kRowBanner, PXMUserVC::kRowTool},
         "$128.50"},
        {TestBrokerAccountCards::kDemoDaysEmail,
         {PXMUserVC::kRowServiceMenu, PXMUserVC::kRowPiggyBank, PXMUserVC::kRowBanner, PXMUserVC::kRowTool},
         "$128.50"},
        {TestBrokerAccountCards::kNoAccountEmail,
         {PXMUserVC::kRowServiceMenu, PXMUserVC::kRowBanner, PXMUserVC::kRowTool},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email);
        const auto me = openMeAs(c.email);
        ASSERT_NE(me, nullptr);
        // The funds come with the next visit at the latest.
        comeBack();
        if (c.funds) waitFor([&] { return holds(rowTexts(*me), c.funds); });
        EXPECT_EQ(me->sectionTypes(), c.sections);
        const auto texts = rowTexts(*me);
        if (c.funds) EXPECT_TRUE(holds(texts, c.funds)) << c.funds;
        EXPECT_TRUE(holds(texts, "Help centre"));
        EXPECT_TRUE(holds(texts, BundleEx::localized("Setting_Title")));
        EXPECT_TRUE(holds(texts, "Funding history"));
        EXPECT_TRUE(holds(texts, "Community groups"));
        EXPECT_TRUE(holds(texts, "Coupons"));
        PXMUserManager::sharedManager().logout();
        core::RunLoop::main().drain();
    }
}

// The account card changes its look while the rows below it already show
// (the accounts' answer after the menus and banners): the list places its
// rows under the new card, and the service grid's row stays as tall as its
// tiles, so the rows under it do not slide beneath them.
TEST_F(MeTabIntegrationTest, TheServiceGridKeepsItsRowWhenTheAccountCardChangesUnderTheShownRows) {
    const auto me = openMeAs(TestBrokerAccountCards::kDemoDaysEmail);
    ASSERT_NE(me, nullptr);
    const auto& table = me->tableView();
    const auto& accounts = PXMMetaTraderACTManager::shardManager();
    const auto& card = me->mtAccountView();
    card->setStyle(PXMMetaTraderACTManager::kStatusNone, accounts.openInfoStatus());
    scene_.window()->layoutIfNeeded();
    card->setStyle(accounts.status(), accounts.openInfoStatus());
    scene_.window()->layoutIfNeeded();

    ASSERT_EQ(me->sectionTypes().front(), PXMUserVC::kRowServiceMenu);
    const ui::IndexPath grid{0, 0};
    const auto cell = std::dynamic_pointer_cast<PXMUserServiceMenuTVCL>(table->cellForRowAtIndexPath(grid));
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(cell->tiles().empty());
    const ui::Rect row = table->rectForRowAtIndexPath(grid);
    for (const auto& tile : cell->tiles()) {
        const ui::Rect inRow = tile->convertRectTo(tile->bounds(), cell.get());
        EXPECT_LE(inRow.maxY(), row.height()) << "a tile reaches below its row";
    }
    const ui::Rect next = table->rectForRowAtIndexPath({1, 0});
    EXPECT_GE(next.minY(), row.maxY());
}

// The one-time notices come with answers (the VIP notice with the user
// information, the expiry warning with the accounts), while the person may
// be reaching for the tab bar already: the tap made at once opens the tab
// it was aimed at, and the notice is told on the Me tab's next showing, once
// the screen has been still, and then never again.
TEST_F(MeTabIntegrationTest, EachNoticeLetsATapMadeAtOnceThroughAndIsToldOnceAfterwards) {
    struct Case {
        const char* email;
        std::string notice;
        const char* close;  // the button that closes it
    };
    const Case cases[] = {
        // VIP by trial.
        {TestBrokerUsers::kSampleEmail, BundleEx::localized("Vip_Trial_True_Tip"), "Got it"},
        // A live account five days from its end.
        {TestBrokerMeUsers::kLiveFiveDaysEmail,
         "Your live account expires in 5 days. Deposit to keep it active.", "Cancel"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.email);
        const std::string& notice = each.notice;
        const auto me = openMeAs(each.email);
        ASSERT_NE(me, nullptr);
        waitFor([] { return requestsTo("/user/info") > 0 && net::HttpTask::runningCount() == 0; });
        core::RunLoop::main().drain();
        // As long after the answers as a person takes to reach the tab bar.
        advance(400);
        core::RunLoop::main().drain();
        ui::EventDriver driver(scene_.window()->touchDispatcher());
        const auto& buttons = root()->tabBar()->buttons();
        const auto& tabs = root()->viewControllers();
        const auto indexOf = [&tabs, this](int tag) {
            const std::shared_ptr<ui::ViewController> tab = root()->navigationControllerWithTag(tag);
            return static_cast<std::size_t>(std::find(tabs.begin(), tabs.end(), tab) - tabs.begin());
        };
        const std::size_t trade = indexOf(PXMRTVC::kTagTrade);
        const std::size_t mine = indexOf(PXMRTVC::kTagMe);
        ASSERT_LT(trade, buttons.size());
        ASSERT_LT(mine, buttons.size());

        ASSERT_TRUE(driver.tap(*buttons[trade]));
        scene_.window()->layoutIfNeeded();
        EXPECT_EQ(root()->selectedIndex(), trade) << "the tap opened the Trade tab";
        advance(2 * PXMStillScreenNotices::kStillMs);
        core::RunLoop::main().drain();
        EXPECT_FALSE(isShown(notice)) << "not over another tab";

        ASSERT_TRUE(driver.tap(*buttons[mine]));
        for (int step = 0; step < 12 && !isShown(notice); ++step) {
            advance(PXMStillScreenNotices::kStillMs / 4);
            core::runUntil([&notice] { return isShown(notice); }, PXMStillScreenNotices::kStillMs / 4);
        }
        ASSERT_TRUE(isShown(notice)) << "told once the Me tab shows again";
        const auto close = shownElements(host::FlowSelector(each.close));
        ASSERT_FALSE(close.empty());
        driver.tapAt(close.front().frame.center());
        advance(PXMStillScreenNotices::kStillMs);
        core::RunLoop::main().drain();
        EXPECT_FALSE(isShown(notice));

        ASSERT_TRUE(driver.tap(*buttons[trade]));
        const int asked = requestsTo("/user/info");
        ASSERT_TRUE(driver.tap(*buttons[mine]));
        waitFor([asked] { return requestsTo("/user/info") > asked && net::HttpTask::runningCount() == 0; });
        core::RunLoop::main().drain();
        advance(2 * PXMStillScreenNotices::kStillMs);
        core::RunLoop::main().drain();
        EXPECT_FALSE(isShown(notice)) << "told only once";
        PXMUserManager::sharedManager().logout();
        core::RunLoop::main().drain();
    }
}

// A person who stays on the Me page and scrolls it as the answers come is
// still busy with it: a notice waits until the page has been left alone for
// the whole stillness time after the last touch, then comes up over it.
TEST_F(MeTabIntegrationTest, ANoticeWaitsWhileTheMePageItselfIsTouched) {
    struct Case {
        const char* email;
        std::string notice;
        const char* close;  // the button that closes it
    };
    const Case cases[] = {
        {TestBrokerUsers::kSampleEmail, BundleEx::localized("Vip_Trial_True_Tip"), "Got it"},
        {TestBrokerMeUsers::kLiveFiveDaysEmail,
         stringWithFormat(BundleEx::localized("Live_Account_Expired_In_Days_Tip"), {dayCountText(5)}), "Cancel"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.email);
        const std::string& notice = each.notice;
        forgetToldNotices(each.email);
        const auto me = openMeAs(each.email);
        ASSERT_NE(me, nullptr);
        waitFor([] { return requestsTo("/user/info") > 0 && net::HttpTask::runningCount() == 0; });
        core::RunLoop::main().drain();
        ASSERT_FALSE(isShown(notice));

        // A second after the answers the person scrolls the page a little.
        advance(1'000);
        core::RunLoop::main().drain();
        ui::EventDriver driver(scene_.window()->touchDispatcher());
        const ui::Rect list = me->tableView()->convertRectTo(me->tableView()->bounds(), nullptr);
        const ui::Point middle = list.center();
        constexpr int64_t kDragMs = 200;
        driver.drag(middle, {middle.x, middle.y - 60}, 10, kDragMs);
        scene_.window()->layoutIfNeeded();
        EXPECT_EQ(CommonKit::currentViewController(), me) << "the scroll stays on the Me page";

        // Two seconds after the answers: longer than the stillness time since
        // the answers, shorter since the touch.
        advance(1'000 - kDragMs);
        core::RunLoop::main().drain();
        EXPECT_FALSE(isShown(notice)) << "not while the page is being touched";

        for (int step = 0; step < 12 && !isShown(notice); ++step) {
            advance(PXMStillScreenNotices::kStillMs / 4);
            core::runUntil([&notice] { return isShown(notice); }, PXMStillScreenNotices::kStillMs / 4);
        }
        ASSERT_TRUE(isShown(notice)) << "told once the page has been still";
        const auto close = shownElements(host::FlowSelector(each.close));
        ASSERT_FALSE(close.empty());
        driver.tapAt(close.front().frame.center());
        advance(PXMStillScreenNotices::kStillMs);
        core::RunLoop::main().drain();
        EXPECT_FALSE(isShown(notice));
        PXMUserManager::sharedManager().logout();
        core::RunLoop::main().drain();
    }
}

// Signed out at the tap of Confirm, before the alert has gone: a quit while
// it fades keeps the user signed out. The settings go once it has.
TEST_F(MeTabIntegrationTest, SigningOutFromTheSettingsLeavesTheSignedOutPageAndNoneOfTheUsersItems) {
    const auto me = openMeAs(TestBrokerAccountCards::kDemoDaysEmail);
    ASSERT_NE(me, nullptr);
    auto& cache = PXMCacheManager::sharedManager();
    EXPECT_FALSE(cache.arrayForType<PXMBannerDTO>(PXMCacheTypeMineBanner).empty());
    EXPECT_FALSE(cache.arrayForType<PXMCommonMenuDTO>(PXMCacheTypeMineServiceMenu).empty());

    const auto settings = std::make_shared<PXMPreferencesVC>();
    meTab()->pushViewController(settings, false);
    scene_.window()->layoutIfNeeded();
    ASSERT_NE(settings->logoutButton(), nullptr);
    settings->logoutButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    core::RunLoop::main().drain();
    const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(
        std::dynamic_pointer_cast<PXMAlertController>(settings->presentedViewController())->popupView());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->content(), BundleEx::localized("Setting_Logout_Alert_Conent"));
    alert->buttons().back()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    core::RunLoop::main().drain();

    EXPECT_FALSE(PXMUserManager::sharedManager().isLogin());
    EXPECT_FALSE(KeyChainManager::load(PXMUserManager::kUserToken)) << "the token goes at the tap";
    EXPECT_NE(settings->presentedViewController(), nullptr) << "the alert is still going";
    advance(kSignOutAlertGoneMs);
    core::RunLoop::main().drain();
    EXPECT_EQ(settings->presentedViewController(), nullptr);
    EXPECT_NE(meTab()->topViewController(), settings) << "the settings went with the alert";
    EXPECT_NE(std::dynamic_pointer_cast<PXMMineUnloginVC>(meTab()->viewControllers().front()), nullptr);
    EXPECT_TRUE(cache.arrayForType<PXMBannerDTO>(PXMCacheTypeMineBanner).empty());
    EXPECT_TRUE(cache.arrayForType<PXMCommonMenuDTO>(PXMCacheTypeMineServiceMenu).empty());
    EXPECT_TRUE(PXMCommonMenuManager::sharedManager().serviceMenus().empty());
    EXPECT_TRUE(PXMCommonMenuManager::sharedManager().menus().empty());
}

}  // namespace

namespace {

// The groups tool's row of the Me tab, scrolled into view.
std::shared_ptr<PXMUserToolTVCL> groupsToolRow(PXMUserVC& me, ui::Window& window) {
    const auto& table = me.tableView();
    for (int section = 0; section < table->numberOfSections(); ++section) {
        for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
            const ui::IndexPath at{section, row};
            table->scrollToRowAtIndexPath(at, ui::TableViewScrollPosition::middle, false);
            window.layoutIfNeeded();
            const auto cell = std::dynamic_pointer_cast<PXMUserToolTVCL>(table->cellForRowAtIndexPath(at));
            if (cell && cell->titleLabel()->text() == "Community groups") return cell;
        }
    }
    return nullptr;
}

TEST_F(MeTabIntegrationTest, TheGroupsToolCarriesItsDotWhileAGroupIsNotJoined) {
    const auto me = openMeAs(TestBrokerUsers::kSampleEmail);
    ASSERT_NE(me, nullptr);
    waitFor([&] { return me->showGroupDot(); });
    auto row = groupsToolRow(*me, *scene_.window());
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->dot()->isShown());

    // Every group joined: the next visit clears the dot.
    broker().on("GET", "/association/list", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", nlohmann::ordered_json::array({{{"status", "JOINED"}}}));
    });
    comeBack();
    waitFor([&] { return !me->showGroupDot(); });
    row = groupsToolRow(*me, *scene_.window());
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->dot()->isShown());

    // A failed list keeps what was shown.
    broker().on("GET", "/association/list", [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
    const int before = requestsTo("/association/list");
    comeBack();
    waitFor([&] { return requestsTo("/association/list") > before; });
    core::runUntil([] { return false; }, 200);
    EXPECT_FALSE(me->showGroupDot());
}

}  // namespace
