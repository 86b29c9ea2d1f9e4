#include "src_ui/Business/Base/PopupScreenFixture.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Home/Manager/PXMCommonSwitchResultModel.h"
#include "Business/Home/VW/analyze/PXMMainpageAssessSubscribeAT.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "support/PXMCommonSwitchManagerTestAccess.h"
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

TEST_F(PXMMainpageAssessSubscribeATTest, TipNamesTheSymbolAndOffersMailBindingOnlyWithoutAnAddress) {
    const std::string tip = "You will now receive the market analysis of XAUUSD as soon as it is published.";
    struct Case {
        std::optional<std::string> mail;
        std::string text;
        std::string firstButton;
        bool giveUp;
    };
    const Case cases[] = {
        {"trader@example.com", tip, "Confirm", false},
        {"", tip + "\n\nBind an e-mail address to receive the analysis by e-mail as well.", "Bind e-mail", true},
        {std::nullopt, tip + "\n\nBind an e-mail address to receive the analysis by e-mail as well.", "Bind e-mail",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mail.value_or("no address"));
        userWithMail(c.mail);
        const auto alert = PXMBaseAlertSTVW::create<PXMMainpageAssessSubscribeAT>("XAUUSD");
        EXPECT_EQ(alert->contentL()->attributedText().string(), c.text);
        EXPECT_EQ(alert->firstButton()->titleForState(ui::ControlState::normal), c.firstButton);
        EXPECT_EQ(alert->giveUpButton() != nullptr, c.giveUp);
        const auto& last = c.giveUp ? alert->giveUpButton() : alert->firstButton();
        EXPECT_NEAR(alert->frame().height(), last->frame().maxY() + 5, 1e-6) << "5 under the last button";
    }
}

TEST_F(PXMMainpageAssessSubscribeATTest, Is282PointsWideOnEveryScreen) {
    for (const double side : {320.0, 375.0, 430.0}) {
        SCOPED_TRACE(side);
        ui::Screen::main().setPortraitSize({side, 812});
        EXPECT_NEAR(PXMBaseAlertSTVW::create<PXMMainpageAssessSubscribeAT>("XAUUSD")->frame().width(), 282, 1e-6);
    }
}

// Every way of closing but binding runs the push check, which prompts only
// while the user's analysis pushes are off.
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
        {"give up", std::nullopt, false, [](PXMMainpageAssessSubscribeAT& a) { tap(*a.giveUpButton()); }, true},
        {"background", "a@b.c", false, [](PXMMainpageAssessSubscribeAT& a) { a.doDismissAlertAndSheetView(); }, true},
        {"bind e-mail", std::nullopt, false, [](PXMMainpageAssessSubscribeAT& a) { tap(*a.firstButton()); }, false},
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
