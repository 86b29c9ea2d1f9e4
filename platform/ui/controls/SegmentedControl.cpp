/*
 * Draws a row of titled segments in one view, without a subview per segment, and turns touches
 * into a selection. Drawing, hit testing and the truncation check take their geometry from
 * frameForSegment, so they agree on where a segment lies. Edits that can alter the natural width
 * go through changed, which renews both size and picture, while selection and tint only ask for a
 * redraw. During a touch only pressedIndex_ moves; endTracking commits it to selectedIndex_ and is
 * the one place that sends valueChanged.
 */
#include "ui/controls/SegmentedControl.h"

#include "ui/controls/SystemColor.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/text/TextLayout.h"
#include "ui/text/TextLayoutCache.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double kCornerRadius = 4;
constexpr double kTitlePadding = 12;
constexpr double kPressedAlpha = 0.15;
constexpr double kSegmentTitleFontSize = 13;

}  // namespace

SegmentedControl::SegmentedControl() : SegmentedControl(std::vector<std::string>{}) {}

SegmentedControl::SegmentedControl(const std::vector<std::string>& titles)
    : Control(Rect(0, 0, 0, kHeight)), tintColor_(SystemColor::blue()) {
    for (const std::string& title : titles) segments_.push_back({title});
    // The picture is computed from the bounds, so a resize needs a new drawing and not a stretched
    // old one.
    setContentMode(ContentMode::redraw);
    // Comes after the segments are filled in, because the width is measured from their titles.
    setFrame({0, 0, intrinsicContentSize().width, kHeight});
}

void SegmentedControl::insertSegment(std::string title, int index) {
    index = std::clamp(index, 0, numberOfSegments());
    segments_.insert(segments_.begin() + index, Segment{std::move(title)});
    // Keeps the same segment selected: with 1 selected, inserting at 0 or 1 moves the selection to
    // 2, inserting at 2 leaves it. The clamped index is at least 0, so kNoSegment (-1) is not
    // shifted.
    if (selectedIndex_ >= index) ++selectedIndex_;
    changed();
}

void SegmentedControl::removeSegment(int index) {
    if (!isValid(index)) return;
    segments_.erase(segments_.begin() + index);
    // Removing the selected segment leaves none selected instead of passing the selection to a
    // neighbour. With 3 selected, removing 1 makes it 2. No valueChanged is sent.
    if (selectedIndex_ == index)
        selectedIndex_ = kNoSegment;
    else if (selectedIndex_ > index)
        --selectedIndex_;
    changed();
}

void SegmentedControl::removeAllSegments() {
    segments_.clear();
    selectedIndex_ = kNoSegment;
    changed();
}

std::optional<std::string> SegmentedControl::titleForSegment(int index) const {
    return isValid(index) ? std::optional(segments_[static_cast<std::size_t>(index)].title) : std::nullopt;
}

void SegmentedControl::setTitle(std::string title, int index) {
    if (!isValid(index) || segments_[static_cast<std::size_t>(index)].title == title) return;
    segments_[static_cast<std::size_t>(index)].title = std::move(title);
    changed();
}

// False for an index out of range, kNoSegment included; the touch methods rely on this to pass on
// the result of segmentAt unchecked.
bool SegmentedControl::isEnabledForSegment(int index) const {
    return isValid(index) && segments_[static_cast<std::size_t>(index)].enabled;
}

void SegmentedControl::setEnabled(bool enabled, int index) {
    if (!isValid(index)) return;
    segments_[static_cast<std::size_t>(index)].enabled = enabled;
    setNeedsDisplay();
}

double SegmentedControl::widthForSegment(int index) const {
    return isValid(index) ? segments_[static_cast<std::size_t>(index)].width : 0;
}

void SegmentedControl::setWidth(double width, int index) {
    if (!isValid(index)) return;
    // A negative width becomes 0, which returns the segment to sharing the free width.
    segments_[static_cast<std::size_t>(index)].width = std::max(width, 0.0);
    changed();
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
    const auto value = isValid(index) ? index : kNoSegment;
    if (value == selectedIndex_) return;
    selectedIndex_ = value;
    setNeedsDisplay();
}

void SegmentedControl::setMomentary(bool momentary) {
    if (momentary_ == momentary) return;
    momentary_ = momentary;
    setNeedsDisplay();
}

void SegmentedControl::setTintColor(const Color& color) {
    if (tintColor_ == color) return;
    tintColor_ = color;
    setNeedsDisplay();
}

// Built in layers: the defaults for the state, then the attributes set for normal, then those set
// for this state. A colour set for normal therefore also replaces the default white of a selected
// title and the gray of a disabled one, unless that state has its own. Disabled is tested after
// selected, so gray wins when a state holds both.
TextAttributes SegmentedControl::titleTextAttributes(ControlState state) const {
    TextAttributes attributes{.font = Font::system(kSegmentTitleFontSize), .foregroundColor = tintColor_};
    if (hasState(state, ControlState::selected)) attributes.foregroundColor = Color::white();
    if (hasState(state, ControlState::disabled)) attributes.foregroundColor = SystemColor::gray();
    if (const auto normal = titleAttributes_.find(ControlState::normal); normal != titleAttributes_.end()) {
        attributes.merge(normal->second);
    }
    if (const auto own = titleAttributes_.find(state); own != titleAttributes_.end()) attributes.merge(own->second);
    return attributes;
}

void SegmentedControl::setTitleTextAttributes(const TextAttributes& attributes, ControlState state) {
    if (const auto own = titleAttributes_.find(state); own != titleAttributes_.end() && own->second == attributes) return;
    titleAttributes_[state] = attributes;
    // Attributes can bring another font, and with it another natural width, so a redraw alone
    // would not do.
    changed();
}

void SegmentedControl::changed() {
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

// Geometry

Rect SegmentedControl::frameForSegment(int index) const {
    if (!isValid(index)) return {};
    double fixed = 0;
    int shared = 0;
    for (const Segment& segment : segments_) {
        fixed += segment.width;
        if (segment.width == 0) ++shared;
    }
    // Bounds 300 wide with widths 60, 0 and 0 leave 240 for two segments, 120 each, so the last
    // one starts at 180. When the fixed widths exceed the bounds, shared segments shrink to 0;
    // when no segment shares, leftover room stays empty at the right.
    const double sharedWidth = shared > 0 ? std::max(bounds().width() - fixed, 0.0) / shared : 0;
    double x = bounds().x();
    for (int i = 0; i < index; ++i) {
        const double width = segments_[static_cast<std::size_t>(i)].width;
        x += width > 0 ? width : sharedWidth;
    }
    const double width = segments_[static_cast<std::size_t>(index)].width;
    return {x, bounds().y(), width > 0 ? width : sharedWidth, bounds().height()};
}

bool SegmentedControl::isTitleTruncated(int index) const {
    if (!isValid(index)) return false;
    // Asks for the same one line layout as draw does, so the answer matches what is shown.
    return TextLayoutCache::shared()
        .layout(titleFor(index), {frameForSegment(index).width(), TextLayout::unlimited}, 1,
                LineBreakMode::truncatingTail)
        ->isTruncated();
}

int SegmentedControl::segmentAt(Point location) const {
    for (int i = 0; i < numberOfSegments(); ++i) {
        if (frameForSegment(i).contains(location)) return i;
    }
    // Reached for a point outside the row or in leftover room that no segment covers.
    return kNoSegment;
}

AttributedString SegmentedControl::titleFor(int index) const {
    ControlState state = ControlState::normal;
    if (index == selectedIndex_ && !momentary_) state = ControlState::selected;
    // Replaces the selected state instead of adding to it, so a disabled segment that is selected
    // takes its title attributes from disabled alone. The index has to be valid, as the title is
    // read without a check.
    if (!isEnabled() || !isEnabledForSegment(index)) state = ControlState::disabled;
    return AttributedString(segments_[static_cast<std::size_t>(index)].title, titleTextAttributes(state));
}

Size SegmentedControl::intrinsicContentSize() const {
    // Shared segments are as wide as the widest title needs.
    double widest = 0;
    double fixed = 0;
    int shared = 0;
    for (int i = 0; i < numberOfSegments(); ++i) {
        const Segment& segment = segments_[static_cast<std::size_t>(i)];
        if (segment.width > 0) {
            fixed += segment.width;
            continue;
        }
        ++shared;
        // Titles 40 and 70 wide beside a segment fixed at 50 give 70 + 24 = 94 for each shared
        // segment, 50 + 2 * 94 = 238 in all.
        widest = std::max(widest, TextLayout(titleFor(i)).size().width + 2 * kTitlePadding);
    }
    return {fixed + widest * shared, kHeight};
}

Size SegmentedControl::sizeThatFits(Size) const { return intrinsicContentSize(); }

void SegmentedControl::draw(GraphicsContext& context, const Rect&) {
    // A stroke spreads to both sides of its path, so the outline is moved in by half a unit to
    // leave room for the outer side.
    const Rect outline = bounds().insetBy(0.5, 0.5);
    const BezierPath shape = BezierPath::roundedRect(outline, kCornerRadius);
    context.saveGState();
    // Keeps the square fills of the end segments inside the rounded corners. The clip is lifted
    // again before the outline is stroked.
    context.clipTo(BezierPath::roundedRect(bounds(), kCornerRadius));
    for (int i = 0; i < numberOfSegments(); ++i) {
        const Rect segment = frameForSegment(i);
        if (i == selectedIndex_ && !momentary_) {
            context.setFillColor(tintColor_);
            context.fillRect(segment);
        } else if (i == pressedIndex_) {
            context.setFillColor(tintColor_.withAlpha(kPressedAlpha));
            context.fillRect(segment);
        }
        // Each segment after the first draws the line at its left edge, centred on the boundary:
        // at x 100 it covers 99.5 to 100.5. It comes after both neighbouring fills, so neither
        // paints over it.
        if (i > 0) {
            context.setFillColor(tintColor_);
            context.fillRect({segment.x() - 0.5, segment.y(), 1, segment.height()});
        }
        // Titles are drawn again on every frame, mostly unchanged: their
        // layouts come from the shared cache.
        const auto title = TextLayoutCache::shared().layout(titleFor(i), {segment.width(), TextLayout::unlimited}, 1,
                                                            LineBreakMode::truncatingTail);
        const Size size = title->size();
        title->draw(context.cairo(), {segment.x() + (segment.width() - size.width) / 2,
                                      segment.y() + (segment.height() - size.height) / 2});
    }
    context.restoreGState();
    context.setStrokeColor(tintColor_);
    context.stroke(shape);
}

// Touches

bool SegmentedControl::beginTracking(Point location) {
    const int index = segmentAt(location);
    // A touch on a disabled segment, or on none, leaves nothing pressed and is refused by the
    // return value.
    pressedIndex_ = isEnabledForSegment(index) ? index : kNoSegment;
    setNeedsDisplay();
    return pressedIndex_ != kNoSegment;
}

bool SegmentedControl::continueTracking(Point location) {
    const int index = segmentAt(location);
    pressedIndex_ = isEnabledForSegment(index) ? index : kNoSegment;
    setNeedsDisplay();
    // Tracking goes on even with the finger off every enabled segment, so sliding back highlights
    // again, and the touch may end on another segment than it began on.
    return true;
}

void SegmentedControl::endTracking(Point location) {
    const int index = segmentAt(location);
    // Cleared before the early returns below, so the highlight goes away even when nothing gets
    // selected.
    pressedIndex_ = kNoSegment;
    setNeedsDisplay();
    if (!isEnabledForSegment(index)) return;
    // A tap on the segment already selected sends nothing, but a momentary control sends for every
    // tap, the same segment included.
    if (index == selectedIndex_ && !momentary_) return;
    selectedIndex_ = index;
    // Sent last, so a handler already reads the new selectedSegmentIndex.
    sendActionsForControlEvents(ControlEvents::valueChanged);
}

void SegmentedControl::cancelTracking() {
    pressedIndex_ = kNoSegment;
    setNeedsDisplay();
}

}  // namespace ui
