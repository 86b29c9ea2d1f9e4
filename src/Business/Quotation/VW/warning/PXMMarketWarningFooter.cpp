/*
 * Places a hairline and one centred button by fixed frames in a row as wide as the screen's
 * shorter side. A tap looks up block_ when it happens, so the owner may set or replace the block
 * at any time after create().
 */
#include "Business/Quotation/VW/warning/PXMMarketWarningFooter.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kFooterButtonWidth = 130;
constexpr double kFooterButtonHeight = 30;
constexpr double kFooterImageGap = 10;
constexpr double kFooterFont = 13;

}  // namespace

std::shared_ptr<PXMMarketWarningFooter> PXMMarketWarningFooter::create() {
    auto footer = std::make_shared<PXMMarketWarningFooter>(Key{});
    footer->build();
    return footer;
}

PXMMarketWarningFooter::PXMMarketWarningFooter(Key) {}

void PXMMarketWarningFooter::build() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setFrame({0, 0, width, kHeight});
    auto line = std::make_shared<ui::View>(ui::Rect{0, 0, width, theme.separatorHeight});
    line->setBackgroundColor(theme.separatorColor);
    addSubview(line);
    addButton_ = std::make_shared<ui::Button>();
    addButton_->setTitle(BundleEx::localized("Deal_Warning_New"), ui::ControlState::normal);
    addButton_->setTitleColor(theme.subtitleColor, ui::ControlState::normal);
    addButton_->titleLabel()->setFont(ui::Font::system(kFooterFont));
    // Without the image the button keeps its title alone.
    if (const auto image = ui::Image::named("icon_quotation_add")) addButton_->setImage(image, ui::ControlState::normal);
    // Half the height gives fully round ends: a radius of 15 on a button 30 high.
    addButton_->layer()->setCornerRadius(kFooterButtonHeight / 2);
    addButton_->layer()->setBorderWidth(theme.separatorHeight);
    addButton_->layer()->setBorderColor(theme.subtitleColor.withAlpha(0.5));
    // Centred both ways: in a row 390 wide the button starts at (390 - 130) / 2 = 130 from the
    // left and (60 - 30) / 2 = 15 from the top.
    addButton_->setFrame({(width - kFooterButtonWidth) / 2, (kHeight - kFooterButtonHeight) / 2, kFooterButtonWidth,
                          kFooterButtonHeight});
    // Comes after the title, font, image and frame, so the spacing is applied to the finished
    // button.
    zt_horizontalCenterImageAndTitle(*addButton_, kFooterImageGap);
    handleButtonSingleTapEvent(*addButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketWarningFooter& self, ui::Button&) {
                                   // Calling an empty std::function throws, hence the test.
                                   if (self.block_) self.block_();
                               }));
    addSubview(addButton_);
}
