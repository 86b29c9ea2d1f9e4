#pragma once

#include <cstddef>
#include <limits>

// The values every chart, scaler, indicator layer and script agree on.
//
// The gap marker, the smallest positive normal single-precision number, means
// "no value at this index" in line data and in indicator results alike. The
// same number starts every maximum search and the largest single-precision
// number every minimum search, so a search over nothing yields both.
inline constexpr double kChartGapMarker = 1.1754943508222875e-38;
inline constexpr double kChartMaxSearchStart = kChartGapMarker;
inline constexpr double kChartMinSearchStart = 3.4028234663852886e38;

// Values are compared in single precision, as the scripts' results are.
inline bool isChartGap(double value) {
    return static_cast<float>(value) == std::numeric_limits<float>::min();
}

// A run of indices: location, then length.
struct ChartRange {
    std::size_t location = 0;
    std::size_t length = 0;

    std::size_t end() const { return location + length; }
    bool operator==(const ChartRange&) const = default;
};
