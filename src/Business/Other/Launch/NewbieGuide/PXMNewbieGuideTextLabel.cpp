/*
 * Measures and draws a padded text bubble. The factory calls initWithText, which stores the text
 * before p_setupViews styles and measures it. That measured size later serves fittedSize, while
 * heightForTextWidth measures afresh for the width it is given.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "Extension/NSString+TextSize.h"
#include "ui/view/Layer.h"

#include <limits>

namespace {

constexpr uint32_t kBubbleTextColor = 0x010101;
constexpr double kBubbleTextAlpha = 0.9;
constexpr uint32_t kBubbleBackground = 0xF1F5FF;
// The wrapped text's extra point, on top of the two margins.
constexpr double kBubbleWrappedExtra = 1;

}  // namespace

void PXMNewbieGuideTextLabel::initWithText(std::string text) {
    setText(std::move(text));
    contentEdgeInset_ = {kInset, kInset, kInset, kInset};
    p_setupViews();
}

void PXMNewbieGuideTextLabel::p_setupViews() {
    setTextColor(ui::Color::fromRgbValue(kBubbleTextColor, kBubbleTextAlpha));
    setFont(ui::Font::system(kFontSize * PXMNewbieGuideTool::scale()));
    setNumberOfLines(0);
    setBackgroundColor(ui::Color::fromRgbValue(kBubbleBackground));
    layer()->setCornerRadius(kCornerRadius);
    setClipsToBounds(true);
    setTextAlignment(ui::TextAlignment::center);
    // Measuring comes after the text and font are set, since both decide the size. The result is
    // kept because layout may change the frame later.
    sizeToFit();
    textSize_ = frame().size;
}

void PXMNewbieGuideTextLabel::setContentEdgeInset(const ui::EdgeInsets& inset) {
    if (inset == contentEdgeInset_) return;
    contentEdgeInset_ = inset;
    setNeedsDisplay();
}

ui::Size PXMNewbieGuideTextLabel::fittedSize() const {
    // Text measured at 80 by 17 gives a bubble of 90 by 27.
    return {textSize_.width + 2 * kInset, textSize_.height + 2 * kInset};
}

double PXMNewbieGuideTextLabel::heightForTextWidth(double width) const {
    const double unlimited = std::numeric_limits<double>::max();
    // The width is that of the text without margins, so a bubble 160 wide passes 150. Height is
    // left unbounded so that only the width causes wrapping; text 34 high gives 34 + 1 + 10 = 45.
    return boundingRectWithfont(text(), font(), {width, unlimited}).height + kBubbleWrappedExtra + 2 * kInset;
}

void PXMNewbieGuideTextLabel::drawTextInRect(ui::GraphicsContext& context, const ui::Rect& rect) {
    const ui::EdgeInsets& inset = contentEdgeInset_;
    // With insets of 5, a 100 by 45 rectangle at the origin leaves 90 by 35 for the text, starting
    // at (5, 5).
    ui::Label::drawTextInRect(context, {rect.x() + inset.left, rect.y() + inset.top,
                                        rect.width() - inset.left - inset.right,
                                        rect.height() - inset.top - inset.bottom});
}
