/*
 * Builds and places the call-to-action strip that hangs below the position card. The views are
 * made once in pxm_initUI; each layout pass then measures them from the card's frame, so the strip
 * follows the card wherever the base class puts it.
 */
#include "Business/Trade/VW/Position/PXMPositionListWithTipCell.h"

#include "Extension/UIButton+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

namespace {

constexpr const char* kStripBackgroundHex = "EDF3FF";
constexpr double kStripUnderCard = 8;
constexpr double kStripBottom = 6;
constexpr double kTipSide = 15;
constexpr double kTipImageSpacing = 4;

}  // namespace

void PXMPositionListWithTipCell::pxm_initUI() {
    PXMPositionListTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    tipButtonBackgroundView_ = std::make_shared<ui::View>();
    tipButtonBackgroundView_->setBackgroundColor(*ui::Color::fromHex(kStripBackgroundHex));
    tipButtonBackgroundView_->layer()->setCornerRadius(8);
    // Behind the card: it starts under the card's bottom edge.
    contentView()->insertSubview(tipButtonBackgroundView_, 0);
    tipButton_ = std::make_shared<ui::Button>();
    tipButton_->setTitle(BundleEx::localized("Position_Publish_Order_Tip"), ui::ControlState::normal);
    tipButton_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    tipButton_->titleLabel()->setFont(ui::Font::system(12, ui::FontWeight::bold));
    // Without the image the button still works and shows its title alone.
    if (const auto image = ui::Image::named("icon_in_theme")) {
        tipButton_->setImage(image->withTintColor(theme.mainColor), ui::ControlState::normal);
    }
    // The callback holds the cell weakly, because the cell owns the button and a strong capture
    // would keep both alive. The block is looked up at the tap, so it may be set or replaced after
    // the views are built.
    tipButton_->addTarget(core::weakCallback(this, [](PXMPositionListWithTipCell& self, auto&&...) {
                              if (self.onFollowBlock_) self.onFollowBlock_();
                          }),
                          ui::ControlEvents::touchUpInside);
    contentView()->addSubview(tipButton_);
}

void PXMPositionListWithTipCell::layoutSubviews() {
    // The base must lay out first, since the card's frame is read right after.
    PXMPositionListTVCL::layoutSubviews();
    const ui::Rect card = container()->frame();
    const double rowBottom = contentView()->bounds().size.height - kStripBottom;
    const double cardBottom = card.origin.y + card.size.height;
    // With a card ending at 100 in a content view 144 high, rowBottom is 138: the background runs
    // from 92 to 138, its top 8 hidden by the card, and the button from 100 to 138.
    tipButtonBackgroundView_->setFrame(
        {card.origin.x, cardBottom - kStripUnderCard, card.size.width, rowBottom - cardBottom + kStripUnderCard});
    tipButton_->setFrame({kTipSide, cardBottom, card.size.width - 2 * kTipSide, rowBottom - cardBottom});
    adjustAt(*tipButton_, KelvaroTitlePosition::left, kTipImageSpacing);
}
