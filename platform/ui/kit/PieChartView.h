#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/view/View.h"

#include <optional>
#include <vector>

namespace ui {

// A pie or ring of sectors drawn clockwise from the top, each taking its
// value's share of the values above zero; a value that is zero, negative or
// not finite draws no sector. The radii come from recompute(), run whenever
// the geometry may have changed (on layout and before drawing): the base
// takes the largest circle the bounds hold, with a hole of half its radius;
// a subclass that wants fixed radii sets them there with setRadii().
class PieChartView : public View {
public:
    struct Sector {
        double value = 0;
        Color color;
    };

    PieChartView(const Rect& frame, std::vector<Sector> sectors);

    const std::vector<Sector>& sectors() const { return sectors_; }
    void setSectors(std::vector<Sector> sectors);
    double outerRadius() const { return outerRadius_; }
    double innerRadius() const { return innerRadius_; }
    Point centerPoint() const { return bounds().center(); }
    // The angles, in radians clockwise from the top, where each sector
    // starts and ends; nothing for a sector that draws nothing.
    std::vector<std::optional<std::pair<double, double>>> sectorAngles() const;
    // Works the radii out again and draws the sectors.
    void notifyDataSetChanged();

    void layoutSubviews() override;
    void draw(GraphicsContext& context, const Rect& rect) override;

protected:
    // Sets the radii; the base's takes the bounds' largest circle and a half-radius hole.
    virtual void recompute();
    void setRadii(double outer, double inner);

private:
    std::vector<Sector> sectors_;
    double outerRadius_ = 0;
    double innerRadius_ = 0;
};

}  // namespace ui
