#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace host {

// A message a page posted to the app with
// window.webkit.messageHandlers.<name>.postMessage(body).
struct ScriptMessage {
    std::string name;
    // The posted value as JSON; null when the page posted nothing (or a value
    // that has no JSON form).
    nlohmann::json body;
    // The security origin of the frame that posted it, as the page's
    // location.origin gives it: "https://host" (with ":port" when not the
    // default), or "null" for a page of no origin (HTML loaded without a base
    // address, data: frames). Pages cannot forge it.
    std::string frameOrigin;
    // Whether the frame is the page itself rather than a frame inside it.
    bool isMainFrame = true;
};

}  // namespace host
