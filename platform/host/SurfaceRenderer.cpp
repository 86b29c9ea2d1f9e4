#include "host/SurfaceRenderer.h"

#include "host/HostSurface.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/view/Renderer.h"
#include "ui/view/Layer.h"
#include "ui/view/View.h"

#include <fcntl.h>
#include <unistd.h>

#include <cairo.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

namespace host {

namespace {

// Whether the layer, drawn at full opacity and unmasked, paints every pixel
// of area (in its own coordinates) opaque: with its background, or through
// a sublayer that does so.
bool paintsOpaque(const ui::Layer& layer, const ui::Rect& area) {
    if (layer.hasAnimations() || layer.isHidden() || layer.opacity() < 1) return false;
    if (layer.maskPath() || layer.mask()) return false;
    const ui::Rect bounds = layer.bounds();
    const bool inside = bounds.minX() <= area.minX() && bounds.minY() <= area.minY() &&
                        bounds.maxX() >= area.maxX() && bounds.maxY() >= area.maxY();
    const auto& background = layer.backgroundColor();
    const bool rounded = layer.cornerRadius() > 0 && layer.maskedCorners() != 0;
    if (inside && !rounded && background && background->alpha >= 1) return true;
    if (layer.masksToBounds() && (!inside || rounded)) return false;
    for (const auto& sublayer : layer.sublayers()) {
        const ui::AffineTransform placed = sublayer->transformToSuperlayer();
        // Only a shift keeps the area a rectangle of whole pixels.
        if (placed.a != 1 || placed.d != 1 || placed.b != 0 || placed.c != 0) continue;
        const ui::Rect there{area.x() - placed.tx, area.y() - placed.ty, area.width(), area.height()};
        if (paintsOpaque(*sublayer, there)) return true;
    }
    return false;
}

// Whether the surface's first tree paints every pixel of the screen opaque,
// so that nothing under it ever shows.
bool treeCoversScreen(const HostSurface& surface, cairo_t* cr) {
    const auto trees = surface.trees();
    if (trees.empty()) return false;
    double scaleX = 1, scaleY = 1;
    cairo_surface_get_device_scale(cairo_get_target(cr), &scaleX, &scaleY);
    const ui::Size size = surface.size();
    // A screen edge inside a pixel would mix the tree with what lies below.
    const auto whole = [](double pixels) { return pixels == std::floor(pixels); };
    if (!whole(size.width * scaleX) || !whole(size.height * scaleY)) return false;
    const auto& tree = trees.front();
    const ui::Layer& root = *tree.root->layer();
    // The root is drawn with its bounds' top left at the tree's origin.
    const ui::Rect screen{root.bounds().x() - tree.origin.x, root.bounds().y() - tree.origin.y, size.width,
                          size.height};
    return paintsOpaque(root, screen);
}

}  // namespace

void SurfaceRenderer::draw(const HostSurface& surface, ui::GraphicsContext& context, ui::Renderer::Skipping skipping,
                           ui::LayerPictureCache* pictures) {
    const ui::Size size = surface.size();
    if (!treeCoversScreen(surface, context.cairo())) {
        context.setFillColor(ui::Color::black());
        context.fillRect({0, 0, size.width, size.height});
    }
    for (const auto& tree : surface.trees()) {
        context.saveGState();
        context.translateCTM(tree.origin.x, tree.origin.y);
        ui::Renderer(context, skipping, pictures).drawLayerInOwnSpace(*tree.root->layer());
        context.restoreGState();
    }
}

ui::ImagePtr SurfaceRenderer::snapshot(const HostSurface& surface, double scale) {
    const ui::Size size = surface.size();
    if (size.width <= 0 || size.height <= 0) return nullptr;
    ui::BitmapContext bitmap(size, scale);
    draw(surface, bitmap.context());
    return bitmap.makeImage();
}

bool SurfaceRenderer::writePng(const HostSurface& surface, const std::filesystem::path& file, double scale) {
    return writePng(snapshot(surface, scale), file);
}

bool SurfaceRenderer::writePng(const ui::ImagePtr& image, const std::filesystem::path& file) {
    if (!image) return false;
    constexpr double kJpegQuality = 0.9;
    const std::string extension = file.extension().string();
    const bool jpeg = extension == ".jpg" || extension == ".jpeg";
    const std::vector<uint8_t> bytes = jpeg ? image->jpegData(kJpegQuality) : image->pngData();
    if (bytes.empty()) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::optional<std::string> SurfaceRenderer::unwritableReason(const std::filesystem::path& file) {
    std::error_code error;
    const bool existed = std::filesystem::exists(file, error);
    // Opening without truncating keeps an existing file as it is until the picture replaces it.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return std::string(std::strerror(errno));
    ::close(descriptor);
    if (!existed) std::filesystem::remove(file, error);
    return std::nullopt;
}

}  // namespace host
