/*
 * Writes a drawn image out as PNG and reads it back, reduces it to one grey byte a pixel and has
 * zbar scan that buffer for QR codes. The result is empty when the PNG does not decode or nothing
 * is found.
 */
#pragma once

#include "ui/graphics/Image.h"

#include <cairo.h>
#include <zbar.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Every QR code zbar finds in the picture, read from its PNG bytes.
inline std::vector<std::string> qrCodesIn(const ui::Image& drawn) {
    using namespace zbar;
    const std::vector<uint8_t> png = drawn.pngData();
    const auto decoded = ui::Image::fromData(png);
    if (!decoded) return {};
    cairo_surface_t* surface = decoded->surface();
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> grey(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = 0;
            // Rows lie stride bytes apart, which can be more than width * 4; memcpy reads the
            // pixel without depending on alignment.
            std::memcpy(&pixel, data + y * stride + x * 4, 4);
            const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            // The weights add up to 10, so white stays 255 and pure red becomes 255 * 3 / 10 = 76.
            grey[static_cast<std::size_t>(y * width + x)] = static_cast<unsigned char>((r * 3 + g * 6 + b) / 10);
        }
    }
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    // Switching every symbology off first keeps other barcodes out of the result.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // With no cleanup handler zbar does not free the pixels, so grey must outlive image.
    zbar_image_set_data(image, grey.data(), grey.size(), nullptr);
    std::vector<std::string> found;
    if (zbar_scan_image(scanner, image) > 0) {
        for (const zbar_symbol_t* symbol = zbar_image_first_symbol(image); symbol; symbol = zbar_symbol_next(symbol)) {
            found.emplace_back(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol));
        }
    }
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return found;
}
