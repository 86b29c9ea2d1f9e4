#include "Business/Other/Quel/VW/InfoSubmit/PXMRemitUserSubmitRequiredCL.h"

#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Business/Other/Quel/VW/InfoSubmit/PXMVoucherButton.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIView+Shake.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Info/PXMLocalized.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"
#include "ui/layout/View+Constraints.h"

#include <cctype>

namespace {

constexpr double kFormTop = 5;
constexpr double kInputHeight = 43;
constexpr double kUploadGap = 10;
constexpr double kUploadShare = 0.45;
constexpr double kAccessoryFont = 14;

}  // namespace

bool PXMRemitUserSubmitRequiredCL::isDecimalAmount(const std::string& text) {
    std::size_t digits = 0;
    std::size_t points = 0;
    for (const char each : text) {
        if (std::isdigit(static_cast<unsigned char>(each))) ++digits;
        else if (each == '.') ++points;
        else return false;
    }
    return digits > 0 && points <= 1;
}

void PXMRemitUserSubmitRequiredCL::pxm_initUI() {
    PXMBaseShadowTableViewCell::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& card = *bgView();
    const auto makeAccessory = [&theme](const std::string& text) {
        auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, kAccessoryWidth, kAccessoryHeight});
        label->setTextAlignment(ui::TextAlignment::center);
        label->setFont(ui::Font::system(kAccessoryFont));
        label->setTextColor(theme.titleColor);
        label->setText(text);
        return label;
    };
    const auto makeInput = [&card, &theme](const char* placeHolder) {
        auto input = PXMTextFieldAnimationVW::initWithFrame({});
        input->setPlaceHolder(BundleEx::localized(placeHolder));
        input->setPlaceHolderColor(theme.subtitleColor);
        pxm_addChildView(card, input);
        return input;
    };
    amountView_ = makeInput("Remit_UserInfo_AmountPlaceHolder");
    accountView_ = makeInput("Remit_UserInfo_AccountPlaceHolder");
    nameView_ = makeInput("Remit_UserInfo_NamePlaceHolder");
    timeView_ = makeInput("Remit_UserInfo_TimePlaceHolder");
    amountView_->textField()->setKeyboardType(ui::KeyboardType::decimalPad);
    accountView_->textField()->setKeyboardType(ui::KeyboardType::asciiCapableNumberPad);
    currencyLabel_ = makeAccessory("");
    amountView_->textField()->setRightView(currencyLabel_);
    amountView_->textField()->setRightViewMode(ui::TextField::ViewMode::always);
    timeView_->textField()->setEnabled(false);
    timeView_->textField()->setRightView(makeAccessory("\u203a"));
    timeView_->textField()->setRightViewMode(ui::TextField::ViewMode::always);
    addTapAction(timeView_, core::weakCallback(this, [](PXMRemitUserSubmitRequiredCL& self) { self.p_showPickerView(); }));
    for (const auto& input : {amountView_, accountView_, nameView_}) {
        input->valueChangedBlock = core::weakCallback(this, [](PXMRemitUserSubmitRequiredCL& self, const std::string&) {
            self.p_onValueUpdate();
        });
    }
    uploadButton_ = std::make_shared<PXMVoucherButton>();
    uploadButton_->addTarget(core::weakCallback(this, [](PXMRemitUserSubmitRequiredCL& self, auto&&...) {
                                 if (self.onUploadActionBlock) self.onUploadActionBlock();
                             }),
                             ui::ControlEvents::touchUpInside);
    pxm_addChildView(card, uploadButton_);

    const double side = theme.xPadding;
    std::shared_ptr<ui::View> above;
    for (const auto& input : {amountView_, accountView_, nameView_, timeView_}) {
        pxm_createMasonries(*input, [&card, &above, side](ui::ConstraintMaker& make) {
            make.left().equalTo(card).offset(side);
            make.right().equalTo(card).offset(-side);
            make.height().equalTo(kInputHeight);
            if (above) make.top().equalTo(ui::bottomAnchor(*above));
            else make.top().equalTo(card).offset(kFormTop);
        });
        above = input;
    }
    pxm_createMasonries(*uploadButton_, [this, &card](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*timeView_);
        make.top().equalTo(ui::bottomAnchor(*timeView_)).offset(kUploadGap);
        make.height().equalTo(ui::widthAnchor(card)).multipliedBy(kUploadShare);
        make.bottom().equalTo(card).offset(-kUploadGap).priority(ui::LayoutPriority::defaultLow);
    });
}

void PXMRemitUserSubmitRequiredCL::updateAmount(const std::optional<std::string>& amount,
                                                const std::optional<std::string>& currency,
                                                const std::optional<std::string>& accountNo,
                                                const std::optional<std::string>& name,
                                                const std::optional<std::string>& time,
                                                const std::optional<std::string>& certImageUrl) {
    amountView_->updateTextFildText(amount.value_or(""));
    accountView_->updateTextFildText(accountNo.value_or(""));
    nameView_->updateTextFildText(name.value_or(""));
    timeView_->updateTextFildText(time.value_or(""));
    currencyLabel_->setText(currency.value_or(""));
    setCertImageUrl(certImageUrl);
}

void PXMRemitUserSubmitRequiredCL::setCertImageUrl(const std::optional<std::string>& certImageUrl) {
    uploadButton_->setCertImageUrl(certImageUrl);
}

void PXMRemitUserSubmitRequiredCL::updateCertImage(const ui::ImagePtr& image) { uploadButton_->updateCertImage(image); }

bool PXMRemitUserSubmitRequiredCL::checkInputIsValid() {
    if (nameView_->textField()->text().empty()) {
        nameView_->shakeAndShowBottomRedLine();
        return false;
    }
    if (!isDecimalAmount(amountView_->textField()->text())) {
        amountView_->shakeAndShowBottomRedLine();
        return false;
    }
    for (const auto& input : {accountView_, timeView_}) {
        if (!input->textField()->text().empty()) continue;
        input->shakeAndShowBottomRedLine();
        return false;
    }
    return true;
}

void PXMRemitUserSubmitRequiredCL::shakeUploadButton() { shake(uploadButton_); }

void PXMRemitUserSubmitRequiredCL::p_onValueUpdate() {
    if (!valueChangeBlock) return;
    valueChangeBlock(nameView_->textField()->text(), amountView_->textField()->text(),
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
