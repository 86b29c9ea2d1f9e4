#pragma once

#include "ui/graphics/Image.h"
#include "ui/view/Renderer.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ui {
class GraphicsContext;
}

namespace host {

class HostSurface;

// Draws a host surface as the screen shows it: each tree at its place,
// bottom to top, over black.
class SurfaceRenderer {
public:
    // Draws in screen points from the context's origin; with outsideClip,
    // layers wholly outside the context's clip are left out, and with
    // pictures, layers that suit them are painted from kept pictures.
    static void draw(const HostSurface& surface, ui::GraphicsContext& context,
                     ui::Renderer::Skipping skipping = ui::Renderer::Skipping::nothing,
                     ui::LayerPictureCache* pictures = nullptr);
    // The screen at scale pixels to the point.
    static ui::ImagePtr snapshot(const HostSurface& surface, double scale);
    // Writes the snapshot as a PNG file, or as a JPEG one (quality 0.9) when the
    // name ends in ".jpg" or ".jpeg"; false when it cannot be made or written.
    static bool writePng(const HostSurface& surface, const std::filesystem::path& file, double scale);
    // Writes a picture the same way; false when there is none or it cannot be written.
    static bool writePng(const ui::ImagePtr& image, const std::filesystem::path& file);
    // The system's reason why file cannot be written, or nullopt when it can;
    // a file that did not exist is not left behind. Start-up asks this first,
    // so that a wrong screenshot path fails at once, not after start-up.
    static std::optional<std::string> unwritableReason(const std::filesystem::path& file);
};

}  // namespace host
