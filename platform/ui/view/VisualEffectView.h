#pragma once

#include "ui/view/View.h"

namespace ui {

// A pane that blurs what lies under it and darkens it, as the platform's
// dark blur effect does. Its own subviews are drawn sharp on top. The
// backdrop is what the window has drawn below the pane in this frame; a
// pane drawn where no backdrop can be read (into a cached picture) shows
// the dark tint alone.
class VisualEffectView : public View {
public:
    // Blur radius in points and the tint laid over the blurred backdrop.
    static constexpr double kDarkBlurRadius = 20;
    static constexpr double kDarkTintAlpha = 0.55;

    VisualEffectView();
    explicit VisualEffectView(const Rect& frame);

    void draw(GraphicsContext& context, const Rect& rect) override;
};

}  // namespace ui
