#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// Moves the element at from so that it ends at position to; nothing unless
// both are indexes of the list and differ.
template <typename T>
void zt_moveObjectAtIndex(std::vector<T>& list, std::size_t from, std::size_t to) {
    if (from >= list.size() || to >= list.size() || from == to) return;
    T moved = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
}
