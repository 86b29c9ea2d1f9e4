/*
 * Covers the overlay that a view shows while its content loads, is empty or has failed. A config
 * describes the state, showPageLoad puts it over the covered view, and pageLoadView returns the
 * overlay for checking. A state shown over another keeps the same overlay and replaces its
 * content, while a dismissal or a retry that runs takes it away, so the next state gets a new one.
 * The tests measure pieces in the covered view's coordinates and tap through the window's event
 * driver, so hit testing and hidden buttons count as they would on screen.
 */
#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Info/BundleEx.h"
#include "Request/PXMResponseResult.h"
#include "support/ManualClockTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/scroll/ScrollView.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using ui::Rect;

// Holds a window, its touch driver and one grey view, covered, on which most tests show their
// states.
class PXMPageLoadVWTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        // The expected texts below are the English ones, so the language is fixed here and given
        // back in TearDown.
        BundleEx::setLanguage("en");
        ui::Screen::main().restoreDefaults();
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        // The driver sends its touches through this window's dispatcher, so the window has to
        // exist first.
        driver = std::make_unique<ui::EventDriver>(window->touchDispatcher());
        // A view of 375 by 600 placed 100 down in the window. Its own centre is (187.5, 300), the
        // point the layout tests measure against.
        covered = std::make_shared<ui::View>(Rect(0, 100, 375, 600));
        covered->setBackgroundColor(ui::Color::rgb255(240, 240, 240));
        window->view()->addSubview(covered);
    }
    // Lets go in the reverse order of creation: the driver, built on the window's dispatcher, goes
    // before the window.
    void TearDown() override {
        driver.reset();
        covered.reset();
        window.reset();
        // Takes away the language override, so that it does not carry over into tests that run
        // later.
        BundleEx::setLanguage(std::nullopt);
        ManualClockTest::TearDown();
    }

    // A rectangle of a piece of the overlay in the covered view's coordinates.
    Rect inCovered(const ui::View& piece) const { return piece.convertRectTo(piece.bounds(), covered.get()); }

    std::shared_ptr<ui::Window> window;
    std::unique_ptr<ui::EventDriver> driver;
    std::shared_ptr<ui::View> covered;
};

// Goes through the factory configs without showing them: text, style, picture, button title and
// action.
TEST_F(PXMPageLoadVWTest, FactoriesDescribeTheStandardStates) {
    struct Case {
        std::string name;
        std::function<std::shared_ptr<PXMPageLoadConfig>(PXMPageLoadConfig::ActionBlock)> make;
        bool loading;
        std::string text;
        std::optional<std::string> image;
        std::optional<std::string> button;
    };
    // loadingConfig takes no action, while the table's factories do. The wrapper accepts the
    // action and drops it, so that one loop can call them all.
    const auto withoutAction = [](auto factory) {
        return [factory](PXMPageLoadConfig::ActionBlock) { return factory(); };
    };
    const std::vector<Case> cases{
        {"loading", withoutAction(&PXMPageLoadConfig::loadingConfig), true, "Loading...", std::nullopt, std::nullopt},
        {"empty", &PXMPageLoadConfig::emptyConfig, false, "No data yet", "icon_load_nodata", std::nullopt},
        {"failed", &PXMPageLoadConfig::failedConfig, false, "Failed to load. Please try again.", "icon_load_nosignal",
         "Retry"},
        {"netError", &PXMPageLoadConfig::netErrorConfig, false,
         "No network connection. Please check your network and try again.", "icon_load_nosignal", "Retry"},
        {"noMessage", &PXMPageLoadConfig::noMessageConfig, false, "No data yet", "icon_load_message_nodata",
         std::nullopt},
        {"noPosition", &PXMPageLoadConfig::noPositionConfig, false, "No data yet", "icon_load_trade_nodata",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        const auto config = c.make([&runs] { ++runs; });
        EXPECT_EQ(config->isLoading, c.loading);
        ASSERT_TRUE(config->titleAttr);
        EXPECT_EQ(config->titleAttr->string(), c.text);
        // A single run means that the half-transparent black applies to the whole text.
        ASSERT_EQ(config->titleAttr->runs().size(), 1u);
        EXPECT_EQ(config->titleAttr->runs()[0].attributes,
                  ui::TextAttributes{.foregroundColor = ui::Color::black(0.5)});
        EXPECT_EQ(config->imageName, c.image);
        EXPECT_EQ(config->buttonTitle, c.button);
        EXPECT_DOUBLE_EQ(config->offsetY, 0);
        // Loading has neither an action nor a picture, so the checks below, which dereference the
        // image name, must not be reached.
        if (c.loading) continue;
        // The action is kept even in states without a button title, such as empty. It can then run
        // once a caller adds a title.
        ASSERT_TRUE(config->buttonActionBlock);
        config->buttonActionBlock();
        EXPECT_EQ(runs, 1);
        // Every picture of the standard states is in the bundle.
        EXPECT_NE(ui::Image::named(*c.image), nullptr);
    }
}

// No answer is the network's fault, worth a retry; a refusal is the
// server's, in its own words, and asking again would not change it.
TEST_F(PXMPageLoadVWTest, AFailedAnswerShowsTheNetworksFaultOrTheServersWords) {
    struct Case {
        const char* name;
        // The raw answer: nullopt for none at all, or text that may or may not be a readable
        // envelope.
        std::optional<std::string> body;
        std::string text;
        std::string image;
        std::optional<std::string> button;
    };
    const Case cases[] = {
        {"no answer", std::nullopt, "No network connection. Please check your network and try again.",
         "icon_load_nosignal", "Retry"},
        {"no envelope", "<html>", "No network connection. Please check your network and try again.",
         "icon_load_nosignal", "Retry"},
        {"refused", R"({"code":400,"msg":"Unknown symbol"})", "Unknown symbol", "icon_load_nodata", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        // Goes through the same parsing as a real answer, so "<html>" ends up with the network's
        // text, while code 400 with a msg keeps that msg.
        const auto answer = PXMResponseResult::responseResultWithOCResponseObject(c.body, std::nullopt);
        const auto config = PXMPageLoadConfig::answerFailedConfig(answer, [&runs] { ++runs; });
        ASSERT_TRUE(config->titleAttr);
        EXPECT_EQ(config->titleAttr->string(), c.text);
        EXPECT_EQ(config->imageName, c.image);
        EXPECT_EQ(config->buttonTitle, c.button);
        // A refusal offers no button, so there is no retry to run for it.
        if (!c.button) continue;
        ASSERT_TRUE(config->buttonActionBlock);
        config->buttonActionBlock();
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(PXMPageLoadVWTest, LoadingShowsTheIndicatorAloneCentredOnTheView) {
    showPageLoadingView(*covered);
    const auto overlay = pageLoadView(*covered);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->superview(), covered);
    // The overlay is a child of the covered view, so filling it means matching its bounds, which
    // start at 0, and not its frame, which starts at 100.
    EXPECT_EQ(overlay->frame(), covered->bounds());
    EXPECT_EQ(overlay->backgroundColor(), covered->backgroundColor());
    EXPECT_FALSE(overlay->indicatorView()->isHidden());
    EXPECT_TRUE(overlay->indicatorView()->isAnimating());
    // More than one frame is needed for the indicator to move at all; one round takes 2 seconds.
    EXPECT_GT(overlay->indicatorView()->animationImages().size(), 1u);
    EXPECT_DOUBLE_EQ(overlay->indicatorView()->animationDuration(), 2);
    EXPECT_TRUE(overlay->imageView()->isHidden());
    EXPECT_TRUE(overlay->textLable()->isHidden());
    EXPECT_TRUE(overlay->retryButton()->isHidden());
    const Rect indicator = inCovered(*overlay->indicatorView());
    EXPECT_EQ(indicator.size, (ui::Size{60, 60}));
    // Half of 375 is 187.5 and half of 600 is 300. The tolerance of 0.5 allows for rounding to
    // whole points.
    EXPECT_NEAR(indicator.center().x, 375 / 2.0, 0.5);
    EXPECT_NEAR(indicator.center().y, 300, 0.5);
}

TEST_F(PXMPageLoadVWTest, AnotherStateReplacesTheContentOfTheSameOverlay) {
    showPageLoadingView(*covered);
    const auto overlay = pageLoadView(*covered);
    // Added after the overlay and therefore in front of it, until the next state brings the
    // overlay forward again.
    auto other = std::make_shared<ui::View>(Rect(0, 0, 10, 10));
    covered->addSubview(other);
    showPageLoad(*covered, PXMPageLoadConfig::emptyConfig(nullptr));
    // The same object as before: a change of state must not stack a second overlay on the first.
    EXPECT_EQ(pageLoadView(*covered), overlay);
    // Still in front of what the view shows.
    EXPECT_EQ(covered->subviews().back(), overlay);
    EXPECT_TRUE(overlay->indicatorView()->isHidden());
    // Hiding the indicator is not enough; its animation has to stop as well.
    EXPECT_FALSE(overlay->indicatorView()->isAnimating());
    EXPECT_FALSE(overlay->imageView()->isHidden());
    EXPECT_EQ(overlay->imageView()->image(), ui::Image::named("icon_load_nodata"));
    // The picture is laid out at its natural size and is not stretched to the column.
    EXPECT_EQ(overlay->imageView()->frame().size, ui::Image::named("icon_load_nodata")->size());
    EXPECT_FALSE(overlay->textLable()->isHidden());
    EXPECT_EQ(overlay->textLable()->text(), "No data yet");
    EXPECT_TRUE(overlay->retryButton()->isHidden());
}

TEST_F(PXMPageLoadVWTest, RetryRemovesTheStateThenRunsTheAction) {
    int retries = 0;
    // Noted from inside the action, because only there can the order be seen: the overlay must be
    // gone before the action runs, or a new state shown by the action could be removed with the
    // old one.
    bool overlayGoneFirst = false;
    showPageLoad(*covered, PXMPageLoadConfig::failedConfig([&] {
                     ++retries;
                     overlayGoneFirst = pageLoadView(*covered) == nullptr;
                 }));
    // This shared pointer keeps the overlay alive after its removal, so that its superview can
    // still be read at the end.
    const auto overlay = pageLoadView(*covered);
    ASSERT_FALSE(overlay->retryButton()->isHidden());
    EXPECT_EQ(overlay->retryButton()->currentTitle(), "Retry");
    const Rect button = inCovered(*overlay->retryButton());
    EXPECT_DOUBLE_EQ(button.height(), 42);
    // The height is fixed at 42, while the width may grow past 80 with the title.
    EXPECT_GE(button.width(), 80);

    ASSERT_TRUE(driver->tap(*overlay->retryButton()));
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(overlayGoneFirst);
    EXPECT_EQ(overlay->superview(), nullptr);
}

// A Retry shows only where it runs something: a failed state without an
// action stays, with nothing to tap that would only take it away and show
// the empty view beneath as if it had loaded.
TEST_F(PXMPageLoadVWTest, ARetryShowsOnlyWhereItRunsSomething) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<PXMPageLoadConfig>(PXMPageLoadConfig::ActionBlock)> make;
        bool withAction;
    };
    const Case cases[] = {
        {"no network, no action", &PXMPageLoadConfig::netErrorConfig, false},
        {"failed, no action", &PXMPageLoadConfig::failedConfig, false},
        {"no network, a reload", &PXMPageLoadConfig::netErrorConfig, true},
        {"failed, a reload", &PXMPageLoadConfig::failedConfig, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int reloads = 0;
        // The explicit ActionBlock gives the lambda and nullptr a common type, as the conditional
        // needs. The null arm is what makes a state without an action.
        showPageLoad(*covered, c.make(c.withAction ? PXMPageLoadConfig::ActionBlock([&] { ++reloads; }) : nullptr));
        const auto overlay = pageLoadView(*covered);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->retryButton()->isHidden(), !c.withAction);
        // tap reports whether the touch reached the button, so a hidden Retry has to give false.
        EXPECT_EQ(driver->tap(*overlay->retryButton()), c.withAction);
        EXPECT_EQ(reloads, c.withAction ? 1 : 0);
        EXPECT_EQ(pageLoadView(*covered) == nullptr, c.withAction) << "only a retry that reloads takes the state away";
        // Rows without an action still have their state up and need this; for the others it does
        // nothing. Either way the next show starts without an overlay.
        dismissPageLoadView(*covered);
        // The next state builds a fresh overlay.
        showPageLoadingView(*covered);
        // The old overlay is still held by the local pointer, so its address cannot be reused and
        // the comparison really tells two objects apart.
        EXPECT_NE(pageLoadView(*covered), overlay);
        dismissPageLoadView(*covered);
    }
}

// A screen's own bar stays in front of every state shown over the view it
// lies on, whether the state came before or after it, so that back stays
// in reach; other views go under the state.
TEST_F(PXMPageLoadVWTest, ABarKeptAbovePageStatesStaysInReachOverEveryState) {
    const auto bar = std::make_shared<ui::Button>();
    bar->setFrame(Rect(0, 0, 375, 64));
    covered->addSubview(bar);
    // Marks the bar before any state exists, so the first state in the loop already has to go in
    // beneath it.
    keepAbovePageStates(*bar);
    // Lies from 200 to 264, clear of the bar's 0 to 64, so a tap on it can be stopped only by the
    // state.
    const auto content = std::make_shared<ui::Button>();
    content->setFrame(Rect(0, 200, 375, 64));
    covered->addSubview(content);
    int backs = 0;
    bar->addTarget([&](ui::Control&) { ++backs; }, ui::ControlEvents::touchUpInside);
    // The second state is shown without dismissing the first, so the bar's place is checked for a
    // new overlay and again for a reused one.
    for (const auto& state : {PXMPageLoadConfig::loadingConfig(), PXMPageLoadConfig::netErrorConfig(nullptr)}) {
        showPageLoad(*covered, state);
        covered->layoutIfNeeded();
        EXPECT_EQ(covered->subviews().back(), bar);
        EXPECT_FALSE(driver->tap(*content)) << "the state covers the content";
    }
    // The bar still takes touches at the end, with the network state up, and its one tap counts
    // once.
    EXPECT_TRUE(driver->tap(*bar));
    EXPECT_EQ(backs, 1);
}

TEST_F(PXMPageLoadVWTest, EmptyStateActionRunsOnlyOnceAButtonIsGiven) {
    int runs = 0;
    // The config is kept, so that the test can change it and show it a second time.
    auto config = PXMPageLoadConfig::emptyConfig([&] { ++runs; });
    showPageLoad(*covered, config);
    const auto overlay = pageLoadView(*covered);
    EXPECT_TRUE(overlay->retryButton()->isHidden());
    // The action is set but there is no title, so the button is hidden and the tap does not
    // arrive.
    EXPECT_FALSE(driver->tap(*overlay->retryButton()));
    EXPECT_EQ(runs, 0);

    // A title is the one thing that was lacking. Showing the same config again picks it up, and
    // the overlay found earlier is reused, so its pointer still serves.
    config->buttonTitle = "Refresh";
    showPageLoad(*covered, config);
    ASSERT_TRUE(driver->tap(*overlay->retryButton()));
    EXPECT_EQ(runs, 1);
}

TEST_F(PXMPageLoadVWTest, OffsetMovesTheContentBelowTheCentre) {
    auto config = PXMPageLoadConfig::failedConfig(nullptr);
    config->offsetY = 50;
    showPageLoad(*covered, config);
    const auto overlay = pageLoadView(*covered);
    // The content's centre moves from 300 to 300 + 50 = 350, so a positive offset goes downwards.
    EXPECT_NEAR(inCovered(*overlay->contentView()).center().y, 350, 0.5);
}

TEST_F(PXMPageLoadVWTest, ColumnKeepsRoomForHiddenPiecesAndNoneForAMissingPicture) {
    // Text only, with neither picture nor button nor action, so the height of the column comes
    // from the text and the room kept around it.
    auto config = PXMPageLoadConfig::config(false, ui::AttributedString("Nothing here"), std::nullopt, std::nullopt,
                                            nullptr);
    showPageLoad(*covered, config);
    const auto overlay = pageLoadView(*covered);
    const Rect column = inCovered(*overlay->contentView());
    const Rect text = inCovered(*overlay->textLable());
    // The text starts 15 below the column's top, which leaves no height for a picture.
    EXPECT_NEAR(text.y(), column.y() + 15, 0.5);
    // The hidden button's 42 pt and its spacings still count.
    EXPECT_NEAR(column.height(), 15 + text.height() + 15 + 42 + 10, 0.5);
    EXPECT_NEAR(column.center().y, 300, 0.5);
}

TEST_F(PXMPageLoadVWTest, LongTextWrapsWithinTheSideMargins) {
    const std::string longText =
        "Your open positions will show here once an order has been filled on the selected trading account";
    showPageLoad(*covered, PXMPageLoadConfig::config(false, ui::AttributedString(longText), std::nullopt,
                                                     std::nullopt, nullptr));
    const auto overlay = pageLoadView(*covered);
    const Rect text = inCovered(*overlay->textLable());
    EXPECT_NEAR(text.x(), 20, 0.5);
    // A margin of 20 on each side leaves 375 - 40 = 335 for the text.
    EXPECT_NEAR(text.width(), 375 - 40, 0.5);
    // More than one and a half line heights can only mean at least two lines, whatever the exact
    // wrapping.
    EXPECT_GT(text.height(), overlay->textLable()->font().lineHeight() * 1.5);
}

TEST_F(PXMPageLoadVWTest, DismissWithoutAStateChangesNothing) {
    // The count has to be the same after a dismissal with nothing shown and after a full show and
    // dismiss, so neither may leave a view behind.
    const auto before = covered->subviews().size();
    dismissPageLoadView(*covered);
    EXPECT_EQ(covered->subviews().size(), before);
    showPageLoadingView(*covered);
    dismissPageLoadView(*covered);
    EXPECT_EQ(covered->subviews().size(), before);
    EXPECT_EQ(pageLoadView(*covered), nullptr);
}

TEST_F(PXMPageLoadVWTest, BlockRestylesTheShownOverlay) {
    PXMPageLoadVW* restyled = nullptr;
    // The block gets the overlay itself and has run by the time showPageLoad returns, as the
    // checks below read its result at once.
    showPageLoad(*covered, PXMPageLoadConfig::emptyConfig(nullptr), [&](PXMPageLoadVW& overlay) {
        restyled = &overlay;
        overlay.setBackgroundColor(ui::Color::white());
    });
    EXPECT_EQ(restyled, pageLoadView(*covered).get());
    // White wins over the grey normally taken from the covered view, so the block has the last
    // word on styling.
    EXPECT_EQ(pageLoadView(*covered)->backgroundColor(), ui::Color::white());
}

TEST_F(PXMPageLoadVWTest, TapOnTheOverlayRunsTheTouchedBlockOnce) {
    showPageLoadingView(*covered);
    const auto overlay = pageLoadView(*covered);
    int touches = 0;
    overlay->setTouchedBlock([&] { ++touches; });
    ASSERT_TRUE(driver->tap(*overlay));
    // The second tap still lands on the overlay, but the block was used up by the first, so the
    // count stays at 1.
    ASSERT_TRUE(driver->tap(*overlay));
    EXPECT_EQ(touches, 1);
    // Showing a state again clears a block that was set.
    overlay->setTouchedBlock([&] { ++touches; });
    // The block set just above never runs: showing the state drops it, and the tap after that
    // leaves the count at 1.
    showPageLoadingView(*covered);
    ASSERT_TRUE(driver->tap(*overlay));
    EXPECT_EQ(touches, 1);
}

TEST_F(PXMPageLoadVWTest, OverScrolledContentCoversWhatIsInSight) {
    auto list = std::make_shared<ui::ScrollView>(Rect(0, 0, 375, 500));
    list->setContentSize({375, 2000});
    covered->addSubview(list);
    // Scrolls 300 down, so the part in sight runs from 300 to 800 of the 2000 points of content.
    list->setContentOffset({0, 300});
    showPageLoad(*list, PXMPageLoadConfig::emptyConfig(nullptr));
    // Children of a scroll view are placed in content coordinates, so the overlay has to start at
    // the offset of 300. At 0 it would leave only its last 200 points in sight.
    EXPECT_EQ(pageLoadView(*list)->frame(), Rect(0, 300, 375, 500));
}

}  // namespace
