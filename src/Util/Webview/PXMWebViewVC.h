#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Extension/BackButtonHandlerProtocol.h"
#include "Util/Router/PXMURLQueryHelper.h"
#include "core/NotificationCenter.h"
#include "host/WebViewNavigationDelegate.h"
#include "host/WebViewUIDelegate.h"
#include "ui/graphics/Color.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace host {
class WebView;
struct ScriptMessage;
}
namespace ui {
class ProgressView;
}

class PXMWKCorrespondenceHandler;

// The in-app browser: a web address or an HTML text under the app's
// navigation bar, with a thin progress bar during the first load, native
// panels for the page's alert(), confirm() and prompt(), the app's user agent
// and an optional close button. The page's script messages go to its
// bridge (PXMWKCorrespondenceHandler), registered while the page shows and
// received only then, and after it to didReceiveScriptMessageBlock. The page hears of the app through two page
// functions: "onLoginChanged" after every sign-in change (the token only
// when the page's origin is trusted, see PXMTrustedWebOrigin) and
// "onAccountChanged" after the current trading account changes.
//
// Create it with create() or createWithHtml(); the router makes it from a
// link's query with instanceWithParms(). It is the web view's navigation and
// UI delegate and a delegate of the trading-account service, all of which
// hold it weakly.
class PXMWebViewVC : public PXMBaseVC,
                     public BackButtonHandlerProtocol,
                     public host::WebViewNavigationDelegate,
                     public host::WebViewUIDelegate,
                     public PXMMetaTraderACTManagerProtocol {
    struct Key {};

public:
    using QueryDic = PXMURLQueryHelper::QueryDic;

    static constexpr const char* kUserAgentSuffix = "vexlin_iOS/";
    static constexpr const char* kMissingPageHtml = "<font size=\"12\" color=\"black\">sorry missing。。。</font>";
    static constexpr double kLoadTimeoutSeconds = 60;
    static constexpr double kProgressBarHeight = 4;

    // From the route's "url", "title" and "html" (percent-encoded). None,
    // with one log line, for an address the page does not load (see
    // PXMWebAddress): such a link opens nothing.
    static std::shared_ptr<PXMWebViewVC> instanceWithParms(const std::optional<QueryDic>& parms);
    static std::shared_ptr<PXMWebViewVC> create(const std::string& url, const std::optional<std::string>& title);
    static std::shared_ptr<PXMWebViewVC> createWithHtml(const std::string& html,
                                                        const std::optional<std::string>& title);

    PXMWebViewVC(Key, std::optional<std::string> url, std::optional<std::string> html,
                 const std::optional<std::string>& title);
    ~PXMWebViewVC() override;

    const std::optional<std::string>& url() const { return url_; }
    const std::optional<std::string>& htmlString() const { return htmlString_; }
    const std::shared_ptr<host::WebView>& webView() const { return webView_; }
    const std::shared_ptr<ui::ProgressView>& progressView() const { return progressView_; }
    // The navigation bar's tint as it was when the page last appeared; it is
    // put back when the page disappears, whatever the page did to the bar.
    const std::optional<ui::Color>& savedNavigationbarTintColor() const { return savedNavigationbarTintColor_; }

    // Set before the view loads: a close button beside the back button;
    // reads false once the button exists.
    bool showClose() const { return showClose_; }
    void setShowClose(bool showClose) { showClose_ = showClose; }
    // Runs when the page is released, however it was closed.
    void setOnPageCloseBlock(std::function<void()> block) { onPageCloseBlock_ = std::move(block); }
    // Runs for every script message the page posts, after the bridge has taken it.
    void setDidReceiveScriptMessageBlock(std::function<void(const host::ScriptMessage& message)> block) {
        didReceiveScriptMessageBlock_ = std::move(block);
    }
    // The page's script bridge; made when the view loads.
    const std::shared_ptr<PXMWKCorrespondenceHandler>& messageHandler() const { return messageHandler_; }

    void loadUrl(const std::string& url, const std::optional<std::string>& title);

    // ViewController overrides:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // BackButtonHandlerProtocol: back goes back in the page history first.
    bool navigationShouldPopOnBackButton() override;

    // host::WebViewNavigationDelegate overrides:
    host::NavigationActionPolicy decidePolicyForNavigationAction(host::WebView& webView,
                                                                  const host::NavigationAction& action) override;
    void didFinishNavigation(host::WebView& webView) override;
    void didFailNavigation(host::WebView& webView, const host::WebNavigationError& error) override;
    void webContentProcessDidTerminate(host::WebView& webView) override;

    // host::WebViewUIDelegate overrides:
    void runJavaScriptAlertPanel(host::WebView& webView, const std::string& message,
                                 std::function<void()> completion) override;
    void runJavaScriptConfirmPanel(host::WebView& webView, const std::string& message,
                                   std::function<void(bool confirmed)> completion) override;
    void runJavaScriptTextInputPanel(host::WebView& webView, const std::string& prompt, const std::string& defaultText,
                                     std::function<void(std::optional<std::string>)> completion) override;

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCurrentAccountChanged() override;

    // The script text of a page-function call with one text argument, as a
    // template literal: "name(`text`)" with "\", "`" and "${" escaped.
    static std::string pageFunctionCall(const std::string& name, const std::string& text);

private:
    void p_setTitle(const std::optional<std::string>& title);
    std::optional<std::string> p_currentTitle() const;
    void p_setupUserAgent();
    void p_observeWebView();
    void p_addCloseItem();
    void p_releaseProgressView();
    void p_onLoginChanged();
    void p_setupMessageHandler();
    // The page's "close": out of its stack without animation; a page that
    // is the whole of a presented stack takes the stack along.
    void p_closeFromPage();
    void p_didReceiveScriptMessage(const host::ScriptMessage& message);

    std::optional<std::string> url_;
    std::optional<std::string> htmlString_;
    std::shared_ptr<host::WebView> webView_;
    std::shared_ptr<ui::ProgressView> progressView_;
    bool showClose_ = false;
    std::optional<ui::Color> savedNavigationbarTintColor_;
    std::function<void()> onPageCloseBlock_;
    std::function<void(const host::ScriptMessage&)> didReceiveScriptMessageBlock_;
    std::shared_ptr<PXMWKCorrespondenceHandler> messageHandler_;
    int observerKey_ = 0;
    core::NotificationCenter::Token loginObserver_;
};
