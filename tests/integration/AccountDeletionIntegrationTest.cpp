#include "support/SignedInAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Common/Code/PXMCommonCodeVC.h"
#include "Business/Common/Code/PXMCommonCodeVW.h"
#include "Business/Other/Account/View/PXMOpenLiveReviewSTVW.h"
#include "Business/User/Setting/VC/PXMAboutUsVC.h"
#include "Business/User/Setting/VC/PXMWriteOffInfoVC.h"
#include "Business/User/Setting/VW/PXMWriteOffReviewSTVW.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaFillCodeTVCL.h"
#include "Business/User/Login/Input/PXMNormalInputVW.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMServiceSettings.h"
#include "Info/PXMRTVC.h"
#include "Util/Router/PXMRouter.h"
#include "src_ui/ShownTexts.h"
#include "support/TestBrokerAccountDeletion.h"
#include "support/TestBrokerUsers.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/BoxCodeInput.h"
#include "ui/kit/PhotoPicker.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/window/Application.h"
#include "ui/controls/TextField.h"
#include "ui/table/TableView.h"
#include "ui/window/Window.h"

#include <cairo.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using Deletion = TestBrokerAccountDeletion;
constexpr int64_t kDeletionSettleMs = 1000;
constexpr const char* kStatusPath = "/user/auth/userDestroyStatus";
constexpr const char* kRiskPath = "/pay/withdraw/risk";
constexpr const char* kDestructionPath = "/user/auth/destruction";

// A broker user signed in opens the about page from the Me tab and taps
// "Delete account"; each test follows one road to its end, as a person
// taps through it, and looks at what the screen and the broker show.
class AccountDeletionIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }

    void settle() {
        advance(kDeletionSettleMs);
        core::RunLoop::main().drain();
        scene_.window()->layoutIfNeeded();
    }
    static ui::EventDriver driver() { return ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()); }
    void tapShown(const std::string& shown) {
        const auto found = shownElements(host::FlowSelector(shown));
        ASSERT_FALSE(found.empty()) << shown;
        EXPECT_TRUE(driver().tapAt(found.front().frame.center()));
        settle();
    }
    // Signs the user in, opens the about page over the Me tab and starts the deletion.
    void startDeletion(const std::string& userId) {
        signIn(userId);
        waitFor([] { return PXMUserManager::sharedManager().user() != nullptr; });
        const auto root = std::dynamic_pointer_cast<PXMRTVC>(scene_.window()->rootViewController());
        root->selectWithTabItemTag(PXMRTVC::kTagMe);
        settle();
        ASSERT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/aboutus")));
        settle();
        ASSERT_NE(top<PXMAboutUsVC>(), nullptr);
        ASSERT_TRUE(showsWhole("Delete account"));
        tapShown("Delete account");
    }
    // Waits for the answers and for the loading indicator to go.
    void waitForAnswers(const std::shared_ptr<ui::ViewController>& on) {
        waitFor([&on] { return ui::ProgressHUD::HUDForView(*on->view()) == nullptr ||
                               ui::ProgressHUD::HUDForView(*on->view())->mode() == ui::ProgressHUD::Mode::text; });
        settle();
    }
    static const std::string& confirmTitle() {
        static const std::string title = BundleEx::localized("Setting_Write_Off_Confirm_Title");
        return title;
    }
    void confirmFirst() {
        advanceUntil([] { return isShown(confirmTitle()); });
        tapShown("Continue deleting");
    }
};

// Signed out, six rows; signed in, the deletion is the seventh, in red and
// without a disclosure. The test screen's button is the developer
// client's alone: the app these tests link has none.
TEST_F(AccountDeletionIntegrationTest, TheAboutPageListsTheDeletionOnlyForASignedInUser) {
    ASSERT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/aboutus")));
    settle();
    auto page = top<PXMAboutUsVC>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->rows().size(), 6U);
    EXPECT_FALSE(isShown("Delete account"));
    EXPECT_EQ(page->testButton(), nullptr);
    EXPECT_FALSE(isShown("Test"));
    for (const char* shown : {"Rate us", "Privacy and cookie policy", "Statement", "About us", "Official website"}) {
        EXPECT_TRUE(showsWhole(shown)) << shown;
    }

    // The rating leaves the app for the store's review page of the settings' host and id.
    ui::Application::shared().clearOpenedURLs();
    tapShown("Rate us");
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), 1U);
    EXPECT_EQ(ui::Application::shared().openedURLs().front(),
              "itms-apps://" + PXMServiceSettings::shared().appStoreHost() + "/app/id" +
                  PXMDeploymentSettings::shared().appstoreID() + "?mt=8&action=write-review");
    EXPECT_FALSE(PXMServiceSettings::shared().appStoreHost().empty());
    EXPECT_EQ(top<PXMAboutUsVC>(), page) << "the app itself stays where it was";

    signIn(Deletion::kDemoOnlyUserId);
    ASSERT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/aboutus")));
    settle();
    page = top<PXMAboutUsVC>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->rows().size(), 7U);
    EXPECT_TRUE(showsWhole("Delete account"));
    EXPECT_EQ(page->rows().back()->type(), PXMAboutUsVC::kRowWriteOff);
}

// No live account: no checks, the confirmation, a code by SMS, the final
// confirmation, and the user is gone: signed out on the first screen, the
// old token refused, the sign-in no longer found, nobody else touched.
TEST_F(AccountDeletionIntegrationTest, ADemoOnlyUserIsDeletedWithTheSmsCodeAndSignedOut) {
    startDeletion(Deletion::kDemoOnlyUserId);
    EXPECT_EQ(requestsTo(kStatusPath), 0);
    const std::string token = PXMUserManager::sharedManager().token().value_or("");
    confirmFirst();
    advanceUntil([] { return top<PXMCommonCodeVC>() != nullptr; });
    const auto code = broker().users().sentCode("44-7700900601");
    ASSERT_TRUE(code.has_value()) << "the code went to the user's phone";
    const auto screen = top<PXMCommonCodeVC>();
    driver().tap(*screen->codeView()->codeView());
    driver().typeText(*code);
    settle();
    EXPECT_TRUE(driver().tap(*screen->submitButton()));
    settle();
    tapShown("Confirm");
    waitFor([] { return !PXMUserManager::sharedManager().isLogin(); });
    settle();
    EXPECT_EQ(broker().lastRequest(kDestructionPath)->parameter("serverType"), "DEMO");
    EXPECT_EQ(broker().users().userIdFor(Deletion::kDemoOnlyEmail), "");
    EXPECT_FALSE(PXMUserManager::sharedManager().token().has_value()) << "signed out as a whole";
    EXPECT_EQ(top<PXMCommonCodeVC>(), nullptr);
    EXPECT_EQ(top<PXMAboutUsVC>(), nullptr) << "back on the stack's root";
    EXPECT_NE(broker().users().userIdFor(TestBrokerUsers::kSampleEmail), "") << "another user stays";
    EXPECT_FALSE(broker().trading().user(TestBrokerUsers::kSampleUserId).accounts.empty());
    TestBrokerRequest probe;
    probe.recorded.headers.emplace_back("Authorization", "Bearer " + token);
    EXPECT_EQ(broker().users().signedInUser(probe), "") << "the deleted user's token is refused";
}

// A wrong code is refused by the server: the code screen stays, the session too.
TEST_F(AccountDeletionIntegrationTest, ARefusedCodeKeepsTheCodeScreenAndTheSession) {
    startDeletion(Deletion::kNoAccountUserId);
    confirmFirst();
    advanceUntil([] { return top<PXMCommonCodeVC>() != nullptr; });
    const auto screen = top<PXMCommonCodeVC>();
    driver().tap(*screen->codeView()->codeView());
    driver().typeText("000000");
    settle();
    EXPECT_TRUE(driver().tap(*screen->submitButton()));
    settle();
    tapShown("Confirm");
    waitFor([] { return broker().lastRequest(kDestructionPath) != nullptr; });
    waitForAnswers(screen);
    EXPECT_TRUE(PXMUserManager::sharedManager().isLogin());
    EXPECT_EQ(top<PXMCommonCodeVC>(), screen);
    EXPECT_NE(broker().users().userIdFor(Deletion::kNoAccountEmail), "");
}

// An open position stops the road before any money is asked.
TEST_F(AccountDeletionIntegrationTest, AnOpenPositionStopsTheDeletion) {
    startDeletion(Deletion::kLivePositionUserId);
    advanceUntil([] { return isShown(BundleEx::localized("Setting_Write_Off_Position_Tip")); });
    EXPECT_EQ(requestsTo(kStatusPath), 1);
    EXPECT_EQ(requestsTo(kRiskPath), 0);
    EXPECT_TRUE(showsWhole("Close"));
}

// 10 left is a warning that may be passed; 25.01 must be withdrawn first.
TEST_F(AccountDeletionIntegrationTest, MoneyLeftWarnsOrSendsToTheWithdrawal) {
    startDeletion(Deletion::kLiveSmallUserId);
    advanceUntil([] { return isShown(BundleEx::localized("Setting_Write_Off_Tip")); });
    EXPECT_EQ(requestsTo(kRiskPath), 1);
    tapShown("Continue");
    confirmFirst();
    advanceUntil([] { return top<PXMWriteOffInfoVC>() != nullptr; });
    EXPECT_EQ(requestsTo(kDestructionPath), 0);
}

TEST_F(AccountDeletionIntegrationTest, MoreThanTwentyFiveMustBeWithdrawnFirst) {
    startDeletion(Deletion::kLiveOverUserId);
    advanceUntil([] { return isShown(BundleEx::localized("Setting_Write_Off_Balance_Tip")); });
    EXPECT_TRUE(showsWhole("Withdraw"));
    EXPECT_FALSE(isShown(confirmTitle()));
}

// A risk amount that is no number stops the road with a message.
TEST_F(AccountDeletionIntegrationTest, AnUnreadableRiskAmountStopsTheDeletion) {
    broker().withdrawal().setRiskAmountOf(Deletion::kLiveOverUserId, "n/a");
    startDeletion(Deletion::kLiveOverUserId);
    advanceUntil([] { return isShown(BundleEx::localized("Net_Error")); });
    EXPECT_FALSE(isShown(confirmTitle()));
    EXPECT_FALSE(isShown(BundleEx::localized("Setting_Write_Off_Tip")));
}

// A live account under review beside a usable demo is still a live account:
// the status is asked, the money checks of the demo are skipped, and the
// road ends on the identity form, never on an unchecked "DEMO" deletion.
TEST_F(AccountDeletionIntegrationTest, ALiveAccountUnderReviewEndsOnTheIdentityForm) {
    startDeletion(Deletion::kReviewBesideDemoUserId);
    confirmFirst();
    advanceUntil([] { return top<PXMWriteOffInfoVC>() != nullptr; });
    EXPECT_EQ(requestsTo(kStatusPath), 1);
    EXPECT_EQ(requestsTo(kRiskPath), 0);
    EXPECT_EQ(requestsTo("/user/vcode/send"), 0);
    EXPECT_TRUE(showsWhole(BundleEx::localized("Setting_Write_Off_Selfie_Tip")));
}

// A request already waiting: the under-review sheet, nothing else.
TEST_F(AccountDeletionIntegrationTest, AWaitingRequestShowsTheUnderReviewSheet) {
    startDeletion(Deletion::kWaitingUserId);
    advanceUntil([] { return popup<PXMWriteOffReviewSTVW>() != nullptr; });
    settle();
    EXPECT_EQ(popup<PXMWriteOffReviewSTVW>()->titleLabel()->text(), "Delete account\nUnder review");
    EXPECT_TRUE(showsWhole("Confirm"));
    EXPECT_TRUE(PXMUserManager::sharedManager().isLogin());
    EXPECT_EQ(requestsTo(kRiskPath), 0);
}

// Status data that is no text is a failure: its message, and the road ends.
TEST_F(AccountDeletionIntegrationTest, StatusDataThatIsNoTextIsAFailure) {
    broker().accountDeletion().setStatusAnswer(Deletion::kWaitingUserId, {200, "Status unknown", 7});
    startDeletion(Deletion::kWaitingUserId);
    advanceUntil([] { return isShown("Status unknown"); });
    EXPECT_TRUE(PXMUserManager::sharedManager().isLogin()) << "no sign-out on data that is no text";
    EXPECT_EQ(popup<PXMWriteOffReviewSTVW>(), nullptr);
}

// The identity form loads the document types and, untouched, sends nothing.
TEST_F(AccountDeletionIntegrationTest, AnUntouchedIdentityFormStopsAtTheName) {
    startDeletion(Deletion::kLiveSmallUserId);
    advanceUntil([] { return isShown(BundleEx::localized("Setting_Write_Off_Tip")); });
    tapShown("Continue");
    confirmFirst();
    advanceUntil([] { return top<PXMWriteOffInfoVC>() != nullptr; });
    const auto form = top<PXMWriteOffInfoVC>();
    waitFor([&form] { return form->documentTypes().size() == 3; });
    settle();
    EXPECT_TRUE(driver().tap(*form->submitButton()));
    EXPECT_EQ(form->firstMissing(), PXMWriteOffInfoVC::Missing::name) << "an untouched form stops at the name";
    EXPECT_EQ(requestsTo(kDestructionPath), 0);
}

// The live road to its end, as a person fills the identity form: name,
// birthday, document type and number, a selfie picked and uploaded and the
// e-mail code; Confirm sends the request, which the broker keeps for review,
// and the user stays signed in.
TEST_F(AccountDeletionIntegrationTest, AFilledIdentityFormSendsTheLiveRequestForReview) {
    startDeletion(Deletion::kLiveSmallUserId);
    advanceUntil([] { return isShown(BundleEx::localized("Setting_Write_Off_Tip")); });
    tapShown("Continue");
    confirmFirst();
    advanceUntil([] { return top<PXMWriteOffInfoVC>() != nullptr; });
    const auto form = top<PXMWriteOffInfoVC>();
    waitFor([&form] { return form->documentTypes().size() == 3; });
    settle();
    const auto type = [this](ui::TextField& field, const std::string& text) {
        ASSERT_TRUE(field.becomeFirstResponder());
        ASSERT_TRUE(driver().typeText(text));
        field.resignFirstResponder();
        settle();
    };
    type(*form->inputView(PXMWriteOffInfoVC::kRowName)->textField(), "Ana Lima");

    form->didSelectRowAtIndexPath(*form->tableView(),
                                  ui::IndexPath::indexPathForRow(PXMWriteOffInfoVC::kRowBirthday, 0));
    settle();
    ASSERT_TRUE(form->birthdayPicker());
    form->birthdayPicker()->setSelectDate(642729600000);  // 1990-05-15
    form->birthdayPicker()->doneButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    settle();

    form->didSelectRowAtIndexPath(*form->tableView(),
                                  ui::IndexPath::indexPathForRow(PXMWriteOffInfoVC::kRowDocumentType, 0));
    settle();
    const std::string document = form->documentTypes().front().name.value_or("");
    tapShown(document);
    type(*form->inputView(PXMWriteOffInfoVC::kRowDocumentNumber)->textField(), "P1234567");

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
    const ui::ImagePtr selfie = ui::Image::fromSurface(surface, 1);
    cairo_surface_destroy(surface);
    kit::PhotoPicker::shared().reset();
    EXPECT_TRUE(driver().tap(*form->selfieButton()));
    ASSERT_TRUE(kit::PhotoPicker::shared().isShowing());
    kit::PhotoPicker::shared().pick({selfie});
    waitFor([&form] { return form->selfieImageUrl().has_value(); });
    settle();

    const auto code = std::dynamic_pointer_cast<PXMCashOutZotaFillCodeTVCL>(
        form->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(0, 1)));
    ASSERT_TRUE(code);
    type(*code->field(), "123456");
    EXPECT_EQ(form->firstMissing(), PXMWriteOffInfoVC::Missing::none);

    // The broker keeps the waiting user's request from the start.
    const std::size_t waiting = broker().accountDeletion().reviews().size();
    EXPECT_TRUE(driver().tap(*form->submitButton()));
    settle();
    tapShown(BundleEx::localized("Btn_Confirm"));
    waitFor([waiting] { return broker().accountDeletion().reviews().size() == waiting + 1; });
    const auto& review = broker().accountDeletion().reviews().back();
    EXPECT_EQ(review.userId, Deletion::kLiveSmallUserId);
    EXPECT_EQ(review.parameters.value("serverType", ""), "LIVE");
    EXPECT_EQ(review.parameters.value("name", ""), "Ana Lima");
    EXPECT_EQ(review.parameters.value("idNo", ""), "P1234567");
    EXPECT_EQ(review.parameters.value("verificationCode", ""), "123456");
    EXPECT_EQ(review.parameters.value("img", ""), *form->selfieImageUrl());
    EXPECT_FALSE(review.parameters.value("documentType", "").empty());
    advanceUntil([] { return popup<PXMOpenLiveReviewSTVW>() != nullptr; });
    EXPECT_TRUE(PXMUserManager::sharedManager().isLogin());
    EXPECT_EQ(requestsTo(kDestructionPath), 1);
}

}  // namespace
