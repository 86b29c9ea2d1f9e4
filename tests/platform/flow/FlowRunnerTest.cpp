#include "host/flow/FlowRunner.h"

#include "FlowFixtureScreen.h"
#include "core/Pasteboard.h"
#include "core/UserNotificationCenter.h"
#include "host/RootViewSurface.h"
#include "host/WebView.h"
#include "host/flow/FlowApp.h"
#include "host/flow/FlowFile.h"
#include "host/flow/ViewHierarchy.h"
#include "net/HttpClient.h"
#include "net/HttpResponse.h"
#include "support/ManualClockTest.h"
#include "support/TestBroker.h"
#include "support/TestBrokerAnswerScript.h"
#include "core/RunLoop.h"
#include "support/TemporaryFolder.h"
#include "ui/window/Application.h"
#include "ui/animation/DisplayLink.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controller/TabBar.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/PickerView.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/Switch.h"
#include "ui/controls/TextView.h"
#include "ui/event/GestureRecognizer.h"
#include "ui/event/LongPressGestureRecognizer.h"
#include "ui/event/SwipeGestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/kit/BoxCodeInput.h"
#include "ui/scroll/IndexPath.h"
#include "ui/scroll/ScrollView.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The application side of a journey, recorded.
class RecordingFlowApp final : public host::FlowApp {
public:
    std::optional<std::string> launch(const host::FlowLaunch& launch) override {
        launches.push_back(launch);
        return std::nullopt;
    }
    bool hasLaunched() const override { return !launches.empty(); }
    void openLink(const std::string& url) override { links.push_back(url); }
    std::optional<std::string> brokerAddress() const override { return broker; }

    std::vector<host::FlowLaunch> launches;
    std::vector<std::string> links;
    std::optional<std::string> broker;
};

// Fifty rows "Item 0" to "Item 49", 44 points each.
class FlowItemSource final : public ui::TableViewDataSource {
public:
    int numberOfRowsInSection(ui::TableView&, int) override { return 50; }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override {
        auto cell = std::make_shared<ui::TableViewCell>();
        cell->textLabel()->setText("Item " + std::to_string(path.row));
        return cell;
    }
};

// The rows a tap selected.
class FlowSelectedRows final : public ui::TableViewDelegate {
public:
    void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override { rows.push_back(path.row); }
    std::vector<int> rows;
};

// A full-screen table of FlowItemSource's rows over the screen.
std::shared_ptr<ui::TableView> addFlowItemTable(FlowFixtureScreen& screen, const std::shared_ptr<FlowItemSource>& source,
                                                const std::shared_ptr<FlowSelectedRows>& selected) {
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 375, 812}, ui::TableViewStyle::plain);
    table->setDataSource(source);
    table->setDelegate(selected);
    table->setRowHeight(44);
    table->setBackgroundColor(ui::Color::white());
    screen.root->addSubview(table);
    return table;
}

// A recognizer on a clear view over the whole screen, counting the gestures
// it recognizes (a continuous one counts when it begins).
template <typename Recognizer>
std::shared_ptr<Recognizer> addFlowRecognizer(FlowFixtureScreen& screen, int& count) {
    auto area = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    screen.root->addSubview(area);
    // A discrete recognizer calls its targets once, recognized; a continuous
    // one on every state, from began.
    auto recognizer = std::make_shared<Recognizer>([&count](ui::GestureRecognizer& gesture) {
        const auto state = gesture.state();
        if (state == ui::GestureRecognizerState::began) ++count;
        if (state == ui::GestureRecognizerState::recognized && !std::is_same_v<Recognizer, ui::LongPressGestureRecognizer>) {
            ++count;
        }
    });
    ui::ViewGestureRecognizers::add(area, recognizer);
    return recognizer;
}

class FlowRunnerTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        core::Pasteboard::general().reset();
    }
    void TearDown() override {
        core::Pasteboard::general().reset();
        ManualClockTest::TearDown();
    }

    int run(const std::string& steps) { return run(steps, fixture); }
    // The journey over another screen, a report of its own.
    int run(const std::string& steps, FlowFixtureScreen& screen) {
        const auto path = folder.path() / "journey.yaml";
        std::ofstream(path) << "- launchApp\n" << steps;
        host::RootViewSurface surface(screen.root);
        return host::FlowRunner(surface, app, folder.path() / "out", report).run(host::FlowFile::read(path));
    }

    TemporaryFolder folder;
    FlowFixtureScreen fixture;
    RecordingFlowApp app;
    std::ostringstream report;
};

TEST_F(FlowRunnerTest, TapsReachTheButtonsActionThroughTheTouchPath) {
    EXPECT_EQ(run("- tapOn: Sign in\n- tapOn: {text: \"Sign .*\"}\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_EQ(fixture.taps, 2);
    ASSERT_EQ(app.launches.size(), 1u);
    EXPECT_NE(report.str().find("ok 3 tapOn: {text: Sign .*}"), std::string::npos) << report.str();
}

// A translucent tab bar drawn over the lower half of a button (as over a
// row scrolled under it) leaves the button shown; the finger lands on the
// part the bar leaves free, not on the bar. A view of the screen's own laid
// over the button still takes the touch, as it would take a person's.
TEST_F(FlowRunnerTest, ATapLandsBesideATabBarDrawnOverTheElement) {
    auto bar = std::make_shared<ui::TabBar>();
    bar->setFrame({0, 115, 375, 60});
    bar->setBackgroundColor(ui::Color::white(0.9));
    fixture.root->addSubview(bar);
    EXPECT_EQ(run("- tapOn: Sign in\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_EQ(fixture.taps, 1);

    bar->removeFromSuperview();
    int overlayTaps = 0;
    auto overlay = std::make_shared<ui::Button>(ui::Rect{0, 115, 375, 60});
    overlay->setBackgroundColor(ui::Color::white(0.9));
    overlay->addTarget([&overlayTaps](ui::Control&) { ++overlayTaps; }, ui::ControlEvents::touchUpInside);
    fixture.root->addSubview(overlay);
    EXPECT_EQ(run("- tapOn: Sign in\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_EQ(fixture.taps, 1);
    EXPECT_EQ(overlayTaps, 1);
}

TEST_F(FlowRunnerTest, TypedTextLandsInTheTappedFieldAndErasesAndPastes) {
    ASSERT_EQ(run("- tapOn: Phone number\n- inputText: 7700900123\n- eraseText: 3\n- copyTextFrom: Title\n"
                  "- pasteText\n"),
              host::FlowRunner::kPassed)
        << report.str();
    EXPECT_EQ(fixture.field->text(), "7700900Title");
    EXPECT_EQ(core::Pasteboard::general().string(), "Title");
}

TEST_F(FlowRunnerTest, ScrollUntilVisibleScrollsATableToTheRow) {
    const auto source = std::make_shared<FlowItemSource>();
    const auto table = addFlowItemTable(fixture, source, nullptr);

    EXPECT_EQ(run("- assertNotVisible: Item 40\n- scrollUntilVisible: Item 40\n- tapOn: Item 40\n"),
              host::FlowRunner::kPassed)
        << report.str();
    EXPECT_GT(table->contentOffset().y, 40 * 44 - 812);
}

TEST_F(FlowRunnerTest, ScrollUntilVisibleBringsTheRowWhollyIntoViewEitherWayOrSaysWhyNot) {
    struct Case {
        std::string steps;
        bool passes;
        std::string reported;
        std::vector<int> selected;
    };
    const std::vector<Case> cases = {
        {"- scrollUntilVisible: Item 30\n- tapOn: Item 30\n", true, "ok 3 tapOn", {30}},
        {"- scrollUntilVisible: {element: Item 49}\n- scrollUntilVisible: {element: Item 2, direction: UP}\n"
         "- tapOn: Item 2\n",
         true, "ok 4 tapOn", {2}},
        {"- scrollUntilVisible: Item 50\n", false, "\"Item 50\" did not come into view: scrolling no longer moves",
         {}},
        {"- scrollUntilVisible: {element: Item 49, timeout: 0}\n", false,
         "\"Item 49\" did not come into view within 0 ms of scrolling", {}},
    };
    const auto source = std::make_shared<FlowItemSource>();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.steps);
        FlowFixtureScreen screen;
        const auto selected = std::make_shared<FlowSelectedRows>();
        const auto table = addFlowItemTable(screen, source, selected);
        // An opaque bar over the foot of the screen, as the tab bar lies over
        // a list that ends above it.
        table->setContentInset({0, 0, 83, 0});
        auto bar = std::make_shared<ui::View>(ui::Rect{0, 729, 375, 83});
        bar->setBackgroundColor(ui::Color::black());
        screen.root->addSubview(bar);
        report.str("");
        EXPECT_EQ(run(testCase.steps, screen), testCase.passes ? host::FlowRunner::kPassed : host::FlowRunner::kFailed)
            << report.str();
        EXPECT_NE(report.str().find(testCase.reported), std::string::npos) << report.str();
        // The tap reached the row itself, not the bar over it.
        EXPECT_EQ(selected->rows, testCase.selected);
    }
}

// Rows show through a translucent tab bar over the foot of a list: scrolling
// goes on until the row is out from under the bar, as a person scrolls until
// they can see it, and a tap then reaches the row, not the bar.
TEST_F(FlowRunnerTest, ScrollUntilVisibleBringsTheRowOutFromUnderTheTabBar) {
    constexpr double kBarTop = 729;
    const auto source = std::make_shared<FlowItemSource>();
    // Item 16 lies half under the bar, Item 17 wholly, Item 30 below the screen.
    for (const int row : {16, 17, 30}) {
        const std::string item = "Item " + std::to_string(row);
        SCOPED_TRACE(item);
        FlowFixtureScreen screen;
        const auto selected = std::make_shared<FlowSelectedRows>();
        const auto table = addFlowItemTable(screen, source, selected);
        table->setContentInset({0, 0, 812 - kBarTop, 0});
        auto bar = std::make_shared<ui::TabBar>();
        bar->setFrame({0, kBarTop, 375, 812 - kBarTop});
        bar->setBackgroundColor(ui::Color::white(0.9));
        screen.root->addSubview(bar);
        report.str("");
        EXPECT_EQ(run("- scrollUntilVisible: " + item + "\n- tapOn: " + item + "\n", screen),
                  host::FlowRunner::kPassed)
            << report.str();
        EXPECT_EQ(selected->rows, std::vector<int>{row});
        EXPECT_LE((row + 1) * 44 - table->contentOffset().y, kBarTop);
    }
}

// A list in the lower part of the screen under a strip that does not scroll
// that way (a row of day tabs that moves sideways): the finger goes down on
// the list, where a person puts it, whichever way the list is to move.
TEST_F(FlowRunnerTest, ScrollingPutsTheFingerOnTheListThatCanMoveThatWay) {
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"- scrollUntilVisible: {element: Item 2, direction: UP}\n- tapOn: Item 2\n", {2}},
        {"- scrollUntilVisible: Item 45\n- tapOn: Item 45\n", {45}},
    };
    const auto source = std::make_shared<FlowItemSource>();
    for (const auto& [steps, tapped] : cases) {
        SCOPED_TRACE(steps);
        FlowFixtureScreen screen;
        const auto selected = std::make_shared<FlowSelectedRows>();
        const auto table = addFlowItemTable(screen, source, selected);
        table->setFrame({0, 450, 375, 362});
        table->setContentOffset({0, 20 * 44});
        auto strip = std::make_shared<ui::ScrollView>();
        strip->setFrame({0, 0, 375, 450});
        strip->setContentSize({1500, 450});
        strip->setBackgroundColor(ui::Color::white());
        screen.root->addSubview(strip);
        report.str("");
        EXPECT_EQ(run(steps, screen), host::FlowRunner::kPassed) << report.str();
        EXPECT_EQ(selected->rows, tapped);
        EXPECT_EQ(strip->contentOffset().y, 0);
    }
}

// A switch is found by its state as a person reads it off the screen, and
// only a switch: a label beside it is neither on nor off.
TEST_F(FlowRunnerTest, TheOnKeyFindsASwitchByItsStateAndTheViewTreeShowsIt) {
    auto analysis = std::make_shared<ui::Switch>(ui::Point{300, 660});
    analysis->setIdentifier("itemSwitch");
    fixture.root->addSubview(analysis);
    auto label = std::make_shared<ui::Label>();
    label->setText("Analysis");
    label->setFrame({20, 620, 100, 30});
    fixture.root->addSubview(label);
    struct Case {
        bool switchedOn;
        std::string steps;
        bool passes;
    };
    const std::vector<Case> cases = {
        {false, "- assertVisible: {id: itemSwitch, below: Analysis, on: false}\n", true},
        {false, "- assertVisible: {id: itemSwitch, on: true}\n", false},
        {true, "- assertVisible: {id: itemSwitch, below: Analysis, on: true}\n", true},
        {true, "- assertNotVisible: {id: itemSwitch, on: false}\n", true},
        {true, "- assertVisible: {text: Analysis, on: false}\n", false},
        {true, "- assertVisible: {text: Analysis, on: true}\n", false},
        {true, "- tapOn: {id: itemSwitch, on: true}\n- assertVisible: {id: itemSwitch, on: false}\n", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.steps);
        analysis->setOn(each.switchedOn);
        report.str("");
        EXPECT_EQ(run(each.steps) == host::FlowRunner::kPassed, each.passes) << report.str();
    }
    analysis->setOn(true);
    host::RootViewSurface surface(fixture.root);
    const std::string tree = host::ViewHierarchy::of(surface).dump();
    EXPECT_NE(tree.find("\"identifier\":\"itemSwitch\",\"on\":true"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("\"on\":false"), std::string::npos) << "only the switch has a state: " << tree;
}

// A scroll from an element starts with the finger on it, not mid-screen: on a
// screen whose middle holds a strip that scrolls too, the list under the
// finger moves, a third of the screen, and the strip stays.
TEST_F(FlowRunnerTest, AScrollFromAnElementMovesWhatLiesUnderIt) {
    const auto source = std::make_shared<FlowItemSource>();
    const auto selected = std::make_shared<FlowSelectedRows>();
    const auto table = addFlowItemTable(fixture, source, selected);
    table->setFrame({0, 450, 375, 362});
    table->setContentOffset({0, 10 * 44});
    auto strip = std::make_shared<ui::ScrollView>();
    strip->setFrame({0, 0, 375, 450});
    strip->setContentSize({375, 2000});
    strip->setContentOffset({0, 500});
    strip->setBackgroundColor(ui::Color::white());
    fixture.root->addSubview(strip);
    // A third of the screen, less the few points a pan takes to begin.
    const auto movedAThird = [](double before, double after) {
        const double third = 812 * 0.3;
        const double moved = std::abs(after - before);
        return moved > third - 30 && moved < third + 1;
    };

    double before = table->contentOffset().y;
    ASSERT_EQ(run("- scroll: {from: Item 12}\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_GT(table->contentOffset().y, before);
    EXPECT_TRUE(movedAThird(before, table->contentOffset().y)) << table->contentOffset().y;
    EXPECT_EQ(strip->contentOffset().y, 500);

    before = table->contentOffset().y;
    ASSERT_EQ(run("- scroll: {from: Item 20, direction: UP}\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_LT(table->contentOffset().y, before);
    EXPECT_TRUE(movedAThird(before, table->contentOffset().y)) << table->contentOffset().y;
    EXPECT_EQ(strip->contentOffset().y, 500);

    // Without from, the finger goes down mid-screen: on the strip.
    before = table->contentOffset().y;
    ASSERT_EQ(run("- scroll: {direction: UP}\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_TRUE(movedAThird(500, strip->contentOffset().y)) << strip->contentOffset().y;
    EXPECT_EQ(table->contentOffset().y, before);

    EXPECT_EQ(run("- scroll: {from: Item 49}\n"), host::FlowRunner::kFailed) << report.str();
    EXPECT_NE(report.str().find("nothing on screen matches \"Item 49\""), std::string::npos) << report.str();
}

// A swipe from a short text on a pager's page sweeps across the pager, as
// a thumb does, and turns its page; a swipe across the text alone would be
// too short and slow to.
TEST_F(FlowRunnerTest, ASwipeFromATextOnAPagerSweepsAcrossThePager) {
    constexpr double kPageWidth = 345;
    auto pager = std::make_shared<ui::ScrollView>();
    pager->setFrame({15, 450, kPageWidth, 200});
    pager->setContentSize({3 * kPageWidth, 200});
    pager->setPagingEnabled(true);
    pager->setBackgroundColor(ui::Color::white());
    auto name = std::make_shared<ui::Label>();
    name->setText("EUR");
    name->setFrame({15, 80, 40, 16});
    pager->addSubview(name);
    fixture.root->addSubview(pager);

    ASSERT_EQ(run("- swipe: {direction: LEFT, from: EUR}\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_EQ(pager->contentOffset(), (ui::Point{kPageWidth, 0})) << "the next page";
    ASSERT_EQ(run("- swipe: {direction: RIGHT, from: Title}\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_EQ(pager->contentOffset(), (ui::Point{kPageWidth, 0})) << "a swipe elsewhere leaves the pager";
}

// A swipe up or down from a short text sweeps as a thumb does: it scrolls
// what the text lies on and is no tap on the text.
TEST_F(FlowRunnerTest, AVerticalSwipeFromAShortTextScrollsAndTapsNothing) {
    auto list = std::make_shared<ui::ScrollView>();
    list->setFrame({0, 100, 375, 712});
    list->setContentSize({375, 3000});
    list->setBackgroundColor(ui::Color::white());
    int taps = 0;
    auto name = std::make_shared<ui::Button>();
    name->setTitle("Gold", ui::ControlState::normal);
    name->setFrame({15, 400, 60, 18});
    name->addTarget([&taps](ui::Control&) { ++taps; }, ui::ControlEvents::touchUpInside);
    list->addSubview(name);
    fixture.root->addSubview(list);

    ASSERT_EQ(run("- swipe: {direction: UP, from: Gold}\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_EQ(taps, 0) << "a swipe is no tap";
    EXPECT_GT(list->contentOffset().y, 200) << "the list moves as far as a thumb's flick carries it";
}

// A left item counts as the way back when it reads as one: a written close,
// or a back arrow or close cross; a root screen's logo there leads elsewhere.
TEST_F(FlowRunnerTest, BackTapsTheTopBarsBackButtonElseItsLeftBackOrClose) {
    enum class Left { none, written, arrow, logo };
    struct Case {
        std::string name;
        bool withScreenBelow;
        Left left;
        std::vector<std::string> tapped;
    };
    const std::vector<Case> cases = {
        {"back button", true, Left::none, {"back"}},
        {"a left button in place of the back button", true, Left::written, {"left"}},
        {"a left button and no screen below", false, Left::written, {"left"}},
        {"a back arrow and no screen below", false, Left::arrow, {"left"}},
        {"a logo and no screen below", false, Left::logo, {}},
        {"neither", false, Left::none, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FlowFixtureScreen screen;
        std::vector<std::string> tapped;
        auto bar = std::make_shared<ui::NavigationBar>();
        bar->setFrame({0, 0, 375, 44});
        bar->setBackAction([&tapped] { tapped.push_back("back"); });
        auto top = std::make_shared<ui::NavigationItem>();
        top->setTitle("Details");
        const auto onLeft = [&tapped] { tapped.push_back("left"); };
        const auto image = [](const char* name) { return ui::Image::named(name); };
        switch (testCase.left) {
        case Left::none: break;
        case Left::written:
            top->setLeftBarButtonItem(
                std::make_shared<ui::BarButtonItem>("Close", ui::BarButtonItemStyle::plain, onLeft));
            break;
        case Left::arrow:
            top->setLeftBarButtonItem(
                std::make_shared<ui::BarButtonItem>(image("icon_back_line"), ui::BarButtonItemStyle::plain, onLeft));
            break;
        case Left::logo:
            top->setLeftBarButtonItem(
                std::make_shared<ui::BarButtonItem>(image("icon_home_logo"), ui::BarButtonItemStyle::plain, onLeft));
            break;
        }
        auto below = std::make_shared<ui::NavigationItem>();
        below->setTitle("List");
        bar->setItems(top, testCase.withScreenBelow ? below : nullptr);
        screen.root->addSubview(bar);
        report.str("");
        const bool passes = !testCase.tapped.empty();
        EXPECT_EQ(run("- back\n", screen), passes ? host::FlowRunner::kPassed : host::FlowRunner::kFailed)
            << report.str();
        EXPECT_EQ(tapped, testCase.tapped);
        if (!passes) EXPECT_NE(report.str().find("no back button on screen"), std::string::npos) << report.str();
    }
}

TEST_F(FlowRunnerTest, HideKeyboardLetsTheFieldGoSoTypingNeedsAnotherTap) {
    EXPECT_EQ(run("- tapOn: Phone number\n- inputText: \"12\"\n- hideKeyboard\n- inputText: \"3\"\n"),
              host::FlowRunner::kFailed);
    EXPECT_FALSE(fixture.field->isFirstResponder());
    EXPECT_EQ(fixture.field->text(), "12");
    EXPECT_NE(report.str().find("FAILED step 5"), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("no field is being edited"), std::string::npos) << report.str();
}

TEST_F(FlowRunnerTest, GestureStepsAreRecognisedAsAPersonsGestures) {
    using Swipe = ui::SwipeGestureRecognizer;
    // Builds the recognizer that must recognise the step once.
    using Build = std::function<void(FlowFixtureScreen&, int&)>;
    const auto swipeTo = [](unsigned direction) -> Build {
        return [direction](FlowFixtureScreen& screen, int& count) {
            addFlowRecognizer<Swipe>(screen, count)->setDirection(direction);
        };
    };
    const Build doubleTap = [](FlowFixtureScreen& screen, int& count) {
        addFlowRecognizer<ui::TapGestureRecognizer>(screen, count)->setNumberOfTapsRequired(2);
    };
    const Build longPress = [](FlowFixtureScreen& screen, int& count) {
        addFlowRecognizer<ui::LongPressGestureRecognizer>(screen, count);
    };
    const std::vector<std::pair<std::string, Build>> cases = {
        {"- swipe: LEFT\n", swipeTo(Swipe::left)},
        {"- swipe: RIGHT\n", swipeTo(Swipe::right)},
        {"- swipe: UP\n", swipeTo(Swipe::up)},
        {"- swipe: DOWN\n", swipeTo(Swipe::down)},
        {"- swipe: {direction: LEFT, from: Title}\n", swipeTo(Swipe::left)},
        {"- swipe: {start: \"90%,50%\", end: \"10%,50%\"}\n", swipeTo(Swipe::left)},
        {"- swipe: {start: \"50%,20%\", end: \"50%,650\"}\n", swipeTo(Swipe::down)},
        {"- doubleTapOn: Title\n", doubleTap},
        {"- doubleTapOn: {point: \"50%,50%\"}\n", doubleTap},
        {"- longPressOn: Title\n", longPress},
        {"- longPressOn: {point: \"20,700\"}\n", longPress},
    };
    for (const auto& [step, build] : cases) {
        SCOPED_TRACE(step);
        FlowFixtureScreen screen;
        int recognised = 0;
        build(screen, recognised);
        report.str("");
        EXPECT_EQ(run(step, screen), host::FlowRunner::kPassed) << report.str();
        EXPECT_EQ(recognised, 1);
    }
}

TEST_F(FlowRunnerTest, DragPicksUpWithALongPressAndLetsGoWhereItWasTold) {
    const std::vector<std::pair<std::string, std::pair<ui::Point, ui::Point>>> cases = {
        {"- drag: {from: Row, to: Title}\n", {{70, 535}, {120, 55}}},
        {"- drag: {start: \"100,700\", end: \"50%,50%\"}\n", {{100, 700}, {187.5, 406}}},
        {"- drag: {from: Left, end: \"300,600\"}\n", {{60, 435}, {300, 600}}},
    };
    for (const auto& [step, ends] : cases) {
        SCOPED_TRACE(step);
        FlowFixtureScreen screen;
        std::vector<ui::Point> began;
        std::vector<ui::Point> ended;
        int pressed = 0;
        auto press = addFlowRecognizer<ui::LongPressGestureRecognizer>(screen, pressed);
        press->addTarget([&began, &ended](ui::GestureRecognizer& gesture) {
            if (gesture.state() == ui::GestureRecognizerState::began) began.push_back(gesture.locationInView(nullptr));
            if (gesture.state() == ui::GestureRecognizerState::ended) ended.push_back(gesture.locationInView(nullptr));
        });
        report.str("");
        EXPECT_EQ(run(step, screen), host::FlowRunner::kPassed) << report.str();
        ASSERT_EQ(began.size(), 1u);
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(began[0], ends.first);
        EXPECT_EQ(ended[0], ends.second);
    }
}

TEST_F(FlowRunnerTest, AHeldDragKeepsTheFingerDownUntilTheNextTouch) {
    FlowFixtureScreen screen;
    std::vector<ui::GestureRecognizerState> states;
    int pressed = 0;
    auto press = addFlowRecognizer<ui::LongPressGestureRecognizer>(screen, pressed);
    press->addTarget([&states](ui::GestureRecognizer& gesture) { states.push_back(gesture.state()); });
    report.str("");
    EXPECT_EQ(run("- drag: {from: Row, end: \"300,600\", hold: true}\n", screen), host::FlowRunner::kPassed)
        << report.str();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), ui::GestureRecognizerState::began);
    EXPECT_EQ(std::count(states.begin(), states.end(), ui::GestureRecognizerState::ended), 0);

    states.clear();
    EXPECT_EQ(run("- drag: {from: Row, end: \"300,600\", hold: true}\n- tapOn: {point: \"10,10\"}\n", screen),
              host::FlowRunner::kPassed)
        << report.str();
    EXPECT_EQ(std::count(states.begin(), states.end(), ui::GestureRecognizerState::ended), 1);
}

TEST_F(FlowRunnerTest, ADoubleTapIsOneDoubleTapNotTwoTaps) {
    struct Case {
        std::string step;
        int singleTaps;
        int doubleTaps;
    };
    const std::vector<Case> cases = {
        {"- tapOn: Title\n", 1, 0},
        {"- doubleTapOn: Title\n", 0, 1},
        {"- repeat: {times: 2, commands: [{tapOn: Title}]}\n", 2, 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.step);
        FlowFixtureScreen screen;
        int single = 0;
        int twice = 0;
        auto singleTap = addFlowRecognizer<ui::TapGestureRecognizer>(screen, single);
        auto doubleTap = std::make_shared<ui::TapGestureRecognizer>([&twice](ui::GestureRecognizer&) { ++twice; });
        doubleTap->setNumberOfTapsRequired(2);
        ui::ViewGestureRecognizers::add(singleTap->view(), doubleTap);
        singleTap->requireGestureRecognizerToFail(doubleTap);
        report.str("");
        EXPECT_EQ(run(testCase.step, screen), host::FlowRunner::kPassed) << report.str();
        EXPECT_EQ(single, testCase.singleTaps);
        EXPECT_EQ(twice, testCase.doubleTaps);
    }
}

TEST_F(FlowRunnerTest, RepeatWhileRunsUntilTheConditionChangesOrGivesUp) {
    struct Case {
        std::string steps;
        bool passes;
        int taps;
    };
    // The button's second tap shows "Late", its third hides "Left".
    const std::vector<Case> cases = {
        {"- repeat: {while: {visible: Left}, commands: [{tapOn: Sign in}]}\n", true, 3},
        {"- repeat: {while: {notVisible: Late}, commands: [{tapOn: Sign in}]}\n", true, 2},
        {"- repeat: {while: {visible: Nowhere}, commands: [{tapOn: Sign in}]}\n", true, 0},
        {"- repeat: {times: 2, while: {visible: Left}, commands: [{tapOn: Sign in}]}\n", true, 2},
        {"- repeat: {while: {visible: Title}, commands: [{tapOn: Sign in}]}\n", false,
         host::FlowRunner::kLongestRepeat},
        {"- repeat: {while: {visible: Title}, commands: [{tapOn: Nowhere}, {tapOn: Sign in}]}\n", false, 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.steps);
        FlowFixtureScreen screen;
        const auto late = screen.label("Late", {200, 470, 100, 30});
        late->setHidden(true);
        const auto left = screen.labelShowing("Left");
        screen.button->addTarget(
            [&screen, late, left](ui::Control&) {
                late->setHidden(screen.taps < 2);
                left->setHidden(screen.taps >= 3);
            },
            ui::ControlEvents::touchUpInside);
        report.str("");
        EXPECT_EQ(run(testCase.steps, screen), testCase.passes ? host::FlowRunner::kPassed : host::FlowRunner::kFailed)
            << report.str();
        EXPECT_EQ(screen.taps, testCase.taps);
    }
}

TEST_F(FlowRunnerTest, ExtendedWaitUntilWaitsOnTheRunLoopsClockUpToItsTimeout) {
    struct Case {
        std::string step;
        bool passes;
        std::string reported;
    };
    // "Late" shows 3 s after the start, and "Title" goes.
    const std::vector<Case> cases = {
        {"- extendedWaitUntil: {visible: Late, timeout: 5000}\n", true, "ok 2 extendedWaitUntil"},
        {"- extendedWaitUntil: {visible: Late, timeout: 1000}\n", false,
         "nothing on screen matches \"Late\" within 1000 ms"},
        {"- extendedWaitUntil: {notVisible: Title, timeout: 5000}\n", true, "ok 2 extendedWaitUntil"},
        {"- extendedWaitUntil: {notVisible: Title, timeout: 1000}\n", false,
         "\"Title\" is still on screen after 1000 ms: ui::Label at (20, 40, 200 x 30)"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.step);
        FlowFixtureScreen screen;
        const auto late = screen.label("Late", {200, 470, 100, 30});
        late->setHidden(true);
        const auto title = screen.labelShowing("Title");
        core::dispatchAfter(3000, [late, title] {
            late->setHidden(false);
            title->setHidden(true);
        });
        report.str("");
        EXPECT_EQ(run(testCase.step, screen), testCase.passes ? host::FlowRunner::kPassed : host::FlowRunner::kFailed)
            << report.str();
        EXPECT_NE(report.str().find(testCase.reported), std::string::npos) << report.str();
        // The change still waiting goes before the next case.
        advance(5000);
    }
}

// A tap shows a message for two seconds, and after it a note for one, while
// the screen stays busy for four (an answer still awaited): a person reads
// them as they come, so the steps that assert them right after the tap hold,
// each once those before it have been seen; what shows before the step
// ahead of it does not count, nor what only a later step looks for.
TEST_F(FlowRunnerTest, AMessageShownWhileATapSettlesCountsAsSeenByTheNextSteps) {
    struct Case {
        std::string steps;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"- tapOn: Sign in\n- assertVisible: Order placed\n", true},
        {"- tapOn: Sign in\n- assertVisible: {text: Order placed, fullyShown: true}\n", true},
        {"- tapOn: Sign in\n- assertVisible: Title\n- assertVisible: Order placed\n", true},
        {"- tapOn: Sign in\n- assertVisible: Order placed\n- assertVisible: Lots filled\n", true},
        {"- tapOn: Sign in\n- assertVisible: Lots filled\n- assertVisible: Order placed\n", false},
        {"- tapOn: Sign in\n- takeScreenshot: busy\n- assertVisible: Order placed\n", false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.steps);
        FlowFixtureScreen screen;
        const auto message = screen.label("Order placed", {20, 600, 200, 30});
        message->setHidden(true);
        const auto note = screen.label("Lots filled", {20, 650, 200, 30});
        note->setHidden(true);
        std::shared_ptr<ui::DisplayLink> awaited;
        screen.button->addTarget(
            [&](ui::Control&) {
                message->setHidden(false);
                awaited = ui::DisplayLink::create([](ui::DisplayLink&) {});
                core::dispatchAfter(2000, [message, note] {
                    message->setHidden(true);
                    note->setHidden(false);
                });
                core::dispatchAfter(3000, [note] { note->setHidden(true); });
                core::dispatchAfter(4000, [&awaited] { awaited->invalidate(); });
            },
            ui::ControlEvents::touchUpInside);
        report.str("");
        EXPECT_EQ(run(testCase.steps, screen), testCase.passes ? host::FlowRunner::kPassed : host::FlowRunner::kFailed)
            << report.str();
        advance(5000);
        if (awaited) awaited->invalidate();
    }
}

// A tap shows a message for two seconds and closes a sheet after three: the
// step that waits for the sheet to go sees the message too, as a person reads
// it while the sheet slides away, so the assertion after it holds.
TEST_F(FlowRunnerTest, AMessageShownWhileAStepWaitsForSomethingToGoCountsAsSeenByTheNextStep) {
    struct Case {
        std::string steps;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"- tapOn: Sign in\n- assertNotVisible: Sheet\n- assertVisible: Order placed\n", true},
        {"- tapOn: Sign in\n- extendedWaitUntil: {notVisible: Sheet, timeout: 5000}\n- assertVisible: Order placed\n",
         true},
        {"- tapOn: Sign in\n- assertNotVisible: Sheet\n- takeScreenshot: gone\n- assertVisible: Order placed\n",
         false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.steps);
        FlowFixtureScreen screen;
        const auto message = screen.label("Order placed", {20, 600, 200, 30});
        message->setHidden(true);
        const auto sheet = screen.label("Sheet", {20, 500, 200, 30});
        screen.button->addTarget(
            [message, sheet](ui::Control&) {
                message->setHidden(false);
                core::dispatchAfter(2000, [message] { message->setHidden(true); });
                core::dispatchAfter(3000, [sheet] { sheet->setHidden(true); });
            },
            ui::ControlEvents::touchUpInside);
        report.str("");
        EXPECT_EQ(run(testCase.steps, screen), testCase.passes ? host::FlowRunner::kPassed : host::FlowRunner::kFailed)
            << report.str();
        advance(5000);
    }
}

// A mark that comes back some seconds after a tap, as a refresh brings it:
// assertNotVisible with during watches for that long, and fails when it shows
// within the time, wherever the step began.
TEST_F(FlowRunnerTest, AssertNotVisibleDuringFailsWhenTheElementComesBackInThatTime) {
    struct Case {
        std::string steps;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"- tapOn: Sign in\n- assertNotVisible: Mark\n", true},
        {"- tapOn: Sign in\n- assertNotVisible: {text: Mark, during: 5000}\n", false},
        {"- tapOn: Sign in\n- assertNotVisible: {text: Mark, during: 2000}\n", true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.steps);
        FlowFixtureScreen screen;
        const auto mark = screen.label("Mark", {20, 600, 200, 30});
        mark->setHidden(true);
        screen.button->addTarget(
            [mark](ui::Control&) { core::dispatchAfter(3000, [mark] { mark->setHidden(false); }); },
            ui::ControlEvents::touchUpInside);
        report.str("");
        EXPECT_EQ(run(testCase.steps, screen), testCase.passes ? host::FlowRunner::kPassed : host::FlowRunner::kFailed)
            << report.str();
        advance(5000);
    }
}

// A price that flashes for a third of a second, at once on a tap while the
// screen stays busy for a second, or later: assertNotVisible with never fails
// when it showed at any look while the step before it ran or within the
// time, where a plain assertNotVisible only waits for it to go.
TEST_F(FlowRunnerTest, AssertNotVisibleNeverFailsWhenTheElementShowedEvenBriefly) {
    struct Case {
        int64_t flashAfterMs;
        std::string steps;
        bool passes;
    };
    const std::vector<Case> cases = {
        {0, "- tapOn: Sign in\n- assertNotVisible: Flash\n", true},
        {0, "- tapOn: Sign in\n- assertNotVisible: {text: Flash, never: 1000}\n", false},
        {0, "- tapOn: Sign in\n- assertVisible: Title\n- assertNotVisible: {text: Flash, never: 1000}\n", false},
        {0, "- tapOn: Sign in\n- takeScreenshot: busy\n- assertNotVisible: {text: Flash, never: 1000}\n", true},
        {2000, "- tapOn: Sign in\n- assertNotVisible: {text: Flash, never: 3000}\n", false},
        {2000, "- tapOn: Sign in\n- assertNotVisible: {text: Flash, never: 500}\n", true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.steps);
        FlowFixtureScreen screen;
        const auto flash = screen.label("Flash", {20, 600, 200, 30});
        flash->setHidden(true);
        std::shared_ptr<ui::DisplayLink> awaited;
        screen.button->addTarget(
            [&, flashAfterMs = testCase.flashAfterMs](ui::Control&) {
                awaited = ui::DisplayLink::create([](ui::DisplayLink&) {});
                core::dispatchAfter(flashAfterMs, [flash] { flash->setHidden(false); });
                core::dispatchAfter(flashAfterMs + 300, [flash] { flash->setHidden(true); });
                core::dispatchAfter(1000, [&awaited] { awaited->invalidate(); });
            },
            ui::ControlEvents::touchUpInside);
        report.str("");
        EXPECT_EQ(run(testCase.steps, screen), testCase.passes ? host::FlowRunner::kPassed : host::FlowRunner::kFailed)
            << report.str();
        advance(5000);
        if (awaited) awaited->invalidate();
    }
}

// A message that shows only while a tap settles is seen by the assertion
// that waits for it, also past a step of never between them that held.
TEST_F(FlowRunnerTest, AStepOfNeverKeepsWhatTheStepsAfterItSawEarly) {
    FlowFixtureScreen screen;
    const auto early = screen.label("Saved", {20, 600, 200, 30});
    early->setHidden(true);
    std::shared_ptr<ui::DisplayLink> awaited;
    screen.button->addTarget(
        [&](ui::Control&) {
            awaited = ui::DisplayLink::create([](ui::DisplayLink&) {});
            early->setHidden(false);
            core::dispatchAfter(300, [early] { early->setHidden(true); });
            core::dispatchAfter(1000, [&awaited] { awaited->invalidate(); });
        },
        ui::ControlEvents::touchUpInside);
    EXPECT_EQ(run("- tapOn: Sign in\n- assertNotVisible: {text: Flash, never: 500}\n- assertVisible: Saved\n", screen),
              host::FlowRunner::kPassed)
        << report.str();
    advance(5000);
    if (awaited) awaited->invalidate();
}

// A push that comes while the app is in front shows its notification a
// moment after the tap that brought it: tapOnNotification waits for it as a
// step waits for an element, and fails only when none shows in that time.
TEST_F(FlowRunnerTest, TapOnNotificationWaitsForANotificationShownAMomentLater) {
    struct Case {
        int64_t shownAfterMs;
        bool passes;
    };
    const std::vector<Case> cases = {
        {250, true},
        {host::FlowRunner::kFindTimeoutMs + 1000, false},
    };
    auto& center = core::UserNotificationCenter::current();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.shownAfterMs);
        center.reset();
        center.setAuthorizationStatus(core::NotificationAuthorizationStatus::Authorized);
        std::vector<nlohmann::ordered_json> activated;
        center.setActivationHandler([&activated](const nlohmann::ordered_json& userInfo) { activated.push_back(userInfo); });
        FlowFixtureScreen screen;
        screen.button->addTarget(
            [shownAfterMs = testCase.shownAfterMs](ui::Control&) {
                core::dispatchAfter(shownAfterMs, [] {
                    core::UserNotificationCenter::current().show(
                        {"chat-1", "Live chat", "A new message", {{"room", "7"}}});
                });
            },
            ui::ControlEvents::touchUpInside);
        report.str("");
        EXPECT_EQ(run("- tapOn: Sign in\n- tapOnNotification: Live chat\n", screen),
                  testCase.passes ? host::FlowRunner::kPassed : host::FlowRunner::kFailed)
            << report.str();
        EXPECT_EQ(activated.size(), testCase.passes ? 1u : 0u);
        if (!testCase.passes) {
            EXPECT_NE(report.str().find("no notification shows \"Live chat\" within 10000 ms: none was shown"),
                      std::string::npos)
                << report.str();
        }
        advance(testCase.shownAfterMs);
    }
    center.reset();
}

TEST_F(FlowRunnerTest, LaunchOptionsReachTheApplicationAndTheReportKeepsThePasswordOut) {
    using Notifications = host::FlowLaunch::Notifications;
    struct Case {
        std::string launch;
        bool clearState;
        std::optional<std::string> signIn;
        std::optional<Notifications> notifications;
        std::string reported;
    };
    const std::vector<Case> cases = {
        {"- launchApp\n", false, std::nullopt, std::nullopt, "ok 1 launchApp\n"},
        {"- launchApp: {clearState: true}\n", true, std::nullopt, std::nullopt, "ok 1 launchApp: {clearState: true}"},
        {"- launchApp: {signIn: \"sample@vexlin.test:Vexlin2026\", permissions: {notifications: deny}}\n", false,
         "sample@vexlin.test:Vexlin2026", Notifications::deny, "ok 1 launchApp (signed in as sample@vexlin.test)"},
        {"- launchApp:\n    clearState: false\n    permissions: {notifications: unset}\n", false, std::nullopt,
         Notifications::unset, "ok 1 launchApp"},
        {"- launchApp: {permissions: {notifications: allow}}\n", false, std::nullopt, Notifications::allow,
         "ok 1 launchApp"},
        {"- launchApp: {signIn: \"44-7700900123:Vexlin2026\", label: start}\n", false, "44-7700900123:Vexlin2026",
         std::nullopt, "ok 1 start"},
    };
    const auto path = folder.path() / "launch.yaml";
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.launch);
        RecordingFlowApp launched;
        std::ostringstream launchReport;
        std::ofstream(path) << testCase.launch << "- tapOn: Sign in\n";
        host::RootViewSurface surface(fixture.root);
        EXPECT_EQ(host::FlowRunner(surface, launched, folder.path() / "out", launchReport).run(host::FlowFile::read(path)),
                  host::FlowRunner::kPassed)
            << launchReport.str();
        ASSERT_EQ(launched.launches.size(), 1u);
        EXPECT_EQ(launched.launches[0].clearState, testCase.clearState);
        EXPECT_EQ(launched.launches[0].signIn, testCase.signIn);
        EXPECT_EQ(launched.launches[0].notifications, testCase.notifications);
        EXPECT_NE(launchReport.str().find(testCase.reported), std::string::npos) << launchReport.str();
        EXPECT_EQ(launchReport.str().find("Vexlin2026"), std::string::npos) << launchReport.str();
    }
}

TEST_F(FlowRunnerTest, AFailedStepEndsTheRunWithItsLineTheScreenAndAScreenshot) {
    EXPECT_EQ(run("- tapOn: Sign in\n- assertVisible: Sign out\n- tapOn: Sign in\n"), host::FlowRunner::kFailed);
    const std::string text = report.str();
    EXPECT_NE(text.find("FAILED step 3 at " + (folder.path() / "journey.yaml").string() + ":3: assertVisible: Sign out"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("nothing on screen matches \"Sign out\""), std::string::npos) << text;
    EXPECT_NE(text.find("on screen: \"Title\", \"Sign in\""), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "out" / "failure.png"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "out" / "failure-hierarchy.json"));
    // The step after the failure never ran.
    EXPECT_EQ(fixture.taps, 1);
}

TEST_F(FlowRunnerTest, AnOptionalStepThatFailsIsReportedAndSkipped) {
    EXPECT_EQ(run("- tapOn: {text: Nowhere, optional: true}\n- tapOn: Sign in\n"), host::FlowRunner::kPassed);
    EXPECT_NE(report.str().find("optional step 2 did not hold"), std::string::npos) << report.str();
    EXPECT_EQ(fixture.taps, 1);
}

TEST_F(FlowRunnerTest, FullyShownFailsOnTextCutShortNamingTheView) {
    EXPECT_EQ(run("- assertVisible: A text far too long to fit\n"), host::FlowRunner::kPassed) << report.str();
    report.str("");
    EXPECT_EQ(run("- assertVisible: {text: A text far too long to fit, fullyShown: true}\n"),
              host::FlowRunner::kFailed);
    EXPECT_NE(report.str().find("shows cut short: ui::Label at (20, 360, 60 x 30)"), std::string::npos)
        << report.str();
}

// A segmented control draws its titles itself: a journey finds each segment
// by its title, taps it as a person does, and sees a title too wide for its
// segment as cut short.
TEST_F(FlowRunnerTest, SegmentsAreFoundByTheirTitlesAndTapped) {
    auto segments = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"MACD", "KDJ", "RSI"});
    segments->setFrame({20, 660, 240, 28});
    segments->setSelectedSegmentIndex(0);
    int changes = 0;
    segments->addTarget([&changes](ui::Control&) { ++changes; }, ui::ControlEvents::valueChanged);
    fixture.root->addSubview(segments);
    EXPECT_EQ(run("- tapOn: RSI\n- assertVisible: {text: KDJ, fullyShown: true, rightOf: MACD}\n"),
              host::FlowRunner::kPassed)
        << report.str();
    EXPECT_EQ(segments->selectedSegmentIndex(), 2);
    EXPECT_EQ(changes, 1);

    segments->setTitle("A title far too long for a third", 1);
    EXPECT_EQ(run("- assertVisible: {text: A title far too long for a third, fullyShown: true}\n"),
              host::FlowRunner::kFailed);
    EXPECT_NE(report.str().find("shows cut short: segment"), std::string::npos) << report.str();
}

// The years 2020 to 2030 beside the twelve months, as a date picker shows them.
class FlowYearWheels final : public ui::PickerViewDataSource, public ui::PickerViewDelegate {
public:
    int numberOfComponents(ui::PickerView&) override { return 2; }
    int numberOfRows(ui::PickerView&, int component) override { return component == 0 ? 11 : 12; }
    std::optional<std::string> titleForRow(ui::PickerView&, int row, int component) override {
        static const std::vector<std::string> months = {
            "January", "February", "March", "April", "May", "June",
            "July", "August", "September", "October", "November", "December"};
        return component == 0 ? std::to_string(2020 + row) : months[static_cast<std::size_t>(row)];
    }
    void didSelectRow(ui::PickerView&, int row, int component) override { chosen.emplace_back(row, component); }

    std::vector<std::pair<int, int>> chosen;
};

// A picker's wheels draw their rows themselves: a journey finds each row it
// shows by its title, at the row's place on the screen, taps it as a person
// does to bring it into the band, and sees a row cut by the wheel's edge as
// cut short.
TEST_F(FlowRunnerTest, PickerRowsAreFoundByTheirTitlesAndTapped) {
    auto picker = std::make_shared<ui::PickerView>(ui::Rect{0, 610, 375, 200});
    const auto wheels = std::make_shared<FlowYearWheels>();
    picker->setDataSource(wheels);
    picker->setDelegate(wheels);
    picker->selectRow(6, 0);
    fixture.root->addSubview(picker);
    EXPECT_EQ(run("- tapOn: \"2024\"\n- assertVisible: {text: \"2026\", below: \"2024\", fullyShown: true}\n"
                  "- assertVisible: {text: March, rightOf: \"2026\", fullyShown: true}\n"),
              host::FlowRunner::kPassed)
        << report.str();
    EXPECT_EQ(picker->selectedRowInComponent(0), 4);
    EXPECT_EQ(wheels->chosen, (std::vector<std::pair<int, int>>{{4, 0}}));

    // Three rows under the band, the wheel's foot cuts 2027.
    EXPECT_EQ(run("- assertVisible: {text: \"2027\", fullyShown: true}\n"), host::FlowRunner::kFailed);
    EXPECT_NE(report.str().find("shows cut short: picker row at (0, 790, 187.5 x 32) showing \"2027\""),
              std::string::npos)
        << report.str();
}

// A character no installed font has is drawn as a box with its code in it:
// the text fits, but a person cannot read it.
TEST_F(FlowRunnerTest, FullyShownFailsOnCharactersDrawnAsBoxes) {
    fixture.label("Price \U000F0000", {20, 620, 300, 30});
    EXPECT_EQ(run("- assertVisible: {text: Title, fullyShown: true}\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_EQ(run("- assertVisible: {text: \"Price .*\", fullyShown: true}\n"), host::FlowRunner::kFailed);
    EXPECT_NE(report.str().find("shows 1 character(s) as boxes: no installed font has them (ui::Label at (20, 620"),
              std::string::npos)
        << report.str();
}

TEST_F(FlowRunnerTest, RepeatAndRunFlowRunTheirStepsAndLinksGoToTheApp) {
    std::filesystem::create_directories(folder.path() / "common");
    std::ofstream(folder.path() / "common" / "tap.yaml") << "- tapOn: Sign in\n";
    EXPECT_EQ(run("- repeat: {times: 3, commands: [{tapOn: Sign in}]}\n- runFlow: common/tap.yaml\n"
                  "- openLink: vexlin://qzr/app/login\n"),
              host::FlowRunner::kPassed)
        << report.str();
    EXPECT_EQ(fixture.taps, 4);
    EXPECT_EQ(app.links, std::vector<std::string>{"vexlin://qzr/app/login"});
}

TEST_F(FlowRunnerTest, BackTapsTheBackArrowInsideALeftItemThatHoldsOtherButtonsToo) {
    // As the quote detail's left item: the arrow, then a wide symbol block
    // over the item's middle.
    auto item = std::make_shared<ui::View>(ui::Rect{0, 0, 200, 44});
    auto arrow = std::make_shared<ui::Button>(ui::Rect{0, 0, 22, 44});
    arrow->setTitle("<", ui::ControlState::normal);
    auto symbolBlock = std::make_shared<ui::Button>(ui::Rect{32, 0, 168, 44});
    int backs = 0;
    int symbolTaps = 0;
    arrow->addTarget([&backs](ui::Control&) { ++backs; }, ui::ControlEvents::touchUpInside);
    symbolBlock->addTarget([&symbolTaps](ui::Control&) { ++symbolTaps; }, ui::ControlEvents::touchUpInside);
    item->addSubview(arrow);
    item->addSubview(symbolBlock);
    auto top = std::make_shared<ui::NavigationItem>();
    top->setLeftBarButtonItems({std::make_shared<ui::BarButtonItem>(item)});
    auto bar = std::make_shared<ui::NavigationBar>();
    bar->setFrame({0, 600, 375, ui::NavigationBar::kHeight});
    bar->setItems(top, nullptr);
    fixture.root->addSubview(bar);

    EXPECT_EQ(run("- back\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(symbolTaps, 0);
}

// A screen that hides the navigation bar draws its own back or close at its
// top left; back finds it as a person's eye does, and says what it tapped.
TEST_F(FlowRunnerTest, BackTapsTheBackOrCloseButtonAScreenDrawsAtItsTopLeft) {
    struct Case {
        std::string name;
        std::string image;
        std::string title;
        ui::Rect frame;
        bool passes;
        std::string reported;
    };
    const std::vector<Case> cases = {
        {"its own back arrow", "icon_back", "", {12, 44, 32, 32}, true, "(image icon_back)"},
        {"a white close cross", "icon_close_white", "", {150, 50, 32, 32}, true, "(image icon_close_white)"},
        {"a feedback icon is no back arrow", "icon_agent_feedback", "", {150, 50, 32, 32}, false,
         "no back button on screen"},
        {"a plain button at the top left", "", "Done", {8, 48, 50, 30}, true, "showing \"Done\""},
        {"a button lower down", "", "Done", {8, 300, 50, 30}, false, "no back button on screen"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FlowFixtureScreen screen;
        int backs = 0;
        auto back = std::make_shared<ui::Button>(testCase.frame);
        if (!testCase.image.empty()) back->setImage(ui::Image::named(testCase.image), ui::ControlState::normal);
        if (!testCase.title.empty()) back->setTitle(testCase.title, ui::ControlState::normal);
        back->addTarget([&backs](ui::Control&) { ++backs; }, ui::ControlEvents::touchUpInside);
        screen.root->addSubview(back);
        report.str("");
        EXPECT_EQ(run("- back\n", screen), testCase.passes ? host::FlowRunner::kPassed : host::FlowRunner::kFailed)
            << report.str();
        EXPECT_EQ(backs, testCase.passes ? 1 : 0);
        EXPECT_NE(report.str().find(testCase.reported), std::string::npos) << report.str();
        if (testCase.passes) EXPECT_NE(report.str().find("back: tapped the screen's"), std::string::npos);
    }
}

TEST_F(FlowRunnerTest, EraseTextWithoutACountClearsTheCodeBoxes) {
    auto boxes = std::make_shared<ui::BoxCodeInput>(6, ui::Size{40, 48});
    boxes->setFrame({20, 640, 300, 48});
    fixture.root->addSubview(boxes);
    boxes->becomeFirstResponder();
    EXPECT_EQ(run("- inputText: \"1234\"\n- eraseText\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_EQ(boxes->text(), "");
}

// What counts is what is drawn: glyphs whole on the screen are fully shown,
// whatever their frame; glyphs a clipping ancestor or the window cuts are not.
TEST_F(FlowRunnerTest, FullyShownJudgesTheGlyphsAsDrawn) {
    struct Case {
        std::string name;
        ui::Rect frame;
        bool clipsItself;
        bool clippedByParent;
        bool fullyShown;
    };
    const double lineHeight = ui::Font::system(17).lineHeight();
    const std::vector<Case> cases = {
        {"a clipping frame a point shorter than its line", {20, 640, 60, lineHeight - 1}, true, false, true},
        {"a side tab partly past the screen's edge", {-30, 640, 120, lineHeight}, false, false, true},
        {"glyphs past the screen's edge", {330, 640, 120, lineHeight}, false, false, false},
        {"glyphs cut by a clipping parent", {20, 640, 60, lineHeight}, false, true, false},
        {"glyphs cut by their own frame", {20, 640, 60, lineHeight / 2}, true, false, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FlowFixtureScreen screen;
        auto label = std::make_shared<ui::Label>();
        label->setText("88");
        label->setFont(ui::Font::system(17));
        label->setTextAlignment(ui::TextAlignment::center);
        label->setFrame(testCase.frame);
        label->setClipsToBounds(testCase.clipsItself);
        if (testCase.clippedByParent) {
            auto parent = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 640 + lineHeight / 2});
            parent->setClipsToBounds(true);
            parent->addSubview(label);
            screen.root->addSubview(parent);
        } else {
            screen.root->addSubview(label);
        }
        report.str("");
        EXPECT_EQ(run("- assertVisible: {text: \"88\", fullyShown: true}\n", screen),
                  testCase.fullyShown ? host::FlowRunner::kPassed : host::FlowRunner::kFailed)
            << report.str();
    }
}

// A text shows whole only inside its own label: one wider than its frame is
// cut by the label's drawing or runs over what lies beside it, whether or
// not the label clips, however far the label shrinks its letters.
TEST_F(FlowRunnerTest, FullyShownWantsTheWholeTextInsideItsLabel) {
    struct Case {
        std::string name;
        ui::Rect frame;
        int numberOfLines;
        ui::LineBreakMode lineBreakMode;
        bool shrinks;
        bool fullyShown;
    };
    const std::vector<Case> cases = {
        {"a frame wide enough", {20, 640, 120, 44}, 0, ui::LineBreakMode::wordWrap, true, true},
        {"a point-wide frame its lines shrink into", {20, 640, 1, 44}, 0, ui::LineBreakMode::wordWrap, true, false},
        {"a line clipped at a frame narrower than it", {20, 640, 30, 44}, 1, ui::LineBreakMode::clipping, false,
         false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FlowFixtureScreen screen;
        const auto label = screen.label("EURUSD", testCase.frame);
        label->setNumberOfLines(testCase.numberOfLines);
        label->setLineBreakMode(testCase.lineBreakMode);
        label->setAdjustsFontSizeToFitWidth(testCase.shrinks);
        report.str("");
        EXPECT_EQ(run("- assertVisible: {text: EURUSD, fullyShown: true}\n", screen),
                  testCase.fullyShown ? host::FlowRunner::kPassed : host::FlowRunner::kFailed)
            << report.str();
    }
}

// A field shows its text whole only when no ellipsis ends it and no part of
// it is scrolled out of sight, whether it edits or not; a text view only
// when its lines lie inside it. A field reaching past the screen's edge
// with its text on the screen shows it whole.
TEST_F(FlowRunnerTest, FullyShownWantsAFieldsWholeTextInSight) {
    struct Case {
        std::string name;
        ui::Rect frame;
        std::string text;
        std::string placeholder;
        bool editing;
        bool fullyShown;
    };
    const std::vector<Case> cases = {
        {"an amount that fits", {20, 640, 200, 40}, "-$10,699.35", "", false, true},
        {"an amount cut with an ellipsis", {20, 640, 60, 40}, "-$10,699.35", "", false, false},
        {"an amount scrolled while editing", {20, 640, 60, 40}, "-$10,699.35", "", true, false},
        {"a placeholder cut with an ellipsis", {20, 640, 60, 40}, "", "-$10,699.35", false, false},
        {"a field past the screen's edge, its text on it", {300, 640, 200, 40}, "-$1", "", false, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FlowFixtureScreen screen;
        auto field = std::make_shared<ui::TextField>(testCase.frame);
        field->setText(testCase.text);
        field->setPlaceholder(testCase.placeholder);
        screen.root->addSubview(field);
        if (testCase.editing) ASSERT_TRUE(field->becomeFirstResponder());
        report.str("");
        EXPECT_EQ(run("- assertVisible: {text: \"-\\\\$1.*\", fullyShown: true}\n", screen),
                  testCase.fullyShown ? host::FlowRunner::kPassed : host::FlowRunner::kFailed)
            << report.str();
        if (!testCase.fullyShown) EXPECT_NE(report.str().find("shows cut short: ui::TextField"), std::string::npos);
    }

    FlowFixtureScreen screen;
    auto notes = std::make_shared<ui::TextView>(ui::Rect{20, 640, 200, 40});
    notes->setText("Line 1\nLine 2\nLine 3\nLine 4");
    screen.root->addSubview(notes);
    EXPECT_EQ(run("- assertVisible: {text: \"Line 1(.|\\n)*\", fullyShown: true}\n", screen),
              host::FlowRunner::kFailed);
    notes->setFrame({20, 640, 200, 120});
    EXPECT_EQ(run("- assertVisible: {text: \"Line 1(.|\\n)*\", fullyShown: true}\n", screen),
              host::FlowRunner::kPassed)
        << report.str();
}

TEST_F(FlowRunnerTest, TakeScreenshotWritesThePictureIntoTheOutputFolder) {
    EXPECT_EQ(run("- takeScreenshot: start\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "out" / "start.png"));
}

}  // namespace

namespace {

TEST_F(FlowRunnerTest, AssertLinkOpenedReadsTheLastLinkHandedToAnotherProgram) {
    auto& application = ui::Application::shared();
    application.clearOpenedURLs();
    EXPECT_EQ(run("- assertLinkOpened: \"tel:.*\"\n"), host::FlowRunner::kFailed);
    EXPECT_NE(report.str().find("none was"), std::string::npos) << report.str();
    application.openURL("tel:+852-12345678");
    application.openURL("https://example.com/a");
    struct Case {
        std::string link;
        int result;
    };
    const std::vector<Case> cases = {
        {"https://example.com/a", host::FlowRunner::kPassed},
        {"\"https://example\\\\.com/.*\"", host::FlowRunner::kPassed},
        {"\"tel:\\\\+852-12345678\"", host::FlowRunner::kFailed},  // an earlier one does not count
        {"\"+852 [\"", host::FlowRunner::kFailed},                   // no pattern, not the text
    };
    for (const auto& each : cases) {
        report.str("");
        EXPECT_EQ(run("- assertLinkOpened: " + each.link + "\n"), each.result) << each.link << "\n" << report.str();
    }
    application.clearOpenedURLs();
}

}  // namespace

namespace {

// A page that shows what the test says and records where it is clicked.
struct ScriptedPage {
    host::WebPageLook look;
    std::vector<std::pair<double, double>> clicks;
    int looks = 0;
};

class ScriptedPageEngine final : public host::WebEngine {
public:
    explicit ScriptedPageEngine(ScriptedPage& page) : page_(page) {}

    void lookAtPage(LookCompletion completion) override {
        ++page_.looks;
        core::dispatchMain([look = page_.look, completion = std::move(completion)] { completion(look); });
    }
    void clickAt(double x, double y) override { page_.clicks.emplace_back(x, y); }
    void load(const host::WebRequest&) override {}
    void loadHTMLString(const std::string&, const std::optional<std::string>&) override {}
    void reload() override {}
    void stopLoading() override {}
    void goBack() override {}
    void goForward() override {}
    void evaluateJavaScript(const std::string&, EvaluationCompletion completion) override {
        core::dispatchMain([completion = std::move(completion)] { completion(nullptr, std::string("no script")); });
    }
    void addScriptMessageHandler(const std::string&) override {}
    void removeScriptMessageHandler(const std::string&) override {}
    void setUserAgent(const std::string&, const std::string&) override {}
    void setBackgroundColor(const ui::Color&) override {}

private:
    ScriptedPage& page_;
};

// A web view 100 points down the screen, 375 × 600, whose page is laid out
// at two CSS pixels a point: a heading, a button, and a line below the web
// view's bottom that shows only as far as the web view reaches.
class FlowRunnerPageTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        page.look.viewportWidth = 750;
        page.look.texts = {{"Share & win", 48, 48, 654, 80},
                           {"Share with friends", 48, 400, 654, 96},
                           {"Rules apply", 48, 1180, 654, 60}};
        host::WebView::setEngineFactory(
            [this](host::WebEngineClient&) { return std::make_unique<ScriptedPageEngine>(page); });
        webView = std::make_shared<host::WebView>(ui::Rect{0, 100, 375, 600});
        root->setBackgroundColor(ui::Color::white());
        root->addSubview(webView);
    }
    void TearDown() override {
        host::WebView::setEngineFactory({});
        ManualClockTest::TearDown();
    }

    int run(const std::string& launch, const std::string& steps) {
        const auto path = folder.path() / "journey.yaml";
        std::ofstream(path) << launch << steps;
        host::RootViewSurface surface(root);
        return host::FlowRunner(surface, app, folder.path() / "out", report).run(host::FlowFile::read(path));
    }

    ScriptedPage page;
    std::shared_ptr<ui::View> root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    std::shared_ptr<host::WebView> webView;
    TemporaryFolder folder;
    RecordingFlowApp app;
    std::ostringstream report;
};

TEST_F(FlowRunnerPageTest, AJourneyThatShowsWebPagesFindsThePagesTextsAndTapsThem) {
    EXPECT_EQ(run("- launchApp: {webPages: true}\n", R"(- assertVisible: {text: Share & win, fullyShown: true}
- assertVisible: {text: Share with friends, below: Share & win}
- assertVisible: Rules apply
- tapOn: Share with friends
)"),
              host::FlowRunner::kPassed)
        << report.str();
    ASSERT_EQ(app.launches.size(), 1u);
    EXPECT_TRUE(app.launches.front().webPages);
    // The middle of the button, (187.5, 324) on screen, in the page's pixels.
    ASSERT_EQ(page.clicks.size(), 1u);
    EXPECT_DOUBLE_EQ(page.clicks[0].first, 375);
    EXPECT_DOUBLE_EQ(page.clicks[0].second, 448);

    report.str("");
    EXPECT_EQ(run("- launchApp: {webPages: true}\n", "- assertVisible: {text: Rules apply, fullyShown: true}\n"),
              host::FlowRunner::kFailed);
    EXPECT_NE(report.str().find("cut short"), std::string::npos) << report.str();
}

TEST_F(FlowRunnerPageTest, APageShowsNothingToAJourneyThatDidNotAskForPagesOrUnderAScreenOverIt) {
    EXPECT_EQ(run("- launchApp\n", "- tapOn: Share with friends\n"), host::FlowRunner::kFailed) << report.str();
    EXPECT_EQ(page.looks, 0);

    // A screen presented over the page hides it, as it would from a person.
    auto cover = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    cover->setBackgroundColor(ui::Color::white());
    root->addSubview(cover);
    report.str("");
    EXPECT_EQ(run("- launchApp: {webPages: true}\n", "- assertNotVisible: Share with friends\n"),
              host::FlowRunner::kPassed)
        << report.str();
    EXPECT_GT(page.looks, 0);
    EXPECT_TRUE(page.clicks.empty());
}

}  // namespace

namespace {

// A journey's broker in this process, with the standalone broker's control
// endpoint, on the real clock as the client runs.
class FlowRunnerBrokerTest : public ::testing::Test {
protected:
    void SetUp() override {
        broker.on("GET", "/probe", [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", "real"); });
        app.broker = broker.url();
    }

    int run(const std::string& journey) {
        const auto path = folder.path() / "journey.yaml";
        std::ofstream(path) << journey;
        host::RootViewSurface surface(screen.root);
        report.str("");
        return host::FlowRunner(surface, app, folder.path() / "out", report).run(host::FlowFile::read(path));
    }

    // What the broker answers now to a GET of path, as the client would be answered.
    net::HttpResponse fetch(const std::string& path) {
        net::HttpRequest request;
        request.url = broker.url(path);
        std::optional<net::HttpResponse> response;
        const auto task = net::HttpClient::shared().send(request, [&](const net::HttpResponse& r) { response = r; });
        host::FlowRunner::waitUntil([&] { return response.has_value(); }, 10000);
        return response.value_or(net::HttpResponse{});
    }

    // What the control endpoint answers to body, sent as a journey's step sends it.
    net::HttpResponse order(const std::string& body) {
        net::HttpRequest request;
        request.method = "PUT";
        request.url = broker.url(TestBrokerAnswerScript::kPath);
        request.body = net::JsonBody{body};
        std::optional<net::HttpResponse> response;
        const auto task = net::HttpClient::shared().send(request, [&](const net::HttpResponse& r) { response = r; });
        host::FlowRunner::waitUntil([&] { return response.has_value(); }, 10000);
        return response.value_or(net::HttpResponse{});
    }

    TestBroker broker{"LOCAL-TEST-ONLY-KEYTABLE"};
    TestBrokerAnswerScript script{broker};
    TemporaryFolder folder;
    FlowFixtureScreen screen;
    RecordingFlowApp app;
    std::ostringstream report;
};

}  // namespace

TEST_F(FlowRunnerBrokerTest, AScriptedFailureIsAnsweredUntilItIsRestored) {
    ASSERT_EQ(fetch("/probe").body, R"({"code":200,"msg":"success","data":"real"})");

    ASSERT_EQ(run("- launchApp\n- brokerAnswers: {method: GET, path: /probe, code: 500, message: Server busy}\n"),
              host::FlowRunner::kPassed)
        << report.str();
    EXPECT_NE(report.str().find("broker: GET /probe answers code 500 \"Server busy\""), std::string::npos)
        << report.str();
    EXPECT_EQ(fetch("/probe").body, R"({"code":500,"msg":"Server busy","data":null})");

    // One failure after another, then the path's own answer again.
    ASSERT_EQ(run("- launchApp\n- brokerAnswers: {method: GET, path: /probe, status: 503}\n"), host::FlowRunner::kPassed)
        << report.str();
    EXPECT_EQ(fetch("/probe").status, 503);
    ASSERT_EQ(run("- launchApp\n- brokerAnswers: {method: GET, path: /probe, restore: true}\n"),
              host::FlowRunner::kPassed)
        << report.str();
    const net::HttpResponse restored = fetch("/probe");
    EXPECT_EQ(restored.status, 200);
    EXPECT_EQ(restored.body, R"({"code":200,"msg":"success","data":"real"})");
}

// A late answer, the path's own or a failure, leaves only after its delay,
// and the broker answers another path meanwhile; restore answers at once again.
TEST_F(FlowRunnerBrokerTest, ALateAnswerIsHeldWhileTheBrokerAnswersOthers) {
    broker.on("GET", "/other", [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", "other"); });
    struct Case {
        std::string answer;
        std::string reported;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"{method: GET, path: /probe, delayMs: 1500}", "GET /probe answers as it does of itself 1500 ms late",
         R"({"code":200,"msg":"success","data":"real"})"},
        {"{method: GET, path: /probe, code: 500, message: Server busy, delayMs: 1500}",
         "GET /probe answers code 500 \"Server busy\" 1500 ms late", R"({"code":500,"msg":"Server busy","data":null})"},
    };
    auto& loop = core::RunLoop::main();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.answer);
        ASSERT_EQ(run("- launchApp\n- brokerAnswers: " + each.answer + "\n"), host::FlowRunner::kPassed) << report.str();
        EXPECT_NE(report.str().find("broker: " + each.reported), std::string::npos) << report.str();
        const int64_t sent = loop.nowMs();
        std::optional<int64_t> probeAt;
        std::optional<int64_t> otherAt;
        std::string probeBody;
        net::HttpRequest probe;
        probe.url = broker.url("/probe");
        net::HttpRequest other;
        other.url = broker.url("/other");
        const auto probeTask = net::HttpClient::shared().send(probe, [&](const net::HttpResponse& r) {
            probeAt = loop.nowMs();
            probeBody = r.body;
        });
        const auto otherTask = net::HttpClient::shared().send(other, [&](const net::HttpResponse&) { otherAt = loop.nowMs(); });
        host::FlowRunner::waitUntil([&] { return probeAt.has_value(); }, 10000);
        ASSERT_TRUE(probeAt && otherAt);
        EXPECT_GE(*probeAt - sent, 1500);
        EXPECT_LT(*otherAt, *probeAt);
        EXPECT_EQ(probeBody, each.body);
    }
    ASSERT_EQ(run("- launchApp\n- brokerAnswers: {method: GET, path: /probe, restore: true}\n"),
              host::FlowRunner::kPassed)
        << report.str();
    const int64_t restoredFrom = loop.nowMs();
    EXPECT_EQ(fetch("/probe").body, R"({"code":200,"msg":"success","data":"real"})");
    EXPECT_LT(loop.nowMs() - restoredFrom, 1500);
}

// Scripted at launch, the failure is in place before the application asks.
TEST_F(FlowRunnerBrokerTest, ALaunchsBrokerAnswersHoldBeforeTheApplicationStarts) {
    std::optional<int> statusAtLaunch;
    struct LaunchProbe final : host::FlowApp {
        std::function<void()> atLaunch;
        std::string address;
        std::optional<std::string> launch(const host::FlowLaunch&) override {
            atLaunch();
            launched = true;
            return std::nullopt;
        }
        bool hasLaunched() const override { return launched; }
        void openLink(const std::string&) override {}
        std::optional<std::string> brokerAddress() const override { return address; }
        bool launched = false;
    } probe;
    probe.address = broker.url();
    probe.atLaunch = [&] { statusAtLaunch = fetch("/probe").status; };
    const auto path = folder.path() / "journey.yaml";
    std::ofstream(path) << "- launchApp: {brokerAnswers: [{method: GET, path: /probe, status: 502}]}\n";
    host::RootViewSurface surface(screen.root);
    ASSERT_EQ(host::FlowRunner(surface, probe, folder.path() / "out", report).run(host::FlowFile::read(path)),
              host::FlowRunner::kPassed)
        << report.str();
    EXPECT_EQ(statusAtLaunch, 502);
}

// A path the broker does not serve, or no broker to ask, fails the step
// rather than leave the journey to assert a failure that never comes.
TEST_F(FlowRunnerBrokerTest, AnAnswerNoBrokerCanGiveFailsTheStep) {
    EXPECT_EQ(run("- launchApp\n- brokerAnswers: {method: GET, path: /nowhere, code: 500}\n"), host::FlowRunner::kFailed);
    EXPECT_NE(report.str().find("refused GET /nowhere answers code 500 \"\": status 404 the broker serves no GET /nowhere"),
              std::string::npos)
        << report.str();
    app.broker.reset();
    EXPECT_EQ(run("- launchApp\n- brokerAnswers: {method: GET, path: /probe, status: 500}\n"), host::FlowRunner::kFailed);
    EXPECT_NE(report.str().find("the application names no broker"), std::string::npos) << report.str();
    EXPECT_EQ(fetch("/probe").status, 200);
}

// An order the control endpoint cannot carry out changes nothing: the path
// goes on answering as it does of itself.
TEST_F(FlowRunnerBrokerTest, TheControlEndpointRefusesWhatItCannotScript) {
    struct Case {
        std::string body;
        int status;
    };
    const std::vector<Case> cases = {
        {"not json", 400},
        {R"({"path": "/probe", "code": 500})", 400},
        {R"({"method": "GET", "path": "/probe"})", 400},
        {R"({"method": "GET", "path": "/probe", "code": "500"})", 400},
        {R"({"method": "GET", "path": "/probe", "status": 700})", 400},
        {R"({"method": "GET", "path": "/probe", "delayMs": 0})", 400},
        {R"({"method": "GET", "path": "/probe", "delayMs": "1500"})", 400},
        {R"({"method": "GET", "path": "/probe", "status": 503, "delayMs": 120001})", 400},
        {R"({"method": "POST", "path": "/probe", "code": 500})", 404},
        {R"({"method": "GET", "path": "/probe", "restore": true})", 204},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.body);
        EXPECT_EQ(order(each.body).status, each.status);
        EXPECT_EQ(fetch("/probe").body, R"({"code":200,"msg":"success","data":"real"})");
    }
    // Scripted twice, the path's own answer still comes back on restore.
    EXPECT_EQ(order(R"({"method": "GET", "path": "/probe", "code": 500, "message": "Busy"})").status, 204);
    EXPECT_EQ(order(R"({"method": "GET", "path": "/probe", "status": 503})").status, 204);
    EXPECT_EQ(fetch("/probe").status, 503);
    EXPECT_EQ(order(R"({"method": "GET", "path": "/probe", "restore": true})").status, 204);
    EXPECT_EQ(fetch("/probe").body, R"({"code":200,"msg":"success","data":"real"})");
}
