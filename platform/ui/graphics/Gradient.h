#pragma once

#include "ui/graphics/Color.h"

#include <vector>

namespace ui {

// Whether a gradient also paints beyond its ends with the end colours.
struct GradientDrawingOptions {
    bool drawsBeforeStartLocation = false;
    bool drawsAfterEndLocation = false;
};

// Colour stops along a gradient, each at a location from 0 to 1.
class Gradient {
public:
    // With no locations the colours are spread evenly from 0 to 1. Locations
    // outside 0..1 are cut to it and the stops are kept in order of location.
    // Throws std::invalid_argument without colours or when the counts differ.
    explicit Gradient(std::vector<Color> colors, std::vector<double> locations = {});

    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<double>& locations() const { return locations_; }
    // The colour at a location, blended between the two stops around it;
    // before the first stop the first colour, after the last the last.
    Color colorAt(double location) const;

private:
    std::vector<Color> colors_;
    std::vector<double> locations_;
};

}  // namespace ui
