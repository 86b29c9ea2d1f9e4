/*
 * Keeps entries in a list ordered by use, with a map from address to list position, so that
 * lookup, reordering and removal need no search through the list. The list, the map and bytes_
 * must change together, which is why single removals go through erase().
 */
#include "ui/kit/DecodedImageCache.h"

namespace ui {

ImagePtr DecodedImageCache::imageForAddress(const std::string& address) {
    const auto found = byAddress_.find(address);
    if (found == byAddress_.end()) return nullptr;
    // Splicing moves the node without invalidating iterators, so the position stored in the map
    // stays right.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->second;
}

void DecodedImageCache::setImage(const ImagePtr& image, const std::string& address) {
    // The old picture goes first, even when the new one is null or too large to keep; its bytes
    // then no longer count against the limit.
    remove(address);
    if (!image) return;
    const std::size_t cost = costOf(*image);
    if (cost > byteLimit_) return;
    while (!entries_.empty() && bytes_ + cost > byteLimit_) erase(std::prev(entries_.end()));
    entries_.emplace_front(address, image);
    byAddress_[address] = entries_.begin();
    bytes_ += cost;
}

void DecodedImageCache::remove(const std::string& address) {
    const auto found = byAddress_.find(address);
    if (found != byAddress_.end()) erase(found->second);
}

void DecodedImageCache::clear() {
    entries_.clear();
    byAddress_.clear();
    bytes_ = 0;
}

std::size_t DecodedImageCache::costOf(const Image& image) {
    // A picture of 1000 x 500 pixels costs 2,000,000 bytes.
    return static_cast<std::size_t>(image.pixelWidth()) * static_cast<std::size_t>(image.pixelHeight()) * 4;
}

void DecodedImageCache::erase(std::list<Entry>::iterator entry) {
    // The list node goes last, since the cost and the key are read from it.
    bytes_ -= costOf(*entry->second);
    byAddress_.erase(entry->first);
    entries_.erase(entry);
}

}  // namespace ui
