/*
 * Checks the helpers that show messages, success ticks and loading boxes over a view. Tests call a
 * helper, fetch the box with HUDForView and inspect it, then move the manual clock to see when it
 * goes. Messages and ticks end by themselves after two seconds and a fade, while a loading box
 * stays until it is dismissed or a message takes it over. Later tests cover how messages replace
 * one another within a window and which boxes let touches through to a button beneath.
 */
#include "Business/Base/UIView+PXMHud.h"
#include "Info/BundleEx.h"
#include "support/ManualClockTest.h"
#include "ui/controls/Button.h"
#include "ui/event/EventDriver.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using ui::ProgressHUD;
using ui::Rect;

// Until a message's hide has fired and its fade has ended.
constexpr int64_t kMessageLifeMs = 2000 + static_cast<int64_t>(ProgressHUD::kAnimationDuration * 1000) + 50;

class PXMHudTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        // The language is process-wide and decides the default loading text, which a test compares
        // with its English wording. TearDown clears the choice again for the tests that follow.
        BundleEx::setLanguage("en");
        ui::Screen::main().restoreDefaults();
        window = std::make_shared<ui::Window>();
        // The helpers that take no view look for the key window, so this one has to become key.
        window->makeKeyAndVisible();
        view = std::make_shared<ui::View>(Rect(0, 0, 375, 700));
        window->view()->addSubview(view);
    }
    void TearDown() override {
        view.reset();
        window.reset();
        BundleEx::setLanguage(std::nullopt);
        ManualClockTest::TearDown();
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::View> view;
};

TEST_F(PXMHudTest, MessageShowsWhiteTextInASmallBoxForTwoSeconds) {
    showHUDMessage(*view, "Order placed");
    const auto hud = ProgressHUD::HUDForView(*view);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->mode(), ProgressHUD::Mode::text);
    EXPECT_EQ(hud->label()->text(), "Order placed");
    EXPECT_EQ(hud->label()->textColor(), ui::Color::white());
    EXPECT_EQ(hud->label()->font(), ui::Font::system(12, ui::FontWeight::medium));
    EXPECT_EQ(hud->label()->numberOfLines(), 0);
    EXPECT_TRUE(hud->label()->adjustsFontSizeToFitWidth());
    EXPECT_DOUBLE_EQ(hud->margin(), 13);
    EXPECT_EQ(hud->bezelView()->backgroundColor(), ui::Color::black(0.8));
    EXPECT_DOUBLE_EQ(hud->bezelView()->layer()->cornerRadius(), 4);

    advance(1900);
    EXPECT_EQ(hud->superview(), view);
    // The two advances add up to the full life of a message, counted from when it was shown.
    advance(kMessageLifeMs - 1900);
    EXPECT_EQ(hud->superview(), nullptr);
    EXPECT_EQ(ProgressHUD::HUDForView(*view), nullptr);
}

TEST_F(PXMHudTest, LongMessageWrapsInsideTheBox) {
    showHUDMessage(*view, "The amount is above the largest withdrawal allowed for this account today, please "
                          "enter a smaller amount");
    const auto hud = ProgressHUD::HUDForView(*view);
    hud->layoutIfNeeded();
    const Rect label = hud->label()->frame();
    // The box keeps 13 points from each side of the view, 375 - 26 = 349, and the label another 13
    // from each side of the box, 323. Half a point allows for rounding.
    EXPECT_LE(hud->bezelView()->frame().width(), 375 - 2 * 13 + 0.5);
    EXPECT_LE(label.width(), 375 - 4 * 13 + 0.5);
    // More than one and a half line heights can only be reached with at least two lines.
    EXPECT_GT(label.height(), ui::Font::system(12, ui::FontWeight::medium).lineHeight() * 1.5);
}

TEST_F(PXMHudTest, MessageTakesOverTheLoadingBoxAndLeavesNoLoadingBehind) {
    showHUDLoading(*view);
    const auto hud = ProgressHUD::HUDForView(*view);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->label()->text(), "Loading...");
    ASSERT_NE(hud->activityIndicator(), nullptr);
    EXPECT_EQ(hud->activityIndicator()->style(), ui::ActivityIndicator::Style::large);
    EXPECT_EQ(hud->activityIndicator()->color(), ui::Color::white());
    // Five times the showing time of a message, to prove that a loading box has no timer of its
    // own.
    advance(10000);
    EXPECT_EQ(hud->superview(), view);

    showHUDMessage(*view, "Network error");
    // The message reuses the box already there instead of adding a second one, and from here its
    // own hide applies. Otherwise a loading box would be left behind the message.
    EXPECT_EQ(ProgressHUD::HUDForView(*view), hud);
    EXPECT_EQ(hud->mode(), ProgressHUD::Mode::text);
    advance(kMessageLifeMs);
    EXPECT_EQ(hud->superview(), nullptr);
    EXPECT_EQ(ProgressHUD::HUDForView(*view), nullptr);
}

// The hide belongs to the box and was set when the message appeared. Showing loading 1000 ms later
// neither cancels nor restarts it, so the box goes at the message's original time. Code that shows
// loading right after a message cannot count on it staying.
TEST_F(PXMHudTest, LoadingShownOverAMessageEndsWithTheMessage) {
    showHUDMessage(*view, "Saved");
    advance(1000);
    showHUDLoading(*view, std::nullopt);
    const auto hud = ProgressHUD::HUDForView(*view);
    // The label stays as it was when no text is given.
    EXPECT_EQ(hud->label()->text(), "Saved");
    advance(kMessageLifeMs - 1000);
    EXPECT_EQ(ProgressHUD::HUDForView(*view), nullptr);
}

TEST_F(PXMHudTest, SuccessWithoutTextShowsTheWhiteTickAloneInASquare) {
    showHUDSuccess(*view, std::nullopt);
    const auto hud = ProgressHUD::HUDForView(*view);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->mode(), ProgressHUD::Mode::customView);
    EXPECT_TRUE(hud->isSquare());
    const auto tick = std::dynamic_pointer_cast<ui::ImageView>(hud->customView());
    ASSERT_NE(tick, nullptr);
    ASSERT_NE(tick->image(), nullptr);
    // Drawn in white where the tick is, clear elsewhere.
    const auto image = tick->image();
    // The scan stops at the first nearly white, nearly opaque pixel. The corner checked afterwards
    // must be fully transparent, so a plain white rectangle would not pass.
    bool whitePixel = false;
    for (int y = 0; y < image->pixelHeight() && !whitePixel; ++y) {
        for (int x = 0; x < image->pixelWidth() && !whitePixel; ++x) {
            const auto colour = image->colorAtPixel(x, y);
            whitePixel =
                colour && colour->alpha > 0.9 && colour->red > 0.9 && colour->green > 0.9 && colour->blue > 0.9;
        }
    }
    EXPECT_TRUE(whitePixel);
    EXPECT_EQ(image->colorAtPixel(0, 0)->alpha, 0);
    // Sizes and the hidden label are settled by layout, so it is forced before they are read.
    hud->layoutIfNeeded();
    EXPECT_TRUE(hud->label()->isHidden());
    EXPECT_DOUBLE_EQ(hud->bezelView()->frame().width(), hud->bezelView()->frame().height());
    advance(kMessageLifeMs);
    EXPECT_EQ(hud->superview(), nullptr);
}

TEST_F(PXMHudTest, SuccessWithTextPutsItUnderTheTick) {
    showHUDSuccess(*view, "Copied");
    const auto hud = ProgressHUD::HUDForView(*view);
    hud->layoutIfNeeded();
    EXPECT_EQ(hud->label()->text(), "Copied");
    EXPECT_EQ(hud->label()->textColor(), ui::Color::white());
    // Both frames are in the same box, so a larger y means lower on the screen.
    EXPECT_GT(hud->label()->frame().y(), hud->customView()->frame().y());
}

// The plain dismissal leaves no subview although the clock has not moved. The animated one makes
// HUDForView return null at once, but the box itself may remain a subview until its fade has
// ended, so the subviews are checked only after advancing.
TEST_F(PXMHudTest, DismissRemovesTheHudAtOnceAndIsHarmlessWithoutOne) {
    dismissHUDLoading(*view);
    EXPECT_TRUE(view->subviews().empty());
    showHUDLoading(*view);
    dismissHUDLoading(*view);
    EXPECT_TRUE(view->subviews().empty());

    showHUDLoading(*view);
    dismissHUDLoadingAnimated(*view, true);
    EXPECT_EQ(ProgressHUD::HUDForView(*view), nullptr);
    advance(kMessageLifeMs);
    EXPECT_TRUE(view->subviews().empty());
}

// A window shows one message: a new one, on the same view or another, takes
// the place of the one showing at once; a loading box and the messages of
// another window stay.
TEST_F(PXMHudTest, ANewMessageReplacesTheOneShowingOnAnyViewOfTheWindow) {
    const auto other = std::make_shared<ui::View>(Rect(0, 0, 375, 700));
    window->view()->addSubview(other);
    // Both helpers are wrapped in one signature, so that the loops can try all four pairs of
    // message and tick as the first and the second shown.
    const std::function<void(ui::View&)> shows[] = {
        [](ui::View& on) { showHUDMessage(on, "Refused"); },
        [](ui::View& on) { showHUDSuccess(on, std::string("Completed")); },
    };
    for (const auto& first : shows) {
        for (const auto& second : shows) {
            first(*view);
            // Holding the box lets the test check its superview after the view has let go of it.
            const auto shown = ProgressHUD::HUDForView(*view);
            ASSERT_NE(shown, nullptr);
            second(*other);
            EXPECT_EQ(ProgressHUD::HUDForView(*view), nullptr) << "the first message has gone at once";
            EXPECT_EQ(shown->superview(), nullptr);
            EXPECT_NE(ProgressHUD::HUDForView(*other), nullptr);
            // Lets the second message run out, so that the next pair starts with no box in the
            // window.
            advance(kMessageLifeMs);
        }
    }

    // One fading out goes at once too, on its own view as on another.
    for (const auto& next : {view, other}) {
        showHUDMessage(*view, "Completed");
        const auto fading = ProgressHUD::HUDForView(*view);
        // The hide fires at 2000 ms and the fade is still under way 50 ms later. In that state the
        // box counts as finished but still has a superview, which the two assertions confirm
        // before the next message is shown.
        advance(2000 + 50);
        ASSERT_TRUE(fading->hasFinished());
        ASSERT_NE(fading->superview(), nullptr) << "still fading";
        showHUDMessage(*next, "Refused");
        EXPECT_EQ(fading->superview(), nullptr);
        advance(kMessageLifeMs);
    }

    showHUDLoading(*view);
    // Replacing applies to messages: a loading box on one view survives a message on another. On
    // the same view the message would have taken it over.
    showHUDMessage(*other, "Refused");
    EXPECT_NE(ProgressHUD::HUDForView(*view), nullptr) << "a request under way keeps its box";
    dismissHUDLoading(*view);
    advance(kMessageLifeMs);

    const auto elsewhere = std::make_shared<ui::Window>();
    const auto away = std::make_shared<ui::View>(Rect(0, 0, 375, 700));
    // This window never becomes key; the message finds its window through the view it is shown on.
    elsewhere->view()->addSubview(away);
    showHUDMessage(*away, "Elsewhere");
    showHUDMessage(*view, "Here");
    EXPECT_NE(ProgressHUD::HUDForView(*away), nullptr) << "another window keeps its message";
    EXPECT_NE(ProgressHUD::HUDForView(*view), nullptr);
    advance(kMessageLifeMs);
}

// Without a view argument the box goes on the key window's own view, not on the fixture's view
// inside it. The dismissal without arguments must look in the same place.
TEST_F(PXMHudTest, ClassFormsUseTheKeyWindow) {
    showHUDMessage("Session expired");
    const auto hud = ProgressHUD::HUDForView(*window->view());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->label()->text(), "Session expired");
    dismissHUDLoading();
    EXPECT_EQ(ProgressHUD::HUDForView(*window->view()), nullptr);
}

// A message only tells, so a finger on it reaches what lies beneath; the
// loading HUD guards a request and keeps it. The button sits in the middle of
// the view, under the HUD's box.
struct TouchCase {
    // Becomes the last part of the test's name, so it must be unique and use only letters, digits
    // and underscores.
    std::string name;
    std::function<void(ui::View&)> show;
    // Taps that get through to the button: 1 when the box lets touches pass, 0 when it holds them.
    int actionsRun;
};

class PXMHudTouchTest : public PXMHudTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(PXMHudTouchTest, ATapDuringTheHudReachesTheButtonBeneathOnlyForAMessage) {
    const auto button = std::make_shared<ui::Button>();
    // Spans 137 to 237 across and 300 to 400 down, around the middle of the 375 by 700 view. It is
    // added before the box, so the box lies above it.
    button->setFrame(Rect(137, 300, 100, 100));
    view->addSubview(button);
    int actions = 0;
    button->addTarget([&actions](ui::Control&) { ++actions; }, ui::ControlEvents::touchUpInside);

    GetParam().show(*view);
    ASSERT_NE(ProgressHUD::HUDForView(*view), nullptr);
    ui::EventDriver(window->touchDispatcher()).tap(*button);
    EXPECT_EQ(actions, GetParam().actionsRun);
}

// The last two cases change one kind of box into the other. What counts is the kind shown last, so
// the touch behaviour must be switched in both directions when a box is reused.
INSTANTIATE_TEST_SUITE_P(
    Huds, PXMHudTouchTest,
    ::testing::Values(
        TouchCase{"Message", [](ui::View& v) { showHUDMessage(v, "Unfollowed"); }, 1},
        TouchCase{"Success", [](ui::View& v) { showHUDSuccess(v, std::string("Completed")); }, 1},
        TouchCase{"Loading", [](ui::View& v) { showHUDLoading(v); }, 0},
        TouchCase{"LoadingWithText", [](ui::View& v) { showHUDLoading(v, std::string("Submitting")); }, 0},
        TouchCase{"LoadingTurnedIntoAMessage",
                  [](ui::View& v) {
                      // The box first blocks touches and must stop doing so once it turns into a
                      // message.
                      showHUDLoading(v);
                      showHUDMessage(v, "Network error");
                  },
                  1},
        TouchCase{"MessageTakenOverByLoading",
                  [](ui::View& v) {
                      // The reverse order: a box that let touches pass must begin to hold them.
                      showHUDMessage(v, "Saved");
                      showHUDLoading(v);
                  },
                  0}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

// The loading kind is used because it blocks touches while shown. The clock does not move between
// the dismissal and the tap, so the fade has only begun, and the button must already be reachable.
TEST_F(PXMHudTest, AHudFadingOutTakesNoTouch) {
    const auto button = std::make_shared<ui::Button>();
    button->setFrame(Rect(137, 300, 100, 100));
    view->addSubview(button);
    int actions = 0;
    button->addTarget([&actions](ui::Control&) { ++actions; }, ui::ControlEvents::touchUpInside);

    showHUDLoading(*view);
    dismissHUDLoadingAnimated(*view, true);
    ui::EventDriver(window->touchDispatcher()).tap(*button);
    EXPECT_EQ(actions, 1);
}

}  // namespace
