#pragma once

#include "host/flow/FlowLaunch.h"
#include "host/flow/FlowPoint.h"
#include "host/flow/FlowSelector.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The steps a journey can take (see flows/README.md for each).
enum class FlowCommand {
    launchApp,
    openLink,
    back,
    hideKeyboard,
    tapOn,
    doubleTapOn,
    longPressOn,
    drag,
    inputText,
    eraseText,
    pasteText,
    swipe,
    scroll,
    scrollUntilVisible,
    assertVisible,
    assertNotVisible,
    extendedWaitUntil,
    waitForAnimationToEnd,
    copyTextFrom,
    tapOnNotification,
    assertLinkOpened,
    takeScreenshot,
    runFlow,
    repeat,
    brokerAnswers,
};

enum class FlowDirection { up, down, left, right };

// One step of a journey as read from its file, with where it was written.
struct FlowStep {
    FlowCommand command = FlowCommand::launchApp;
    std::filesystem::path file;
    int line = 0;
    // The step as written, on one line, for reports.
    std::string source;
    // A failed optional step is reported and skipped.
    bool optional = false;
    std::string label;

    // The element a step acts on or looks for.
    std::optional<FlowSelector> selector;
    // drag: the element the finger is moved to.
    std::optional<FlowSelector> target;
    // A point to tap instead of an element, or where a swipe starts and ends.
    std::optional<FlowPoint> point;
    std::optional<FlowPoint> end;
    std::optional<FlowDirection> direction;
    // The text to type, the link to open or the screenshot's name.
    std::string text;
    // Characters to erase (none: the whole text), or times to repeat.
    std::optional<int> count;
    std::optional<int64_t> timeoutMs;
    // assertNotVisible: once gone, the element must stay away this long.
    std::optional<int64_t> duringMs;
    // assertNotVisible: the element must not show at any look while the
    // step before it runs, nor for this long after.
    std::optional<int64_t> neverMs;
    // assertVisible: the text must show whole.
    bool fullyShown = false;
    // drag: the finger stays down where it was moved to until the next touch.
    bool hold = false;
    // extendedWaitUntil and repeat's while: wait for (or repeat while) the
    // selector is visible, or else while it is not.
    bool visible = true;
    FlowLaunch launch;
    // brokerAnswers: what the broker answers from now on.
    std::optional<FlowBrokerAnswer> brokerAnswer;
    // repeat's commands, runFlow's steps.
    std::vector<FlowStep> steps;
};

// The step's name as a journey writes it.
const char* flowCommandName(FlowCommand command);

}  // namespace host
