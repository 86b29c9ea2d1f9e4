/*
 * Recycles view-sized shape layers between drawing passes by moving them between a visible and an
 * idle list. drawChart() has to run before the first shapeLayer() of a pass; otherwise the layers
 * of the previous pass stay attached and the new ones stack on top.
 */
#include "ui/kit/ChartBaseView.h"

#include "ui/event/PanGestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/view/ShapeLayer.h"

namespace ui {

ChartBaseView::ChartBaseView(const Rect& frame) : View(frame) {}

std::shared_ptr<ShapeLayer> ChartBaseView::shapeLayer() {
    std::shared_ptr<ShapeLayer> layer;
    if (idleLayers_.empty()) {
        layer = std::make_shared<ShapeLayer>();
    } else {
        // Only the frame is set again on a reused layer, so the caller must set everything else it
        // relies on.
        layer = std::move(idleLayers_.back());
        idleLayers_.pop_back();
    }
    layer->setFrame(Rect(0, 0, bounds().width(), bounds().height()));
    this->layer()->addSublayer(layer);
    visibleLayers_.push_back(layer);
    return layer;
}

void ChartBaseView::drawChart() {
    for (auto& layer : visibleLayers_) {
        // Detach first: the move on the next line leaves this entry null, which is also why the
        // list is cleared afterwards.
        layer->removeFromSuperlayer();
        idleLayers_.push_back(std::move(layer));
    }
    visibleLayers_.clear();
}

bool ChartBaseView::shouldRecognizeSimultaneouslyWith(GestureRecognizer& recognizer, GestureRecognizer& other) {
    (void)recognizer;
    (void)other;
    return true;
}

// shared_from_this() needs an owning shared_ptr, so this can't run in a constructor. Each call
// adds another pair of recognisers.
void ChartBaseView::installBaseGestures() {
    auto self = std::static_pointer_cast<ChartBaseView>(shared_from_this());
    auto tap = std::make_shared<TapGestureRecognizer>();
    auto pan = std::make_shared<PanGestureRecognizer>();
    for (const std::shared_ptr<GestureRecognizer>& recognizer : {std::shared_ptr<GestureRecognizer>(tap),
                                                                 std::shared_ptr<GestureRecognizer>(pan)}) {
        recognizer->setDelegate(self);
        recognizer->setCancelsTouchesInView(false);
        ViewGestureRecognizers::add(self, recognizer);
    }
}

}  // namespace ui
