#include "support/SignedInAppTest.h"

#include "Business/Base/PXMAlertController.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/User/Login/Input/PXMNormalInputVW.h"
#include "Business/User/Login/Input/PXMSMSCodeInputVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMSmsCodeTextFieldVW.h"
#include "Business/User/Me/VC/PXMEmailEditVC.h"
#include "Business/User/Me/VC/PXMEmailEmailSuccessVC.h"
#include "Business/User/Me/VC/PXMPhoneEditViewController.h"
#include "Business/User/Me/VC/PXMUserInfoVC.h"
#include "Business/User/Me/VC/PXMVerifyOriginEmailVC.h"
#include "Business/User/Setting/VC/PXMRegionUpdateVC.h"
#include "Business/User/VC/PXMUserVC.h"
#include "Info/BundleEx.h"
#include "Info/PXMRTVC.h"
#include "Info/PXMRunInfo.h"
#include "support/TestBrokerAccountCards.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/EventDriver.h"
#include "ui/event/FirstResponder.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The profile of the started client and the editors its rows open, signed
// in as a broker user, typed into as a person types.
class ProfileEditorsIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }

    std::shared_ptr<PXMRTVC> root() const { return std::dynamic_pointer_cast<PXMRTVC>(scene_.window()->rootViewController()); }
    std::shared_ptr<ui::NavigationController> meTab() const { return root()->navigationControllerWithTag(PXMRTVC::kTagMe); }

    // Signs the user in and opens the profile over the Me tab.
    std::shared_ptr<PXMUserInfoVC> openProfileAs(const std::string& userId) {
        signIn(userId);
        root()->selectWithTabItemTag(PXMRTVC::kTagMe);
        auto profile = std::make_shared<PXMUserInfoVC>();
        profile->setHidesBottomBarWhenPushed(true);
        meTab()->pushViewController(profile, false);
        settle();
        waitFor([&userId] {
            const auto& user = PXMUserManager::sharedManager().user();
            return user && user->userId == userId;
        });
        return profile;
    }
    // Taps the profile row of the type.
    void tapRow(PXMUserInfoVC& profile, long type) {
        const auto& rows = profile.rows();
        const auto at = std::find_if(rows.begin(), rows.end(), [type](const auto& row) { return row->type() == type; });
        ASSERT_NE(at, rows.end());
        const ui::IndexPath path{0, static_cast<int>(at - rows.begin())};
        scene_.window()->layoutIfNeeded();
        const auto cell = profile.tableView()->cellForRowAtIndexPath(path);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(driver().tap(*cell));
        settle();
    }
    // The value a profile row shows.
    std::string rowValue(PXMUserInfoVC& profile, long type) {
        const auto& rows = profile.rows();
        const auto at = std::find_if(rows.begin(), rows.end(), [type](const auto& row) { return row->type() == type; });
        if (at == rows.end()) return {};
        scene_.window()->layoutIfNeeded();
        const auto cell = profile.tableView()->cellForRowAtIndexPath({0, static_cast<int>(at - rows.begin())});
        return cell ? cell->detailTextLabel()->text() : std::string();
    }
    // Types into the field, key by key, as the keyboard does once it edits.
    void type(ui::TextField& field, const std::string& text) {
        if (!field.isEditing()) field.becomeFirstResponder();
        ASSERT_TRUE(driver().typeText(text));
    }
    // Puts the keyboard away, as a person does before reaching a button under it, and taps.
    void tap(ui::View& view) {
        ui::FirstResponder::endEditing(*scene_.window()->view(), true);
        settle();
        ASSERT_TRUE(driver().tap(view));
        settle();
    }
    // Sends a code from a code input and waits for the broker to have it.
    std::string sendCodeTo(ui::Button& send, const std::string& dest) {
        const int before = requestsTo("/user/vcode/send");
        ui::FirstResponder::endEditing(*scene_.window()->view(), true);
        settle();
        EXPECT_TRUE(driver().tap(send));
        waitFor([&] { return requestsTo("/user/vcode/send") > before; });
        settle();
        // The spam-folder reminder after an e-mail goes away as a person closes it.
        if (dest.find('@') != std::string::npos) {
            advanceUntil([] { return top<PXMAlertController>() != nullptr; });
            if (const auto shown = top<PXMAlertController>()) {
                if (const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(shown->popupView())) {
                    alert->buttons().back()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
                }
            }
            advanceUntil([] { return top<PXMAlertController>() == nullptr; });
        }
        return broker().users().sentCode(dest).value_or("");
    }
    // Lets taps be decided and pushes and pops run their course.
    void settle() {
        for (int step = 0; step < 4; ++step) {
            core::RunLoop::main().drain();
            scene_.window()->layoutIfNeeded();
            advance(250);
        }
        core::RunLoop::main().drain();
        scene_.window()->layoutIfNeeded();
    }
    ui::EventDriver& driver() {
        if (!driver_) driver_ = std::make_unique<ui::EventDriver>(scene_.window()->touchDispatcher());
        return *driver_;
    }

    std::unique_ptr<ui::EventDriver> driver_;
};

TEST_F(ProfileEditorsIntegrationTest, AnAddressIsAddedWithTheCodeMailedToIt) {
    const auto profile = openProfileAs(TestBrokerUsers::kPhoneOnlyUserId);
    tapRow(*profile, PXMUserInfoVC::kRowEmail);
    // No address yet: straight to adding one.
    const auto editor = top<PXMEmailEditVC>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->headViewTitle(), "Bind your e-mail");

    // The address is checked before the code, even with no code typed.
    type(*editor->emailInputView()->textField(), "phone.vexlin.test");
    tap(*editor->nextButton());
    EXPECT_EQ(editor->emailInputView()->warnMsgLabel()->text(), "Please enter a valid email address");
    EXPECT_EQ(requestsTo("/user/info/update/email"), 0);

    editor->emailInputView()->textField()->becomeFirstResponder();
    ASSERT_TRUE(driver().deleteBackward(40));
    type(*editor->emailInputView()->textField(), "phone@vexlin.test");
    const std::string code = sendCodeTo(*editor->codeInputView()->sendCodeButton(), "phone@vexlin.test");
    ASSERT_FALSE(code.empty());
    type(*editor->codeInputView()->textField(), code.substr(0, 2));
    tap(*editor->nextButton());
    EXPECT_EQ(editor->codeInputView()->warnMsgLabel()->text(), "The verification code is too short");
    type(*editor->codeInputView()->textField(), code.substr(2));
    tap(*editor->nextButton());
    advanceUntil([] { return top<PXMEmailEmailSuccessVC>() != nullptr; });
    EXPECT_EQ(broker().users().emailOf(TestBrokerUsers::kPhoneOnlyUserId), "phone@vexlin.test");
    ASSERT_NE(top<PXMEmailEmailSuccessVC>(), nullptr);
    EXPECT_FALSE(broker().lastRequest("/user/info/update/email")->parameter("oldCode").has_value());

    // Confirm returns to the profile, which shows the address.
    tap(*top<PXMEmailEmailSuccessVC>()->confirmButton());
    advanceUntil([&] { return top<PXMUserInfoVC>() == profile; });
    waitFor([&] { return rowValue(*profile, PXMUserInfoVC::kRowEmail) == "phone@vexlin.test"; });
}

TEST_F(ProfileEditorsIntegrationTest, AChangeOfAddressProvesTheCurrentOneFirst) {
    const std::string userId = broker().users().userIdFor(TestBrokerAccountCards::kDemoDaysEmail);
    const auto profile = openProfileAs(userId);
    tapRow(*profile, PXMUserInfoVC::kRowEmail);
    const auto check = top<PXMVerifyOriginEmailVC>();
    ASSERT_NE(check, nullptr);

    // Three characters are too few here; a wrong code is the server's to refuse.
    type(*check->smsCodeInputView()->textField(), "123");
    tap(*check->nextButton());
    EXPECT_EQ(check->smsCodeInputView()->warnMsgLabel()->text(), "The verification code is too short");
    EXPECT_EQ(requestsTo("/user/vcode/verify"), 0);
    type(*check->smsCodeInputView()->textField(), "4");
    tap(*check->nextButton());
    advanceUntil([] { return requestsTo("/user/vcode/verify") == 1; });
    settle();
    EXPECT_EQ(top<PXMVerifyOriginEmailVC>(), check);

    const std::string held = TestBrokerAccountCards::kDemoDaysEmail;
    const std::string oldCode = sendCodeTo(*check->smsCodeInputView()->sendCodeButton(), held);
    check->smsCodeInputView()->textField()->becomeFirstResponder();
    ASSERT_TRUE(driver().deleteBackward(10));
    type(*check->smsCodeInputView()->textField(), oldCode);
    tap(*check->nextButton());
    advanceUntil([] { return top<PXMEmailEditVC>() != nullptr; });
    const auto editor = top<PXMEmailEditVC>();
    EXPECT_EQ(editor->location(), PXMEmailEditVC::kLocationChange);
    EXPECT_EQ(editor->headViewTitle(), "Change your e-mail");

    type(*editor->emailInputView()->textField(), "renamed@vexlin.test");
    const std::string newCode = sendCodeTo(*editor->codeInputView()->sendCodeButton(), "renamed@vexlin.test");
    type(*editor->codeInputView()->textField(), newCode);
    tap(*editor->nextButton());
    // Saved, the change pops past both screens to the profile.
    advanceUntil([&] { return top<PXMUserInfoVC>() == profile; });
    EXPECT_EQ(broker().users().emailOf(userId), "renamed@vexlin.test");
    EXPECT_EQ(broker().lastRequest("/user/info/update/email")->parameter("oldCode"), oldCode);
    waitFor([&] { return rowValue(*profile, PXMUserInfoVC::kRowEmail) == "renamed@vexlin.test"; });
}

// A user without a phone binds one with the code sent to it; the request
// carries no code of a current number. (The change with both codes is the
// journey profile-phone-change.)
TEST_F(ProfileEditorsIntegrationTest, APhoneIsBoundWithTheCodeSentToIt) {
    const std::string userId = broker().users().userIdFor(TestBrokerAccountCards::kDemoDaysEmail);
    const auto profile = openProfileAs(userId);
    tapRow(*profile, PXMUserInfoVC::kRowPhone);
    const auto editor = top<PXMPhoneEditViewController>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->title(), "Bind phone number");
    EXPECT_FALSE(editor->isChange());
    EXPECT_EQ(editor->sourcePhoneCodeInputView(), nullptr);
    EXPECT_FALSE(editor->confirmButton()->isEnabled());

    type(*editor->phoneInputView()->field(), "7700900888");
    EXPECT_FALSE(editor->confirmButton()->isEnabled()) << "no code yet";
    const std::string number = editor->phoneInputView()->regionPhone();
    const std::string code = sendCodeTo(*editor->codeInputView()->sendCodeButton(), number);
    type(*editor->codeInputView()->field(), code.substr(0, 2));
    ASSERT_TRUE(editor->confirmButton()->isEnabled());
    ui::FirstResponder::endEditing(*scene_.window()->view(), true);
    editor->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(editor->codeInputView()->errorMsgLabel()->text(), "The verification code is too short");
    EXPECT_EQ(requestsTo("/user/info/update/mobile"), 0);
    type(*editor->codeInputView()->field(), code.substr(2));
    ui::FirstResponder::endEditing(*scene_.window()->view(), true);
    editor->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advanceUntil([&] { return top<PXMUserInfoVC>() == profile; });
    const auto sent = broker().lastRequest("/user/info/update/mobile");
    ASSERT_NE(sent, nullptr);
    EXPECT_FALSE(sent->parameter("oldMobileCode").has_value());
    EXPECT_EQ(broker().users().userIdFor(number), userId);
    waitFor([&] { return rowValue(*profile, PXMUserInfoVC::kRowPhone) == number; });
}

TEST_F(ProfileEditorsIntegrationTest, ADemoUserMovesRegionAndTheMeTabReloadsItsMenus) {
    const std::string userId = broker().users().userIdFor(TestBrokerAccountCards::kDemoDaysEmail);
    const auto profile = openProfileAs(userId);
    const auto before = PXMRunInfo::sharedManager().regionModel();
    tapRow(*profile, PXMUserInfoVC::kRowRegion);
    const auto regions = top<PXMRegionUpdateVC>();
    ASSERT_NE(regions, nullptr);
    waitFor([&] { return regions->dataSourceArray().size() == 6; });
    settle();
    const auto table = regions->tableView();
    int singapore = -1;
    for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
        const auto cell = table->cellForRowAtIndexPath({0, row});
        if (cell && cell->textLabel()->text() == "Singapore") singapore = row;
    }
    ASSERT_GE(singapore, 0);
    tap(*table->cellForRowAtIndexPath({0, singapore}));
    EXPECT_EQ(table->cellForRowAtIndexPath({0, singapore})->accessoryType(), ui::TableViewCellAccessoryType::checkmark);
    EXPECT_EQ(PXMRunInfo::sharedManager().regionModel(), before);

    const int menusBefore = requestsTo("/front/common/menu");
    tap(*regions->saveButton());
    advanceUntil([&] { return top<PXMUserInfoVC>() == profile; });
    EXPECT_EQ(PXMRunInfo::sharedManager().regionModel().code, "SG");
    EXPECT_EQ(broker().lastRequest("/user/region/update")->parameter("region"), "SG");
    EXPECT_EQ(rowValue(*profile, PXMUserInfoVC::kRowRegion), "Singapore");
    // The Me tab under the profile reloads the broker's menus for the new region.
    waitFor([&] { return requestsTo("/front/common/menu") > menusBefore; });
    PXMRunInfo::sharedManager().updateRegion(&before);
}

TEST_F(ProfileEditorsIntegrationTest, ALiveAccountsRegionIsChangedByCustomerServiceOnly) {
    const auto profile = openProfileAs(broker().users().userIdFor(TestBrokerAccountCards::kLiveEmail));
    const auto before = PXMRunInfo::sharedManager().regionModel();
    tapRow(*profile, PXMUserInfoVC::kRowRegion);
    const auto regions = top<PXMRegionUpdateVC>();
    ASSERT_NE(regions, nullptr);
    waitFor([&] { return !regions->dataSourceArray().empty(); });
    tap(*regions->saveButton());
    const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(
        std::dynamic_pointer_cast<PXMAlertController>(regions->presentedViewController())->popupView());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->content(), "To change your region, please contact customer service.");
    EXPECT_EQ(requestsTo("/user/region/update"), 0);
    EXPECT_EQ(PXMRunInfo::sharedManager().regionModel(), before);
}

}  // namespace
