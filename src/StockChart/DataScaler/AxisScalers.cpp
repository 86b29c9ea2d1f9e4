/*
 * Turns a value range or slot count into closures that copy the numbers they need, so a mapping
 * does not follow later changes of its inputs and has to be made again.
 */
#include "StockChart/DataScaler/AxisScalers.h"

#include <cmath>

namespace {

double span(double max, double min) { return max == min ? 1 : max - min; }

}  // namespace

ValueToY kLineScaler(double max, double min, const ui::Rect& rect) {
    const double height = rect.size.height;
    const double ratio = height / span(max, min);
    return [height, ratio, min](double price) { return height - (price - min) * ratio; };
}

ValueToY y_axiScaler(double max, double min, const ui::Rect& rect) {
    const double height = rect.size.height;
    const double ratio = height / span(max, min);
    const double bottom = rect.origin.y + height;
    // With min -20, max 80, height 100 and origin 0 the zero line is at 80: -10 maps to 90 and 30
    // to 50.
    const double base = min > 0 ? bottom : bottom - ratio * std::fabs(min);
    return [base, ratio, min](double value) {
        if (value < 0) return base + std::fabs(value) * ratio;
        if (min < 0) return base - value * ratio;
        return base - std::fabs(value - min) * ratio;
    };
}

IndexToX x_axiScaler(int64_t count, const ui::Rect& rect, double xRatio) {
    // Over width 100, five points are 25 apart with xRatio 0, and 20 apart starting at 10 with
    // xRatio 0.5.
    const double slots = static_cast<double>(xRatio == 0 ? count - 1 : count);
    const double step = rect.size.width / slots;
    const double left = rect.origin.x;
    return [step, xRatio, left](double index) { return (index + xRatio) * step + left; };
}
