#include "../../Base/PopupScreenFixture.h"

#include "Business/Other/Account/PXMMetaTraderACTManager+OpenAccount.h"
#include "Business/Other/Account/PXMKycInfoModel.h"
#include "Business/Other/Account/VW/new/PXMKycQuitAlert.h"
#include "Business/Other/Account/VW/new/PXMKycSuccessAT.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowProgressVW.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowProtocolVW.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowQuitAT.h"
#include "Business/Other/Account/VW/new/PXMOpenAccountFlowProgressItemView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Base/PXMAlertController.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "Extension/NSString+Common.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "support/PXMBonusInfoManagerTestAccess.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/LinkLabel.h"
#include "ui/text/AttributedString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

std::shared_ptr<PXMWelcomeBonusInfoModel> flowViewsBonus(std::optional<std::string> opening, std::optional<std::string> total) {
    auto bonus = std::make_shared<PXMWelcomeBonusInfoModel>();
    bonus->openAccountCashBonus = std::move(opening);
    bonus->totalWelcomeBonus = std::move(total);
    return bonus;
}

class PXMOpenACTFlowViewsTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        core::UserDefaults::standard().removeObjectForKey(registrationKey());
        core::UserDefaults::standard().removeObjectForKey(acceptKey());
        PXMBonusInfoManagerTestAccess::answer(nullptr);
        PXMMetaTraderACTManagerTestAccess::setKycInfo(std::nullopt);
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }
    static std::string registrationKey() { return JoinUserIDAfterLastCharacter(PXMRegisterVC::kRegisterSuccessTimeKey); }
    static std::string acceptKey() {
        return JoinUserIDAfterLastCharacter(PXMMetaTraderACTManagerOpenAccount::kAcceptProtocolsKey);
    }
    static std::string badge(const std::string& clock) {
        return BundleEx::localized("Open_Account_Flow_Quit_Time").replace(
            BundleEx::localized("Open_Account_Flow_Quit_Time").find("%@"), 2, clock);
    }
    double nowSeconds() const {
        return static_cast<double>(core::RunLoop::main().clock().wallMs()) / 1000.0;
    }
};

TEST_F(PXMOpenACTFlowViewsTest, TheStepBarSplitsTheWidthIntoSegmentsAndOnlyMovesForward) {
    const auto bar = PXMOpenACTFlowProgressVW::viewWithSteps(3, 1);
    EXPECT_EQ(bar->frame(), (ui::Rect{0, 0, 375, 27}));
    EXPECT_EQ(bar->stepLabel()->text(), "1/3");
    const double width = (375.0 - 40 - 24) / 3;
    for (int step = 1; step <= 3; ++step) {
        const auto segment = bar->segment(step);
        ASSERT_NE(segment, nullptr);
        EXPECT_NEAR(segment->frame().width(), 103.67, 0.005);
        EXPECT_DOUBLE_EQ(segment->frame().origin.x, 20 + (width + 12) * (step - 1));
        EXPECT_DOUBLE_EQ(segment->frame().origin.y, 25);
        EXPECT_EQ(segment->isFilled(), step == 1);
    }

    bar->next();
    bar->next();
    EXPECT_EQ(bar->stepLabel()->text(), "3/3");
    bar->next();
    EXPECT_EQ(bar->currentStep(), 3) << "never past the last step";
    EXPECT_EQ(bar->stepLabel()->text(), "3/3");
    advance(PXMOpenAccountFlowProgressItemView::kFillSeconds * 1000);
    bar->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(bar->segment(3)->topProgressView()->frame().width(), bar->segment(3)->frame().width());

    const auto empty = PXMOpenACTFlowProgressVW::viewWithSteps(3, 0);
    EXPECT_EQ(empty->stepLabel()->text(), "0/3");
    EXPECT_FALSE(empty->segment(1)->isFilled());
    empty->next();
    EXPECT_TRUE(empty->segment(1)->isFilled());
    EXPECT_EQ(empty->segment(0), nullptr);
}

// The badge counts the seconds left in the 48-hour cycle that started at
// registration; the first tick comes on the next turn of the loop.
TEST_F(PXMOpenACTFlowViewsTest, TheOpeningQuitBadgeCountsDownTheCycleFromTheRegistrationTime) {
    struct Case {
        const char* name;
        std::optional<double> registeredAgo;  // seconds; nothing: none stored
        const char* firstTick;
    };
    const Case cases[] = {
        {"registered 10 s ago", 10, "47:59:49"},
        {"exactly 48 h ago", 172'800, "47:59:59"},
        {"50 h ago", 180'000, "45:59:59"},
        {"10 s in the future", -10, "48:00:09"},
        {"nothing stored", std::nullopt, "47:59:59"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.registeredAgo) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", nowSeconds() - *test.registeredAgo);
            core::UserDefaults::standard().setString(text, registrationKey());
        } else {
            core::UserDefaults::standard().removeObjectForKey(registrationKey());
        }
        const auto alert = PXMBaseAlertSTVW::create<PXMOpenACTFlowQuitAT>();
        EXPECT_EQ(alert->countDownLabel()->text(), badge("00:00:00")) << "before the first tick";
        advance(0);
        EXPECT_EQ(alert->countDownLabel()->text(), badge(test.firstTick));
        advance(1000);
        EXPECT_NE(alert->countDownLabel()->text(), badge(test.firstTick)) << "one second later";
    }
}

TEST_F(PXMOpenACTFlowViewsTest, TheCountdownWrapsFromZeroToANewCycle) {
    EXPECT_EQ(PXMOpenACTFlowQuitAT::remainingSeconds(1000, 1000 + 172'799), 1);
    core::UserDefaults::standard().setString(std::to_string(nowSeconds() - 172'799), registrationKey());
    const auto alert = PXMBaseAlertSTVW::create<PXMOpenACTFlowQuitAT>();
    advance(0);
    EXPECT_EQ(alert->countDownLabel()->text(), badge("00:00:00"));
    advance(1000);
    EXPECT_EQ(alert->countDownLabel()->text(), badge("47:59:59"));
    EXPECT_EQ(PXMOpenACTFlowQuitAT::clockText(3661), "01:01:01");
}

TEST_F(PXMOpenACTFlowViewsTest, TheOpeningQuitPopUpNamesTheBonusesFromTheirDecimalTexts) {
    PXMBonusInfoManagerTestAccess::answer(flowViewsBonus("10.50", "50.00"));
    const auto alert = PXMBaseAlertSTVW::create<PXMOpenACTFlowQuitAT>();
    const std::string title = alert->titleLabel()->attributedText().string();
    EXPECT_NE(title.find("$10.5 " + BundleEx::localized("Bonus_Cash_Bonus")), std::string::npos) << title;
    const std::string lines = alert->subTitleLabel()->attributedText().string();
    EXPECT_NE(lines.find("\u2022 "), std::string::npos);
    EXPECT_NE(lines.find(stringWithFormat(BundleEx::localized("Open_Account_Flow_Quit_Desc1"), {"3", "$10.5"})),
              std::string::npos)
        << "three steps left away from the wizard: " << lines;
    EXPECT_NE(lines.find("$50"), std::string::npos) << lines;
    EXPECT_EQ(alert->giveupButton()->currentTitle(), BundleEx::localized("Btn_Giveup") + " $10.5");
    EXPECT_DOUBLE_EQ(alert->widthAdaptePercent() * 375, 315);

    PXMBonusInfoManagerTestAccess::answer(flowViewsBonus(std::nullopt, std::nullopt));
    const auto missing = PXMBaseAlertSTVW::create<PXMOpenACTFlowQuitAT>();
    EXPECT_EQ(missing->giveupButton()->currentTitle(), BundleEx::localized("Btn_Giveup") + " $0");

    // Bonuses are written to six places at most, as the other milestone pop-ups write them.
    PXMBonusInfoManagerTestAccess::answer(flowViewsBonus("0.1234567", "abc"));
    const auto precise = PXMBaseAlertSTVW::create<PXMOpenACTFlowQuitAT>();
    EXPECT_EQ(precise->giveupButton()->currentTitle(), BundleEx::localized("Btn_Giveup") + " $0.123457");
    EXPECT_NE(precise->subTitleLabel()->attributedText().string().find("$0 "), std::string::npos)
        << "a bonus that is no number reads $0";
}

// Continue only closes; Give up closes and then leaves: one screen back for
// the opening, the whole stack for the verification.
TEST_F(PXMOpenACTFlowViewsTest, GiveUpLeavesTheFlowOnceThePopUpHasGone) {
    PXMKycInfoModel kyc;
    kyc.bonus = "25.00";
    PXMMetaTraderACTManagerTestAccess::setKycInfo(kyc);
    const auto navigation = std::make_shared<ui::NavigationController>();
    const auto first = std::make_shared<ui::ViewController>();
    const auto second = std::make_shared<ui::ViewController>();
    const auto third = std::make_shared<ui::ViewController>();
    window->setRootViewController(navigation);

    navigation->setViewControllers({first, second, third}, false);
    auto opening = PXMBaseAlertSTVW::create<PXMOpenACTFlowQuitAT>();
    opening->showAlertViewStyleOnParentController(third);
    advance(kTransitionMs);
    opening->continueAction();
    advance(kTransitionMs);
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
    opening = PXMBaseAlertSTVW::create<PXMOpenACTFlowQuitAT>();
    opening->showAlertViewStyleOnParentController(third);
    advance(kTransitionMs);
    opening->giveupAction();
    advance(kTransitionMs);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);

    navigation->setViewControllers({first, second, third}, false);
    const auto kycAlert = PXMBaseAlertSTVW::create<PXMKycQuitAlert>();
    EXPECT_EQ(kycAlert->giveupButton()->currentTitle(), BundleEx::localized("Btn_Giveup") + " $25");
    kycAlert->showAlertViewStyleOnParentController(third);
    advance(kTransitionMs);
    kycAlert->giveupAction();
    advance(kTransitionMs);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(PXMOpenACTFlowViewsTest, TheAgreementsLinkToTheirPagesAndAcceptIsStoredForTheUser) {
    const auto view = PXMOpenACTFlowProtocolVW::init();
    const std::string domain = PXMRunInfo::sharedManager().settingModel().webDomain.value_or("");
    ASSERT_FALSE(domain.empty());
    ASSERT_EQ(view->dataSource().size(), 8u);
    EXPECT_EQ(view->dataSource()[0].second, domain + "protocol/client.html");
    EXPECT_EQ(view->dataSource()[1].second, domain + "protocol/cookie.html");
    EXPECT_EQ(view->dataSource()[7].second, domain + "protocol/statement.html");
    EXPECT_EQ(PXMOpenACTFlowProtocolVW::handled("protocol/risk.html"), domain + "protocol/risk.html");

    const ui::AttributedString text = view->protocolLabel()->attributedText();
    const std::string& last = view->dataSource().back().first;
    EXPECT_EQ(text.string().substr(text.string().size() - last.size() - 2), last + "\n\n");
    for (const auto& [title, address] : view->dataSource()) {
        const auto range = text.rangeOf(title);
        ASSERT_TRUE(range) << title;
        EXPECT_EQ(text.attributesAt(range->location).link, address) << title;
    }

    int accepted = 0;
    int cancelled = 0;
    view->block = [&] { ++accepted; };
    view->cancelBlock = [&] { ++cancelled; };
    view->cancelAction();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(core::UserDefaults::standard().boolForKey(acceptKey())) << "Cancel stores nothing";
    view->acceptAction();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(acceptKey(), std::string(PXMMetaTraderACTManagerOpenAccount::kAcceptProtocolsKey) + "_UNLOGIN");
    EXPECT_TRUE(core::UserDefaults::standard().boolForKey(acceptKey()));
    view->cancelAction();
    EXPECT_TRUE(core::UserDefaults::standard().boolForKey(acceptKey())) << "Cancel never clears it";
}

TEST_F(PXMOpenACTFlowViewsTest, TheSubmittedPopUpPlaysOnceAndOnlyItsButtonClosesIt) {
    const auto popup = PXMBaseAlertSTVW::create<PXMKycSuccessAT>();
    EXPECT_FALSE(popup->backgoundTapDismissEnable());
    ASSERT_GT(popup->imageView()->animationImages().size(), 1u) << "the GIF's frames";
    EXPECT_EQ(popup->imageView()->image(), popup->imageView()->animationImages().back());
    popup->showAlertViewStyleOnParentController(root);
    advance(kTransitionMs);
    EXPECT_TRUE(popup->imageView()->isAnimating());
    advance(2000);
    EXPECT_FALSE(popup->imageView()->isAnimating()) << "once, for two seconds";
    EXPECT_EQ(popup->imageView()->displayedImage(), popup->imageView()->animationImages().back());
    ASSERT_NE(popup->alertPresenter(), nullptr);
    driver->tapAt({5, 100});
    advance(kTransitionMs);
    EXPECT_NE(popup->alertPresenter(), nullptr) << "a tap on the backdrop leaves it open";
    driver->tap(*popup->button());
    advance(kTransitionMs);
    EXPECT_EQ(popup->alertPresenter(), nullptr);
    EXPECT_DOUBLE_EQ(popup->button()->frame().height(), 30);
}

}  // namespace
