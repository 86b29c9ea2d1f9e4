#pragma once

#include "ui/graphics/Image.h"

#include <optional>
#include <string>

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
    // "account:password" for the developer sign-in at start.
    std::optional<std::string> signIn;
    std::optional<Notifications> notifications;
    // The picture (read from a PNG or JPEG file beside the journey) that
    // answers every photo-picker sheet the journey meets, as the person
    // picking it would; none leaves the sheets waiting.
    ui::ImagePtr photo;
};

}  // namespace host
