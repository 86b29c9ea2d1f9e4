#pragma once

#include "ui/graphics/BezierPath.h"

#include <optional>
#include <string_view>

namespace ui {

// Reads the path data of an animation's clip paths, the "d" attribute of
// SVG: move, line, horizontal, vertical, cubic and quadratic curves with
// their smooth forms, and close, each absolute (capital) or relative, with
// numbers separated by spaces, commas or signs. Elliptical arcs are not
// read. Nothing for data that is not a path of these commands.
class SVGAPathData {
public:
    SVGAPathData() = delete;

    static std::optional<BezierPath> parse(std::string_view data);
};

}  // namespace ui
