#pragma once

#include "ui/graphics/AffineTransform.h"
#include "ui/graphics/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexlin::svga {
class MovieEntity;
}

// Writes version-2 animation files: PNG images by key and sprites with a
// state per frame, in the movie record the player reads, deflated with
// zlib. The client's bundle animation and the test broker's gift
// animations are made with it (see SVGAMovies).
class SVGABuilder {
public:
    struct Frame {
        double alpha = 1;
        ui::Rect layout;
        ui::AffineTransform transform;
        // SVG path data in the coordinates of the layout (before the
        // transform); empty for none.
        std::string clipPath;
    };

    SVGABuilder(double width, double height, int fps, int frames);
    ~SVGABuilder();
    SVGABuilder(const SVGABuilder&) = delete;
    SVGABuilder& operator=(const SVGABuilder&) = delete;

    void addImage(const std::string& key, const std::string& png);
    void addSprite(const std::string& imageKey, const std::vector<Frame>& frames);
    // The deflated file.
    std::string build() const;

    // A size x size PNG of a filled disc in the colour (0xRRGGBB), with a
    // lighter ring when ringed.
    static std::string discPng(int size, uint32_t rgb, bool ringed);
    // A size x size PNG of a five-pointed star in the colour.
    static std::string starPng(int size, uint32_t rgb);

private:
    std::unique_ptr<vexlin::svga::MovieEntity> movie_;
};
