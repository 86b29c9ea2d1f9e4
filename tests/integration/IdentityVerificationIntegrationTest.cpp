/*
 * Drives the identity form of the launched application from its route to the submission the test
 * broker records, and checks the views, the requests sent and the broker's data. The fixture
 * launches the application signed out; openForm then signs a user in and returns the form once its
 * region data has arrived, and the other helpers work the form by its rows, sheets, photo slots
 * and text fields. Answers arrive asynchronously, so the steps use waitFor for a condition and
 * advance for a transition. The session, photo picker, alert group and broker are shared state,
 * which makes the order of steps matter.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/VC/New/PXMBirthdayAgeRule.h"
#include "Business/Other/Account/VC/PXMOpenRealNameFillVC.h"
#include "Business/Other/Account/VC/PXMOpenRealNameInfoVC.h"
#include "Business/Other/Account/VW/new/PXMKycQuitAlert.h"
#include "Business/Other/Account/VW/new/PXMKycSuccessAT.h"
#include "Business/User/Login/Input/PXMNormalInputVW.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/KeyValueCache.h"
#include "core/RunLoop.h"
#include "net/HttpClient.h"
#include "support/TestBrokerAccountOpening.h"
#include "ui/controller/AlertController.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/DatePicker.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/kit/DatePickerView.h"
#include "ui/kit/ImageDownloader.h"
#include "ui/kit/PhotoPicker.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/table/TableView.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Form = PXMOpenRealNameFillVC;
using Opening = TestBrokerAccountOpening;

constexpr const char* kIdentityRoute = "vexlin://qzr/account/kyc";
// Used to issue the token at sign-in and again at the end of the first test to look up the same
// user's status in the broker.
constexpr const char* kIdentityUserId = "20001";
constexpr const char* kIdentityPageInfoPath = "/user/info/identity/pageInfo";
constexpr const char* kIdentityAuditPath = "/user/info/update/identity/audit";
constexpr const char* kIdentityUploadPath = "/common/upload";
// Passed to advance after a push, a sheet or a dismissal, so that the next step looks at settled
// controllers.
constexpr int64_t kIdentityTransitionMs = 1000;

// Makes a 40 by 30 picture in a single colour. Callers vary only the red part, so the pictures for
// different slots differ in their pixels.
ui::ImagePtr identityPhoto(double red) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, red, 0.3, 0.2);
    cairo_paint(context);
    cairo_destroy(context);
    ui::ImagePtr image = ui::Image::fromSurface(surface, 1);
    // Gives up the reference that creating the surface gave this function. The image outlives this
    // call, so it can't depend on that reference.
    cairo_surface_destroy(surface);
    return image;
}

// The application launched against the broker, a user without identity
// verification signed in, and the form reached through the identity route.
class IdentityVerificationIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        // Set before the launch because the tests compare visible texts in English, such as
        // "Passport" and "Year".
        BundleEx::setLanguage("en");
        images_ = makeDownloader();
        // Empties the cache folder first, so a picture found later can't come from an earlier run.
        images_->clear();
        ui::ImageDownloader::setShared(images_);
        launchSignedOut();
        advance(kIdentityTransitionMs);
        // The tests search the shared alert group by type, so alerts raised during the launch must
        // not be left in it.
        removeAlerts();
        kit::PhotoPicker::shared().reset();
    }
    // The base class tears the application down while this test's downloader and language are
    // still in place; both are withdrawn only afterwards.
    void TearDown() override {
        kit::PhotoPicker::shared().reset();
        LaunchedAppTest::TearDown();
        ui::ImageDownloader::setShared(nullptr);
        BundleEx::setLanguage(std::nullopt);
    }
    // A downloader over this test's image cache, as the application finds it after a restart.
    static std::shared_ptr<ui::ImageDownloader> makeDownloader() {
        // Each call builds a new cache object on the same name and folder. A second downloader
        // therefore shares with the first only what was written there, which the first test uses
        // to look for stored photos.
        auto cache = std::make_shared<core::KeyValueCache>("images", scratchFolder() / "identity-images");
        return std::make_shared<ui::ImageDownloader>(cache, net::HttpClient::shared());
    }
    static PXMMetaTraderACTManager& service() { return PXMMetaTraderACTManager::shardManager(); }

    // Signs in, opens the route and returns the form when it is ready for input. The user, the
    // verification information and the opening information must all be there before the route is
    // opened. The cast gives null while another controller is on top, so the wait goes on until
    // the form is the current one and its view is loaded.
    std::shared_ptr<Form> openForm() {
        session().updateToken(broker().users().issueToken(kIdentityUserId));
        waitFor([&] { return session().user() && service().kycInfo() && service().openInfo(); });
        core::RunLoop::main().drain();
        EXPECT_TRUE(PXMRouter::openURLString(std::string(kIdentityRoute)));
        std::shared_ptr<Form> form;
        waitFor([&] {
            form = std::dynamic_pointer_cast<Form>(CommonKit::currentViewController());
            return form && form->isViewLoaded();
        });
        // The region's page information rebuilds the photo area once it has answered.
        const ui::View* first = form->footView().get();
        // Waits for two things: a replaced photo area, and document types, without which
        // chooseDocumentType would have nothing to pick.
        waitFor([&] { return form->footView().get() != first && !form->documentTypes().empty(); });
        advance(kIdentityTransitionMs);
        form->tableView()->layoutIfNeeded();
        return form;
    }
    // True only for a visible spinner. A text message uses the same kind of overlay, so without
    // the check of the mode a shown error would count as loading.
    static bool isLoading(ui::View& view) {
        const auto hud = ui::ProgressHUD::HUDForView(view);
        return hud && !hud->isHidden() && hud->alpha() > 0 && hud->mode() == ui::ProgressHUD::Mode::indeterminate;
    }
    // Chooses the region as its row's sheet does and waits for its page information.
    void chooseRegion(Form& form, const char* code) {
        // Needs a loaded region list. A form from openForm has one, since its page information is
        // asked for by region.
        const auto& regions = *form.regions();
        const auto region = std::find_if(regions.begin(), regions.end(), [&](const PXMRegionDTO& each) {
            return each.code == code;
        });
        // A failed ASSERT leaves only this helper, not the test that called it; the code is
        // printed to tell which call failed.
        ASSERT_NE(region, regions.end()) << code;
        // Remembered before the choice, so that the wait at the end can tell the new photo area
        // from the present one.
        const ui::View* area = form.footView().get();
        form.didSelectRowAtIndexPath(*form.tableView(), {1, 3});
        advance(kIdentityTransitionMs);
        const auto sheet = std::dynamic_pointer_cast<ui::AlertController>(form.presentedViewController());
        ASSERT_NE(sheet, nullptr);
        // Actions stand in the order of the regions with cancel as the extra one, so a region's
        // index is also its action's index. With five regions there are six actions, and the third
        // region is action 2. The lookup below relies on this.
        ASSERT_EQ(sheet->actions().size(), regions.size() + 1) << "one action a region and cancel";
        const auto action = sheet->actions()[static_cast<std::size_t>(region - regions.begin())];
        EXPECT_EQ(action->title(), region->desc.value_or(""));
        // The sheet is closed first and its action performed by hand afterwards. The local
        // pointers to the sheet and the action keep both usable after the dismissal.
        form.dismissViewController(false);
        advance(kIdentityTransitionMs);
        action->perform();
        // The page information's answer rebuilds the photo area.
        waitFor([&] { return form.footView().get() != area; });
        core::RunLoop::main().drain();
    }
    // Finds the action by its title. A name that matches no action performs nothing and raises no
    // failure here, so the caller has to check the form's type afterwards.
    void chooseDocumentType(Form& form, const std::string& name) {
        form.didSelectRowAtIndexPath(*form.tableView(), {1, 1});
        advance(kIdentityTransitionMs);
        const auto sheet = std::dynamic_pointer_cast<ui::AlertController>(form.presentedViewController());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->actions().size(), form.documentTypes().size() + 1);
        form.dismissViewController(false);
        advance(kIdentityTransitionMs);
        for (const auto& action : sheet->actions()) {
            if (action->title() == name) action->perform();
        }
    }
    // Picks the photo for the slot and waits for its upload's answer.
    void uploadPhoto(Form& form, Form::Slot slot, const ui::ImagePtr& photo, bool accepted = true) {
        // Counted before the pick, so the wait below can tell this upload from earlier ones to the
        // same path.
        const int uploads = requestsTo(kIdentityUploadPath);
        form.p_onSlotAction(slot);
        ASSERT_TRUE(kit::PhotoPicker::shared().isShowing());
        kit::PhotoPicker::shared().pick({photo});
        // Holds for a slot that already had a photo too, as when the second test replaces the
        // front photo with an upload that fails.
        EXPECT_FALSE(form.slotButton(slot)->isSelected()) << "empty while it uploads";
        waitFor([&] {
            // Comes before both outcomes: until the new request has reached the broker, no state
            // of the button or message can be its answer.
            if (requestsTo(kIdentityUploadPath) == uploads) return false;
            if (accepted) return form.slotButton(slot)->isSelected();
            // A failure is told over the form, the last message the window shows.
            const auto hud = ui::ProgressHUD::HUDForView(*form.view());
            return hud && !hud->isHidden() && hud->mode() == ui::ProgressHUD::Mode::text;
        });
        core::RunLoop::main().drain();
    }
    // Enters text as typing does, so the field's own limits apply. It adds to what the field
    // holds; a filled field has to be emptied before a new value is typed.
    static void type(Form& form, Form::Row row, const std::string& text) {
        form.inputView(row)->textField()->insertText(text);
    }
    // The slot buttons the photo area holds now, in order.
    static std::vector<ui::View*> shownSlots(Form& form) {
        // Goes through the subviews in their order and keeps those that are one of the form's slot
        // buttons. A button the form still owns but has not placed in the area is not counted,
        // which is how the tests see a region's slots change.
        std::vector<ui::View*> slots;
        for (const auto& child : form.footView()->subviews()) {
            for (int slot = Form::kSlotFront; slot <= Form::kSlotSelfie; ++slot) {
                if (child == form.slotButton(static_cast<Form::Slot>(slot))) slots.push_back(child.get());
            }
        }
        return slots;
    }

    std::shared_ptr<ui::ImageDownloader> images_;
};

// The whole road in a region that asks for 21 years and a selfie: three
// uploads (never on the disk), the confirmation page, a number that is
// already bound, then the accepted submission.
TEST_F(IdentityVerificationIntegrationTest, AFormInARegionOfTwentyOneWithASelfieIsSubmittedAfterItsChecks) {
    const auto form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->hidesBottomBarWhenPushed());
    ASSERT_EQ(form->regions()->size(), 5u);
    EXPECT_EQ(form->countryCode(), "GB") << "the user's own region";
    EXPECT_EQ(form->ageLimit(), 18);
    EXPECT_EQ(shownSlots(*form).size(), 2u);
    EXPECT_EQ(form->documentTypes().size(), 3u);
    EXPECT_EQ(broker().lastRequest(kIdentityPageInfoPath)->parameter("region"), "GB");

    // Someone born in December 2006 turns 18 in December 2024 and 21 in December 2027. With a
    // current day between the two, the limit of 18 accepts the date and the change to 21 has to
    // clear it, both in the form's value and in the visible field.
    form->setBirthday("2006-12-01");
    chooseRegion(*form, Opening::kSelfieRegion);
    EXPECT_EQ(form->ageLimit(), 21);
    EXPECT_TRUE(form->needSelfie());
    EXPECT_FALSE(form->needAddress());
    EXPECT_EQ(form->birthString(), std::nullopt) << "18 but not 21 at the turn of 2026";
    EXPECT_EQ(form->inputView(Form::kRowBirthday)->textField()->text(), "");
    const auto slots = shownSlots(*form);
    ASSERT_EQ(slots.size(), 3u);
    // Frames are read next, and they are only valid once the layout has run.
    form->footView()->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(slots[2]->frame().origin.y, slots[1]->frame().maxY() + 10) << "the selfie 10 below the back";

    form->p_showBirthdayPickerView();
    ASSERT_NE(form->birthdayPicker(), nullptr);
    // The picker must follow the limit of the region chosen last, 21, and not the 18 the form
    // opened with. Both sides are the start of a day in milliseconds, so the time of day plays no
    // part.
    EXPECT_EQ(form->birthdayPicker()->datePicker()->maximumDate(),
              PXMBirthdayAgeRule::startOfDayMs(PXMBirthdayAgeRule::latestBirthday(21, PXMBirthdayAgeRule::today())));
    ASSERT_EQ(form->birthdayPicker()->datePicker()->unitLabels().size(), 3u) << "year, month and day named";
    EXPECT_EQ(form->birthdayPicker()->datePicker()->unitLabels()[0]->text(), "Year") << "in the app's language";
    form->birthdayPicker()->dismiss();
    advance(kIdentityTransitionMs);
    // This date is past 21 years from May 2025 on, so it stays under the stricter limit and fills
    // the birthday for the checks below.
    form->setBirthday("2004-05-06");

    // 81 characters are one over the limit. The whole insertion is dropped rather than cut to 80,
    // so the field stays empty.
    type(*form, Form::kRowName, std::string(81, 'n'));
    EXPECT_EQ(form->inputView(Form::kRowName)->textField()->text(), "") << "over 80 units is refused";
    type(*form, Form::kRowName, "Nora None");
    EXPECT_EQ(form->name(), "Nora None");

    // The checks run in their order and stop at the first gap.
    EXPECT_EQ(form->firstMissing(), Form::Missing::documentNumber);
    // Filling one gap uncovers the next: number, document type, front photo. The number is one the
    // broker treats as bound, so the form accepts it here and only the submission is turned down.
    type(*form, Form::kRowDocumentNumber, Opening::kBoundDocumentNo);
    EXPECT_EQ(form->firstMissing(), Form::Missing::documentType);
    chooseDocumentType(*form, "Passport");
    EXPECT_EQ(form->certType(), "PASSPORT");
    EXPECT_EQ(form->inputView(Form::kRowDocumentType)->textField()->text(), "Passport");
    EXPECT_EQ(form->firstMissing(), Form::Missing::front);
    const auto stack = form->navigationController();
    // The depth before the attempt; an unchanged depth shows that no confirmation page was pushed.
    const std::size_t depth = stack->viewControllers().size();
    form->p_onSubmitAction();
    EXPECT_EQ(stack->viewControllers().size(), depth) << "nothing opens while a photo is missing";

    uploadPhoto(*form, Form::kSlotFront, identityPhoto(0.9));
    uploadPhoto(*form, Form::kSlotBack, identityPhoto(0.6));
    // This region asks for no address photo, so the selfie is the next gap after the back.
    EXPECT_EQ(form->firstMissing(), Form::Missing::selfie);
    uploadPhoto(*form, Form::kSlotSelfie, identityPhoto(0.3));
    EXPECT_EQ(form->firstMissing(), Form::Missing::none);
    int uploads = 0;
    for (const auto& request : broker().requests()) {
        if (request.recorded.path != kIdentityUploadPath) continue;
        ++uploads;
        EXPECT_TRUE(request.recorded.header("GeneralParam").has_value());
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. A missing header becomes an empty text, which does not match and fails the
        // check.
        EXPECT_EQ(request.recorded.header("Authorization").value_or("").rfind("Bearer ", 0), 0u);
        EXPECT_EQ(request.parameter("uploadType"), "USER_IDENTITY");
    }
    EXPECT_EQ(uploads, 3);
    const auto afterRestart = makeDownloader();
    for (Form::Slot slot : {Form::kSlotFront, Form::kSlotBack, Form::kSlotSelfie}) {
        // Must stop the test on failure, because the address is dereferenced below.
        ASSERT_TRUE(form->imageUrl(slot));
        EXPECT_TRUE(form->slotButton(slot)->isSelected());
        EXPECT_EQ(afterRestart->cachedImage(*form->imageUrl(slot)), nullptr) << "nothing on the disk";
    }
    // The list joins the addresses with commas in slot order. The address slot this region lacks
    // leaves no empty place between back and selfie.
    const std::string photos =
        *form->imageUrl(Form::kSlotFront) + "," + *form->imageUrl(Form::kSlotBack) + "," + *form->imageUrl(Form::kSlotSelfie);
    EXPECT_EQ(form->photos(), photos);

    form->p_onSubmitAction();
    advance(kIdentityTransitionMs);
    const auto confirmation = std::dynamic_pointer_cast<PXMOpenRealNameInfoVC>(stack->viewControllers().back());
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->valueOfRow(0), "Nora None");
    EXPECT_EQ(confirmation->valueOfRow(1), Opening::kBoundDocumentNo);

    // A number already bound: the alert, then back to the form as it was.
    confirmation->nextButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    std::shared_ptr<PXMAlertVW> bound;
    // Polls the alert group until it holds an alert of this type and keeps the first one found.
    waitFor([&] {
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            if (!bound) bound = std::dynamic_pointer_cast<PXMAlertVW>(task);
        }
        return bound != nullptr;
    });
    advance(kIdentityTransitionMs);
    // The press must have sent exactly one submission, and the refusal must have ended the loading
    // state on the confirmation page.
    EXPECT_EQ(requestsTo(kIdentityAuditPath), 1);
    EXPECT_FALSE(isLoading(*confirmation->view()));
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->contentLabel()->text(), BundleEx::localized("ID_Card_Bound_Tip"));
    bound->buttons()[0]->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kIdentityTransitionMs);
    EXPECT_EQ(stack->viewControllers().back(), form);
    EXPECT_EQ(form->name(), "Nora None");
    EXPECT_EQ(form->birthString(), "2004-05-06");
    EXPECT_EQ(form->certType(), "PASSPORT");
    EXPECT_EQ(form->countryCode(), "SG");
    EXPECT_EQ(form->photos(), photos);

    // Typing adds to the field, so the bound number is cleared before the new one goes in.
    form->inputView(Form::kRowDocumentNumber)->textField()->setText("");
    type(*form, Form::kRowDocumentNumber, "P7654321");
    form->p_onSubmitAction();
    advance(kIdentityTransitionMs);
    const auto second = std::dynamic_pointer_cast<PXMOpenRealNameInfoVC>(stack->viewControllers().back());
    ASSERT_NE(second, nullptr);
    second->p_onSubmitAction();
    // Both conditions are needed: the count shows that the second submission reached the broker,
    // and a stack of one controller shows that the application has acted on the answer and gone
    // back to the root.
    waitFor([&] { return requestsTo(kIdentityAuditPath) == 2 && stack->viewControllers().size() == 1; });
    const auto& submission = broker().accountOpening().submissions().back();
    EXPECT_EQ(submission.code, 200);
    EXPECT_EQ(submission.parameters.value("name", ""), "Nora None");
    EXPECT_EQ(submission.parameters.value("birthday", ""), "2004-05-06");
    EXPECT_EQ(submission.parameters.value("documentNo", ""), "P7654321");
    EXPECT_EQ(submission.parameters.value("documentType", ""), "PASSPORT");
    EXPECT_EQ(submission.parameters.value("region", ""), "SG");
    EXPECT_EQ(submission.parameters.value("photos", ""), photos);
    EXPECT_EQ(facebook_->loggedEvents().back().first, sdk::kAppEventNameUnlockedAchievement);

    // The two steps bracket the half second: at 400 ms the success alert must be absent, and at
    // 400 + 200 = 600 ms it must be there.
    advance(400);
    auto shownSuccess = [] {
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            if (std::dynamic_pointer_cast<PXMKycSuccessAT>(task)) return true;
        }
        return false;
    };
    EXPECT_FALSE(shownSuccess()) << "not before half a second";
    advance(200);
    EXPECT_TRUE(shownSuccess());
    // An accepted submission leaves the user waiting for review, not yet verified.
    EXPECT_EQ(broker().trading().user(kIdentityUserId).kycStatus, "PENDING_REVIEW");
}

// Slots: a failed upload leaves no address and says why, a cancelled picker
// changes nothing, and rebuilding the area for another region keeps every
// photo; the list sent follows the region's slots.
TEST_F(IdentityVerificationIntegrationTest, PhotoSlotsKeepTheirPhotosAcrossRegionsAndAFailedUploadLeavesNone) {
    const auto form = openForm();
    ASSERT_NE(form, nullptr);
    chooseRegion(*form, Opening::kAddressSelfieRegion);
    ASSERT_EQ(shownSlots(*form).size(), 4u);
    for (Form::Slot slot : {Form::kSlotFront, Form::kSlotBack, Form::kSlotAddress, Form::kSlotSelfie}) {
        // The red part rises by 0.2 from one slot value to the next, so no two slots get the same
        // picture.
        uploadPhoto(*form, slot, identityPhoto(0.1 + 0.2 * static_cast<int>(slot)));
    }
    // Kept as the yardstick for the region changes below, which must bring back these same
    // addresses without another upload.
    const std::string front = form->imageUrl(Form::kSlotFront).value_or("");
    const std::string back = form->imageUrl(Form::kSlotBack).value_or("");
    const std::string address = form->imageUrl(Form::kSlotAddress).value_or("");
    const std::string selfie = form->imageUrl(Form::kSlotSelfie).value_or("");
    EXPECT_EQ(form->photos(), front + "," + back + "," + address + "," + selfie);

    // The selfie drops out of the sent list here, but the form keeps its address: it returns at
    // the end of the list when a region with that slot is chosen again.
    chooseRegion(*form, Opening::kAddressRegion);
    EXPECT_EQ(form->ageLimit(), 21) << "\"21\" as a text counts";
    EXPECT_EQ(shownSlots(*form).size(), 3u);
    EXPECT_EQ(form->photos(), front + "," + back + "," + address);
    chooseRegion(*form, Opening::kPlainRegion);
    EXPECT_EQ(shownSlots(*form).size(), 2u);
    EXPECT_EQ(form->photos(), front + "," + back);
    chooseRegion(*form, Opening::kAddressSelfieRegion);
    EXPECT_EQ(shownSlots(*form).size(), 4u);
    EXPECT_EQ(form->photos(), front + "," + back + "," + address + "," + selfie) << "the same photos again";
    EXPECT_TRUE(form->slotButton(Form::kSlotSelfie)->isSelected());
    // After a region of 21, one without a minimum age keeps 21 in force: never 0, nor back to 18.
    chooseRegion(*form, Opening::kAddressRegion);
    ASSERT_EQ(form->ageLimit(), 21);
    chooseRegion(*form, Opening::kNoAgeRegion);
    EXPECT_EQ(form->ageLimit(), 21) << "without a minimum age the limit in force stays";

    // The picker cancelled: nothing changes.
    form->p_onSlotAction(Form::kSlotFront);
    kit::PhotoPicker::shared().pick({nullptr});
    // Lets queued callbacks run first; otherwise the checks for no change could pass before the
    // picker's answer was handled.
    core::RunLoop::main().drain();
    EXPECT_EQ(form->imageUrl(Form::kSlotFront), front);
    EXPECT_TRUE(form->slotButton(Form::kSlotFront)->isSelected());

    // A failed upload: the slot is empty and has no address.
    broker().on("POST", kIdentityUploadPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(400, "The picture is too large"); });
    // The slot still holds its first photo, so this also shows that a failed replacement does not
    // bring the old address back. Passing false makes the helper wait for the message instead of a
    // selected button.
    uploadPhoto(*form, Form::kSlotFront, identityPhoto(0.5), false);
    EXPECT_EQ(form->imageUrl(Form::kSlotFront), std::nullopt);
    EXPECT_FALSE(form->slotButton(Form::kSlotFront)->isSelected());
    // The person reads the server's words once: the window shows one message.
    const auto hud = ui::ProgressHUD::HUDForView(*form->view());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->label()->text(), "The picture is too large");
    // The message belongs to the form's view alone; an overlay left on the slot button would be a
    // second one.
    EXPECT_EQ(ui::ProgressHUD::HUDForView(*form->slotButton(Form::kSlotFront)), nullptr);
    // Nothing was typed in this test, and the name is checked before the photos, so it is reported
    // ahead of the empty front slot.
    EXPECT_EQ(form->firstMissing(), Form::Missing::name);
}

// Answers of the wrong shape change nothing; a region list that failed is
// asked again from its row. Leaving asks while a bonus is offered.
TEST_F(IdentityVerificationIntegrationTest, ListsThatAreNoArraysChangeNothingAndLeavingAsksForTheBonus) {
    // Answers with a single object where a list is expected. Both replacements are registered
    // before signing in, so the first requests already meet them.
    broker().on("GET", "/user/info/identity/region/list", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", {{"code", "GB"}, {"desc", "United Kingdom"}});
    });
    broker().on("GET", "/user/auth/documentType", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", {{"name", "Passport"}, {"type", "PASSPORT"}});
    });
    // Signs in without openForm, whose wait for a rebuilt photo area and document types would not
    // be met with these answers.
    session().updateToken(broker().users().issueToken(kIdentityUserId));
    waitFor([&] { return session().user() && service().kycInfo(); });
    EXPECT_TRUE(PXMRouter::openURLString(std::string(kIdentityRoute)));
    std::shared_ptr<Form> form;
    waitFor([&] {
        form = std::dynamic_pointer_cast<Form>(CommonKit::currentViewController());
        return form && requestsTo("/user/auth/documentType") > 0 && !isLoading(*form->view());
    });
    advance(kIdentityTransitionMs);
    EXPECT_EQ(form->regions(), std::nullopt);
    EXPECT_TRUE(form->documentTypes().empty());
    EXPECT_EQ(requestsTo(kIdentityPageInfoPath), 0) << "no region, no page information";

    // Taken before the tap, as the list may have been asked for more than once by now; only an
    // increase counts.
    const int asked = requestsTo("/user/info/identity/region/list");
    form->tableView()->layoutIfNeeded();
    // The same row that opens the sheet in chooseRegion. Without a region list, the tap asks for
    // the list again.
    form->didSelectRowAtIndexPath(*form->tableView(), {1, 3});
    waitFor([&] { return requestsTo("/user/info/identity/region/list") > asked && !isLoading(*form->view()); });
    EXPECT_EQ(form->presentedViewController(), nullptr) << "the tap reloads, it opens no sheet";

    // The alert on leaving depends on an offered bonus, so the test stops here if there is none.
    ASSERT_EQ(service().kycInfo()->bonus, "50");
    form->p_showQuitAlert();
    advance(kIdentityTransitionMs);
    std::shared_ptr<PXMKycQuitAlert> alert;
    for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
        if (!alert) alert = std::dynamic_pointer_cast<PXMKycQuitAlert>(task);
    }
    ASSERT_NE(alert, nullptr);
    alert->giveupAction();
    advance(kIdentityTransitionMs);
    // The local pointer keeps the form alive after it has left the stack, so it can still be asked
    // for its navigation controller.
    EXPECT_EQ(form->navigationController(), nullptr) << "back to the root";
}

}  // namespace
