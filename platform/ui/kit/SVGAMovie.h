#pragma once

#include "ui/graphics/AffineTransform.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// One sprite's state in one frame of an animation: where its image lies in
// the movie's view box (layout, then transform), how opaque it is, and the
// area it is cut to (in the layout's coordinates, before the transform). A
// frame with alpha 0 hides the sprite.
struct SVGAFrame {
    double alpha = 0;
    Rect layout;
    AffineTransform transform;
    std::optional<BezierPath> clipPath;
};

// An image that moves through the movie, one state per frame; frames past
// the end of its list hide it.
struct SVGASprite {
    std::string imageKey;
    std::vector<SVGAFrame> frames;
};

// A parsed animation file: the view box its sprites are placed in, the
// frame rate and count, the decoded images by key (every sprite's key is
// among them) and the sprites, bottom first.
struct SVGAMovie {
    Size viewBox;
    int fps = 0;
    int frames = 0;
    std::map<std::string, ImagePtr> images;
    std::vector<SVGASprite> sprites;

    double durationSeconds() const { return fps > 0 ? static_cast<double>(frames) / fps : 0; }
};

using SVGAMoviePtr = std::shared_ptr<const SVGAMovie>;

}  // namespace ui
