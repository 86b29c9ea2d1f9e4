/*
 * Checks that a row of the withdrawal form takes its cell kind and its bottom hint from the row
 * type. A table drives setRowType over the type numbers, and a last part does the same through the
 * full constructor and calls the row's callback. Hints are localized texts, so the tests run under
 * a fixed language.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutAuthInputCellDTO.h"

#include "Info/BundleEx.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using RowType = PXMCashOutAuthInputRowType;
using CellType = PXMCashOutAuthInputCellType;

// Sets English before each test and clears the choice afterwards, since the language is shared by
// the whole process and would otherwise carry over into later tests.
class PXMCashOutAuthInputCellDTOTest : public ::testing::Test {
protected:
    void SetUp() override { BundleEx::setLanguage("en"); }
    void TearDown() override { BundleEx::setLanguage(std::nullopt); }
};

// Each row type chooses its cell and its hint; the hint follows the type alone.
TEST_F(PXMCashOutAuthInputCellDTOTest, TheRowTypeGivesTheCellKindAndTheHint) {
    struct Case {
        // A plain number that is cast to the row type below, so that 999, far beyond the run of 0
        // to 21, can be tried too. It falls back to the normal cell without a hint.
        uint32_t rowType;
        CellType cellType;
        const char* hintKey;
    };
    const Case cases[] = {
        {0, CellType::PXMCashOutAuthInputCellTypeNormal, ""},
        {1, CellType::PXMCashOutAuthInputCellTypeNormal, ""},
        {2, CellType::PXMCashOutAuthInputCellTypeNormal, ""},
        {3, CellType::PXMCashOutAuthInputCellTypeDate, ""},
        {4, CellType::PXMCashOutAuthInputCellTypeName, ""},
        {5, CellType::PXMCashOutAuthInputCellTypeBottomText, "WithDraw_Auth_Basic_FirstNameTip"},
        {6, CellType::PXMCashOutAuthInputCellTypeTip, ""},
        {7, CellType::PXMCashOutAuthInputCellTypeArrow, ""},
        {8, CellType::PXMCashOutAuthInputCellTypeNormal, ""},
        {9, CellType::PXMCashOutAuthInputCellTypeArrow, ""},
        {10, CellType::PXMCashOutAuthInputCellTypeBottomText, "WithDraw_Auth_Basic_BranchTip"},
        {11, CellType::PXMCashOutAuthInputCellTypeNormal, ""},
        {12, CellType::PXMCashOutAuthInputCellTypePhone, ""},
        {13, CellType::PXMCashOutAuthInputCellTypeNormal, ""},
        {14, CellType::PXMCashOutAuthInputCellTypeNormal, ""},
        {15, CellType::PXMCashOutAuthInputCellTypeBottomText, "WithDraw_Auth_Basic_AddressTip"},
        {16, CellType::PXMCashOutAuthInputCellTypeNormal, ""},
        {17, CellType::PXMCashOutAuthInputCellTypeBottomText, "WithDraw_Auth_Basic_CityTip"},
        {18, CellType::PXMCashOutAuthInputCellTypeArrow, ""},
        {19, CellType::PXMCashOutAuthInputCellTypeGender, ""},
        {20, CellType::PXMCashOutAuthInputCellTypeCode, ""},
        {21, CellType::PXMCashOutAuthInputCellTypeNormal, ""},
        {999, CellType::PXMCashOutAuthInputCellTypeNormal, ""},
    };
    for (const Case& test : cases) {
        PXMCashOutAuthInputCellDTO row;
        // Filled in before the type is set, to show that changing the type leaves the user's text
        // alone.
        row.content = "kept";
        row.setRowType(static_cast<RowType>(test.rowType));
        EXPECT_EQ(row.cellType(), test.cellType) << test.rowType;
        // An empty key means that the row has no hint, so nothing is looked up for it.
        const std::string hint = *test.hintKey ? BundleEx::localized(test.hintKey) : "";
        EXPECT_EQ(row.bottomText(), hint) << test.rowType;
        // If the lookup handed back the key itself, both sides of the check above would still
        // agree; this line catches that.
        if (*test.hintKey) EXPECT_NE(hint, test.hintKey) << "the hint's English text is missing";
        EXPECT_EQ(row.content, "kept");
    }
    // Declared before the row because the row's callback holds a reference to it and must not
    // outlive it.
    int told = 0;
    const PXMCashOutAuthInputCellDTO full("x", "Title", RowType::PXMCashOutAuthInputRowTypeCity, 0, true,
                                          [&told](const std::string&) { ++told; });
    EXPECT_EQ(full.cellType(), CellType::PXMCashOutAuthInputCellTypeBottomText);
    // The count is 1 after this single call, which also shows that building the row did not call
    // the callback.
    full.block("y");
    EXPECT_EQ(told, 1);
}

}  // namespace
