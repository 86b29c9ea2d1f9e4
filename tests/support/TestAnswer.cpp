/*
 * Builds the gzip answer by compressing zeros piece by piece, so the decoded body is never held
 * whole.
 */
#include "support/TestAnswer.h"

#include <gio/gio.h>

#include <algorithm>
#include <vector>

TestAnswer TestAnswer::inflating(int64_t decodedBytes) {
    GZlibCompressor* compressor = g_zlib_compressor_new(G_ZLIB_COMPRESSOR_FORMAT_GZIP, 9);
    const std::vector<char> zeros(1024 * 1024, '\0');
    std::vector<char> out(64 * 1024);
    std::string compressed;
    int64_t left = decodedBytes;
    bool ended = false;
    while (!ended) {
        const auto take = static_cast<gsize>(std::min<int64_t>(left, static_cast<int64_t>(zeros.size())));
        // For 2.5 MiB with every piece fully read, 1, 1 and 0.5 MiB are offered, the last flagged
        // as the end. For zero bytes the first call is already the last.
        const bool last = take == static_cast<gsize>(left);
        gsize read = 0;
        gsize written = 0;
        const GConverterResult result =
            g_converter_convert(G_CONVERTER(compressor), zeros.data(), take, out.data(), out.size(),
                                last ? G_CONVERTER_INPUT_AT_END : G_CONVERTER_NO_FLAGS, &read, &written, nullptr);
        compressed.append(out.data(), written);
        // The converter may read less than it was offered, so only what it took is counted.
        left -= static_cast<int64_t>(read);
        ended = result == G_CONVERTER_FINISHED || result == G_CONVERTER_ERROR;
    }
    g_object_unref(compressor);
    return {200, {{"Content-Encoding", "gzip"}}, std::move(compressed)};
}
