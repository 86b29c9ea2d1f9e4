#include "Business/Other/Quel/VW/Card/PXMCardAddTVCL.h"

#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Business/Other/Quel/DTO/PXMCardDTO.h"
#include "Extension/UIImage+TintColor.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Info/PXMLocalized.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "Util/Utf16.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"

#include <algorithm>

namespace {

constexpr double kCardFormTop = 10;
constexpr double kCardFormGap = 10;
constexpr double kCardFormHalfGap = 5;
constexpr double kCardFormInputHeight = 43;
constexpr double kCardFormChevronSide = 30;
constexpr double kCardFormToggleWidth = 50;
constexpr double kCardFormToggleHeight = 30;
constexpr const char* kCardFormExpiryFormat = "yyyy-MM";

}  // namespace

void PXMCardAddTVCL::pxm_initUI() {
    PXMBaseShadowTableViewCell::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& card = *bgView();
    const auto makeInput = [&card](const char* placeHolder) {
        auto input = PXMTextFieldAnimationVW::initWithFrame({});
        input->setPlaceHolder(BundleEx::localized(placeHolder));
        pxm_addChildView(card, input);
        return input;
    };
    firstNameView_ = makeInput("Card_FirstName");
    lastNameView_ = makeInput("Card_LastName");
    cardNumView_ = makeInput("Card_CardNumber");
    cardIssuerView_ = makeInput("Card_CardIssuer");
    expireTimeView_ = makeInput("Card_ExpireTime");
    cvv2View_ = makeInput("Card_CVV2");
    cardNumView_->textField()->setKeyboardType(ui::KeyboardType::asciiCapableNumberPad);
    cvv2View_->textField()->setKeyboardType(ui::KeyboardType::asciiCapableNumberPad);
    cvv2View_->textField()->setSecureTextEntry(true);
    cvv2View_->textField()->setDelegate(std::static_pointer_cast<PXMCardAddTVCL>(shared_from_this()));
    for (const auto& picked : {cardIssuerView_, expireTimeView_}) {
        picked->textField()->setEnabled(false);
        picked->textField()->setRightView(makeChevron());
        picked->textField()->setRightViewMode(ui::TextField::ViewMode::always);
    }
    visableButton_ = std::make_shared<ui::Button>(ui::Rect{0, 0, kCardFormToggleWidth, kCardFormToggleHeight});
    visableButton_->setImage(zt_imageTintedWithColor(ui::Image::named("icon_unvisable"), theme.subtitleColor),
                             ui::ControlState::normal);
    visableButton_->setImage(zt_imageTintedWithColor(ui::Image::named("icon_visable"), theme.subtitleColor),
                             ui::ControlState::selected);
    visableButton_->addTarget(
        core::weakCallback(this, [](PXMCardAddTVCL& self, auto&&...) { self.p_onVisableAction(); }),
        ui::ControlEvents::touchUpInside);
    cvv2View_->textField()->setRightView(visableButton_);
    cvv2View_->textField()->setRightViewMode(ui::TextField::ViewMode::always);
    addTapAction(cardIssuerView_, core::weakCallback(this, [](PXMCardAddTVCL& self) { self.p_showCardIssureAlert(); }));
    addTapAction(expireTimeView_, core::weakCallback(this, [](PXMCardAddTVCL& self) { self.p_showPickerView(); }));
    for (const auto& input :
         {firstNameView_, lastNameView_, cardNumView_, cardIssuerView_, expireTimeView_, cvv2View_}) {
        input->valueChangedBlock = core::weakCallback(this, [](PXMCardAddTVCL& self, const std::string&) {
            self.onUpdateValue();
        });
    }

    const double side = theme.xPadding;
    pxm_createMasonries(*firstNameView_, [&card, side](ui::ConstraintMaker& make) {
        make.top().equalTo(card).offset(kCardFormTop);
        make.left().equalTo(card).offset(side);
        make.right().equalTo(ui::centerXAnchor(card)).offset(-kCardFormHalfGap);
        make.height().equalTo(kCardFormInputHeight);
    });
    pxm_createMasonries(*lastNameView_, [this, &card, side](ui::ConstraintMaker& make) {
        make.top().height().equalTo(*firstNameView_);
        make.left().equalTo(ui::centerXAnchor(card)).offset(kCardFormHalfGap);
        make.right().equalTo(card).offset(-side);
    });
    std::shared_ptr<PXMTextFieldAnimationVW> above = firstNameView_;
    for (const auto& input : {cardNumView_, cardIssuerView_, expireTimeView_, cvv2View_}) {
        const bool last = input == cvv2View_;
        pxm_createMasonries(*input, [this, &above, &card, last](ui::ConstraintMaker& make) {
            make.top().equalTo(ui::bottomAnchor(*above)).offset(kCardFormGap);
            make.left().equalTo(*firstNameView_);
            make.right().equalTo(*lastNameView_);
            make.height().equalTo(*firstNameView_);
            if (last) make.bottom().equalTo(card).offset(-kCardFormGap);
        });
        above = input;
    }
}

std::shared_ptr<ui::Button> PXMCardAddTVCL::makeChevron() {
    auto chevron = std::make_shared<ui::Button>(ui::Rect{0, 0, kCardFormChevronSide, kCardFormChevronSide});
    chevron->setTitle("\u203a", ui::ControlState::normal);
    chevron->setTitleColor(PXMThemeManager::sharedManager().subtitleColor, ui::ControlState::normal);
    chevron->setContentHorizontalAlignment(ui::ControlContentHorizontalAlignment::right);
    chevron->setUserInteractionEnabled(false);
    return chevron;
}

void PXMCardAddTVCL::onUpdateValue() {
    if (!onValueChangeBlock_) return;
    onValueChangeBlock_(firstNameView_->textField()->text(), lastNameView_->textField()->text(),
                        cardNumView_->textField()->text(), cardIssuerView_->textField()->text(), expireDate_,
                        cvv2View_->textField()->text());
}

bool PXMCardAddTVCL::checkInputValueValid() {
    for (const auto& input : {firstNameView_, lastNameView_, cardNumView_, cardIssuerView_, expireTimeView_}) {
        if (!input->textField()->text().empty()) continue;
        input->shakeAndShowBottomRedLine();
        return false;
    }
    const std::size_t codeLength = utf16::fromUtf8(cvv2View_->textField()->text()).size();
    if (codeLength < kMinCvv2Length || codeLength > kMaxCvv2Length) {
        cvv2View_->shakeAndShowBottomRedLine();
        return false;
    }
    return true;
}

void PXMCardAddTVCL::updateCardIssure(const std::string& text) { cardIssuerView_->updateTextFildText(text); }

void PXMCardAddTVCL::setCardModel(const PXMCardDTO& cardModel) {
    const PXMCardPrivacyInfoDTO holder = cardModel.privacyInfo.value_or(PXMCardPrivacyInfoDTO{});
    firstNameView_->updateTextFildText(holder.firstName.value_or(""));
    lastNameView_->updateTextFildText(holder.lastName.value_or(""));
    cardNumView_->updateTextFildText(PXMCardDTO::maskedCardNo(cardModel.cardNo));
    cardIssuerView_->updateTextFildText(cardModel.issuingAuthority.value_or(""));
    expireTimeView_->updateTextFildText(holder.expiryYear.value_or("") + "-" + holder.expiryMonth.value_or(""));
    setUserInteractionEnabled(false);
}

void PXMCardAddTVCL::p_showCardIssureAlert() {
    if (onShowCardIssureBlock_) onShowCardIssureBlock_();
}

void PXMCardAddTVCL::p_showPickerView() {
    const auto responders = ui::FirstResponder::forView(*this);
    if (const auto root = responders ? responders->rootView() : nullptr) ui::FirstResponder::endEditing(*root, true);
    auto picker = PXMDatePickerVW::init();
    picker->setPickerMode(ui::DatePickerView::Mode::yearMonth);
    picker->setDateFormat(kCardFormExpiryFormat);
    const int64_t now = core::RunLoop::main().clock().wallMs();
    picker->setSelectDate(now);
    picker->setMinDate(now);
    picker->setAutoSelect(true);
    picker->setShowsUnitLabels(true);
    picker->setLanguage(PXMLocalized::sharedInstance().currentLanguage());
    picker->resultBlock = core::weakCallback(this, [](PXMCardAddTVCL& self, int64_t dateMs, const std::string& text) {
        self.expireDate_ = dateMs;
        self.expireTimeView_->updateTextFildText(text);
        self.onUpdateValue();
    });
    pickerView_ = picker;
    picker->show();
}

void PXMCardAddTVCL::p_onVisableAction() {
    visableButton_->setSelected(!visableButton_->isSelected());
    cvv2View_->textField()->setSecureTextEntry(!visableButton_->isSelected());
}

bool PXMCardAddTVCL::shouldBeginEditing(ui::TextField& textField) { return cvv2View_->shouldBeginEditing(textField); }

bool PXMCardAddTVCL::shouldEndEditing(ui::TextField& textField) { return cvv2View_->shouldEndEditing(textField); }

bool PXMCardAddTVCL::shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                                   const std::string& replacement) {
    if (&textField != cvv2View_->textField().get()) return true;
    std::u16string units = utf16::fromUtf8(textField.text());
    if (range.location > units.size()) return false;
    units.replace(range.location, std::min(range.length, units.size() - range.location), utf16::fromUtf8(replacement));
    return units.size() <= kMaxCvv2Length;
}
