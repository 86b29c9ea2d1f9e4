/*
 * Builds one plain view per action and lays them out from the right edge leftwards to fill
 * whatever width the view has. The actions, buttons and natural widths are parallel lists, filled
 * once in the constructor and matched by index afterwards. A button's natural width is measured
 * when it is made; buttonWidth then derives the current width from it, the view's bounds and the
 * expanded flag, and layoutSubviews applies the result.
 */
#include "ui/table/TableSwipeActionsView.h"

#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/text/Font.h"

#include <algorithm>
#include <numeric>

namespace ui {

TableSwipeActionsView::TableSwipeActionsView(std::vector<std::shared_ptr<ContextualAction>> actions)
    : actions_(std::move(actions)) {
    setClipsToBounds(true);
    for (const auto& action : actions_) {
        auto button = makeButton(*action);
        naturalWidths_.push_back(button->frame().width());
        buttons_.push_back(button);
    }
    // The first action sits at the trailing edge, so it goes on top.
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) addSubview(*it);
    // The first action's color fills any part of the view that no button covers.
    if (!actions_.empty()) setBackgroundColor(actions_.front()->backgroundColor());
}

// The frame only carries the natural width to the constructor; the height stays 0 until layout.
// The tags 1 and 2 are how layoutSubviews finds the image and the title again. A title 60 wide
// gives a button of 90, while one 30 wide would give 60 and is raised to the minimum of 74.
std::shared_ptr<View> TableSwipeActionsView::makeButton(const ContextualAction& action) const {
    auto button = std::make_shared<View>();
    button->setBackgroundColor(action.backgroundColor());
    button->setClipsToBounds(true);
    double width = kMinimumButtonWidth;
    if (action.image()) {
        auto image = std::make_shared<ImageView>(action.image());
        image->setTag(1);
        button->addSubview(image);
        width = std::max(width, image->sizeThatFits({}).width + 2 * kButtonPadding);
    }
    if (!action.title().empty()) {
        auto title = std::make_shared<Label>();
        title->setText(action.title());
        title->setFont(Font::system(15, FontWeight::medium));
        title->setTextColor(Color::white());
        title->setTextAlignment(TextAlignment::center);
        title->setTag(2);
        button->addSubview(title);
        width = std::max(width, title->sizeThatFits({1000, 0}).width + 2 * kButtonPadding);
    }
    button->setFrame({0, 0, width, 0});
    return button;
}

double TableSwipeActionsView::preferredWidth() const {
    return std::accumulate(naturalWidths_.begin(), naturalWidths_.end(), 0.0);
}

void TableSwipeActionsView::setFirstActionExpanded(bool expanded) {
    if (firstActionExpanded_ == expanded) return;
    firstActionExpanded_ = expanded;
    // Only marks the layout as needed; the buttons keep their frames until layoutSubviews runs.
    setNeedsLayout();
}

// With natural widths 74 and 90, a view 82 wide gives 37 and 45, and one 200 wide gives 110 and
// 90. Once the first action is expanded, it gets 200 and the other 0.
double TableSwipeActionsView::buttonWidth(std::size_t index) const {
    const double width = bounds().width();
    if (firstActionExpanded_) return index == 0 ? width : 0;
    const double preferred = preferredWidth();
    // Without buttons there is no width to share, and the division below would be by zero.
    if (preferred <= 0) return 0;
    // Wider than needed: the first action takes the extra.
    if (width > preferred) return naturalWidths_[index] + (index == 0 ? width - preferred : 0);
    return naturalWidths_[index] * width / preferred;
}

void TableSwipeActionsView::layoutSubviews() {
    View::layoutSubviews();
    const Rect bounds = this->bounds();
    // The right edge of the next button; each one placed moves it left by its own width.
    double right = bounds.width();
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        const double width = buttonWidth(index);
        const auto& button = buttons_[index];
        button->setFrame({right - width, 0, width, bounds.height()});
        right -= width;
        // The content keeps its own width, centred on the button's natural
        // place, so that it slides out with the button instead of squeezing.
        const double natural = naturalWidths_[index];
        // For a button stretched from 74 to 110 the content starts at 18. For one narrower than
        // its natural width it starts at 0, and the button clips what does not fit.
        const double contentX = std::max(0.0, width - natural) / 2;
        const auto image = button->viewWithTag(1);
        const auto title = button->viewWithTag(2);
        const double imageHeight = image ? image->sizeThatFits({}).height : 0;
        // The cast holds because makeButton gives tag 2 to labels only.
        const double titleHeight =
            title ? std::static_pointer_cast<Label>(title)->sizeThatFits({natural, 0}).height : 0;
        const double gap = image && title ? 4 : 0;
        // Image and title are centred as one block. In a height of 60, an image of 24, the gap of
        // 4 and a title of 18 start at 7, which puts the title at 35.
        double y = (bounds.height() - imageHeight - gap - titleHeight) / 2;
        if (image) {
            const Size size = image->sizeThatFits({});
            image->setFrame({contentX + (natural - size.width) / 2, y, size.width, size.height});
            y += size.height + gap;
        }
        if (title) title->setFrame({contentX, y, natural, titleHeight});
    }
}

std::shared_ptr<ContextualAction> TableSwipeActionsView::actionAtPoint(Point point,
                                                                       std::shared_ptr<View>* button) const {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        // Frames are those of the last layout. The button output is written only on a hit, so the
        // caller's pointer stays as it was when null is returned.
        if (!buttons_[index]->frame().contains(point)) continue;
        if (button) *button = buttons_[index];
        return actions_[index];
    }
    return nullptr;
}

}  // namespace ui
