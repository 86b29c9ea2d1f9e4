#pragma once

#include "ui/view/Layer.h"

#include <memory>
#include <vector>

namespace ui {

// A layer that fills its bounds with a colour gradient. Start and end points
// are in unit coordinates of the bounds ((0, 0) top left, (1, 1) bottom
// right). An axial gradient runs along the line between them and carries the
// end colours on beyond it; a radial one spreads from the start point to an
// ellipse whose radii reach the end point.
class GradientLayer : public Layer {
public:
    enum class Type { axial, radial };

    GradientLayer() = default;

    const std::vector<Color>& colors() const { return colors_; }
    void setColors(std::vector<Color> colors);
    // One location from 0 to 1 per colour; with any other count the colours
    // are spread evenly.
    const std::vector<double>& locations() const { return locations_; }
    void setLocations(std::vector<double> locations);
    Point startPoint() const { return startPoint_; }
    void setStartPoint(Point point);
    Point endPoint() const { return endPoint_; }
    void setEndPoint(Point point);
    Type type() const { return type_; }
    void setType(Type type) {
        changed();
        type_ = type;
    }

    void drawInContext(GraphicsContext& context) const override;
    // The gradient fills the layer as a background colour would, so a corner
    // radius rounds it without masksToBounds.
    bool roundsDrawingCorners() const override { return true; }

    std::optional<AnimationValue> valueForKeyPath(std::string_view keyPath) const override;
    bool setValueForKeyPath(std::string_view keyPath, const AnimationValue& value) override;

protected:
    GradientLayer(const GradientLayer&) = default;
    std::shared_ptr<Layer> copyForPresentation() const override;

private:
    struct Raster;

    Point unitToBounds(Point unit) const;
    // Paints the gradient over the context's clip area.
    void paintGradient(GraphicsContext& context) const;
    // The gradient as drawn at the device pixels that the bounds cover now,
    // painted again from the last drawing when nothing it depends on changed;
    // false when the context turns or flips the layer.
    bool drawRaster(GraphicsContext& context) const;

    std::vector<Color> colors_;
    std::vector<double> locations_;
    Point startPoint_{0.5, 0};
    Point endPoint_{0.5, 1};
    Type type_ = Type::axial;
    // Filling a large area with a gradient costs far more than copying
    // pixels, and a list's rows draw the same gradients on every frame.
    mutable std::shared_ptr<const Raster> raster_;
};

}  // namespace ui
