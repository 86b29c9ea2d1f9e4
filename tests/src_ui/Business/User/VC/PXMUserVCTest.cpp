/*
 * Puts the Me tab into a navigation controller and a window, and checks what it presents, pushes
 * and lays out. The agent introduction hangs on a flag in the user defaults: a test raises it,
 * leaves the tab and returns, and expects the popup once with the flag lowered again. Other tests
 * follow the signed-out page's register button to a router link and the shared introducer manager
 * to the banner in the list footer. The session, language, flag and manager outlive a single test,
 * so they are reset around it.
 */
#include "../../Base/PopupScreenFixture.h"

#include "Business/Base/PXMAlertController.h"
#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/Home/Manager/PXMCommonIntroducerManager.h"
#include "Business/Home/VW/introducer/PXMCommonIntroducerModel.h"
#include "Business/Home/VW/introducer/PXMCommonIntroducerVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Me/VW/PXMMineUnloginVW.h"
#include "Business/User/VC/PXMMineUnloginVC.h"
#include "Business/User/VC/PXMUserVC.h"
#include "Business/User/Agent/VC/PXMUserAgentVC.h"
#include "Business/User/Register/PXMRegisterSuccessUserAgentAT.h"
#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"
#include "src_ui/ShownTexts.h"
#include "Extension/NSString+Common.h"
#include "core/UserDefaults.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The signed-in Me tab in a shown window, with the introduction's flag
// lowered before and after.
class PXMUserVCTest : public PopupScreenFixture {
protected:
    // The token is set and the flag cleared before the tab is created and shown, so its first
    // appearance already finds a signed-in user and no request for the introduction.
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
        PXMUserManager::sharedManager().updateToken("session");
        core::UserDefaults::standard().removeObjectForKey(PXMRegisterSuccessUserAgentAT::kRegisterSuccessUserAgentKey);
        me = std::make_shared<PXMUserVC>();
        navigation->setViewControllers({me}, false);
        window->setRootViewController(navigation);
    }
    // The tab leaves the navigation stack before the logout, so it is not on screen when the user
    // changes. The base fixture is taken down last, in the reverse order of SetUp.
    void TearDown() override {
        navigation->setViewControllers({}, false);
        core::UserDefaults::standard().removeObjectForKey(PXMRegisterSuccessUserAgentAT::kRegisterSuccessUserAgentKey);
        PXMUserManager::sharedManager().logout();
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    // Answers null when nothing is presented, and also when the presented controller or its popup
    // is of another type. A null result therefore means that this introduction is not up, not that
    // the tab presents nothing at all.
    std::shared_ptr<PXMRegisterSuccessUserAgentAT> shownIntroduction() const {
        const auto presenter = std::dynamic_pointer_cast<PXMAlertController>(me->presentedViewController());
        return presenter ? std::dynamic_pointer_cast<PXMRegisterSuccessUserAgentAT>(presenter->popupView()) : nullptr;
    }
    // Another screen over the Me tab and back, as a person would go.
    void comeBack() {
        // The tab looks at the flag when it appears, so covering it and popping back is what
        // triggers the check. Neither step is animated; the advance afterwards gives a popup's own
        // transition time to run.
        navigation->pushViewController(std::make_shared<PXMBaseVC>(), false);
        navigation->popViewController(false);
        advance(kTransitionMs);
    }

    std::shared_ptr<PXMNAVC> navigation = std::make_shared<PXMNAVC>();
    std::shared_ptr<PXMUserVC> me;
};

TEST_F(PXMUserVCTest, TheRaisedFlagShowsTheAgentIntroductionOnceAt315Points) {
    // The first appearance runs with the flag down, which shows that the popup later in the test
    // comes from the flag and not from merely opening the tab.
    window->layoutIfNeeded();
    advance(kTransitionMs);
    EXPECT_EQ(shownIntroduction(), nullptr) << "no flow has asked for it";

    core::UserDefaults::standard().setBool(true, PXMRegisterSuccessUserAgentAT::kRegisterSuccessUserAgentKey);
    comeBack();
    window->layoutIfNeeded();
    const auto introduction = shownIntroduction();
    ASSERT_NE(introduction, nullptr);
    EXPECT_DOUBLE_EQ(introduction->frame().width(), PXMRegisterSuccessUserAgentAT::kWidth);
    EXPECT_EQ(introduction->titleLabel()->text(), BundleEx::localized("User_Agent_Contact"));
    advance(kTransitionMs);
    EXPECT_TRUE(isShown(BundleEx::localized("User_Agent_Contact")));
    EXPECT_TRUE(isShown(BundleEx::localized("User_Agent_Claim_Bonus")));
    EXPECT_GT(introduction->claimButton()->frame().y(), introduction->titleLabel()->frame().maxY())
        << "the button under the title";
    EXPECT_GT(introduction->frame().height(), introduction->claimButton()->frame().maxY());
    // Read while the popup is still open: the flag goes down on showing, not on closing, so a user
    // who leaves without closing it does not get it a second time.
    EXPECT_FALSE(
        core::UserDefaults::standard().boolForKey(PXMRegisterSuccessUserAgentAT::kRegisterSuccessUserAgentKey));

    // Fires the button's action directly, without a simulated touch, so this step does not depend
    // on where the button lies.
    introduction->closeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kTransitionMs);
    EXPECT_EQ(shownIntroduction(), nullptr);
    comeBack();
    EXPECT_EQ(shownIntroduction(), nullptr) << "shown once per raising of the flag";
}

TEST_F(PXMUserVCTest, ClaimingTheBonusClosesTheIntroductionAndPushesTheAgentPage) {
    core::UserDefaults::standard().setBool(true, PXMRegisterSuccessUserAgentAT::kRegisterSuccessUserAgentKey);
    comeBack();
    window->layoutIfNeeded();
    const auto introduction = shownIntroduction();
    ASSERT_NE(introduction, nullptr);
    advance(kTransitionMs);
    // This tap goes through the event driver, so the popup has to be laid out and its transition
    // finished first. A tap that does not succeed stops the test here, before the checks on its
    // effects.
    ASSERT_TRUE(driver->tap(*introduction->claimButton()));
    advance(kTransitionMs);
    EXPECT_EQ(shownIntroduction(), nullptr);
    // The agent page must land on the stack that holds the tab, with the popup already gone.
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMUserAgentVC>(navigation->topViewController()));
}

TEST_F(PXMUserVCTest, SignedOutTheMeTabOffersRegistrationByItsLink) {
    // Undoes the sign-in made by SetUp, which this test does not want.
    PXMUserManager::sharedManager().logout();
    std::vector<std::string> opened;
    // The handler stands in for the registration screen: it records the full URL and returns true
    // to mark it as handled. The pattern is built from the router's constants while the expected
    // link below is written out, so a change to the scheme or host makes the test fail.
    PXMRouter::registerURLPattern(std::string(PXMRouter::kSchemePrefix) + PXMRouter::kHost + "/app/login/register",
                                  [&](const core::UrlRouter::Parameters& parameters) {
                                      opened.push_back(parameters.url);
                                      return true;
                                  });
    const auto page = std::make_shared<PXMMineUnloginVC>();
    navigation->setViewControllers({page}, false);
    window->layoutIfNeeded();
    ASSERT_NE(page->unloginView(), nullptr);
    driver->tap(*page->unloginView()->registerButton());
    EXPECT_EQ(opened, std::vector<std::string>{"vexlin://qzr/app/login/register"});
}

// Signed in, the list's footer holds the onboarding banner marked as the
// Me tab's, so the manager's register card, which Home shows, stays off it.
TEST_F(PXMUserVCTest, SignedInTheListFooterCarriesTheBannerThatNeverShowsTheRegisterCard) {
    // The stored close time is removed before the first layout, so that a value left from earlier
    // cannot affect whether the banner shows.
    const std::string closeKey = JoinUserIDAfterLastCharacter(PXMCommonIntroducerVW::kIntroducerLastCloseTimeKey);
    core::UserDefaults::standard().removeObjectForKey(closeKey);
    window->layoutIfNeeded();
    ASSERT_NE(me->tableView(), nullptr);
    const auto footer = me->tableView()->tableFooterView();
    ASSERT_NE(footer, nullptr);
    // The footer spans the 375 point window, and the banner below sits 15 points in from each
    // side: 375 - 2 * 15 = 345.
    EXPECT_EQ(footer->frame().size, (ui::Size{375, PXMUserVC::kFooterHeight}));
    const auto banner = me->introducerView();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->superview(), footer);
    EXPECT_TRUE(banner->isInMine());
    EXPECT_EQ(banner->frame(), (ui::Rect{15, 15, 345, PXMCommonIntroducerVW::kHeight}));

    // A second view in the same manager, not marked as the Me tab's. One model can then be seen to
    // hide the banner and show this view, which proves that the mark decides and not the model
    // alone.
    const auto home = PXMCommonIntroducerVW::create();
    PXMCommonIntroducerManager::addView(home);
    auto& manager = PXMCommonIntroducerManager::shared();
    manager.setModel(PXMCommonIntroducerModel::loginModelWithDemoAmount("100"));
    EXPECT_TRUE(banner->isHidden());
    EXPECT_FALSE(home->isHidden());
    // A model other than the register card brings the banner back, so the hiding above is not
    // permanent.
    manager.setModel(PXMCommonIntroducerModel::openLiveModelWithBonusAmount("50"));
    EXPECT_FALSE(banner->isHidden());
    EXPECT_EQ(banner->model(), manager.model());

    // The manager is shared by the whole process; clearing its model and resetting it keeps this
    // test's views and model out of later tests.
    manager.setModel(nullptr);
    PXMCommonIntroducerManager::reset();
}

}  // namespace
