/*
 * Defaults for a delegate that overrides nothing: navigation goes ahead, and a failed load of
 * either kind is dropped without a report.
 */
#include "host/WebViewNavigationDelegate.h"

namespace host {

NavigationActionPolicy WebViewNavigationDelegate::decidePolicyForNavigationAction(WebView&, const NavigationAction&) {
    return NavigationActionPolicy::allow;
}

void WebViewNavigationDelegate::didFailProvisionalNavigation(WebView&, const WebNavigationError&) {}

void WebViewNavigationDelegate::didFailNavigation(WebView&, const WebNavigationError&) {}

}  // namespace host
