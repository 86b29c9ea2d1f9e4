/*
 * Builds a bar with two buttons and a separator and passes their taps to the two callbacks given
 * at creation. Each callback is moved into its button's tap handler, so the bar keeps no copy of
 * its own. Layout runs from right to left: the code button has a fixed place at the right edge,
 * the separator stands before it, and the share button takes all the width that remains.
 */
#include "Business/Other/Invite/VW/invite/PXMEnticeBottomVW.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kBarCodeSide = 44;
constexpr double kBarCodeRight = 5;
constexpr double kBarSeparatorGap = 5;
constexpr ui::Size kBarSeparatorSize{1, 20};

}  // namespace

std::shared_ptr<PXMEnticeBottomVW> PXMEnticeBottomVW::initWithShareBlock(Block shareBlock, Block codeBlock) {
    auto bar = std::make_shared<PXMEnticeBottomVW>();
    bar->p_setupViews(std::move(shareBlock), std::move(codeBlock));
    return bar;
}

void PXMEnticeBottomVW::p_setupViews(Block shareBlock, Block codeBlock) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    // The bar sizes itself, and the shorter side gives the same width in portrait and landscape: a
    // side of 375 gives 335. The origin is left at zero for the owner to place.
    setFrame({0, 0, zt_shorterSide() - 40, kHeight});
    setBackgroundColor(ui::Color::fromRgbValue(0x0F0101));
    layer()->setCornerRadius(4);
    // The share button reaches the left corners, so without clipping its content could be drawn
    // over the rounding.
    setClipsToBounds(true);
    shareButton_ = std::make_shared<ui::Button>();
    shareButton_->setTitle(BundleEx::localized("Invite_Friends_Cash_Share_Earn"), ui::ControlState::normal);
    shareButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    shareButton_->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    handleButtonSingleTapEvent(*shareButton_, ui::ControlEvents::touchUpInside,
                               [shareBlock = std::move(shareBlock)](ui::Button&) {
                                   // Calling an empty std::function throws, so a bar created
                                   // without this callback simply ignores the tap. The code button
                                   // has the same check.
                                   if (shareBlock) shareBlock();
                               });
    addSubview(shareButton_);
    seperator_ = std::make_shared<ui::View>();
    seperator_->setBackgroundColor(theme.backgroundColor);
    addSubview(seperator_);
    codeButton_ = std::make_shared<ui::Button>();
    codeButton_->setImage(ui::Image::named("icon_invite_code"), ui::ControlState::normal);
    codeButton_->setIdentifier("inviteCodeButton");
    handleButtonSingleTapEvent(*codeButton_, ui::ControlEvents::touchUpInside,
                               [codeBlock = std::move(codeBlock)](ui::Button&) {
                                   if (codeBlock) codeBlock();
                               });
    addSubview(codeButton_);
}

void PXMEnticeBottomVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect bounds = this->bounds();
    // The order matters, as each frame is derived from the one set before it. For a bar of 335 ×
    // 44 the code button starts at 335 − 5 − 44 = 286, the separator at 286 − 5 − 1 = 280 and 12
    // down, and the share button covers 0 to 280.
    codeButton_->setFrame({bounds.width() - kBarCodeRight - kBarCodeSide, (bounds.height() - kBarCodeSide) / 2,
                           kBarCodeSide, kBarCodeSide});
    seperator_->setFrame({codeButton_->frame().minX() - kBarSeparatorGap - kBarSeparatorSize.width,
                          (bounds.height() - kBarSeparatorSize.height) / 2, kBarSeparatorSize.width,
                          kBarSeparatorSize.height});
    shareButton_->setFrame({0, 0, seperator_->frame().minX(), bounds.height()});
}
