#pragma once

#include "support/ManualClockTest.h"
#include "ui/event/EventDriver.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/graphics/Image.h"
#include "ui/view/Renderer.h"
#include "ui/view/View.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace ui::test {

// Whether the pixel at column x and row y of a rendered image on a white
// background carries ink: anything clearly darker than white.
inline bool isInk(cairo_surface_t* surface, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto* pixel = reinterpret_cast<const uint32_t*>(data + y * stride) + x;
    const uint32_t argb = *pixel;
    const int red = static_cast<int>((argb >> 16) & 0xFF);
    const int green = static_cast<int>((argb >> 8) & 0xFF);
    const int blue = static_cast<int>(argb & 0xFF);
    return std::min({red, green, blue}) < 160;
}

// The rectangle, in points, around every inked pixel; none on a blank image.
inline std::optional<Rect> inkBounds(const ImagePtr& image) {
    cairo_surface_t* surface = image->surface();
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isInk(surface, x, y)) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return std::nullopt;
    const double scale = image->scale();
    return Rect(minX / scale, minY / scale, (maxX + 1 - minX) / scale, (maxY + 1 - minY) / scale);
}

// How many separate horizontal bands of ink at least minHeight points high
// (lines of text, leaving out the dots over i and j) the image holds.
inline int inkBands(const ImagePtr& image, double minHeight = 5) {
    cairo_surface_t* surface = image->surface();
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int minRows = static_cast<int>(std::ceil(minHeight * image->scale()));
    int bands = 0;
    int rowsInBand = 0;
    for (int y = 0; y <= height; ++y) {
        bool inked = false;
        for (int x = 0; y < height && x < width && !inked; ++x) inked = isInk(surface, x, y);
        if (inked) {
            ++rowsInBand;
            continue;
        }
        if (rowsInBand >= minRows) ++bands;
        rowsInBand = 0;
    }
    return bands;
}

// A phone-sized white screen on the manual clock, with a finger and keys
// that act through hit testing and the responder chain.
class ScreenTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        screen = std::make_shared<View>(Rect(0, 0, 375, 812));
        screen->setBackgroundColor(Color::white());
        dispatcher = std::make_unique<TouchDispatcher>(screen);
        driver = std::make_unique<EventDriver>(*dispatcher);
    }

    void TearDown() override {
        driver.reset();
        dispatcher.reset();
        screen.reset();
        ManualClockTest::TearDown();
    }

    // Adds a view to the screen and lays the screen out.
    template <typename V>
    std::shared_ptr<V> show(std::shared_ptr<V> view) {
        screen->addSubview(view);
        screen->layoutIfNeeded();
        return view;
    }

    // The screen as drawn, at one pixel per point.
    ImagePtr render() {
        screen->layoutIfNeeded();
        return Renderer::snapshot(*screen, 1);
    }

    std::shared_ptr<View> screen;
    std::unique_ptr<TouchDispatcher> dispatcher;
    std::unique_ptr<EventDriver> driver;
};

}  // namespace ui::test
