#include "Business/Other/Quel/VW/InfoSubmit/PXMDepositReportFormCL.h"

#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Business/Other/Quel/VW/InfoSubmit/PXMVoucherButton.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIView+Shake.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/layout/View+Constraints.h"

#include <cctype>

namespace {

constexpr double kDepositReportFormTop = 5;
constexpr double kDepositReportInputHeight = 43;
constexpr double kDepositReportUploadGap = 10;
constexpr double kDepositReportUploadShare = 0.45;
constexpr double kDepositReportAccessoryFont = 14;

}  // namespace

bool PXMDepositReportFormCL::isDecimalAmount(const std::string& text) {
    std::size_t digits = 0;
    std::size_t points = 0;
    bool aboveZero = false;
    for (const char each : text) {
        if (std::isdigit(static_cast<unsigned char>(each))) {
            ++digits;
            aboveZero = aboveZero || each != '0';
        } else if (each == '.') {
            ++points;
        } else {
            return false;
        }
    }
    // Nothing paid is nothing to report: 0 and 0.00 are refused too.
    return digits > 0 && points <= 1 && aboveZero;
}

std::shared_ptr<PXMTextFieldAnimationVW> PXMDepositReportFormCL::addInput(const char* placeHolder) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto input = PXMTextFieldAnimationVW::initWithFrame({});
    input->setPlaceHolder(BundleEx::localized(placeHolder));
    input->setPlaceHolderColor(theme.subtitleColor);
    pxm_addChildView(*bgView(), input);
    return input;
}

std::shared_ptr<ui::Label> PXMDepositReportFormCL::makeAccessory(const std::string& text) {
    auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, kAccessoryWidth, kAccessoryHeight});
    label->setTextAlignment(ui::TextAlignment::center);
    label->setFont(ui::Font::system(kDepositReportAccessoryFont));
    label->setTextColor(PXMThemeManager::sharedManager().titleColor);
    label->setText(text);
    return label;
}

void PXMDepositReportFormCL::addAmountInput() {
    amountView_ = addInput("Remit_UserInfo_AmountPlaceHolder");
    amountView_->textField()->setKeyboardType(ui::KeyboardType::decimalPad);
    currencyLabel_ = makeAccessory("");
    amountView_->textField()->setRightView(currencyLabel_);
    amountView_->textField()->setRightViewMode(ui::TextField::ViewMode::always);
}

void PXMDepositReportFormCL::addUploadButton() {
    uploadButton_ = std::make_shared<PXMVoucherButton>();
    uploadButton_->addTarget(core::weakCallback(this, [](PXMDepositReportFormCL& self, auto&&...) {
                                 if (self.onUploadActionBlock) self.onUploadActionBlock();
                             }),
                             ui::ControlEvents::touchUpInside);
    pxm_addChildView(*bgView(), uploadButton_);
}

void PXMDepositReportFormCL::layOutInputs(std::initializer_list<std::shared_ptr<PXMTextFieldAnimationVW>> inputs) {
    ui::View& card = *bgView();
    const double side = PXMThemeManager::sharedManager().xPadding;
    std::shared_ptr<PXMTextFieldAnimationVW> above;
    for (const auto& input : inputs) {
        pxm_createMasonries(*input, [&card, &above, side](ui::ConstraintMaker& make) {
            make.left().equalTo(card).offset(side);
            make.right().equalTo(card).offset(-side);
            make.height().equalTo(kDepositReportInputHeight);
            if (above) make.top().equalTo(ui::bottomAnchor(*above));
            else make.top().equalTo(card).offset(kDepositReportFormTop);
        });
        above = input;
    }
    pxm_createMasonries(*uploadButton_, [&above, &card](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*above);
        make.top().equalTo(ui::bottomAnchor(*above)).offset(kDepositReportUploadGap);
        make.height().equalTo(ui::widthAnchor(card)).multipliedBy(kDepositReportUploadShare);
        make.bottom().equalTo(card).offset(-kDepositReportUploadGap).priority(ui::LayoutPriority::defaultLow);
    });
}

bool PXMDepositReportFormCL::checkAmountIsValid() {
    if (isDecimalAmount(amountView_->textField()->text())) return true;
    amountView_->shakeAndShowBottomRedLine();
    return false;
}

void PXMDepositReportFormCL::setCertImageUrl(const std::optional<std::string>& certImageUrl) {
    uploadButton_->setCertImageUrl(certImageUrl);
}

void PXMDepositReportFormCL::updateCertImage(const ui::ImagePtr& image) { uploadButton_->updateCertImage(image); }

void PXMDepositReportFormCL::shakeUploadButton() { shake(uploadButton_); }
