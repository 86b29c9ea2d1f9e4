/*
 * Checks PXMSLTPFigures against a CSV table of expected results, and against a few cases written
 * by hand for the price an order measures from. readOracle turns a table line into an OracleRow:
 * the inputs go into the figures, the expected results stay beside them as text. The first test
 * then compares strings exactly, so a trailing zero too many counts as a difference. A line with
 * the wrong number of fields fails the test that reads it, while the remaining lines are still
 * checked.
 */
#include "Business/Quotation/VW/detail/PXMSLTPFigures.h"

#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// "~" in the table: the row shows no figure ("--").
std::optional<std::string> figure(const std::string& text) {
    if (text == "~") return std::nullopt;
    return text;
}

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ',')) fields.push_back(field);
    // getline yields nothing after a final comma, so "a,b," would give two fields; the empty third
    // one is added here. Without it a line whose last column is empty would miss the count of 19.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

struct OracleRow {
    PXMSLTPFigures figures;
    std::string amount;
    std::string relation;
    std::string limit;
    std::optional<std::string> profit;
    std::optional<std::string> targetPrice;
    std::optional<std::string> profitRate;
    std::string line;
};

std::vector<OracleRow> readOracle() {
    std::ifstream in(std::string(VEXLIN_SOURCE_DIR) + "/tests/data/sltp_oracle.csv");
    std::vector<OracleRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        const auto f = split(line);
        // Columns 0 to 12 are inputs, 13 is the amount passed to two of the methods, 14 and 15 are
        // the expected range, and 16 to 18 are results that may be "~".
        if (f.size() != 19) {
            ADD_FAILURE() << "malformed oracle line: " << line;
            continue;
        }
        OracleRow row;
        row.figures.side = std::stoll(f[0]);
        row.figures.isTakeProfit = f[1] == "1";
        row.figures.isPending = f[2] == "1";
        row.figures.ask = f[3];
        row.figures.bid = f[4];
        row.figures.pendingPrice = f[5];
        row.figures.settingValue = f[6];
        row.figures.limitLevel = f[7];
        row.figures.priceScale = std::stoll(f[8]);
        row.figures.lots = f[9];
        row.figures.contractSize = f[10];
        row.figures.rate = f[11];
        row.figures.margin = f[12];
        row.amount = f[13];
        row.relation = f[14];
        row.limit = f[15];
        row.profit = figure(f[16]);
        row.targetPrice = figure(f[17]);
        row.profitRate = figure(f[18]);
        row.line = line;
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(PXMSLTPFiguresTest, MatchesTheDecimalOracleOverSidesDigitsSpreadsSizesAndRates) {
    const auto rows = readOracle();
    // A file that does not open gives no rows, and a loop over none would pass; this floor makes
    // it fail instead.
    ASSERT_GT(rows.size(), 300u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const auto range = row.figures.allowedRange();
        EXPECT_EQ(range.relation(), row.relation);
        EXPECT_EQ(range.limit, row.limit);
        EXPECT_EQ(row.figures.expectedProfit(), row.profit);
        EXPECT_EQ(row.figures.targetPrice(row.amount), row.targetPrice);
        EXPECT_EQ(row.figures.profitRatePercent(row.amount), row.profitRate);
    }
}

TEST(PXMSLTPFiguresTest, APendingOrderMeasuresFromItsPriceOnlyWhenItHasOne) {
    PXMSLTPFigures figures;
    figures.ask = "1.08520";
    figures.bid = "1.08500";
    figures.isPending = true;
    figures.side = 0;
    struct Case {
        std::optional<std::string> pendingPrice;
        const char* closing;
        const char* opening;
    };
    // Side 0 opens at the ask, 1.08520, and closes at the bid, 1.08500. A pending price above zero
    // replaces both; an empty, absent, zero or negative one leaves the market prices in place.
    for (const Case& test : {Case{"1.09000", "1.09000", "1.09000"}, Case{"", "1.08500", "1.08520"},
                             Case{std::nullopt, "1.08500", "1.08520"}, Case{"0", "1.08500", "1.08520"},
                             Case{"-1", "1.08500", "1.08520"}}) {
        SCOPED_TRACE(test.pendingPrice.value_or("(none)"));
        figures.pendingPrice = test.pendingPrice;
        EXPECT_EQ(figures.closingPrice(), test.closing);
        EXPECT_EQ(figures.openingPrice(), test.opening);
    }
}

}  // namespace
