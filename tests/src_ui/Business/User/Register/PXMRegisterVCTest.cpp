#include "../../Base/PopupScreenFixture.h"

#include "Business/Base/PXMAlertController.h"
#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Login/TextField/PXMSmsCodeTextFieldVW.h"
#include "Business/User/Register/PXMInvitationCodeVW.h"
#include "Business/User/Register/PXMQuitRegisterAT.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "Info/BundleEx.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/UserDefaults.h"
#include "support/PXMBonusInfoManagerTestAccess.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/kit/LinkLabel.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

enum class Box { none, email, phone, code, password };

// The registration screen pushed over a plain root, in a shown window, with
// no mode remembered from an earlier attempt.
class PXMRegisterVCTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
        core::UserDefaults::standard().removeObjectForKey(PXMRegisterVC::kLoginTypeKey);
        core::UserDefaults::standard().removeObjectForKey(PXMPhoneTextFieldVW::kRegionKey);
        // The phone box starts from the remembered sign-in phone, which outlives a test's process.
        core::UserDefaults::standard().removeObjectForKey(PXMUserManager::kLoginMobileKey);
        PXMBonusInfoManagerTestAccess::answer(nullptr);
        navigation->setViewControllers({std::make_shared<PXMBaseVC>(), screen}, false);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        navigation->setViewControllers({}, false);
        core::UserDefaults::standard().removeObjectForKey(PXMRegisterVC::kLoginTypeKey);
        core::UserDefaults::standard().removeObjectForKey(PXMPhoneTextFieldVW::kRegionKey);
        // The phone box starts from the remembered sign-in phone, which outlives a test's process.
        core::UserDefaults::standard().removeObjectForKey(PXMUserManager::kLoginMobileKey);
        PXMBonusInfoManagerTestAccess::answer(nullptr);
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    PXMTextFieldVW& box(Box which) {
        switch (which) {
            case Box::email: return *screen->emailInputView();
            case Box::phone: return *screen->phoneInputView();
            case Box::code: return *screen->smsCodeInputView();
            default: return *screen->pwdInputView();
        }
    }
    // Types into the box as a person would, so that its callbacks run.
    void type(Box which, const std::string& text) { box(which).field()->insertText(text); }
    static std::optional<std::string> warning(const PXMTextFieldVW& box) {
        const auto& label = *box.errorMsgLabel();
        if (label.isHidden() || label.text().empty()) return std::nullopt;
        return label.text();
    }
    // Which box shows a warning, and which one.
    std::pair<Box, std::string> shownWarning() {
        for (const Box each : {Box::email, Box::phone, Box::code, Box::password}) {
            if (const auto text = warning(box(each))) return {each, *text};
        }
        return {Box::none, ""};
    }

    std::shared_ptr<PXMNAVC> navigation = std::make_shared<PXMNAVC>();
    std::shared_ptr<PXMRegisterVC> screen = std::make_shared<PXMRegisterVC>();
};

TEST_F(PXMRegisterVCTest, AFormThatFailsALocalCheckWarnsUnderItsBoxAndSendsNothing) {
    struct Case {
        const char* name;
        bool email;
        std::string account;
        std::string code;
        std::string password;
        Box warned;
        const char* key;
    };
    const Case cases[] = {
        {"empty e-mail", true, "", "123456", "Abcd1234", Box::email, "Email_Msg_Invalid"},
        {"e-mail without a domain", true, "a@", "123456", "Abcd1234", Box::email, "Email_Msg_Invalid"},
        {"two-digit phone", false, "12", "123456", "Abcd1234", Box::phone, "Login_Msg_Phone_InValid"},
        {"three-digit phone, no code", false, "123", "", "Abcd1234", Box::code, "Login_Msg_Code_Null"},
        {"no code", true, "new@vexlin.test", "", "Abcd1234", Box::code, "Login_Msg_Code_Null"},
        {"seven-character password", true, "new@vexlin.test", "123456", "Abc1234", Box::password,
         "Login_Msg_PwdLength_Min"},
        {"twenty-five characters", true, "new@vexlin.test", "123456", std::string(25, 'a'), Box::password,
         "Login_Msg_PwdLength_Min"},
        {"eight characters with a blank", true, "new@vexlin.test", "123456", "Abc 1234", Box::password,
         "Register_Pwd_RuleTips"},
        {"a backtick", true, "new@vexlin.test", "123456", "Abcd`1234", Box::password, "Register_Pwd_RuleTips"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        screen = std::make_shared<PXMRegisterVC>();
        navigation->setViewControllers({std::make_shared<PXMBaseVC>(), screen}, false);
        window->layoutIfNeeded();
        if (!each.email) screen->phoneLoginButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        if (each.email) {
            screen->emailInputView()->setText(each.account);
        } else {
            screen->phoneInputView()->setPhone(each.account);
        }
        box(Box::code).setText(each.code);
        box(Box::password).setText(each.password);

        screen->p_onCheckAction();
        EXPECT_EQ(shownWarning(), std::make_pair(each.warned, BundleEx::localized(each.key)));
        EXPECT_EQ(core::UserDefaults::standard().stringForKey(PXMRegisterVC::kLoginTypeKey), std::nullopt)
            << "nothing is stored for a form that fails its checks";
    }
}

TEST_F(PXMRegisterVCTest, TheRegisterButtonIsEnabledExactlyWhenAccountCodeAndPasswordAreFilledIn) {
    EXPECT_TRUE(screen->isEmailLogin()) << "every opening starts with e-mail";
    EXPECT_FALSE(screen->checkButton()->isEnabled());
    type(Box::email, "new@vexlin.test");
    type(Box::password, "Abcd1234");
    EXPECT_FALSE(screen->checkButton()->isEnabled()) << "no code yet";
    screen->invitationView()->textField()->insertText("FRIEND");
    EXPECT_FALSE(screen->checkButton()->isEnabled()) << "the invitation code plays no part";
    type(Box::code, "1");
    EXPECT_TRUE(screen->checkButton()->isEnabled());

    // A mode switch alone leaves the button as it was; the next edit checks the new mode.
    screen->phoneLoginButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_TRUE(screen->checkButton()->isEnabled());
    type(Box::code, "2");
    EXPECT_FALSE(screen->checkButton()->isEnabled()) << "no phone number";
    type(Box::phone, "7");
    EXPECT_TRUE(screen->checkButton()->isEnabled());
}

TEST_F(PXMRegisterVCTest, SwitchingModesKeepsBothTextsAndMovesTheCodeDestination) {
    screen->phoneInputView()->setRegion("44");
    type(Box::email, "new@vexlin.test");
    EXPECT_FALSE(screen->emailInputView()->isHidden());
    EXPECT_TRUE(screen->phoneInputView()->isHidden());
    EXPECT_EQ(screen->smsCodeInputView()->dest(), "new@vexlin.test");
    EXPECT_EQ(screen->smsCodeInputView()->type(), PXMSmsCodeTextFieldVW::kTypeEmail);

    screen->phoneLoginButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_TRUE(screen->phoneLoginButton()->isSelected());
    EXPECT_FALSE(screen->emailLoginButton()->isSelected());
    EXPECT_TRUE(screen->emailInputView()->isHidden());
    type(Box::phone, "7700900123");
    EXPECT_EQ(screen->smsCodeInputView()->dest(), "44-7700900123");
    EXPECT_EQ(screen->smsCodeInputView()->type(), PXMSmsCodeTextFieldVW::kTypePhone);

    screen->emailLoginButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(screen->emailInputView()->text(), "new@vexlin.test");
    EXPECT_EQ(screen->phoneInputView()->phone(), "7700900123");
    EXPECT_EQ(screen->smsCodeInputView()->dest(), "new@vexlin.test");
    EXPECT_EQ(screen->smsCodeInputView()->type(), PXMSmsCodeTextFieldVW::kTypeEmail);
}

TEST_F(PXMRegisterVCTest, ReturnInThePasswordBoxChecksTheFormEvenWithTheButtonDisabled) {
    core::UserDefaults::standard().setString(PXMRegisterVC::kLoginTypeMobile, PXMRegisterVC::kLoginTypeKey);
    screen = std::make_shared<PXMRegisterVC>();
    navigation->setViewControllers({std::make_shared<PXMBaseVC>(), screen}, false);
    window->layoutIfNeeded();
    EXPECT_TRUE(screen->isEmailLogin()) << "the remembered mode does not choose this screen's mode";

    type(Box::email, "new@vexlin.test");
    type(Box::password, "Abcd1234");
    ASSERT_FALSE(screen->checkButton()->isEnabled());
    screen->pwdInputView()->field()->insertText("\n");
    EXPECT_EQ(shownWarning(), std::make_pair(Box::code, BundleEx::localized("Login_Msg_Code_Null")));
}

TEST_F(PXMRegisterVCTest, TheBackButtonAsksFirstOnlyWhileAWelcomeBonusIsOnOffer) {
    EXPECT_TRUE(screen->navigationShouldPopOnBackButton()) << "no bonus known";
    EXPECT_TRUE(tasks().empty());

    auto bonus = std::make_shared<PXMWelcomeBonusInfoModel>();
    bonus->totalWelcomeBonus = "50.00";
    PXMBonusInfoManagerTestAccess::answer(bonus);
    EXPECT_FALSE(screen->navigationShouldPopOnBackButton());
    advance(kTransitionMs);
    const auto presenter = std::dynamic_pointer_cast<PXMAlertController>(screen->presentedViewController());
    ASSERT_NE(presenter, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<PXMQuitRegisterAT>(presenter->popupView()), nullptr);
    EXPECT_EQ(navigation->viewControllers().back(), screen) << "the screen stays";
}

TEST_F(PXMRegisterVCTest, TheAgreementLinksCoverTheirTextsAndOpenTheirPages) {
    const auto label = std::dynamic_pointer_cast<ui::LinkLabel>(screen->privceLabel());
    ASSERT_NE(label, nullptr);
    const ui::AttributedString text = label->attributedText();
    struct Case {
        std::string linked;
        bool withComma;
    };
    const Case cases[] = {
        {BundleEx::localized("Register_ClientAgreement"), true},
        {BundleEx::localized("Register_RiskDisclosure"), true},
        {BundleEx::localized("Register_PrivacyPolicy"), false},
        {BundleEx::localized("Register_LegialNotice"), false},
    };
    std::set<std::string> urls;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.linked);
        const auto range = text.rangeOf(each.linked);
        ASSERT_TRUE(range);
        const auto link = text.attributesAt(range->location).link;
        ASSERT_TRUE(link);
        urls.insert(*link);
        const bool commaLinked = range->end() < text.length() && text.attributesAt(range->end()).link.has_value();
        EXPECT_EQ(commaLinked, each.withComma) << "the comma after it";
    }
    EXPECT_EQ(urls.size(), 4u) << "four different pages";
    EXPECT_FALSE(text.attributesAt(0).link) << "the lead-in text is no link";

    ASSERT_TRUE(label->linkTapBlock);
    label->linkTapBlock(*urls.begin());
    advance(kTransitionMs);
    const auto page = std::dynamic_pointer_cast<PXMWebViewVC>(navigation->topViewController());
    ASSERT_NE(page, nullptr) << "a tapped link opens its page in the app";
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());
}

TEST_F(PXMRegisterVCTest, OpeningTheInvitationSectionMakesRoomInTheForm) {
    const auto header = screen->tableView()->tableHeaderView();
    ASSERT_NE(header, nullptr);
    const double closed = header->frame().height();
    screen->invitationView()->p_selectAction();
    advance(kTransitionMs);
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(header->frame().height(),
                     closed + PXMInvitationCodeVW::selectedHeight - PXMInvitationCodeVW::normalHeight);
    EXPECT_GE(screen->checkButton()->frame().y(),
              screen->invitationView()->frame().maxY()) << "the register button moves below the open section";
}

}  // namespace
