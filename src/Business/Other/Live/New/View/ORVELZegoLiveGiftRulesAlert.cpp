/*
 * Builds the gift rules alert and decides when its Continue button may act. Text, check row and
 * buttons are stacked by constraints from top to bottom, and the alert takes its height from that
 * stack. Two conditions govern Continue: the countdown sets its enabled flag, and the checkbox
 * sets its selected flag, where selected means not ticked. The caller sets continueBlock, shows
 * the alert and calls countdown(); storing the consent is left to the caller through the static
 * helpers.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftRulesAlert.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIView+Shake.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/Timer.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kRulesScreenInset = 60;
constexpr double kRulesTextInset = 100;
constexpr double kRulesSide = 20;
constexpr double kRulesTextTop = 28;
constexpr double kRulesLineSpacing = 5;
constexpr double kRulesCheckTop = 20;
constexpr double kRulesCheckSide = 16;
constexpr double kRulesCheckGap = 12;
constexpr double kRulesButtonTop = 28;
constexpr double kRulesButtonBottom = 20;
constexpr double kRulesButtonHeight = 46;
constexpr double kRulesButtonSide = 15;
constexpr double kRulesButtonGap = 15;
constexpr double kRulesCornerRadius = 3;

ui::Color giftRulesHex(const char* text) { return ui::Color::fromHex(text).value_or(ui::Color::black()); }

std::shared_ptr<ui::Button> giftRulesButton(const std::string& title, const ui::Color& titleColor) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(title, ui::ControlState::normal);
    button->setTitleColor(titleColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
    button->layer()->setCornerRadius(kRulesCornerRadius);
    button->setClipsToBounds(true);
    return button;
}

}  // namespace

std::shared_ptr<ORVELZegoLiveGiftRulesAlert> ORVELZegoLiveGiftRulesAlert::alert() {
    return create<ORVELZegoLiveGiftRulesAlert>();
}

ORVELZegoLiveGiftRulesAlert::~ORVELZegoLiveGiftRulesAlert() { stopTimer(); }

// Yields an empty key when there is no user or no user id, which the two methods below take as no
// consent and nothing to store. User id "42" gives "kAgreeLiveGiftRuleKey42".
std::string ORVELZegoLiveGiftRulesAlert::agreeKeyForCurrentUser() {
    const auto& user = PXMUserManager::sharedManager().user();
    if (!user || !user->userId || user->userId->empty()) return std::string();
    return std::string(kAgreeLiveGiftRuleKey) + *user->userId;
}

bool ORVELZegoLiveGiftRulesAlert::haveAgreedSendGiftRule() {
    const std::string key = agreeKeyForCurrentUser();
    return !key.empty() && core::UserDefaults::standard().boolForKey(key);
}

void ORVELZegoLiveGiftRulesAlert::setAgreedSendGiftRule() {
    const std::string key = agreeKeyForCurrentUser();
    if (key.empty()) return;
    core::UserDefaults::standard().setBool(true, key);
}

// The alert's share of the shorter screen side: at 375 it is (375 - 60) / 375 = 0.84, so 315 wide.
// The text and button widths below are computed from the same inset and must change with it.
double ORVELZegoLiveGiftRulesAlert::widthAdaptePercent() const {
    const double shorter = zt_shorterSide();
    return (shorter - kRulesScreenInset) / shorter;
}

// Order matters here: the check row is anchored to textLabel_ and the buttons to checkView_, so
// each must exist before the next step. The frame must already have its width, because the height
// is measured against it.
void ORVELZegoLiveGiftRulesAlert::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    // Only the buttons close the rules: a stray tap must not skip them.
    setBackgoundTapDismissEnable(false);
    setBackgroundColor(ui::Color::white());
    layer()->setCornerRadius(kRulesCornerRadius);
    const double shorter = zt_shorterSide();
    textLabel_ = std::make_shared<ui::Label>();
    textLabel_->setNumberOfLines(0);
    ui::ParagraphStyle paragraph;
    paragraph.alignment = ui::TextAlignment::center;
    paragraph.lineSpacing = kRulesLineSpacing;
    textLabel_->setAttributedText(ui::AttributedString(
        BundleEx::localized("Living_Gift_Tips"),
        {.font = ui::Font::system(14), .foregroundColor = PXMThemeManager::sharedManager().titleColor,
         .paragraphStyle = paragraph}));
    // Without a preferred width the multi-line label could not work out its wrapped height. At 375
    // the text is 275 wide, which leaves 20 on either side of a 315 alert.
    textLabel_->setPreferredMaxLayoutWidth(shorter - kRulesTextInset);
    pxm_addChildView(*this, textLabel_);
    pxm_createMasonries(*textLabel_, [this, shorter](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.width().equalTo(shorter - kRulesTextInset);
        make.top().equalTo(*this).offset(kRulesTextTop);
    });
    setupCheckRow();
    setupButtons();
    // Holds the width fixed and lets the constraints give the height. That works because the
    // buttons are pinned both below the check row and to the alert's bottom edge; without the
    // bottom constraint the height would be undefined.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*this, {frame().width(), 0}, ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    setFrame(ui::Rect{frame().x(), frame().y(), frame().width(), size.height});
}

void ORVELZegoLiveGiftRulesAlert::setupCheckRow() {
    checkView_ = std::make_shared<ui::View>();
    pxm_addChildView(*this, checkView_);
    // Centred while it fits; a longer text wraps inside the alert's margins.
    const double rowWidth = zt_shorterSide() - kRulesScreenInset - 2 * kRulesSide;
    pxm_createMasonries(*checkView_, [this, rowWidth](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*textLabel_)).offset(kRulesCheckTop);
        // The row is only capped, not fixed, so it shrinks to its content and the centring has a
        // visible effect. At 375 the cap is 375 - 60 - 40 = 275.
        make.width().lessThanOrEqualTo(rowWidth);
        make.height().greaterThanOrEqualTo(kRulesCheckSide);
    });
    checkbox_ = std::make_shared<ui::Button>();
    checkbox_->setIdentifier("giftRulesCheckbox");
    checkbox_->setImage(ui::Image::named("orvel_image_checkbox_3_normal"), ui::ControlState::normal);
    checkbox_->setImage(ui::Image::named("orvel_image_checkbox_3_select"), ui::ControlState::selected);
    checkbox_->addTarget(
        core::weakCallback(this, [](ORVELZegoLiveGiftRulesAlert& alert, ui::Control&) { alert.checkToggle(); }),
        ui::ControlEvents::touchUpInside);
    pxm_addChildView(*checkView_, checkbox_);
    pxm_createMasonries(*checkbox_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kRulesCheckSide);
        make.left().centerY().equalTo(*checkView_);
    });
    checkLabel_ = std::make_shared<ui::Label>();
    checkLabel_->setText(BundleEx::localized("Living_Gift_Known"));
    checkLabel_->setFont(ui::Font::system(14));
    checkLabel_->setTextColor(PXMThemeManager::sharedManager().titleColor);
    checkLabel_->setNumberOfLines(0);
    // What remains of the row after the checkbox and its gap: 275 - 16 - 12 = 247 at 375.
    checkLabel_->setPreferredMaxLayoutWidth(rowWidth - kRulesCheckSide - kRulesCheckGap);
    pxm_addChildView(*checkView_, checkLabel_);
    pxm_createMasonries(*checkLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*checkbox_)).offset(kRulesCheckGap);
        // Pinning the label to the row's top, bottom and right makes the row grow with wrapped
        // text, while the checkbox stays centred beside it.
        make.top().bottom().right().equalTo(*checkView_);
    });
}

void ORVELZegoLiveGiftRulesAlert::setupButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    // Three side insets are taken off because the gap between the buttons equals the margins. At
    // 375 each button is (315 - 45) / 2 = 135 wide, and 15 + 135 + 15 + 135 + 15 fills the 315
    // again.
    const double width = (zt_shorterSide() - kRulesScreenInset - 3 * kRulesButtonSide) / 2;
    cancelButton_ = giftRulesButton(BundleEx::localized("Btn_Cancel"), theme.titleColor);
    cancelButton_->setBackgroundColor(giftRulesHex("F7F7F7"));
    cancelButton_->addTarget(core::weakCallback(this, [](ORVELZegoLiveGiftRulesAlert& alert, ui::Control&) {
                                 // The alert outlives the tap while it fades, so the timer is
                                 // stopped first; otherwise a late tick could still enable
                                 // Continue.
                                 alert.stopTimer();
                                 alert.doDismissAlertAndSheetView();
                             }),
                             ui::ControlEvents::touchUpInside);
    continueButton_ = giftRulesButton(BundleEx::localized("Btn_Continue"), ui::Color::white());
    const ui::ImagePtr grey = zt_imageWithPureColor(giftRulesHex("B8B8B8"));
    continueButton_->setBackgroundImage(zt_imageWithPureColor(theme.titleColor), ui::ControlState::normal);
    // Disabled and selected can hold together, as when the box is still unticked in the last
    // second of the countdown, so that combination gets the grey image as well.
    for (const auto state : {ui::ControlState::highlighted, ui::ControlState::disabled, ui::ControlState::selected,
                             ui::ControlState::disabled | ui::ControlState::selected}) {
        continueButton_->setBackgroundImage(grey, state);
    }
    // Only countdownTick() enables the button, so an alert shown without countdown() would never
    // let the user continue.
    continueButton_->setEnabled(false);
    continueButton_->addTarget(
        core::weakCallback(this, [](ORVELZegoLiveGiftRulesAlert& alert, ui::Control&) { alert.continueAction(); }),
        ui::ControlEvents::touchUpInside);
    // Cancel has to come first, since Continue is anchored to its right edge and both must be in
    // the view tree before constraints join them.
    for (const auto& button : {cancelButton_, continueButton_}) {
        pxm_addChildView(*this, button);
        const bool left = button == cancelButton_;
        pxm_createMasonries(*button, [this, left, width](ui::ConstraintMaker& make) {
            make.width().equalTo(width);
            make.height().equalTo(kRulesButtonHeight);
            make.top().equalTo(ui::bottomAnchor(*checkView_)).offset(kRulesButtonTop);
            make.bottom().equalTo(*this).offset(-kRulesButtonBottom);
            if (left) {
                make.left().equalTo(*this).offset(kRulesButtonSide);
            } else {
                make.left().equalTo(ui::rightAnchor(*cancelButton_)).offset(kRulesButtonGap);
            }
        });
    }
}

// Restarting is allowed: the old timer is stopped first, so two timers never count down together.
// The first tick comes after one second, and until then the title carries no number.
void ORVELZegoLiveGiftRulesAlert::countdown() {
    stopTimer();
    count_ = kCountdownSteps;
    timer_ = core::Timer::schedule(kTickMs, true, core::weakCallback(this, [](ORVELZegoLiveGiftRulesAlert& alert, core::Timer&) {
                                       alert.countdownTick();
                                   }));
}

// Shows the count, then lowers it. Ticks one to five show 5s down to 1s and leave count_ at 0; the
// sixth enables Continue, which makes six seconds in all. The checkbox may have been toggled
// meanwhile, so the selected flag is brought up to date here.
void ORVELZegoLiveGiftRulesAlert::countdownTick() {
    if (count_ > 0) {
        continueButton_->setTitle(BundleEx::localized("Btn_Continue") + "(" + std::to_string(count_) + "s)",
                                  ui::ControlState::disabled);
        --count_;
        return;
    }
    continueButton_->setEnabled(true);
    continueButton_->setSelected(!checkbox_->isSelected());
    stopTimer();
}

void ORVELZegoLiveGiftRulesAlert::checkToggle() {
    checkbox_->setSelected(!checkbox_->isSelected());
    // While counting, the flag is left alone, because the last tick reads the checkbox itself.
    if (count_ > 0) return;
    continueButton_->setSelected(!checkbox_->isSelected());
}

void ORVELZegoLiveGiftRulesAlert::continueAction() {
    if (!continueButton_->isEnabled()) return;
    // Selected means the box is not ticked. This test comes before continued_ is set, so a refused
    // tap does not use up the one allowed run.
    if (continueButton_->isSelected()) {
        shake(checkView_);
        return;
    }
    // The alert fades out over a moment: a second tap meanwhile must not
    // repeat the gift tap it carries.
    if (continued_) return;
    // Set before the block runs, so a call back into this method from the block cannot run it
    // twice. It is not reset, so each alert continues at most once.
    continued_ = true;
    if (continueBlock) continueBlock();
    doDismissAlertAndSheetView();
}

// Harmless when no timer runs, which lets Cancel, the last tick, a restart and the destructor all
// call it.
void ORVELZegoLiveGiftRulesAlert::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}
