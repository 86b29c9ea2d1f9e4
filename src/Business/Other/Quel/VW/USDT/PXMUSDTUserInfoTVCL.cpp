/*
 * Builds the USDT report form on top of the shared deposit form, fills it from given values,
 * checks it and tells the owner about edits. A change in an input runs p_onValueUpdate, which
 * reads all three texts afresh, so the owner gets the whole form at a time and no copy of the
 * texts is kept here.
 */
#include "Business/Other/Quel/VW/USDT/PXMUSDTUserInfoTVCL.h"

#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Business/Other/Quel/VW/InfoSubmit/PXMVoucherButton.h"
#include "Extension/UIImage+PureColor.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"

void PXMUSDTUserInfoTVCL::pxm_initUI() {
    PXMDepositReportFormCL::pxm_initUI();
    addAmountInput();
    txtView_ = addInput("USDT_TxtId");
    fromView_ = addInput("USDT_From");
    // The inputs must exist by now, since each is dereferenced. The callback holds the cell weakly
    // because the cell owns the inputs, and a strong hold would be a cycle.
    for (const auto& input : {amountView(), txtView_, fromView_}) {
        input->valueChangedBlock = core::weakCallback(this, [](PXMUSDTUserInfoTVCL& self, const std::string&) {
            self.p_onValueUpdate();
        });
    }
    addUploadButton();
    uploadButton()->setBackgroundImage(zt_imageWithPureColor(PXMThemeManager::sharedManager().backgroundColor),
                                       ui::ControlState::normal);
    layOutInputs({amountView(), txtView_, fromView_});
}

void PXMUSDTUserInfoTVCL::updateAmount(const std::optional<std::string>& amount,
                                       const std::optional<std::string>& currency,
                                       const std::optional<std::string>& fromId,
                                       const std::optional<std::string>& txtId,
                                       const std::optional<std::string>& certImageUrl) {
    // An absent value clears its input, so no text from an earlier call stays.
    amountView()->updateTextFildText(amount.value_or(""));
    txtView_->updateTextFildText(txtId.value_or(""));
    fromView_->updateTextFildText(fromId.value_or(""));
    currencyLabel()->setText(currency.value_or(""));
    setCertImageUrl(certImageUrl);
}

// Stops at the first failure, so with all inputs empty only the sending address is marked, though
// it is laid out last.
bool PXMUSDTUserInfoTVCL::checkInputIsValid() {
    if (fromView_->textField()->text().empty()) {
        fromView_->shakeAndShowBottomRedLine();
        return false;
    }
    if (!checkAmountIsValid()) return false;
    if (txtView_->textField()->text().empty()) {
        txtView_->shakeAndShowBottomRedLine();
        return false;
    }
    return true;
}

void PXMUSDTUserInfoTVCL::p_onValueUpdate() {
    if (!valueChangeBlock) return;
    // All three are strings, so a changed order would still compile: address, amount, transaction
    // id.
    valueChangeBlock(fromView_->textField()->text(), amountView()->textField()->text(), txtView_->textField()->text());
}
