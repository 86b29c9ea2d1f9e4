#include "Info/PXMSystemProfile.h"

#include "src_ui/KeyWindowTest.h"

#include <gtest/gtest.h>

namespace {

class PXMSystemProfileSafeAreaTest : public KeyWindowTest {};

TEST_F(PXMSystemProfileSafeAreaTest, AdaptersAddWhatTheSensorHousingAndHomeIndicatorTake) {
    struct Case {
        const char* label;
        ui::EdgeInsets insets;
        double top0;
        double bottom10;
    };
    const Case cases[] = {
        {"phone with a home indicator", {44, 0, 34, 0}, 24, 44},
        {"taller sensor housing", {47, 0, 34, 0}, 27, 44},
        {"classic phone", {20, 0, 0, 0}, 0, 10},
        // Without a home indicator even a tall top inset adds nothing.
        {"top inset only", {44, 0, 0, 0}, 0, 10},
        // Landscape: no top inset; the margin a layout asks for stays whole.
        {"turned sideways", {0, 44, 21, 44}, 0, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ui::Screen::main().setPortraitSafeAreaInsets(c.insets);
        EXPECT_EQ(PXMSystemProfile::safeAreaTopAdapter(0), c.top0);
        EXPECT_EQ(PXMSystemProfile::safeAreaTopAdapter(20), c.top0 + 20);
        EXPECT_EQ(PXMSystemProfile::safeAreaBottomAdapter(10), c.bottom10);
    }

    // With no application window nothing is added.
    ui::Screen::main().restoreDefaults();
    window.reset();
    EXPECT_EQ(PXMSystemProfile::safeAreaTopAdapter(20), 20);
    EXPECT_EQ(PXMSystemProfile::safeAreaBottomAdapter(5), 5);
}

}  // namespace
