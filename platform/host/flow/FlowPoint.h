#pragma once

#include "ui/graphics/Geometry.h"

#include <optional>
#include <string>

namespace host {

// A point on the screen as a journey writes it: "50%,80%" (shares of the
// screen's width and height) or "120,300" (points from the top left); the
// two halves may mix.
class FlowPoint {
public:
    // Nothing for text of another form.
    static std::optional<FlowPoint> parse(const std::string& text);

    ui::Point resolve(ui::Size screen) const;
    const std::string& text() const { return text_; }

private:
    struct Coordinate {
        double value = 0;
        bool share = false;
        double on(double length) const { return share ? value / 100 * length : value; }
    };

    std::string text_;
    Coordinate x_;
    Coordinate y_;
};

}  // namespace host
