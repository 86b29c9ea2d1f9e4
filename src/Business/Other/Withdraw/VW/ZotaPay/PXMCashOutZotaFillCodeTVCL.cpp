#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaFillCodeTVCL.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Business/User/Login/LoginCountdown.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIView+Shake.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controls/SystemColor.h"
#include "ui/controls/TextField.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/View.h"
#include "ui/window/Screen.h"

namespace {

constexpr double kCodeRowInset = 15;
constexpr double kCodeRowTitleTop = 20;
constexpr double kCodeRowTitleHeight = 20;
constexpr double kCodeRowFontSize = 15;
constexpr double kCodeRowButtonPadding = 24;
constexpr double kCodeRowButtonHeight = 24;
constexpr double kCodeRowButtonTop = 4;
constexpr double kCodeRowFieldTop = 5;
constexpr double kCodeRowFieldHeight = 30;
constexpr double kCodeRowLineBottom = 23.5;
constexpr double kCodeRowLineAlpha = 0.1;
constexpr double kCodeRowCountingAlpha = 0.2;
constexpr double kCodeRowLayoutSeconds = 0.5;
constexpr double kCodeRowLinePriority = 900;
constexpr uint32_t kCodeRowTextRgb = 0x333333;
constexpr uint32_t kCodeRowPlaceholderRgb = 0xB2B2B2;
constexpr const char* kCodeRowEmailType = "EMAIL";

double codeRowButtonWidth(const std::string& title) {
    return boundingRectWithfont(title, ui::Font::system(kCodeRowFontSize), {1e6, kCodeRowButtonHeight}).width +
           kCodeRowButtonPadding;
}

}  // namespace

PXMCashOutZotaFillCodeTVCL::~PXMCashOutZotaFillCodeTVCL() {
    if (timer_) timer_->invalidate();
}

void PXMCashOutZotaFillCodeTVCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Input_VerifiyCode_Title"),
                                                  ui::Font::system(kCodeRowFontSize), theme.titleColor,
                                                  ui::TextAlignment::left);
    pxm_addChildView(content, titleLabel_);

    sendButton_ = std::make_shared<PXMTransitionButton>();
    sendButton_->setBackgroundColor(theme.mainColor);
    const std::string sendTitle = BundleEx::localized("Btn_Send");
    sendButton_->setTitle(sendTitle, ui::ControlState::normal);
    sendButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    sendButton_->setTitleColor(theme.themeTextColor, ui::ControlState::disabled);
    sendButton_->titleLabel()->setFont(ui::Font::system(kCodeRowFontSize));
    handleButtonSingleTapEvent(*sendButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMCashOutZotaFillCodeTVCL& self, ui::Button&) {
                                   self.p_sendCode();
                               }));
    pxm_addChildView(content, sendButton_);

    field_ = std::make_shared<ui::TextField>();
    field_->setFont(ui::Font::system(kCodeRowFontSize));
    field_->setTextColor(ui::Color::fromRgbValue(kCodeRowTextRgb));
    field_->setAttributedPlaceholder(ui::AttributedString(
        BundleEx::localized("Email_Edit_VerifyCodePlaceHolder"),
        {.font = ui::Font::system(kCodeRowFontSize), .foregroundColor = ui::Color::fromRgbValue(kCodeRowPlaceholderRgb)}));
    field_->addTarget(core::weakCallback(this, [](PXMCashOutZotaFillCodeTVCL& self, ui::Control&) {
                          self.fieldValueChanged();
                      }),
                      ui::ControlEvents::editingChanged);
    pxm_addChildView(content, field_);

    bottomLine_ = std::make_shared<ui::View>();
    bottomLine_->setBackgroundColor(ui::Color::black(kCodeRowLineAlpha));
    pxm_addChildView(content, bottomLine_);

    pxm_createMasonries(*titleLabel_, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kCodeRowInset);
        make.top().equalTo(content).offset(kCodeRowTitleTop);
        make.height().equalTo(kCodeRowTitleHeight);
    });
    const double sendWidth = codeRowButtonWidth(sendTitle);
    pxm_createMasonries(*sendButton_, [this, &content, sendWidth](ui::ConstraintMaker& make) {
        make.width().equalTo(sendWidth);
        make.height().equalTo(kCodeRowButtonHeight);
        make.right().equalTo(content).offset(-kCodeRowInset);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kCodeRowButtonTop);
    });
    pxm_createMasonries(*field_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kCodeRowInset);
        make.right().equalTo(ui::leftAnchor(*sendButton_)).offset(-kCodeRowInset);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kCodeRowFieldTop);
        make.height().equalTo(kCodeRowFieldHeight);
    });
    pxm_createMasonries(*bottomLine_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kCodeRowInset);
        make.right().equalTo(content).offset(-kCodeRowInset);
        make.height().equalTo(1 / ui::Screen::main().scale());
        make.top().equalTo(ui::bottomAnchor(*field_));
        make.bottom().equalTo(content).offset(-kCodeRowLineBottom).priority(kCodeRowLinePriority);
    });
}

void PXMCashOutZotaFillCodeTVCL::p_sendCode() {
    const auto& user = PXMUserManager::sharedManager().user();
    const std::optional<std::string> email = user ? user->email : std::nullopt;
    // The button stays usable while the request runs: each tap asks anew.
    PXMUserNetwork::sendCodeWithdest(email, kCodeRowEmailType, nullptr,
                                     core::weakCallback(this, [](PXMCashOutZotaFillCodeTVCL& self,
                                                                 const PXMResponseResult& result) {
                                         if (!result.isSuccess()) {
                                             if (const auto top = CommonKit::currentViewController()) {
                                                 showHUDMessage(*top->view(), result.responseMessage().value_or(""));
                                             }
                                             return;
                                         }
                                         self.sendButton_->setEnabled(false);
                                         self.sendButton_->setBackgroundColor(ui::Color::black(kCodeRowCountingAlpha));
                                         self.p_startTimer();
                                     }));
}

void PXMCashOutZotaFillCodeTVCL::p_startTimer() {
    count_ = kCountdownSeconds;
    if (timer_) timer_->invalidate();
    const std::weak_ptr<PXMCashOutZotaFillCodeTVCL> weak = core::weakSelf(this);
    // A run-loop timer, not tied to scrolling: the count goes on while the table moves.
    timer_ = core::Timer::schedule(kTickMs, true, weak, [weak](core::Timer&) {
        if (const auto self = weak.lock()) self->tick();
    });
    timer_->fire();
}

void PXMCashOutZotaFillCodeTVCL::tick() {
    --count_;
    sendButton_->setTitle(countdownSecondsTitle(count_), ui::ControlState::disabled);
    if (count_ >= 0) return;
    timer_->invalidate();
    const auto& theme = PXMThemeManager::sharedManager();
    sendButton_->setEnabled(true);
    sendButton_->setBackgroundColor(theme.mainColor);
    const std::string resend = BundleEx::localized("Btn_ReSend");
    sendButton_->setTitle(resend, ui::ControlState::normal);
    const double width = codeRowButtonWidth(resend);
    gpt_adjustMasonries(*sendButton_, [width](ui::ConstraintMaker& make) { make.width().equalTo(width); });
    const auto content = contentView();
    ui::View::animate(kCodeRowLayoutSeconds, [content] { content->layoutIfNeeded(); });
}

void PXMCashOutZotaFillCodeTVCL::fieldValueChanged() {
    code_ = field_->text();
    if (valueChangedBlock) valueChangedBlock();
}

void PXMCashOutZotaFillCodeTVCL::shakeAndShowBottomRedLine() {
    bottomLine_->setBackgroundColor(ui::SystemColor::red());
    shake(shared_from_this());
}
