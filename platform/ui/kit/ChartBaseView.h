#pragma once

#include "ui/event/GestureRecognizerDelegate.h"
#include "ui/view/View.h"

#include <memory>
#include <vector>

namespace ui {

class ShapeLayer;

// The base of a chart drawn with whole-view shape layers. Each drawing pass
// starts with drawChart(), which takes every handed-out layer back into an
// idle pool; shapeLayer() then hands out one of them (or a new one) sized to
// the view, on top of the view's layer. Its own tap and pan recognisers do
// nothing by themselves and recognise together with any other, so a page
// around the chart still scrolls.
class ChartBaseView : public View, public GestureRecognizerDelegate {
public:
    explicit ChartBaseView(const Rect& frame);

    std::shared_ptr<ShapeLayer> shapeLayer();
    virtual void drawChart();

    const std::vector<std::shared_ptr<ShapeLayer>>& visibleLayers() const { return visibleLayers_; }
    std::size_t idleLayerCount() const { return idleLayers_.size(); }

    bool shouldRecognizeSimultaneouslyWith(GestureRecognizer& recognizer, GestureRecognizer& other) override;

protected:
    // Installs the tap and pan recognisers; call once the view is shared.
    void installBaseGestures();

private:
    std::vector<std::shared_ptr<ShapeLayer>> visibleLayers_;
    std::vector<std::shared_ptr<ShapeLayer>> idleLayers_;
};

}  // namespace ui
