#pragma once

#include "host/flow/FlowLaunch.h"

#include <optional>
#include <string>

namespace host {

// What a journey asks of the application itself, which only the
// application knows how to do: start as it starts, sign in with the
// developer sign-in, open a link as a deep link. The runner calls these and
// does the rest through the screen.
class FlowApp {
public:
    virtual ~FlowApp() = default;

    // Starts the application (state cleared, permissions answered and the
    // developer sign-in set up first, as launch asks); answers why it cannot
    // start, if so (a window asked for where no display can be opened).
    virtual std::optional<std::string> launch(const FlowLaunch& launch) = 0;
    // Whether start-up is done: the first screen is up and a sign-in asked
    // for at launch has answered.
    virtual bool hasLaunched() const = 0;
    virtual void openLink(const std::string& url) = 0;
    // The API base address the application's settings name ("http://
    // 127.0.0.1:8686"), where a journey's brokerAnswers go; none where the
    // application has none to name.
    virtual std::optional<std::string> brokerAddress() const { return std::nullopt; }
};

}  // namespace host
