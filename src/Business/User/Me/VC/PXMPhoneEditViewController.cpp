/*
 * Builds a form of captioned boxes, measures it and installs it as the table's header. The boxes
 * report each edit through callbacks, which keep the new number's code box pointed at the typed
 * number and decide whether the button is enabled. A tap on the button reads the boxes again,
 * checks the code lengths and starts the request; success leads to a refresh of the session's user
 * and then to the pop. One flag, set before the form is built, decides whether the box for the
 * current number's code exists.
 */
#include "Business/User/Me/VC/PXMPhoneEditViewController.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMSmsCodeTextFieldVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+Common.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/FirstResponder.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/window/Screen.h"
#include "ui/table/TableView.h"
#include "ui/text/Utf16.h"

namespace {

constexpr double kPhoneEditCaptionGap = 24;
constexpr double kPhoneEditSideInset = 15;
constexpr double kPhoneEditCaptionFontSize = 14;
constexpr double kPhoneEditBoxGap = 10;
constexpr double kPhoneEditBoxHeight = 46;
constexpr double kPhoneEditButtonHeight = 42;
constexpr double kPhoneEditButtonGap = 40;

}  // namespace

void PXMPhoneEditViewController::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    const auto& user = PXMUserManager::sharedManager().user();
    // Replaces any value given through setIsChange before loading, and must come before
    // setupViews, which reads it. Afterwards the flag has to stay as it is: the third box is
    // created only when it is true, and the later methods use that box unchecked whenever the flag
    // is true.
    isChange_ = user && user->mobile && !user->mobile->empty();
    setTitle(BundleEx::localized(isChange_ ? "Change_Phone_Number" : "Bind_Phone"));
    tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    addNormalRightButtonWithImage(*this, ui::Image::named("first_deposit_customer_service"),
                                  [] { gotoDefaultCustomServiceController(); });
    setupViews();
}

// Places a caption and its box under the view above, or at the top of the form when above is null.
// It returns the box so that the caller can pass it as above for the next pair, which is how the
// vertical chain grows.
std::shared_ptr<ui::View> PXMPhoneEditViewController::addCaptionAndBox(ui::View& form, const std::string& caption,
                                                                      const std::shared_ptr<ui::View>& box,
                                                                      ui::View* above) {
    // The inset is taken off both sides: a shorter screen side of 375 gives 345. setupViews uses
    // the same sum for the boxes' initial frame.
    const double width = ui::Screen::main().shorterSide() - 2 * kPhoneEditSideInset;
    auto label = std::make_shared<ui::Label>();
    label->setText(caption);
    label->setFont(ui::Font::system(kPhoneEditCaptionFontSize));
    label->setTextColor(PXMThemeManager::sharedManager().titleColor);
    // Zero means no limit on lines, so a long translated caption wraps instead of being cut.
    label->setNumberOfLines(0);
    pxm_addChildView(form, label);
    pxm_createMasonries(*label, [&form, above, width](ui::ConstraintMaker& make) {
        make.left().equalTo(form).offset(kPhoneEditSideInset);
        make.width().equalTo(width);
        if (above) {
            make.top().equalTo(ui::bottomAnchor(*above)).offset(kPhoneEditCaptionGap);
        } else {
            make.top().equalTo(form).offset(kPhoneEditCaptionGap);
        }
    });
    pxm_addChildView(form, box);
    // Only left, width and top are tied here; the height has to come from the box itself.
    pxm_createMasonries(*box, [&label](ui::ConstraintMaker& make) {
        make.left().width().equalTo(*label);
        make.top().equalTo(ui::bottomAnchor(*label)).offset(kPhoneEditBoxGap);
    });
    return box;
}

void PXMPhoneEditViewController::setupViews() {
    const double width = ui::Screen::main().shorterSide();
    const ui::Rect boxFrame{0, 0, width - 2 * kPhoneEditSideInset, kPhoneEditBoxHeight};
    auto form = std::make_shared<ui::View>(ui::Rect{0, 0, width, 0});
    const auto weak = core::weakSelf(this);
    // The boxes belong to this controller and keep these callbacks, so they capture it weakly to
    // avoid a cycle.
    const auto changed = [weak](const std::string&) {
        if (const auto self = weak.lock()) self->handleConfirmButtonEnabled();
    };

    phoneInputView_ = PXMPhoneTextFieldVW::initWithFrame(boxFrame);
    phoneInputView_->setPlaceholder(BundleEx::localized("Phone_Edit_New_Phone"));
    codeInputView_ = PXMSmsCodeTextFieldVW::initWithFrame(boxFrame);
    codeInputView_->setPlaceholder(BundleEx::localized("Email_Edit_VerifyCodePlaceHolder"));
    codeInputView_->valueChangedBlock = changed;
    // The new number's code goes to the number as it stands when sent.
    phoneInputView_->inputValueChangeBlock = [weak](const std::string& regionPhone, const std::string&,
                                                    const std::string&) {
        const auto self = weak.lock();
        if (!self) return;
        // Runs on each edit of the number or region, so the code box does not keep an earlier
        // destination.
        self->codeInputView_->updateDest(regionPhone, PXMSmsCodeTextFieldVW::kTypePhone);
        self->handleConfirmButtonEnabled();
    };
    // A raw pointer is enough for last, because the form and the member field both keep the box
    // alive after the returned shared_ptr is gone.
    ui::View* last = addCaptionAndBox(*form, BundleEx::localized("Phone_Edit_New_Phone"), phoneInputView_, nullptr).get();
    last = addCaptionAndBox(*form, BundleEx::localized("Phone_Edit_New_Phone_Code"), codeInputView_, last).get();
    if (isChange_) {
        sourcePhoneCodeInputView_ = PXMSmsCodeTextFieldVW::initWithFrame(boxFrame);
        sourcePhoneCodeInputView_->setPlaceholder(BundleEx::localized("Email_Edit_VerifyCodePlaceHolder"));
        const auto& user = PXMUserManager::sharedManager().user();
        // This destination is set once from the session's user, while the new number's follows the
        // typing.
        sourcePhoneCodeInputView_->updateDest(user ? user->mobile.value_or("") : std::string(),
                                              PXMSmsCodeTextFieldVW::kTypePhone);
        sourcePhoneCodeInputView_->valueChangedBlock = changed;
        last = addCaptionAndBox(*form, BundleEx::localized("Phone_Edit_Source_Phone_Code"), sourcePhoneCodeInputView_,
                                last)
                   .get();
    }
    confirmButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Btn_Confirm"));
    confirmButton_->setEnabled(false);
    confirmButton_->addTarget(
        core::weakCallback(this, [](PXMPhoneEditViewController& self, ui::Control&) { self.confirmAction(); }),
        ui::ControlEvents::touchUpInside);
    pxm_addChildView(*form, confirmButton_);
    pxm_createMasonries(*confirmButton_, [&form, last](ui::ConstraintMaker& make) {
        make.left().width().equalTo(*last);
        make.top().equalTo(ui::bottomAnchor(*last)).offset(kPhoneEditButtonGap);
        make.height().equalTo(kPhoneEditButtonHeight);
        // Closes the chain of constraints from the form's top to its bottom; without it the
        // content would not determine the form's height, which is measured next.
        make.bottom().equalTo(form).offset(-kPhoneEditButtonGap);
    });
    // The width is required and the height has the weakest priority with a target of 0, so the
    // result is the smallest height that satisfies the chain. The form was created with height 0
    // and needs this frame before it becomes the header.
    const double height =
        ui::systemLayoutSizeFittingSize(*form, {width, 0}, ui::LayoutPriority::required, ui::LayoutPriority::fittingSizeLevel)
            .height;
    form->setFrame(ui::Rect{0, 0, width, height});
    tableView()->setTableHeaderView(form);
}

// Tests only for emptiness, so a one-character code enables the button and is then turned down in
// confirmAction. The test of isChange_ comes first because the third box is null when a number is
// being bound.
void PXMPhoneEditViewController::handleConfirmButtonEnabled() {
    const bool complete = !phoneInputView_->phone().empty() && !codeInputView_->text().empty() &&
                          (!isChange_ || !sourcePhoneCodeInputView_->text().empty());
    confirmButton_->setEnabled(complete);
}

void PXMPhoneEditViewController::confirmAction() {
    ui::FirstResponder::endEditing(*view(), true);
    const std::string mobile = phoneInputView_->regionPhone();
    const std::string newCode = codeInputView_->text();
    const std::string oldCode = isChange_ ? sourcePhoneCodeInputView_->text() : std::string();
    // Length is counted in UTF-16 units: "12" is refused and "123" passes. Both length checks come
    // before the loading indicator, so their early returns leave none on screen.
    if (ui::utf16::length(newCode) < kMinCodeLength) {
        codeInputView_->showWarnMessage(BundleEx::localized("Login_Msg_CodeLength_Min"));
        return;
    }
    if (isChange_ && ui::utf16::length(oldCode) < kMinCodeLength) {
        sourcePhoneCodeInputView_->showWarnMessage(BundleEx::localized("Login_Msg_CodeLength_Min"));
        return;
    }
    showHUDLoading(*view());
    const auto weak = core::weakSelf(this);
    // In a change the old code has passed the length check, so nullopt is sent only when a number
    // is being bound.
    PXMUserNetwork::updateMobile(
        mobile, newCode, oldCode.empty() ? std::nullopt : std::optional<std::string>(oldCode),
        PXMResponseResult::ModelClass(), [weak](const PXMResponseResult& result) {
            if (!result.isSuccess()) {
                if (const auto self = weak.lock()) showHUDMessage(*self->view(), result.responseMessage().value_or(""));
                return;
            }
            // The refresh starts even if the screen has gone by now, since the session's user has
            // to learn the new number either way. The loading indicator stays until the refresh
            // calls back, and the page pops whatever arguments that call brings.
            PXMUserManager::updateUserInfoOnCompletionBlock([weak](auto&&...) {
                const auto self = weak.lock();
                if (!self) return;
                dismissHUDLoading(*self->view());
                if (const auto navigation = self->navigationController()) navigation->popViewController(true);
            });
        });
}

void PXMPhoneEditViewController::onNeedHelpAction() { gotoDefaultCustomServiceController(); }
