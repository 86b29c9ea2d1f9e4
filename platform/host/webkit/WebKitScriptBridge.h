#pragma once

#include "host/ScriptMessage.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

typedef struct _WebKitUserContentManager WebKitUserContentManager;

namespace host {

// Carries window.webkit.messageHandlers.<name>.postMessage(body) from a
// page to the app together with the origin of the frame that posted it.
//
// WebKitGTK's own handlers do not say which frame a message came from, and
// the app must know: session data goes to the broker's own pages only. So
// the handlers are registered in an isolated script world, which the page's
// scripts cannot reach. The page's world gets a stand-in messageHandlers
// object whose postMessage hands the message, as JSON text, to the isolated
// world of the same frame through a DOM event; the isolated world adds the
// frame's real origin (its own location, which the page cannot change) and
// posts it on to the app. A message for a name that is not registered goes
// nowhere.
class WebKitScriptBridge {
public:
    static constexpr const char* kWorldName = "vexlin-script-bridge";

    using MessageCallback = std::function<void(const ScriptMessage& message)>;

    // Installs the scripts of both worlds in manager; onMessage hears every
    // message of a registered name.
    WebKitScriptBridge(WebKitUserContentManager* manager, MessageCallback onMessage);
    ~WebKitScriptBridge();
    WebKitScriptBridge(const WebKitScriptBridge&) = delete;
    WebKitScriptBridge& operator=(const WebKitScriptBridge&) = delete;

    void add(const std::string& name);
    void remove(const std::string& name);

    // The message the isolated world posted as JSON text; none when the text
    // is not such a message.
    static std::optional<ScriptMessage> decode(const std::string& payload);

private:
    // The manager's signal handler; it is handed the bridge.
    struct Signals;

    WebKitUserContentManager* manager_;
    MessageCallback onMessage_;
    std::set<std::string> names_;
    unsigned long signalHandler_ = 0;
};

}  // namespace host
