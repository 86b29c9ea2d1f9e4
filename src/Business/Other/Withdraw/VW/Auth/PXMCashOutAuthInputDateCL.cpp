/*
 * Shows two dates in fields that cannot be typed into and fills them from a date picker opened by
 * a tap. Dates arrive either as text from the form, through updateIssureDate, or from the picker's
 * callback, and both ways update the field and the stored day together. The stored day is what the
 * picker preselects the next time it opens. The changed blocks run for picker results, not for
 * dates set by the form.
 */
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputDateCL.h"

#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Business/Other/Account/VC/New/PXMBirthdayAgeRule.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputArrowCL.h"
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputNameCL.h"
#include "Extension/UIApplication+EndEditing.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMLocalized.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"

namespace {

// Picker results are written in this format, and the text reaches the changed blocks as the picker
// gives it.
constexpr const char* kDateRowFormat = "yyyy-MM-dd";

void dateRowMakeReadOnly(PXMTextFieldAnimationVW& view) {
    view.textField()->setRightView(PXMCashOutAuthInputArrowCL::arrowView());
    view.textField()->setRightViewMode(ui::TextField::ViewMode::always);
    // A disabled text field takes no focus, so no keyboard comes up; the tap is handled by the
    // action on the view around it.
    view.textField()->setEnabled(false);
}

}  // namespace

void PXMCashOutAuthInputDateCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    issureDateView_ = PXMTextFieldAnimationVW::initWithFrame({});
    issureDateView_->setPlaceHolder(BundleEx::localized("WithDraw_Auth_Basic_IDIssureDate"));
    expireDateView_ = PXMTextFieldAnimationVW::initWithFrame({});
    expireDateView_->setPlaceHolder(BundleEx::localized("WithDraw_Auth_Basic_IDExpireDate"));
    for (const auto& view : {issureDateView_, expireDateView_}) {
        dateRowMakeReadOnly(*view);
        pxm_addChildView(*contentView(), view);
    }
    // Both views must already be children of the content view here, since the constraints tie them
    // to it.
    PXMCashOutAuthInputNameCL::layOutPair(*contentView(), *issureDateView_, *expireDateView_);
    // The row owns the view and the view holds this callback, so the row is captured weakly to
    // avoid a cycle that would keep both alive.
    addAction(issureDateView_, core::weakCallback(this, [](PXMCashOutAuthInputDateCL& self, auto&&...) {
                  self.p_handleCardIssureGesture();
              }));
    addAction(expireDateView_, core::weakCallback(this, [](PXMCashOutAuthInputDateCL& self, auto&&...) {
                  self.p_handleExpireDataGesture();
              }));
}

// Keeps the shown text and the stored day in step. No text clears both. "2030-05-01" is shown and
// stored as the start of that day in milliseconds, while text that cannot be read as a day is
// shown but clears the stored value, so an earlier date cannot linger as the preselection.
void PXMCashOutAuthInputDateCL::showDate(PXMTextFieldAnimationVW& view, std::optional<int64_t>& stored,
                                         const std::optional<std::string>& text) {
    if (!text) {
        stored.reset();
        view.showRecordText("");
        return;
    }
    const auto day = PXMBirthdayAgeRule::dayFromText(*text);
    stored = day ? std::optional<int64_t>(PXMBirthdayAgeRule::startOfDayMs(*day)) : std::nullopt;
    view.showRecordText(*text);
}

// Both dates are replaced on each call, so passing none for one of them empties its field instead
// of leaving it as it was.
void PXMCashOutAuthInputDateCL::updateIssureDate(const std::optional<std::string>& issureDate,
                                                 const std::optional<std::string>& expireDate) {
    showDate(*issureDateView_, issureDate_, issureDate);
    showDate(*expireDateView_, expireDate_, expireDate);
}

void PXMCashOutAuthInputDateCL::p_handleCardIssureGesture() {
    p_showPickerView(std::nullopt, issureDate_,
                     core::weakCallback(this, [](PXMCashOutAuthInputDateCL& self, int64_t dateMs,
                                                 const std::string& text) {
                         // The day is stored and shown before the block runs, so a handler that
                         // reads issureDate() already gets the new one.
                         self.issureDate_ = dateMs;
                         self.issureDateView_->updateTextFildText(text);
                         if (self.issureDateChangedBlock) self.issureDateChangedBlock(text);
                     }));
}

void PXMCashOutAuthInputDateCL::p_handleExpireDataGesture() {
    // Today can be picked: the bound is the start of today, not this moment's
    // time of day, which the wheels would round up to tomorrow.
    const int64_t today = PXMBirthdayAgeRule::startOfDayMs(PXMBirthdayAgeRule::today());
    p_showPickerView(today, expireDate_,
                     core::weakCallback(this, [](PXMCashOutAuthInputDateCL& self, int64_t dateMs,
                                                 const std::string& text) {
                         self.expireDate_ = dateMs;
                         self.expireDateView_->updateTextFildText(text);
                         if (self.expiredChangedBlock) self.expiredChangedBlock(text);
                     }));
}

void PXMCashOutAuthInputDateCL::p_showPickerView(std::optional<int64_t> minimumDate, std::optional<int64_t> selected,
                                                 OnSelect onSelect) {
    // Editing ends first, so a keyboard left open by another row does not stay up together with
    // the picker.
    pxm_endEditingInApplication();
    auto picker = PXMDatePickerVW::init();
    picker->setPickerMode(ui::DatePickerView::Mode::date);
    picker->setDateFormat(kDateRowFormat);
    picker->setAutoSelect(true);
    picker->setShowsUnitLabels(true);
    picker->setLanguage(PXMLocalized::sharedInstance().currentLanguage());
    // No minimum is passed for the issue date; the expiry date passes the start of today.
    picker->setMinDate(minimumDate);
    // With no stored day the picker keeps its own starting date.
    if (selected) picker->setSelectDate(*selected);
    picker->resultBlock = std::move(onSelect);
    // Held weakly, so the row does not keep the picker alive and pickerView() gives null once it
    // is gone.
    pickerView_ = picker;
    picker->show();
}
