/*
 * Joins a view to its web engine. Commands go down to the engine; its reports come back through
 * the engineDid and engineRun methods, which store the state, tell observers and ask the delegates
 * or script handlers. The page is shown by looks: lookAtPage asks the engine, tookLook turns the
 * answer into texts and a picture in the view's own units, and draw paints the last picture.
 * Touches take the way back, scaled to CSS pixels and sent on as clicks.
 */
#include "host/WebView.h"

#include "host/InertWebEngine.h"
#include "host/WebViewNavigationDelegate.h"
#include "host/WebViewUIDelegate.h"

#include "ui/event/Touch.h"
#include "ui/graphics/GraphicsContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

namespace {

// A static inside a function exists from its first use, so the factory can be set at any point of
// start-up. While it is empty, views get an inert engine.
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

// The factory is read when a web view is constructed, so a change reaches only views made
// afterwards.
void WebView::setEngineFactory(EngineFactory factory) { engineFactory() = std::move(factory); }

// Loading

void WebView::loadRequest(const WebRequest& request) { engine_->load(request); }

void WebView::loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) {
    engine_->loadHTMLString(html, baseURL);
}

void WebView::reload() { engine_->reload(); }

void WebView::stopLoading() { engine_->stopLoading(); }

void WebView::goBack() {
    // Goes by the history the engine last reported; with nothing to go back to, the call is
    // dropped.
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

// Takes the key that addObserver returned; an unknown key removes nothing.
void WebView::removeObserver(int key) {
    std::erase_if(observers_, [key](const auto& entry) { return entry.first == key; });
}

void WebView::notify(WebViewProperty property) {
    const auto keepAlive = weak_from_this().lock();
    // A copy: observers may add or remove observers while they are told.
    const auto observers = observers_;
    // Because the round runs over the copy, an observer removed during it is still told this time,
    // and one added during it waits for the next change.
    for (const auto& [key, observer] : observers) observer(*this, property);
}

// Scripts

void WebView::evaluateJavaScript(const std::string& script, EvaluationCompletion completion) {
    // Calling an empty std::function throws, so the engine is given one that does nothing.
    if (!completion) completion = [](const nlohmann::json&, const std::optional<std::string>&) {};
    engine_->evaluateJavaScript(script, std::move(completion));
}

bool WebView::addScriptMessageHandler(const std::string& name, ScriptMessageHandler handler) {
    // The first handler under a name stays: a second is refused, and the engine is not told of the
    // name twice.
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
    // A moved-from map may hold anything, so it is emptied explicitly. This comes before the
    // engine is called, so no handler is found from then on.
    handlers_.clear();
    for (const auto& [name, handler] : handlers) engine_->removeScriptMessageHandler(name);
}

// Looking at the page

void WebView::lookAtPage(std::function<void()> looked) {
    // Requests made while a look is under way share it: the callback joins the waiters and no
    // second look is started. An empty callback just asks for a fresh look.
    if (looked) lookWaiters_.push_back(std::move(looked));
    if (lookInFlight_) return;
    lookInFlight_ = true;
    lookForgotten_ = false;
    std::weak_ptr<ui::View> weak = weak_from_this();
    // The answer comes later, when the view may be gone. The weak pointer does not prolong its
    // life, and the locked one holds it while the look is taken in.
    engine_->lookAtPage([weak](WebPageLook look) {
        if (const auto self = std::static_pointer_cast<WebView>(weak.lock())) self->tookLook(std::move(look));
    });
}

// Drops the texts and the viewport width but keeps the picture, so draw still has something to
// paint until the next look.
void WebView::forgetPageLook() {
    pageTexts_.clear();
    viewportWidth_ = 0;
    // Only a look already under way can bring outdated news; with none, there is nothing to
    // disregard later.
    lookForgotten_ = lookInFlight_;
}

void WebView::tookLook(WebPageLook look) {
    // Must be cleared first, or the lookAtPage call below would take the old look for one still
    // running and return.
    lookInFlight_ = false;
    if (lookForgotten_) {
        // Asked before the page may have changed: look again.
        lookForgotten_ = false;
        // The waiters stay in the list and are called after the new look. With nobody waiting, no
        // further look is made.
        if (!lookWaiters_.empty()) lookAtPage();
        return;
    }
    // Has to be set before pageScale() is called, which reads it.
    viewportWidth_ = look.viewportWidth;
    const double scale = pageScale();
    pageTexts_.clear();
    for (const auto& text : look.texts) {
        // From CSS pixels to the view's units: with a viewport of 980 in a view 490 wide the scale
        // is 2, and a text at x = 100 lands at 50.
        pageTexts_.push_back({text.text, {text.x / scale, text.y / scale, text.width / scale, text.height / scale}});
    }
    // A page that could not be pictured (its browser view off screen) keeps
    // the picture it had.
    if (look.pictureWidth > 0 && look.pictureHeight > 0 && bounds().width() > 0) {
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            look.picturePixels.data(), CAIRO_FORMAT_ARGB32, look.pictureWidth, look.pictureHeight,
            look.pictureWidth * 4);
        // The second value is picture pixels per unit of the view's width: 800 pixels across a
        // view of 400 give 2.
        pagePicture_ = ui::Image::fromSurface(surface, look.pictureWidth / bounds().width());
        cairo_surface_destroy(surface);
    }
    setNeedsDisplay();
    // The list is taken out before anyone is called, so a waiter that asks for another look joins
    // a new round instead of changing the list being walked.
    const auto waiters = std::move(lookWaiters_);
    lookWaiters_.clear();
    for (const auto& waiter : waiters) waiter();
}

// CSS pixels per unit of the view. It is 1 while no look has given a viewport width or the view
// has no width, so callers can divide by it.
double WebView::pageScale() const {
    const double width = bounds().width();
    return viewportWidth_ > 0 && width > 0 ? viewportWidth_ / width : 1;
}

void WebView::draw(ui::GraphicsContext& context, const ui::Rect&) {
    if (pagePicture_) context.drawImage(*pagePicture_, bounds());
}

void WebView::touchesBegan(const ui::TouchSet& touches, const ui::Event&) {
    // Only the first touch of the set is followed; its start is what touchesEnded measures from.
    touchStart_ = touches.empty() ? std::nullopt : std::optional(touches.front()->locationInView(this));
}

void WebView::touchesEnded(const ui::TouchSet& touches, const ui::Event&) {
    // Taking the start out means one beginning gives at most one click.
    const auto start = std::exchange(touchStart_, std::nullopt);
    if (!start || touches.empty()) return;
    // A finger that moved was not a click.
    constexpr double kClickSlop = 10;
    const ui::Point end = touches.front()->locationInView(this);
    // The distance is measured in a straight line and the limit still counts as a click: 6 across
    // and 8 down make exactly 10 and pass. The finger must also lift inside the view.
    if (std::hypot(end.x - start->x, end.y - start->y) > kClickSlop || !pointInside(end)) return;
    const double scale = pageScale();
    // The reverse of the division in tookLook: at scale 2, a tap at x = 50 clicks at CSS pixel
    // 100.
    engine_->clickAt(end.x * scale, end.y * scale);
}

// Delegates and settings

void WebView::setNavigationDelegate(const std::shared_ptr<WebViewNavigationDelegate>& delegate) {
    navigationDelegate_ = delegate;
}

void WebView::setUIDelegate(const std::shared_ptr<WebViewUIDelegate>& delegate) { uiDelegate_ = delegate; }

void WebView::setCustomUserAgent(const std::string& userAgent) {
    customUserAgent_ = userAgent;
    // The engine's setter takes both parts at once, so the application name goes along unchanged,
    // and likewise the custom agent in the method below.
    engine_->setUserAgent(customUserAgent_, applicationName_);
}

void WebView::setApplicationNameForUserAgent(const std::string& name) {
    applicationName_ = name;
    engine_->setUserAgent(customUserAgent_, applicationName_);
}

void WebView::setOpaque(bool opaque) {
    opaque_ = opaque;
    // White stands behind an opaque view's page; otherwise the colour is clear, so the engine puts
    // no colour of its own behind a transparent page.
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
    // Observers read a fraction from 0 to 1, whatever the engine reports: 1.2 is stored as 1.
    estimatedProgress_ = std::clamp(progress, 0.0, 1.0);
    notify(WebViewProperty::estimatedProgress);
}

void WebView::engineDidChangeHistory(bool canGoBack, bool canGoForward) {
    // Unlike the reports above, which notify each time, this one tells observers only of a flag
    // that differs from the stored one.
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
    // Without a delegate every navigation is allowed.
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
    // The delegate has a separate method for each case, so it can tell a page that never began to
    // arrive from one that broke off.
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
    // A message whose name has no handler, for example one removed in the meantime, is dropped.
    if (found == handlers_.end()) return;
    // A copy: the handler may remove itself.
    const ScriptMessageHandler handler = found->second;
    handler(message);
}

void WebView::engineRunAlert(const std::string& message, std::function<void()> completion) {
    const auto keepAlive = weak_from_this().lock();
    const auto delegate = uiDelegate();
    // The page's script waits for its dialog, so the completion has to run even when nobody can
    // show one. An alert counts as dismissed and, in the methods below, a confirm as declined and
    // a prompt as cancelled. With a delegate, the duty to call the completion passes to it.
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
    // Page scripts can tell a cancelled prompt from an empty answer, so this is nullopt and not an
    // empty string or the default text.
    if (!delegate) return completion(std::nullopt);
    delegate->runJavaScriptTextInputPanel(*this, prompt, defaultText, std::move(completion));
}

}  // namespace host
