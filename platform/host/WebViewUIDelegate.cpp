/*
 * Defaults that show no panel and call the completion before they return, so the waiting page goes
 * on at once; the completion is called unchecked and must not be empty.
 */
#include "host/WebViewUIDelegate.h"

namespace host {

void WebViewUIDelegate::runJavaScriptAlertPanel(WebView&, const std::string&, std::function<void()> completion) {
    completion();
}

void WebViewUIDelegate::runJavaScriptConfirmPanel(WebView&, const std::string&,
                                                  std::function<void(bool confirmed)> completion) {
    completion(false);
}

void WebViewUIDelegate::runJavaScriptTextInputPanel(WebView&, const std::string&, const std::string&,
                                                    std::function<void(std::optional<std::string>)> completion) {
    // No value stands for cancelling, which differs from an empty text.
    completion(std::nullopt);
}

}  // namespace host
