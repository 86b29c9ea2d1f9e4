/*
 * Places views one after another by computing their frames from a list and a few settings. A
 * change to either goes through arrangeChanged, which asks for a new measurement and a new layout.
 * layoutSubviews then leaves out hidden views, has lengthsFor share the room along the axis and
 * walks the line setting frames. intrinsicContentSize measures with the same lengthOf and
 * breadthOf, so both agree on what a view needs. The arranged list is separate from the subviews:
 * a view can stay a subview without standing in the line.
 */
#include "ui/controls/StackView.h"

#include <algorithm>
#include <numeric>

namespace ui {

namespace {

// Lengths along the axis and breadths across it, for either axis.
double along(Size size, StackView::Axis axis) { return axis == StackView::Axis::horizontal ? size.width : size.height; }
double across(Size size, StackView::Axis axis) {
    return axis == StackView::Axis::horizontal ? size.height : size.width;
}

Rect frameFor(StackView::Axis axis, double position, double length, double crossPosition, double breadth) {
    if (axis == StackView::Axis::horizontal) return {position, crossPosition, length, breadth};
    return {crossPosition, position, breadth, length};
}

// Takes a shortage from the last lengths first, none going below zero.
void shrinkFromTheEnd(std::vector<double>& lengths, double shortage) {
    // Lengths 50, 80 and 60 with a shortage of 70 become 50, 70 and 0. A shortage above their sum
    // leaves them all at zero, and the rest of it is dropped.
    for (auto it = lengths.rbegin(); it != lengths.rend() && shortage > 0; ++it) {
        const double taken = std::min(*it, shortage);
        *it -= taken;
        shortage -= taken;
    }
}

}  // namespace

StackView::StackView() : StackView(Rect()) {}

StackView::StackView(const Rect& frame) : View(frame) {}

void StackView::addArrangedSubview(std::shared_ptr<View> view) {
    insertArrangedSubview(std::move(view), arranged_.size());
}

void StackView::insertArrangedSubview(std::shared_ptr<View> view, std::size_t index) {
    if (!view) return;
    // Erasing first makes a second insertion a move, so a view never stands in the line twice. The
    // index then counts in the shortened list: moving A to index 2 in A, B, C gives B, C, A. An
    // index past the end appends.
    std::erase(arranged_, view);
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(std::min(index, arranged_.size())), view);
    // Without a shared owner, as during construction, the stack can't be a superview yet;
    // layoutSubviews adds the view later.
    if (view->superview().get() != this && !weak_from_this().expired()) addSubview(view);
    arrangeChanged();
}

void StackView::removeArrangedSubview(const View* view) {
    std::erase_if(arranged_, [view](const auto& arranged) { return arranged.get() == view; });
    arrangeChanged();
}

void StackView::willRemoveSubview(View* subview) {
    View::willRemoveSubview(subview);
    // If the view stayed in the line, the next layoutSubviews would add it straight back as a
    // subview.
    removeArrangedSubview(subview);
}

void StackView::setAxis(Axis axis) {
    axis_ = axis;
    arrangeChanged();
}

void StackView::setDistribution(Distribution distribution) {
    distribution_ = distribution;
    arrangeChanged();
}

void StackView::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    arrangeChanged();
}

void StackView::setSpacing(double spacing) {
    spacing_ = spacing;
    arrangeChanged();
}

void StackView::setLayoutMargins(const EdgeInsets& margins) {
    if (layoutMargins_ == margins) return;
    layoutMargins_ = margins;
    arrangeChanged();
}

void StackView::setLayoutMarginsRelativeArrangement(bool relative) {
    marginsRelative_ = relative;
    arrangeChanged();
}

void StackView::arrangeChanged() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

// Measuring

std::vector<std::shared_ptr<View>> StackView::visibleViews() const {
    std::vector<std::shared_ptr<View>> visible;
    std::copy_if(arranged_.begin(), arranged_.end(), std::back_inserter(visible),
                 [](const auto& view) { return !view->isHidden(); });
    return visible;
}

EdgeInsets StackView::margins() const { return marginsRelative_ ? layoutMargins_ : EdgeInsets{}; }

double StackView::lengthOf(const View& view) const { return std::max(along(view.intrinsicContentSize(), axis_), 0.0); }

double StackView::breadthOf(const View& view) const {
    const double intrinsic = across(view.intrinsicContentSize(), axis_);
    return intrinsic != kNoIntrinsicMetric ? intrinsic : across(view.frame().size, axis_);
}

// Needs at least one view, since it divides by the count and indexes the last entry;
// layoutSubviews returns early for an empty line. Room is what the gaps leave: 320 available with
// spacing 10 and three views gives 300.
std::vector<double> StackView::lengthsFor(const std::vector<std::shared_ptr<View>>& views, double available) const {
    const auto count = static_cast<double>(views.size());
    const double room = available - spacing_ * (count - 1);
    std::vector<double> lengths;
    for (const auto& view : views) lengths.push_back(lengthOf(*view));
    const double total = std::accumulate(lengths.begin(), lengths.end(), 0.0);

    switch (distribution_) {
        case Distribution::fillEqually:
            std::fill(lengths.begin(), lengths.end(), std::max(room, 0.0) / count);
            break;
        case Distribution::fillProportionally:
            // Sizes 50 and 100 in a room of 300 become 100 and 200. When no view has a length
            // there is no ratio to keep, so the views share equally and nothing is divided by
            // zero.
            for (double& length : lengths) length = total > 0 ? length / total * std::max(room, 0.0) : room / count;
            break;
        case Distribution::fill: {
            if (room >= total) {
                const auto flexible = std::find_if(views.begin(), views.end(), [this](const auto& view) {
                    return along(view->intrinsicContentSize(), axis_) == kNoIntrinsicMetric;
                });
                // Sizes 50, 80 and 60 in a room of 300 leave 110 free; with no flexible view, the
                // last one grows to 170.
                const auto index = flexible != views.end() ? flexible - views.begin() : std::ssize(views) - 1;
                lengths[static_cast<std::size_t>(index)] += room - total;
            } else {
                shrinkFromTheEnd(lengths, total - room);
            }
            break;
        }
        case Distribution::equalSpacing:
            // Spare room isn't handed out here; layoutSubviews turns it into wider gaps.
            if (room < total) shrinkFromTheEnd(lengths, total - room);
            break;
    }
    return lengths;
}

Size StackView::intrinsicContentSize() const {
    const auto views = visibleViews();
    double length = 0;
    double breadth = 0;
    for (const auto& view : views) {
        length += lengthOf(*view);
        breadth = std::max(breadth, breadthOf(*view));
    }
    // The check keeps size() - 1 from wrapping round on an empty line, whose size is then just the
    // margins.
    if (!views.empty()) length += spacing_ * static_cast<double>(views.size() - 1);
    const EdgeInsets m = margins();
    const Size size = axis_ == Axis::horizontal ? Size{length, breadth} : Size{breadth, length};
    return {size.width + m.left + m.right, size.height + m.top + m.bottom};
}

Size StackView::sizeThatFits(Size) const { return intrinsicContentSize(); }

// Layout

void StackView::layoutSubviews() {
    View::layoutSubviews();
    for (const auto& view : arranged_) {
        if (view->superview().get() != this) addSubview(view);
    }
    const auto views = visibleViews();
    if (views.empty()) return;
    const Rect area = bounds().inset(margins());
    const bool horizontal = axis_ == Axis::horizontal;
    const double start = horizontal ? area.x() : area.y();
    const double crossStart = horizontal ? area.y() : area.x();
    const double available = along(area.size, axis_);
    const double crossAvailable = across(area.size, axis_);

    const std::vector<double> lengths = lengthsFor(views, available);
    double gap = spacing_;
    if (distribution_ == Distribution::equalSpacing && views.size() > 1) {
        const double used = std::accumulate(lengths.begin(), lengths.end(), 0.0);
        // Three views taking 190 of 320 get gaps of (320 - 190) / 2 = 65.
        gap = std::max(spacing_, (available - used) / static_cast<double>(views.size() - 1));
    }

    double position = start;
    for (std::size_t i = 0; i < views.size(); ++i) {
        double breadth = crossAvailable;
        double crossPosition = crossStart;
        if (alignment_ != Alignment::fill) {
            // A view broader than the stack is cut to it, so the offsets below can't turn
            // negative. With 100 across and a breadth of 40, center moves the view by 30 and
            // trailing by 60.
            breadth = std::min(breadthOf(*views[i]), crossAvailable);
            if (alignment_ == Alignment::center) crossPosition += (crossAvailable - breadth) / 2;
            if (alignment_ == Alignment::trailing) crossPosition += crossAvailable - breadth;
        }
        views[i]->setFrame(frameFor(axis_, position, lengths[i], crossPosition, breadth));
        position += lengths[i] + gap;
    }
}

}  // namespace ui
