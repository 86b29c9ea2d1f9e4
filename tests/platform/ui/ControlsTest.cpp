/*
 * Drives the controls as a person would, with touches sent through the screen's hit testing, and
 * checks their state, the valueChanged events they send and what they show. Time moves only when a
 * test calls advance(), so animations can be stopped midway and sampled. An animated change sets
 * the view's own frame at once, while shownFrame() reads the frame currently on display; several
 * tests compare the two. Touch points are in screen coordinates, whereas thumb, segment and
 * indicator frames are in the control's own.
 */
#include "ControlTestSupport.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/PageControl.h"
#include "ui/controls/ProgressView.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Switch.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/view/Layer.h"
#include "platform/ui/GraphicsTestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::test::solidImage;
using ui::Color;
using ui::ControlEvents;
using ui::ControlState;
using ui::ImagePtr;
using ui::Point;
using ui::Rect;
using ui::Size;

// The frame a view shows now, with its running animations applied.
Rect shownFrame(const ui::View& view) { return view.layer()->presentation()->frame(); }

class ControlsTest : public ui::test::ScreenTest {
protected:
    // Counts the value changes a control sends.
    void countChanges(ui::Control& control) {
        // The handler captures the fixture, and every control registered in a test adds to the
        // same counter.
        control.addTarget([this](ui::Control&) { ++changes; }, ControlEvents::valueChanged);
    }

    // Starts at 0 for each test, as each gets its own fixture; a test that counts in stages resets
    // it by hand.
    int changes = 0;
};

// Switch

TEST_F(ControlsTest, SwitchFlipsOnTapAndTellsOnlyAboutFlipsAPersonMakes) {
    auto toggle = show(std::make_shared<ui::Switch>(Point{40, 100}));
    countChanges(*toggle);
    EXPECT_EQ(toggle->frame().size, ui::Switch::kSize);
    // Set from code, so the state and colour change but no event is sent.
    toggle->setOn(true);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(toggle->backgroundColor(), toggle->onTintColor());

    // The switch was on, so this tap turns it off and is the first change counted.
    driver->tap(*toggle);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(toggle->backgroundColor(), toggle->tintColor());

    // A drag ends on the side where the finger leaves the thumb.
    driver->drag({45, 115}, {88, 115});
    EXPECT_TRUE(toggle->isOn());
    // This drag moves left but ends still on the right half, so the switch stays on and the count
    // stays at 2.
    driver->drag({88, 115}, {80, 115});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, SwitchSlidesItsThumbOverTheAnimation) {
    auto toggle = show(std::make_shared<ui::Switch>(Point{40, 100}));
    const Rect off = toggle->thumbView()->frame();
    toggle->setOn(true, true);
    // The thumb's own frame is already at its end here, although the animation has shown nothing
    // yet; the next checks rely on that difference.
    const Rect on = toggle->thumbView()->frame();
    EXPECT_GT(on.x(), off.x());
    EXPECT_NEAR(shownFrame(*toggle->thumbView()).x(), off.x(), 0.5);
    // The thumb must be visibly under way after 125 ms and at rest after 325 ms in all, which
    // bounds the animation's length without fixing its curve.
    advance(125);
    const double halfway = shownFrame(*toggle->thumbView()).x();
    EXPECT_GT(halfway, off.x() + 1);
    EXPECT_LT(halfway, on.x() - 1);
    advance(200);
    EXPECT_NEAR(shownFrame(*toggle->thumbView()).x(), on.x(), 0.01);
}

// Slider

TEST_F(ControlsTest, SliderFollowsTheThumbAndTellsByItsContinuity) {
    auto slider = show(std::make_shared<ui::Slider>(Rect(20, 300, 300, 40)));
    countChanges(*slider);
    // The thumb (28 wide) travels 272 points; its middle starts at x = 34.
    driver->drag({34, 320}, {170, 320}, 4);
    // The finger moves 136 of the 272 points of travel, so the value is 0.5. Each of the 4 drag
    // steps sends one event while the slider is continuous.
    EXPECT_NEAR(slider->value(), 0.5, 1e-9);
    EXPECT_EQ(changes, 4);

    slider->setContinuous(false);
    changes = 0;
    const Rect thumb = slider->thumbRectForBounds(slider->bounds(), slider->trackRectForBounds(slider->bounds()), 0.5);
    // thumbRectForBounds answers in the slider's coordinates, so the slider's x is added to get a
    // screen position: 20 + 150 = 170.
    const double start = slider->frame().x() + thumb.midX();
    driver->drag({start, 320}, {start + 68, 320}, 4);
    // 68 / 272 adds 0.25 to 0.5. With continuity off, the 4 steps make a single event.
    EXPECT_NEAR(slider->value(), 0.75, 1e-9);
    EXPECT_EQ(changes, 1);

    // A touch on the track away from the thumb leaves it where it is.
    driver->drag({40, 320}, {60, 320}, 2);
    // At 0.75 the thumb covers x from 224 to 252 on the screen, so a touch at 40 misses it.
    EXPECT_NEAR(slider->value(), 0.75, 1e-9);
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, SliderKeepsTheThumbFromPansOfTheViewsAround) {
    auto slider = show(std::make_shared<ui::Slider>(Rect(20, 300, 300, 40)));
    int pans = 0;
    // The recognizer sits on the screen, an ancestor of the slider, and so would see the same
    // touches if the slider did not claim the thumb.
    ui::ViewGestureRecognizers::add(
        screen, std::make_shared<ui::PanGestureRecognizer>([&](ui::GestureRecognizer&) { ++pans; }));
    driver->drag({34, 320}, {170, 320}, 4);
    EXPECT_NEAR(slider->value(), 0.5, 1e-9);
    EXPECT_EQ(pans, 0);
    // Away from the thumb the pan is the screen's.
    driver->drag({100, 500}, {200, 500}, 4);
    EXPECT_GT(pans, 0);
}

TEST_F(ControlsTest, SliderKeepsItsValueWithinTheBounds) {
    auto slider = std::make_shared<ui::Slider>(Rect(0, 0, 200, 30));
    slider->setMaximumValue(200);
    slider->setMinimumValue(10);
    slider->setValue(150);
    EXPECT_EQ(slider->value(), 150);
    // Lowering the maximum below the value pulls the value down with it, from 150 to 100.
    slider->setMaximumValue(100);
    EXPECT_EQ(slider->value(), 100);
    // A minimum above the maximum pushes the maximum up, so both bounds become 120 and the value
    // can be nothing else; -5 is held to 120 below.
    slider->setMinimumValue(120);
    EXPECT_EQ(slider->maximumValue(), 120);
    EXPECT_EQ(slider->value(), 120);
    slider->setValue(-5);
    EXPECT_EQ(slider->value(), 120);

    // A thumb image sets the thumb's size.
    slider->setThumbImage(solidImage({16, 24}, Color::black()), ControlState::normal);
    EXPECT_EQ(slider->thumbRectForBounds(slider->bounds(), slider->trackRectForBounds(slider->bounds()), 120).size,
              (Size{16, 24}));
}

TEST_F(ControlsTest, SliderMovesItsThumbOverTheAnimation) {
    auto slider = show(std::make_shared<ui::Slider>(Rect(20, 300, 300, 40)));
    slider->setValue(1, true);
    screen->layoutIfNeeded();
    advance(125);
    // Reads the thumb as the slider's last subview. Its left edge runs from 0 to 300 - 28 = 272,
    // and the limits of 5 and 267 leave a margin at either end.
    const double halfway = shownFrame(*slider->subviews().back()).x();
    EXPECT_GT(halfway, 5);
    EXPECT_LT(halfway, 267);
    advance(200);
    EXPECT_NEAR(shownFrame(*slider->subviews().back()).x(), 272, 0.01);
}

// Segmented control

TEST_F(ControlsTest, SegmentedControlSelectsTheTappedSegment) {
    auto segments = show(std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"1m", "5m", "1h", "1d"}));
    segments->setFrame({20, 100, 200, ui::SegmentedControl::kHeight});
    countChanges(*segments);
    EXPECT_EQ(segments->selectedSegmentIndex(), ui::SegmentedControl::kNoSegment);
    // frameForSegment is relative to the control, so the centre is converted to the screen's
    // coordinates before tapping.
    const auto tapSegment = [&](int index) {
        driver->tapAt(segments->convertPointTo(segments->frameForSegment(index).center(), screen.get()));
    };
    tapSegment(2);
    EXPECT_EQ(segments->selectedSegmentIndex(), 2);
    EXPECT_EQ(changes, 1);
    // Tapping the segment already selected is no change and sends nothing.
    tapSegment(2);
    EXPECT_EQ(changes, 1);

    segments->setEnabled(false, 0);
    tapSegment(0);
    EXPECT_EQ(segments->selectedSegmentIndex(), 2);

    // A momentary control reports each tap, even on segment 2, which was selected before and
    // stayed silent when tapped again.
    segments->setMomentary(true);
    tapSegment(2);
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, SegmentedControlKeepsItsSelectionThroughEdits) {
    ui::SegmentedControl segments({"A", "B", "C"});
    segments.setSelectedSegmentIndex(1);
    // The selection follows the segment and not the index: with Z in front, B moves from 1 to 2,
    // and back to 1 once Z is removed.
    segments.insertSegment("Z", 0);
    EXPECT_EQ(segments.selectedSegmentIndex(), 2);
    EXPECT_EQ(segments.titleForSegment(2), "B");
    segments.removeSegment(0);
    EXPECT_EQ(segments.selectedSegmentIndex(), 1);
    // Removing the selected segment itself clears the selection; it does not pass to a neighbour.
    segments.removeSegment(1);
    EXPECT_EQ(segments.selectedSegmentIndex(), ui::SegmentedControl::kNoSegment);
    // Only two segments are left, so index 7 selects nothing.
    segments.setSelectedSegmentIndex(7);
    EXPECT_EQ(segments.selectedSegmentIndex(), ui::SegmentedControl::kNoSegment);

    // A segment with a width of its own keeps it; the others share the rest.
    segments.setFrame({0, 0, 150, 32});
    // The width comes first, then the segment. The other segment gets 150 - 30 = 120.
    segments.setWidth(30, 0);
    EXPECT_EQ(segments.frameForSegment(0), Rect(0, 0, 30, 32));
    EXPECT_EQ(segments.frameForSegment(1), Rect(30, 0, 120, 32));
}

TEST_F(ControlsTest, SegmentTitlesTakeTheAttributesOfTheirState) {
    ui::SegmentedControl segments({"Buy", "Sell"});
    segments.setTitleTextAttributes({.font = ui::Font::system(15), .foregroundColor = Color::rgb255(1, 2, 3)},
                                    ControlState::normal);
    // Sets only a colour, so the font for the selected state is taken from the normal state's
    // attributes.
    segments.setTitleTextAttributes({.foregroundColor = Color::rgb255(9, 9, 9)}, ControlState::selected);
    const auto selected = segments.titleTextAttributes(ControlState::selected);
    EXPECT_EQ(selected.font, ui::Font::system(15));
    EXPECT_EQ(selected.foregroundColor, Color::rgb255(9, 9, 9));
    EXPECT_EQ(segments.titleTextAttributes(ControlState::normal).foregroundColor, Color::rgb255(1, 2, 3));
}

// Page control

TEST_F(ControlsTest, PageControlStepsByTheSideTapped) {
    auto pages = show(std::make_shared<ui::PageControl>(Rect(0, 500, 375, 26)));
    countChanges(*pages);
    pages->setNumberOfPages(3);
    // The control is 375 wide, so x = 300 lies right of the middle and steps forward, and x = 50
    // steps back.
    driver->tapAt({300, 513});
    EXPECT_EQ(pages->currentPage(), 1);
    driver->tapAt({300, 513});
    // Already on the last of three pages: the page stays at 2 and no event is sent, which keeps
    // the count at 2.
    driver->tapAt({300, 513});
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_EQ(changes, 2);
    driver->tapAt({50, 513});
    EXPECT_EQ(pages->currentPage(), 1);

    // Page 1 no longer exists with a single page, so the current page drops to 0.
    pages->setNumberOfPages(1);
    EXPECT_EQ(pages->currentPage(), 0);
    // Three indicators have two gaps between them: 3 * 7 + 2 * 9 = 39 by default, and 3 * 8 + 2 *
    // 8 = 40 with the sizes set below.
    EXPECT_EQ(pages->sizeForNumberOfPages(3).width, 3 * 7 + 2 * 9);
    pages->setIndicatorSize(Size{8, 3});
    pages->setIndicatorSpacing(8);
    EXPECT_EQ(pages->sizeForNumberOfPages(3).width, 3 * 8 + 2 * 8);
    EXPECT_EQ(pages->frameForIndicator(0).size, (Size{8, 3}));
}

TEST_F(ControlsTest, PageControlForASinglePageCanHideItself) {
    auto pages = show(std::make_shared<ui::PageControl>(Rect(0, 500, 375, 26)));
    pages->setNumberOfPages(1);
    // isInk counts a pixel only when a colour channel is below 160, so the dot is made black to be
    // certain to register on the white screen.
    pages->setCurrentPageIndicatorTintColor(Color::black());
    EXPECT_TRUE(ui::test::inkBounds(render()).has_value());
    pages->setHidesForSinglePage(true);
    EXPECT_FALSE(ui::test::inkBounds(render()).has_value());
    // Touches pass through to what lies beneath.
    EXPECT_EQ(screen->hitTest({187, 513}), screen);
}

// Activity indicator and progress

TEST_F(ControlsTest, ActivityIndicatorTurnsOnTheClockWhileAnimating) {
    auto spinner = show(std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicator::Style::large));
    EXPECT_EQ(spinner->frame().size, (Size{37, 37}));
    EXPECT_TRUE(spinner->isHidden());
    spinner->startAnimating();
    EXPECT_FALSE(spinner->isHidden());
    // The time one spoke leads: a full turn divided by the number of spokes.
    const int64_t step = ui::ActivityIndicator::kTurnMs / ui::ActivityIndicator::kSpokes;
    advance(step * 3);
    EXPECT_EQ(spinner->leadingSpoke(), 3);
    const ImagePtr before = render();
    advance(step);
    EXPECT_NE(before->pngData(), render()->pngData());

    spinner->stopAnimating();
    EXPECT_TRUE(spinner->isHidden());
    advance(step * 5);
    // The fourth step came before the stop, and the five after it change nothing.
    EXPECT_EQ(spinner->leadingSpoke(), 4);

    // Takes effect at once on a spinner that has already stopped.
    spinner->setHidesWhenStopped(false);
    EXPECT_FALSE(spinner->isHidden());
}

TEST_F(ControlsTest, ProgressBarFillsThePartDone) {
    auto progress = show(std::make_shared<ui::ProgressView>(Rect(0, 50, 200, 2)));
    progress->setProgress(0.25);
    screen->layoutIfNeeded();
    EXPECT_EQ(progress->progressBar()->frame(), Rect(0, 0, 50, 2));
    // Progress above 1 is held to 1, so the animated change below shrinks the bar from 200 to 100.
    progress->setProgress(3);
    EXPECT_EQ(progress->progress(), 1);

    progress->setProgress(0.5, true);
    // The bar already has its final width here, without a layout call by the test.
    EXPECT_EQ(progress->progressBar()->frame().width(), 100);
    advance(125);
    const double shown = shownFrame(*progress->progressBar()).width();
    EXPECT_GT(shown, 100.5);
    EXPECT_LT(shown, 199.5);
}

// Image view

TEST_F(ControlsTest, ImageViewTintsTemplatesAndPlacesByContentMode) {
    auto imageView = show(std::make_shared<ui::ImageView>(
        solidImage({10, 10}, Color::black())->withRenderingMode(ui::RenderingMode::alwaysTemplate)));
    EXPECT_EQ(imageView->intrinsicContentSize(), (Size{10, 10}));
    imageView->setTintColor(Color::rgba(1, 0, 0));
    // Centred without scaling, the 10 by 10 image covers 110 to 120 on both axes. Pixel 115 is
    // inside and takes the red tint in place of black; pixel 102 shows the white screen.
    imageView->setFrame({100, 100, 30, 30});
    imageView->setContentMode(ui::ContentMode::center);
    const ImagePtr shown = render();
    EXPECT_EQ(shown->colorAtPixel(115, 115), Color::rgba(1, 0, 0));
    EXPECT_EQ(shown->colorAtPixel(102, 102), Color::white());
    // Without an image there is no size to report, and both sides are -1.
    EXPECT_EQ(ui::ImageView().intrinsicContentSize(), (Size{-1, -1}));
}

TEST_F(ControlsTest, ImageViewPlaysAnimationImagesOnTheClock) {
    const ImagePtr still = solidImage({4, 4}, Color::white());
    const std::vector<ImagePtr> frames = {solidImage({4, 4}, Color::rgba(1, 0, 0)),
                                          solidImage({4, 4}, Color::rgba(0, 1, 0)),
                                          solidImage({4, 4}, Color::rgba(0, 0, 1))};
    auto imageView = std::make_shared<ui::ImageView>(still);
    imageView->setAnimationImages(frames);
    // Three images in 0.3 s last 100 ms each, so two rounds end after 600 ms, just as the loop
    // below does.
    imageView->setAnimationDuration(0.3);
    imageView->setAnimationRepeatCount(2);
    imageView->startAnimating();
    std::vector<ImagePtr> seen;
    for (int i = 0; i < 6; ++i) {
        // Sampled before the clock moves, so the samples fall at 0, 100 and so on up to 500 ms.
        seen.push_back(imageView->displayedImage());
        advance(100);
    }
    EXPECT_EQ(seen, (std::vector<ImagePtr>{frames[0], frames[1], frames[2], frames[0], frames[1], frames[2]}));
    EXPECT_FALSE(imageView->isAnimating());
    EXPECT_EQ(imageView->displayedImage(), still);

    // An animated image plays by itself, for ever.
    imageView->setImage(ui::Image::animated(frames, 0.3));
    advance(1000);
    EXPECT_TRUE(imageView->isAnimating());
    // 1000 ms is three rounds of 300 and 100 more, which is where the second image begins.
    EXPECT_EQ(imageView->displayedImage(), frames[1]);

    // Replacing the animated image with a still one ends the playing, and the highlighted image is
    // then shown in its place.
    imageView->setImage(still);
    imageView->setHighlightedImage(frames[2]);
    imageView->setHighlighted(true);
    EXPECT_FALSE(imageView->isAnimating());
    EXPECT_EQ(imageView->displayedImage(), frames[2]);
}

}  // namespace
