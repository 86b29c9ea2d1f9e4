#pragma once

#include "ui/graphics/Image.h"

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace ui {

// The last pictures shown, kept decoded by their address: a row scrolling
// back into view takes its picture from here instead of decoding its bytes
// again. It holds at most a number of pixels' bytes (four a pixel); the
// picture used longest ago goes first.
class DecodedImageCache {
public:
    explicit DecodedImageCache(std::size_t byteLimit) : byteLimit_(byteLimit) {}

    // The picture kept for address, now the most recently used; none when none is kept.
    ImagePtr imageForAddress(const std::string& address);
    // Keeps image for address, in place of any kept before; a picture larger
    // than the whole limit is not kept.
    void setImage(const ImagePtr& image, const std::string& address);
    void remove(const std::string& address);
    void clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }

private:
    using Entry = std::pair<std::string, ImagePtr>;
    static std::size_t costOf(const Image& image);
    void erase(std::list<Entry>::iterator entry);

    const std::size_t byteLimit_;
    std::size_t bytes_ = 0;
    // Most recently used first.
    std::list<Entry> entries_;
    std::unordered_map<std::string, std::list<Entry>::iterator> byAddress_;
};

}  // namespace ui
