/*
 * Checks the layout, corner shape and confirm order of the live review sheet on simulated phones.
 * The fixture's show creates the sheet, presents it from root and returns it once the transition
 * has ended and layout is done. Positions are compared in the sheet's own coordinates through in,
 * and corners by reading pixels from a window snapshot.
 */
#include "../../Base/PopupScreenFixture.h"

#include "Business/Other/Account/View/PXMOpenLiveReviewSTVW.h"
#include "Info/BundleEx.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Sheet = PXMOpenLiveReviewSTVW;

class PXMOpenLiveReviewSTVWTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    std::shared_ptr<Sheet> show() {
        auto sheet = PXMBaseAlertSTVW::create<Sheet>();
        sheet->showSheetViewStyleOnParentController(root);
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return sheet;
    }
    // Converts a view's bounds into the sheet's coordinates, so nested views can be compared with
    // one another whatever their parents are.
    static ui::Rect in(const Sheet& sheet, const ui::View& view) { return view.convertRectTo(view.bounds(), &sheet); }
};

TEST_F(PXMOpenLiveReviewSTVWTest, SpansTheScreenAndKeepsTheButtonAboveTheHomeIndicator) {
    struct Case {
        const char* label;
        ui::Size screen;
        double bottomInset;
    };
    const Case cases[] = {
        {"no home indicator", {375, 667}, 0},
        {"home indicator", {375, 812}, 34},
        {"wide phone with home indicator", {430, 932}, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ui::Screen::main().setPortraitSize(c.screen);
        // Rows with a home indicator also get a taller top inset, 47 instead of 20. Size and
        // insets are set before makeWindow so that the window is built for this screen.
        ui::Screen::main().setPortraitSafeAreaInsets({c.bottomInset > 0 ? 47.0 : 20.0, 0, c.bottomInset, 0});
        makeWindow();
        const auto sheet = show();
        ASSERT_NE(sheet->alertPresenter(), nullptr);
        EXPECT_DOUBLE_EQ(sheet->frame().width(), c.screen.width);
        EXPECT_DOUBLE_EQ(sheet->frame().maxY(), c.screen.height) << "along the bottom edge";

        const ui::Rect title = in(*sheet, *sheet->titleLabel());
        EXPECT_EQ(title.origin, (ui::Point{20, 30}));
        EXPECT_DOUBLE_EQ(title.width(), c.screen.width - 40);
        const ui::Rect content = in(*sheet, *sheet->contentLabel());
        EXPECT_EQ(content.origin, (ui::Point{20, title.maxY() + 15}));
        const ui::Rect button = in(*sheet, *sheet->confirmButton());
        // The vertical positions build on each other: content starts 15 below the title and the
        // button 20 below the content. On a 375-point screen the button is 335 wide.
        EXPECT_EQ(button, (ui::Rect{20, content.maxY() + 20, c.screen.width - 40, 42}));
        // The gap under the button grows with the inset: 20 without a home indicator, 54 with an
        // inset of 34.
        EXPECT_DOUBLE_EQ(sheet->frame().height() - button.maxY(), 20 + c.bottomInset);

        EXPECT_EQ(sheet->titleLabel()->text(),
                  BundleEx::localized("Open_Review_Title") + "\n" + BundleEx::localized("Open_Review_SubTitle"));
        EXPECT_EQ(sheet->confirmButton()->titleForState(ui::ControlState::normal), BundleEx::localized("Btn_Confirm"));
        // The sheet is dismissed and its transition run out before the next row builds another
        // window.
        sheet->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

TEST_F(PXMOpenLiveReviewSTVWTest, OnlyTheTopCornersAreRounded) {
    const auto sheet = show();
    advance(0);
    // At scale 1 a point equals a pixel, so frame coordinates can index the picture directly.
    const ui::ImagePtr picture = window->snapshot(1);
    const ui::Rect frame = sheet->frame();
    const auto colourAt = [&](double x, double y) { return picture->colorAtPixel(int(x), int(y)); };
    // The centre pixel serves as the sheet's fill colour, and the corners are compared with it
    // instead of a fixed value.
    const auto fill = colourAt(frame.midX(), frame.midY());
    ASSERT_TRUE(fill.has_value());
    EXPECT_NE(colourAt(frame.x() + 1, frame.y() + 1), fill) << "top left";
    // The last pixel column is maxX - 1, so maxX - 2 lies one pixel inside the edge, like x + 1 on
    // the left.
    EXPECT_NE(colourAt(frame.maxX() - 2, frame.y() + 1), fill) << "top right";
    EXPECT_EQ(colourAt(frame.x() + 1, frame.maxY() - 2), fill) << "bottom left stays square";
}

TEST_F(PXMOpenLiveReviewSTVWTest, ConfirmClosesTheSheetThenRunsTheOpenersBlock) {
    const auto sheet = show();
    int ran = 0;
    bool goneWhenRun = false;
    sheet->setOnDismissBlock([&] {
        ++ran;
        // Read inside the block, this records whether root had already let go of the sheet when
        // the block ran.
        goneWhenRun = root->presentedViewController() == nullptr;
    });
    ASSERT_TRUE(driver->tap(*sheet->confirmButton()));
    // Right after the tap the block must not have run yet; it waits for the closing transition.
    EXPECT_EQ(ran, 0);
    advance(kTransitionMs);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(goneWhenRun);
}

}  // namespace
