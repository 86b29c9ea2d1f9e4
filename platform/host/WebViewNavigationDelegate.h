#pragma once

#include "host/NavigationAction.h"
#include "host/WebNavigationError.h"

namespace host {

class WebView;

// Hears how a web view's navigations go and decides whether they may
// start. Every method has a default: allow, and ignore the rest.
class WebViewNavigationDelegate {
public:
    virtual ~WebViewNavigationDelegate() = default;

    virtual NavigationActionPolicy decidePolicyForNavigationAction(WebView& webView, const NavigationAction& action);
    // The main frame began to load; nothing has arrived yet.
    virtual void didStartProvisionalNavigation(WebView& webView) { (void)webView; }
    // The first of the page arrived and replaces what was shown.
    virtual void didCommitNavigation(WebView& webView) { (void)webView; }
    virtual void didFinishNavigation(WebView& webView) { (void)webView; }
    // The load failed before anything arrived.
    virtual void didFailProvisionalNavigation(WebView& webView, const WebNavigationError& error);
    // The load failed after the page had started to arrive.
    virtual void didFailNavigation(WebView& webView, const WebNavigationError& error);
    // The process that ran the page ended (crashed or was killed); the web
    // view shows nothing until it loads again.
    virtual void webContentProcessDidTerminate(WebView& webView) { (void)webView; }
};

}  // namespace host
