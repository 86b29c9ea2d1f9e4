#pragma once

#include "Extension/UIButton+Action.h"
#include "ui/graphics/Geometry.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
class View;
}  // namespace ui

// The card both registration alerts are laid out on: it fills the alert,
// 315 points wide on every screen, with a picture centred at its top, a
// close cross in its top right corner and a centred title under the picture.
// Each alert gives its own sizes and images and lays out the rest below the
// title.
struct PXMRegisterSuccessCard {
    struct Style {
        double cornerRadius;
        const char* pictureImage;
        ui::Size pictureSize;
        double pictureTop;
        const char* closeImage;
        // From the card's top and right edges.
        double closeInset;
        // Below the picture.
        double titleTop;
        // At least this far from either side of the card.
        double titleSideInset;
    };

    static constexpr double kWidth = 315;
    static constexpr double kCloseSide = 24;

    // The share of the shorter screen side that makes the alert kWidth wide.
    static double widthAdaptePercent();
    // Builds the card in the alert, with the title under the picture; the
    // close cross runs closeAction.
    static PXMRegisterSuccessCard layOut(ui::View& alert, const Style& style, const std::shared_ptr<ui::Label>& title,
                                         ButtonBlock closeAction);

    std::shared_ptr<ui::View> container;
    std::shared_ptr<ui::ImageView> topImageView;
    std::shared_ptr<ui::Button> closeButton;
};
