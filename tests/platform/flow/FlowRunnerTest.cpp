#include "host/flow/FlowRunner.h"

#include "FlowFixtureScreen.h"
#include "core/Pasteboard.h"
#include "host/RootViewSurface.h"
#include "host/flow/FlowApp.h"
#include "host/flow/FlowFile.h"
#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationItem.h"
#include "ui/scroll/IndexPath.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/table/TableViewDataSource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The application side of a journey, recorded.
class RecordingFlowApp final : public host::FlowApp {
public:
    void launch(const host::FlowLaunch& launch) override { launches.push_back(launch); }
    bool hasLaunched() const override { return !launches.empty(); }
    void openLink(const std::string& url) override { links.push_back(url); }

    std::vector<host::FlowLaunch> launches;
    std::vector<std::string> links;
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

    int run(const std::string& steps) {
        const auto path = folder.path() / "journey.yaml";
        std::ofstream(path) << "- launchApp\n" << steps;
        host::RootViewSurface surface(fixture.root);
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

TEST_F(FlowRunnerTest, TypedTextLandsInTheTappedFieldAndErasesAndPastes) {
    ASSERT_EQ(run("- tapOn: Phone number\n- inputText: 7700900123\n- eraseText: 3\n- copyTextFrom: Title\n"
                  "- pasteText\n"),
              host::FlowRunner::kPassed)
        << report.str();
    EXPECT_EQ(fixture.field->text(), "7700900Title");
    EXPECT_EQ(core::Pasteboard::general().string(), "Title");
}

TEST_F(FlowRunnerTest, ScrollUntilVisibleScrollsATableToTheRow) {
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 375, 812}, ui::TableViewStyle::plain);
    const auto source = std::make_shared<FlowItemSource>();
    table->setDataSource(source);
    table->setRowHeight(44);
    table->setBackgroundColor(ui::Color::white());
    fixture.root->addSubview(table);

    EXPECT_EQ(run("- assertNotVisible: Item 40\n- scrollUntilVisible: Item 40\n- tapOn: Item 40\n"),
              host::FlowRunner::kPassed)
        << report.str();
    EXPECT_GT(table->contentOffset().y, 40 * 44 - 812);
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

TEST_F(FlowRunnerTest, TakeScreenshotWritesThePictureIntoTheOutputFolder) {
    EXPECT_EQ(run("- takeScreenshot: start\n"), host::FlowRunner::kPassed) << report.str();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "out" / "start.png"));
}

}  // namespace
