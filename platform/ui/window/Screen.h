#pragma once

#include "ui/controller/InterfaceOrientation.h"
#include "ui/graphics/Geometry.h"

namespace ui {

// The phone's screen: its size in points, its pixels per point and the
// parts that the sensor housing, the status bar and the home indicator keep
// from content (the safe-area insets). Sizes and insets are set for
// portrait; bounds() and safeAreaInsets() follow the interface orientation,
// so a landscape interface has the long side across.
class Screen {
public:
    static constexpr Size kDefaultSize{375, 812};
    static constexpr double kDefaultScale = 3;
    static constexpr EdgeInsets kDefaultSafeAreaInsets{44, 0, 34, 0};
    // The status bar of phones without a sensor housing, and the home
    // indicator's inset in landscape.
    static constexpr double kClassicStatusBarHeight = 20;
    static constexpr double kLandscapeHomeIndicatorInset = 21;

    static Screen& main();

    // Origin zero, in the current orientation.
    Rect bounds() const;
    // The sides of the screen whatever the orientation: the width and height
    // of a portrait screen, for layouts that keep their size when it turns.
    double shorterSide() const;
    double longerSide() const;
    double scale() const { return scale_; }
    EdgeInsets safeAreaInsets() const;
    InterfaceOrientation interfaceOrientation() const { return orientation_; }

    Size portraitSize() const { return portraitSize_; }
    void setPortraitSize(Size size) { portraitSize_ = size; }
    void setScale(double scale) { scale_ = scale; }
    const EdgeInsets& portraitSafeAreaInsets() const { return portraitInsets_; }
    void setPortraitSafeAreaInsets(const EdgeInsets& insets) { portraitInsets_ = insets; }
    // Set by the application when its windows turn (Application::setInterfaceOrientation).
    void setInterfaceOrientation(InterfaceOrientation orientation) { orientation_ = orientation; }

    // Back to the default phone in portrait.
    void restoreDefaults();

private:
    Screen() = default;

    Size portraitSize_ = kDefaultSize;
    double scale_ = kDefaultScale;
    EdgeInsets portraitInsets_ = kDefaultSafeAreaInsets;
    InterfaceOrientation orientation_ = InterfaceOrientation::portrait;
};

}  // namespace ui
