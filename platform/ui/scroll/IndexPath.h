#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

namespace ui {

// Where an element sits in a sectioned list: its section and its place in
// the section (a row of a table, an item of a collection: the same number).
// Index paths order by section, then by row.
struct IndexPath {
    int section = 0;
    int row = 0;

    static IndexPath indexPathForRow(int row, int section) { return {section, row}; }
    static IndexPath forItem(int item, int section) { return {section, item}; }

    int item() const { return row; }

    auto operator<=>(const IndexPath&) const = default;
    bool operator==(const IndexPath&) const = default;
};

// "item 2 of section 0": how the messages of collections name an element.
inline std::string itemDescription(const IndexPath& indexPath) {
    return "item " + std::to_string(indexPath.item()) + " of section " + std::to_string(indexPath.section);
}

}  // namespace ui

template <>
struct std::hash<ui::IndexPath> {
    std::size_t operator()(const ui::IndexPath& path) const noexcept {
        return std::hash<long long>()((static_cast<long long>(path.section) << 32) ^
                                      static_cast<unsigned int>(path.row));
    }
};
