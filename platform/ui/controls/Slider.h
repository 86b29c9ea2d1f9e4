#pragma once

#include "ui/controls/Control.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"

#include <map>
#include <memory>

namespace ui {

// A value between a minimum and a maximum, chosen by dragging a thumb along
// a track: the part of the track before the thumb shows in
// minimumTrackTintColor, the rest in maximumTrackTintColor. Only a touch
// that lands on the thumb moves it. A continuous slider sends valueChanged
// with every move of the thumb, another one once, when the finger lifts.
// Setting the value from code sends nothing.
class Slider : public Control {
public:
    static constexpr double kTrackHeight = 2;
    static constexpr double kThumbSize = 28;
    // How far around the thumb a touch still takes it.
    static constexpr double kThumbTouchMargin = 10;
    static constexpr double kAnimationDuration = 0.25;

    Slider();
    explicit Slider(const Rect& frame);

    double value() const { return value_; }
    // Held within the minimum and the maximum; animated, the thumb slides there.
    void setValue(double value, bool animated = false);
    double minimumValue() const { return minimumValue_; }
    // Raises the maximum and the value when they fall below.
    void setMinimumValue(double minimum);
    double maximumValue() const { return maximumValue_; }
    // Lowers the minimum and the value when they rise above.
    void setMaximumValue(double maximum);
    bool isContinuous() const { return continuous_; }
    void setContinuous(bool continuous) { continuous_ = continuous; }

    const Color& minimumTrackTintColor() const { return minimumTrackTintColor_; }
    void setMinimumTrackTintColor(const Color& color);
    const Color& maximumTrackTintColor() const { return maximumTrackTintColor_; }
    void setMaximumTrackTintColor(const Color& color);
    const Color& thumbTintColor() const { return thumbTintColor_; }
    void setThumbTintColor(const Color& color);
    // An image in place of the round thumb, per state (falling back to normal).
    ImagePtr thumbImageForState(ControlState state) const;
    void setThumbImage(ImagePtr image, ControlState state);

    // The rectangles the parts take, for subclasses that change them.
    virtual Rect trackRectForBounds(const Rect& bounds) const;
    virtual Rect thumbRectForBounds(const Rect& bounds, const Rect& trackRect, double value) const;

    Size intrinsicContentSize() const override;
    void layoutSubviews() override;
    // While a finger holds the thumb, pans of the views around it wait.
    bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;

protected:
    bool beginTracking(Point location) override;
    bool continueTracking(Point location) override;
    void endTracking(Point location) override;
    void stateDidChange() override;

private:
    void attachParts();
    void placeParts();
    Size thumbSize() const;
    double valueAt(double thumbCenterX) const;

    double value_ = 0;
    double minimumValue_ = 0;
    double maximumValue_ = 1;
    bool continuous_ = true;
    Color minimumTrackTintColor_;
    Color maximumTrackTintColor_;
    Color thumbTintColor_ = Color::white();
    std::map<ControlState, ImagePtr> thumbImages_;
    std::shared_ptr<View> minimumTrack_;
    std::shared_ptr<View> maximumTrack_;
    std::shared_ptr<ImageView> thumb_;
    // Where the finger holds the thumb, from its middle, while tracking.
    double grabOffset_ = 0;
    double valueAtTouchDown_ = 0;
};

}  // namespace ui
