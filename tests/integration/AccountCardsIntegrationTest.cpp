/*
 * Signs the test broker's sample users in and checks which account card each one gets, what money
 * it shows and how its pills and buttons are laid out. The fixtures drive the shared user manager
 * and account service: a token given to the session sets off the requests, the loop runs until the
 * answers are in, and then a card or screen is built and read. The second fixture holds the user
 * record back, so that its screens are built without it and must redraw when it lands.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Base/PXMNAVC.h"
#include "Business/Other/Account/Card/PXMMetaTraderACTVW.h"
#include "Business/Other/Account/Card/PXMMetaTraderDemoAccountExpiredCard.h"
#include "Business/Other/Account/Card/PXMMetaTraderLiveAccountExpiredCard.h"
#include "Business/Other/Account/Card/PXMMetaTraderNoneACTCDVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Common/TitleValue/PXMTitleValueImageView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Trade/VC/PXMMetaTraderUnloginVC.h"
#include "Business/Trade/VC/PXMMetaTraderUnloginView.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/VC/PXMUserVC.h"
#include "Info/BundleEx.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/TestBroker.h"
#include "support/TestBrokerAccountCards.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>

namespace {

// The broker's account-card users signed in one after another, each header
// card built from what the trading-account service loaded for them.
class AccountCardsIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        // The base fixture comes first, as it brings up the broker. Language and defaults outlive
        // a test, so both are set to a known state before a card is built; the expected texts are
        // English.
        IntegrationBrokerTest::SetUp();
        BundleEx::setLanguage("en");
        core::UserDefaults::standard().removeObjectForKey(PXMMetaTraderDemoACTCDVW::kAmountSecurityKey);
        // The application makes the service at start, so that it follows sign-ins.
        service();
    }
    void TearDown() override {
        // Signing out and resetting may queue work, so the drain follows both and runs it while
        // the base fixture is still up.
        if (session().isLogin()) session().logout();
        service().reset();
        core::RunLoop::main().drain();
        BundleEx::setLanguage(std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    static PXMUserManager& session() { return PXMUserManager::sharedManager(); }
    static PXMMetaTraderACTManager& service() { return PXMMetaTraderACTManager::shardManager(); }
    static int requestsTo(std::string_view path) {
        int count = 0;
        // Counts over the broker's whole record, so callers compare with an earlier count, not
        // with a fixed number.
        for (const auto& request : broker().requests()) count += request.recorded.path == path ? 1 : 0;
        return count;
    }

    // Signs the user of the e-mail in and waits until the accounts, the
    // identity status and the capital have landed.
    void signIn(const std::string& email) {
        // A user left from the last case is signed out first, and what that queued runs before the
        // counts below are taken.
        if (session().isLogin()) session().logout();
        core::RunLoop::main().drain();
        const std::string userId = broker().users().userIdFor(email);
        ASSERT_FALSE(userId.empty()) << email;
        // Taken before the token is set, since the sign-in itself sends these requests. With 2
        // list requests recorded so far, the wait below needs a third, so those of an earlier user
        // cannot end it.
        const int listsBefore = requestsTo("/trade/account/list");
        const int kycBefore = requestsTo("/user/info/identity/status");
        session().updateToken(broker().users().issueToken(userId));
        waitFor([&] {
            return session().user() && session().user()->userId == userId &&
                   requestsTo("/trade/account/list") > listsBefore &&
                   requestsTo("/user/info/identity/status") > kycBefore && service().kycInfo();
        });
        // A recorded request may still be waiting for its answer. One more list load is therefore
        // asked for, and the wait ends once its block has been called and the service has nothing
        // in flight.
        bool listed = false;
        service().getMTAccountList([&](bool, const std::optional<std::string>&) { listed = true; });
        waitFor([&] { return listed && !PXMMetaTraderACTManagerTestAccess::inFlight(); });
        core::RunLoop::main().drain();
    }
};

TEST_F(AccountCardsIntegrationTest, EachSampleUserGetsTheCardOfTheirAccount) {
    struct Case {
        const char* email;
        std::type_index card;
        int64_t openInfoStatus;
    };
    // The status alone does not decide the card: 1 goes with the demo expired card for one user
    // and with the live card for another, and 3 with both live cards. Each case therefore checks
    // the two separately.
    const Case cases[] = {
        {TestBrokerAccountCards::kNoAccountEmail, typeid(PXMMetaTraderNoneACTCDVW), 0},
        {TestBrokerAccountCards::kDemoDaysEmail, typeid(PXMMetaTraderDemoACTCDVW), 0},
        {TestBrokerAccountCards::kDemoHoursEmail, typeid(PXMMetaTraderDemoAccountExpiredCard), 1},
        {TestBrokerAccountCards::kDemoResetEmail, typeid(PXMMetaTraderDemoAccountExpiredCard), 2},
        {TestBrokerAccountCards::kDemoEndedEmail, typeid(PXMMetaTraderDemoAccountExpiredCard), 2},
        {TestBrokerAccountCards::kLiveEmail, typeid(PXMMetaTraderLiveACTCDVW), 3},
        {TestBrokerAccountCards::kLiveExpiringEmail, typeid(PXMMetaTraderLiveAccountExpiredCard), 3},
        {TestBrokerAccountCards::kLiveInReviewEmail, typeid(PXMMetaTraderLiveACTCDVW), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email);
        signIn(c.email);
        EXPECT_EQ(service().openInfoStatus(), c.openInfoStatus);
        // Made anew after each sign-in, so that its first card is chosen from what the service now
        // holds for this user.
        const auto container = PXMMetaTraderACTVW::initWithNavController(nullptr);
        ASSERT_NE(container->contentView(), nullptr);
        // Applied to a reference to a polymorphic object, typeid gives the class of the object
        // itself, not ui::View. The match is exact: a subclass of the expected card would fail.
        const ui::View& card = *container->contentView();
        EXPECT_EQ(std::type_index(typeid(card)), c.card);
    }
}

// The expiry pill on the right of the live card keeps clear of the LIVE
// pill on its left, whether it counts the days left or says at length that
// the account has expired, and a long text shrinks to fit rather than be cut.
TEST_F(AccountCardsIntegrationTest, TheExpiryPillKeepsClearOfTheLivePill) {
    for (const bool expired : {false, true}) {
        SCOPED_TRACE(expired ? "expired" : "expiring");
        const std::string userId = broker().users().userIdFor(TestBrokerAccountCards::kLiveExpiringEmail);
        // Changed at the broker before the sign-in, because the card takes the account from what
        // the service loads during it.
        broker().trading().user(userId).accounts.front().expired = expired;
        signIn(TestBrokerAccountCards::kLiveExpiringEmail);
        const auto window = std::make_shared<ui::Window>();
        const auto container = PXMMetaTraderACTVW::initWithNavController(nullptr);
        container->setFrame({0, 0, window->bounds().width(), 260});
        window->view()->addSubview(container);
        // The pills' places are read below, so the container needs its frame, its window and a
        // layout pass first.
        window->layoutIfNeeded();
        const auto card = std::dynamic_pointer_cast<PXMMetaTraderLiveAccountExpiredCard>(container->contentView());
        ASSERT_NE(card, nullptr);
        const auto& pill = *card->expiredLabel();
        // While the account still runs, the expected text is worked out from the loaded account by
        // expiryOf, so no number of days is written into the test.
        EXPECT_EQ(pill.text(), expired ? BundleEx::localized("Live_Account_Expired")
                                       : PXMMetaTraderLiveAccountExpiredCard::expiryOf(service().currentAccount()).pill);
        // Both pills are converted to the same null target, so their edges can be compared even if
        // their parent views differ.
        const ui::Rect message = pill.convertRectTo(pill.bounds(), nullptr);
        const ui::Rect live = card->titleView()->convertRectTo(card->titleView()->bounds(), nullptr);
        EXPECT_GE(message.minX(), live.maxX()) << "the message pill lies over the LIVE pill";
        EXPECT_LE(message.maxX(), window->bounds().width());
        // Drawn inside its insets, the text shrinks as far as it must.
        const double insets = pill.u_edgeInset().left + pill.u_edgeInset().right;
        EXPECT_TRUE(pill.adjustsFontSizeToFitWidth());
        // The insets do not shrink with the text, so they are taken off both widths. With insets
        // of 16 in all, an intrinsic width of 216 and a smallest scale of 0.5, the text needs (216
        // - 16) x 0.5 = 100, so a pill 116 wide just passes.
        EXPECT_LE((pill.intrinsicContentSize().width - insets) * pill.minimumScaleFactor(),
                  pill.bounds().width() - insets)
            << "the message would be cut short";
    }
}

TEST_F(AccountCardsIntegrationTest, TheLiveCardShowsTheLoadedCapitalWithItsCashBonus) {
    signIn(TestBrokerAccountCards::kLiveEmail);
    const auto container = PXMMetaTraderACTVW::initWithNavController(nullptr);
    const auto card = std::dynamic_pointer_cast<PXMMetaTraderLiveACTCDVW>(container->contentView());
    ASSERT_NE(card, nullptr);
    // The card is built before this load and kept through it. The drain after the block runs what
    // is still queued before the labels are read.
    bool loaded = false;
    service().getMTAccountCapitalOnCompletionBlock([&](bool) { loaded = true; });
    waitFor([&] { return loaded; });
    core::RunLoop::main().drain();
    // Balance 25,840.60, credit 500 and 1,045 of floating profit over the
    // margin of a lot of EURUSD (100,000 euros at 1.08468 / 100 = 1,084.68)
    // and half a lot of gold sold at 2043.36 (50 x 2043.36 / 100 = 1,021.68).
    EXPECT_EQ(card->totalEquityLabel()->text(), "$27,385.60");
    EXPECT_EQ(card->profitView()->valueLabel()->text(), "$1,045.00");
    // The equity of 27,385.60 over the margin of 1,084.68 + 1,021.68 = 2,106.36 is about 13.0014,
    // shown as a percentage.
    EXPECT_EQ(card->levelView()->valueLabel()->text(), "1300.14%");
    EXPECT_FALSE(card->cashBonusView()->isHidden());
    // Balance, credit and profit already make up the whole equity above, so the bonus is shown
    // beside it and not added in.
    EXPECT_EQ(card->cashBonusView()->valueLabel()->text(), "$150.00");
}

TEST_F(AccountCardsIntegrationTest, ALiveAccountInReviewNeverShowsTheDemoMoney) {
    signIn(TestBrokerAccountCards::kLiveInReviewEmail);
    const auto container = PXMMetaTraderACTVW::initWithNavController(nullptr);
    const auto card = std::dynamic_pointer_cast<PXMMetaTraderLiveACTCDVW>(container->contentView());
    ASSERT_NE(card, nullptr);
    bool loaded = false;
    service().getMTAccountCapitalOnCompletionBlock([&](bool) { loaded = true; });
    waitFor([&] { return loaded; });
    core::RunLoop::main().drain();
    // With capital loaded, the dashes below show that the card holds the figures back, not that
    // there were none to show.
    ASSERT_NE(service().capitalModel(), nullptr) << "the demo account's capital is loaded";
    EXPECT_EQ(card->totalEquityLabel()->text(), "--");
    EXPECT_EQ(card->profitView()->valueLabel()->text(), "--");
    EXPECT_EQ(card->levelView()->valueLabel()->text(), "--");
    EXPECT_TRUE(card->cashBonusView()->isHidden());
}

// The user record often answers after the accounts (the order the broker
// answers in at sign-in); the screens that show its demo switch then
// redraw what they show.
class LateUserRecordIntegrationTest : public AccountCardsIntegrationTest {
protected:
    void TearDown() override {
        // The screens go before the base fixture signs out and resets the service, so that none is
        // left to react to it.
        navigation.reset();
        window.reset();
        AccountCardsIntegrationTest::TearDown();
    }

    // Signs the user of the e-mail in; the record, with that demo switch,
    // answers kLateMs later than the accounts, which have landed on return.
    void signInWithLateRecord(const std::string& email, bool demoSwitch) {
        // Put in place before the token is set, because the sign-in asks for this record. The id
        // is taken from the request, so the record belongs to whoever is signed in.
        broker().on("GET", "/user/info", [demoSwitch](const TestBrokerRequest& request) {
            const nlohmann::ordered_json record = {{"id", broker().users().signedInUser(request)},
                                                   {"demoSwitch", demoSwitch}};
            return TestBroker::envelope(200, "success", record, kLateMs);
        });
        session().updateToken(broker().users().issueToken(broker().users().userIdFor(email)));
        bool listed = false;
        service().getMTAccountList([&](bool, const std::optional<std::string>&) { listed = true; });
        waitFor([&] { return listed && !PXMMetaTraderACTManagerTestAccess::inFlight(); });
        core::RunLoop::main().drain();
        // Makes sure of the order the tests rest on: accounts in, record still out. Had the record
        // landed already, the screens could be right from the start and no redraw would be tested.
        ASSERT_EQ(session().user(), nullptr);
    }
    // Called while the record is still out. The screen is laid out in a visible window, so that a
    // later change in it comes from a redraw.
    void show(const std::shared_ptr<ui::ViewController>& screen) {
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        navigation = std::make_shared<PXMNAVC>();
        navigation->setViewControllers({screen}, false);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
    }
    void recordLands() {
        // Moves the time on by the delay the answer was given, then waits for the user, as the
        // answer still has to be taken in. The drain and the layout pass let the redraw finish
        // before anything is measured.
        advance(kLateMs);
        waitFor([] { return session().user() != nullptr; });
        core::RunLoop::main().drain();
        window->layoutIfNeeded();
    }
    // The button shows in the window, whole inside the list's header.
    void expectShown(const std::shared_ptr<ui::Button>& button, ui::TableView& table) const {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(ui::Window::ofView(*button), window);
        EXPECT_FALSE(button->isHidden());
        const ui::Rect inHeader = button->convertRectTo(button->bounds(), table.tableHeaderView().get());
        EXPECT_GT(inHeader.height(), 0);
        // The intersection equals the button's own rect only when the button lies wholly inside.
        // In a header 120 high, a button from 90 to 130 would be cut from 40 to 30 and fail. The
        // height check before it keeps an empty rect from passing.
        EXPECT_EQ(table.tableHeaderView()->bounds().intersection(inHeader), inHeader);
    }

    static constexpr int64_t kLateMs = 1000;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(LateUserRecordIntegrationTest, TheMeTabCardOffersTheDemoOnceTheRecordAllowsIt) {
    signInWithLateRecord(TestBrokerAccountCards::kNoAccountEmail, true);
    const auto me = std::make_shared<PXMUserVC>();
    show(me);
    // The list's header: the container with its first card, then each new card itself.
    const auto card = [&me]() -> std::shared_ptr<PXMMetaTraderNoneACTCDVW> {
        const auto& header = me->tableView()->tableHeaderView();
        if (const auto container = std::dynamic_pointer_cast<PXMMetaTraderACTVW>(header)) {
            return std::dynamic_pointer_cast<PXMMetaTraderNoneACTCDVW>(container->contentView());
        }
        return std::dynamic_pointer_cast<PXMMetaTraderNoneACTCDVW>(header);
    };
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->demoButton(), nullptr) << "nothing is known of the demo switch yet";

    recordLands();
    ASSERT_NE(card(), nullptr);
    expectShown(card()->demoButton(), *me->tableView());
    EXPECT_EQ(card()->demoButton()->currentTitle(), BundleEx::localized("AccountList_OpenDemoTitle"));
}

TEST_F(LateUserRecordIntegrationTest, TheTradePageDropsTheDemoOfferTheRecordRefuses) {
    signInWithLateRecord(TestBrokerAccountCards::kNoAccountEmail, false);
    const auto trade = std::make_shared<PXMMetaTraderUnloginVC>();
    show(trade);
    // Without a record this page already offers the demo, while the Me tab's card does not. Here
    // the record has to take a button away, there it has to add one.
    expectShown(trade->pageView()->demoButton(), *trade->tableView());

    recordLands();
    EXPECT_EQ(trade->pageView()->demoButton(), nullptr);
    // The page must still be in the window with its live button whole, so that the demo button is
    // not missing merely because the page has gone.
    EXPECT_EQ(ui::Window::ofView(*trade->pageView()), window);
    expectShown(trade->pageView()->liveButton(), *trade->tableView());
}

}  // namespace
