#include "Business/Other/Quel/VW/USDT/PXMUSDTUserInfoTVCL.h"

#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Business/Other/Quel/VW/InfoSubmit/PXMRemitUserSubmitRequiredCL.h"
#include "Business/Other/Quel/VW/InfoSubmit/PXMVoucherButton.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIView+Shake.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kFormTop = 5;
constexpr double kInputHeight = 43;
constexpr double kUploadGap = 10;
constexpr double kUploadShare = 0.45;
constexpr double kAccessoryFont = 14;

}  // namespace

void PXMUSDTUserInfoTVCL::pxm_initUI() {
    PXMBaseShadowTableViewCell::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& card = *bgView();
    const auto makeInput = [&card, &theme](const char* placeHolder) {
        auto input = PXMTextFieldAnimationVW::initWithFrame({});
        input->setPlaceHolder(BundleEx::localized(placeHolder));
        input->setPlaceHolderColor(theme.subtitleColor);
        pxm_addChildView(card, input);
        return input;
    };
    amountView_ = makeInput("Remit_UserInfo_AmountPlaceHolder");
    txtView_ = makeInput("USDT_TxtId");
    fromView_ = makeInput("USDT_From");
    amountView_->textField()->setKeyboardType(ui::KeyboardType::decimalPad);
    currencyLabel_ = std::make_shared<ui::Label>(ui::Rect{0, 0, PXMRemitUserSubmitRequiredCL::kAccessoryWidth,
                                                          PXMRemitUserSubmitRequiredCL::kAccessoryHeight});
    currencyLabel_->setTextAlignment(ui::TextAlignment::center);
    currencyLabel_->setFont(ui::Font::system(kAccessoryFont));
    currencyLabel_->setTextColor(theme.titleColor);
    amountView_->textField()->setRightView(currencyLabel_);
    amountView_->textField()->setRightViewMode(ui::TextField::ViewMode::always);
    for (const auto& input : {amountView_, txtView_, fromView_}) {
        input->valueChangedBlock = core::weakCallback(this, [](PXMUSDTUserInfoTVCL& self, const std::string&) {
            self.p_onValueUpdate();
        });
    }
    uploadButton_ = std::make_shared<PXMVoucherButton>();
    uploadButton_->setBackgroundImage(zt_imageWithPureColor(theme.backgroundColor), ui::ControlState::normal);
    uploadButton_->addTarget(core::weakCallback(this, [](PXMUSDTUserInfoTVCL& self, auto&&...) {
                                 if (self.onUploadActionBlock) self.onUploadActionBlock();
                             }),
                             ui::ControlEvents::touchUpInside);
    pxm_addChildView(card, uploadButton_);
    const double side = theme.xPadding;
    std::shared_ptr<ui::View> above;
    for (const auto& input : {amountView_, txtView_, fromView_}) {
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
        make.left().right().equalTo(*fromView_);
        make.top().equalTo(ui::bottomAnchor(*fromView_)).offset(kUploadGap);
        make.height().equalTo(ui::widthAnchor(card)).multipliedBy(kUploadShare);
        make.bottom().equalTo(card).offset(-kUploadGap).priority(ui::LayoutPriority::defaultLow);
    });
}

void PXMUSDTUserInfoTVCL::updateAmount(const std::optional<std::string>& amount,
                                       const std::optional<std::string>& currency,
                                       const std::optional<std::string>& fromId,
                                       const std::optional<std::string>& txtId,
                                       const std::optional<std::string>& certImageUrl) {
    amountView_->updateTextFildText(amount.value_or(""));
    txtView_->updateTextFildText(txtId.value_or(""));
    fromView_->updateTextFildText(fromId.value_or(""));
    currencyLabel_->setText(currency.value_or(""));
    setCertImageUrl(certImageUrl);
}

void PXMUSDTUserInfoTVCL::setCertImageUrl(const std::optional<std::string>& certImageUrl) {
    uploadButton_->setCertImageUrl(certImageUrl);
}

void PXMUSDTUserInfoTVCL::updateCertImage(const ui::ImagePtr& image) { uploadButton_->updateCertImage(image); }

bool PXMUSDTUserInfoTVCL::checkInputIsValid() {
    if (fromView_->textField()->text().empty()) {
        fromView_->shakeAndShowBottomRedLine();
        return false;
    }
    if (!PXMRemitUserSubmitRequiredCL::isDecimalAmount(amountView_->textField()->text())) {
        amountView_->shakeAndShowBottomRedLine();
        return false;
    }
    if (txtView_->textField()->text().empty()) {
        txtView_->shakeAndShowBottomRedLine();
        return false;
    }
    return true;
}

void PXMUSDTUserInfoTVCL::shakeUploadButton() { shake(uploadButton_); }

void PXMUSDTUserInfoTVCL::p_onValueUpdate() {
    if (!valueChangeBlock) return;
    valueChangeBlock(fromView_->textField()->text(), amountView_->textField()->text(), txtView_->textField()->text());
}
