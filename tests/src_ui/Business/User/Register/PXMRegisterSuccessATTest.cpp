#include "../../Base/PopupScreenFixture.h"

#include "Business/Base/PXMAlertController.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Register/PXMRegisterSuccessAT.h"
#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"
#include "support/PXMBonusInfoManagerTestAccess.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::shared_ptr<const PXMUserDTO> userWithDemoSwitch(std::optional<bool> demoSwitch) {
    auto user = std::make_shared<PXMUserDTO>();
    user->userId = "10003";
    user->demoSwitch = demoSwitch;
    return user;
}

// The links that reached the demo-account route, in order.
std::vector<std::string>& demoRouteOpenings() {
    static std::vector<std::string> openings;
    return openings;
}

// The offer shown over the top screen of a navigation stack.
class PXMRegisterSuccessATTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
        PXMRouter::registerURLPattern(
            PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRegisterSuccessAT::kOpenDemoPath),
            [](const core::UrlRouter::Parameters& parameters) {
                demoRouteOpenings().push_back(parameters.url);
                return true;
            });
        demoRouteOpenings().clear();
        navigation->setViewControllers({top}, false);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        PXMBonusInfoManagerTestAccess::answer(nullptr);
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    std::shared_ptr<PXMRegisterSuccessAT> showWithBonus(std::optional<std::string> demoBonus) {
        auto bonus = std::make_shared<PXMWelcomeBonusInfoModel>();
        bonus->demoBonus = std::move(demoBonus);
        PXMBonusInfoManagerTestAccess::answer(bonus);
        auto alert = PXMBaseAlertSTVW::create<PXMRegisterSuccessAT>();
        alert->showAlertViewStyleOnParentController(top);
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return alert;
    }
    bool isShown() const { return top->presentedViewController() != nullptr; }

    std::shared_ptr<ui::NavigationController> navigation = std::make_shared<ui::NavigationController>();
    std::shared_ptr<ui::ViewController> top = std::make_shared<ui::ViewController>();
};

TEST_F(PXMRegisterSuccessATTest, TheOfferNeedsADemoBonusAboveZeroAndTheDemoSwitchOn) {
    struct Case {
        std::optional<std::string> bonus;
        std::optional<std::optional<bool>> demoSwitch;  // none: no user record
        bool offered;
    };
    const Case cases[] = {
        {"100.50", true, true},
        {"0.01", std::optional<bool>(), true},  // a record without the switch allows offers
        {"100.50", false, false},
        {"100.50", std::nullopt, false},
        {"0", true, false},
        {"0.00", true, false},
        {"-5", true, false},
        {"", true, false},
        {"abc", true, false},
        {std::nullopt, true, false},
        // Compared as decimals, not as binary fractions.
        {"0.0000000000000000000001", true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.bonus.value_or("(absent)") << " / "
                                        << (each.demoSwitch ? (each.demoSwitch->value_or(true) ? "on" : "off")
                                                            : "no user"));
        const auto user = each.demoSwitch ? userWithDemoSwitch(*each.demoSwitch) : nullptr;
        EXPECT_EQ(PXMRegisterSuccessAT::shouldOffer(each.bonus, user), each.offered);
    }
}

TEST_F(PXMRegisterSuccessATTest, TheBonusIsNamedExactlyAsReceivedAndTheOfferIs315PointsWide) {
    for (const ui::Size screen : {ui::Size{320, 568}, ui::Size{375, 812}, ui::Size{430, 932}}) {
        SCOPED_TRACE(screen.width);
        ui::Screen::main().setPortraitSize(screen);
        makeWindow();
        navigation = std::make_shared<ui::NavigationController>();
        top = std::make_shared<ui::ViewController>();
        navigation->setViewControllers({top}, false);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();

        const auto alert = showWithBonus("100.50");
        EXPECT_DOUBLE_EQ(alert->frame().width(), PXMRegisterSuccessAT::kWidth);
        const std::string line = alert->subTitleLabel2()->attributedText().string();
        EXPECT_NE(line.find("$100.50"), std::string::npos) << line;
        EXPECT_EQ(line.find("%@"), std::string::npos) << line;
        alert->closeAction();
        advance(kTransitionMs);
    }
    EXPECT_EQ(PXMRegisterSuccessAT::bonusText(std::nullopt), "$0");
    EXPECT_EQ(PXMRegisterSuccessAT::bonusText("1,000.5"), "$1,000.5");
}

TEST_F(PXMRegisterSuccessATTest, CloseLaterAndTheBackgroundCloseTheOfferWithoutOpeningAnything) {
    const auto tapClose = [](PXMRegisterSuccessAT& alert) {
        alert.closeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    };
    const auto tapLater = [](PXMRegisterSuccessAT& alert) {
        alert.laterButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    };
    for (const auto& close : {std::function<void(PXMRegisterSuccessAT&)>(tapClose),
                              std::function<void(PXMRegisterSuccessAT&)>(tapLater)}) {
        const auto alert = showWithBonus("10");
        ASSERT_TRUE(isShown());
        close(*alert);
        advance(kTransitionMs + PXMRegisterSuccessAT::kOpenDelayMs);
        EXPECT_FALSE(isShown());
    }
    const auto alert = showWithBonus("10");
    EXPECT_TRUE(alert->backgoundTapDismissEnable());
    EXPECT_TRUE(demoRouteOpenings().empty());
}

TEST_F(PXMRegisterSuccessATTest, OpenClosesTheOfferFirstAndAsksForTheDemoAccountHalfASecondLater) {
    const auto alert = showWithBonus("10");
    alert->button()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kTransitionMs);
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(demoRouteOpenings().empty()) << "not before half a second has passed";
    advance(PXMRegisterSuccessAT::kOpenDelayMs);
    ASSERT_EQ(demoRouteOpenings().size(), 1u);
    EXPECT_NE(demoRouteOpenings().front().find("accountType=DEMO"), std::string::npos);
}

}  // namespace
