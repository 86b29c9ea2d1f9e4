/*
 * Presents the coupon rules alert over the fixture's root controller and measures it on a small
 * and a large portrait screen. Each round sets the screen size before building the window, then
 * shows a one-line alert and a long one, the first closed by its button and the second by a tap
 * near the window's corner. Closing is read from alertPresenter() turning null once the transition
 * time has run.
 */
#include "Business/User/Coupon/VW/PXMCouponsTipAlertVW.h"

#include "../../Base/PopupScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class PXMCouponsTipAlertVWTest : public PopupScreenFixture {
protected:
    std::shared_ptr<PXMCouponsTipAlertVW> show(const std::string& body) {
        auto alert = PXMCouponsTipAlertVW::viewWithTitle(
            "- Rules -", ui::AttributedString(body, ui::TextAttributes{.font = ui::Font::system(12)}));
        alert->showAlertViewStyleOnParentController(root);
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return alert;
    }
};

// 0.8 of the shorter side on every screen, as tall as its body; the close
// button and a tap beside it close it.
TEST_F(PXMCouponsTipAlertVWTest, ItIsFourFifthsWideGrowsWithItsBodyAndCloses) {
    for (const ui::Size screen : {ui::Size{320, 568}, ui::Size{430, 932}}) {
        SCOPED_TRACE(screen.width);
        ui::Screen::main().setPortraitSize(screen);
        makeWindow();
        const auto shortBody = show("One line");
        // That is 256 points on the 320 wide screen and 344 on the 430 wide one.
        EXPECT_DOUBLE_EQ(shortBody->frame().width(), 0.8 * screen.width);
        EXPECT_EQ(shortBody->titleLabel()->text(), "- Rules -");
        EXPECT_EQ(shortBody->contentLabel()->attributedText().string(), "One line");
        const double shortHeight = shortBody->frame().height();
        shortBody->closeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kTransitionMs);
        EXPECT_EQ(shortBody->alertPresenter(), nullptr);

        std::string words;
        for (int count = 0; count < 80; ++count) words += "rule ";
        const auto longBody = show(words);
        // The text is 80 times five characters, 400 in all, so it has to wrap; the 40 points
        // demand several more lines than the short body, not a rounding difference.
        EXPECT_GT(longBody->frame().height(), shortHeight + 40);
        driver->tapAt({2, 2});
        advance(kTransitionMs);
        EXPECT_EQ(longBody->alertPresenter(), nullptr) << "a tap beside it closes it";
    }
}

}  // namespace
