#include "Business/User/Login/View/PXMSMSValidSendVW.h"

#include "Extension/UIImage+PureColor.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kSpacing = 15;
constexpr double kContentWidthShare = 0.9;
constexpr double kValidSendButtonHeight = 34;
constexpr double kValidSendButtonCornerRadius = 17;

}  // namespace

std::shared_ptr<PXMSMSValidSendVW> PXMSMSValidSendVW::showWithPhone(
    const std::string& phone, const std::shared_ptr<ui::ViewController>& controller,
    std::function<void()> onConfirmAction) {
    const double width = controller && controller->view() ? controller->view()->frame().width() : 0;
    auto panel = create<PXMSMSValidSendVW>(ui::Rect{0, 0, width, kHeight});
    panel->phoneLabel_->setText(phone);
    panel->confirmBlock = std::move(onConfirmAction);
    panel->showAlertViewStyleOnParentController(controller);
    return panel;
}

void PXMSMSValidSendVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::white());

    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Register_Code_Title"),
                                                  ui::Font::system(16, ui::FontWeight::bold), theme.titleColor,
                                                  ui::TextAlignment::center);
    titleLabel_->setNumberOfLines(0);
    addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(kSpacing);
        make.centerX().equalTo(*this);
        make.width().equalTo(*this).multipliedBy(kContentWidthShare);
    });

    messageLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Pwd_Forget_Alert_SubTitle"),
                                                    ui::Font::system(12, ui::FontWeight::medium), theme.titleColor,
                                                    ui::TextAlignment::center);
    messageLabel_->setNumberOfLines(0);
    addSubview(messageLabel_);
    ui::ConstraintMaker::makeConstraints(*messageLabel_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kSpacing);
        make.centerX().equalTo(*this);
        make.width().equalTo(*titleLabel_);
    });

    phoneLabel_ = createACustomStyleLabelWithText(std::string(), ui::Font::system(15, ui::FontWeight::bold),
                                                  theme.titleColor, ui::TextAlignment::center);
    phoneLabel_->setNumberOfLines(0);
    addSubview(phoneLabel_);
    ui::ConstraintMaker::makeConstraints(*phoneLabel_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*messageLabel_)).offset(kSpacing);
        make.centerX().equalTo(*this);
        make.width().equalTo(*titleLabel_);
    });

    confirmButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    confirmButton_->setTitle(BundleEx::localized("Btn_Confirm"), ui::ControlState::normal);
    confirmButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    confirmButton_->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
    confirmButton_->setBackgroundImage(zt_imageWithPureColor(theme.mainColor), ui::ControlState::normal);
    confirmButton_->layer()->setCornerRadius(kValidSendButtonCornerRadius);
    confirmButton_->setClipsToBounds(true);
    const auto weakSelf = core::weakSelf(this);
    confirmButton_->addTarget(
        [weakSelf](ui::Control&) {
            if (const auto self = weakSelf.lock()) self->onSubmitAction();
        },
        ui::ControlEvents::touchUpInside);
    addSubview(confirmButton_);
    ui::ConstraintMaker::makeConstraints(*confirmButton_, [&](ui::ConstraintMaker& make) {
        make.height().equalTo(kValidSendButtonHeight);
        make.width().equalTo(*titleLabel_);
        make.centerX().equalTo(*this);
        make.bottom().equalTo(*this).offset(-kSpacing);
    });
}

void PXMSMSValidSendVW::onSubmitAction() {
    if (confirmBlock) confirmBlock();
    doDismissAlertAndSheetView();
}
