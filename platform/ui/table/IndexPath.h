#pragma once

#include <compare>

namespace ui {

// A row of a table: its section and its place in the section. Index paths
// order by section, then row.
struct IndexPath {
    int section = 0;
    int row = 0;

    static IndexPath indexPathForRow(int row, int section) { return {section, row}; }

    auto operator<=>(const IndexPath&) const = default;
    bool operator==(const IndexPath&) const = default;
};

}  // namespace ui
