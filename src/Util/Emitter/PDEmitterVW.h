#pragma once

#include "ui/view/View.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace ui {
class Layer;
}

// The "like" feedback of the live screens: each send floats one small heart
// up from a start point to the view's top edge along a random curve,
// shrinking and fading out on its way. Layers of finished hearts are pooled
// and used again, so a steady stream of likes stops allocating once the pool
// holds as many layers as are in flight at once.
class PDEmitterVW : public ui::View {
    struct Key {};

public:
    // After this many sends the counter starts again at 0.
    static constexpr int64_t kMaxZanCount = 2147483647;

    static std::shared_ptr<PDEmitterVW> initWithFrame(const ui::Rect& frame);

    PDEmitterVW(Key, const ui::Rect& frame);

    // Side of the square picture, points.
    double emitterWidth = 30;
    // Pictures sent so far; names the animation of each.
    int64_t zanCount() const { return zanCount_; }
    void setZanCount(int64_t count) { zanCount_ = count; }
    // Layers in flight, oldest first, and finished layers ready for reuse.
    const std::vector<std::shared_ptr<ui::Layer>>& keepArray() const { return keepArray_; }
    const std::vector<std::shared_ptr<ui::Layer>>& deletArray() const { return deletArray_; }

    // From the bottom centre of the view.
    void sendUpEmitter();
    // From a point in the view.
    void sendUpEmitterWithOrign(ui::Point origin);
    // A heart's flight ended: its layer goes back to the pool.
    void animationDidStop(const std::shared_ptr<ui::Layer>& layer, bool finished);

private:
    std::shared_ptr<ui::Layer> takeLayer(ui::Point origin);
    void addFlight(ui::Layer& layer, ui::Point origin);
    // A uniform whole number from 0 to n - 1; 0 when n is 0 or less.
    int random(int n);

    int64_t zanCount_ = 0;
    std::vector<std::shared_ptr<ui::Layer>> keepArray_;
    std::vector<std::shared_ptr<ui::Layer>> deletArray_;
    std::mt19937 engine_{std::random_device{}()};
};
