#pragma once

// A host's kept picture of a view for benchmarks, drawn frame after frame as
// a window draws: each frame repaints only what changed since the last
// (host::RetainedFrame), at the screen's scale. A benchmark that draws a
// screen both whole (BenchSurface) and this way shows the two figures of
// one run side by side.
#include "host/RetainedFrame.h"
#include "host/RootViewSurface.h"
#include "ui/view/Renderer.h"
#include "ui/view/View.h"

#include <memory>

class BenchKeptFrame {
public:
    explicit BenchKeptFrame(std::shared_ptr<ui::View> view, double scale = ui::Renderer::kScreenScale)
        : surface_(std::move(view)), frame_(surface_.size(), scale) {}

    // Repaints what changed; answers the device pixels repainted.
    double draw() {
        double pixels = 0;
        for (const ui::Rect& rect : frame_.update(surface_).pixels) pixels += rect.width() * rect.height();
        return pixels;
    }

private:
    host::RootViewSurface surface_;
    host::RetainedFrame frame_;
};
