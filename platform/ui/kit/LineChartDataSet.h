#pragma once

#include "ui/graphics/Color.h"
#include "ui/text/Font.h"

#include <string>
#include <vector>

namespace ui {

// One point of a line chart, in the chart's own units.
struct LineChartEntry {
    double x = 0;
    double y = 0;
};

// The points of one line and how it is drawn: the line, its circles (a
// hole of another colour makes them hollow), the value labels above the
// points, its entry in the legend and the highlight lines of a selected point.
struct LineChartDataSet {
    std::vector<LineChartEntry> entries;
    std::string label;
    Color lineColor = Color::black();
    double lineWidth = 1;
    // A smooth curve through the points instead of straight segments.
    bool cubic = false;
    double circleRadius = 0;
    Color circleColor = Color::black();
    double circleHoleRadius = 0;
    Color circleHoleColor = Color::white();
    Font valueFont = Font::system(10);
    Color valueColor = Color::black();
    double legendFormSize = 15;
    double legendFormLineWidth = 1;
    Color highlightColor = Color::black();
    std::vector<double> highlightDash;
};

}  // namespace ui
