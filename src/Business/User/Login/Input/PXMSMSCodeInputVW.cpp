#include "Business/User/Login/Input/PXMSMSCodeInputVW.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/UIButton+Loading.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "core/Timer.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/Utf16.h"
#include "Business/User/Login/LoginCountdown.h"


namespace {

const ui::Rect kAccessoryFrame{0, 0, 80, 25};
constexpr double kCodeInputSeparatorHeightShare = 0.7;
constexpr double kCodeInputButtonGap = 10;
constexpr double kButtonTrailing = 3;
constexpr double kButtonMinimumWidth = 60;
constexpr double kButtonFontSize = 13;
constexpr double kCodeInputPlaceholderFontSize = 13;
constexpr const char* kOpenAccountEvent = "bindEmailSendCode";
constexpr const char* kCodeInputTipHighlight = "Spam";

}  // namespace

std::shared_ptr<PXMSMSCodeInputVW> PXMSMSCodeInputVW::initWithFrame(const ui::Rect& frame, bool type,
                                                                    bool openAccountFlow) {
    auto input = initWithFrame(frame);
    input->type_ = type;
    input->isInOpenAccountFlow_ = openAccountFlow;
    return input;
}

PXMSMSCodeInputVW::~PXMSMSCodeInputVW() { stopTimer(); }

void PXMSMSCodeInputVW::onInitView() {
    PXMNormalInputVW::onInitView();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    auto accessory = std::make_shared<ui::View>(kAccessoryFrame);
    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(theme.separatorColor);
    accessory->addSubview(separator);
    ui::ConstraintMaker::makeConstraints(*separator, [&](ui::ConstraintMaker& make) {
        make.left().centerY().equalTo(*accessory);
        make.width().equalTo(1);
        make.height().equalTo(*accessory).multipliedBy(kCodeInputSeparatorHeightShare);
    });

    sendCodeButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    sendCodeButton_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    sendCodeButton_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    sendCodeButton_->setTitleColor(theme.lightTitleColor, ui::ControlState::selected);
    sendCodeButton_->titleLabel()->setFont(ui::Font::system(kButtonFontSize, ui::FontWeight::medium));
    sendCodeButton_->setTitle(BundleEx::localized("Btn_Send"), ui::ControlState::normal);
    setShowLoadingWhenDisabled(*sendCodeButton_, true);
    const std::weak_ptr<PXMSMSCodeInputVW> weakSelf = weakAs<PXMSMSCodeInputVW>();
    sendCodeButton_->addTarget(
        [weakSelf](ui::Control& button) {
            if (const auto self = weakSelf.lock()) self->p_sendCodeAction(static_cast<ui::Button&>(button));
        },
        ui::ControlEvents::touchUpInside);
    accessory->addSubview(sendCodeButton_);
    ui::ConstraintMaker::makeConstraints(*sendCodeButton_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*separator)).offset(kCodeInputButtonGap);
        make.right().equalTo(*accessory).offset(-kButtonTrailing);
        make.width().greaterThanOrEqualTo(kButtonMinimumWidth);
        make.centerY().equalTo(*accessory);
    });
    textField()->setRightView(accessory);
    textField()->setRightViewMode(ui::TextField::ViewMode::always);
    textField()->setClearButtonMode(ui::TextField::ViewMode::whileEditing);

    textField()->setAttributedPlaceholder(
        ui::AttributedString(BundleEx::localized("Pwd_Forget_VerifyCode_PlaceHolder"),
                             ui::TextAttributes{.font = ui::Font::system(kCodeInputPlaceholderFontSize),
                                                .foregroundColor = theme.subtitleColor}));
    nameLabel()->setText(BundleEx::localized("Input_VerifiyCode_Title"));
    type_ = true;
}

void PXMSMSCodeInputVW::updateDest(const std::string& dest, bool type) {
    dest_ = dest;
    type_ = type;
}

bool PXMSMSCodeInputVW::checkDest() {
    const auto warn = [this](const std::string& key) {
        const auto destView = destInputView_.lock();
        (destView ? *destView : static_cast<PXMNormalInputVW&>(*this)).showWarnMessage(BundleEx::localized(key));
    };
    if (!type_) {
        if (dest_.find('@') != std::string::npos) return true;
        warn("Email_Msg_Invalid");
        return false;
    }
    const std::size_t dash = dest_.find('-');
    if (dash == std::string::npos || dest_.find('-', dash + 1) != std::string::npos) return true;
    const auto numberLength = static_cast<int64_t>(ui::utf16::length(dest_.substr(dash + 1)));
    if (numberLength >= PXMRunInfo::sharedManager().settingModel().phoneLength) return true;
    warn("Login_Msg_Phone_InValid");
    return false;
}

void PXMSMSCodeInputVW::p_sendCodeAction(ui::Button& button) {
    if (isInOpenAccountFlow_) PXMAnalytics::logEvent(kOpenAccountEvent);
    if (!checkDest()) return;
    button.setEnabled(false);
    const std::weak_ptr<PXMSMSCodeInputVW> weakSelf = weakAs<PXMSMSCodeInputVW>();
    PXMUserNetwork::sendCodeWithdest(dest_, type_ ? "PHONE" : "EMAIL", nullptr,
                                     [weakSelf](const PXMResponseResult& result) {
                                         const auto self = weakSelf.lock();
                                         if (!self) return;
                                         self->sendCodeButton_->setEnabled(true);
                                         if (result.isSuccess()) {
                                             self->startTimer();
                                             if (!self->type_ && !self->isInOpenAccountFlow_) self->showCodeTip();
                                             if (self->sendCodeSuccessBlock) self->sendCodeSuccessBlock();
                                             return;
                                         }
                                         self->sendCodeButton_->setSelected(false);
                                         if (result.responseCode() == kCodeSentTooOften) {
                                             self->showRedErrorLineAndShake();
                                         }
                                         // On the window: the input is too small to hold a HUD.
                                         showHUDMessage(result.responseMessage().value_or(""));
                                     });
}

void PXMSMSCodeInputVW::showCodeTip() {
    const auto alert = PXMAlertVW::viewWithTitle(
        BundleEx::localized("Setting_Logout_Alert_Title"), BundleEx::localized("Open_Add_Email_Tip"),
        std::string(kCodeInputTipHighlight), ui::TextAlignment::center,
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_IKnow"), 1)});
    alert->showAlertViewStyleOnParentController(CommonKit::currentViewController());
}

void PXMSMSCodeInputVW::startTimer() {
    stopTimer();
    currentTime_ = kCountdownSeconds;
    const std::weak_ptr<PXMSMSCodeInputVW> weakSelf = weakAs<PXMSMSCodeInputVW>();
    timer_ = core::Timer::schedule(kTickMs, true, weakSelf, [weakSelf](core::Timer&) {
        if (const auto self = weakSelf.lock()) self->tick();
    });
    timer_->fire();
}

void PXMSMSCodeInputVW::stopTimer() {
    if (!timer_) return;
    timer_->invalidate();
    timer_.reset();
}

void PXMSMSCodeInputVW::tick() {
    --currentTime_;
    if (currentTime_ < 1) {
        stopTimer();
        sendCodeButton_->setUserInteractionEnabled(true);
        sendCodeButton_->setSelected(false);
        sendCodeButton_->setTitle(BundleEx::localized("Pwd_Forget_Btn_ReSend"), ui::ControlState::normal);
        return;
    }
    sendCodeButton_->setSelected(true);
    sendCodeButton_->setUserInteractionEnabled(false);
    sendCodeButton_->setTitle(countdownSecondsTitle(currentTime_), ui::ControlState::selected);
}
