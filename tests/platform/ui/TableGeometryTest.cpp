/*
 * Checks the arithmetic that places a table's headers, rows and footers one below the other, and
 * the lookups from a height back to a row or section. The tests share one small layout from
 * makeGeometry(), whose positions are worked out above it, and each builds its own copy, so a
 * change in one test does not reach another. The change cases alter one height and then check that
 * positions, content height and lookups have all moved together.
 */
#include "ui/table/TableGeometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using ui::IndexPath;
using ui::TableGeometry;

std::string describeRows(const std::vector<IndexPath>& rows) {
    std::string text;
    for (const auto& row : rows)
        text += (text.empty() ? "" : " ") + std::to_string(row.section) + "." + std::to_string(row.row);
    return text;
}

// A table header of 10; section 0: header 20, rows of 30 and 40, footer 5;
// section 1: a row of 50 and nothing else; a table footer of 15.
//   0 table header | 10 header 0 | 30 row 0.0 | 60 row 0.1 | 100 footer 0 |
//   105 row 1.0 | 155 table footer | 170 end
TableGeometry makeGeometry() {
    TableGeometry geometry;
    // The arguments are the table header's height, the sections as header, rows and footer, and
    // the table footer's height. The false beside 50 marks that row's height as an estimate; rows
    // given by height alone count as measured.
    geometry.reset(10, {{{20}, {{30}, {40}}, {5}}, {{0}, {{50, false}}, {0}}}, 15);
    return geometry;
}

struct PointCase {
    double y;
    std::optional<IndexPath> row;
};

class TableGeometryRowAtTest : public ::testing::TestWithParam<PointCase> {};

// A row covers its top edge but not its bottom edge: 59.9 is still row 0.0, while 60 is already
// 0.1. Heights in a header or footer, such as 102, or outside the content belong to no row.
TEST_P(TableGeometryRowAtTest, FindsTheRowCoveringAHeight) {
    EXPECT_EQ(makeGeometry().rowAtY(GetParam().y), GetParam().row) << "at " << GetParam().y;
}

INSTANTIATE_TEST_SUITE_P(Heights, TableGeometryRowAtTest,
                         ::testing::Values(PointCase{-1, std::nullopt}, PointCase{5, std::nullopt},
                                           PointCase{29.9, std::nullopt}, PointCase{30, IndexPath{0, 0}},
                                           PointCase{59.9, IndexPath{0, 0}}, PointCase{60, IndexPath{0, 1}},
                                           PointCase{102, std::nullopt}, PointCase{105, IndexPath{1, 0}},
                                           PointCase{154.9, IndexPath{1, 0}}, PointCase{155, std::nullopt},
                                           PointCase{500, std::nullopt}));

struct RangeCase {
    double minY;
    double maxY;
    std::string rows;
    std::vector<int> sections;
};

class TableGeometryRangeTest : public ::testing::TestWithParam<RangeCase> {};

// Pieces that only touch an end of the range are left out: 59..60 stops where row 0.1 starts, so
// only 0.0 is listed. A section counts with its header and footer too: 100..106 meets no row of
// section 0, but its footer at 100 to 105 brings the section in.
TEST_P(TableGeometryRangeTest, ListsTheRowsAndSectionsReachingIntoARange) {
    const RangeCase& c = GetParam();
    const TableGeometry geometry = makeGeometry();
    EXPECT_EQ(describeRows(geometry.rowsBetween(c.minY, c.maxY)), c.rows) << c.minY << ".." << c.maxY;
    EXPECT_EQ(geometry.sectionsBetween(c.minY, c.maxY), c.sections) << c.minY << ".." << c.maxY;
}

INSTANTIATE_TEST_SUITE_P(Ranges, TableGeometryRangeTest,
                         ::testing::Values(RangeCase{0, 10, "", {}}, RangeCase{0, 61, "0.0 0.1", {0}},
                                           RangeCase{59, 60, "0.0", {0}}, RangeCase{100, 106, "1.0", {0, 1}},
                                           RangeCase{155, 170, "", {}}, RangeCase{0, 1000, "0.0 0.1 1.0", {0, 1}}));

TEST(TableGeometry, PlacesEachPieceAndSumsTheContent) {
    const TableGeometry geometry = makeGeometry();
    EXPECT_EQ(geometry.numberOfSections(), 2);
    EXPECT_EQ(geometry.numberOfRows(0), 2);
    EXPECT_DOUBLE_EQ(geometry.sectionY(0), 10);
    // Section 0 takes 20 + 30 + 40 + 5 = 95 from its start at 10, so section 1 starts at 105.
    EXPECT_DOUBLE_EQ(geometry.sectionY(1), 105);
    EXPECT_DOUBLE_EQ(geometry.rowY({0, 1}), 60);
    EXPECT_DOUBLE_EQ(geometry.footerY(0), 100);
    EXPECT_DOUBLE_EQ(geometry.tableFooterY(), 155);
    EXPECT_DOUBLE_EQ(geometry.contentHeight(), 170);
    EXPECT_TRUE(geometry.contains({1, 0}));
    // One past the last row of a section, and below one past the last section: both must be
    // refused, not only indexes far out.
    EXPECT_FALSE(geometry.contains({1, 1}));
    EXPECT_FALSE(geometry.contains({2, 0}));
}

struct ChangeCase {
    const char* name;
    std::function<double(TableGeometry&)> change;
    // What the change returns: the new height less the old one, as a scroll position would have to
    // be shifted by.
    double delta;
    // Where row 1.0 and the content end lie after the change.
    double rowY;
    double contentHeight;
};

class TableGeometryChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(TableGeometryChangeTest, AChangedHeightMovesWhatFollows) {
    const ChangeCase& c = GetParam();
    TableGeometry geometry = makeGeometry();
    EXPECT_DOUBLE_EQ(c.change(geometry), c.delta);
    EXPECT_DOUBLE_EQ(geometry.rowY({1, 0}), c.rowY);
    EXPECT_DOUBLE_EQ(geometry.contentHeight(), c.contentHeight);
    // The position was summed from the heights; this goes the other way, from the height back to
    // the row, so both directions must know of the change.
    EXPECT_EQ(geometry.rowAtY(c.rowY), (IndexPath{1, 0})) << "lookups follow the change";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TableGeometryChangeTest,
    ::testing::Values(ChangeCase{"TallerRow",
                                 [](TableGeometry& g) {
                                     // Row 0.0 grows from 30 to 50, so row 1.0 goes from 105 to
                                     // 125 and the end from 170 to 190.
                                     return g.setRowHeight({0, 0}, 50, true);
                                 },
                                 20, 125, 190},
                      ChangeCase{"ShorterRow",
                                 [](TableGeometry& g) {
                                     return g.setRowHeight({0, 1}, 10, true);
                                 },
                                 -30, 75, 140},
                      ChangeCase{"SameHeight",
                                 [](TableGeometry& g) {
                                     return g.setRowHeight({0, 1}, 40, true);
                                 },
                                 0, 105, 170},
                      ChangeCase{"MeasuredEstimate",
                                 [](TableGeometry& g) {
                                     // The changed row is row 1.0 itself: its top stays at 105 and
                                     // only the end moves, from 170 to 200.
                                     return g.setRowHeight({1, 0}, 80, true);
                                 },
                                 30, 105, 200},
                      ChangeCase{"Header", [](TableGeometry& g) { return g.setHeaderHeight(0, 0); }, -20, 85, 150},
                      ChangeCase{"Footer", [](TableGeometry& g) { return g.setFooterHeight(0, 25); }, 20, 125, 190},
                      ChangeCase{"TableHeader",
                                 [](TableGeometry& g) {
                                     const double before = g.contentHeight();
                                     g.setTableHeaderHeight(0);
                                     // The difference is taken from the content height here, so
                                     // that this case gives a delta like the others: 160 - 170 =
                                     // -10.
                                     return g.contentHeight() - before;
                                 },
                                 -10, 95, 160}),
    [](const ::testing::TestParamInfo<ChangeCase>& test) { return std::string(test.param.name); });

TEST(TableGeometry, MeasuringAnEstimateMarksItMeasured) {
    TableGeometry geometry = makeGeometry();
    EXPECT_FALSE(geometry.isRowMeasured({1, 0}));
    EXPECT_TRUE(geometry.isRowMeasured({0, 0}));
    // The height equals the estimate, so nothing moves, yet the row must still turn into a
    // measured one.
    geometry.setRowHeight({1, 0}, 50, true);
    EXPECT_TRUE(geometry.isRowMeasured({1, 0}));
}

}  // namespace
