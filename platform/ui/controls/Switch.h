#pragma once

#include "ui/controls/Control.h"
#include "ui/graphics/Color.h"

#include <memory>

namespace ui {

// An on/off switch: a rounded track, coloured onTintColor while on, with a
// round thumb at the on or off end. A tap flips it; a drag puts it on the
// side where the finger leaves the thumb. Flips made by a person send
// valueChanged; setOn from code sends nothing.
class Switch : public Control {
public:
    static constexpr Size kSize{51, 31};
    static constexpr double kAnimationDuration = 0.25;

    Switch();
    explicit Switch(Point origin);

    bool isOn() const { return on_; }
    // Moves the thumb there, sliding over kAnimationDuration when animated.
    void setOn(bool on, bool animated = false);

    const Color& onTintColor() const { return onTintColor_; }
    void setOnTintColor(const Color& color);
    // The track while off.
    const Color& tintColor() const { return tintColor_; }
    void setTintColor(const Color& color);
    const Color& thumbTintColor() const { return thumbTintColor_; }
    void setThumbTintColor(const Color& color);

    // The thumb, a subview that the switch places and colours.
    const std::shared_ptr<View>& thumbView() const { return thumb_; }

    Size intrinsicContentSize() const override { return kSize; }
    Size sizeThatFits(Size) const override { return kSize; }
    void layoutSubviews() override;

protected:
    bool beginTracking(Point location) override;
    bool continueTracking(Point location) override;
    void endTracking(Point location) override;

private:
    Rect thumbFrame() const;
    // Colours and places the parts for the current value.
    void applyValue();

    bool on_ = false;
    Color onTintColor_;
    Color tintColor_;
    Color thumbTintColor_ = Color::white();
    std::shared_ptr<View> thumb_;
    Point trackingStart_;
    bool dragged_ = false;
    bool dragTurnsOn_ = false;
};

}  // namespace ui
