/*
 * Checks behaviour added to a plain button from outside: a lock, two kinds of loading display, a
 * tap block and a spring press. Each fixture test starts with one titled button on a white root
 * view, with a target that writes to a log. Taps go through the event driver and the touch
 * dispatcher, while the spring tests send control events directly and move the clock by hand.
 * Results are read from the log, the button's subviews, drawn pixels and the transform.
 */
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Kelvaro1.h"
#include "Extension/UIButton+Loading.h"
#include "Extension/UIButton+Lock.h"
#include "Extension/UIButton+SpringAnimation.h"

#include "support/ManualClockTest.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/event/EventDriver.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/view/Layer.h"
#include "ui/view/Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A button on a screen that fingers tap through the same path as a person's.
class UIButtonBehaviourTest : public ManualClockTest {
protected:
    // The white root and the green button give the pixel checks known colours to start from. The
    // target is added for each test, so a tap that reaches the normal targets leaves exactly one
    // "target" in the log.
    void SetUp() override {
        ManualClockTest::SetUp();
        root_->setBackgroundColor(ui::Color::white());
        button_->setBackgroundColor(ui::Color::rgb255(0, 160, 0));
        button_->setTitle(std::string("Sell"), ui::ControlState::normal);
        root_->addSubview(button_);
        root_->layoutIfNeeded();
        driver_ = std::make_unique<ui::EventDriver>(dispatcher_);
        button_->addTarget([this](ui::Control&) { log_.push_back("target"); }, ui::ControlEvents::touchUpInside);
    }
    void TearDown() override {
        // The driver works on dispatcher_, so it goes first, before the base fixture is torn down.
        driver_.reset();
        ManualClockTest::TearDown();
    }

    // Finds the mask by its colour alone, half-transparent black. A test that adds a child of that
    // same colour would have it counted as a mask.
    std::vector<std::shared_ptr<ui::View>> maskViews() const {
        std::vector<std::shared_ptr<ui::View>> masks;
        for (const auto& child : button_->subviews()) {
            if (child->backgroundColor() == ui::Color::black(0.5)) masks.push_back(child);
        }
        return masks;
    }
    // Returns the first indicator among the direct children, or null. It does not look at whether
    // the indicator is hidden or stopped, so a test has to check that itself.
    std::shared_ptr<ui::ActivityIndicator> spinner() const {
        for (const auto& child : button_->subviews()) {
            if (auto found = std::dynamic_pointer_cast<ui::ActivityIndicator>(child)) return found;
        }
        return nullptr;
    }
    // What the button shows at a point of the window.
    ui::Color pixel(int x, int y) const { return *ui::Renderer::snapshot(*root_, 1)->colorAtPixel(x, y); }
    // Near the button's top-left corner, clear of the title and of the lock in the middle.
    ui::Color cornerPixel() const { return pixel(60, 105); }
    // The centre of the button in root coordinates: 50 + 100 / 2 and 100 + 50 / 2.
    ui::Color middlePixel() const { return pixel(100, 125); }

    std::shared_ptr<ui::View> root_ = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 300});
    std::shared_ptr<ui::Button> button_ = std::make_shared<ui::Button>(ui::Rect{50, 100, 100, 50});
    // Built from root_, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    ui::TouchDispatcher dispatcher_{root_};
    std::unique_ptr<ui::EventDriver> driver_;
    std::vector<std::string> log_;
};

TEST_F(UIButtonBehaviourTest, LockedButtonRunsItsBlockInsteadOfItsTargets) {
    // The block is set while the button is still unlocked, and the lock then has to pick it up.
    // The target from SetUp stays registered through the test, yet it must not run until the lock
    // is off.
    setLockedBlock(*button_, [this](ui::Button&) { log_.push_back("locked"); });
    setIsLocked(*button_, true);
    root_->layoutIfNeeded();
    driver_->tap(*button_);
    EXPECT_EQ(log_, std::vector<std::string>{"locked"});

    setIsLocked(*button_, false);
    driver_->tap(*button_);
    EXPECT_EQ(log_, (std::vector<std::string>{"locked", "target"})) << "targets are back, not added twice";
}

TEST_F(UIButtonBehaviourTest, LockCoversTheButtonWithOneDarkMaskKeptInFront) {
    // Taken before the lock, as the value that the darkened pixel is compared with.
    const ui::Color unlocked = cornerPixel();
    setIsLocked(*button_, true);
    // Locking twice must leave a single mask. A second one would halve the colour again: green 160
    // of 255 is about 0.63, one mask makes it 0.31, two would make it 0.16.
    setIsLocked(*button_, true);
    ASSERT_EQ(maskViews().size(), 1u);
    root_->layoutIfNeeded();
    EXPECT_EQ(maskViews()[0]->frame(), button_->bounds());
    const ui::Color locked = cornerPixel();
    EXPECT_NEAR(locked.green, unlocked.green / 2, 0.02) << "half-black over the button";
    // The bundle's padlock, white, sits in the middle of the dark mask.
    EXPECT_GT(middlePixel().blue, 0.9) << "the padlock in the middle";

    // A child added later does not cover the mask after the next layout.
    button_->addSubview(std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10}));
    // The new child is last in the list and so in front of the mask until a layout runs. Asking
    // for one lets the button bring the mask back to the end.
    button_->setNeedsLayout();
    root_->layoutIfNeeded();
    EXPECT_EQ(button_->subviews().back(), maskViews()[0]);

    setIsLocked(*button_, false);
    EXPECT_TRUE(maskViews().empty());
}

TEST_F(UIButtonBehaviourTest, UnlockingANeverLockedButtonChangesNothing) {
    // Holds a copy of the list, so a child added or removed by the unlock would show as a
    // difference.
    const auto before = button_->subviews();
    setIsLocked(*button_, false);
    EXPECT_EQ(button_->subviews(), before);
    driver_->tap(*button_);
    EXPECT_EQ(log_, std::vector<std::string>{"target"});
}

TEST_F(UIButtonBehaviourTest, LoadingShowsOnlyASpinnerWhileDisabled) {
    // The 10 by 10 image can be told by its size from the 1 by 1 image that stands in for it
    // during loading.
    button_->setImage(ui::BitmapContext::render({10, 10}, 1,
                                                [](ui::GraphicsContext& context) {
                                                    context.setFillColor(ui::Color::black());
                                                    context.fillRect({0, 0, 10, 10});
                                                }),
                      ui::ControlState::normal);
    // The flag alone shows nothing; the spinner appears once the button is disabled as well.
    setShowLoadingWhenDisabled(*button_, true);
    EXPECT_TRUE(isShowLoadingWhenDisabled(*button_));
    EXPECT_FALSE(spinner()) << "nothing while enabled";

    button_->setEnabled(false);
    root_->layoutIfNeeded();
    ASSERT_TRUE(spinner());
    EXPECT_TRUE(spinner()->isAnimating());
    EXPECT_FALSE(spinner()->isHidden());
    EXPECT_EQ(button_->currentTitle(), "");
    EXPECT_EQ(button_->currentImage()->size(), (ui::Size{1, 1}));
    // The frame is in the button's coordinates, so the centre of the 100 by 50 button is (50, 25)
    // and not its place in the window.
    const ui::Rect spin = spinner()->frame();
    EXPECT_NEAR(spin.origin.x + spin.size.width / 2, 50, 0.5) << "centred on the button";
    EXPECT_NEAR(spin.origin.y + spin.size.height / 2, 25, 0.5);

    button_->setEnabled(true);
    // The spinner is stopped and hidden but stays a child of the button, so spinner() still finds
    // it. This differs from endLoading, after which the button has no indicator.
    EXPECT_FALSE(spinner()->isAnimating());
    EXPECT_TRUE(spinner()->isHidden());
    EXPECT_EQ(button_->currentTitle(), "Sell");
    EXPECT_EQ(button_->currentImage()->size(), (ui::Size{10, 10}));
}

TEST_F(UIButtonBehaviourTest, SwitchingLoadingOnForADisabledButtonSpinsAtOnce) {
    button_->setEnabled(false);
    EXPECT_FALSE(spinner());
    // Here the flag comes after the disabling. It has to act on the state the button is already
    // in, because no further change of state follows to start the spinner.
    setShowLoadingWhenDisabled(*button_, true);
    ASSERT_TRUE(spinner());
    EXPECT_TRUE(spinner()->isAnimating());
}

TEST_F(UIButtonBehaviourTest, WithoutTheLoadingFlagDisablingShowsNoSpinner) {
    setShowLoadingWhenDisabled(*button_, false);
    button_->setEnabled(false);
    EXPECT_FALSE(spinner());
    EXPECT_EQ(button_->currentTitle(), "Sell");
}

TEST_F(UIButtonBehaviourTest, StartLoadingSpinsOneIndicatorRightOfTheTitleUntilTheEnd) {
    // Set before loading starts, as the indicator takes the title's colour for the normal state.
    button_->setTitleColor(ui::Color::rgb255(200, 30, 30), ui::ControlState::normal);
    startLoading(button_);
    startLoading(button_);
    EXPECT_FALSE(button_->isEnabled());
    int indicators = 0;
    for (const auto& child : button_->subviews()) indicators += std::dynamic_pointer_cast<ui::ActivityIndicator>(child) != nullptr;
    EXPECT_EQ(indicators, 1) << "a second start replaces the first spinner";
    // Keeps its own hold on the indicator, so that it can still be asked whether it has stopped
    // after endLoading has taken it off the button.
    const auto indicator = spinner();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->isAnimating());
    EXPECT_EQ(indicator->color(), ui::Color::rgb255(200, 30, 30));
    const double titleWidth = button_->titleLabel()->intrinsicContentSize().width;
    ASSERT_GT(titleWidth, 0);
    const double width = indicator->frame().size.width;
    // A centred title of width t in a button 100 wide ends at (t + 100) / 2. With t = 30 that is
    // 65, and the spinner would start at 73.
    EXPECT_DOUBLE_EQ(indicator->frame().minX(), (titleWidth + 100) / 2 + 8) << "8 points right of the centred title";
    EXPECT_DOUBLE_EQ(indicator->center().y, 25);
    EXPECT_GT(width, 0);

    endLoading(*button_);
    EXPECT_TRUE(button_->isEnabled());
    EXPECT_EQ(spinner(), nullptr);
    EXPECT_FALSE(indicator->isAnimating());
}

TEST_F(UIButtonBehaviourTest, EndLoadingWithoutAStartOnlyEnables) {
    button_->setEnabled(false);
    const std::size_t children = button_->subviews().size();
    // No spinner was started, so the number of children must stay the same while the button is
    // enabled.
    endLoading(*button_);
    EXPECT_TRUE(button_->isEnabled());
    EXPECT_EQ(button_->subviews().size(), children);
    EXPECT_EQ(spinner(), nullptr);
}

TEST_F(UIButtonBehaviourTest, TapBlockReplacesTheEarlierOneAndRunsOnce) {
    int first = 0;
    int second = 0;
    handleButtonSingleTapEvent(*button_, ui::ControlEvents::touchUpInside, [&](ui::Button&) { ++first; });
    // Registers for the same event as the first block and must take its place; if both were kept,
    // first would be 1 after the tap.
    handleButtonSingleTapEvent(*button_, ui::ControlEvents::touchUpInside, [&](ui::Button&) { ++second; });
    driver_->tap(*button_);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(UIButtonBehaviourTest, SpringPressShrinksAndReleasesBack) {
    zt_addTouchUpSpringAnimation(*button_);
    zt_addTouchUpSpringAnimation(*button_);
    // Adding the animation without values sets 0.4 and 20, not the 0.6 and 5 that an untouched
    // button reports. The comparison is in float because a stored 0.4f is not equal to the double
    // 0.4.
    EXPECT_FLOAT_EQ(k_dampingRatio(*button_), 0.4f);
    EXPECT_FLOAT_EQ(k_velocity(*button_), 20.0f);
    EXPECT_FLOAT_EQ(k_transformScale(*button_), 0.8f);

    // Reads the scale shown at this moment of the animation. The button's own transform already
    // holds the end value: right after the touch down it is 0.8, while the shown scale is still
    // moving towards it.
    const auto shownScale = [this] { return button_->layer()->presentation()->transform().a; };
    button_->sendActionsForControlEvents(ui::ControlEvents::touchDown);
    EXPECT_NEAR(button_->transform().a, 0.8, 1e-6);
    advance(300);
    EXPECT_LT(shownScale(), 0.95) << "on its way down";

    button_->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // 100 ms is still within the 0.2 s wait, so the button must look pressed. The 2000 ms that
    // follow cover the rest of the wait and let the spring settle.
    advance(100);
    EXPECT_LT(shownScale(), 0.95) << "inside, the spring back waits 0.2 s";
    advance(2000);
    EXPECT_NEAR(shownScale(), 1, 1e-3);
    EXPECT_TRUE(button_->transform().isIdentity());
}

TEST_F(UIButtonBehaviourTest, ReleasingOutsideSpringsBackAtOnceAndRemovalStopsThePress) {
    zt_addTouchUpSpringAnimation(*button_, 0.5, 0.6, 5);
    button_->sendActionsForControlEvents(ui::ControlEvents::touchDown);
    advance(300);
    // The shown scale just before the release. After only 100 ms it must already have grown, which
    // a release inside would not do because of its wait.
    const double pressed = button_->layer()->presentation()->transform().a;
    button_->sendActionsForControlEvents(ui::ControlEvents::touchUpOutside);
    advance(100);
    EXPECT_GT(button_->layer()->presentation()->transform().a, pressed) << "already on its way back";
    advance(2000);

    // The button is back at rest by now, so a transform that is still the identity after the next
    // touch down shows that the press no longer shrinks it.
    zt_removeTouchUpSpringAnimation(*button_);
    button_->sendActionsForControlEvents(ui::ControlEvents::touchDown);
    EXPECT_TRUE(button_->transform().isIdentity());
}

TEST(UIButtonSpringSettingsTest, DefaultsUntilSetAndSinglePrecision) {
    const auto button = std::make_shared<ui::Button>();
    EXPECT_DOUBLE_EQ(k_duration(*button), 1);
    // Exact in double precision, so the default does not pass through a float; 0.6f would be about
    // 0.60000002 and fail here.
    EXPECT_DOUBLE_EQ(k_dampingRatio(*button), 0.6);
    EXPECT_DOUBLE_EQ(k_velocity(*button), 5);
    EXPECT_DOUBLE_EQ(k_transformScale(*button), 0.8);
    setK_duration(*button, 0.1);
    // A value that is set goes through a float: 0.1 comes back as about 0.1000000015. That is far
    // outside the few rounding steps this comparison allows around the double 0.1.
    EXPECT_DOUBLE_EQ(k_duration(*button), static_cast<double>(0.1f));
}

}  // namespace
