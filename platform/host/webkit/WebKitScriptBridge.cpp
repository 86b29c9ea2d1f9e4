/*
 * Carries messages from a page's scripts to a callback, together with the origin of the frame that
 * sent them. A script in the page's world offers the usual postMessage call and turns it into a
 * DOM event; a second script in an isolated world hears the event, adds the origin and posts it to
 * a native handler registered in that world. The set of registered names decides twice: which
 * handlers WebKit has, and which messages are still delivered on arrival.
 */
#include "host/webkit/WebKitScriptBridge.h"

#include "core/JsonParsing.h"

#include <webkit/webkit.h>

namespace host {

namespace {

// The page's world: window.webkit.messageHandlers.<name>.postMessage(body)
// turns into a DOM event carrying the name and the body as JSON text.
constexpr const char* kPageWorldScript = R"JS((function () {
  if (window.webkit) return;
  var send = function (name, body) {
    var detail = JSON.stringify({ name: name, body: body === undefined ? null : body });
    document.dispatchEvent(new CustomEvent('vexlin-script-message', { detail: detail }));
  };
  var handlers = new Proxy({}, {
    get: function (target, name) {
      if (typeof name !== 'string') return undefined;
      return { postMessage: function (body) { send(name, body); } };
    }
  });
  Object.defineProperty(window, 'webkit', {
    value: Object.freeze({ messageHandlers: handlers }), configurable: false, writable: false
  });
})();)JS";

// The isolated world: hears the event in its own frame, adds the frame's
// origin and posts to the app's handler of that name, if there is one.
constexpr const char* kBridgeWorldScript = R"JS(document.addEventListener('vexlin-script-message', function (event) {
  if (typeof event.detail !== 'string') return;
  var message;
  try { message = JSON.parse(event.detail); } catch (e) { return; }
  if (!message || typeof message.name !== 'string') return;
  var handlers = window.webkit && window.webkit.messageHandlers;
  var handler = handlers && handlers[message.name];
  if (!handler || typeof handler.postMessage !== 'function') return;
  handler.postMessage(JSON.stringify({
    name: message.name, body: message.body, origin: location.origin, mainFrame: window === window.top
  }));
}, true);)JS";

// Both scripts go into every frame at document start, before the page's own scripts run, so these
// find window.webkit ready. A null world means the page's own. The manager keeps its own reference
// to the script, so the one from its creation is released here.
void addScript(WebKitUserContentManager* manager, const char* source, const char* world) {
    WebKitUserScript* script =
        world ? webkit_user_script_new_for_world(source, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                 WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world, nullptr, nullptr)
              : webkit_user_script_new(source, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
}

}  // namespace

struct WebKitScriptBridge::Signals {
    static void received(WebKitUserContentManager* manager, JSCValue* value, gpointer self);
};

WebKitScriptBridge::WebKitScriptBridge(WebKitUserContentManager* manager, MessageCallback onMessage)
    : manager_(WEBKIT_USER_CONTENT_MANAGER(g_object_ref(manager))), onMessage_(std::move(onMessage)) {
    addScript(manager_, kPageWorldScript, nullptr);
    addScript(manager_, kBridgeWorldScript, kWorldName);
    // Connected without a detail, so this one handler hears the messages of all names, whenever
    // they are registered.
    signalHandler_ = g_signal_connect(manager_, "script-message-received", G_CALLBACK(Signals::received), this);
}

WebKitScriptBridge::~WebKitScriptBridge() {
    // Disconnected first, so no message can reach the bridge while its names are being
    // unregistered.
    g_signal_handler_disconnect(manager_, signalHandler_);
    for (const auto& name : names_) {
        webkit_user_content_manager_unregister_script_message_handler(manager_, name.c_str(), kWorldName);
    }
    g_object_unref(manager_);
}

void WebKitScriptBridge::add(const std::string& name) {
    // A name already present is left alone, so each is registered with WebKit once and a single
    // remove() undoes any number of add() calls.
    if (!names_.insert(name).second) return;
    webkit_user_content_manager_register_script_message_handler(manager_, name.c_str(), kWorldName);
}

void WebKitScriptBridge::remove(const std::string& name) {
    // A name that was not added has no handler in WebKit to unregister.
    if (names_.erase(name) == 0) return;
    webkit_user_content_manager_unregister_script_message_handler(manager_, name.c_str(), kWorldName);
}

std::optional<ScriptMessage> WebKitScriptBridge::decode(const std::string& payload) {
    auto json = core::parseJson(payload);
    if (!json || !json->is_object()) return std::nullopt;
    const auto name = json->find("name");
    const auto origin = json->find("origin");
    const auto mainFrame = json->find("mainFrame");
    if (name == json->end() || !name->is_string() || origin == json->end() || !origin->is_string() ||
        mainFrame == json->end() || !mainFrame->is_boolean()) {
        return std::nullopt;
    }
    ScriptMessage message;
    message.name = name->get<std::string>();
    // The body may be of any type or absent, in which case the message keeps its initial one. It
    // is moved out, as the parsed JSON is not needed afterwards.
    if (const auto body = json->find("body"); body != json->end()) message.body = std::move(*body);
    message.frameOrigin = origin->get<std::string>();
    message.isMainFrame = mainFrame->get<bool>();
    return message;
}

void WebKitScriptBridge::Signals::received(WebKitUserContentManager*, JSCValue* value, gpointer self) {
    auto* bridge = static_cast<WebKitScriptBridge*>(self);
    // The isolated world posts its message as JSON text, so the value is read as a string; the
    // copy lets WebKit's buffer be freed at once.
    char* text = jsc_value_to_string(value);
    const std::string payload = text ? text : "";
    g_free(text);
    // The name comes from the payload, because the signal does not hand it to a handler as an
    // argument.
    const auto message = decode(payload);
    // Only names registered now: a message that was under way when its name
    // was removed is dropped.
    if (message && bridge->names_.contains(message->name)) bridge->onMessage_(*message);
}

}  // namespace host
