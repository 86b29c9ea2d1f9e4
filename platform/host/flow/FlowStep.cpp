/*
 * Turns a step's command into the word a journey uses for it, through one switch that gives each
 * command a string literal. The pointer therefore stays valid for the whole run and the caller
 * never frees it.
 */
#include "host/flow/FlowStep.h"

namespace host {

const char* flowCommandName(FlowCommand command) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // a command added to the enum but not here. Cases match by enumerator, so their order need not
    // follow the enum's.
    switch (command) {
    case FlowCommand::launchApp: return "launchApp";
    case FlowCommand::openLink: return "openLink";
    case FlowCommand::back: return "back";
    case FlowCommand::hideKeyboard: return "hideKeyboard";
    case FlowCommand::tapOn: return "tapOn";
    case FlowCommand::doubleTapOn: return "doubleTapOn";
    case FlowCommand::longPressOn: return "longPressOn";
    case FlowCommand::drag: return "drag";
    case FlowCommand::inputText: return "inputText";
    case FlowCommand::eraseText: return "eraseText";
    case FlowCommand::pasteText: return "pasteText";
    case FlowCommand::swipe: return "swipe";
    case FlowCommand::scroll: return "scroll";
    case FlowCommand::scrollUntilVisible: return "scrollUntilVisible";
    case FlowCommand::assertVisible: return "assertVisible";
    case FlowCommand::assertNotVisible: return "assertNotVisible";
    case FlowCommand::extendedWaitUntil: return "extendedWaitUntil";
    case FlowCommand::waitForAnimationToEnd: return "waitForAnimationToEnd";
    case FlowCommand::copyTextFrom: return "copyTextFrom";
    case FlowCommand::assertLinkOpened: return "assertLinkOpened";
    case FlowCommand::tapOnNotification: return "tapOnNotification";
    case FlowCommand::takeScreenshot: return "takeScreenshot";
    case FlowCommand::runFlow: return "runFlow";
    case FlowCommand::repeat: return "repeat";
    case FlowCommand::brokerAnswers: return "brokerAnswers";
    }
    // Reached only by a value that matches no case; callers then get an empty string, not null.
    return "";
}

}  // namespace host
