/*
 * Collects PNG images and per-frame sprite states in one protobuf movie record, then serializes
 * and deflates it. The constructor fills in the movie's parameters, images and sprites are added
 * to the same record afterwards, and build() turns its present state into bytes without changing
 * it. The static drawing functions need no builder: they paint with cairo and return PNG bytes in
 * the form addImage takes.
 */
#include "SVGABuilder.h"

#include "svga_movie.pb.h"

#include <cairo.h>
#include <zlib.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// Cairo may deliver the PNG in several pieces, so each is appended to the string that drawnPng
// passes as the closure.
cairo_status_t appendPngBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Each colour byte becomes a fraction of 255: 0xF7C900 gives 247/255, 201/255 and 0. Bits above
// the low 24 are ignored.
void setBuilderColour(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
}

// The surface starts fully transparent, so whatever draw leaves unpainted stays see-through in the
// PNG.
template <typename Draw>
std::string drawnPng(int size, Draw draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    std::string png;
    cairo_surface_write_to_png_stream(surface, appendPngBytes, &png);
    cairo_surface_destroy(surface);
    return png;
}

}  // namespace

SVGABuilder::SVGABuilder(double width, double height, int fps, int frames)
    : movie_(std::make_unique<vexlin::svga::MovieEntity>()) {
    movie_->set_version("2.0");
    auto* params = movie_->mutable_params();
    params->set_viewboxwidth(static_cast<float>(width));
    params->set_viewboxheight(static_cast<float>(height));
    params->set_fps(fps);
    params->set_frames(frames);
}

// Defined here because deleting through the unique_ptr needs the complete MovieEntity, which the
// header only declares.
SVGABuilder::~SVGABuilder() = default;

// Adding a key again replaces its image.
void SVGABuilder::addImage(const std::string& key, const std::string& png) { (*movie_->mutable_images())[key] = png; }

void SVGABuilder::addSprite(const std::string& imageKey, const std::vector<Frame>& frames) {
    auto* sprite = movie_->add_sprites();
    sprite->set_imagekey(imageKey);
    for (const Frame& frame : frames) {
        auto* entity = sprite->add_frames();
        entity->set_alpha(static_cast<float>(frame.alpha));
        auto* layout = entity->mutable_layout();
        layout->set_x(static_cast<float>(frame.layout.x()));
        layout->set_y(static_cast<float>(frame.layout.y()));
        layout->set_width(static_cast<float>(frame.layout.width()));
        layout->set_height(static_cast<float>(frame.layout.height()));
        const ui::AffineTransform& t = frame.transform;
        auto* transform = entity->mutable_transform();
        transform->set_a(static_cast<float>(t.a));
        transform->set_b(static_cast<float>(t.b));
        transform->set_c(static_cast<float>(t.c));
        transform->set_d(static_cast<float>(t.d));
        transform->set_tx(static_cast<float>(t.tx));
        transform->set_ty(static_cast<float>(t.ty));
        if (!frame.clipPath.empty()) entity->set_clippath(frame.clipPath);
    }
}

std::string SVGABuilder::build() const {
    const std::string record = movie_->SerializeAsString();
    // size goes in as the worst-case capacity and comes back from compress2 as the length written,
    // hence the resize below.
    uLongf size = compressBound(static_cast<uLong>(record.size()));
    std::string deflated(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(record.data()),
                  static_cast<uLong>(record.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("the movie does not deflate");
    deflated.resize(size);
    return deflated;
}

std::string SVGABuilder::discPng(int size, uint32_t rgb, bool ringed) {
    return drawnPng(size, [size, rgb, ringed](cairo_t* cr) {
        const double r = size / 2.0;
        cairo_arc(cr, r, r, ringed ? r * 0.72 : r, 0, 2 * std::numbers::pi);
        setBuilderColour(cr, rgb, 1);
        cairo_fill(cr);
        if (!ringed) return;
        // The stroke straddles its path, so the ring covers 0.82 r to 0.98 r: clear of the disc's
        // edge at 0.72 r and inside the image.
        cairo_set_line_width(cr, r * 0.16);
        cairo_arc(cr, r, r, r * 0.9, 0, 2 * std::numbers::pi);
        setBuilderColour(cr, rgb, 0.55);
        cairo_stroke(cr);
    });
}

std::string SVGABuilder::starPng(int size, uint32_t rgb) {
    return drawnPng(size, [size, rgb](cairo_t* cr) {
        const double r = size / 2.0;
        for (int i = 0; i < 10; ++i) {
            // Starts at the top, as y grows downwards, and turns 36 degrees a step; even points
            // are tips, odd ones notches. For size 42 the first tip is (21, 0).
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double reach = i % 2 == 0 ? r : r * 0.45;
            cairo_line_to(cr, r + reach * std::cos(angle), r + reach * std::sin(angle));
        }
        cairo_close_path(cr);
        setBuilderColour(cr, rgb, 1);
        cairo_fill(cr);
    });
}
