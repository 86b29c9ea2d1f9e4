/*
 * Follows the introducer card from the choice of its kind to the banner and the alert that present
 * it. The model picks a card from the account state and the bonus figures; the banner decides by
 * card, place and last close whether to show it, and its button opens a router link. The manager
 * offers the open-live card again in a delayed alert after sign-up. The tests share user defaults,
 * routes, the sign-in state and the alert queue with the rest of the process, so much of their
 * code prepares or restores these.
 */
#include "../../KeyWindowTest.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Home/Manager/PXMCommonIntroducerManager.h"
#include "Business/Home/VW/introducer/PXMCommonIntroducerModel.h"
#include "Business/Home/VW/introducer/PXMCommonIntroducerVW.h"
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Util/Router/PXMRouter.h"
#include "Extension/NSString+Common.h"
#include "Info/BundleEx.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using Model = PXMCommonIntroducerModel;

class IntroducerTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // The expected amounts and texts depend on the language, so it is fixed here and released
        // again in TearDown.
        BundleEx::setLanguage("en");
        core::UserDefaults::standard().removeObjectForKey(closeKey());
    }
    void TearDown() override {
        // Cleared before and after: a close time left behind would keep the banner hidden for a
        // day, in this suite or in a later one. This comes before the base class's TearDown.
        core::UserDefaults::standard().removeObjectForKey(closeKey());
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    static std::string closeKey() {
        // The close time is stored per user: the key is the base key with a suffix for the current
        // user, so it has to be worked out again once the sign-in state changes.
        return JoinUserIDAfterLastCharacter(PXMCommonIntroducerVW::kIntroducerLastCloseTimeKey);
    }
    // Close times are kept in seconds, while the test clock counts milliseconds. Using that clock
    // lets advance() age a stored close.
    double nowSeconds() { return static_cast<double>(clock().wallMs()) / 1000.0; }
};

TEST_F(IntroducerTest, TheCardFollowsSignInAccountBonusesAndCapital) {
    struct Case {
        const char* name;
        Model::State state;
        Json bonus;
        // Empty when no card may be offered; the amount is then not looked at.
        std::optional<int64_t> type;
        const char* amount;
    };
    const Model::State signedOut{};
    const Model::State noLiveAccount{.signedIn = true};
    const Model::State live{.signedIn = true, .liveAccount = true, .cashBonusBalance = "20"};
    const Model::State liveWithoutBalance{.signedIn = true, .liveAccount = true};
    // Here accountsKnown is switched off explicitly; the other states leave it at its default.
    const Model::State accountsNotTold{.signedIn = true, .accountsKnown = false};
    // The account state chooses which bonus field counts. Signed out it is demoBonus, with a demo
    // account openAccountCashBonus, and with a live account first the open position, then the
    // first deposit, then the running offer. A zero, empty or unreadable amount yields no card.
    // The position card takes its amount from the balance in the state, 20 giving $20.00, and the
    // running offer names its maximum of 300, not the 50 left.
    const Case cases[] = {
        {"signed out, demo bonus 0", signedOut, {{"demoBonus", "0"}}, std::nullopt, ""},
        {"signed out, demo bonus", signedOut, {{"demoBonus", "1000"}}, Model::kTypeRegister, "$1,000.00"},
        {"demo account, opening bonus", noLiveAccount, {{"openAccountCashBonus", "50"}}, Model::kTypeOpenLive, "$50.00"},
        {"demo account, no opening bonus", noLiveAccount, {{"openAccountCashBonus", ""}}, std::nullopt, ""},
        // Not known to have no live account: no offer to open one.
        {"accounts not told yet, opening bonus", accountsNotTold, {{"openAccountCashBonus", "50"}}, std::nullopt, ""},
        {"live, no position yet", live, {{"liveOpenPosition", false}}, Model::kTypeOpenPosition, "$20.00"},
        {"live, no position, no cash bonus", liveWithoutBalance, {{"liveOpenPosition", false}}, std::nullopt, ""},
        {"live, first deposit to make",
         live,
         {{"liveOpenPosition", true}, {"finishFirstDeposit", false}, {"firstDepositMaxCashBonus", "100.00"}},
         Model::kTypeFirstDeposit,
         "$100"},
        {"live, offer used up",
         live,
         {{"liveOpenPosition", true}, {"finishFirstDeposit", true}, {"limitedTimeDepositMaxCashBonus", "300"},
          {"limitedTimeDepositLeftCashBonus", "0"}},
         std::nullopt,
         ""},
        {"live, offer running",
         live,
         {{"liveOpenPosition", true}, {"finishFirstDeposit", true}, {"limitedTimeDepositMaxCashBonus", "300"},
          {"limitedTimeDepositLeftCashBonus", "50"}},
         Model::kTypeActivity,
         "300"},
        {"signed out, a broken amount", signedOut, {{"demoBonus", "abc"}}, std::nullopt, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto bonus = PXMBaseDTO::modelWithJSON<PXMWelcomeBonusInfoModel>(test.bonus);
        ASSERT_TRUE(bonus.has_value());
        const auto card = Model::modelForState(test.state, *bonus);
        // Compares presence first, so that the type and content are read just for a card that
        // exists.
        ASSERT_EQ(card != nullptr, test.type.has_value());
        if (!card) continue;
        EXPECT_EQ(card->type, *test.type);
        // Searches for the amount within the content, as the sentence around it is localized.
        EXPECT_NE(card->content.find(test.amount), std::string::npos) << card->content;
    }
}

TEST_F(IntroducerTest, TheBannerShowsByCardPlaceAndTheLastClose) {
    struct Case {
        const char* name;
        bool inMine;
        std::shared_ptr<Model> card;
        // Empty means that no close is stored, which is different from a close zero seconds ago.
        std::optional<double> closedSecondsAgo;
        bool visible;
    };
    const auto registerCard = Model::loginModelWithDemoAmount("10");
    const auto liveCard = Model::openLiveModelWithBonusAmount("10");
    // The register card is for Home alone, the live card may also stand on Me, and the
    // deposit-percentage card has no banner. The last two rows fix the edge: at 86,400 s the
    // banner is still hidden, so the time since closing must exceed a day.
    const Case cases[] = {
        {"register card on Home", false, registerCard, std::nullopt, true},
        {"register card on Me", true, registerCard, std::nullopt, false},
        {"live card on Me", true, liveCard, std::nullopt, true},
        {"deposit-percentage card", false, Model::depositModelWithBonusPercent("10%"), std::nullopt, false},
        {"no card", false, nullptr, std::nullopt, false},
        {"closed exactly a day ago", false, liveCard, 86'400.0, false},
        {"closed just over a day ago", false, liveCard, 86'401.0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Removed for each case, or the close stored for one row would decide the next.
        core::UserDefaults::standard().removeObjectForKey(closeKey());
        // The clock is not advanced between this line and the check, so the age is exactly the
        // number in the table.
        if (test.closedSecondsAgo) core::UserDefaults::standard().setObject(nowSeconds() - *test.closedSecondsAgo, closeKey());
        const auto banner = PXMCommonIntroducerVW::create();
        banner->setIsInMine(test.inMine);
        banner->setModel(test.card);
        EXPECT_EQ(!banner->isHidden(), test.visible);
    }
    // Another user's close leaves this one's banner alone.
    core::UserDefaults::standard().setObject(nowSeconds(), std::string(PXMCommonIntroducerVW::kIntroducerLastCloseTimeKey) + "_someone");
    const auto banner = PXMCommonIntroducerVW::create();
    banner->setModel(liveCard);
    EXPECT_FALSE(banner->isHidden());
    // This key belongs to another user and is not the one TearDown removes, so it is cleaned up
    // here.
    core::UserDefaults::standard().removeObjectForKey(std::string(PXMCommonIntroducerVW::kIntroducerLastCloseTimeKey) + "_someone");
}

// Each card's button, tapped on the shown banner, leads where its card says:
// the live-account card into account opening (signed out, that starts with
// sign-in), never to the trade tab.
TEST_F(IntroducerTest, EachCardsButtonLeadsWhereItsCardSays) {
    // Opening a live account leads through sign-in just for a signed-out user, and the table
    // expects that path.
    if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
    std::vector<std::string> opened;
    // These patterns take over the app's own routes, so a tap records its link instead of opening
    // a screen. Returning true reports the link as handled.
    for (const char* path : {"/app/login", "/app/login/register", "/app/main", "/account/recharge"}) {
        PXMRouter::registerURLPattern(std::string(PXMRouter::kSchemePrefix) + PXMRouter::kHost + path,
                                      [&](const core::UrlRouter::Parameters& parameters) {
                                          // The recorded url includes the query, so the pattern
                                          // /app/main still yields the full link with
                                          // tab=quotation. The handlers hold a reference to the
                                          // local vector and must not be called once it is gone.
                                          opened.push_back(parameters.url);
                                          return true;
                                      });
    }
    struct Case {
        const char* name;
        std::shared_ptr<Model> card;
        const char* opens;
    };
    const Case cases[] = {
        {"register", Model::loginModelWithDemoAmount("10"), "vexlin://qzr/app/login/register"},
        {"open live, signed out", Model::openLiveModelWithBonusAmount("10"), "vexlin://qzr/app/login"},
        {"first deposit", Model::firstDepositModelWithBonusAmount("100"), "vexlin://qzr/account/recharge"},
        {"activity", Model::activityModelWithBonus("$50"), "vexlin://qzr/account/recharge"},
        {"first trade", Model::openPositionModel("5"), "vexlin://qzr/app/main?tab=quotation"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Emptied for each card, so the comparison below also catches a tap that opens two links.
        opened.clear();
        const auto banner = PXMCommonIntroducerVW::create();
        banner->setModel(test.card);
        banner->setFrame({0, 200, 375, 100});
        window->view()->addSubview(banner);
        // The button needs its final frame before the driver can aim at it.
        window->layoutIfNeeded();
        ASSERT_TRUE(driver->tap(*banner->actionButton()));
        EXPECT_EQ(opened, std::vector<std::string>{test.opens});
        // Otherwise the next banner would lie on top of this one in the same place.
        banner->removeFromSuperview();
    }
    // Puts the app's routes back in place of the recorders, whose vector ends with this test.
    PXMRouter::doRegisterAllDefaultConfigRouters();
}

TEST_F(IntroducerTest, ClosingFadesTheBannerOutAndRecordsTheTime) {
    const auto banner = PXMCommonIntroducerVW::create();
    banner->setFrame(ui::Rect{15, 600, 345, PXMCommonIntroducerVW::kHeight});
    window->view()->addSubview(banner);
    // Setting the model is what decides whether the banner shows, so it comes before the check
    // that it is visible.
    banner->setModel(Model::openLiveModelWithBonusAmount("10"));
    window->layoutIfNeeded();
    ASSERT_FALSE(banner->isHidden());
    driver->tap(*banner->closeButton());
    // Lets the fade finish; the banner is hidden at the end of it.
    advance(300);
    EXPECT_TRUE(banner->isHidden());
    EXPECT_FALSE(banner->shouldShow());
    // A full day on top of the 300 ms makes at least 86,400.3 s since the tap. Exactly a day would
    // still be too early, as the strict limit in the banner test shows.
    advance(86'400'000);
    EXPECT_TRUE(banner->shouldShow());
}

// The card grows with its text, in the banner's owner as laid out: a short
// text keeps the usual 100 points, a long one (German, a large bonus) shows
// every line.
TEST_F(IntroducerTest, TheBannerIsAsTallAsItsText) {
    const auto banner = PXMCommonIntroducerVW::create();
    int changes = 0;
    // Counts the calls to the owner's callback. It is set before the first model, so that one is
    // counted too.
    banner->heightChangedBlock = [&changes] { ++changes; };
    window->view()->addSubview(banner);
    auto card = Model::openLiveModelWithBonusAmount("10");
    const std::string shortText = card->content;
    // Five copies joined by spaces, enough to need more lines than the usual height holds.
    const std::string longText = shortText + " " + shortText + " " + shortText + " " + shortText + " " + shortText;
    for (const std::string& content : {shortText, longText}) {
        SCOPED_TRACE(content);
        // The same card object is changed and set again, so the banner has to read the content
        // anew instead of skipping a card it already has.
        card->content = content;
        banner->setModel(card);
        // Asked for after the model is set, as the height depends on the text. The width must be
        // the one used in the frame below, or the lines would wrap differently.
        const double height = banner->heightForWidth(345);
        banner->setFrame(ui::Rect{15, 400, 345, height});
        window->layoutIfNeeded();
        const auto text = banner->contentLabel();
        // The height limit of 1e6 is in effect no limit, so sizeThatFits returns what the whole
        // text needs at the label's real width; a smaller frame would cut lines off.
        EXPECT_GE(text->frame().size.height, text->sizeThatFits({text->frame().size.width, 1e6}).height)
            << "every line of the text shows";
        if (content == shortText) {
            EXPECT_DOUBLE_EQ(height, PXMCommonIntroducerVW::kHeight);
        } else {
            EXPECT_GT(height, PXMCommonIntroducerVW::kHeight);
        }
    }
    // The short text counts as well, although its height is the usual one: the callback follows
    // the new card, not a difference in height.
    EXPECT_EQ(changes, 2) << "each new card tells the owner";
}

// After sign-up the open-live card is offered once more as an alert, 1.5 s
// on: its title and content, "Later" and "Open", which starts the opening
// (signed out, with sign-in). Any other card brings no alert.
TEST_F(IntroducerTest, TheRegisterSuccessAlertOffersTheOpenLiveCardOnly) {
    // The alert's Open button must lead to sign-in here, which requires a signed-out user.
    if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
    std::vector<std::string> opened;
    PXMRouter::registerURLPattern(std::string(PXMRouter::kSchemePrefix) + PXMRouter::kHost + "/app/login",
                                  [&](const core::UrlRouter::Parameters& parameters) {
                                      opened.push_back(parameters.url);
                                      return true;
                                  });
    auto navigation = std::make_shared<ui::NavigationController>();
    navigation->setViewControllers({std::make_shared<ui::ViewController>()}, false);
    window->setRootViewController(navigation);
    window->layoutIfNeeded();
    // Reads the shared queue anew on each call and keeps just the alerts of this kind, so other
    // tasks in the queue do not disturb the counts.
    const auto alerts = [] {
        std::vector<std::shared_ptr<PXMAlertVW>> shown;
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            if (const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(task)) shown.push_back(alert);
        }
        return shown;
    };
    auto& manager = PXMCommonIntroducerManager::shared();

    manager.setModel(Model::firstDepositModelWithBonusAmount("100"));
    PXMCommonIntroducerManager::showRegisterSuccessAlert();
    // Waits the full delay before finding nothing; checked earlier, the absence would prove
    // nothing.
    advance(PXMCommonIntroducerManager::kRegisterSuccessAlertDelayMs);
    EXPECT_TRUE(alerts().empty()) << "no alert for another card";

    const auto card = Model::openLiveModelWithBonusAmount("50");
    manager.setModel(card);
    PXMCommonIntroducerManager::showRegisterSuccessAlert();
    // Stops one millisecond short of the delay, and the next advance completes it, which pins the
    // moment the alert appears from both sides.
    advance(PXMCommonIntroducerManager::kRegisterSuccessAlertDelayMs - 1);
    EXPECT_TRUE(alerts().empty()) << "not before 1.5 s";
    advance(1);
    window->layoutIfNeeded();
    // Asserted before front() is called, which is undefined on an empty vector. The count of one
    // also shows that the earlier call for the other card left no late alert behind.
    ASSERT_EQ(alerts().size(), 1u);
    const auto alert = alerts().front();
    EXPECT_EQ(alert->titleLabel()->text(), card->title);
    EXPECT_EQ(alert->contentLabel()->text(), card->content);
    ASSERT_EQ(alert->buttons().size(), 2u);
    // The order matters to the tap below: index 0 postpones and index 1 opens.
    EXPECT_EQ(alert->buttons()[0]->currentTitle(), BundleEx::localized("First_Deposit_Later"));
    EXPECT_EQ(alert->buttons()[1]->currentTitle(), BundleEx::localized("Btn_Open"));
    ASSERT_TRUE(driver->tap(*alert->buttons()[1]));
    advance(1000);
    EXPECT_EQ(opened, std::vector<std::string>{"vexlin://qzr/app/login"});
    // The queue is shared and outlives the test. It is read again after each removal, since
    // removing changes it.
    while (!PXMBaseAlertGroup::shared().tasks().empty()) {
        PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
    }
    // The manager is shared too, so the card is taken out of it before the next test.
    manager.setModel(nullptr);
    PXMRouter::doRegisterAllDefaultConfigRouters();
}

}  // namespace

// The card's clear margin lets taps through to what shows under it; the
// drawn card takes them.
TEST_F(IntroducerTest, OnlyTheDrawnCardTakesTouches) {
    // No window is needed, as hitTest works on the view tree alone. This view fills the whole
    // area, so it is the one found wherever the banner lets a point through.
    const auto under = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    const auto banner = PXMCommonIntroducerVW::create();
    banner->setFrame(ui::Rect{15, 600, 345, PXMCommonIntroducerVW::kHeight});
    // No model is set that would show the banner, so it is made visible by hand; a hidden view
    // takes no touches.
    banner->setHidden(false);
    under->addSubview(banner);
    banner->layoutIfNeeded();
    // The banner's frame starts at y 600, so 602 is two points inside it and still falls through
    // to the view below.
    EXPECT_EQ(under->hitTest(ui::Point{100, 602}), under) << "the margin above the card";
    // Half the height down is y 650 with the usual 100 points, well inside the drawn card.
    const auto onCard = under->hitTest(ui::Point{100, 600 + PXMCommonIntroducerVW::kHeight / 2});
    ASSERT_TRUE(onCard);
    // The hit may land on a label or button of the card, so a descendant is accepted as well as
    // the banner itself.
    EXPECT_TRUE(onCard == banner || onCard->isDescendantOf(banner.get()));
}
