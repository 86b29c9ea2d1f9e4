#include "Business/Other/Rank/VW/PXMMasterBecomeAT.h"

#include <gtest/gtest.h>

namespace {

using Change = PXMMasterBecomeAT::FollowChange;

// The box starts at the user's flag, so confirming alone sends nothing;
// only a box changed from the flag turns the switch.
TEST(PXMMasterBecomeATTest, ConfirmingSendsOnlyWhatTheBoxChangedFromTheFlag) {
    const struct {
        bool checked;
        bool flag;
        Change change;
    } cases[] = {
        {true, false, Change::enable},
        {false, true, Change::disable},
        {true, true, Change::none},
        {false, false, Change::none},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(PXMMasterBecomeAT::followChange(each.checked, each.flag), each.change)
            << "box " << each.checked << " flag " << each.flag;
    }
}

}  // namespace
