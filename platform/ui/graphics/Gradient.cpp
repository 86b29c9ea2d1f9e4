/*
 * Keeps colour stops sorted by location and blends between neighbouring ones on lookup. The
 * constructor sets up what colorAt relies on: at least one stop, one location for each colour, and
 * ascending order.
 */
#include "ui/graphics/Gradient.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace ui {

namespace {

std::vector<double> evenLocations(std::size_t count) {
    // A single stop would make the division below 0 / 0.
    if (count == 1) return {0};
    std::vector<double> locations(count);
    for (std::size_t i = 0; i < count; ++i) locations[i] = static_cast<double>(i) / static_cast<double>(count - 1);
    return locations;
}

}  // namespace

Gradient::Gradient(std::vector<Color> colors, std::vector<double> locations) {
    if (colors.empty()) throw std::invalid_argument("a gradient needs at least one colour");
    if (locations.empty()) locations = evenLocations(colors.size());
    if (locations.size() != colors.size()) {
        throw std::invalid_argument("a gradient needs one location for each colour");
    }
    std::vector<std::size_t> order(colors.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices moves colours and locations together. Stability keeps stops at one location
    // in their given order, which decides the colour on either side of a hard step.
    std::stable_sort(order.begin(), order.end(),
                     [&locations](std::size_t a, std::size_t b) { return locations[a] < locations[b]; });
    for (std::size_t index : order) {
        colors_.push_back(colors[index]);
        locations_.push_back(std::clamp(locations[index], 0.0, 1.0));
    }
}

Color Gradient::colorAt(double location) const {
    if (location <= locations_.front()) return colors_.front();
    for (std::size_t i = 1; i < colors_.size(); ++i) {
        if (location <= locations_[i]) {
            const double span = locations_[i] - locations_[i - 1];
            // Between stops at 0.2 and 0.6, location 0.3 gives t = 0.25.
            const double t = span > 0 ? (location - locations_[i - 1]) / span : 1;
            return colors_[i - 1].interpolated(colors_[i], t);
        }
    }
    return colors_.back();
}

}  // namespace ui
