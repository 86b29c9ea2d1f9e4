/*
 * Looks up the colour of one pixel after checking the point against the image's size in whole
 * pixels.
 */
#include "Extension/UIImage+ColorAtPixel.h"

#include <cmath>

std::optional<ui::Color> colorAtPixel(const ui::Image& receiver, ui::Point point) {
    const double width = std::floor(receiver.size().width * receiver.scale());
    const double height = std::floor(receiver.size().height * receiver.scale());
    // Negated so that a NaN coordinate, which fails each comparison, is turned away before the
    // casts.
    if (!(point.x >= 0 && point.y >= 0 && point.x < width && point.y < height)) return std::nullopt;
    return receiver.colorAtPixel(static_cast<int>(point.x), static_cast<int>(point.y));
}
