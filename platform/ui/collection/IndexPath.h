#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace ui {

// Where an element sits in a sectioned list: its section and its place in
// the section (an item of a collection, a row of a table: the same number).
// Index paths sort by section, then by item.
struct IndexPath {
    int section = 0;
    int item = 0;

    static IndexPath forItem(int item, int section) { return {section, item}; }
    static IndexPath forRow(int row, int section) { return {section, row}; }

    int row() const { return item; }

    auto operator<=>(const IndexPath&) const = default;
};

}  // namespace ui

template <>
struct std::hash<ui::IndexPath> {
    std::size_t operator()(const ui::IndexPath& path) const noexcept {
        return std::hash<long long>()((static_cast<long long>(path.section) << 32) ^
                                      static_cast<unsigned int>(path.item));
    }
};
