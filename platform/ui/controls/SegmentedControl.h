#pragma once

#include "ui/controls/Control.h"
#include "ui/graphics/Color.h"
#include "ui/text/AttributedString.h"
#include "ui/text/TextAttributes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// A row of segments with titles, one of which is selected: the selected
// segment is filled with the tint colour, the others outlined by it. A tap on
// an enabled segment selects it and sends valueChanged (a momentary control
// sends it without keeping the segment shown as selected). Segments share
// the width left by those given a width of their own.
class SegmentedControl : public Control {
public:
    static constexpr int kNoSegment = -1;
    static constexpr double kHeight = 32;

    SegmentedControl();
    explicit SegmentedControl(const std::vector<std::string>& titles);

    int numberOfSegments() const { return static_cast<int>(segments_.size()); }
    // Index is held within 0 and the number of segments.
    void insertSegment(std::string title, int index);
    void removeSegment(int index);
    void removeAllSegments();
    std::optional<std::string> titleForSegment(int index) const;
    void setTitle(std::string title, int index);
    bool isEnabledForSegment(int index) const;
    void setEnabled(bool enabled, int index);
    using Control::setEnabled;
    // 0 lets the segment share the free width.
    double widthForSegment(int index) const;
    void setWidth(double width, int index);

    // kNoSegment when none is selected; an index out of range selects none.
    int selectedSegmentIndex() const { return selectedIndex_; }
    void setSelectedSegmentIndex(int index);
    bool isMomentary() const { return momentary_; }
    void setMomentary(bool momentary);

    const Color& tintColor() const { return tintColor_; }
    void setTintColor(const Color& color);
    // Title font and colour per state (normal, selected, highlighted,
    // disabled); a state's attributes go over the normal ones.
    TextAttributes titleTextAttributes(ControlState state) const;
    void setTitleTextAttributes(const TextAttributes& attributes, ControlState state);

    // Where a segment lies in the bounds.
    Rect frameForSegment(int index) const;
    // Whether the segment's title is drawn shortened, too wide for its segment.
    bool isTitleTruncated(int index) const;

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;
    void draw(GraphicsContext& context, const Rect& rect) override;

protected:
    bool beginTracking(Point location) override;
    bool continueTracking(Point location) override;
    void endTracking(Point location) override;
    void cancelTracking() override;

private:
    struct Segment {
        std::string title;
        bool enabled = true;
        double width = 0;
    };

    bool isValid(int index) const { return index >= 0 && index < numberOfSegments(); }
    int segmentAt(Point location) const;
    AttributedString titleFor(int index) const;
    void changed();

    std::vector<Segment> segments_;
    int selectedIndex_ = kNoSegment;
    int pressedIndex_ = kNoSegment;
    bool momentary_ = false;
    Color tintColor_;
    std::map<ControlState, TextAttributes> titleAttributes_;
};

}  // namespace ui
