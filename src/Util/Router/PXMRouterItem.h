#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How a routed screen is shown from the screen the link was opened on.
enum PXMRouterTransition : int64_t {
    // Pushed onto the origin's navigation stack with the tab bar hidden; an
    // origin without a stack presents it in a new one, with a close button.
    PXMRouterTransitionPush = 0,
    // The root of a new navigation stack that the origin presents.
    PXMRouterTransitionPresent = 1,
    // As Present, full screen.
    PXMRouterTransitionPresentFullScreen = 2,
};

// One row of the route table: the link it answers, the interceptors that
// must agree first, and either a handler that opens the route its own way or
// the screen to create and how to show it. A pushOnly route builds what it
// shows from the link's own values (an alert of money arrived, of a fired
// price alert), so only the app's push messages may open it, never a link
// from a web page, from another program or typed on the command line.
struct PXMRouterItem : PXMBaseDTO {
    std::optional<std::string> memo;
    std::optional<std::string> url;
    std::optional<std::string> target;
    std::vector<std::string> interceptors;
    int64_t transition = PXMRouterTransitionPush;
    std::optional<std::string> handler;
    bool pushOnly = false;

    void describeFields(Fields& fields) override;
};
