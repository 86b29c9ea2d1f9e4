/*
 * Checks how a batch of row and section changes maps the rows before an update to the rows after
 * it. Each case records its changes in a fresh TableBatchUpdate, and resolve() is given the row
 * counts before and after. A mapping that adds up is flattened into one line of text and compared
 * whole; one that does not must come back empty with a telling error. Deletions and the source of
 * a move count in the old numbering, insertions and the destination of a move in the new one.
 */
#include "ui/table/TableBatchUpdate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ui::IndexPath;
using ui::TableBatchUpdate;
using ui::TableViewRowAnimation;

constexpr auto kFade = TableViewRowAnimation::fade;

std::string describe(const IndexPath& indexPath) {
    return std::to_string(indexPath.section) + "." + std::to_string(indexPath.row);
}

// Where each new row came from, section by section ("+" for a new row),
// then the old rows that went: "0.0 + 0.2 | 1.0 -0.1".
std::string describe(const TableBatchUpdate::Result& result) {
    std::string text;
    for (std::size_t section = 0; section < result.rowNewToOld.size(); ++section) {
        if (section > 0) text += " |";
        for (const auto& origin : result.rowNewToOld[section]) text += " " + (origin ? describe(*origin) : "+");
    }
    // The rows gone are listed in the order the result holds them, so an expected text also fixes
    // that order. The animation is left out of the text.
    for (const auto& [gone, animation] : result.deletions) text += " -" + describe(gone);
    // Every piece starts with a space, so the first character is dropped. The check for empty text
    // is needed because substr(1) throws on an empty string.
    return text.empty() ? text : text.substr(1);
}

struct BatchCase {
    const char* name;
    std::vector<int> oldCounts;
    std::vector<int> newCounts;
    std::function<void(TableBatchUpdate&)> changes;
    // The remapping, or a piece of the error for an update that does not add up.
    std::string expected;
    bool valid = true;
};

class TableBatchUpdateTest : public ::testing::TestWithParam<BatchCase> {};

TEST_P(TableBatchUpdateTest, RemapsRowsOrSaysWhyTheCountsDoNotAddUp) {
    const BatchCase& c = GetParam();
    TableBatchUpdate update;
    c.changes(update);
    std::string error;
    const auto result = update.resolve(c.oldCounts, c.newCounts, error);
    if (!c.valid) {
        EXPECT_FALSE(result);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // An invalid case ends here, since there is no result to read below.
        return;
    }
    ASSERT_TRUE(result) << error;
    EXPECT_EQ(describe(*result), c.expected);
    // The two directions agree: every row that stays is found both ways.
    for (std::size_t section = 0; section < result->rowNewToOld.size(); ++section) {
        for (std::size_t row = 0; row < result->rowNewToOld[section].size(); ++row) {
            const auto& origin = result->rowNewToOld[section][row];
            if (!origin) continue;
            const auto back =
                result->rowOldToNew[static_cast<std::size_t>(origin->section)][static_cast<std::size_t>(origin->row)];
            // The extra parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(back, (IndexPath{static_cast<int>(section), static_cast<int>(row)}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Updates, TableBatchUpdateTest,
    ::testing::Values(
        BatchCase{"NothingChanges", {3}, {3}, [](TableBatchUpdate&) {}, "0.0 0.1 0.2"},
        BatchCase{"InsertRow",
                   {3},
                   {4},
                   [](TableBatchUpdate& u) {
                       // The place is counted after the update: the new row takes 0.1, and old 0.1
                       // and 0.2 move on to 1 and 2.
                       u.insertRows({{0, 1}}, kFade);
                   },
                   "0.0 + 0.1 0.2"},
        BatchCase{"DeleteRows",
                   {3},
                   {1},
                   [](TableBatchUpdate& u) {
                       // Both places are counted before the update, so deleting 0.0 does not turn
                       // 0.2 into 0.1. Only old 0.1 stays.
                       u.deleteRows({{0, 0}, {0, 2}}, kFade);
                   },
                   "0.1 -0.0 -0.2"},
        BatchCase{"ReloadRowIsGoneAndNew",
                   {3},
                   {3},
                   [](TableBatchUpdate& u) {
                       u.reloadRows({{0, 1}}, kFade);
                   },
                   "0.0 + 0.2 -0.1"},
        BatchCase{"DeleteAndInsertAtTheSamePlace",
                   {2},
                   {2},
                   [](TableBatchUpdate& u) {
                       u.deleteRows({{0, 0}}, kFade);
                       // This 0.0 is a place in the new table while the deleted 0.0 is one in the
                       // old, so the two do not cancel out: the row is new and the old one is
                       // gone.
                       u.insertRows({{0, 0}}, kFade);
                   },
                   "+ 0.1 -0.0"},
        BatchCase{"MoveRowDown",
                   {3},
                   {3},
                   [](TableBatchUpdate& u) {
                       // Old rows 1 and 2 close up to places 0 and 1, which leaves place 2 for the
                       // moved row.
                       u.moveRow({0, 0}, {0, 2});
                   },
                   "0.1 0.2 0.0"},
        BatchCase{"MoveRowUp",
                   {3},
                   {3},
                   [](TableBatchUpdate& u) {
                       u.moveRow({0, 2}, {0, 0});
                   },
                   "0.2 0.0 0.1"},
        BatchCase{"MoveRowAcrossSections",
                   {2, 2},
                   {1, 3},
                   [](TableBatchUpdate& u) {
                       // Section 0 goes from two rows to one and section 1 from two to three; old
                       // 1.1 makes room and ends up at 1.2.
                       u.moveRow({0, 0}, {1, 1});
                   },
                   "0.1 | 1.0 0.0 1.1"},
        BatchCase{
            "InsertSection", {2}, {1, 2}, [](TableBatchUpdate& u) { u.insertSections({0}, kFade); }, "+ | 0.0 0.1"},
        BatchCase{"DeleteSectionTakesItsRows",
                   {1, 2},
                   {2},
                   [](TableBatchUpdate& u) { u.deleteSections({0}, kFade); },
                   "1.0 1.1 -0.0"},
        BatchCase{"MoveSection", {1, 2}, {2, 1}, [](TableBatchUpdate& u) { u.moveSection(1, 0); }, "1.0 1.1 | 0.0"},
        BatchCase{"ReloadSectionRenewsEveryRow",
                   {2},
                   {3},
                   [](TableBatchUpdate& u) { u.reloadSections({0}, kFade); },
                   "+ + + -0.0 -0.1"},
        BatchCase{"RowCountsDoNotAddUp",
                   {3},
                   {3},
                   [](TableBatchUpdate& u) {
                       // Three rows and one inserted make four, but the new count says three.
                       u.insertRows({{0, 1}}, kFade);
                   },
                   "invalid number of rows in section 0",
                   false},
        BatchCase{"DeletingARowThatDoesNotExist",
                   {3},
                   {2},
                   [](TableBatchUpdate& u) {
                       // The counts agree here (3 - 1 = 2), so it is the missing row itself that
                       // has to be noticed.
                       u.deleteRows({{0, 5}}, kFade);
                   },
                   "deleting row (section 0, row 5)",
                   false},
        BatchCase{
            "SectionCountsDoNotAddUp", {1}, {1, 1}, [](TableBatchUpdate&) {}, "invalid number of sections", false},
        BatchCase{"TwoRowsMovedToOnePlace",
                   {3},
                   {3},
                   [](TableBatchUpdate& u) {
                       u.moveRow({0, 0}, {0, 2});
                       u.moveRow({0, 1}, {0, 2});
                   },
                   "destination of two changes",
                   false}),
    [](const ::testing::TestParamInfo<BatchCase>& test) { return std::string(test.param.name); });

TEST(TableBatchUpdate, AnUpdateMadeInsideAnotherJoinsIt) {
    TableBatchUpdate outer;
    EXPECT_TRUE(outer.isEmpty());
    TableBatchUpdate inner;
    inner.deleteRows({{0, 0}}, kFade);
    outer.insertRows({{0, 2}}, kFade);
    // The joined deletion still means row 0 of the table before the update, whatever the outer
    // update already holds: 3 - 1 + 1 = 3 rows, with the new one at place 2.
    outer.append(inner);
    EXPECT_FALSE(outer.isEmpty());
    std::string error;
    const auto result = outer.resolve({3}, {3}, error);
    ASSERT_TRUE(result) << error;
    EXPECT_EQ(describe(*result), "0.1 0.2 + -0.0");
}

}  // namespace
