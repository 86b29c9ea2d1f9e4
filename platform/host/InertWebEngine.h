#pragma once

#include "host/ScriptMessage.h"
#include "host/WebEngine.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace host {

class WebEngineClient;

// The engine of web views where no page can be shown (headless runs and
// tests): it loads nothing and runs no script, but records what it was asked,
// and the web view's address follows each load as it would at the start of
// a real navigation. Scripts complete with an error.
class InertWebEngine final : public WebEngine {
public:
    static constexpr const char* kNoEngineError = "no web engine runs here";

    explicit InertWebEngine(WebEngineClient& client) : client_(client) {}

    void load(const WebRequest& request) override;
    void loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) override;
    void reload() override { ++reloads_; }
    void stopLoading() override {}
    void goBack() override {}
    void goForward() override {}
    void evaluateJavaScript(const std::string& script, EvaluationCompletion completion) override;
    // Nothing shows: the look is empty, and a click meets nothing.
    void lookAtPage(LookCompletion completion) override;
    void clickAt(double, double) override {}
    void addScriptMessageHandler(const std::string& name) override { handlerNames_.insert(name); }
    void removeScriptMessageHandler(const std::string& name) override { handlerNames_.erase(name); }
    void setUserAgent(const std::string& custom, const std::string& applicationName) override;
    void setBackgroundColor(const ui::Color& color) override { backgroundColor_ = color; }

    // A message as a page would post it; it reaches the web view's handler
    // of that name when one is registered. For tests, which stand in for pages.
    void postScriptMessage(const ScriptMessage& message);

    // What it was asked, in order.
    const std::vector<WebRequest>& requests() const { return requests_; }
    const std::vector<std::pair<std::string, std::optional<std::string>>>& htmlLoads() const { return htmlLoads_; }
    const std::vector<std::string>& evaluatedScripts() const { return evaluatedScripts_; }
    const std::set<std::string>& handlerNames() const { return handlerNames_; }
    int reloads() const { return reloads_; }
    // The user agent the pages would see; the engine's own part is left out.
    const std::string& userAgent() const { return userAgent_; }
    const ui::Color& backgroundColor() const { return backgroundColor_; }

private:
    WebEngineClient& client_;
    std::vector<WebRequest> requests_;
    std::vector<std::pair<std::string, std::optional<std::string>>> htmlLoads_;
    std::vector<std::string> evaluatedScripts_;
    std::set<std::string> handlerNames_;
    int reloads_ = 0;
    std::string userAgent_;
    ui::Color backgroundColor_ = ui::Color::white();
};

}  // namespace host
