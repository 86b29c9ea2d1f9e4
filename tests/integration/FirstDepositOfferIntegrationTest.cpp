#include "support/LaunchedAppTest.h"

#include "Business/Other/Quel/VC/FirstDeposit/PXMFirstTopUpVC.h"
#include "Business/Other/Quel/VC/PXMTopUpVC.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpBottomVW.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpHeaderVW.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpQuitAT.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpStarterCreditVW.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Extension/NSString+Common.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMFirstDepositInterceptor.h"
#include "Util/Router/PXMRouter.h"
#include "core/UserDefaults.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "src_ui/ShownTexts.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/table/TableView.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kOfferDepositRoute = "vexlin://qzr/account/recharge";
constexpr const char* kOfferInfoPath = "/activity/deposit/info";
constexpr int64_t kOfferTransitionMs = 1000;
// The broker's pay methods, in its order.
constexpr int kOfferCard = 0;
constexpr int kOfferLocalBank = 1;

// The client launched and signed in as the first-deposit user, whose opening
// information carries an e-mail and who has accepted the agreements here:
// the deposit route leads to the offer.
class FirstDepositOfferIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        launchSignedOut();
        core::RunLoop::main().drain();
        session().updateToken(broker().users().issueToken(TestBrokerDepositOffer::kFirstDepositUserId));
        waitFor([&] {
            return session().user() != nullptr && PXMBonusInfoManager::sharedManager().bonusInfoModel() &&
                   PXMMetaTraderACTManager::shardManager().openInfo().has_value();
        });
        core::UserDefaults::standard().setBool(true, acceptedKey());
    }
    void TearDown() override {
        core::UserDefaults::standard().removeObjectForKey(acceptedKey());
        LaunchedAppTest::TearDown();
    }

    static std::string acceptedKey() {
        return JoinUserIDAfterLastCharacter(PXMFirstDepositInterceptor::kAcceptProtocolsKey);
    }
    std::shared_ptr<PXMFirstTopUpVC> openOffer() {
        EXPECT_TRUE(PXMRouter::openURLString(std::string(kOfferDepositRoute)));
        waitFor([] { return std::dynamic_pointer_cast<PXMFirstTopUpVC>(CommonKit::currentViewController()) != nullptr; });
        advance(kOfferTransitionMs);
        const auto screen = std::dynamic_pointer_cast<PXMFirstTopUpVC>(CommonKit::currentViewController());
        screen->view()->layoutIfNeeded();
        return screen;
    }
    static std::string bar(const PXMFirstTopUpVC& screen) {
        const auto& record = screen.bottomView()->model();
        return record ? record->money.value_or("?") + " " + record->bonus.value_or("?") + " " +
                            record->cashReward.value_or("?")
                      : "(none)";
    }
    static void tapBack(ui::NavigationController& navigation) {
        const auto window = ui::Application::shared().keyWindow();
        window->layoutIfNeeded();
        ui::EventDriver driver(window->touchDispatcher());
        ASSERT_TRUE(driver.tap(*navigation.navigationBar()->backButton()));
        core::RunLoop::main().drain();
    }
    // Writes the screen for the developer to look at and checks that each
    // of texts shows on it whole and that no text lies over another.
    static void expectScreenshot(const std::string& name, const std::vector<std::string>& texts) {
        SCOPED_TRACE(name);
        const auto window = ui::Application::shared().keyWindow();
        window->layoutIfNeeded();
        ASSERT_TRUE(window->writePng(scratchFolder() / (name + ".png"), 1));
        expectShownWhole(texts);
        EXPECT_TRUE(shownTextsDoNotOverlap());
    }
};

// A tier, then the method taking only its listed amounts, then Deposit: the
// amount screen gets the amount and bonus the bar shows; Back asks, Give up
// returns to the offer as it was.
TEST_F(FirstDepositOfferIntegrationTest, TheOfferLeadsToTheAmountScreenAndBack) {
    const auto screen = openOffer();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->infoModel().has_value());
    EXPECT_TRUE(screen->infoModel()->firstDeposit);
    EXPECT_EQ(screen->infoModel()->u_payMethod.size(), 3u);
    EXPECT_EQ(screen->selectPayMethodIndex(), std::optional<std::size_t>(kOfferCard));
    EXPECT_EQ(bar(*screen), "100 5 10");
    EXPECT_EQ(screen->bottomView()->amountL()->text(), "$100");
    EXPECT_TRUE(screen->headerView()->isCountingDown());
    // The offer's title and promise, its three tiers with their bonuses and
    // the other amount, the first way to pay, the bar's amount, cashback and
    // bonus, and the Deposit button.
    expectScreenshot("first-deposit-offer",
                     {"First deposit offer", "Get up to $150.00 in cash bonus on your first deposit", "$100",
                      "Extra \\+\\$10 Cash bonus", "$500", "Extra \\+\\$60 Cash bonus", "$1000",
                      "Extra \\+\\$150 Cash bonus", "Other amount", "Pay by", "Bank card", "Limit $10-$5000",
                      "Cashback\\+\\$5", "Cash bonus:\\+\\$10", "Deposit"});

    screen->headerView()->tileAt(1)->selectBlock();
    EXPECT_EQ(bar(*screen), "500 25 60");
    screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::indexPathForRow(kOfferLocalBank, 0));
    EXPECT_EQ(screen->selectPayMethodIndex(), std::optional<std::size_t>(kOfferLocalBank));
    EXPECT_EQ(bar(*screen), "50 2.5 0") << "its first listed amount, 75,000 naira";
    EXPECT_FALSE(screen->headerView()->tileAt(1)->selected());

    screen->bottomView()->depositB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kOfferTransitionMs);
    const auto navigation = screen->navigationController();
    const auto amountScreen = std::dynamic_pointer_cast<PXMTopUpVC>(navigation->topViewController());
    ASSERT_NE(amountScreen, nullptr);
    EXPECT_TRUE(amountScreen->isActivityDeposit());
    EXPECT_EQ(amountScreen->amount(), "50");
    EXPECT_EQ(amountScreen->model()->bonus, "2.5");
    EXPECT_EQ(amountScreen->model()->cashReward, "0");
    EXPECT_EQ(amountScreen->channelModel()->name, "Local bank transfer");

    tapBack(*navigation);
    advance(kOfferTransitionMs);
    EXPECT_EQ(navigation->topViewController(), amountScreen) << "Back asks first";
    std::shared_ptr<PXMFirstTopUpQuitAT> alert;
    for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
        if (const auto quit = std::dynamic_pointer_cast<PXMFirstTopUpQuitAT>(task)) alert = quit;
    }
    ASSERT_NE(alert, nullptr);
    alert->quitB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kOfferTransitionMs);
    core::RunLoop::main().drain();
    advance(kOfferTransitionMs);
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_EQ(screen->selectPayMethodIndex(), std::optional<std::size_t>(kOfferLocalBank));
    EXPECT_EQ(bar(*screen), "50 2.5 0") << "the offer as it was left";
}

// The extra cashback's end, on the broker's clock, reloads the offer: a new
// header with nothing left to count.
TEST_F(FirstDepositOfferIntegrationTest, TheEndOfTheExtraCashbackReloadsTheOffer) {
    const auto screen = openOffer();
    ASSERT_NE(screen, nullptr);
    const auto firstHeader = screen->headerView();
    const int offers = requestsTo(kOfferInfoPath);
    advance(TestBrokerDepositOffer::kExtraCashbackMs - kOfferTransitionMs - 1000);
    EXPECT_EQ(requestsTo(kOfferInfoPath), offers);
    advance(2000);
    waitFor([&] { return screen->headerView() != firstHeader; });
    EXPECT_EQ(requestsTo(kOfferInfoPath), offers + 1);
    EXPECT_FALSE(screen->headerView()->isCountingDown());
    EXPECT_EQ(screen->tableView()->tableHeaderView(), screen->headerView());
    EXPECT_EQ(bar(*screen), "100 5 10") << "the first tier and method again";
}

// Right after sign-in the user record (whose id keys the agreements flag)
// and the opening information may not have arrived: the route loads them
// before it chooses, so the user still gets the offer.
TEST_F(FirstDepositOfferIntegrationTest, TheRouteWaitsForTheUserAndTheOpeningInformation) {
    session().updateUserInfo(nullptr);
    PXMMetaTraderACTManagerTestAccess::setOpenInfo(std::nullopt);
    const int loads = requestsTo("/trade/account/open/info");
    const auto screen = openOffer();
    ASSERT_NE(screen, nullptr);
    EXPECT_GT(requestsTo("/trade/account/open/info"), loads);
    EXPECT_TRUE(PXMMetaTraderACTManager::shardManager().openInfo().has_value());
    EXPECT_NE(session().user(), nullptr);
}

// A limited-time offer names what is left of its cap (30 of 100) and caps
// the bonus, tile and bar alike, by it.
TEST_F(FirstDepositOfferIntegrationTest, ALimitedTimeOfferCapsTheBonus) {
    broker().depositOffer().setLimitedTime(true);
    const auto screen = openOffer();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->infoModel()->firstDeposit);
    EXPECT_FALSE(screen->headerView()->isCountingDown());
    EXPECT_NE(screen->headerView()->descLabel()->attributedText().string().find("$30.00"), std::string::npos);
    screen->headerView()->tileAt(2)->selectBlock();
    EXPECT_EQ(bar(*screen), "1000 50 30");
    // Its own title and promise, the chosen tier on the bar with the capped bonus.
    expectScreenshot("limited-time-offer", {"Limited-time deposit offer", "Earn up to $30.00 in cash bonus this week",
                                            "$1000", "Extra \\+\\$30 Cash bonus", "$1,000", "Cashback\\+\\$50",
                                            "Cash bonus:\\+\\$30", "Deposit"});
}

}  // namespace
