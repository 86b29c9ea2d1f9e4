#include "src_ui/Business/Base/PopupScreenFixture.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Home/Manager/PXMCommonSwitchResultModel.h"
#include "Business/Home/VW/analyze/PXMMainpageAssessSubscribeAT.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "support/PXMCommonSwitchManagerTestAccess.h"
#include "src_ui/ShownTexts.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

class PXMMainpageAssessSubscribeATTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        PXMUserManager::sharedManager().updateUserInfo(nullptr);
        PXMCommonSwitchManagerTestAccess::reset();
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }
    static void userWithMail(std::optional<std::string> mail) {
        auto user = std::make_shared<PXMUserDTO>();
        user->userId = "10001";
        user->email = std::move(mail);
        PXMUserManager::sharedManager().updateUserInfo(user);
    }
    std::shared_ptr<PXMMainpageAssessSubscribeAT> shown() {
        auto alert = PXMBaseAlertSTVW::create<PXMMainpageAssessSubscribeAT>("XAUUSD");
        alert->showAlertViewStyleOnParentController(root);
        advance(kTransitionMs);
        return alert;
    }
    // The push prompt among the pop-ups, if one is there.
    static std::shared_ptr<PXMAlertVW> pushPrompt() {
        for (const auto& popup : tasks()) {
            if (const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(popup)) return alert;
        }
        return nullptr;
    }
    static void tap(ui::Button& button) { button.sendActionsForControlEvents(ui::ControlEvents::touchUpInside); }
};

// The e-mail binding screen is not part of the app yet: a user without an
// address sees no offer to bind one, only the tip and Confirm, as every user.
TEST_F(PXMMainpageAssessSubscribeATTest, TipNamesTheSymbolAndOffersNoBindingUntilTheMailScreenExists) {
    const std::string tip = "You will now receive the market analysis of XAUUSD as soon as it is published.";
    for (const std::optional<std::string>& mail :
         {std::optional<std::string>("trader@example.com"), std::optional<std::string>(""), std::optional<std::string>()}) {
        SCOPED_TRACE(mail.value_or("no address"));
        userWithMail(mail);
        const auto alert = shown();
        EXPECT_EQ(alert->contentL()->attributedText().string(), tip);
        EXPECT_TRUE(isShown("Confirm"));
        EXPECT_FALSE(isShown("Bind e-mail"));
        EXPECT_FALSE(isShown("Not now"));
        EXPECT_NEAR(alert->frame().height(), alert->firstButton()->frame().maxY() + 5, 1e-6) << "5 under the button";
        alert->doDismissAlertAndSheetView([] {});
        advance(kTransitionMs);
        while (!tasks().empty()) PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
    }
}

TEST_F(PXMMainpageAssessSubscribeATTest, Is282PointsWideOnEveryScreen) {
    for (const double side : {320.0, 375.0, 430.0}) {
        SCOPED_TRACE(side);
        ui::Screen::main().setPortraitSize({side, 812});
        EXPECT_NEAR(PXMBaseAlertSTVW::create<PXMMainpageAssessSubscribeAT>("XAUUSD")->frame().width(), 282, 1e-6);
    }
}

// Every way of closing runs the push check, which prompts only while the
// user's analysis pushes are off.
TEST_F(PXMMainpageAssessSubscribeATTest, ClosingPromptsForPushesWhileTheyAreOff) {
    struct Case {
        const char* name;
        std::optional<std::string> mail;
        bool pushesOn;
        void (*close)(PXMMainpageAssessSubscribeAT&);
        bool prompted;
    };
    const Case cases[] = {
        {"confirm", "a@b.c", false, [](PXMMainpageAssessSubscribeAT& a) { tap(*a.firstButton()); }, true},
        {"confirm without an address", std::nullopt, false,
         [](PXMMainpageAssessSubscribeAT& a) { tap(*a.firstButton()); }, true},
        {"background", "a@b.c", false, [](PXMMainpageAssessSubscribeAT& a) { a.doDismissAlertAndSheetView(); }, true},
        {"confirm with pushes on", "a@b.c", true, [](PXMMainpageAssessSubscribeAT& a) { tap(*a.firstButton()); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        userWithMail(c.mail);
        PXMCommonSwitchManagerTestAccess::setOn(PXMCommonSwitchTypeNewsAnalysisPush, c.pushesOn);
        const auto alert = shown();
        c.close(*alert);
        advance(kTransitionMs);
        EXPECT_FALSE(alert->alertPresenter()) << "closed";
        const auto prompt = pushPrompt();
        EXPECT_EQ(prompt != nullptr, c.prompted);
        if (prompt) {
            EXPECT_EQ(prompt->content(), BundleEx::localized("Market_Analysize_Push_Close_Tip"));
            ASSERT_EQ(prompt->actions().size(), 2u);
            EXPECT_EQ(prompt->actions()[0]->title(), "Cancel");
            EXPECT_TRUE(prompt->actions()[1]->isPrimary()) << "turning pushes on is the main action";
            prompt->doDismissAlertAndSheetView();
            advance(kTransitionMs);
        }
        while (!tasks().empty()) PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
    }
}

}  // namespace
