#pragma once

#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

class PXMShareLogoAndQrCodeView;
namespace ui {
class ImageView;
}

// What both share cards are made of: a white body as large as the card with
// a title band, the picture scaled to the card's width and the footer with
// the QR code. The card is the screen's shorter side less 50 points wide;
// everything but the footer is scaled by that width over the shorter side.
class PXMShareCardBody {
public:
    static constexpr double kTitleBandHeight = 44;
    static constexpr double kCardMargin = 50;

    // (S - 50) / S, S the screen's shorter side.
    static double scale();
    // S - 50 wide, (44 + picture height) × scale + 66 high.
    static ui::Size cardSize(double pictureHeight);

    // Fills the card (corners of 5, clipped) with the body; the owner puts
    // its title into the body's band.
    PXMShareCardBody(ui::View& card, const ui::ImagePtr& picture, const std::optional<std::string>& inviteUrl);

    const std::shared_ptr<ui::View>& centerContainerView() const { return centerContainerView_; }
    const std::shared_ptr<ui::ImageView>& pictureView() const { return pictureView_; }
    const std::shared_ptr<PXMShareLogoAndQrCodeView>& footer() const { return footer_; }

private:
    std::shared_ptr<ui::View> centerContainerView_;
    std::shared_ptr<ui::ImageView> pictureView_;
    std::shared_ptr<PXMShareLogoAndQrCodeView> footer_;
};
