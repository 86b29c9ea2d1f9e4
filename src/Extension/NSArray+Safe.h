#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// The element at index, none (nullptr) when the index is negative or not
// below the count. Data sources read their rows this way.
template <typename T>
const T* pxm_findObjectAtIndex(const std::vector<T>& list, long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

namespace safe_detail {
template <typename>
struct IsOptional : std::false_type {};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type {};
}  // namespace safe_detail

// The block's results in order, those that are none left out. The block
// answers a std::optional (the list holds the values) or a pointer.
template <typename T, typename Block>
auto pxm_map(const std::vector<T>& list, Block&& block) {
    using Result = std::decay_t<std::invoke_result_t<Block&, const T&>>;
    if constexpr (safe_detail::IsOptional<Result>::value) {
        std::vector<typename Result::value_type> mapped;
        for (const auto& element : list) {
            if (auto result = block(element)) mapped.push_back(std::move(*result));
        }
        return mapped;
    } else {
        std::vector<Result> mapped;
        for (const auto& element : list) {
            if (auto result = block(element)) mapped.push_back(std::move(result));
        }
        return mapped;
    }
}
