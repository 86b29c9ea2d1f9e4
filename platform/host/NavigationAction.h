#pragma once

#include <optional>
#include <string>

namespace host {

// What a web view's navigation delegate answers for a navigation.
enum class NavigationActionPolicy { cancel, allow };

enum class NavigationType { linkActivated, formSubmitted, backForward, reload, formResubmitted, other };

// A navigation the page or the user asked for, before it starts.
struct NavigationAction {
    std::string url;
    NavigationType navigationType = NavigationType::other;
    // Whether the main frame navigates (not a frame inside the page). None
    // where the engine does not say: WebKitGTK reports navigations of inner
    // frames the same way as those of the page itself.
    std::optional<bool> isMainFrame;
    // The page asked for a new window (a link with a target, window.open).
    // The app has no second browser window: an allowed one loads in the web
    // view that asked.
    bool targetsNewWindow = false;
    // The person clicked or tapped for it, rather than a script.
    bool isUserGesture = false;
};

}  // namespace host
