/*
 * Triggers the haptic tap at support levels 3 down to 0 and expects one heavy impact at 3 and 2,
 * and nothing at 1 and 0.
 */
#include "Info/PXMSystemProfile.h"

#include "core/Haptics.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(PXMSystemProfileTest, AHapticTapIsOneHeavyImpactWhereItCanBeFelt) {
    core::Haptics& haptics = core::Haptics::shared();
    const std::vector<core::HapticFeedback> heavy = {
        {core::HapticFeedback::Kind::Impact, core::ImpactStyle::Heavy},
    };
    const std::pair<int, std::vector<core::HapticFeedback>> cases[] = {{3, heavy}, {2, heavy}, {1, {}}, {0, {}}};
    for (const auto& [level, expected] : cases) {
        // The recorder is shared, so without this the tap from level 3 would still be there at
        // level 2.
        haptics.reset();
        haptics.setFeedbackSupportLevel(level);
        PXMSystemProfile::triggerUIImpactFeedbackGenerator();
        EXPECT_EQ(haptics.recorded(), expected) << "support level " << level;
    }
    haptics.reset();
}

}  // namespace
