#pragma once

#include "host/flow/FlowBrokerAnswer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

// How a journey's launchApp starts the application.
struct FlowLaunch {
    // What the user-notification stand-in answers: "allow" or "deny" as if
    // the person had answered the system's question, "unset" for a question
    // never asked; none leaves it as the platform starts.
    enum class Notifications { allow, deny, unset };

    // Starts from an empty home: the application's config, cache and data
    // folders are emptied first.
    bool clearState = false;
    // Shows the installation's one-time guides as a fresh installation does;
    // otherwise the journey starts with them already seen, so that a guide
    // meant for a person's first look covers no journey's screen.
    bool freshGuides = false;
    // The journey's screens show web pages: the application runs in a window
    // (on a display, a virtual one where there is no other) with the real
    // web engine, and the journey sees what the pages show.
    bool webPages = false;
    // The journey meets the market a newcomer's run shows: its test broker
    // swings every price round its previous close. scripts/flows reads it
    // and starts that journey's broker so.
    bool marketSwing = false;
    // "account:password" for the developer sign-in at start.
    std::optional<std::string> signIn;
    std::optional<Notifications> notifications;
    // What the microphone question is answered: allowed or refused as if the
    // person had answered it before; none leaves it undecided.
    std::optional<bool> microphoneAllowed;
    // A picture the photo library holds: every photo picker that shows picks
    // it, as the person would (this machine has no library to browse).
    std::optional<std::filesystem::path> photoLibrary;
    // The code of the language the application shows its texts in ("de",
    // "zh-Hans"), as if the person had chosen it; none keeps the stored or
    // the device's language. Which codes exist is the application's to say.
    std::optional<std::string> language;
    // What the journey's broker answers from the start, before the
    // application asks it anything (the sign-in and the first screen's
    // requests among them).
    std::vector<FlowBrokerAnswer> brokerAnswers;
};

}  // namespace host
