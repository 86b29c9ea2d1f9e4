#include "host/WebView.h"

#include "host/InertWebEngine.h"
#include "host/WebViewNavigationDelegate.h"
#include "host/WebViewUIDelegate.h"

#include <algorithm>

namespace host {

namespace {

WebView::EngineFactory& engineFactory() {
    static WebView::EngineFactory factory;
    return factory;
}

std::unique_ptr<WebEngine> makeEngine(WebEngineClient& client) {
    if (const auto& factory = engineFactory()) return factory(client);
    return std::make_unique<InertWebEngine>(client);
}

}  // namespace

WebView::WebView() : engine_(makeEngine(*this)) {}

WebView::WebView(const ui::Rect& frame) : ui::View(frame), engine_(makeEngine(*this)) {}

WebView::~WebView() = default;

void WebView::setEngineFactory(EngineFactory factory) { engineFactory() = std::move(factory); }

// Loading

void WebView::loadRequest(const WebRequest& request) { engine_->load(request); }

void WebView::loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) {
    engine_->loadHTMLString(html, baseURL);
}

void WebView::reload() { engine_->reload(); }

void WebView::stopLoading() { engine_->stopLoading(); }

void WebView::goBack() {
    if (canGoBack_) engine_->goBack();
}

void WebView::goForward() {
    if (canGoForward_) engine_->goForward();
}

// Observers

int WebView::addObserver(PropertyObserver observer) {
    const int key = nextObserverKey_++;
    observers_.emplace_back(key, std::move(observer));
    return key;
}

void WebView::removeObserver(int key) {
    std::erase_if(observers_, [key](const auto& entry) { return entry.first == key; });
}

void WebView::notify(WebViewProperty property) {
    const auto keepAlive = weak_from_this().lock();
    // A copy: observers may add or remove observers while they are told.
    const auto observers = observers_;
    for (const auto& [key, observer] : observers) observer(*this, property);
}

// Scripts

void WebView::evaluateJavaScript(const std::string& script, EvaluationCompletion completion) {
    if (!completion) completion = [](const nlohmann::json&, const std::optional<std::string>&) {};
    engine_->evaluateJavaScript(script, std::move(completion));
}

bool WebView::addScriptMessageHandler(const std::string& name, ScriptMessageHandler handler) {
    if (name.empty() || handlers_.contains(name)) return false;
    handlers_.emplace(name, std::move(handler));
    engine_->addScriptMessageHandler(name);
    return true;
}

void WebView::removeScriptMessageHandler(const std::string& name) {
    if (handlers_.erase(name) > 0) engine_->removeScriptMessageHandler(name);
}

void WebView::removeAllScriptMessageHandlers() {
    const auto handlers = std::move(handlers_);
    handlers_.clear();
    for (const auto& [name, handler] : handlers) engine_->removeScriptMessageHandler(name);
}

// Delegates and settings

void WebView::setNavigationDelegate(const std::shared_ptr<WebViewNavigationDelegate>& delegate) {
    navigationDelegate_ = delegate;
}

void WebView::setUIDelegate(const std::shared_ptr<WebViewUIDelegate>& delegate) { uiDelegate_ = delegate; }

void WebView::setCustomUserAgent(const std::string& userAgent) {
    customUserAgent_ = userAgent;
    engine_->setUserAgent(customUserAgent_, applicationName_);
}

void WebView::setApplicationNameForUserAgent(const std::string& name) {
    applicationName_ = name;
    engine_->setUserAgent(customUserAgent_, applicationName_);
}

void WebView::setOpaque(bool opaque) {
    opaque_ = opaque;
    engine_->setBackgroundColor(opaque ? ui::Color::white() : ui::Color::clear());
}

// What the engine reports. A delegate or handler may let go of the web
// view while it is told something; each report keeps it alive until done.

void WebView::engineDidChangeURL(const std::string& url) {
    url_ = url;
    notify(WebViewProperty::url);
}

void WebView::engineDidChangeTitle(const std::string& title) {
    title_ = title;
    notify(WebViewProperty::title);
}

void WebView::engineDidChangeLoading(bool loading) {
    loading_ = loading;
    notify(WebViewProperty::loading);
}

void WebView::engineDidChangeProgress(double progress) {
    estimatedProgress_ = std::clamp(progress, 0.0, 1.0);
    notify(WebViewProperty::estimatedProgress);
}

void WebView::engineDidChangeHistory(bool canGoBack, bool canGoForward) {
    if (canGoBack != canGoBack_) {
        canGoBack_ = canGoBack;
        notify(WebViewProperty::canGoBack);
    }
    if (canGoForward != canGoForward_) {
        canGoForward_ = canGoForward;
        notify(WebViewProperty::canGoForward);
    }
}

NavigationActionPolicy WebView::engineDecidePolicy(const NavigationAction& action) {
    const auto keepAlive = weak_from_this().lock();
    const auto delegate = navigationDelegate();
    return delegate ? delegate->decidePolicyForNavigationAction(*this, action) : NavigationActionPolicy::allow;
}

void WebView::engineDidStartNavigation() {
    const auto keepAlive = weak_from_this().lock();
    if (const auto delegate = navigationDelegate()) delegate->didStartProvisionalNavigation(*this);
}

void WebView::engineDidCommitNavigation() {
    const auto keepAlive = weak_from_this().lock();
    if (const auto delegate = navigationDelegate()) delegate->didCommitNavigation(*this);
}

void WebView::engineDidFinishNavigation() {
    const auto keepAlive = weak_from_this().lock();
    if (const auto delegate = navigationDelegate()) delegate->didFinishNavigation(*this);
}

void WebView::engineDidFailNavigation(const WebNavigationError& error, bool provisional) {
    const auto keepAlive = weak_from_this().lock();
    const auto delegate = navigationDelegate();
    if (!delegate) return;
    if (provisional) {
        delegate->didFailProvisionalNavigation(*this, error);
    } else {
        delegate->didFailNavigation(*this, error);
    }
}

void WebView::engineWebContentProcessDidTerminate() {
    const auto keepAlive = weak_from_this().lock();
    if (const auto delegate = navigationDelegate()) delegate->webContentProcessDidTerminate(*this);
}

void WebView::engineDidReceiveScriptMessage(const ScriptMessage& message) {
    const auto keepAlive = weak_from_this().lock();
    const auto found = handlers_.find(message.name);
    if (found == handlers_.end()) return;
    // A copy: the handler may remove itself.
    const ScriptMessageHandler handler = found->second;
    handler(message);
}

void WebView::engineRunAlert(const std::string& message, std::function<void()> completion) {
    const auto keepAlive = weak_from_this().lock();
    const auto delegate = uiDelegate();
    if (!delegate) return completion();
    delegate->runJavaScriptAlertPanel(*this, message, std::move(completion));
}

void WebView::engineRunConfirm(const std::string& message, std::function<void(bool)> completion) {
    const auto keepAlive = weak_from_this().lock();
    const auto delegate = uiDelegate();
    if (!delegate) return completion(false);
    delegate->runJavaScriptConfirmPanel(*this, message, std::move(completion));
}

void WebView::engineRunPrompt(const std::string& prompt, const std::string& defaultText,
                              std::function<void(std::optional<std::string>)> completion) {
    const auto keepAlive = weak_from_this().lock();
    const auto delegate = uiDelegate();
    if (!delegate) return completion(std::nullopt);
    delegate->runJavaScriptTextInputPanel(*this, prompt, defaultText, std::move(completion));
}

}  // namespace host
