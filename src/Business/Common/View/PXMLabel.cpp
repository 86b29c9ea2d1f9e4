/*
 * Pads a label by shrinking the rectangle the base class measures and draws in, then growing the
 * measured result back by the same insets. Both overrides read u_edgeInset_, so the fitted size
 * and the drawn text agree only while the two change together. The side tag is built on this:
 * typeStyle sets up the frame and tint, and buyStyle or sellStyle go through sideStyle for the
 * text and colours.
 */
#include "Business/Common/View/PXMLabel.h"

#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/view/Layer.h"

namespace {

constexpr ui::EdgeInsets kTagInsets{2, 3, 2, 3};
constexpr double kTagFontSize = 11;
constexpr double kTagBackgroundAlpha = 0.1;
constexpr double kTagCornerRadius = 1;
constexpr double kTagBorderWidth = 0.5;

}  // namespace

std::shared_ptr<PXMLabel> PXMLabel::labelWithInset(const ui::EdgeInsets& inset, const std::string& text,
                                                   const ui::Color& textColor, const ui::Font& font,
                                                   ui::TextAlignment align) {
    auto label = std::make_shared<PXMLabel>();
    label->setText(text);
    label->setTextColor(textColor);
    label->setFont(font);
    label->setTextAlignment(align);
    // Insets go last because this call sizes the label to fit, which needs the final text and
    // font.
    label->setU_edgeInset(inset);
    return label;
}

std::shared_ptr<PXMLabel> PXMLabel::typeStyle() {
    const ui::Color& rise = PXMThemeManager::sharedManager().increasePriceColor;
    auto label = labelWithInset(kTagInsets, "", rise, ui::Font::system(kTagFontSize), ui::TextAlignment::center);
    label->setBackgroundColor(rise.withAlpha(kTagBackgroundAlpha));
    label->layer()->setCornerRadius(kTagCornerRadius);
    label->layer()->setBorderWidth(kTagBorderWidth);
    label->setClipsToBounds(true);
    return label;
}

void PXMLabel::setU_edgeInset(const ui::EdgeInsets& inset) {
    u_edgeInset_ = inset;
    // The insets are part of the measured size, so a size worked out with the old ones no longer
    // holds.
    invalidateIntrinsicContentSize();
    sizeToFit();
}

void PXMLabel::buyStyle() { sideStyle("Deal_Buy", PXMThemeManager::sharedManager().increasePriceColor); }

void PXMLabel::sellStyle() { sideStyle("Deal_Sell", PXMThemeManager::sharedManager().decreasePriceColor); }

void PXMLabel::sideStyle(const std::string& key, const ui::Color& color) {
    setText(BundleEx::mainBundle().localizedStringForKey(key));
    setTextColor(color);
    layer()->setBorderColor(color);
    setBackgroundColor(color.withAlpha(kTagBackgroundAlpha));
}

ui::Rect PXMLabel::textRectForBounds(const ui::Rect& bounds, int numberOfLines) const {
    // Measures in the room left inside the insets, so wrapping matches what drawTextInRect has to
    // draw in. With 3 at the left and right and 2 at the top and bottom, a text measured as 20 by
    // 13 at (3, 2) gives 26 by 17 at (0, 0).
    const ui::Rect text = ui::Label::textRectForBounds(bounds.inset(u_edgeInset_), numberOfLines);
    return ui::Rect(text.x() - u_edgeInset_.left, text.y() - u_edgeInset_.top,
                    text.width() + u_edgeInset_.left + u_edgeInset_.right,
                    text.height() + u_edgeInset_.top + u_edgeInset_.bottom);
}

void PXMLabel::drawTextInRect(ui::GraphicsContext& context, const ui::Rect& rect) {
    ui::Label::drawTextInRect(context, rect.inset(u_edgeInset_));
}
