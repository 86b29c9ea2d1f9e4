#include "src_ui/Util/Router/RoutedAppFixture.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/BundleEx.h"
#include "Extension/NSString+Base64.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMRouterRegistry.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "ui/controls/Button.h"
#include "support/PXMBonusInfoManagerTestAccess.h"
#include "ui/view/Layer.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

namespace {

// The withdrawal route asks for sign-in first, then for an approved identity.
constexpr const char* kWithdrawal = "vexlin://qzr/account/withdrawal";

class PXMRouterGatesTest : public RoutedAppFixture {
protected:
    void TearDown() override {
        while (!PXMBaseAlertGroup::shared().tasks().empty()) {
            PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
        }
        PXMMetaTraderACTManager::shardManager().reset();
        PXMBonusInfoManagerTestAccess::answer(nullptr);
        RoutedAppFixture::TearDown();
    }
    static std::size_t alerts() { return PXMBaseAlertGroup::shared().tasks().size(); }
};

TEST_F(PXMRouterGatesTest, SignInIsAskedFirstAndStopsTheRest) {
    ASSERT_FALSE(PXMUserManager::sharedManager().isLogin());
    // A route whose gate ends it still counts as opened.
    EXPECT_TRUE(PXMRouter::openURLString(std::string(kWithdrawal)));
    advance(kTransitionMs);
    EXPECT_NE(std::dynamic_pointer_cast<PXMLogInVC>(top()), nullptr) << "the sign-in screen opened";
    EXPECT_EQ(alerts(), 0u) << "the identity gate was not asked";
}

TEST_F(PXMRouterGatesTest, OnlyAnApprovedIdentityPasses) {
    ASSERT_TRUE(PXMUserManager::sharedManager().updateToken("tok"));
    // The gate after the identity's is the first deposit's, not yet made.
    auto noDeposit = std::make_shared<PXMWelcomeBonusInfoModel>();
    PXMBonusInfoManagerTestAccess::answer(noDeposit);
    struct Case {
        int64_t status;
        const char* alertKey;
    };
    for (const Case test : {Case{0, "Mine_Kyc_To_Withdraw"}, Case{1, "Mine_Kyc_To_Withdraw"},
                            Case{2, "Mine_Kyc_To_Withdraw"}, Case{3, "Mine_Deposit_To_Withdraw"}}) {
        PXMMetaTraderACTManagerTestAccess::setOpenInfoStatus(test.status);
        EXPECT_TRUE(PXMRouter::openURLString(std::string(kWithdrawal)));
        advance(kTransitionMs);
        ASSERT_EQ(alerts(), 1u) << "status " << test.status;
        const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(PXMBaseAlertGroup::shared().tasks().front());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->content(), BundleEx::localized(test.alertKey)) << "status " << test.status;
        // Gone as a tap outside it takes it away, so that the next route starts over the plain screen.
        alert->doDismissAlertAndSheetView();
        advance(kTransitionMs);
        ASSERT_EQ(alerts(), 0u);
    }
}

TEST_F(RoutedAppFixture, ALinkThatWaitedForTheRootOpensOnceTheRoutesAreRegistered) {
    // A second scene: the link arrives before its root exists.
    SceneDelegate later;
    appDelegate->setWindow(nullptr);
    appDelegate->handleWithURLString(std::string("vexlin://qzr/app/main?tab=community"));
    EXPECT_TRUE(appDelegate->toJumpUrl());
    later.sceneWillConnect();
    advance(kTransitionMs);
    const auto newRoot = std::dynamic_pointer_cast<PXMRTVC>(later.window()->rootViewController());
    ASSERT_TRUE(newRoot);
    EXPECT_EQ(newRoot->selectedViewController()->tabBarItem()->tag(), PXMRTVC::kTagCommunity);
}

TEST_F(RoutedAppFixture, TheWebPageJumpEncodesItsParametersAndAnAbsentTitleIsEmpty) {
    const auto home = root()->navigationControllerWithTag(PXMRTVC::kTagHome);
    gotoWebViewController(home->topViewController(), std::string("https://www.example.com/a?b=1&title=c"),
                          std::nullopt);
    advance(kTransitionMs);
    const auto page = std::dynamic_pointer_cast<PXMWebViewVC>(home->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->url(), "https://www.example.com/a?b=1&title=c") << "the address's own query stays in it";
    EXPECT_EQ(page->title().value_or("<none>"), "");
}

// The help button is 30 points high and 30 wider than what it holds, in
// every language.
TEST_F(RoutedAppFixture, TheHelpButtonFitsItsTitleInEachLanguage) {
    std::vector<double> widths;
    for (const char* language : {"en", "de"}) {
        BundleEx::setLanguage(std::string(language));
        const auto button = createANeedStyleButton();
        const auto title = BundleEx::localized("Btn_NeedHelp");
        ui::Button fitted;
        fitted.setTitle(title, ui::ControlState::normal);
        fitted.titleLabel()->setFont(button->titleLabel()->font());
        fitted.setImage(button->imageForState(ui::ControlState::normal), ui::ControlState::normal);
        fitted.sizeToFit();
        EXPECT_EQ(button->frame().size.height, 30) << language;
        EXPECT_DOUBLE_EQ(button->frame().size.width, fitted.frame().size.width + 30) << language;
        EXPECT_EQ(button->frame().origin.x, 0) << language;
        EXPECT_EQ(button->layer()->cornerRadius(), 16) << language;
        widths.push_back(button->frame().size.width);
    }
    BundleEx::setLanguage(std::nullopt);
    EXPECT_LT(widths[0], widths[1]) << "the longer German title makes a wider button";
}

}  // namespace

namespace {

// A tapped price-alert push opens the quote detail of the alert's symbol,
// whose code stays one value of the detail link however it is spelt; the
// same push arriving while the app is open, or a text that is no alert,
// opens no detail.
TEST_F(RoutedAppFixture, ATappedPriceAlertOpensTheDetailOfItsSymbol) {
    std::vector<std::string> details;
    PXMRouter::registerURLPattern("vexlin://qzr/quotation/detail", [&](const core::UrlRouter::Parameters& parameters) {
        details.push_back(parameters.url);
        return true;
    });
    const std::string alarm = "vexlin://qzr/market/alarm/detail?jsonParam=" +
                              zt_stringByURLEncode(R"({"symbolCode":"EUR/USD&x=1","price":"1.1"})");
    const auto push = [](const std::string& link) { return nlohmann::ordered_json{{"aps", {{"link", link}}}}; };

    appDelegate->didReceiveNotificationResponse(push(alarm));
    ASSERT_EQ(details, std::vector<std::string>{"vexlin://qzr/quotation/detail?symbolCode=EUR/USD%26x%3D1"});
    const auto query = PXMRouter::queryDicFromURL(core::Url::parse(details.front()));
    EXPECT_EQ(query, (PXMRouter::QueryDic{{"symbolCode", "EUR/USD&x=1"}}));

    appDelegate->willPresentNotification(push(alarm));
    appDelegate->didReceiveNotificationResponse(push("vexlin://qzr/market/alarm/detail?jsonParam=%7Bnot"));
    EXPECT_EQ(details.size(), 1u);
}

}  // namespace
