/*
 * Checks how three views place a title beside or above a value: one by a share of the width, one
 * by the title's own text width and an adjustable gap, and one that adds tappable pictures after
 * the texts. Each view is built, filled, laid out and then compared by its labels' frames. Frames
 * change at layout, so every setter whose effect is measured is followed by another layout. The
 * picture tests put the view in a key window, because they tap it; the others lay a view out on
 * its own.
 */
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Common/TitleValue/PXMTitleValueImageView.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"

#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/BitmapContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ui::Rect;

// Chosen for easy numbers: 45 percent of 200 is 90, and the middle of 40 is 20.
const Rect kRow{0, 0, 200, 40};
// Tall enough for two stacked halves of 30.
const Rect kBlock{0, 0, 100, 60};

// Lays a view out on its own, at the frame it was given.
template <class View>
std::shared_ptr<View> laidOut(std::shared_ptr<View> view) {
    // Without a layout the labels would not yet have the frames the tests read.
    view->layoutIfNeeded();
    return view;
}

// The drawing callback does nothing, since the tests compare places and taps but no pixels.
ui::ImagePtr dotImage() {
    return ui::BitmapContext::render({11, 11}, 1, [](ui::GraphicsContext&) {});
}

TEST(PXMTTitleValueVWTest, SideBySideDefaultGivesTheTitle45PercentFourPointsIn) {
    auto view = laidOut(PXMTTitleValueVW::initWithFrame(kRow));
    // The texts arrive after a first layout, so the second one has to place the labels with real
    // content.
    view->setTitle("Margin", "1,024.50");
    view->layoutIfNeeded();
    const Rect title = view->titleLabel()->frame();
    const Rect value = view->valueLabel()->frame();
    EXPECT_NEAR(title.x(), 4, 1e-6);
    // The share is taken of the full 200 points, not of the 196 left after the padding, which
    // would give 88.2.
    EXPECT_NEAR(title.width(), 90, 1e-6);
    EXPECT_NEAR(title.midY(), 20, 1e-6);
    // The value starts where the title ends, 4 + 90 = 94, and takes the rest up to the right edge.
    EXPECT_NEAR(value.x(), 94, 1e-6);
    EXPECT_NEAR(value.maxX(), 200, 1e-6);
    EXPECT_NEAR(value.midY(), 20, 1e-6);
    EXPECT_EQ(view->titleLabel()->textAlignment(), ui::TextAlignment::left);
    EXPECT_EQ(view->valueLabel()->textAlignment(), ui::TextAlignment::right);
    EXPECT_EQ(view->titleLabel()->textColor(), PXMThemeManager::sharedManager().subtitleColor);
    EXPECT_EQ(view->valueLabel()->textColor(), PXMThemeManager::sharedManager().titleColor);
    EXPECT_TRUE(view->titleLabel()->adjustsFontSizeToFitWidth());
    EXPECT_EQ(view->valueLabel()->text(), "1,024.50");
}

TEST(PXMTTitleValueVWTest, ACallersConfigurationStartsAtZeroShare) {
    // The share is left unset here. The 45 percent belongs to the view's own default, not to a new
    // configuration object.
    auto config = std::make_shared<PXMTitleValueViewConfig>();
    config->titleLabelXpadding = 10;
    config->valueLabelXpadding = 6;
    auto view = laidOut(PXMTTitleValueVW::initWithFrame(kRow, PXMTitleValueDirectionHorizontal, config));
    // The view keeps the caller's object itself, not a copy.
    EXPECT_EQ(view->config(), config);
    const Rect title = view->titleLabel()->frame();
    EXPECT_NEAR(title.x(), 10, 1e-6);
    EXPECT_NEAR(title.width(), 0, 1e-6);
    // 10 for the title's padding, 0 for its width and 6 for the value's padding make 16.
    EXPECT_NEAR(view->valueLabel()->frame().x(), 16, 1e-6);
}

TEST(PXMTTitleValueVWTest, StackedSplitsTheHeightAtTheMiddleWithCentredTexts) {
    auto view = laidOut(PXMTTitleValueVW::initWithFrame(kBlock, PXMTitleValueDirectionVertical));
    // Stacked labels take the full width and touch at the middle, with no padding between or
    // around them.
    expectRectNear(view->titleLabel()->frame(), Rect(0, 0, 100, 30));
    expectRectNear(view->valueLabel()->frame(), Rect(0, 30, 100, 30));
    EXPECT_EQ(view->titleLabel()->textAlignment(), ui::TextAlignment::center);
    EXPECT_EQ(view->valueLabel()->textAlignment(), ui::TextAlignment::center);
}

TEST(PXMTTitleValueVWTest, StyledInitialiserReplacesDefaultsAndTheStackedCentring) {
    const ui::Color red = ui::Color::rgb255(240, 36, 36);
    const ui::Color blue = ui::Color::rgb255(10, 106, 247);
    // This initialiser takes no frame, so the view starts with an empty one and the caller has to
    // size it.
    auto view = PXMTTitleValueVW::initWithDirection(PXMTitleValueDirectionVertical, "Open", ui::Font::system(12), red,
                                                    ui::TextAlignment::left, "1.0850", ui::Font::system(16), blue,
                                                    ui::TextAlignment::right);
    EXPECT_EQ(view->frame(), Rect());
    EXPECT_EQ(view->titleLabel()->text(), "Open");
    EXPECT_EQ(view->valueLabel()->text(), "1.0850");
    EXPECT_EQ(view->titleLabel()->font().pointSize(), 12);
    EXPECT_EQ(view->valueLabel()->font().pointSize(), 16);
    EXPECT_EQ(view->titleLabel()->textColor(), red);
    EXPECT_EQ(view->valueLabel()->textColor(), blue);
    // A stacked view centres its texts by default; alignments passed in take precedence over that.
    EXPECT_EQ(view->titleLabel()->textAlignment(), ui::TextAlignment::left);
    EXPECT_EQ(view->valueLabel()->textAlignment(), ui::TextAlignment::right);
}

TEST(PXMTTitleValueVWTest, WidthShareResizesOnlyASideBySideTitleAndOnlyWhenNotNegative) {
    // Starting from 200 points, 0.3 gives 60; a negative share keeps the default 90; a stacked
    // title spans all 200 whatever the share.
    struct Case {
        const char* label;
        PXMTitleValueDirection direction;
        double share;
        double expectedTitleWidth;
    };
    const Case cases[] = {
        {"side by side, 30 %", PXMTitleValueDirectionHorizontal, 0.3, 60},
        {"side by side, negative", PXMTitleValueDirectionHorizontal, -0.5, 90},
        {"stacked", PXMTitleValueDirectionVertical, 0.3, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto view = laidOut(PXMTTitleValueVW::initWithFrame(kRow, c.direction));
        // Set after a first layout, so the change has to reach constraints or frames that are
        // already in place.
        view->setTitleLabelWidthPercent(c.share);
        view->layoutIfNeeded();
        // The property returns what was set even where the layout ignores it, so a reading of -0.5
        // does not mean that the title has that share.
        EXPECT_EQ(view->titleLabelWidthPercent(), c.share);
        EXPECT_NEAR(view->titleLabel()->frame().width(), c.expectedTitleWidth, 1e-6);
    }
}

TEST(PXMTitleValueNewViewTest, StackedGapStartsAtFiveOnlyThroughTheDirectionInitialiser) {
    // The direction initialiser sets the gap to 5, while the one that also takes a configuration,
    // used at the end of this test, leaves it at 0, even when that configuration is null.
    auto withDirection = laidOut(PXMTitleValueNewView::initWithFrame(kBlock, PXMTitleValueDirectionVertical));
    withDirection->setTitle("Equity", "5,000.00");
    withDirection->layoutIfNeeded();
    EXPECT_EQ(withDirection->spacing(), 5);
    const Rect title = withDirection->titleLabel()->frame();
    EXPECT_NEAR(withDirection->valueLabel()->frame().y(), title.maxY() + 5, 1e-6);
    // The value reaches the block's lower edge, so a larger gap is taken from the labels and does
    // not push the value out of the block.
    EXPECT_NEAR(withDirection->valueLabel()->frame().maxY(), 60, 1e-6);

    withDirection->setSpacing(12);
    withDirection->layoutIfNeeded();
    // The title's frame is read again, because the new gap may have changed it as well.
    EXPECT_NEAR(withDirection->valueLabel()->frame().y(), withDirection->titleLabel()->frame().maxY() + 12, 1e-6);

    auto withConfig = PXMTitleValueNewView::initWithFrame(kBlock, PXMTitleValueDirectionVertical, nullptr);
    EXPECT_EQ(withConfig->spacing(), 0);
}

TEST(PXMTitleValueNewViewTest, SideBySideTitleTakesItsTextWidthAndSpacingChangesNothing) {
    auto view = PXMTitleValueNewView::initWithFrame(kRow, PXMTitleValueDirectionHorizontal);
    view->setTitle("Fee", "2.00 USD");
    view->layoutIfNeeded();
    // Copies of the frames, kept for the comparison after the spacing has changed.
    const Rect title = view->titleLabel()->frame();
    const Rect value = view->valueLabel()->frame();
    EXPECT_NEAR(title.x(), 4, 1e-6);
    // The width comes from the text "Fee", unlike the fixed share of the other view, so a longer
    // title leaves less room for the value.
    EXPECT_NEAR(title.width(), view->titleLabel()->intrinsicContentSize().width, 1e-6);
    EXPECT_NEAR(value.x(), title.maxX(), 1e-6);
    EXPECT_NEAR(value.maxX(), 200, 1e-6);

    // The gap applies to stacked labels alone; side by side the value still starts right at the
    // title's end.
    view->setSpacing(20);
    view->layoutIfNeeded();
    expectRectNear(view->titleLabel()->frame(), title);
    expectRectNear(view->valueLabel()->frame(), value);
}

// Taps need a key window and its driver, which the tests above do without.
class PXMTitleValueImageViewTest : public KeyWindowTest {};

TEST_F(PXMTitleValueImageViewTest, PicturesHaveNoSizeUntilSetAndThenSitThePaddingRightOfTheirLabels) {
    auto view = PXMTitleValueImageView::initWithFrame({20, 100, 200, 50}, PXMTitleValueDirectionVertical);
    view->setTitle("Balance", "1,000.00");
    window->view()->addSubview(view);
    window->layoutIfNeeded();
    // An unset picture is present as a view but takes no room, so it cannot be hit.
    EXPECT_EQ(view->titleImageView()->frame().size, (ui::Size{0, 0}));
    EXPECT_EQ(view->valueImageView()->frame().size, (ui::Size{0, 0}));
    // Where the title picture will go, a tap finds nothing to run.
    int titleTaps = 0;
    // The block is set before there is a picture, to show that a block alone does not make the
    // place tappable.
    view->titleImageBlock = [&titleTaps] { ++titleTaps; };
    // A null target converts to window coordinates, the ones tapAt() expects.
    const Rect titleInWindow = view->titleLabel()->convertRectTo(view->titleLabel()->bounds(), nullptr);
    // The picture will reach from 3 to 14 points right of the title, so 5 points right lies inside
    // its later place.
    driver->tapAt({titleInWindow.maxX() + 5, titleInWindow.midY()});
    EXPECT_EQ(titleTaps, 0);

    // Picture, size, padding and block are handed over together; the block takes the place of the
    // one set above.
    view->setTitleImage(dotImage(), {11, 11}, 3, [&titleTaps] { ++titleTaps; });
    window->layoutIfNeeded();
    const Rect title = view->titleLabel()->frame();
    const Rect picture = view->titleImageView()->frame();
    // Half of 11 above the title's middle centres the picture on the text line.
    expectRectNear(picture, Rect(title.maxX() + 3, title.midY() - 5.5, 11, 11));
    EXPECT_TRUE(driver->tap(*view->titleImageView()));
    // One tap counts once although two blocks were set, so the earlier one is gone.
    EXPECT_EQ(titleTaps, 1);
    // The stacked gap of 5 also holds here, without having been set.
    EXPECT_NEAR(view->valueLabel()->frame().y(), title.maxY() + 5, 1e-6);
    EXPECT_NEAR(view->valueLabel()->frame().x(), title.x(), 1e-6);
}

TEST_F(PXMTitleValueImageViewTest, SideBySideValuePictureEndsTheValueBeforeTheRightEdge) {
    auto view = PXMTitleValueImageView::initWithFrame({0, 100, 300, 40}, PXMTitleValueDirectionHorizontal);
    view->setTitle("Used margin", "250.00");
    window->view()->addSubview(view);
    int valueTaps = 0;
    // The picture is set before the first layout, so that layout already has to leave room for it.
    view->setValueImage(dotImage(), {11, 11}, 3, [&valueTaps] { ++valueTaps; });
    window->layoutIfNeeded();
    const Rect value = view->valueLabel()->frame();
    const Rect picture = view->valueImageView()->frame();
    EXPECT_NEAR(picture.maxX(), 300, 1e-6);
    EXPECT_NEAR(picture.x(), value.maxX() + 3, 1e-6);
    // The picture takes 289 to 300, and with 3 points of padding the value ends at 286.
    EXPECT_NEAR(value.maxX(), 300 - 11 - 3, 1e-6);
    // The room for the picture comes out of the value; the title's end and the value's start still
    // meet.
    EXPECT_NEAR(value.x(), view->titleLabel()->frame().maxX(), 1e-6);
    EXPECT_TRUE(driver->tap(*view->valueImageView()));
    EXPECT_EQ(valueTaps, 1);
}

}  // namespace
