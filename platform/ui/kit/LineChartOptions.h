#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/text/Font.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// How one axis of a line chart is drawn: its line, its grid lines across
// the plot, and its labels, whose texts come from the formatter.
struct LineChartAxisOptions {
    bool drawsAxisLine = true;
    Color axisLineColor = Color::rgb255(180, 180, 180);
    double axisLineWidth = 0.5;
    bool drawsGridLines = true;
    Color gridColor = Color::rgb255(225, 225, 225);
    double gridLineWidth = 0.5;
    // Dash and gap lengths; empty draws solid lines.
    std::vector<double> gridDash;
    Font labelFont = Font::system(10);
    Color labelColor = Color::rgb255(120, 120, 120);
    // At most this many labels (and grid lines) along the axis.
    int labelCount = 6;
    // The text at a position on the axis; without one the number with no decimals.
    std::function<std::string(double value)> formatter;
};

// Everything a line chart draws besides its data: the two axes (x along the
// bottom, values on the left), the legend under the plot, and whether a
// finger dragged along the chart picks points.
struct LineChartOptions {
    LineChartAxisOptions xAxis;
    LineChartAxisOptions leftAxis;
    bool legendEnabled = true;
    Font legendFont = Font::system(11);
    Color legendTextColor = Color::rgb255(80, 80, 80);
    bool dragEnabled = true;
    // Shown in the middle while the chart has no points; nothing when empty.
    std::string noDataText;
    // Room kept clear around the plot and its labels.
    EdgeInsets margins{10, 10, 10, 10};
    // When set, the points stand in slots of this width: the first slot
    // starts at the left margin, point i stands over the middle of slot i
    // and every slot gets its x label (the x axis's formatter is given the
    // index). The value labels then sit inside the left margin, which widens
    // only when they need more room. Without it the points spread over the
    // plot from end to end.
    std::optional<double> xSlotWidth;
};

}  // namespace ui
