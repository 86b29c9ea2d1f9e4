#pragma once

#include "ui/graphics/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class ViewController;
}

// One floating quote window: the symbol, the bid it shows, the previous
// close its colour is judged against, where it stands on the app window, and
// the quote detail page it brings back. The page lives only in memory; the
// other four fields are what a user's stored list keeps.
struct PXMHoverWindowDTO {
    std::optional<std::string> price;
    std::optional<std::string> yc;
    std::string symbolCode;
    ui::Rect frame;
    std::shared_ptr<ui::ViewController> targetViewController;

    // The stored form of a list: a JSON array in list order, one object per
    // record with the keys "targetViewController" (always null), "frame"
    // ([x, y, width, height]), "price", "yc" and "symbolCode".
    static std::string storedTextFromList(const std::vector<std::shared_ptr<PXMHoverWindowDTO>>& list);
    // The records of a stored text, none of them holding a page. A text that
    // is no such list, or a record without a symbol code or a usable frame,
    // makes the whole list unreadable: none, and error says why. Of records
    // sharing a code only the first is kept, and at most kMaxCount.
    static std::optional<std::vector<std::shared_ptr<PXMHoverWindowDTO>>> listFromStoredText(const std::string& text,
                                                                                             std::string& error);

    static constexpr std::size_t kMaxCount = 5;
};
