/*
 * Shows a title and a value side by side on a coloured strip, in a row that grows with the value.
 * placementFor() does all the measuring for both sizeThatFits() and layoutSubviews(), so the
 * height a table is told matches the one the labels are placed in.
 */
#include "Business/Trade/VW/Close/PXMClosePositionDetailTVCL.h"

#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDetailRowSide = 15;
// Above and below a value of several lines.
constexpr double kDetailValuePadding = 10;

}  // namespace

void PXMClosePositionDetailTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    strip_ = std::make_shared<ui::View>();
    strip_->setBackgroundColor(*ui::Color::fromHex(kStripHex));
    contentView()->addSubview(strip_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(14));
    titleLabel_->setTextColor(theme.titleColor);
    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setFont(ui::Font::system(14));
    contentLabel_->setTextColor(theme.titleColor);
    contentLabel_->setTextAlignment(ui::TextAlignment::right);
    // Zero lifts the line limit; without it a long value could not wrap and the row would not
    // grow.
    contentLabel_->setNumberOfLines(0);
    strip_->addSubview(titleLabel_);
    strip_->addSubview(contentLabel_);
}

void PXMClosePositionDetailTVCL::updateTitle(const std::string& title, const std::string& content) {
    titleLabel_->setText(title);
    contentLabel_->setText(content);
    setNeedsLayout();
}

// Replaces only the value and leaves the title, so it belongs after updateTitle(), which would
// overwrite it.
void PXMClosePositionDetailTVCL::updateAttributedContent(const ui::AttributedString& content) {
    contentLabel_->setAttributedText(content);
    setNeedsLayout();
}

// Takes the cell's width, not the strip's. At 375 the strip is 345; a title 60 wide puts the value
// at 15 + 60 + 15 = 90 with 345 - 15 - 90 = 240 to wrap in.
PXMClosePositionDetailTVCL::Placement PXMClosePositionDetailTVCL::placementFor(double width) const {
    const double stripWidth = std::max(0.0, width - 2 * kDetailRowSide);
    // The title keeps its width; the value takes what is left and wraps there.
    const ui::Size title = titleLabel_->sizeThatFits({1e6, kRowHeight});
    const double titleWidth = std::min(title.width, std::max(0.0, stripWidth - 2 * kDetailRowSide));
    const double valueLeft = kDetailRowSide + titleWidth + kDetailRowSide;
    const double valueWidth = std::max(0.0, stripWidth - kDetailRowSide - valueLeft);
    const ui::Size value = valueWidth > 0 ? contentLabel_->sizeThatFits({valueWidth, 0}) : ui::Size{};
    Placement placement;
    // Rounded up so that a fractional text height is not cut off; kRowHeight is the lower bound
    // for short values.
    placement.height = std::max(kRowHeight, std::ceil(value.height + 2 * kDetailValuePadding));
    placement.title = {kDetailRowSide, (placement.height - title.height) / 2, titleWidth, title.height};
    placement.value = {valueLeft, (placement.height - value.height) / 2, valueWidth, value.height};
    return placement;
}

void PXMClosePositionDetailTVCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const Placement placement = placementFor(contentView()->bounds().size.width);
    const double stripWidth = std::max(0.0, contentView()->bounds().size.width - 2 * kDetailRowSide);
    strip_->setFrame({kDetailRowSide, 0, stripWidth, std::max(placement.height, contentView()->bounds().height())});
    titleLabel_->setFrame(placement.title);
    contentLabel_->setFrame(placement.value);
}

// Without a proposed width the current bounds supply it, as the wrapping, and so the height,
// depends on it.
ui::Size PXMClosePositionDetailTVCL::sizeThatFits(ui::Size size) const {
    const double width = size.width > 0 ? size.width : bounds().width();
    return {width, placementFor(width).height};
}
