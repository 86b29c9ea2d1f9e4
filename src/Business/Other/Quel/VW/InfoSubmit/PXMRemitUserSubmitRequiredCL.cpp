#include "Business/Other/Quel/VW/InfoSubmit/PXMRemitUserSubmitRequiredCL.h"

#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/PXMLocalized.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"

void PXMRemitUserSubmitRequiredCL::pxm_initUI() {
    PXMDepositReportFormCL::pxm_initUI();
    addAmountInput();
    accountView_ = addInput("Remit_UserInfo_AccountPlaceHolder");
    nameView_ = addInput("Remit_UserInfo_NamePlaceHolder");
    timeView_ = addInput("Remit_UserInfo_TimePlaceHolder");
    accountView_->textField()->setKeyboardType(ui::KeyboardType::asciiCapableNumberPad);
    timeView_->textField()->setEnabled(false);
    timeView_->textField()->setRightView(makeAccessory("\u203a"));
    timeView_->textField()->setRightViewMode(ui::TextField::ViewMode::always);
    addTapAction(timeView_, core::weakCallback(this, [](PXMRemitUserSubmitRequiredCL& self) { self.p_showPickerView(); }));
    for (const auto& input : {amountView(), accountView_, nameView_}) {
        input->valueChangedBlock = core::weakCallback(this, [](PXMRemitUserSubmitRequiredCL& self, const std::string&) {
            self.p_onValueUpdate();
        });
    }
    addUploadButton();
    layOutInputs({amountView(), accountView_, nameView_, timeView_});
}

void PXMRemitUserSubmitRequiredCL::updateAmount(const std::optional<std::string>& amount,
                                                const std::optional<std::string>& currency,
                                                const std::optional<std::string>& accountNo,
                                                const std::optional<std::string>& name,
                                                const std::optional<std::string>& time,
                                                const std::optional<std::string>& certImageUrl) {
    amountView()->updateTextFildText(amount.value_or(""));
    accountView_->updateTextFildText(accountNo.value_or(""));
    nameView_->updateTextFildText(name.value_or(""));
    timeView_->updateTextFildText(time.value_or(""));
    currencyLabel()->setText(currency.value_or(""));
    setCertImageUrl(certImageUrl);
}

bool PXMRemitUserSubmitRequiredCL::checkInputIsValid() {
    if (nameView_->textField()->text().empty()) {
        nameView_->shakeAndShowBottomRedLine();
        return false;
    }
    if (!checkAmountIsValid()) return false;
    for (const auto& input : {accountView_, timeView_}) {
        if (!input->textField()->text().empty()) continue;
        input->shakeAndShowBottomRedLine();
        return false;
    }
    return true;
}

void PXMRemitUserSubmitRequiredCL::p_onValueUpdate() {
    if (!valueChangeBlock) return;
    valueChangeBlock(nameView_->textField()->text(), amountView()->textField()->text(),
                     accountView_->textField()->text(), timeView_->textField()->text());
}

void PXMRemitUserSubmitRequiredCL::p_showPickerView() {
    const auto responders = ui::FirstResponder::forView(*this);
    if (const auto root = responders ? responders->rootView() : nullptr) ui::FirstResponder::endEditing(*root, true);
    auto picker = PXMDatePickerVW::init();
    picker->setPickerMode(ui::DatePickerView::Mode::dateAndTime);
    picker->setDateFormat(kTimeFormat);
    picker->setSelectDate(core::RunLoop::main().clock().wallMs());
    picker->setMinDate(kEarliestTimeMs);
    picker->setAutoSelect(true);
    picker->setLanguage(PXMLocalized::sharedInstance().currentLanguage());
    picker->resultBlock = core::weakCallback(this, [](PXMRemitUserSubmitRequiredCL& self, int64_t,
                                                      const std::string& text) {
        self.timeView_->updateTextFildText(text);
        self.p_onValueUpdate();
    });
    pickerView_ = picker;
    picker->show();
}
