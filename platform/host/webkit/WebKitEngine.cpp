/*
 * Drives one WebKitWebView for a WebEngineClient: calls go down to WebKit, and WebKit's signals
 * come back up as calls on the client. The signal handlers share the engine's state with the
 * loading code: load() starts a timer, and the commit, finish or failure of the load stops it,
 * with failed_ and timedOut_ deciding what the client is told. Scripts and looks run
 * asynchronously under one cancellable, which the destructor cancels. A look passes a heap object
 * through two callbacks, first for the texts and then for the picture. Script messages take their
 * own way through WebKitScriptBridge.
 */
#include "host/webkit/WebKitEngine.h"

#include "core/JsonParsing.h"
#include "core/Paths.h"
#include "core/PrivateFolder.h"
#include "core/Timer.h"
#include "host/WebEngineClient.h"
#include "host/webkit/WebKitScriptBridge.h"

#include <webkit/webkit.h>

#include <cmath>
#include <locale>
#include <filesystem>
#include <sstream>

namespace host {

namespace {

// Types without a case of their own, those of later WebKit releases included, come out as other.
NavigationType navigationType(WebKitNavigationType type) {
    switch (type) {
    case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED: return NavigationType::linkActivated;
    case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED: return NavigationType::formSubmitted;
    case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD: return NavigationType::backForward;
    case WEBKIT_NAVIGATION_TYPE_RELOAD: return NavigationType::reload;
    case WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED: return NavigationType::formResubmitted;
    default: return NavigationType::other;
    }
}

// Copies what the client needs out of WebKit's object, so the result stays valid after the
// decision is released. The caller passes newWindow because it is read from the kind of policy
// decision, not from the action.
NavigationAction navigationAction(WebKitNavigationAction* action, bool newWindow) {
    NavigationAction result;
    result.url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    result.navigationType = navigationType(webkit_navigation_action_get_navigation_type(action));
    result.targetsNewWindow = newWindow;
    result.isUserGesture = webkit_navigation_action_is_user_gesture(action);
    return result;
}

// Answers a script panel once. An answer given while WebKit asks is
// WebKit's at once; one that comes later keeps the panel open until then. A
// reply dropped without an answer closes the panel as the defaults do
// (confirm refused, prompt without text), so the page never waits for ever.
class DialogReply {
public:
    explicit DialogReply(WebKitScriptDialog* dialog) : dialog_(dialog) {}
    ~DialogReply() {
        // Once held, the dialog has a reference to give back and a script waiting on it. Without a
        // hold there is nothing to close here: WebKit ends the dialog itself when the signal
        // handler returns.
        if (held_ && !answered_) close();
    }
    DialogReply(const DialogReply&) = delete;
    DialogReply& operator=(const DialogReply&) = delete;

    // WebKit's question is over but the answer is still to come.
    void holdUntilAnswered() {
        // An answer already given during the signal needs no hold; taking a reference here would
        // leave it without a close() to release it, as later answers return early.
        if (answered_) return;
        webkit_script_dialog_ref(dialog_);
        held_ = true;
    }
    // An alert has no result to set, so the answer is empty and just ends the panel.
    void dismiss() { answer([] {}); }
    void confirm(bool confirmed) {
        answer([&] { webkit_script_dialog_confirm_set_confirmed(dialog_, confirmed); });
    }
    void prompt(const std::optional<std::string>& text) {
        answer([&] {
            // Without text nothing is set, which the page sees as a cancelled prompt; an empty
            // string is set and counts as an answer.
            if (text) webkit_script_dialog_prompt_set_text(dialog_, text->c_str());
        });
    }

private:
    template <typename Set>
    void answer(Set set) {
        if (answered_) return;
        // Marked before anything else happens, so a second call through another copy of the
        // completion does nothing and the destructor does not close again.
        answered_ = true;
        set();
        // Closing comes after the result is set, because it lets the waiting script go on with
        // whatever the dialog holds by then.
        if (held_) close();
    }
    // Gives back the reference taken by holdUntilAnswered, so it must run once for each hold;
    // dialog_ is not to be used after it.
    void close() {
        webkit_script_dialog_close(dialog_);
        webkit_script_dialog_unref(dialog_);
        held_ = false;
    }

    WebKitScriptDialog* dialog_;
    bool answered_ = false;
    bool held_ = false;
};

// The pages' cookies, storage and cache, in the client's data and cache
// folders where WebKit would put them by itself, closed to other users as
// the client's own files are. WebKit makes its folders and files readable by
// everyone who may enter their parent, so every new page closes again what
// the last ones wrote. The session is made once; WebKit's processes keep it
// for the life of the client.
WebKitNetworkSession* privateNetworkSession() {
    const std::filesystem::path data = core::Paths::dataDir();
    const std::filesystem::path cache = core::Paths::cacheDir();
    // These two run on every call, before the static below, which is initialised on the first call
    // alone.
    core::PrivateFolder::makeWithContents(data);
    core::PrivateFolder::makeWithContents(cache);
    static WebKitNetworkSession* session = webkit_network_session_new(data.c_str(), cache.c_str());
    return session;
}

// Anything without a JSON form becomes null: a missing value, undefined, a value WebKit cannot
// serialise, or text that does not parse. A caller therefore cannot tell a script's null from its
// undefined.
nlohmann::json toJson(JSCValue* value) {
    if (!value || jsc_value_is_undefined(value)) return nullptr;
    char* text = jsc_value_to_json(value, 0);
    if (!text) return nullptr;
    auto json = core::parseJson(text);
    g_free(text);
    return std::move(json).value_or(nlohmann::json());
}

// Looks and clicks run in a script world of their own: the page's scripts
// share its document but cannot see, replace or wrap what runs there.
constexpr const char* kLookWorld = "vexlin-look";

// The page's visible texts: each element that holds text of its own (or a
// field's value or placeholder), with its box, where it shows inside the
// viewport and nothing else of the page lies over its middle.
constexpr const char* kLookScript = R"js((() => {
  const shownText = (element) => {
    if (element instanceof HTMLInputElement || element instanceof HTMLTextAreaElement) {
      return element.value || element.placeholder || '';
    }
    const own = Array.from(element.childNodes).some((node) => node.nodeType === Node.TEXT_NODE && node.data.trim());
    return own ? element.innerText : '';
  };
  const texts = [];
  for (const element of document.body ? document.body.querySelectorAll('*') : []) {
    const text = (shownText(element) || '').replace(/\s+/g, ' ').trim();
    if (!text) continue;
    if (element.checkVisibility && !element.checkVisibility({opacityProperty: true, visibilityProperty: true})) {
      continue;
    }
    const box = element.getBoundingClientRect();
    const left = Math.max(box.left, 0), top = Math.max(box.top, 0);
    const right = Math.min(box.right, innerWidth), bottom = Math.min(box.bottom, innerHeight);
    if (right <= left || bottom <= top) continue;
    const hit = document.elementFromPoint((left + right) / 2, (top + bottom) / 2);
    if (!hit || !(hit === element || element.contains(hit) || hit.contains(element))) continue;
    texts.push({text: text, x: box.left, y: box.top, width: box.width, height: box.height});
  }
  return {viewportWidth: innerWidth, texts: texts};
})())js";

// What the primary button does at a point: press, release and click on the
// element there, which follows a link or runs the page's handlers.
std::string clickScript(double x, double y) {
    // The classic locale keeps the decimal point a point. Under a locale with a decimal comma, x =
    // 12.5 would be written 12,5 and reach the function as two arguments.
    std::ostringstream script;
    script.imbue(std::locale::classic());
    // The events follow the order of a real click, with the focus moved between press and release.
    // buttons is 1 while the button is down and falls back to 0 for the release. composed lets the
    // events cross shadow roots, so handlers outside a component hear them too. The numbers are
    // written with six significant digits: 1234.567 becomes 1234.57.
    script << "((x, y) => {\n"
              "  const target = document.elementFromPoint(x, y);\n"
              "  if (!target) return false;\n"
              "  const at = {bubbles: true, cancelable: true, composed: true, view: window, clientX: x, clientY: y,\n"
              "              button: 0, isPrimary: true, pointerType: 'mouse'};\n"
              "  target.dispatchEvent(new PointerEvent('pointerdown', Object.assign({buttons: 1}, at)));\n"
              "  target.dispatchEvent(new MouseEvent('mousedown', Object.assign({buttons: 1, detail: 1}, at)));\n"
              "  if (target.focus) target.focus();\n"
              "  target.dispatchEvent(new PointerEvent('pointerup', at));\n"
              "  target.dispatchEvent(new MouseEvent('mouseup', Object.assign({detail: 1}, at)));\n"
              "  target.dispatchEvent(new MouseEvent('click', Object.assign({detail: 1}, at)));\n"
              "  return true;\n"
              "})("
           << x << ", " << y << ")";
    return script.str();
}

// The look script's answer; a field of another type than the script writes
// (a page can shape what the script reads) leaves the look empty.
WebPageLook lookFrom(const nlohmann::json& answer) {
    WebPageLook look;
    // A script that failed or returned nothing arrives here as null and gives an empty look.
    if (!answer.is_object()) return look;
    try {
        // value() falls back to its default when the key is absent but throws when the type is
        // wrong. {"viewportWidth": 800} gives a width of 800 and no texts, while {"viewportWidth":
        // "800"} ends in the catch below.
        look.viewportWidth = answer.value("viewportWidth", 0.0);
        for (const auto& text : answer.value("texts", nlohmann::json::array())) {
            if (!text.is_object()) continue;
            look.texts.push_back({text.value("text", std::string()), text.value("x", 0.0), text.value("y", 0.0),
                                  text.value("width", 0.0), text.value("height", 0.0)});
        }
    } catch (const nlohmann::json::exception&) {
        // A fresh look is returned, so texts gathered before the bad field are dropped as well.
        return {};
    }
    return look;
}

// A null error matches nothing, so this can be asked before checking whether there was an error at
// all.
bool wasCancelled(const GError* error) { return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED); }

}  // namespace

// Lives on the heap from lookAtPage until the end of the look, owned by whichever callback is due
// next. The engine pointer may be followed only after the callback has ruled out cancellation,
// since the destructor cancels and does not wait.
struct WebKitEngine::PendingLook {
    WebKitEngine* engine;
    LookCompletion completion;
    WebPageLook look;
};

// Nested in the engine so that plain C callbacks can reach its private members. The parameters
// stand in for WebKit's own types, and G_CALLBACK drops the signatures, so the compiler does not
// check them against the signals: number and order of arguments must be kept by hand. The int
// results are GLib booleans, where TRUE ends the signal's emission.
struct WebKitEngine::Signals {
    static int decidePolicy(WebKitWebView* view, void* decision, int type, void* self);
    static void loadChanged(WebKitWebView* view, int event, void* self);
    static int loadFailed(WebKitWebView* view, int event, const char* uri, void* error, void* self);
    static int loadFailedWithTlsErrors(WebKitWebView* view, const char* uri, void* certificate, int errors,
                                       void* self);
    static void propertyChanged(WebKitWebView* view, void* property, void* self);
    static void historyChanged(void* list, void* added, void* removed, void* self);
    static int scriptDialog(WebKitWebView* view, void* dialog, void* self);
    static void webProcessTerminated(WebKitWebView* view, int reason, void* self);
};

WebKitEngine::WebKitEngine(WebEngineClient& client)
    : client_(client), cancellable_(g_cancellable_new()) {
    // The manager and the network session can be given to a web view only while it is constructed,
    // hence g_object_new with both as properties.
    WebKitUserContentManager* manager = webkit_user_content_manager_new();
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", manager, "network-session",
                                         privateNetworkSession(), nullptr));
    // A new widget has a floating reference. Sinking it makes it the engine's own, so the view
    // outlives being taken out of the host's window and lasts until the destructor's unref.
    g_object_ref_sink(view_);
    // Made before any load, so the bridge's scripts are in place for the first document.
    bridge_ = std::make_unique<WebKitScriptBridge>(
        manager, [this](const ScriptMessage& message) { client_.engineDidReceiveScriptMessage(message); });
    // The bridge holds its own reference to the manager; this gives back the one from its
    // creation.
    g_object_unref(manager);

    g_signal_connect(view_, "decide-policy", G_CALLBACK(Signals::decidePolicy), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(Signals::loadChanged), this);
    g_signal_connect(view_, "load-failed", G_CALLBACK(Signals::loadFailed), this);
    g_signal_connect(view_, "load-failed-with-tls-errors", G_CALLBACK(Signals::loadFailedWithTlsErrors), this);
    // One handler serves all four properties and tells them apart by name, so a property added
    // here also needs a branch in propertyChanged.
    for (const char* property :
         {"notify::uri", "notify::title", "notify::estimated-load-progress", "notify::is-loading"}) {
        g_signal_connect(view_, property, G_CALLBACK(Signals::propertyChanged), this);
    }
    // The list is an object of its own, so its handler has to be disconnected separately from the
    // view's.
    g_signal_connect(webkit_web_view_get_back_forward_list(view_), "changed", G_CALLBACK(Signals::historyChanged),
                     this);
    g_signal_connect(view_, "script-dialog", G_CALLBACK(Signals::scriptDialog), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(Signals::webProcessTerminated), this);
}

WebKitEngine::~WebKitEngine() {
    // The order matters. The timer goes first because its callback uses the view. Cancelling tells
    // the looks under way that their engine pointer is dead. The signals are cut before loading is
    // stopped, since stopping makes WebKit report a failed load, and that would call the client in
    // the middle of the teardown.
    stopTimeout();
    g_cancellable_cancel(cancellable_);
    g_object_unref(cancellable_);
    g_signal_handlers_disconnect_by_data(webkit_web_view_get_back_forward_list(view_), this);
    g_signal_handlers_disconnect_by_data(view_, this);
    bridge_.reset();
    // The host may still hold the widget until its next frame; it shows
    // nothing more.
    webkit_web_view_stop_loading(view_);
    // Gives back the engine's reference only; a host that holds its own keeps the widget alive.
    g_object_unref(view_);
}

GtkWidget* WebKitEngine::widget() const { return GTK_WIDGET(view_); }

// Loading

void WebKitEngine::load(const WebRequest& request) {
    WebKitURIRequest* uriRequest = webkit_uri_request_new(request.url.c_str());
    // Requests that are not HTTP have no headers, and then both the caller's headers and the cache
    // setting are skipped.
    if (SoupMessageHeaders* headers = webkit_uri_request_get_http_headers(uriRequest)) {
        for (const auto& [name, value] : request.headers) {
            soup_message_headers_replace(headers, name.c_str(), value.c_str());
        }
        if (request.ignoresLocalCache) {
            // Asks every cache on the way, WebKit's own included, to go back
            // to the server.
            soup_message_headers_replace(headers, "Cache-Control", "no-cache");
            soup_message_headers_replace(headers, "Pragma", "no-cache");
        }
    }
    webkit_web_view_load_request(view_, uriRequest);
    g_object_unref(uriRequest);
    // Replaces the timer of an earlier load and clears its timedOut_; an interval of zero or less
    // means no limit.
    startTimeout(request.timeoutInterval);
}

void WebKitEngine::loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) {
    // Markup is loaded without a limit, and the timer of an earlier load must not stop this one.
    stopTimeout();
    webkit_web_view_load_html(view_, html.c_str(), baseURL ? baseURL->c_str() : nullptr);
}

// Starts no timer of its own; load() is the one place where a limit is set.
void WebKitEngine::reload() { webkit_web_view_reload(view_); }

void WebKitEngine::stopLoading() { webkit_web_view_stop_loading(view_); }

void WebKitEngine::goBack() { webkit_web_view_go_back(view_); }

void WebKitEngine::goForward() { webkit_web_view_go_forward(view_); }

void WebKitEngine::startTimeout(double seconds) {
    stopTimeout();
    // Cleared even when no timer follows, so an earlier timeout does not colour the failure of
    // this load.
    timedOut_ = false;
    if (seconds <= 0) return;
    // Seconds are rounded to whole milliseconds: 2.5 becomes 2500.
    timeout_ = core::Timer::schedule(static_cast<int64_t>(std::llround(seconds * 1000)), false, [this](core::Timer&) {
        // Set before stopping, because WebKit reports the stop as a cancelled load and loadFailed
        // needs the flag to call it a timeout.
        timedOut_ = true;
        webkit_web_view_stop_loading(view_);
    });
}

// Does nothing when no timer is set, so callers need not know whether the load had a limit.
void WebKitEngine::stopTimeout() {
    if (timeout_) timeout_->invalidate();
    timeout_.reset();
}

// Scripts and settings

void WebKitEngine::evaluateJavaScript(const std::string& script, EvaluationCompletion completion) {
    // The C callback carries a single pointer, so the completion moves to the heap and the
    // callback takes it back. The null world below is the page's own: the script sees the page's
    // variables, unlike the looks and clicks.
    auto* pending = new EvaluationCompletion(std::move(completion));
    webkit_web_view_evaluate_javascript(
        view_, script.c_str(), -1, nullptr, nullptr, cancellable_,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            // Owned again from here, so it is freed on both ways out.
            std::unique_ptr<EvaluationCompletion> done(static_cast<EvaluationCompletion*>(data));
            GError* error = nullptr;
            JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
            // Cancellation by the destructor also ends up here, and the completion then gets its
            // message. That is why this callback does not touch the engine, which may be gone.
            if (error) {
                const std::string message = error->message;
                g_error_free(error);
                (*done)(nullptr, message);
                return;
            }
            // Converted before the value is released; the completion gets a copy of the result
            // that no longer depends on WebKit. No message beside it marks success, even when the
            // result is null.
            const nlohmann::json json = toJson(value);
            g_object_unref(value);
            (*done)(json, std::nullopt);
        },
        pending);
}

void WebKitEngine::lookAtPage(LookCompletion completion) {
    // Passed on by raw pointer, because it must survive this callback and go on to takePicture.
    auto* pending = new PendingLook{this, std::move(completion), {}};
    webkit_web_view_evaluate_javascript(
        view_, kLookScript, -1, kLookWorld, nullptr, cancellable_,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            auto* pending = static_cast<PendingLook*>(data);
            GError* error = nullptr;
            JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
            // The engine is gone, and its web view with it.
            if (wasCancelled(error)) {
                // The completion is destroyed without being called: whoever asked for a look hears
                // nothing once the engine is gone.
                g_error_free(error);
                delete pending;
                return;
            }
            // A failed script does not end the look. The texts stay empty and the picture is still
            // taken.
            if (error) g_error_free(error);
            if (value) {
                pending->look = lookFrom(toJson(value));
                g_object_unref(value);
            }
            // The engine is known to be alive here, as the look was not cancelled. takePicture
            // becomes the owner of pending, so it must not be used after this call.
            pending->engine->takePicture(pending);
        },
        pending);
}

void WebKitEngine::takePicture(PendingLook* pending) {
    // Takes the visible part of the page, the same area to which the look script limits its texts.
    webkit_web_view_get_snapshot(
        view_, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, cancellable_,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            // The last stop of the look: every way out of this callback frees it.
            std::unique_ptr<PendingLook> pending(static_cast<PendingLook*>(data));
            GError* error = nullptr;
            GdkTexture* texture = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error);
            if (wasCancelled(error)) {
                g_error_free(error);
                return;
            }
            // Without a picture the completion is still called, with the texts alone.
            if (error) g_error_free(error);
            if (texture) {
                WebPageLook& look = pending->look;
                look.pictureWidth = gdk_texture_get_width(texture);
                look.pictureHeight = gdk_texture_get_height(texture);
                // Four bytes per pixel and no padding between rows: 800 by 600 gives a stride of
                // 3200 and a buffer of 1920000 bytes. The casts come before the multiplication so
                // that it is not done in int.
                const auto stride = static_cast<std::size_t>(look.pictureWidth) * 4;
                look.picturePixels.resize(stride * static_cast<std::size_t>(look.pictureHeight));
                // GDK's default memory format is cairo's ARGB32.
                gdk_texture_download(texture, look.picturePixels.data(), stride);
                g_object_unref(texture);
            }
            // Comes last and uses nothing of the engine, so the completion is free to release it.
            pending->completion(std::move(pending->look));
        },
        pending);
}

void WebKitEngine::clickAt(double x, double y) {
    // The point is in the viewport's coordinates, the ones lookAtPage gives its text boxes in.
    // Without a callback the script's result, false where no element was hit, is not read.
    webkit_web_view_evaluate_javascript(view_, clickScript(x, y).c_str(), -1, kLookWorld, nullptr, cancellable_,
                                        nullptr, nullptr);
}

void WebKitEngine::addScriptMessageHandler(const std::string& name) { bridge_->add(name); }

void WebKitEngine::removeScriptMessageHandler(const std::string& name) { bridge_->remove(name); }

void WebKitEngine::setUserAgent(const std::string& custom, const std::string& applicationName) {
    WebKitSettings* settings = webkit_web_view_get_settings(view_);
    // A custom agent is used whole, and the application's name is then left out.
    if (!custom.empty()) {
        webkit_settings_set_user_agent(settings, custom.c_str());
        return;
    }
    // Back to WebKit's own, then the application's name after it.
    webkit_settings_set_user_agent(settings, nullptr);
    if (applicationName.empty()) return;
    // Read after the reset above, so the name is added to WebKit's own agent and not to the result
    // of an earlier call; setting the name App twice still ends in one App. The copy is needed
    // because the returned text belongs to the settings, which the next line changes.
    const std::string own = webkit_settings_get_user_agent(settings);
    webkit_settings_set_user_agent(settings, (own + " " + applicationName).c_str());
}

void WebKitEngine::setBackgroundColor(const ui::Color& color) {
    // The components are handed over unscaled, so they have to be on GDK's scale from 0 to 1.
    const GdkRGBA rgba{static_cast<float>(color.red), static_cast<float>(color.green), static_cast<float>(color.blue),
                       static_cast<float>(color.alpha)};
    webkit_web_view_set_background_color(view_, &rgba);
}

// WebKit's signals. What the client is told may release the web view and
// with it this engine, so each handler tells the client last and touches
// nothing of the engine afterwards.

int WebKitEngine::Signals::decidePolicy(WebKitWebView* view, void* decisionPointer, int type, void* self) {
    auto* engine = static_cast<WebKitEngine*>(self);
    auto* decision = WEBKIT_POLICY_DECISION(decisionPointer);
    // Responses are settled here without asking the client; it is asked about navigations, before
    // they are sent.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        // What WebKit cannot show is never downloaded.
        auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
        if (webkit_response_policy_decision_is_mime_type_supported(response)) {
            webkit_policy_decision_use(decision);
        } else {
            webkit_policy_decision_ignore(decision);
        }
        // TRUE says the decision has been made, so WebKit's default handling does not run.
        return TRUE;
    }
    const bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    // The request and the decision are used after the client has been asked, and the client may
    // release the web view meanwhile; the references keep both alive until the end of this
    // function.
    WebKitURIRequest* request = WEBKIT_URI_REQUEST(g_object_ref(webkit_navigation_action_get_request(action)));
    g_object_ref(decision);
    // From here on only view, decision and request are used, never engine, which may be gone when
    // this call returns.
    const NavigationActionPolicy policy = engine->client_.engineDecidePolicy(navigationAction(action, newWindow));
    if (policy == NavigationActionPolicy::allow && newWindow) {
        // No second window: the page opens here.
        webkit_policy_decision_ignore(decision);
        // Goes straight to WebKit, not through load(), so this navigation has no timeout.
        webkit_web_view_load_request(view, request);
    } else if (policy == NavigationActionPolicy::allow) {
        webkit_policy_decision_use(decision);
    } else {
        webkit_policy_decision_ignore(decision);
    }
    g_object_unref(decision);
    g_object_unref(request);
    return TRUE;
}

void WebKitEngine::Signals::loadChanged(WebKitWebView*, int event, void* self) {
    auto* engine = static_cast<WebKitEngine*>(self);
    switch (event) {
    case WEBKIT_LOAD_STARTED:
        // Each new load starts with a clean record; otherwise one failure would silence the finish
        // and the failures of all later loads.
        engine->failed_ = false;
        engine->client_.engineDidStartNavigation();
        break;
    case WEBKIT_LOAD_COMMITTED:
        // The limit covers the wait until the page begins to arrive. With a limit of 30 seconds, a
        // page committed after 2 may take longer than 30 to finish.
        engine->stopTimeout();
        engine->client_.engineDidCommitNavigation();
        break;
    case WEBKIT_LOAD_FINISHED:
        engine->stopTimeout();
        // WebKit finishes failed loads too; those were reported as failures.
        if (!engine->failed_) engine->client_.engineDidFinishNavigation();
        break;
    // Redirects are not passed on as events; the new address reaches the client through
    // notify::uri.
    default:
        break;
    }
}

int WebKitEngine::Signals::loadFailed(WebKitWebView*, int event, const char* uri, void* errorPointer, void* self) {
    auto* engine = static_cast<WebKitEngine*>(self);
    const auto* error = static_cast<const GError*>(errorPointer);
    WebNavigationError failure;
    failure.url = uri ? uri : "";
    failure.message = error ? error->message : "";
    // Asked first, because a load stopped by the timer carries the same cancelled error as one
    // stopped by the user.
    if (engine->timedOut_) {
        failure.kind = WebNavigationError::Kind::timedOut;
    } else if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
               g_error_matches(error, WEBKIT_POLICY_ERROR,
                               WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)) {
        // Covers loads that were stopped or replaced, and those given up because decidePolicy
        // ignored them.
        failure.kind = WebNavigationError::Kind::cancelled;
    } else if (error && error->domain == WEBKIT_NETWORK_ERROR) {
        // Errors of other domains keep the kind that a new WebNavigationError starts with.
        failure.kind = WebNavigationError::Kind::network;
    }
    // The event tells how far the load had come. Before the commit the old page is still in place,
    // so the failure is provisional; after it the new page has already begun to show.
    const bool provisional = event == WEBKIT_LOAD_STARTED || event == WEBKIT_LOAD_REDIRECTED;
    engine->fail(failure, provisional);
    // Handled: the page stays as it was instead of WebKit's error page.
    return TRUE;
}

int WebKitEngine::Signals::loadFailedWithTlsErrors(WebKitWebView*, const char* uri, void*, int, void* self) {
    WebNavigationError failure;
    failure.kind = WebNavigationError::Kind::tls;
    failure.url = uri ? uri : "";
    failure.message = "the server's certificate is not trusted";
    // Always provisional, since the certificate is checked before anything of the page is
    // committed.
    static_cast<WebKitEngine*>(self)->fail(failure, true);
    // The load stays failed; nothing is let through.
    return TRUE;
}

void WebKitEngine::fail(const WebNavigationError& error, bool provisional) {
    // The timer is stopped even for a repeated failure. failed_ is set before the client is told,
    // so a further signal for the same load is not reported again and its finish is not taken for
    // a success.
    stopTimeout();
    if (failed_) return;
    failed_ = true;
    client_.engineDidFailNavigation(error, provisional);
}

void WebKitEngine::Signals::propertyChanged(WebKitWebView* view, void* propertyPointer, void* self) {
    auto& client = static_cast<WebKitEngine*>(self)->client_;
    // Each branch below reads the new value from the view, because the signal names the property
    // but does not carry its value.
    const std::string property = g_param_spec_get_name(static_cast<GParamSpec*>(propertyPointer));
    if (property == "uri") {
        // The view has no address before its first load; the client then gets an empty string, as
        // it does for a missing title.
        const char* uri = webkit_web_view_get_uri(view);
        client.engineDidChangeURL(uri ? uri : "");
    } else if (property == "title") {
        const char* title = webkit_web_view_get_title(view);
        client.engineDidChangeTitle(title ? title : "");
    } else if (property == "estimated-load-progress") {
        client.engineDidChangeProgress(webkit_web_view_get_estimated_load_progress(view));
    } else if (property == "is-loading") {
        client.engineDidChangeLoading(webkit_web_view_is_loading(view));
    }
}

void WebKitEngine::Signals::historyChanged(void*, void*, void*, void* self) {
    auto* engine = static_cast<WebKitEngine*>(self);
    // The list's own account of what was added or removed is not used; the view is asked afresh
    // for both directions.
    engine->client_.engineDidChangeHistory(webkit_web_view_can_go_back(engine->view_),
                                           webkit_web_view_can_go_forward(engine->view_));
}

int WebKitEngine::Signals::scriptDialog(WebKitWebView*, void* dialogPointer, void* self) {
    auto& client = static_cast<WebKitEngine*>(self)->client_;
    auto* dialog = static_cast<WebKitScriptDialog*>(dialogPointer);
    const std::string message = webkit_script_dialog_get_message(dialog);
    // Shared between this function and the completion given to the client, so the reply lives for
    // as long as either may still use it.
    auto reply = std::make_shared<DialogReply>(dialog);
    switch (webkit_script_dialog_get_dialog_type(dialog)) {
    case WEBKIT_SCRIPT_DIALOG_ALERT:
        client.engineRunAlert(message, [reply] { reply->dismiss(); });
        break;
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
        client.engineRunConfirm(message, [reply](bool confirmed) { reply->confirm(confirmed); });
        break;
    case WEBKIT_SCRIPT_DIALOG_PROMPT: {
        const char* defaultText = webkit_script_dialog_prompt_get_default_text(dialog);
        // A prompt without a default text is shown with an empty one.
        client.engineRunPrompt(message, defaultText ? defaultText : "",
                               [reply](std::optional<std::string> text) { reply->prompt(text); });
        break;
    }
    default:
        // Leaving a page is never held up by the page.
        reply->confirm(true);
        break;
    }
    // Someone still holds a completion: the answer comes later.
    if (reply.use_count() > 1) reply->holdUntilAnswered();
    // Keeps WebKit from showing a dialog of its own.
    return TRUE;
}

void WebKitEngine::Signals::webProcessTerminated(WebKitWebView*, int, void* self) {
    // The client learns that the process ended, but not for which reason.
    static_cast<WebKitEngine*>(self)->client_.engineWebContentProcessDidTerminate();
}

}  // namespace host
