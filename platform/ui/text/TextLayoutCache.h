#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "ui/graphics/Geometry.h"
#include "ui/text/AttributedString.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/text/TextLayout.h"

namespace ui {

// The layouts of the texts most recently laid out, kept so that a text drawn
// or measured again in the same size is not shaped again: labels are
// measured and then drawn, and every frame draws them again; chart axes draw
// the same prices and dates on every frame. A layout depends on nothing but
// the text and what it is laid out in, so a text that changed in any way
// (characters, font, colour, paragraph style) is a new entry.
class TextLayoutCache {
public:
    // The cache that labels, text layers and chart texts share. Never
    // destroyed, so no layout outlives the fonts at exit.
    static TextLayoutCache& shared();

    explicit TextLayoutCache(std::size_t capacity) : capacity_(capacity) {}

    // The layout of the text, made now unless one of the same text and
    // settings is kept. The layout stays valid as long as the caller holds it.
    std::shared_ptr<const TextLayout> layout(const AttributedString& text,
                                             Size maxSize = {TextLayout::unlimited, TextLayout::unlimited},
                                             std::size_t numberOfLines = 0,
                                             std::optional<LineBreakMode> lineBreakMode = std::nullopt);

    // Forgets every layout, for when what texts are shaped with changes
    // (the language); layouts already handed out stay valid.
    void clear();

    // Layouts the shared cache keeps at most: a few for each text on a busy screen.
    static constexpr std::size_t kSharedCapacity = 1024;

private:
    struct Entry {
        std::size_t hash;
        AttributedString text;
        Size maxSize;
        std::size_t numberOfLines;
        std::optional<LineBreakMode> lineBreakMode;
        std::shared_ptr<const TextLayout> layout;
    };
    using Entries = std::list<Entry>;

    std::size_t capacity_;
    // Layouts may be measured on any thread.
    std::mutex mutex_;
    // The most recently used first.
    Entries entries_;
    std::unordered_multimap<std::size_t, Entries::iterator> index_;
};

}  // namespace ui
