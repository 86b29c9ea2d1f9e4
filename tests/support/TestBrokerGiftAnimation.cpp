/*
 * Builds a gift animation in memory: the record's fields are written by hand in protocol-buffer
 * form and then compressed through a GIO stream. The helpers append to the string they are given,
 * so the order of the calls is the order of the bytes.
 */
#include "support/TestBrokerGiftAnimation.h"

#include <gio/gio.h>

#include <cstring>

namespace {

// Writes seven bits at a time, lowest first, with the high bit set on all bytes but the last: 300
// becomes AC 02.
void giftWireVarint(std::string& out, uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

// The wire type takes the low three bits, so field 2 with type 2 gives 0x12.
void giftWireKey(std::string& out, int field, int wireType) {
    giftWireVarint(out, static_cast<uint64_t>(field) << 3 | static_cast<uint64_t>(wireType));
}

void giftWireBytes(std::string& out, int field, const std::string& bytes) {
    giftWireKey(out, field, 2);
    giftWireVarint(out, bytes.size());
    out += bytes;
}

void giftWireFloat(std::string& out, int field, float value) {
    giftWireKey(out, field, 5);
    char raw[4];
    // The wire format wants little-endian bytes, which this raw copy yields on a little-endian
    // host.
    std::memcpy(raw, &value, sizeof raw);
    out.append(raw, sizeof raw);
}

}  // namespace

std::string TestBrokerGiftAnimation::movieRecord(double width, double height, int64_t fps, int64_t frames) {
    std::string params;
    giftWireFloat(params, 1, static_cast<float>(width));
    giftWireFloat(params, 2, static_cast<float>(height));
    giftWireKey(params, 3, 0);
    giftWireVarint(params, static_cast<uint64_t>(fps));
    giftWireKey(params, 4, 0);
    giftWireVarint(params, static_cast<uint64_t>(frames));
    std::string movie;
    giftWireBytes(movie, 1, "2.0");
    // The length precedes the bytes, so params must be complete before it is embedded.
    giftWireBytes(movie, 2, params);
    return movie;
}

std::string TestBrokerGiftAnimation::deflate(const std::string& bytes) {
    GZlibCompressor* compressor = g_zlib_compressor_new(G_ZLIB_COMPRESSOR_FORMAT_ZLIB, -1);
    GInputStream* source = g_memory_input_stream_new_from_data(bytes.data(), static_cast<gssize>(bytes.size()), nullptr);
    GInputStream* deflated = g_converter_input_stream_new(source, G_CONVERTER(compressor));
    std::string out;
    char chunk[4096];
    for (;;) {
        const gssize read = g_input_stream_read(deflated, chunk, sizeof chunk, nullptr, nullptr);
        // Zero is the end of the stream and a negative count an error; both end the loop.
        if (read <= 0) break;
        out.append(chunk, static_cast<std::size_t>(read));
    }
    g_object_unref(deflated);
    g_object_unref(source);
    g_object_unref(compressor);
    return out;
}

std::string TestBrokerGiftAnimation::movie(double width, double height, int64_t fps, int64_t frames) {
    return deflate(movieRecord(width, height, fps, frames));
}
