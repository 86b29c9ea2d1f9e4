#include "Business/User/Setting/VC/PXMTradePreferencesVC.h"
#include "Business/User/Setting/VW/Leverage/PXMLeverageAlertVW.h"
#include "Business/User/Setting/VW/Leverage/PXMTradePreferencesLeverageCL.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using VC = PXMTradePreferencesVC;

// Quick close always; the leverage with a live account (status 2, also
// under review); auto-follow in a section of its own for a master; the
// trade guide's row always, last.
TEST(PXMTradePreferencesRulesTest, TheSectionsFollowTheAccountStatusAndMasterStatus) {
    struct Case {
        int status;
        bool master;
        std::vector<std::vector<long>> sections;
    };
    const Case cases[] = {
        {0, false, {{VC::kRowQuickClose}, {VC::kRowGuide}}},
        {1, false, {{VC::kRowQuickClose}, {VC::kRowGuide}}},
        {2, false, {{VC::kRowQuickClose, VC::kRowLeverage}, {VC::kRowGuide}}},
        {0, true, {{VC::kRowQuickClose}, {VC::kRowFollow}, {VC::kRowGuide}}},
        {1, true, {{VC::kRowQuickClose}, {VC::kRowFollow}, {VC::kRowGuide}}},
        {2, true, {{VC::kRowQuickClose, VC::kRowLeverage}, {VC::kRowFollow}, {VC::kRowGuide}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VC::sectionRowTypes(c.status, c.master), c.sections) << c.status << " " << c.master;
    }
}

// A title band, whole lines of four tiles (one line even with none), the
// gaps between lines and the bottom margin.
TEST(PXMTradePreferencesRulesTest, TheLeverageRowGrowsByWholeLinesOfFour) {
    struct Case {
        long count;
        double height;
    };
    const Case cases[] = {{0, 84}, {1, 84}, {4, 84}, {5, 124}, {8, 124}, {9, 164}, {12, 164}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PXMTradePreferencesLeverageCL::calculateRowHeightWithItemCount(c.count), c.height) << c.count;
    }
}

// The picker's grid: lines of two, 45.5 each, and 15 of margin.
TEST(PXMTradePreferencesRulesTest, ThePickerGridGrowsByWholeLinesOfTwo) {
    struct Case {
        long count;
        double height;
    };
    const Case cases[] = {{0, 15}, {1, 60.5}, {2, 60.5}, {3, 106}, {5, 151.5}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PXMLeverageAlertVW::gridHeightWithItemCount(c.count), c.height) << c.count;
    }
}

}  // namespace
