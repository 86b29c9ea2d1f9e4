/*
 * Runs nine indicator calculations over 120 fixed candles and compares every cell with a table of
 * expected values. Both JSON files are parsed once and then shared by the cases. Each case passes
 * the parameters stored beside its expected rows to the shared manager, then turns the result into
 * rows and walks them together with the table. Row count, field names, values and the number of
 * fields per row must all agree.
 */
#include "StockChart/DTO/KLineDataDTO.h"
#include "StockChart/GUtils/NSArray+GGGraphics.h"
#include "StockChart/KLineIndex/KLineIndexManager.h"

#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>

// The bundle's indicator scripts against values worked out independently
// (tests/tools/make_indicator_table.cjs, from a pinned indicator package and
// the written formulas) on the same fixed candles. The conventions both sides
// follow are in the table's header.
namespace {

using ValuesJson = nlohmann::ordered_json;

ValuesJson readJson(const char* name) {
    std::ifstream in(std::string(VEXLIN_SOURCE_DIR) + "/tests/data/" + name);
    return ValuesJson::parse(in);
}

const ValuesJson& table() {
    static const ValuesJson kTable = readJson("indicator_expected.json");
    return kTable;
}

// The cases share this one list, so the bars must stay unchanged. The row builders below copy the
// pointers, not the bars.
const std::vector<std::shared_ptr<KLineDataDTO>>& candles() {
    static const auto kCandles = KLineDataDTO::candlesWithJSON(readJson("kline_candles.json"));
    return kCandles;
}

// A vector of derived pointers does not convert to a vector of base pointers, so a new one is
// built from the range, which upcasts each pointer.
ValuesJson candleRows() {
    return JsonFromObj(std::vector<std::shared_ptr<KLineAbstract>>(candles().begin(), candles().end()));
}

ValuesJson volumeRows() {
    return JsonFrmVolums(std::vector<std::shared_ptr<VolumeAbstract>>(candles().begin(), candles().end()));
}

using Compute = std::function<std::optional<IndexResult>(KLineIndexManager&, const ValuesJson& param)>;

struct IndicatorCase {
    const char* name;
    Compute compute;
};

class IndicatorValuesTest : public ::testing::TestWithParam<IndicatorCase> {};

TEST_P(IndicatorValuesTest, MatchesTheIndependentTable) {
    const IndicatorCase& c = GetParam();
    // The name is the key into a const table, where looking up a missing key is not allowed, so a
    // new case needs its entry in the JSON first.
    const ValuesJson& expected = table()["indicators"][c.name];
    // Reading the list drops candles with bad prices. One lost bar would shift the later rows
    // against the table, so the count is checked first.
    ASSERT_EQ(candles().size(), 120u);
    const auto computed = c.compute(KLineIndexManager::shareInstans(), expected["param"]);
    ASSERT_TRUE(computed.has_value());
    // The rows the layers draw.
    const auto result = computed->rows();
    ASSERT_TRUE(result.has_value());
    const ValuesJson& rows = expected["rows"];
    ASSERT_EQ(result->size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const auto& [field, value] : rows[i].items()) {
            ASSERT_TRUE((*result)[i].contains(field)) << c.name << " row " << i << " " << field;
            const double actual = (*result)[i].find(field)->second;
            if (value.is_null()) {
                // A null in the table stands for a gap, and the marker is compared exactly because
                // it is a set value, not a computed one.
                EXPECT_EQ(actual, kChartGapMarker) << c.name << " row " << i << " " << field;
            } else {
                const double wanted = value.get<double>();
                // The tolerance grows with the value: 2.0 allows about 2e-9. The fixed 1e-12 keeps
                // a wanted value of 0 from demanding exact equality.
                EXPECT_NEAR(actual, wanted, std::fabs(wanted) * 1e-9 + 1e-12) << c.name << " row " << i << " " << field;
            }
        }
        // The loop above finds missing fields only; equal sizes also rule out extra ones.
        EXPECT_EQ((*result)[i].size(), rows[i].size()) << c.name << " row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, IndicatorValuesTest,
    ::testing::Values(
        IndicatorCase{"MA", [](KLineIndexManager& m, const ValuesJson& p) { return m.getMAIndexWith(candleRows(), p, "close"); }},
        IndicatorCase{"EMA", [](KLineIndexManager& m, const ValuesJson& p) { return m.getEMAIndexWith(candleRows(), p, "close"); }},
        IndicatorCase{"BOLL", [](KLineIndexManager& m, const ValuesJson& p) { return m.getBOLLIndexWith(candleRows(), p, "close"); }},
        IndicatorCase{"MACD", [](KLineIndexManager& m, const ValuesJson& p) { return m.getMACDIndexWith(candleRows(), p, "close"); }},
        IndicatorCase{"KDJ", [](KLineIndexManager& m, const ValuesJson& p) { return m.getKDJIndexWith(candleRows(), p, "high", "low", "close"); }},
        IndicatorCase{"RSI", [](KLineIndexManager& m, const ValuesJson& p) { return m.getRSIIndexWith(candleRows(), p, "close"); }},
        IndicatorCase{"MAVOL", [](KLineIndexManager& m, const ValuesJson& p) { return m.getMAVOLIndexWith(volumeRows(), p, "volum"); }},
        IndicatorCase{"BBI", [](KLineIndexManager& m, const ValuesJson& p) { return m.getBBIIndexWith(candleRows(), p, "close"); }},
        IndicatorCase{"ATR", [](KLineIndexManager& m, const ValuesJson& p) { return m.getAtrIndexWith(candleRows(), p, "high", "low", "close"); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
