/*
 * Opens a panel with a phone number over a root controller and checks its layout and its two ways
 * out, the confirm button and a tap on the background. The show helper counts runs of the confirm
 * block and moves the clock past the transition, so a test starts with the panel at rest. Closing
 * needs the same advance before root has no presented controller.
 */
#include "src_ui/Business/Base/PopupScreenFixture.h"

#include "Business/User/Login/View/PXMSMSValidSendVW.h"
#include "Info/BundleEx.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

class PXMSMSValidSendVWTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    std::shared_ptr<PXMSMSValidSendVW> show(const std::string& phone) {
        const auto panel = PXMSMSValidSendVW::showWithPhone(phone, root, [this] { ++confirmed; });
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return panel;
    }

    // A count, not a flag, so that a second run of the block would be seen.
    int confirmed = 0;
};

TEST_F(PXMSMSValidSendVWTest, ConfirmingRunsTheBlockOnceAndClosesThePanel) {
    const auto panel = show("+81 90 1234 5678");
    ASSERT_NE(root->presentedViewController(), nullptr);
    EXPECT_EQ(panel->phoneLabel()->text(), "+81 90 1234 5678");

    driver->tap(*panel->confirmButton());
    EXPECT_EQ(confirmed, 1) << "the block runs before the panel goes";
    advance(kTransitionMs);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(tasks().empty());
    // The local pointer still holds the closed panel, so its button can be tapped once more; the
    // count must stay at 1.
    driver->tap(*panel->confirmButton());
    EXPECT_EQ(confirmed, 1);
}

TEST_F(PXMSMSValidSendVWTest, ABackgroundTapClosesThePanelWithoutTheBlock) {
    show("+81 90 1234 5678");
    // The point has to fall outside the panel, or the tap would not reach the background.
    driver->tapAt({5, 100});
    advance(kTransitionMs);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// The panel is as wide as the screen's shorter side and 200 high whatever
// its texts: an empty number keeps the places, a long text wraps inside.
TEST_F(PXMSMSValidSendVWTest, ThePanelKeepsItsSizeAndTheButtonItsPlace) {
    struct Case {
        const char* phone;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"+44 7700 900123", std::nullopt},
        {"+44 7700 900123", "A much longer explanation that needs more than one line to be read in full at "
                            "the width of the panel, and then a little more"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.phone);
        const auto panel = show(each.phone);
        if (each.message) {
            // The text changes after the panel was laid out, so another pass is needed before its
            // frames are read.
            panel->messageLabel()->setText(*each.message);
            window->layoutIfNeeded();
        }
        EXPECT_EQ(panel->frame().width(), 375);
        EXPECT_EQ(panel->frame().height(), PXMSMSValidSendVW::kHeight);
        const ui::Rect button = panel->confirmButton()->frame();
        // With a height of 200 the button ends at 185, 15 above the panel's lower edge. Its width
        // is 337.5, nine tenths of 375.
        EXPECT_DOUBLE_EQ(button.maxY(), PXMSMSValidSendVW::kHeight - 15);
        EXPECT_DOUBLE_EQ(button.height(), 34);
        EXPECT_NEAR(button.width(), 375 * 0.9, 1e-6);
        EXPECT_LE(panel->phoneLabel()->frame().maxY(), button.y());
        if (each.message) {
            // Growing higher than the title is the sign that the long text wrapped.
            EXPECT_GT(panel->messageLabel()->frame().height(), panel->titleLabel()->frame().height());
        }
        // Closes the panel and waits, so the next case presents on a root that shows nothing.
        panel->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

}  // namespace
