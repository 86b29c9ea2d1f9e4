/*
 * Builds a fixed-height tip whose width comes from its measured text, with a rounded label above a
 * triangle tinted in the same colour. viewWithColor stores the text and colour before it calls
 * setupViews, which reads both.
 */
#include "Business/Other/Live/New/View/ORVELBubbleView.h"

#include "Extension/NSString+TextSize.h"
#include "Extension/UIImage+TintColor.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <cmath>

namespace {

constexpr double kBubbleFontSize = 8;
constexpr double kBubbleArrowWidth = 12;
constexpr double kBubbleArrowHeight = 4;
constexpr double kBubbleArrowTop = 12;

}  // namespace

std::shared_ptr<ORVELBubbleView> ORVELBubbleView::viewWithColor(const ui::Color& color, const std::string& text) {
    auto bubble = std::make_shared<ORVELBubbleView>();
    bubble->text_ = text;
    bubble->color_ = color;
    bubble->setupViews();
    return bubble;
}

void ORVELBubbleView::setupViews() {
    const ui::Font font = ui::Font::system(kBubbleFontSize, ui::FontWeight::semibold);
    // Rounding up keeps the text from being cut by a fraction: a text 20.3 wide gives 21 + 16 =
    // 37.
    const double width = std::ceil(zt_sizeWithFont(text_, font).width) + kPadding;
    setFrame(ui::Rect{0, 0, width, kHeight});
    textLabel_ = std::make_shared<ui::Label>(ui::Rect{0, 0, width, kTextHeight});
    textLabel_->setFont(font);
    textLabel_->setText(text_);
    textLabel_->setTextAlignment(ui::TextAlignment::center);
    textLabel_->setTextColor(PXMThemeManager::sharedManager().titleColor);
    textLabel_->setBackgroundColor(color_);
    textLabel_->layer()->setCornerRadius(kTextHeight / 2);
    textLabel_->setClipsToBounds(true);
    addSubview(textLabel_);
    arrowImageView_ = std::make_shared<ui::ImageView>(
        zt_imageTintedWithColor(ui::Image::named("orvel_image_zego_bubble_triangle"), color_));
    // At width 37 the arrow starts at 18.5 - 6 = 12.5. It spans 12 to 16 vertically, so it
    // overlaps the label's last unit without a gap and ends at kHeight.
    arrowImageView_->setFrame(
        ui::Rect{width / 2 - kBubbleArrowWidth / 2, kBubbleArrowTop, kBubbleArrowWidth, kBubbleArrowHeight});
    addSubview(arrowImageView_);
}
