/*
 * Finds a layout through a hash index whose entries are iterators into a list ordered by last use.
 * A hit moves its list node to the front; a miss builds the layout without holding the mutex, then
 * adds it at the front and drops the entry at the back when over capacity. List and index change
 * together under the one mutex, since an index entry must never point at a removed node.
 */
#include "ui/text/TextLayoutCache.h"

#include <functional>
#include <iterator>
#include <string>

namespace ui {

namespace {

void mix(std::size_t& hash, std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); }

// Texts that differ mostly differ in their characters or in where they are
// laid out; attributes are left to the full comparison.
std::size_t hashOf(const AttributedString& text, Size maxSize, std::size_t numberOfLines,
                   std::optional<LineBreakMode> lineBreakMode) {
    std::size_t hash = std::hash<std::string>{}(text.string());
    mix(hash, std::hash<double>{}(maxSize.width));
    mix(hash, std::hash<double>{}(maxSize.height));
    mix(hash, numberOfLines);
    // The added 1 keeps a mode whose value is 0 apart from no mode at all.
    mix(hash, lineBreakMode ? static_cast<std::size_t>(*lineBreakMode) + 1 : 0);
    mix(hash, text.runs().size());
    return hash;
}

}  // namespace

TextLayoutCache& TextLayoutCache::shared() {
    static auto& cache = *new TextLayoutCache(kSharedCapacity);
    return cache;
}

void TextLayoutCache::clear() {
    std::lock_guard lock(mutex_);
    index_.clear();
    entries_.clear();
}

std::shared_ptr<const TextLayout> TextLayoutCache::layout(const AttributedString& text, Size maxSize,
                                                          std::size_t numberOfLines,
                                                          std::optional<LineBreakMode> lineBreakMode) {
    const std::size_t hash = hashOf(text, maxSize, numberOfLines, lineBreakMode);
    {
        std::lock_guard lock(mutex_);
        const auto [first, last] = index_.equal_range(hash);
        for (auto found = first; found != last; ++found) {
            const Entries::iterator entry = found->second;
            if (entry->maxSize == maxSize && entry->numberOfLines == numberOfLines &&
                entry->lineBreakMode == lineBreakMode && entry->text == text) {
                // Splicing relinks the node without copying it, so the iterator held in index_
                // stays valid.
                entries_.splice(entries_.begin(), entries_, entry);
                return entry->layout;
            }
        }
    }
    // Laid out outside the lock: shaping is the slow part.
    auto made = std::make_shared<const TextLayout>(text, maxSize, numberOfLines, lineBreakMode);
    if (capacity_ == 0) return made;
    std::lock_guard lock(mutex_);
    entries_.push_front(Entry{hash, text, maxSize, numberOfLines, lineBreakMode, made});
    index_.emplace(hash, entries_.begin());
    if (entries_.size() > capacity_) {
        const Entries::iterator oldest = std::prev(entries_.end());
        // Different texts can share a hash, so the index entry is found by its iterator; erasing
        // by key would drop the others too. This comes before pop_back(), which invalidates that
        // iterator.
        const auto [first, last] = index_.equal_range(oldest->hash);
        for (auto found = first; found != last; ++found) {
            if (found->second == oldest) {
                index_.erase(found);
                break;
            }
        }
        entries_.pop_back();
    }
    return made;
}

}  // namespace ui
