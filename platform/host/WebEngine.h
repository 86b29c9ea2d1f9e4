#pragma once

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
