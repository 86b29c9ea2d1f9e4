/*
 * Computes two animations frame by frame and returns each as a finished file. Both functions add
 * their images under keys, fill a vector of frame states for each sprite, pass it to the builder
 * under the matching key and build last. Progress t is i / (kFrames - 1), so it is 0 on the first
 * frame and exactly 1 on the last, and it drives the changes of size, place and opacity.
 */
#include "SVGAMovies.h"

#include "SVGABuilder.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A square sprite of side `side` centred on (cx, cy), scaled by `scale`
// about its centre.
SVGABuilder::Frame centredMovieFrame(double cx, double cy, double side, double scale, double alpha) {
    SVGABuilder::Frame frame;
    frame.alpha = alpha;
    frame.layout = {0, 0, side, side};
    // Scaling works from the layout's top left corner, so the translation takes half the scaled
    // side off the centre: side 28 at scale 0.5 about 14 gives 14 - 7 = 7, and the square spans 7
    // to 21.
    frame.transform = {scale, 0, 0, scale, cx - side * scale / 2, cy - side * scale / 2};
    return frame;
}

// The clip path of a circle of radius r about (cx, cy) in four cubic arcs.
std::string circleClipPath(double cx, double cy, double r) {
    // Distance of the control points from each quarter's ends, along the tangent, which keeps the
    // cubics close to a true circle.
    const double k = r * 0.5523;
    auto n = [](double v) { return std::to_string(v); };
    return "M" + n(cx) + "," + n(cy - r) + " C" + n(cx + k) + "," + n(cy - r) + " " + n(cx + r) + "," + n(cy - k) +
           " " + n(cx + r) + "," + n(cy) + " C" + n(cx + r) + "," + n(cy + k) + " " + n(cx + k) + "," + n(cy + r) +
           " " + n(cx) + "," + n(cy + r) + " C" + n(cx - k) + "," + n(cy + r) + " " + n(cx - r) + "," + n(cy + k) +
           " " + n(cx - r) + "," + n(cy) + " C" + n(cx - r) + "," + n(cy - k) + " " + n(cx - k) + "," + n(cy - r) +
           " " + n(cx) + "," + n(cy - r) + " Z";
}

}  // namespace

std::string SVGAMovies::positionAnimation() {
    constexpr double kSide = 28;
    constexpr int kFrames = 30;
    SVGABuilder builder(kSide, kSide, 20, kFrames);
    builder.addImage("pulse", SVGABuilder::discPng(84, 0xF7C900, true));
    builder.addImage("star", SVGABuilder::starPng(42, 0xFFFFFF));
    std::vector<SVGABuilder::Frame> pulse;
    std::vector<SVGABuilder::Frame> star;
    for (int i = 0; i < kFrames; ++i) {
        const double t = static_cast<double>(i) / (kFrames - 1);
        pulse.push_back(centredMovieFrame(kSide / 2, kSide / 2, kSide, 0.5 + 0.5 * t, 1 - 0.8 * t));
        // The star is a 14-point square rising from below the icon to its
        // middle, cut to the icon's circle.
        SVGABuilder::Frame frame;
        frame.alpha = 1;
        // The top edge moves from 35, below the 28-point icon, to 7, where the star is centred. It
        // arrives at t = 2/3, so from frame 20 the min holds it still.
        frame.layout = {kSide / 2 - 7, kSide + 7 - (kSide / 2 + 14) * std::min(1.0, t * 1.5), 14, 14};
        frame.clipPath = circleClipPath(kSide / 2, kSide / 2, kSide / 2);
        star.push_back(frame);
    }
    builder.addSprite("pulse", pulse);
    builder.addSprite("star", star);
    return builder.build();
}

std::string SVGAMovies::giftAnimation(uint32_t rgb) {
    constexpr double kSide = 750;
    constexpr int kFrames = 40;
    SVGABuilder builder(kSide, kSide, 20, kFrames);
    builder.addImage("core", SVGABuilder::discPng(240, rgb, true));
    builder.addImage("star", SVGABuilder::starPng(96, 0xFFE27A));
    std::vector<SVGABuilder::Frame> core;
    for (int i = 0; i < kFrames; ++i) {
        const double t = static_cast<double>(i) / (kFrames - 1);
        // Grows from 0.4 to 1.2 times 240 points by the middle of the animation, then keeps its
        // size while fading on to 0.4.
        core.push_back(centredMovieFrame(kSide / 2, kSide / 2, 240, 0.4 + 0.8 * std::min(1.0, t * 2), 1 - 0.6 * t));
    }
    builder.addSprite("core", core);
    // The core takes one of the kGiftSprites, leaving 19 stars at equal angles, all sharing one
    // image.
    for (int s = 0; s < kGiftSprites - 1; ++s) {
        const double angle = 2 * std::numbers::pi * s / (kGiftSprites - 1);
        std::vector<SVGABuilder::Frame> frames;
        for (int i = 0; i < kFrames; ++i) {
            const double t = static_cast<double>(i) / (kFrames - 1);
            // The star's centre travels from 60 to 360 points out, and its opacity reaches 0 on
            // the last frame.
            const double reach = 60 + 300 * t;
            frames.push_back(centredMovieFrame(kSide / 2 + reach * std::cos(angle), kSide / 2 + reach * std::sin(angle),
                                               96, 0.5 + 0.5 * t, 1 - t));
        }
        builder.addSprite("star", frames);
    }
    return builder.build();
}
