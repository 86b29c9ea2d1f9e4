/*
 * Lays out and measures a section header or footer made of a content view, an optional background
 * behind it and a text label created on demand. Setters only change the view tree and request
 * layout; layoutSubviews then assigns the frames. Measuring uses the same margins as layout, so
 * text gets the width it was measured for.
 */
#include "ui/table/TableViewHeaderFooterView.h"

#include "ui/controls/Label.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/table/ContentFitting.h"
#include "ui/text/Font.h"
#include "ui/view/Renderer.h"

#include <algorithm>
#include <cmath>

namespace ui {

TableViewHeaderFooterView::TableViewHeaderFooterView(std::string reuseIdentifier)
    : View(Rect(0, 0, 320, 28)), reuseIdentifier_(std::move(reuseIdentifier)) {
    contentView_ = std::make_shared<View>(bounds());
    addSubview(contentView_);
}

// Even reading the label through this creates it, so the other methods test textLabel_ directly.
// Its frame is set only in layoutSubviews, hence the layout request.
const std::shared_ptr<Label>& TableViewHeaderFooterView::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>();
        textLabel_->setFont(Font::system(13));
        textLabel_->setTextColor(Color::rgb255(109, 109, 114));
        textLabel_->setNumberOfLines(0);
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

void TableViewHeaderFooterView::setBackgroundView(std::shared_ptr<View> view) {
    if (backgroundView_ == view) return;
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    // Index 0 puts it behind the content view, which would otherwise be covered.
    if (backgroundView_) insertSubview(backgroundView_, 0);
    setNeedsLayout();
}

void TableViewHeaderFooterView::layoutSubviews() {
    View::layoutSubviews();
    const Rect bounds = this->bounds();
    contentView_->setFrame(bounds);
    if (backgroundView_) backgroundView_->setFrame(bounds);
    if (textLabel_) {
        // Clamped at zero for views smaller than the margins: a width of 20 would give 20 - 32 =
        // -12.
        textLabel_->setFrame({kHorizontalMargin, kVerticalPadding,
                              std::max(0.0, bounds.width() - 2 * kHorizontalMargin),
                              std::max(0.0, bounds.height() - 2 * kVerticalPadding)});
    }
}

// Tries the content view's constraints first, then the label's text, then the current height. The
// proposed height is never read, and a width of zero or less is replaced by the current one.
Size TableViewHeaderFooterView::sizeThatFits(Size size) const {
    const double width = size.width > 0 ? size.width : bounds().width();
    if (const auto constrained = constrainedContentSize(*contentView_, {width, 0}, LayoutPriority::required,
                                                        LayoutPriority::fittingSizeLevel)) {
        return {width, constrained->height};
    }
    if (!textLabel_ || textLabel_->text().empty()) return {width, bounds().height()};
    const double textWidth = std::max(1.0, width - 2 * kHorizontalMargin);
    const double text = textLabel_->sizeThatFits({textWidth, 0}).height;
    const double scale = Renderer::kScreenScale;
    // Rounds up to a whole pixel so the text isn't clipped: at a scale of 2, 16.3 + 12 = 28.3
    // becomes 57 / 2 = 28.5.
    return {width, std::ceil((text + 2 * kVerticalPadding) * scale) / scale};
}

}  // namespace ui
