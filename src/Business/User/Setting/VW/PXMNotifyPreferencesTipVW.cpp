/*
 * Builds a fixed-height bar whose subviews are framed once from the right edge inwards: the close
 * button, then the open button, then the text in what is left. The close button reports to the
 * owner through the stored block, and the bar does not take itself off the screen. The open button
 * asks for the notification state again before it leaves the app. Since nothing is laid out again
 * later, create() returns a bar that is already at its final size.
 */
#include "Business/User/Setting/VW/PXMNotifyPreferencesTipVW.h"

#include "Business/Quotation/VW/warning/PXMMarketWarningTipVW.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/MarqueeLabel.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <string>

namespace {

// Sizes in points. The close image is drawn at 6 by 6 inside its 12-point button, after an inset
// of 3 on each side.
constexpr double kNotifyTipFont = 10;
constexpr double kNotifyTipTextLeft = 15;
constexpr double kNotifyTipTextToOpen = 10;
constexpr double kNotifyTipOpenExtraWidth = 18;
constexpr double kNotifyTipOpenHeight = 14;
constexpr double kNotifyTipOpenToClose = 8;
constexpr double kNotifyTipCloseSize = 12;
constexpr double kNotifyTipCloseInset = 3;
constexpr double kNotifyTipCloseRight = 10;
constexpr const char* kNotifyTipBackground = "EEF1FA";

}  // namespace

std::shared_ptr<PXMNotifyPreferencesTipVW> PXMNotifyPreferencesTipVW::create() {
    // make_shared needs a public constructor, so the private Key type is what guards it. build()
    // waits until the shared pointer exists because it makes a weak callback to this.
    auto tip = std::make_shared<PXMNotifyPreferencesTipVW>(Key{});
    tip->build();
    return tip;
}

PXMNotifyPreferencesTipVW::PXMNotifyPreferencesTipVW(Key) {}

void PXMNotifyPreferencesTipVW::getShouldShowWarningTip(std::function<void(bool show)> block) {
    // The same question, with the same answer, as the price alerts' bar asks.
    PXMMarketWarningTipVW::getShouldShowWarningTip(std::move(block));
}

void PXMNotifyPreferencesTipVW::openSettingsIfStillDenied() {
    // The user may have granted the permission since the bar appeared, so the answer is fetched at
    // each tap. The lambda captures nothing and so may outlive the bar.
    getShouldShowWarningTip([](bool denied) {
        if (denied) CommonKit::openUrl(std::string(CommonKit::kOpenSettingsURLString));
    });
}

void PXMNotifyPreferencesTipVW::build() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setFrame(ui::Rect{0, 0, width, kViewHeight});
    setBackgroundColor(ui::Color::fromHex(kNotifyTipBackground).value_or(ui::Color::white()));
    setClipsToBounds(true);

    closeB_ = std::make_shared<ui::Button>();
    if (const auto image = ui::Image::named("icon_close")) closeB_->setImage(image, ui::ControlState::normal);
    closeB_->setImageEdgeInsets(ui::EdgeInsets{kNotifyTipCloseInset, kNotifyTipCloseInset, kNotifyTipCloseInset,
                                               kNotifyTipCloseInset});
    closeB_->setIdentifier("notifyTipClose");
    // With a width of 375 the button stands at x = 375 - 10 - 12 = 353 and y = (30 - 12) / 2 = 9.
    closeB_->setFrame(ui::Rect{width - kNotifyTipCloseRight - kNotifyTipCloseSize,
                               (kViewHeight - kNotifyTipCloseSize) / 2, kNotifyTipCloseSize, kNotifyTipCloseSize});
    addSubview(closeB_);
    // The callback holds the bar weakly, since the bar owns the button and a strong capture would
    // keep both alive. block_ is read at the tap, so it may be set after create(); an empty one is
    // skipped.
    handleButtonSingleTapEvent(*closeB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMNotifyPreferencesTipVW& self, ui::Button&) {
                                   if (self.block_) self.block_();
                               }));

    openB_ = std::make_shared<ui::Button>();
    openB_->setTitle(BundleEx::localized("Deal_Warning_Open"), ui::ControlState::normal);
    openB_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    openB_->titleLabel()->setFont(ui::Font::system(kNotifyTipFont));
    openB_->layer()->setCornerRadius(2);
    // One device pixel: a third of a point on a screen of scale 3.
    openB_->layer()->setBorderWidth(1 / ui::Screen::main().scale());
    openB_->layer()->setBorderColor(theme.titleColor.withAlpha(0.5));
    // Title and font must be set before this measurement, as both decide the width. The extra 18
    // points leave 9 on either side of the title.
    const double openWidth = openB_->titleLabel()->intrinsicContentSize().width + kNotifyTipOpenExtraWidth;
    openB_->setFrame(ui::Rect{closeB_->frame().minX() - kNotifyTipOpenToClose - openWidth,
                              (kViewHeight - kNotifyTipOpenHeight) / 2, openWidth, kNotifyTipOpenHeight});
    addSubview(openB_);
    handleButtonSingleTapEvent(*openB_, ui::ControlEvents::touchUpInside,
                               [](ui::Button&) { openSettingsIfStillDenied(); });

    textL_ = ui::MarqueeLabel::create();
    textL_->setFont(ui::Font::system(kNotifyTipFont));
    textL_->setTextColor(theme.titleColor);
    textL_->setText(BundleEx::localized("System_Notification_Tip"));
    // The text takes the rest of the row. At 375 wide with an open button of 50, that is 375 - 15
    // - 30 - 50 - 10 = 270, so it ends at 285, 10 points before the button at 295.
    const double textWidth = width - kNotifyTipTextLeft -
                             (kNotifyTipCloseRight + kNotifyTipCloseSize + kNotifyTipOpenToClose) - openWidth -
                             kNotifyTipTextToOpen;
    textL_->setFrame(ui::Rect{kNotifyTipTextLeft, 0, textWidth, kViewHeight});
    addSubview(textL_);
}
