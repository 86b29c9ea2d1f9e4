/*
 * Finds the value ranges that charts are scaled to, stacks rows of values, and writes axis texts
 * and JSON rows. The range searches start from the shared limits in ChartValues.h, so a max never
 * starts below a tiny positive number and a search that finds nothing leaves max below min before
 * padding. The functions work on their arguments alone and keep no state between calls.
 */
#include "StockChart/GUtils/NSArray+GGGraphics.h"

#include "Extension/NSString+Decimal.h"
#include "StockChart/DTO/KLineAbstract.h"
#include "StockChart/DTO/MinuteAbstract.h"
#include "StockChart/DTO/VolumeAbstract.h"
#include "Util/Decimal.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>

namespace {

// The two tests are independent, so the first value can set both ends. NaN fails both and is
// ignored. Since max starts just above 0, the values -3 and -5 leave it there and set min to -5.
void widen(double value, double& max, double& min) {
    if (value > max) max = value;
    if (value < min) min = value;
}

// Equal values are not greater, so the first of several equal extremes keeps its index.
bool isGreater(const Decimal& a, const Decimal& b) {
    const Decimal difference = a.subtract(b);
    return !difference.isZero() && !difference.isNegative();
}

void pad(double& max, double& min, double base) {
    const double space = std::fabs(max - min) * base;
    max += space;
    min -= space;
}

}  // namespace

// The indices count from the start of the whole list, not of the range. They stay 0 when no price
// in the range is a number, so a 0 alone does not tell that a candle was found.
void getKLineMax(const std::vector<std::shared_ptr<KLineAbstract>>& candles, double& max, double& min,
                 std::size_t& maxIndex, std::size_t& minIndex, ChartRange range) {
    max = kChartMaxSearchStart;
    min = kChartMinSearchStart;
    maxIndex = 0;
    minIndex = 0;
    // Prices are compared as the exact decimals they are; only the results
    // become doubles, for geometry.
    std::optional<Decimal> highest;
    std::optional<Decimal> lowest;
    for (std::size_t i = range.location; i < range.end() && i < candles.size(); ++i) {
        const Decimal high = Decimal::fromString(candles[i]->ggHigh());
        // High and low are judged separately, so a candle with one unreadable price still counts
        // with the other.
        if (!high.isNaN() && (!highest || isGreater(high, *highest))) {
            highest = high;
            maxIndex = i;
        }
        const Decimal low = Decimal::fromString(candles[i]->ggLow());
        if (!low.isNaN() && (!lowest || isGreater(*lowest, low))) {
            lowest = low;
            minIndex = i;
        }
    }
    // Combining with the start value keeps max at the marker or above, even when the highest price
    // is zero or negative.
    if (highest) max = std::max(max, doubleValueOf(candles[maxIndex]->ggHigh()));
    if (lowest) min = std::min(min, doubleValueOf(candles[minIndex]->ggLow()));
}

// An empty list returns before anything is written, so the caller's max and min survive; the
// version for records resets them even when it finds nothing.
void getMax(const std::vector<double>& values, double& max, double& min, double base) {
    if (values.empty()) return;
    max = kChartMaxSearchStart;
    min = kChartMinSearchStart;
    for (double value : values) widen(static_cast<float>(value), max, min);
    pad(max, min, base);
}

void getMax(const DLineScaler::Records& records, double& max, double& min, const DLineScaler::Getter& getter,
            ChartRange range, double base) {
    max = kChartMaxSearchStart;
    min = kChartMinSearchStart;
    for (std::size_t i = range.location; i < range.end() && i < records.size(); ++i) {
        widen(getter(*records[i]), max, min);
    }
    pad(max, min, base);
}

void getDictionaryArray(std::span<const IndexRow> rows, double& max, double& min) {
    max = kChartMaxSearchStart;
    min = kChartMinSearchStart;
    for (const IndexRow& row : rows) {
        for (const auto& [field, value] : row) {
            const double single = static_cast<float>(value);
            // A gap would otherwise count as a value of almost 0 and pull the min of positive rows
            // down to it.
            if (!isChartGap(single)) widen(single, max, min);
        }
    }
}

// Values count by size, so -8 and 5 give 8.
double getAbsMax(const DLineScaler::Records& records, const DLineScaler::Getter& getter) {
    double max = kChartMaxSearchStart;
    for (const auto& record : records) max = std::max(max, std::abs(getter(*record)));
    return max;
}

void getTwoDimensionaMax(const std::vector<std::vector<double>>& lists, double& max, double& min, double base) {
    max = kChartMaxSearchStart;
    min = kChartMinSearchStart;
    for (const auto& list : lists) {
        // getMax leaves its outputs alone for an empty list, so these starts make such a list
        // change neither result. Each list is padded by its own span before merging: {0, 10} and
        // {19, 20} with base 0.1 give 20.1 and -1.
        double listMax = kChartMaxSearchStart;
        double listMin = kChartMinSearchStart;
        getMax(list, listMax, listMin, base);
        max = std::max(max, listMax);
        min = std::min(min, listMin);
    }
}

// Each row is added to the stacked row before it, column by column: {1, 2}, {3, 4}, {5, 6} become
// {1, 2}, {4, 6}, {9, 12}. A column missing from the row just before starts again from 0, even if
// earlier rows had it.
std::vector<std::vector<double>> aryAddUp(const std::vector<std::vector<double>>& rows) {
    std::vector<std::vector<double>> stacked;
    for (const auto& row : rows) {
        std::vector<double> sums;
        for (std::size_t k = 0; k < row.size(); ++k) {
            const double below = stacked.empty() || k >= stacked.back().size() ? 0 : stacked.back()[k];
            sums.push_back(static_cast<float>(row[k]) + below);
        }
        stacked.push_back(std::move(sums));
    }
    return stacked;
}

// Stacks rises and falls apart, on either side of zero, by searching back for the nearest sum of
// the same sign. A column of 3, -2, 4, -1 becomes 3, -2, 7, -3: the 4 skips the -2 and lands on
// the 3, and the -1 skips the 7 and lands on the -2.
std::vector<std::vector<double>> aryPNAddUp(const std::vector<std::vector<double>>& rows) {
    std::vector<std::vector<double>> stacked;
    for (const auto& row : rows) {
        std::vector<double> sums;
        for (std::size_t k = 0; k < row.size(); ++k) {
            const double value = static_cast<float>(row[k]);
            double below = 0;
            // A row too short to reach k counts as the value's opposite, so
            // it never stacks a rise on a fall.
            for (auto earlier = stacked.rbegin(); earlier != stacked.rend(); ++earlier) {
                const double candidate = k < earlier->size() ? (*earlier)[k] : -value;
                // A product of 0 is a match too, so a zero takes over the sum of the nearest
                // earlier row, whatever its sign.
                if (candidate * value >= 0) {
                    below = candidate;
                    break;
                }
            }
            sums.push_back(value + below);
        }
        stacked.push_back(std::move(sums));
    }
    return stacked;
}

nlohmann::ordered_json numbarArrayForKey(const nlohmann::ordered_json& list, const std::string& key) {
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    if (!list.is_array()) return values;
    for (const auto& element : list) {
        // Null fills in for an element without the key, so positions still match the input. The
        // contains test has to come first, because reading a missing key from a const object is
        // undefined.
        values.push_back(element.is_object() && element.contains(key) ? element[key] : nlohmann::ordered_json());
    }
    return values;
}

// Gives split + 1 texts from max down to min: 10 and 0 with split 4 give 10, 7.5, 5, 2.5 and 0.
// The last one is made from min itself, so rounding in the step cannot shift it. A split of 0 or
// less gives min alone.
std::vector<std::string> splitWithMax(double max, double min, int split, const std::string& format,
                                      const std::string& attached) {
    const auto text = [&](double value) {
        char buffer[128];
        // One double is passed, so format has to hold exactly one conversion, and that for a
        // double. Text beyond 127 characters is cut, while attached is joined afterwards in full.
        std::snprintf(buffer, sizeof buffer, format.c_str(), value);
        return std::string(buffer) + attached;
    };
    std::vector<std::string> texts;
    const double step = split > 0 ? std::fabs(max - min) / split : 0;
    for (int i = 0; i < split; ++i) texts.push_back(text(max - step * i));
    texts.push_back(text(min));
    return texts;
}

std::vector<std::string> percentageStringWithBase(const std::vector<std::string>& values, const std::string& base) {
    const Decimal baseValue = Decimal::fromString(base);
    std::vector<std::string> texts;
    for (const std::string& value : values) {
        // Without a usable base there is nothing to divide by, yet each value still gets a text,
        // so both lists keep the same length.
        if (baseValue.isZero() || baseValue.isNaN()) {
            texts.push_back("0%");
            continue;
        }
        const Decimal change = Decimal::fromString(value).subtract(baseValue);
        // Multiplying before dividing keeps a rounded quotient from being magnified. Base 20 and
        // value 21 give "5.00%".
        texts.push_back(change.multiply(Decimal::hundred()).divide(baseValue).toFixedString(2) + "%");
    }
    return texts;
}

// An object's place in the array is its candle's index, and ordered_json keeps the keys in the
// order written here. The pointers are followed without a test, so the list must hold no null; the
// same goes for the two functions below.
nlohmann::ordered_json JsonFromObj(const std::vector<std::shared_ptr<KLineAbstract>>& candles) {
    auto rows = nlohmann::ordered_json::array();
    for (const auto& candle : candles) {
        rows.push_back({{"open", candle->ggOpen()},
                        {"close", candle->ggClose()},
                        {"high", candle->ggHigh()},
                        {"low", candle->ggLow()}});
    }
    return rows;
}

// Whoever reads these rows has to look up "volum", spelled as it is here.
nlohmann::ordered_json JsonFrmVolums(const std::vector<std::shared_ptr<VolumeAbstract>>& candles) {
    auto rows = nlohmann::ordered_json::array();
    for (const auto& candle : candles) rows.push_back({{"volum", candle->ggVolume()}});
    return rows;
}

nlohmann::ordered_json JsonFromMinutes(const std::vector<std::shared_ptr<MinuteAbstract>>& ticks) {
    auto rows = nlohmann::ordered_json::array();
    for (const auto& tick : ticks) rows.push_back({{"minute", tick->ggTimePrice()}});
    return rows;
}
