#pragma once

#include "StockChart/DataScaler/ChartValues.h"
#include "ui/scroll/ScrollViewDelegate.h"
#include "ui/view/View.h"

#include <memory>

class ChartRecord;
class DBarScaler;

namespace ui {
class ChartCanvasLayer;
class ScrollView;
class ShapeLayer;
}  // namespace ui

// The base of a chart wider than the screen that scrolls sideways while its
// grid, axis texts and price lines stay put. Bottom to top:
//   - backScrollView takes no touches and carries the grid; it follows the
//     front one's offset clamped to the content, so the grid never bounces;
//   - scrollView, the one the user drags, carries the candles, the volume
//     bars (rising layer, then falling layer) and the indicator layers;
//   - stringLayer, a canvas fixed to the view, carries axis texts and price
//     lines.
// It draws only the volume bars, when asked; a subclass decides sizes,
// colours, what is rising and when to redraw. Make one with create().
class BaseStockChart : public ui::View, public ui::ScrollViewDelegate {
public:
    static std::shared_ptr<BaseStockChart> create(const ui::Rect& frame);

    const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<ui::ScrollView>& backScrollView() const { return backScrollView_; }
    const std::shared_ptr<ui::ChartCanvasLayer>& stringLayer() const { return stringLayer_; }

    // Made on first read; a subclass may replace each.
    const std::shared_ptr<DBarScaler>& volumScaler();
    void setVolumScaler(std::shared_ptr<DBarScaler> scaler) { volumScaler_ = std::move(scaler); }
    const std::shared_ptr<ui::ShapeLayer>& redVolumLayer();
    const std::shared_ptr<ui::ShapeLayer>& greenVolumLayer();

    // The volume area inside the front scroll view's content.
    void setVolumRect(const ui::Rect& rect);
    // Keeps the back scroll view on the front one's offset, clamped to the content.
    virtual void scrollViewContentSizeDidChange();
    // Whether a record's bar belongs to the rising layer; none do here.
    virtual bool volumIsRed(const ChartRecord& record) const;
    // Draws the bars of the range from volumScaler's current rectangles,
    // which its owner has updated for the same range.
    void updateVolumLayer(ChartRange range);

    void layoutSubviews() override;

    // ScrollViewDelegate:
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

protected:
    explicit BaseStockChart(const ui::Rect& frame);
    // Builds the view structure; create() calls it once the chart is shared.
    virtual void setupViews();

private:
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::ScrollView> backScrollView_;
    std::shared_ptr<ui::ChartCanvasLayer> stringLayer_;
    std::shared_ptr<DBarScaler> volumScaler_;
    std::shared_ptr<ui::ShapeLayer> redVolumLayer_;
    std::shared_ptr<ui::ShapeLayer> greenVolumLayer_;
};
