/*
 * Parses journeys written as YAML and checks the steps that come out, or the message of the error
 * that refuses them. Most journeys are given as text with a path, which supplies the name in
 * messages and the folder that other files are looked up from. Tests that need a second file, such
 * as a flow to run or a picture, write it into a temporary folder first. Nothing is run here: the
 * checks end at the parsed values.
 */
#include "host/flow/FlowFile.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Gives the refusal's message, or a fixed text when the journey is read after all, so that a
// caller's search for a message fails instead of passing by accident. Only std::invalid_argument
// is caught; an exception of another type leaves this function and fails the test. The default
// path puts "journey.yaml" at the head of a message's location.
std::string readError(const std::string& yaml, const std::filesystem::path& path = "journey.yaml") {
    try {
        host::FlowFile::parse(yaml, path);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "(read without error)";
}

// A journey that asks for the one-time guides sees them as a fresh installation would.
TEST(FlowFileTest, FreshGuidesAreAskedForInLaunchApp) {
    const auto file = host::FlowFile::parse("- launchApp: {clearState: true, freshGuides: true}\n", "flows/guide.yaml");
    EXPECT_TRUE(file.steps().front().launch.freshGuides);
}

// A journey whose screens show web pages says so, and runs in a window.
TEST(FlowFileTest, WebPagesAreAskedForInLaunchApp) {
    const auto page = host::FlowFile::parse("- launchApp: {webPages: true}\n", "flows/page.yaml");
    EXPECT_TRUE(page.steps().front().launch.webPages);
    // A bare launchApp with no options is a valid step, and the flag is then off.
    EXPECT_FALSE(host::FlowFile::parse("- launchApp\n", "flows/home.yaml").steps().front().launch.webPages);
}

// A journey that meets the swinging market of a newcomer's run asks for it.
TEST(FlowFileTest, TheMarketsSwingIsAskedForInLaunchApp) {
    // The parsed file is a temporary that lives until the end of this statement, so the flag is
    // read in the same expression and no reference to its steps is kept.
    EXPECT_TRUE(host::FlowFile::parse("- launchApp: {marketSwing: true}\n", "flows/day.yaml")
                    .steps()
                    .front()
                    .launch.marketSwing);
    EXPECT_FALSE(host::FlowFile::parse("- launchApp\n", "flows/home.yaml").steps().front().launch.marketSwing);
}

TEST(FlowFileTest, ReadsStepsWithTheirValuesAndLines) {
    const auto file = host::FlowFile::parse(R"(- launchApp:
    clearState: true
    signIn: sample@vexlin.test:Vexlin2026
    permissions: {notifications: deny, microphone: allow}
    language: zh-Hans
- tapOn: Sign in
- tapOn: {text: "Row .*", index: 2, below: Title, optional: true, label: third row}
- longPressOn: {point: "50%,80%"}
- inputText: "7700900123"
- eraseText: 3
- swipe: LEFT
- swipe: {start: "10,20", end: "90%,20"}
- scrollUntilVisible: {element: {id: close}, direction: UP, timeout: 500}
- assertVisible: {text: Price, fullyShown: true}
- extendedWaitUntil: {notVisible: Loading, timeout: 3000}
- takeScreenshot: home.png
- repeat: {times: 2, commands: [back, hideKeyboard]}
)",
                                            "flows/journey.yaml");
    // This refers into file, which therefore has to stay alive for all the checks below.
    const auto& steps = file.steps();
    // An assertion rather than an expectation, because the checks below index up to steps[12]. The
    // two commands inside repeat belong to that step and are not counted here.
    ASSERT_EQ(steps.size(), 13u);
    // The name is the path without its folder and extension.
    EXPECT_EQ(file.name(), "journey");
    EXPECT_TRUE(steps[0].launch.clearState);
    EXPECT_FALSE(steps[0].launch.freshGuides) << "journeys start with the one-time guides seen";
    // Account and password stay together as one text at this stage.
    EXPECT_EQ(steps[0].launch.signIn, "sample@vexlin.test:Vexlin2026");
    EXPECT_EQ(steps[0].launch.notifications, host::FlowLaunch::Notifications::deny);
    EXPECT_EQ(steps[0].launch.microphoneAllowed, true);
    EXPECT_EQ(steps[0].launch.language, "zh-Hans");
    EXPECT_EQ(steps[1].line, 6);
    EXPECT_EQ(steps[1].selector->text(), "Sign in");
    EXPECT_EQ(steps[2].line, 7);
    EXPECT_TRUE(steps[2].optional);
    EXPECT_EQ(steps[2].label, "third row");
    EXPECT_EQ(steps[2].selector->index, 2);
    ASSERT_EQ(steps[2].selector->relations.size(), 1u);
    // The key below becomes a relation of the selector, and its anchor is a selector in its own
    // right.
    EXPECT_EQ(steps[2].selector->relations[0].anchor->text(), "Title");
    // Percentages are resolved against the size given: 80% of a height of 1000 is 800.
    EXPECT_EQ(steps[3].point->resolve({200, 1000}).y, 800);
    EXPECT_EQ(steps[4].text, "7700900123");
    EXPECT_EQ(steps[5].count, 3);
    EXPECT_EQ(steps[6].direction, host::FlowDirection::left);
    // The two coordinates may differ in kind, as in "90%,20"; 90% of a width of 200 is 180.
    EXPECT_EQ(steps[7].end->resolve({200, 100}).x, 180);
    EXPECT_EQ(steps[8].selector->id, "close");
    EXPECT_EQ(steps[8].direction, host::FlowDirection::up);
    EXPECT_EQ(steps[8].timeoutMs, 500);
    EXPECT_TRUE(steps[9].fullyShown);
    // notVisible is kept as the same step with visible turned off.
    EXPECT_FALSE(steps[10].visible);
    // The extension written in the journey is dropped, so home.png and home name the same picture.
    EXPECT_EQ(steps[11].text, "home");
    // The same field holds how many characters eraseText removes and how many times repeat runs.
    EXPECT_EQ(steps[12].count, 2);
    EXPECT_EQ(steps[12].steps.size(), 2u);
    // The step is written back on one line with its keys in their order but without the quotes
    // around the text. The label does not replace it.
    EXPECT_EQ(steps[2].source, "tapOn: {text: Row .*, index: 2, below: Title, optional: true, label: third row}");
}

TEST(FlowFileTest, RefusesWhatItCannotRunNamingTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"- launchApp\n- tapon: Sign in\n", "journey.yaml:2: unknown step \"tapon\""},
        {"- launchApp\n- tapOn: {txt: Sign in}\n", "journey.yaml:2: unknown key \"txt\" for tapOn"},
        {"- launchApp\n- tapOn\n", "journey.yaml:2: tapOn needs a selector"},
        {"- launchApp\n- tapOn: {index: 1}\n", "journey.yaml:2: a selector needs text, id, image"},
        {"- launchApp\n- tapOn: {text: A, index: -1}\n", "journey.yaml:2: expected a number of at least 0"},
        {"- launchApp\n- tapOn: {text: A, enabled: yes}\n", "journey.yaml:2: expected true or false, not \"yes\""},
        {"- launchApp\n- assertVisible: {text: A, size: big}\n", "journey.yaml:2: a size is WIDTHxHEIGHT in points"},
        {"- launchApp\n- assertVisible: {text: A, size: 26x}\n", "journey.yaml:2: a size is WIDTHxHEIGHT in points"},
        {"- launchApp\n- assertVisible: {text: A, size: 0x14}\n", "journey.yaml:2: a size is WIDTHxHEIGHT in points"},
        {"- launchApp\n- assertVisible: {text: A, fontSize: small}\n", "journey.yaml:2: a font size is in points"},
        {"- launchApp\n- assertVisible: {text: A, fontSize: -12}\n", "journey.yaml:2: a font size is in points"},
        {"- launchApp\n- tapOn: {point: \"150%,10\"}\n", "journey.yaml:2: a point is"},
        {"- launchApp\n- tapOn: {text: A, point: \"1,1\"}\n", "a tap takes a selector or a point, not both"},
        {"- launchApp\n- swipe: SIDEWAYS\n", "journey.yaml:2: a direction is UP, DOWN, LEFT or RIGHT"},
        {"- launchApp\n- swipe: {start: \"1,1\"}\n", "swipe takes a direction, or a start and an end"},
        {"- launchApp\n- drag: {from: A}\n", "journey.yaml:2: drag takes one of from and start, and one of to and end"},
        {"- launchApp\n- drag: {from: A, start: \"1,1\", to: B}\n", "drag takes one of from and start"},
        {"- launchApp\n- drag: A\n", "journey.yaml:2: drag needs from (or start) and to (or end)"},
        {"- launchApp\n- drag: {from: A, to: B, hold: maybe}\n", "journey.yaml:2: expected true or false, not \"maybe\""},
        {"- launchApp\n- eraseText: many\n", "journey.yaml:2: expected a whole number, not \"many\""},
        {"- launchApp\n- takeScreenshot: ../out\n", "a screenshot's name is a plain file name"},
        {"- launchApp\n- extendedWaitUntil: {timeout: 10}\n", "takes one of visible and notVisible"},
        {"- launchApp\n- repeat: {commands: [back]}\n", "repeat needs times or while"},
        {"- launchApp\n- runFlow: missing.yaml\n", "journey.yaml:2: cannot read the flow missing.yaml"},
        {"- launchApp:\n    permissions: {camera: allow}\n", "journey.yaml:2: unknown permission \"camera\""},
        {"- launchApp:\n    permissions: {microphone: unset}\n", "microphone is allow or deny, not \"unset\""},
        {"- launchApp:\n    signIn: nobody\n", "signIn is \"account:password\""},
        {"- launchApp:\n    photoLibrary: missing.png\n", "journey.yaml:2: cannot read the picture missing.png"},
        {"- launchApp:\n    language: ../de\n", "journey.yaml:2: a language is a code such as de or zh-Hans, not \"../de\""},
        {"- launchApp: {language: [de]}\n", "journey.yaml:1: expected a text here"},
        {"- launchApp\n- brokerAnswers: {method: PUT, path: /a}\n", "journey.yaml:2: brokerAnswers is {method, path} with"},
        {"- launchApp\n- brokerAnswers: {method: PUT, path: /a, code: 500, status: 503}\n", "brokerAnswers is {method"},
        {"- launchApp\n- brokerAnswers: {method: PUT, path: /a, status: 503, message: Busy}\n", "message goes with code"},
        {"- launchApp\n- brokerAnswers: {method: PUT, path: /a, status: 700}\n", "a status is from 100 to 599"},
        {"- launchApp\n- brokerAnswers: {method: put, path: /a, restore: true}\n", "a method is GET, POST, PUT"},
        {"- launchApp\n- brokerAnswers: {method: GET, path: \"/a?b=1\", code: 1}\n", "a path starts with / and has no query"},
        {"- launchApp\n- brokerAnswers: {method: GET, path: /a, code: 1, delay: 5}\n", "unknown key \"delay\" for brokerAnswers"},
        {"- launchApp: {brokerAnswers: [{method: GET, path: a, code: 1}]}\n", "journey.yaml:1: a path starts with /"},
        {"- launchApp\n- brokerAnswers: {method: GET, path: /a, delayMs: 0}\n", "expected a number of at least 1"},
        {"- launchApp\n- brokerAnswers: {method: GET, path: /a, status: 503, delayMs: 120001}\n",
         "a delay is at most 120000 ms"},
        {"- launchApp\n- brokerAnswers: {method: GET, path: /a, restore: true, delayMs: 10}\n",
         "restore brings the answer back as it was"},
        {"- launchApp\n- assertNotVisible: {text: A, never: 0}\n", "expected a number of at least 1"},
        {"- launchApp\n- assertNotVisible: {text: A, during: 10, never: 10}\n", "never and during do not go together"},
        {"- launchApp\n- assertVisible: {text: A, on: yes}\n", "journey.yaml:2: expected true or false, not \"yes\""},
        {"- launchApp\n- scroll: {from: A, direction: ACROSS}\n", "journey.yaml:2: a direction is UP, DOWN"},
        {"- launchApp\n- scroll: {to: A}\n", "journey.yaml:2: unknown key \"to\" for scroll"},
        {"- tapOn: Sign in\n", "journey.yaml:1: a journey starts with launchApp"},
        {"- launchApp\n- back\n- launchApp\n", "journey.yaml:3: launchApp comes only as the journey's first step"},
        {"tapOn: Sign in\n", "journey.yaml:1: a journey is a list of steps"},
        {"- launchApp\n- tapOn: [\n", "journey.yaml:3: "},
    };
    for (const auto& [yaml, message] : cases) {
        SCOPED_TRACE(yaml);
        // The message is searched for, not compared whole, so wording after the listed part may
        // change freely.
        EXPECT_NE(readError(yaml).find(message), std::string::npos) << readError(yaml);
    }
}

TEST(FlowFileTest, RunFlowReadsItsFileBesideTheJourneyAndRefusesOneThatRunsItself) {
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "common");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // parser opens the file.
    std::ofstream(folder.path() / "common" / "open.yaml") << "- tapOn: Open\n- back\n";
    std::ofstream(folder.path() / "common" / "loop.yaml") << "- runFlow: loop.yaml\n";
    std::ofstream(folder.path() / "common" / "late.yaml") << "- launchApp\n";

    // The journey itself is never written to the folder: its text is passed in, and the path only
    // says where common/open.yaml is to be found.
    const auto file = host::FlowFile::parse("- launchApp\n- runFlow: common/open.yaml\n", folder.path() / "j.yaml");
    ASSERT_EQ(file.steps()[1].steps.size(), 2u);
    EXPECT_EQ(file.steps()[1].steps[0].selector->text(), "Open");
    EXPECT_EQ(file.steps()[1].steps[0].line, 1);
    EXPECT_EQ(file.steps()[1].steps[0].file, folder.path() / "common" / "open.yaml");

    // Inside common/loop.yaml the name loop.yaml is looked up beside that file, not beside the
    // journey; otherwise the error would be that the flow cannot be read. The message names the
    // place of the inner runFlow.
    EXPECT_NE(readError("- launchApp\n- runFlow: common/loop.yaml\n", folder.path() / "j.yaml")
                  .find("loop.yaml:1: runFlow loop.yaml runs a flow that is already running"),
              std::string::npos);
    // Being first in its own file does not help launchApp here, because the flow is run from a
    // journey that has already started.
    EXPECT_NE(readError("- launchApp\n- runFlow: common/late.yaml\n", folder.path() / "j.yaml")
                  .find("late.yaml:1: launchApp comes only as the journey's first step"),
              std::string::npos);
}

TEST(FlowFileTest, ThePhotoLibraryIsAPictureBesideTheJourney) {
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "images");
    // The content is no real image, which is enough here: the journey is read without decoding the
    // picture. A file that is not there is refused, as the cases above show.
    std::ofstream(folder.path() / "images" / "voucher.png") << "picture";

    const auto file =
        host::FlowFile::parse("- launchApp: {photoLibrary: images/voucher.png}\n", folder.path() / "j.yaml");
    // The relative name comes out joined to the journey's folder, so the picture is found whatever
    // the working directory is.
    EXPECT_EQ(file.steps()[0].launch.photoLibrary, folder.path() / "images" / "voucher.png");
}

}  // namespace
