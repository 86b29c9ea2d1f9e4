/*
 * Redraws images at a new size, taking their pixel counts as the source lengths. The fitting
 * function just works out a target and leaves the rest to the resizing one, so that one's checks
 * and its shortcut for an unchanged size hold for both.
 */
#include "Extension/UIImage+OCNResize.h"

#include "ui/graphics/BitmapContext.h"

#include <cmath>

namespace {

ui::Size pixelSize(const ui::Image& image) {
    return {static_cast<double>(image.pixelWidth()), static_cast<double>(image.pixelHeight())};
}

// Rounded down in single precision, as the fitted sizes always were.
double floorFloat(double length, double ratio) {
    return std::floor(static_cast<float>(length) * static_cast<float>(ratio));
}

}  // namespace

ui::ImagePtr ocn_resizedImageToSize(const ui::ImagePtr& receiver, ui::Size size) {
    if (!receiver) return nullptr;
    const ui::Size source = pixelSize(*receiver);
    // Hands back the same object, not a copy.
    if (source == size) return receiver;
    if (source.width <= 0 || source.height <= 0) return nullptr;
    // Taken from the widths alone: a source of 200 by 100 with target width 50 is drawn 25 high,
    // whatever the target height.
    const double ratio = size.width / source.width;
    return ui::BitmapContext::render(size, receiver->scale(), [&](ui::GraphicsContext& context) {
        context.scaleCTM(ratio, ratio);
        context.drawImage(*receiver, {{0, 0}, source});
    });
}

ui::ImagePtr ocn_resizedImageToFitInSize(const ui::ImagePtr& receiver, ui::Size boundingSize, bool scaleIfSmaller) {
    if (!receiver) return nullptr;
    const ui::Size source = pixelSize(*receiver);
    if (source.width <= 0 || source.height <= 0) return nullptr;
    if (!scaleIfSmaller && source.width < boundingSize.width && source.height < boundingSize.height) {
        // Asking for the source's own size takes the shortcut above, so nothing is redrawn.
        return ocn_resizedImageToSize(receiver, source);
    }
    const double widthRatio = boundingSize.width / source.width;
    const double heightRatio = boundingSize.height / source.height;
    // The smaller ratio decides, so the other side cannot overflow the box: 400 by 300 into 100 by
    // 100 has ratios 0.25 and 0.33 and gives 100 by 75.
    const ui::Size target = widthRatio < heightRatio
                                ? ui::Size{boundingSize.width, floorFloat(source.height, widthRatio)}
                                : ui::Size{floorFloat(source.width, heightRatio), boundingSize.height};
    return ocn_resizedImageToSize(receiver, target);
}
