#pragma once

#include "host/WebPageLook.h"
#include "host/WebRequest.h"
#include "ui/graphics/Color.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace host {

// What shows a web view's pages: WebKit in a window, or nothing at all
// where there is no display. A web view drives its engine; the engine
// reports back through the web view's WebEngineClient.
class WebEngine {
public:
    // The script's value as JSON (null for undefined or a value without a
    // JSON form), or the error that stopped it.
    using EvaluationCompletion =
        std::function<void(const nlohmann::json& result, const std::optional<std::string>& error)>;
    using LookCompletion = std::function<void(WebPageLook look)>;

    virtual ~WebEngine() = default;

    virtual void load(const WebRequest& request) = 0;
    virtual void loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) = 0;
    virtual void reload() = 0;
    virtual void stopLoading() = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;

    // Runs a script in the main frame of the page shown; the completion
    // always runs, later, on the main loop.
    virtual void evaluateJavaScript(const std::string& script, EvaluationCompletion completion) = 0;

    // Looks at the page as it shows now: its visible texts with their boxes
    // and a picture of it. The completion always runs, later, on the main
    // loop (with an empty look where nothing shows).
    virtual void lookAtPage(LookCompletion completion) = 0;
    // Clicks what the page shows at a point of its viewport (CSS pixels),
    // as the primary button would: the element there gets the pointer's
    // press, release and click, and a link there is followed.
    virtual void clickAt(double x, double y) = 0;

    // Lets pages post messages under the name.
    virtual void addScriptMessageHandler(const std::string& name) = 0;
    virtual void removeScriptMessageHandler(const std::string& name) = 0;

    // The user agent: custom when not empty; otherwise the engine's own,
    // followed by a space and applicationName when that is not empty.
    virtual void setUserAgent(const std::string& custom, const std::string& applicationName) = 0;
    // What shows where the page paints nothing (before the first page, or
    // under a transparent one).
    virtual void setBackgroundColor(const ui::Color& color) = 0;
};

}  // namespace host
