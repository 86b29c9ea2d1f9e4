/*
 * Checks a destination, requests a code for it and locks the send button until a countdown ends. A
 * tap runs sendCodeAction, whose reply starts the timer, and each tick runs handleTimer. Two
 * separate locks are used: the enabled state covers the open request, user interaction covers the
 * countdown. The tip bubble is built in setupViews but hangs in the superview, so
 * didMoveToSuperview has to add, place and remove it. Callbacks hold the box weakly, so a late
 * reply or tick finds it gone and leaves it alone.
 */
#include "Business/User/Login/TextField/PXMSmsCodeTextFieldVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/TextField.h"
#include "ui/event/GestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "Business/User/Login/LoginCountdown.h"


namespace {

constexpr double kSendFontSize = 14;
constexpr double kSendExtraWidth = 30;
constexpr ui::EdgeInsets kTipInsets{17, 12, 10, 12};
constexpr double kTipFontSize = 13;
constexpr double kTipSideRoom = 88;
constexpr const char* kCodeBoxTipHighlight = "Spam";
constexpr const char* kTipHighlightColor = "E83861";
constexpr double kBubbleOverlap = 4;
constexpr double kBubbleRight = 32;
constexpr double kTipAnimationSeconds = 0.25;
constexpr int64_t kCodeBoxBringToFrontDelayMs = 250;

}  // namespace

// The timer repeats, so it is invalidated here and not just released with the member.
PXMSmsCodeTextFieldVW::~PXMSmsCodeTextFieldVW() { stopTimer(); }

void PXMSmsCodeTextFieldVW::setupViews() {
    PXMTextFieldVW::setupViews();
    field()->setKeyboardType(ui::KeyboardType::numberPad);
    setupTipBubble();
}

void PXMSmsCodeTextFieldVW::setupTipBubble() {
    const ui::Color white = ui::Color::white();
    const ui::Font font = ui::Font::system(kTipFontSize);
    tipLabel_ = PXMLabel::labelWithInset(kTipInsets, "", white, font, ui::TextAlignment::left);
    tipLabel_->setNumberOfLines(0);
    ui::AttributedString tip(BundleEx::localized("Open_Add_Email_Tip"),
                             ui::TextAttributes{.font = font, .foregroundColor = white});
    changeWithText(tip, kCodeBoxTipHighlight,
                   ui::TextAttributes{.font = font, .foregroundColor = ui::Color::fromHex(kTipHighlightColor)});
    tipLabel_->setAttributedText(tip);
    // On a screen whose shorter side is 375 the bubble is 375 - 88 = 287 wide. The height is then
    // fitted to the wrapped text at that width, and didMoveToSuperview later pins the bubble to
    // this size.
    const double width = zt_shorterSide() - kTipSideRoom;
    tipLabel_->setPreferredMaxLayoutWidth(width);
    const ui::Size fitted = tipLabel_->sizeThatFits({width, 0});
    tipLabel_->setFrame({0, 0, width, fitted.height});

    bubbleImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_email_bubble_gray"));
    bubbleImageView_->setFrame({0, 0, width, fitted.height});
    bubbleImageView_->addSubview(tipLabel_);
    bubbleImageView_->setHidden(true);
    // The tap below needs this; hideCodeTipForTap turns it off while it looks beneath the bubble.
    bubbleImageView_->setUserInteractionEnabled(true);
    const std::weak_ptr<PXMSmsCodeTextFieldVW> weakSelf = weakAs<PXMSmsCodeTextFieldVW>();
    ui::ViewGestureRecognizers::add(
        bubbleImageView_, std::make_shared<ui::TapGestureRecognizer>([weakSelf](ui::GestureRecognizer& tap) {
            if (const auto self = weakSelf.lock()) self->hideCodeTipForTap(tap);
        }));
}

// The tip hangs over what lies below the code box (the registration's
// password box) and, beside its arrow, over the foot of the box itself: the
// tap that puts it away also goes on to the control under it, which is what
// the person aimed at.
void PXMSmsCodeTextFieldVW::hideCodeTipForTap(const ui::GestureRecognizer& tap) {
    // Has to come before the hit test: with interaction off the test passes through the bubble and
    // finds what lies under it. It also keeps a second tap from starting another fade.
    bubbleImageView_->setUserInteractionEnabled(false);
    if (const auto holder = bubbleImageView_->superview()) {
        // Once this touch is done with: a touch outside the field being
        // edited ends that editing when it lifts.
        const std::weak_ptr<ui::Control> aimed =
            codeTipControlAt(holder->hitTest(tap.locationInView(holder.get())));
        // The control is held weakly, as the screen may have dropped it by the time this runs.
        // When the tap met no control, nothing is handed on.
        core::dispatchMain([aimed] {
            if (const auto control = aimed.lock()) handCodeTipTapTo(*control);
        });
    }
    const std::weak_ptr<PXMSmsCodeTextFieldVW> weakSelf = weakAs<PXMSmsCodeTextFieldVW>();
    ui::View::animate(
        kTipAnimationSeconds,
        [weakSelf] {
            if (const auto self = weakSelf.lock()) self->bubbleImageView_->setAlpha(0);
        },
        [weakSelf](bool finished) {
            const auto self = weakSelf.lock();
            // Not finished: the tip came up again meanwhile (the tap sent
            // the code again) and stays.
            if (!self || !finished) return;
            self->bubbleImageView_->setHidden(true);
            self->bubbleImageView_->setUserInteractionEnabled(true);
            if (self->codeTipShownBlock) self->codeTipShownBlock(false);
        });
}

// The control a tap on view reaches: the view itself or the one that holds
// it, else the field of the input box the view belongs to.
std::shared_ptr<ui::Control> PXMSmsCodeTextFieldVW::codeTipControlAt(const std::shared_ptr<ui::View>& view) {
    // Walks upwards, and the nearest match wins. A tap on a button inside an input box reaches
    // that button, while a tap on the box's warning label meets the box first and yields its
    // field. A null view skips the loop.
    for (auto holder = view; holder; holder = holder->superview()) {
        if (auto control = std::dynamic_pointer_cast<ui::Control>(holder)) return control;
        if (const auto box = std::dynamic_pointer_cast<PXMTextFieldVW>(holder)) return box->field();
    }
    return nullptr;
}

// What a tap does to control: a field starts editing, another control sends
// the actions of a tap, when it is enabled.
void PXMSmsCodeTextFieldVW::handCodeTipTapTo(ui::Control& control) {
    // Tested first because a text field is a control as well, and would otherwise be sent the tap
    // action in place of starting to edit.
    if (auto* field = dynamic_cast<ui::TextField*>(&control)) {
        field->becomeFirstResponder();
        return;
    }
    if (control.isEnabled()) control.sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
}

void PXMSmsCodeTextFieldVW::setRightView() {
    const std::weak_ptr<PXMSmsCodeTextFieldVW> weakSelf = weakAs<PXMSmsCodeTextFieldVW>();
    sendCodeButton_ = createACustomStyleButtonWith(
        BundleEx::localized("Btn_Send"), PXMThemeManager::sharedManager().mainColor, ui::Font::system(kSendFontSize),
        [weakSelf](ui::Button& button) {
            if (const auto self = weakSelf.lock()) self->sendCodeAction(button);
        });
    sendCodeButton_->sizeToFit();
    // The width is taken once, from the first title: a fitted width of 40 becomes 70. The
    // countdown and resend titles set later do not resize the button here, so the extra 30 is
    // their room.
    sendCodeButton_->setFrame({0, 0, sendCodeButton_->frame().width() + kSendExtraWidth, frame().height()});
    field()->setRightView(sendCodeButton_);
    field()->setRightViewMode(ui::TextField::ViewMode::always);
}

void PXMSmsCodeTextFieldVW::didMoveToSuperview() {
    PXMTextFieldVW::didMoveToSuperview();
    const auto parent = superview();
    if (!parent) {
        // The bubble is a sibling of the box and not a subview, so it would stay behind in the old
        // parent if it were not taken out here.
        bubbleImageView_->removeFromSuperview();
        return;
    }
    parent->addSubview(bubbleImageView_);
    const ui::Size size = bubbleImageView_->frame().size;
    // Remade and not added to, since the box may move to another parent. The top hangs 4 above the
    // box's bottom edge, so the bubble follows when a warning makes the box taller.
    ui::ConstraintMaker::remakeConstraints(*bubbleImageView_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*this)).offset(-kBubbleOverlap);
        make.right().equalTo(*parent).offset(-kBubbleRight);
        make.size().equalTo(size);
    });
    const std::weak_ptr<ui::View> weakParent = parent;
    const std::weak_ptr<ui::View> weakBubble = bubbleImageView_;
    // Siblings added after the box would lie over the bubble, so it is raised once the screen has
    // had time to add them. The superview is compared again because the box may have moved or left
    // during the delay.
    core::dispatchAfter(kCodeBoxBringToFrontDelayMs, [weakParent, weakBubble] {
        const auto holder = weakParent.lock();
        const auto bubble = weakBubble.lock();
        if (holder && bubble && bubble->superview() == holder) holder->bringSubviewToFront(bubble.get());
    });
}

void PXMSmsCodeTextFieldVW::updateDest(const std::string& dest, uint64_t type) {
    dest_ = dest;
    type_ = type;
}

bool PXMSmsCodeTextFieldVW::checkDest() {
    const auto destView = destInputView_.lock();
    // destView stays in scope for the whole method, so the reference remains valid even if the
    // screen lets go of its box.
    PXMTextFieldVW& warnIn = destView ? *destView : *this;
    // Any type other than kTypePhone is checked as an e-mail address, and for that an "@" is
    // enough.
    if (type_ != kTypePhone) return warnIn.checkAccount(dest_, AccountRule::emailWithAt);
    const std::size_t dash = dest_.find('-');
    // A region-joined number always holds "-"; without one there is no
    // number to check, and the user still learns why nothing was sent.
    if (dash == std::string::npos) {
        warnIn.showWarnMessage(BundleEx::localized("Login_Msg_Phone_InValid"));
        return false;
    }
    // More parts than a code and a number: nothing to measure.
    if (dest_.find('-', dash + 1) != std::string::npos) return true;
    // The code is left out of the measurement: of "86-12345" just "12345" is checked.
    return warnIn.checkAccount(dest_.substr(dash + 1), AccountRule::phoneNumber);
}

void PXMSmsCodeTextFieldVW::sendCodeAction(ui::Button& button) {
    if (!checkDest()) return;
    // Blocks a second request while this one is open. The reply enables the button again whether
    // or not it succeeded.
    button.setEnabled(false);
    const auto topScreen = CommonKit::currentViewController();
    const std::shared_ptr<ui::View> hudView = topScreen ? topScreen->view() : nullptr;
    if (hudView) showHUDLoading(*hudView);
    const std::weak_ptr<PXMSmsCodeTextFieldVW> weakSelf = weakAs<PXMSmsCodeTextFieldVW>();
    const std::weak_ptr<ui::View> weakHudView = hudView;
    PXMUserNetwork::sendCodeWithdest(
        dest_, type_ == kTypePhone ? "PHONE" : "EMAIL", nullptr,
        [weakSelf, weakHudView](const PXMResponseResult& result) {
            // Done before the box is looked up, so the loading sign goes away even when the box no
            // longer exists.
            if (const auto view = weakHudView.lock()) dismissHUDLoading(*view);
            const auto self = weakSelf.lock();
            if (!self) return;
            self->sendCodeButton_->setEnabled(true);
            if (result.isSuccess()) {
                // The button is already enabled again at this point; the timer's first tick locks
                // it by turning off user interaction.
                self->startTimer();
                if (self->type_ == kTypeEmail) self->showCodeTip();
                if (self->sendCodeSuccessBlock) self->sendCodeSuccessBlock();
                return;
            }
            // Back to the normal state, and so to the title that offers sending.
            self->sendCodeButton_->setSelected(false);
            const std::string message = result.responseMessage().value_or("");
            if (result.responseCode() == kCodeSentTooOften) {
                self->showWarnMessage(message);
            } else {
                showHUDMessage(message);
            }
        });
}

void PXMSmsCodeTextFieldVW::startTimer() {
    // Ends a countdown still running, so that two timers never count currentTime_ down together.
    stopTimer();
    currentTime_ = kCountdownSeconds;
    const std::weak_ptr<PXMSmsCodeTextFieldVW> weakSelf = weakAs<PXMSmsCodeTextFieldVW>();
    timer_ = core::Timer::schedule(kTickMs, true, weakSelf, [weakSelf](core::Timer&) {
        if (const auto self = weakSelf.lock()) self->handleTimer();
    });
    // Ticks at once, so the button locks without waiting a second: the count goes from 60 to 59
    // and the first title is made from 59. timer_ is already set, so a stopTimer reached from the
    // tick finds it.
    timer_->fire();
}

void PXMSmsCodeTextFieldVW::stopTimer() {
    // Having no timer is fine, which lets startTimer and the destructor call this without asking
    // first.
    if (!timer_) return;
    timer_->invalidate();
    timer_.reset();
}

void PXMSmsCodeTextFieldVW::handleTimer() {
    --currentTime_;
    // Counts 59 down to 1 keep the lock and renew the title; 0 falls through and releases the
    // button.
    if (currentTime_ >= 1) {
        // The countdown is written to the selected title, so the normal title stays untouched
        // underneath until the end replaces it with the resend text.
        sendCodeButton_->setSelected(true);
        sendCodeButton_->setUserInteractionEnabled(false);
        sendCodeButton_->setTitle(countdownSecondsTitle(currentTime_), ui::ControlState::selected);
        return;
    }
    stopTimer();
    sendCodeButton_->setUserInteractionEnabled(true);
    sendCodeButton_->setSelected(false);
    sendCodeButton_->setTitle(BundleEx::localized("Btn_ReSend"), ui::ControlState::normal);
}

void PXMSmsCodeTextFieldVW::showCodeTip() {
    // Made transparent before it is unhidden, so that the fade starts from nothing and the bubble
    // does not flash up at full strength.
    bubbleImageView_->setAlpha(0);
    bubbleImageView_->setHidden(false);
    if (codeTipShownBlock) codeTipShownBlock(true);
    const std::weak_ptr<ui::View> weakBubble = bubbleImageView_;
    ui::View::animate(kTipAnimationSeconds, [weakBubble] {
        if (const auto bubble = weakBubble.lock()) bubble->setAlpha(1);
    });
}
