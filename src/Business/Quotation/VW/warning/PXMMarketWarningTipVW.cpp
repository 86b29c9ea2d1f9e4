/*
 * Builds a reminder bar whose visible size hangs on one height constraint that the owner supplies.
 * The owner asks getShouldShowWarningTip() and passes the answer to showOpen(); the close button
 * calls showOpen(false) itself. Both ways change the constraint's constant and then lay out the
 * superview, so views tied to the bar move with it. The open button leaves the bar as it is.
 */
#include "Business/Quotation/VW/warning/PXMMarketWarningTipVW.h"

#include "Business/Quotation/VW/warning/PXMMarketWarningBand.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "core/UserNotificationCenter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/MarqueeLabel.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kTipFont = 10;
constexpr double kTipLeft = 15;
constexpr double kTipTextToOpen = 10;
constexpr double kTipOpenExtraWidth = 18;
constexpr double kTipOpenHeight = 14;
constexpr double kTipOpenToClose = 8;
constexpr double kTipCloseSize = 12;
constexpr double kTipCloseRight = 10;
constexpr double kTipAnimationSeconds = 0.25;

}  // namespace

std::shared_ptr<PXMMarketWarningTipVW> PXMMarketWarningTipVW::create() {
    auto tip = std::make_shared<PXMMarketWarningTipVW>(Key{});
    tip->build();
    return tip;
}

PXMMarketWarningTipVW::PXMMarketWarningTipVW(Key) {}

void PXMMarketWarningTipVW::getShouldShowWarningTip(std::function<void(bool show)> block) {
    // Tested before the settings are asked for, so the callback below can call the block without a
    // check.
    if (!block) return;
    core::UserNotificationCenter::current().getNotificationSettings(
        [block = std::move(block)](core::NotificationAuthorizationStatus status) {
            // Only a refusal counts: a user who has not been asked yet gives false.
            block(status == core::NotificationAuthorizationStatus::Denied);
        });
}

void PXMMarketWarningTipVW::build() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(pxm_warningBandColor());
    // The text keeps its full height when the bar is closed, so without clipping it would still be
    // drawn at height 0.
    setClipsToBounds(true);
    // The row is built from right to left, because the open button is anchored to the close button
    // and the text to the open button.
    closeB_ = std::make_shared<ui::Button>();
    if (const auto image = ui::Image::named("icon_close")) closeB_->setImage(image, ui::ControlState::normal);
    closeB_->setIdentifier("warningTipClose");
    addSubview(closeB_);
    ui::ConstraintMaker::makeConstraints(*closeB_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-kTipCloseRight);
        make.centerY().equalTo(*this);
        make.width().height().equalTo(kTipCloseSize);
    });
    handleButtonSingleTapEvent(*closeB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketWarningTipVW& self, ui::Button&) {
                                   self.showOpen(false);
                               }));

    openB_ = std::make_shared<ui::Button>();
    openB_->setTitle(BundleEx::localized("Deal_Warning_Open"), ui::ControlState::normal);
    openB_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    openB_->titleLabel()->setFont(ui::Font::system(kTipFont));
    openB_->layer()->setCornerRadius(2);
    openB_->layer()->setBorderWidth(theme.separatorHeight);
    openB_->layer()->setBorderColor(theme.titleColor);
    openB_->sizeToFit();
    // The title's own width plus 18: a title 30 wide gives a button of 48. The width is fixed, so
    // the text gets whatever is left.
    const double openWidth = openB_->titleLabel()->intrinsicContentSize().width + kTipOpenExtraWidth;
    addSubview(openB_);
    ui::ConstraintMaker::makeConstraints(*openB_, [this, openWidth](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::leftAnchor(*closeB_)).offset(-kTipOpenToClose);
        make.centerY().equalTo(*closeB_);
        make.width().equalTo(openWidth);
        make.height().equalTo(kTipOpenHeight);
    });
    // Uses nothing of this view, so unlike the close button's handler it needs no weak reference.
    handleButtonSingleTapEvent(*openB_, ui::ControlEvents::touchUpInside, [](ui::Button&) {
        core::dispatchMain([] { CommonKit::openUrl(std::string(CommonKit::kOpenSettingsURLString)); });
    });

    textL_ = ui::MarqueeLabel::create();
    textL_->setFont(ui::Font::system(kTipFont));
    textL_->setTextColor(theme.titleColor);
    textL_->setText(BundleEx::localized("System_Notification_Tip"));
    addSubview(textL_);
    ui::ConstraintMaker::makeConstraints(*textL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kTipLeft);
        make.right().equalTo(ui::leftAnchor(*openB_)).offset(-kTipTextToOpen);
        make.top().equalTo(*this);
        // A fixed height instead of a tie to the bottom edge, so closing covers the text rather
        // than squashing it.
        make.height().equalTo(kViewHeight);
    });
    // The field starts at 0, and showOpen(true) would open the bar to nothing without this.
    viewHeight_ = kViewHeight;
}

void PXMMarketWarningTipVW::showOpen(bool open) {
    // Until the owner has called setHeightConstraint(), opening and closing do nothing, the close
    // button included.
    if (!heightConstraint_) return;
    heightConstraint_->setConstant(open ? viewHeight_ : 0);
    // The bar's height is settled by its container's layout, so that is the view to lay out.
    // Without a superview the new constant still stands for the next layout.
    const auto owner = superview();
    ui::AnimationOptions options;
    options.curve = ui::AnimationCurve::easeIn;
    ui::View::animate(kTipAnimationSeconds, 0, options, [owner] {
        // Run inside the animation block so that the frame changes it causes are animated instead
        // of jumping.
        if (owner) owner->layoutIfNeeded();
    });
}
