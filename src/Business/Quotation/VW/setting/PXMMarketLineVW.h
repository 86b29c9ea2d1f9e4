#pragma once

#include "ui/graphics/Color.h"
#include "ui/view/View.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace ui {
class ShapeLayer;
}
class PXMDashLineView;
struct PXMSymbolDTO;

// The sparkline of a symbol's recent closes in the quote rows: a line in the
// day's direction colour (rise unless the bid is below the previous close),
// a faint area of that colour under it and a dashed reference line at the
// level of the latest close. New closes draw both layers anew, a change of
// direction alone recolours them; a change of size alone does not redraw, so
// callers size the view before filling it.
// A symbol without closes (or an empty list) clears the drawing, so that a
// reused row never shows the previous symbol's line. Main thread only.
class PXMMarketLineVW : public ui::View {
    struct Key {};

public:
    // The size a zero frame stands for.
    static constexpr double kDefaultWidth = 58;
    static constexpr double kDefaultHeight = 27;

    static std::shared_ptr<PXMMarketLineVW> create(const ui::Rect& frame = {});
    PXMMarketLineVW(Key, const ui::Rect& frame);

    // Draws the closes of the symbol's cached minute line.
    void setModel(std::shared_ptr<const PXMSymbolDTO> model);
    const std::shared_ptr<const PXMSymbolDTO>& model() const { return model_; }
    // Draws the values; the colour is the rise colour while no symbol is set.
    void setValues(std::vector<double> values);
    const std::vector<double>& values() const { return values_; }

    const std::shared_ptr<PXMDashLineView>& line() const { return line_; }
    // Nothing until something was drawn.
    const std::shared_ptr<ui::ShapeLayer>& viewShareLayer() const { return viewShareLayer_; }
    const std::shared_ptr<ui::ShapeLayer>& lineShapeLayer() const { return lineShapeLayer_; }

    void layoutSubviews() override;

private:
    void p_setupViews();
    void stroke();
    void clearDrawing();
    void applyDirectionColor();
    void placeDashLine();
    ui::Color directionColor() const;

    std::shared_ptr<PXMDashLineView> line_;
    std::shared_ptr<ui::ShapeLayer> viewShareLayer_;
    std::shared_ptr<ui::ShapeLayer> lineShapeLayer_;
    std::shared_ptr<const PXMSymbolDTO> model_;
    std::vector<double> values_;
    // The cached minute line the values were read from; none after setValues.
    std::optional<nlohmann::ordered_json> closesSource_;
    double lineTop_ = 0;  // of the dashed line
};
