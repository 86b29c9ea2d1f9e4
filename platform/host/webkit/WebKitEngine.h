#pragma once

#include "host/WebEngine.h"
#include "host/WebNavigationError.h"

#include <memory>

typedef struct _GCancellable GCancellable;
typedef struct _GtkWidget GtkWidget;
typedef struct _WebKitWebView WebKitWebView;

namespace core {
class Timer;
}

namespace host {

class WebEngineClient;
class WebKitScriptBridge;

// A web view's engine in a window: a WebKitWebView, which the host places
// over the web view's frame. It reports WebKit's state and events to the
// web view, asks it about every navigation, shows script panels through it
// and carries script messages with their frame's origin
// (WebKitScriptBridge). Server certificates are checked as WebKit does by
// default; a page whose certificate fails does not load. Pages keep their
// cookies, storage and cache in the client's own data and cache folders,
// closed to other users (folders 0700, files 0600). It is built into the
// web engine module, which the program opens for its first page
// (WebKitModule).
class WebKitEngine final : public WebEngine {
public:
    explicit WebKitEngine(WebEngineClient& client);
    ~WebKitEngine() override;
    WebKitEngine(const WebKitEngine&) = delete;
    WebKitEngine& operator=(const WebKitEngine&) = delete;

    // The browser widget, for the host to place.
    GtkWidget* widget() const;

    void load(const WebRequest& request) override;
    void loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) override;
    void reload() override;
    void stopLoading() override;
    void goBack() override;
    void goForward() override;
    void evaluateJavaScript(const std::string& script, EvaluationCompletion completion) override;
    void lookAtPage(LookCompletion completion) override;
    void clickAt(double x, double y) override;
    void addScriptMessageHandler(const std::string& name) override;
    void removeScriptMessageHandler(const std::string& name) override;
    void setUserAgent(const std::string& custom, const std::string& applicationName) override;
    void setBackgroundColor(const ui::Color& color) override;

private:
    // WebKit's signal handlers; each is handed the engine.
    struct Signals;
    // A look at the page on its way: its texts, then its picture.
    struct PendingLook;

    void takePicture(PendingLook* pending);

    void startTimeout(double seconds);
    void stopTimeout();
    // Reports the current load's failure, once.
    void fail(const WebNavigationError& error, bool provisional);

    WebEngineClient& client_;
    WebKitWebView* view_;
    std::unique_ptr<WebKitScriptBridge> bridge_;
    GCancellable* cancellable_;
    std::shared_ptr<core::Timer> timeout_;
    // The current load has failed (its finish is not a success), or is
    // being stopped for taking too long.
    bool failed_ = false;
    bool timedOut_ = false;
};

}  // namespace host
