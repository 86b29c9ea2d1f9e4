#pragma once

#include <cstdint>
#include <string>

// The animation files the project makes itself with SVGABuilder.
class SVGAMovies {
public:
    static constexpr int kGiftSprites = 20;

    SVGAMovies() = delete;

    // The toolbar's positions animation (the bundle's "position.svga"): over
    // the 28-point positions icon, a gold pulse swells and fades while a
    // star rises through the icon's circle, 1.5 s at 20 frames a second.
    static std::string positionAnimation();
    // A gift's full-screen animation: a 750-point square in which a ringed
    // disc in the colour (0xRRGGBB) grows in the middle while 19 stars fly
    // out from it and fade, 2 s at 20 frames a second.
    static std::string giftAnimation(uint32_t rgb);
};
