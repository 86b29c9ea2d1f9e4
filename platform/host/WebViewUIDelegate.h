#pragma once

#include <functional>
#include <optional>
#include <string>

namespace host {

class WebView;

// Shows the panels a page's scripts ask for: alert(), confirm() and
// prompt(). The page waits until the completion is called; a completion that
// is dropped without being called answers as the defaults do. Without a
// delegate, or with the defaults, an alert is dismissed at once, a
// confirmation is refused and a prompt gets no text.
class WebViewUIDelegate {
public:
    virtual ~WebViewUIDelegate() = default;

    virtual void runJavaScriptAlertPanel(WebView& webView, const std::string& message,
                                         std::function<void()> completion);
    virtual void runJavaScriptConfirmPanel(WebView& webView, const std::string& message,
                                           std::function<void(bool confirmed)> completion);
    // The answer is the text typed, none when the person cancelled.
    virtual void runJavaScriptTextInputPanel(WebView& webView, const std::string& prompt,
                                             const std::string& defaultText,
                                             std::function<void(std::optional<std::string>)> completion);
};

}  // namespace host
