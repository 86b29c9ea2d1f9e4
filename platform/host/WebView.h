#pragma once

#include "host/WebEngine.h"
#include "host/WebEngineClient.h"
#include "host/WebRequest.h"
#include "host/WebViewProperty.h"
#include "ui/event/Responder.h"
#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

class WebViewNavigationDelegate;
class WebViewUIDelegate;

// A view that shows web pages. In a window, the host puts a real browser
// view (WebKit) over the view's frame; headless, the web view shows nothing
// but keeps its state (the address asked for, the handlers registered) and
// its engine records what it was asked (InertWebEngine).
//
// Pages talk to the app through named script message handlers: a page posts
// with window.webkit.messageHandlers.<name>.postMessage(body) and the
// handler receives the body as JSON with the origin of the frame that posted
// it. The app answers by evaluating scripts in the page.
//
// Certificates are checked by the engine's default rules; nothing here can
// turn that off.
class WebView : public ui::View, public ui::Responder, private WebEngineClient {
public:
    using EvaluationCompletion = WebEngine::EvaluationCompletion;
    using ScriptMessageHandler = std::function<void(const ScriptMessage& message)>;
    using PropertyObserver = std::function<void(WebView& webView, WebViewProperty property)>;
    // Makes the engine of each new web view.
    using EngineFactory = std::function<std::unique_ptr<WebEngine>(WebEngineClient& client)>;

    WebView();
    explicit WebView(const ui::Rect& frame);
    ~WebView() override;

    // The engine that web views made from now on get; an empty factory
    // returns to the inert engine. The window host sets WebKit's.
    static void setEngineFactory(EngineFactory factory);
    WebEngine& engine() { return *engine_; }
    const WebEngine& engine() const { return *engine_; }

    // Loading
    void loadRequest(const WebRequest& request);
    // HTML text, with the address that its relative links and its origin
    // come from; none gives a page of no origin.
    void loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL);
    void reload();
    void stopLoading();
    void goBack();
    void goForward();

    // State, as the engine last reported it.
    const std::optional<std::string>& url() const { return url_; }
    const std::string& title() const { return title_; }
    bool isLoading() const { return loading_; }
    // From 0 to 1 while a page loads.
    double estimatedProgress() const { return estimatedProgress_; }
    bool canGoBack() const { return canGoBack_; }
    bool canGoForward() const { return canGoForward_; }

    // Calls observer after each change of a property; answers a key for
    // removeObserver.
    int addObserver(PropertyObserver observer);
    void removeObserver(int key);

    // Scripts
    void evaluateJavaScript(const std::string& script, EvaluationCompletion completion = {});
    // Answers false, keeping the handler there, when the name is taken.
    bool addScriptMessageHandler(const std::string& name, ScriptMessageHandler handler);
    void removeScriptMessageHandler(const std::string& name);
    void removeAllScriptMessageHandlers();
    bool hasScriptMessageHandler(const std::string& name) const { return handlers_.contains(name); }

    // Delegates, held weakly.
    std::shared_ptr<WebViewNavigationDelegate> navigationDelegate() const { return navigationDelegate_.lock(); }
    void setNavigationDelegate(const std::shared_ptr<WebViewNavigationDelegate>& delegate);
    std::shared_ptr<WebViewUIDelegate> uiDelegate() const { return uiDelegate_.lock(); }
    void setUIDelegate(const std::shared_ptr<WebViewUIDelegate>& delegate);

    // The user agent: customUserAgent when not empty, else the engine's own
    // followed by applicationNameForUserAgent.
    const std::string& customUserAgent() const { return customUserAgent_; }
    void setCustomUserAgent(const std::string& userAgent);
    const std::string& applicationNameForUserAgent() const { return applicationName_; }
    void setApplicationNameForUserAgent(const std::string& name);

    // A text the page shows, in the web view's points.
    struct PageText {
        std::string text;
        ui::Rect frame;
    };
    // Looks at the page again (see WebEngine::lookAtPage), unless a look is
    // on its way; looked runs when the look has arrived. Until the next look
    // the web view keeps the page's texts and draws its picture under the
    // browser view the window places over it, so that a picture of the
    // screen taken from the tree shows the page as the window does.
    void lookAtPage(std::function<void()> looked = {});
    // Forgets the texts of the last look (the picture stays until the next
    // one); a look on its way is dropped when it arrives.
    void forgetPageLook();
    bool isLookingAtPage() const { return lookInFlight_; }
    const std::vector<PageText>& pageTexts() const { return pageTexts_; }
    const ui::ImagePtr& pagePicture() const { return pagePicture_; }

    // A touch that ends where it began, inside the page, clicks what the page
    // shows there. In a window a person's clicks reach the browser view
    // directly; taps through the toolkit's touch path come here.
    void touchesBegan(const ui::TouchSet& touches, const ui::Event& event) override;
    void touchesEnded(const ui::TouchSet& touches, const ui::Event& event) override;
    void draw(ui::GraphicsContext& context, const ui::Rect& rect) override;

    // An opaque web view paints white under the page; a transparent one
    // shows its own background colour (and the views beneath) through the
    // parts of the page that paint nothing.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque);

private:
    // WebEngineClient
    void engineDidChangeURL(const std::string& url) override;
    void engineDidChangeTitle(const std::string& title) override;
    void engineDidChangeLoading(bool loading) override;
    void engineDidChangeProgress(double progress) override;
    void engineDidChangeHistory(bool canGoBack, bool canGoForward) override;
    NavigationActionPolicy engineDecidePolicy(const NavigationAction& action) override;
    void engineDidStartNavigation() override;
    void engineDidCommitNavigation() override;
    void engineDidFinishNavigation() override;
    void engineDidFailNavigation(const WebNavigationError& error, bool provisional) override;
    void engineWebContentProcessDidTerminate() override;
    void engineDidReceiveScriptMessage(const ScriptMessage& message) override;
    void engineRunAlert(const std::string& message, std::function<void()> completion) override;
    void engineRunConfirm(const std::string& message, std::function<void(bool)> completion) override;
    void engineRunPrompt(const std::string& prompt, const std::string& defaultText,
                         std::function<void(std::optional<std::string>)> completion) override;

    void notify(WebViewProperty property);
    void tookLook(WebPageLook look);
    // CSS pixels of the page per point of the view.
    double pageScale() const;

    std::unique_ptr<WebEngine> engine_;
    std::optional<std::string> url_;
    std::string title_;
    bool loading_ = false;
    double estimatedProgress_ = 0;
    bool canGoBack_ = false;
    bool canGoForward_ = false;
    std::vector<std::pair<int, PropertyObserver>> observers_;
    int nextObserverKey_ = 1;
    std::map<std::string, ScriptMessageHandler> handlers_;
    std::weak_ptr<WebViewNavigationDelegate> navigationDelegate_;
    std::weak_ptr<WebViewUIDelegate> uiDelegate_;
    std::string customUserAgent_;
    std::string applicationName_;
    bool opaque_ = true;
    bool lookInFlight_ = false;
    // The look on its way was asked for before the last forgetPageLook.
    bool lookForgotten_ = false;
    std::vector<std::function<void()>> lookWaiters_;
    std::vector<PageText> pageTexts_;
    ui::ImagePtr pagePicture_;
    double viewportWidth_ = 0;
    std::optional<ui::Point> touchStart_;
};

}  // namespace host
