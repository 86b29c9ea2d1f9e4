/*
 * Shows a web page or a piece of HTML on a screen and connects it to the script bridge. The
 * factories record an address or an HTML text; viewDidLoad builds the web view, bridge, observers
 * and progress bar and starts the load, and loadUrl can replace the address later. The bridge's
 * names are registered when the screen appears and removed when it disappears. Sign-in and account
 * changes are pushed into the page as script calls, with real values only if the engine reports an
 * accepted origin. Navigations go through decidePolicyForNavigationAction, which applies the same
 * address rule as loadUrl.
 */
#include "Util/Webview/PXMWebViewVC.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/ConstraintMaker+Extension.h"
#include "Extension/NSObject+JSON.h"
#include "Extension/NSString+Base64.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Webview/PXMTrustedWebOrigin.h"
#include "Util/Webview/PXMWebAddress.h"
#include "Util/Webview/PXMWKCorrespondenceHandler.h"
#include "core/Log.h"
#include "core/Url.h"
#include "core/WeakSelf.h"
#include "host/WebView.h"
#include "ui/controller/AlertAction.h"
#include "ui/controller/AlertController.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/ProgressView.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"

#include <array>
#include <string_view>

namespace {

// Addresses handed to the system (a phone call, mail, the app store, payment
// apps) instead of loading in the page, when something can open them.
constexpr std::array<std::string_view, 11> kSystemPrefixes = {
    "tel",
    "mailto",
    "itms-appss://itunes.apple.com",
    "itms-apps://itunes.apple.com",
    "itms-appss://apps.apple.com",
    "itms-apps://apps.apple.com",
    "paytmmp://upi",
    "phonepe://upi",
    "gpay://upi",
    "mobikwik://upi",
    "upi://pay",
};

constexpr const char* kCloseImage = "xmark";
constexpr const char* kWebPageLogTag = "web-page";

// Nullopt means that the parameters or this name are missing. A value that cannot be URL-decoded
// is returned as it came.
std::optional<std::string> decodedParm(const std::optional<PXMWebViewVC::QueryDic>& parms, const char* name) {
    if (!parms) return std::nullopt;
    const auto found = parms->find(name);
    if (found == parms->end()) return std::nullopt;
    return zt_stringByURLDecode(found->second).value_or(found->second);
}

// The kind of address only: the address itself may carry a secret.
void logRefusedAddress(const std::string& address) {
    const auto url = core::Url::parse(address);
    const std::string scheme = url && url->scheme() ? *url->scheme() : "(none)";
    core::Log::warning(kWebPageLogTag, "the web page loads https addresses only; one of scheme " + scheme +
                                           " was refused");
}

}  // namespace

// Builds the screen from link parameters: "url" wins over "html", and with neither the
// missing-page text is shown. Returns null for an address that may not be loaded, so callers must
// test the result.
std::shared_ptr<PXMWebViewVC> PXMWebViewVC::instanceWithParms(const std::optional<QueryDic>& parms) {
    const std::string rawUrl = parms && parms->contains("url") ? parms->at("url") : "";
    const std::string url = decodedParm(parms, "url").value_or("");
    const auto title = decodedParm(parms, "title");
    const std::string html = decodedParm(parms, "html").value_or("");
    if (!url.empty()) {
        // Decoding can spoil an address that was not encoded as a whole. The decoded form is used
        // if it parses; if only the raw form parses, that one is taken; if neither does, the
        // decoded form goes on to be refused below.
        const std::string& address = core::Url::parse(url) || !core::Url::parse(rawUrl) ? url : rawUrl;
        if (!PXMWebAddress::isLoadable(address)) {
            logRefusedAddress(address);
            return nullptr;
        }
        return create(address, title);
    }
    if (!html.empty()) return createWithHtml(html, title);
    return createWithHtml(kMissingPageHtml, title);
}

// Does not check the address; loadUrl does so once the view loads and then shows the missing-page
// text instead of returning null.
std::shared_ptr<PXMWebViewVC> PXMWebViewVC::create(const std::string& url, const std::optional<std::string>& title) {
    return std::make_shared<PXMWebViewVC>(Key{}, url, std::nullopt, title);
}

std::shared_ptr<PXMWebViewVC> PXMWebViewVC::createWithHtml(const std::string& html,
                                                           const std::optional<std::string>& title) {
    return std::make_shared<PXMWebViewVC>(Key{}, std::nullopt, html, title);
}

PXMWebViewVC::PXMWebViewVC(Key, std::optional<std::string> url, std::optional<std::string> html,
                           const std::optional<std::string>& title)
    : url_(std::move(url)), htmlString_(std::move(html)) {
    // No navigation controller contains the screen during construction, so the title is stored on
    // the controller itself.
    p_setTitle(title);
}

PXMWebViewVC::~PXMWebViewVC() {
    // The web view exists only if the view was ever loaded.
    if (webView_) webView_->removeObserver(observerKey_);
    p_releaseProgressView();
    PXMMetaTraderACTManager::shardManager().removeDelegate(this);
    // Runs when the object is destroyed, not when the screen disappears. Weak pointers to this
    // page have expired by then, so the block cannot reach the page through them.
    if (onPageCloseBlock_) onPageCloseBlock_();
}

// The title has two homes: the navigation item while the screen is in a navigation controller,
// otherwise the controller's own title. p_currentTitle reads by the same rule, so the two must
// change together.
void PXMWebViewVC::p_setTitle(const std::optional<std::string>& title) {
    if (navigationController()) {
        navigationItem()->setTitle(title);
    } else {
        setTitle(title);
    }
}

std::optional<std::string> PXMWebViewVC::p_currentTitle() const {
    return navigationController() ? navigationItem()->title() : title();
}

void PXMWebViewVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    const auto& theme = PXMThemeManager::sharedManager();
    webView_ = std::make_shared<host::WebView>();
    const auto self = std::static_pointer_cast<PXMWebViewVC>(shared_from_this());
    webView_->setNavigationDelegate(self);
    webView_->setUIDelegate(self);
    webView_->setBackgroundColor(theme.backgroundColor);
    webView_->setOpaque(false);
    // The web view must exist before this and the next call, as both use it: one to ask for its
    // user agent, the other to create the bridge around it.
    p_setupUserAgent();
    p_setupMessageHandler();

    pxm_addChildView(*view(), webView_);
    p_observeWebView();
    // Added after the web view so that it lies on top of it; the other way round the page would
    // cover the bar.
    progressView_ = std::make_shared<ui::ProgressView>();
    progressView_->setProgressTintColor(theme.mainColor);
    pxm_addChildView(*view(), progressView_);

    // The observer and the progress bar are in place by now, so the first load already reports its
    // title and progress. The current title is handed back because loadUrl replaces the title with
    // whatever it is given.
    if (url_) {
        loadUrl(*url_, p_currentTitle());
    } else if (htmlString_ && !htmlString_->empty()) {
        webView_->loadHTMLString(*htmlString_, std::nullopt);
    }

    // Both views are already children of the screen's view here, which constraints relating them
    // to that view depend on.
    pxm_createMasonries(*webView_, [this](ui::ConstraintMaker& make) {
        pxm_left(make).equalTo(*view());
        pxm_right(make).equalTo(*view());
        pxm_top(make).equalTo(*view());
        pxm_bottom(make).equalTo(*view());
    });
    pxm_createMasonries(*progressView_, [this](ui::ConstraintMaker& make) {
        pxm_left(make).equalTo(*view());
        pxm_right(make).equalTo(*view());
        pxm_top(make).equalTo(*view());
        pxm_height(make).equalTo(kProgressBarHeight);
    });

    const std::weak_ptr<PXMWebViewVC> weakSelf = self;
    loginObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr, [weakSelf](const core::Notification&) {
            if (const auto page = weakSelf.lock()) page->p_onLoginChanged();
        });
    // Undone in the destructor; from here on account changes reach
    // onMTAccountManagerCurrentAccountChanged.
    PXMMetaTraderACTManager::shardManager().addDelegate(self);
    if (showClose_) p_addCloseItem();
}

// The engine's own user agent is known only through a script whose result arrives in a callback.
// The app's suffix and version are appended to it, so the page keeps seeing the engine's text in
// front. If the web view is gone or the result is no string, the user agent stays unchanged.
void PXMWebViewVC::p_setupUserAgent() {
    const std::weak_ptr<host::WebView> weakWebView = webView_;
    webView_->evaluateJavaScript("navigator.userAgent", [weakWebView](const nlohmann::json& result,
                                                                      const std::optional<std::string>&) {
        const auto webView = weakWebView.lock();
        if (!webView || !result.is_string()) return;
        webView->setCustomUserAgent(result.get<std::string>() + " " + kUserAgentSuffix +
                                    PXMSystemProfile::appVersion());
    });
}

void PXMWebViewVC::p_setupMessageHandler() {
    const auto weakSelf = core::weakSelf(this);
    // The page owns the bridge and the bridge stores both closures, so they capture the page
    // weakly; a strong capture would keep the two alive for good.
    messageHandler_ = PXMWKCorrespondenceHandler::create(
        webView_,
        [weakSelf](const host::ScriptMessage& message) {
            if (const auto page = weakSelf.lock()) page->p_didReceiveScriptMessage(message);
        },
        shared_from_this());
    // "close" works also when the page is not on top.
    messageHandler_->setOnCloseWebViewBlock([weakSelf] {
        // The locked pointer also keeps the page alive until p_closeFromPage returns, even when
        // the stack drops its last other reference there.
        if (const auto page = weakSelf.lock()) page->p_closeFromPage();
    });
}

void PXMWebViewVC::p_closeFromPage() {
    // Stops further messages first, so that a page posting "close" repeatedly does not start
    // another closing.
    messageHandler_->removeAllScripsMessageHandler();
    const auto stack = navigationController();
    if (!stack) return;
    auto controllers = stack->viewControllers();
    // Removes this page wherever it lies in the stack: home, page, detail becomes home, detail,
    // and the screen on top stays. Popping would remove the top screen instead.
    std::erase(controllers, shared_from_this());
    if (!controllers.empty()) {
        stack->setViewControllers(std::move(controllers), false);
        return;
    }
    // An empty stack would leave a bare bar on screen: the stack that was
    // opened for the page goes with it; a stack the app keeps (a tab's) stays.
    if (stack->presentingViewController()) {
        stack->dismissViewController(false);
    } else {
        core::Log::warning("PXMWebViewVC", "a page at the root of its stack stays open");
    }
}

void PXMWebViewVC::p_didReceiveScriptMessage(const host::ScriptMessage& message) {
    // The bridge only queues its handler, so the block below sees the message before the handler
    // has acted on it. The block is called for each message, including names the bridge ignores.
    messageHandler_->handleMessageScirptMessage(message);
    if (didReceiveScriptMessageBlock_) didReceiveScriptMessageBlock_(message);
}

void PXMWebViewVC::p_observeWebView() {
    const auto weakSelf = core::weakSelf(this);
    observerKey_ = webView_->addObserver([weakSelf](host::WebView& webView, host::WebViewProperty property) {
        const auto page = weakSelf.lock();
        if (!page) return;
        switch (property) {
        case host::WebViewProperty::title:
            page->p_setTitle(webView.title());
            break;
        case host::WebViewProperty::estimatedProgress:
            // The bar is released when the first navigation finishes or fails, so this is null for
            // later loads and their progress is not shown.
            if (const auto& bar = page->progressView_) {
                const double progress = webView.estimatedProgress();
                // At 1 the bar is hidden and put back to 0 without animation; at 0.4, for example,
                // it is visible and moves there animated.
                bar->setHidden(progress >= 1);
                bar->setProgress(progress >= 1 ? 0 : progress, progress < 1);
            }
            break;
        case host::WebViewProperty::canGoBack:
            if (const auto stack = page->navigationController()) {
                // While the page has history, the full-screen swipe that pops the screen is off,
                // in line with the back button, which then goes back within the page.
                stack->setFullScreenPopGestureEnabled(!webView.canGoBack());
            }
            break;
        default:
            break;
        }
    });
}

// Adds a close button beside the back button. It pops the whole screen at once, while the back
// button first walks through the page's history.
void PXMWebViewVC::p_addCloseItem() {
    const auto weakSelf = core::weakSelf(this);
    auto close =
        std::make_shared<ui::BarButtonItem>(ui::Image::named(kCloseImage), ui::BarButtonItemStyle::plain, [weakSelf] {
            const auto page = weakSelf.lock();
            if (const auto stack = page ? page->navigationController() : nullptr) stack->popViewController(true);
        });
    navigationItem()->setLeftBarButtonItems({close});
    navigationItem()->setLeftItemsSupplementBackButton(true);
    showClose_ = false;
}

void PXMWebViewVC::loadUrl(const std::string& url, const std::optional<std::string>& title) {
    p_setTitle(title);
    // When called from viewDidLoad, url refers to the text held by url_ itself; assigning a string
    // to itself leaves it intact.
    url_ = url;
    // Before the view is loaded only the title and address are recorded, and viewDidLoad starts
    // the load with them.
    if (!webView_) return;
    // An address the app was handed from outside (a payment page, say) that
    // is no web address of the allowed kinds shows the missing-page text.
    if (!PXMWebAddress::isLoadable(url)) {
        logRefusedAddress(url);
        webView_->loadHTMLString(kMissingPageHtml, std::nullopt);
        return;
    }
    host::WebRequest request;
    request.url = url;
    // Asks for a fresh copy from the server rather than one cached on the device.
    request.ignoresLocalCache = true;
    request.timeoutInterval = kLoadTimeoutSeconds;
    webView_->loadRequest(request);
}

void PXMWebViewVC::viewWillAppear(bool animated) {
    PXMBaseVC::viewWillAppear(animated);
    view()->setNeedsUpdateConstraints();
    if (const auto stack = navigationController()) {
        // Kept so that viewWillDisappear can give the bar its colour back, since the stack's other
        // screens share the same bar.
        savedNavigationbarTintColor_ = stack->navigationBar()->barTintColor();
    }
    if (messageHandler_) messageHandler_->addAllScripsMessagHandle();
}

void PXMWebViewVC::viewWillDisappear(bool animated) {
    PXMBaseVC::viewWillDisappear(animated);
    if (const auto stack = navigationController())
        stack->navigationBar()->setBarTintColor(savedNavigationbarTintColor_);
    // Messages delivered earlier are already queued in the bridge and still run; only new ones
    // stop.
    if (messageHandler_) messageHandler_->removeAllScripsMessageHandler();
}

// Returns false in both cases because it does the work itself: it goes back in the page's history
// or, if there is none, puts the keyboard away and pops the screen. Returning true as well would
// ask the caller for a second pop.
bool PXMWebViewVC::navigationShouldPopOnBackButton() {
    if (webView_ && webView_->canGoBack()) {
        webView_->goBack();
        return false;
    }
    ui::FirstResponder::endEditing(*view(), true);
    if (const auto stack = navigationController()) stack->popViewController(true);
    return false;
}

host::NavigationActionPolicy PXMWebViewVC::decidePolicyForNavigationAction(host::WebView&,
                                                                            const host::NavigationAction& action) {
    for (const auto prefix : kSystemPrefixes) {
        // When nothing opens the address, the loop goes on and the check below decides. A "tel:"
        // or "mailto:" address is not loadable, so the navigation is cancelled either way.
        if (action.url.starts_with(prefix) && CommonKit::openUrl(action.url)) return host::NavigationActionPolicy::cancel;
    }
    // The page may go, and load frames, only where its first address could:
    // not to plain http elsewhere, nor to any other scheme the engine takes.
    // An empty frame is no address at all.
    const bool emptyFrame = action.url == "about:blank" || action.url == "about:srcdoc";
    return emptyFrame || PXMWebAddress::isLoadable(action.url) ? host::NavigationActionPolicy::allow
                                                               : host::NavigationActionPolicy::cancel;
}

void PXMWebViewVC::didFinishNavigation(host::WebView&) { p_releaseProgressView(); }

void PXMWebViewVC::didFailNavigation(host::WebView&, const host::WebNavigationError&) {
    p_releaseProgressView();
    dismissPageLoadView(*view());
}

// The engine's content process has ended and the page with it, so the page is loaded again.
void PXMWebViewVC::webContentProcessDidTerminate(host::WebView& webView) { webView.reload(); }

// Called after a finished or failed navigation and from the destructor; the null test makes
// repeated calls harmless.
void PXMWebViewVC::p_releaseProgressView() {
    if (!progressView_) return;
    progressView_->setHidden(true);
    progressView_->removeFromSuperview();
    progressView_.reset();
}

// The page's alert() call ends with completion, so the button must call it. With just this one
// button, no choice leaves the script without its answer.
void PXMWebViewVC::runJavaScriptAlertPanel(host::WebView&, const std::string& message,
                                           std::function<void()> completion) {
    auto alert = std::make_shared<ui::AlertController>(std::nullopt, message, ui::AlertControllerStyle::alert);
    alert->addAction(std::make_shared<ui::AlertAction>(BundleEx::localized("Btn_IKnow"), ui::AlertActionStyle::cancel,
                                                       [completion](ui::AlertAction&) { completion(); }));
    presentViewController(alert, true);
}

void PXMWebViewVC::runJavaScriptConfirmPanel(host::WebView&, const std::string& message,
                                             std::function<void(bool)> completion) {
    auto alert = std::make_shared<ui::AlertController>(std::nullopt, message, ui::AlertControllerStyle::alert);
    // Each button answers exactly once: cancel gives the script false, confirm gives it true.
    alert->addAction(std::make_shared<ui::AlertAction>(BundleEx::localized("Btn_Cancel"), ui::AlertActionStyle::cancel,
                                                       [completion](ui::AlertAction&) { completion(false); }));
    alert->addAction(std::make_shared<ui::AlertAction>(BundleEx::localized("Btn_Confirm"),
                                                       ui::AlertActionStyle::defaultStyle,
                                                       [completion](ui::AlertAction&) { completion(true); }));
    presentViewController(alert, true);
}

void PXMWebViewVC::runJavaScriptTextInputPanel(host::WebView&, const std::string& prompt,
                                               const std::string& defaultText,
                                               std::function<void(std::optional<std::string>)> completion) {
    auto alert = std::make_shared<ui::AlertController>(std::string(), std::nullopt, ui::AlertControllerStyle::alert);
    alert->addTextField([&](ui::TextField& field) {
        field.setText(defaultText);
        field.setPlaceholder(prompt);
    });
    // The alert owns the action and the action owns its closure, so a strong pointer to the alert
    // here would keep it alive for good.
    const std::weak_ptr<ui::AlertController> weakAlert = alert;
    alert->addAction(std::make_shared<ui::AlertAction>(
        BundleEx::localized("Btn_Confirm"), ui::AlertActionStyle::cancel, [completion, weakAlert](ui::AlertAction&) {
            const auto shown = weakAlert.lock();
            // The single button has the cancel style but delivers the entered text. If the alert
            // or its field is gone, the script gets the empty text; nullopt is never answered.
            completion(shown && !shown->textFields().empty() ? std::optional(shown->textFields().front()->text())
                                                             : std::optional<std::string>(""));
        }));
    presentViewController(alert, true);
}

// Wraps the text in a template literal, which may span lines, and escapes what would end or alter
// it: backslash, backtick and "$" before "{". So "5$" stays as it is while "${x}" becomes "\${x}".
// Escaping backslashes matters for JSON, where the engine would otherwise consume a "\n" meant for
// the page's parser. The name is inserted unchanged.
std::string PXMWebViewVC::pageFunctionCall(const std::string& name, const std::string& text) {
    std::string literal;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == '`' || (c == '$' && i + 1 < text.size() && text[i + 1] == '{')) literal += '\\';
        literal += c;
    }
    return name + "(`" + literal + "`)";
}

void PXMWebViewVC::p_onLoginChanged() {
    if (!webView_) return;
    const auto& session = PXMUserManager::sharedManager();
    // The engine's own record of the page shown decides, not the address asked for.
    const bool trusted = PXMTrustedWebOrigin::isTrusted(webView_->url());
    // Signed out and not accepted look the same to the page: both give the empty text.
    // pageFunctionCall passes it as an empty string argument, unlike callText, which would leave
    // the argument out.
    const std::string token = session.isLogin() && trusted ? session.token().value_or("") : "";
    webView_->evaluateJavaScript(pageFunctionCall("onLoginChanged", token));
}

void PXMWebViewVC::onMTAccountManagerCurrentAccountChanged() {
    if (!webView_) return;
    // The account's identity reaches trusted pages only; others learn nothing of it.
    const bool trusted = PXMTrustedWebOrigin::isTrusted(webView_->url());
    const auto account = trusted ? PXMMetaTraderACTManager::shardManager().currentAccount() : std::nullopt;
    const auto object = PXMWKCorrespondenceHandler::accountObject(account);
    // The JSON stands in the script as an object literal, so the page function gets an object
    // here, not a text to parse as in the bridge's callbacks. Without an account, or on another
    // origin, the object has empty texts and false.
    webView_->evaluateJavaScript("onAccountChanged(" + zt_JSONString(object).value_or("{}") + ")");
}
