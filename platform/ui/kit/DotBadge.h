#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/view/View.h"

#include <memory>

namespace ui {

class Label;
class LayoutConstraint;

// A round dot without a number that marks a view (a button, a label, an
// image) as having something new. It is a subview of the view it marks,
// its centre held at an offset from that view's top-right corner, so it
// follows the view wherever layout takes it; it takes no touches, so a tap
// on it reaches the marked view. It starts shown; show() and hide() switch
// it. Create with attach(), or attachAfterText() for a label wider than its
// text (a table cell's own labels span the cell).
class DotBadge : public View {
    struct Key {};

public:
    // Puts a dot of that diameter and colour on target, its centre offset
    // from target's top-right corner (x to the right, y downwards).
    static std::shared_ptr<DotBadge> attach(View& target, double diameter, const Color& color, Point offset);
    // The same, measured from the end of the label's text at its top; call
    // followText() after each change of the text.
    static std::shared_ptr<DotBadge> attachAfterText(Label& label, double diameter, const Color& color,
                                                     Point offset);
    DotBadge(Key, double diameter, const Color& color);

    void show() { setHidden(false); }
    void hide() { setHidden(true); }
    bool isShown() const { return !isHidden(); }
    // Moves a dot put after a label's text to the end of its present text.
    void followText();

private:
    std::weak_ptr<Label> label_;
    std::shared_ptr<LayoutConstraint> centerX_;
    double offsetX_ = 0;
};

}  // namespace ui
