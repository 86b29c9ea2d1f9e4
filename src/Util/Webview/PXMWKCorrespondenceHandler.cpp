/*
 * Answers script messages from a web page by looking up the message name in one static table and
 * running the member function listed there. handleMessageScirptMessage queues a known message on
 * the main loop; run then drops it unless the entry is harmless or the sender passes
 * isTrustedSender. Handlers read their arguments through PXMScriptMessageBody and mostly reply
 * through doCallBack or doCallBackWithParmsString, which evaluate a function call in the page. The
 * web view and the screen are held weakly and locked at each use, and work that finishes later
 * captures the bridge weakly too.
 */
#include "Util/Webview/PXMWKCorrespondenceHandler.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMQuickDealManager.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Share/UIViewController+Share.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSObject+JSON.h"
#include "Extension/NSString+Extension.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMNetWorkConfig.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Webview/PXMScriptMessageBody.h"
#include "Util/Webview/PXMTrustedWebOrigin.h"
#include "Util/Webview/PXMWebAddress.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "Util/Webview/UIViewController+WebView.h"
#include "Util/PXMPhotoAlbumSaver.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "host/ScriptMessage.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/kit/ImageDownloader.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kThemeName = "LIGHT";
// What the negative button of a page's dialog answers.
constexpr const char* kDialogCancelKey = "cancel";
constexpr const char* kDialogCancelValue = "xxx";

// "#" and the red, green and blue components as two lower-case hexadecimal
// digits each (the fraction of component × 255 dropped).
std::string hexText(const ui::Color& color) {
    // Clamping first keeps the result within 0 to 255, so two digits are enough: 0.5 gives 127.5,
    // cut to 127 and written "7f", and 1.2 is clamped to 1 and written "ff".
    const auto component = [](double value) { return static_cast<int>(std::clamp(value, 0.0, 1.0) * 255); };
    char text[8];
    // The "#", six digits and the terminating null fill the eight characters of the buffer
    // exactly, so a longer format needs a larger buffer.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", component(color.red), component(color.green),
                  component(color.blue));
    return text;
}

}  // namespace

// The handlers capture core::weakSelf(this), which needs the object to be owned by a shared_ptr,
// so instances are made here with make_shared. That call needs a public constructor; the private
// Key parameter keeps other code from naming what it takes.
std::shared_ptr<PXMWKCorrespondenceHandler> PXMWKCorrespondenceHandler::create(
    const std::shared_ptr<host::WebView>& webView, MessageReceiver messageHandler,
    const std::shared_ptr<ui::ViewController>& webviewController) {
    return std::make_shared<PXMWKCorrespondenceHandler>(Key{}, webView, std::move(messageHandler), webviewController);
}

PXMWKCorrespondenceHandler::PXMWKCorrespondenceHandler(Key, const std::shared_ptr<host::WebView>& webView,
                                                       MessageReceiver messageHandler,
                                                       const std::shared_ptr<ui::ViewController>& webviewController)
    : webView_(webView), messageHandler_(std::move(messageHandler)), webViewController_(webviewController) {}

// The single source for registration, lookup and dispatch: an entry added here is registered with
// the web view and handled without further changes. The last value is the harmless flag; true lets
// a page of any origin, and a frame inside it, reach the handler, so it does not suit one that
// reads the session or acts for the user. The table is a function-local static, so pointers to its
// entries stay valid while messages wait in the queue.
const std::vector<PXMWKCorrespondenceHandler::Operation>& PXMWKCorrespondenceHandler::operations() {
    using Self = PXMWKCorrespondenceHandler;
    // The names in the order pages know them.
    static const std::vector<Operation> operations = {
        {"close", &Self::close, false},
        {"getToken", &Self::getToken, false},
        {"getUserInfo", &Self::getUserInfo, false},
        {"openPage", &Self::openPage, false},
        {"showLoading", &Self::showLoading, false},
        {"showLoadingDialog", &Self::showLoading, false},
        {"showDialog", &Self::showDialog, false},
        {"showImages", &Self::ignore, true},
        {"getGeneralHeader", &Self::getGeneralHeader, false},
        {"getGeneralUserAndDeviceInfo", &Self::getGeneralUserAndDeviceInfo, false},
        {"toast", &Self::toast, false},
        {"getTheme", &Self::getTheme, true},
        {"analyseEvent", &Self::analyseEvent, false},
        // The deposit flow reads it through the page's own message block.
        {"rechargeEvent", &Self::ignore, true},
        {"showShareDialog", &Self::showShareDialog, false},
        {"userInfo", &Self::ignore, true},
        {"getPhoto", &Self::ignore, true},
        {"showShareMenu", &Self::showShareMenu, false},
        {"getAppName", &Self::getAppName, true},
        {"isShowTrade", &Self::ignore, true},
        {"enablBackAndForward", &Self::enablBackAndForward, false},
        {"encryptParams", &Self::encryptParams, false},
        {"encryptParamsWithJson", &Self::encryptParamsWithJson, false},
        {"openTradeAccount", &Self::openTradeAccount, false},
        {"saveImage", &Self::saveImage, false},
        {"pending", &Self::quickTradePending, false},
        {"buy", &Self::quickTradeBuy, false},
        {"sell", &Self::quickTradeSell, false},
        {"getThemeColor", &Self::getThemeColor, true},
    };
    return operations;
}

// Built once from the table, so that adding and removing handlers walk the same names and no
// registration is left behind.
const std::vector<std::string>& PXMWKCorrespondenceHandler::bridgeMethodArray() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& operation : operations()) list.emplace_back(operation.name);
        return list;
    }();
    return names;
}

// The match is exact and case-sensitive; null means the bridge does not know the name.
const PXMWKCorrespondenceHandler::Operation* PXMWKCorrespondenceHandler::operationNamed(const std::string& name) {
    for (const auto& operation : operations()) {
        if (name == operation.name) return &operation;
    }
    return nullptr;
}

// PXMWebViewVC calls this when its screen is about to appear and the removal when it is about to
// disappear. The names share one receiver, which tells messages apart by their name.
void PXMWKCorrespondenceHandler::addAllScripsMessagHandle() {
    const auto webView = webView_.lock();
    if (!webView) return;
    for (const auto& name : bridgeMethodArray()) webView->addScriptMessageHandler(name, messageHandler_);
}

void PXMWKCorrespondenceHandler::removeAllScripsMessageHandler() {
    const auto webView = webView_.lock();
    if (!webView) return;
    for (const auto& name : bridgeMethodArray()) webView->removeScriptMessageHandler(name);
}

// Also true for names mapped to ignore, and it says nothing about the sender: a known message can
// still be dropped in run.
bool PXMWKCorrespondenceHandler::canHandleMessageScirptMessage(const host::ScriptMessage& message) const {
    return operationNamed(message.name) != nullptr;
}

// True means that the message was queued, not that it had an effect, since the sender is checked
// only when the queued call runs.
bool PXMWKCorrespondenceHandler::handleMessageScirptMessage(const host::ScriptMessage& message) {
    const Operation* operation = operationNamed(message.name);
    if (!operation || !operation->handler) return false;
    // After the delivery has returned, in arrival order.
    core::dispatchMain([weakSelf = core::weakSelf(this), operation, message] {
        // The closure owns a copy of the message, because the reference received here need not
        // outlive the delivery. If the bridge is destroyed before its turn comes, the message is
        // dropped.
        if (const auto self = weakSelf.lock()) self->run(*operation, message);
    });
    return true;
}

// Judges the origin recorded with the message, not the address the web view shows now, so a
// navigation between posting and handling does not change the answer. A frame inside the page is
// refused even if its own origin would be accepted.
bool PXMWKCorrespondenceHandler::isTrustedSender(const host::ScriptMessage& message) {
    return message.isMainFrame && PXMTrustedWebOrigin::isTrusted(message.frameOrigin);
}

void PXMWKCorrespondenceHandler::run(const Operation& operation, const host::ScriptMessage& message) {
    // A refused message ends here without a callback, so the page gets no sign of the refusal.
    if (!operation.harmless && !isTrustedSender(message)) return;
    (this->*operation.handler)(message);
}

std::optional<std::string> PXMWKCorrespondenceHandler::callBackMethod(const host::ScriptMessage& message) {
    // Answers run in the page's main frame: a frame inside it cannot name
    // the script that runs there.
    if (!message.isMainFrame) return std::nullopt;
    // An absent "callback" gives nullopt, which the two doCallBack methods take as "do not
    // answer". Handlers can therefore pass the result on unchecked.
    return PXMScriptMessageBody(message.body).text("callback");
}

// The page function receives JSON as one text argument and has to parse it. With the name "done"
// and the object {"token":"abc"} the script is done(`{"token":"abc"}`). Absent parms, or an object
// that cannot be written as JSON, become the empty text and so the call done().
void PXMWKCorrespondenceHandler::doCallBack(const std::optional<std::string>& name,
                                            const std::optional<nlohmann::ordered_json>& parms) {
    if (!name || name->empty()) return;
    doCallBackWithParmsString(name, parms ? zt_JSONString(*parms).value_or("") : "");
}

void PXMWKCorrespondenceHandler::doCallBackWithParmsString(const std::optional<std::string>& name,
                                                           const std::string& parmsString) {
    if (!name || name->empty()) return;
    // Answers may come long after the question, from a dialog or the sign-in screen, when the web
    // view may be gone; the answer is then discarded.
    if (const auto webView = webView_.lock()) webView->evaluateJavaScript(callText(*name, parmsString));
}

// An empty text means a call without any argument, so the page function sees undefined rather than
// an empty string. PXMWebViewVC::pageFunctionCall does the escaping for other texts.
std::string PXMWKCorrespondenceHandler::callText(const std::string& name, const std::string& text) {
    if (text.empty()) return name + "()";
    return PXMWebViewVC::pageFunctionCall(name, text);
}

// Shared by getGeneralUserAndDeviceInfo and by PXMWebViewVC when the current account changes, so
// pages read the same three keys in both cases. The keys are present even without an account, and
// ordered_json keeps them in the order they are set here.
nlohmann::ordered_json PXMWKCorrespondenceHandler::accountObject(
    const std::optional<PXMMetaTraderAccountModel>& account) {
    nlohmann::ordered_json object;
    object["accountId"] = account ? account->accountId : "";
    object["accountType"] = account ? account->accountType : "";
    object["underReview"] = account ? account->underReview : false;
    return object;
}

// The loading overlay goes on the view around the web view. Showing and dismissing must both use
// this view, or an overlay would not be found again. Null when the web view is gone or is not in a
// view yet.
std::shared_ptr<ui::View> PXMWKCorrespondenceHandler::pageView() const {
    const auto webView = webView_.lock();
    return webView ? webView->superview() : nullptr;
}

// Handlers

void PXMWKCorrespondenceHandler::close(const host::ScriptMessage&) {
    // The owning screen supplies the block, and without one the message has no effect.
    // PXMWebViewVC sets it to take itself off its navigation stack.
    if (onCloseWebViewBlock_) onCloseWebViewBlock_();
}

void PXMWKCorrespondenceHandler::getToken(const host::ScriptMessage& message) {
    const auto& session = PXMUserManager::sharedManager();
    // A signed-out user still gets an answer: the empty text turns into a call without an
    // argument, which the page can tell from a call carrying a token.
    doCallBackWithParmsString(callBackMethod(message), session.isLogin() ? session.token().value_or("") : "");
}

void PXMWKCorrespondenceHandler::getUserInfo(const host::ScriptMessage& message) {
    const auto& session = PXMUserManager::sharedManager();
    const auto& user = session.user();
    // Both conditions matter, as the user record is optional even in a signed-in session; lacking
    // either, the callback runs without an argument.
    doCallBackWithParmsString(callBackMethod(message), session.isLogin() && user ? user->toJSONString() : "");
}

void PXMWKCorrespondenceHandler::openPage(const host::ScriptMessage& message) {
    const PXMScriptMessageBody body(message.body);
    const std::string url = body.textOrEmpty("url");
    const auto callback = callBackMethod(message);
    // An ineffective address ends the request without calling back.
    if (!judgeStringIsEffectiveWith(url)) return;
    // Only the exact sign-in address takes this branch, and its callback waits for the sign-in
    // screen to close. The same address with anything appended goes to the router like any other.
    if (url == PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath)) {
        openSignIn(callback);
        return;
    }
    PXMRouter::openURLString(url, webViewController_.lock());
    // Called straight after the request to open, without an argument; it does not tell the page
    // whether anything opened.
    doCallBack(callback, std::nullopt);
}

// The page hears the outcome once the sign-in screen has gone, however it
// went; a bridge gone by then calls nothing, and a page that is no longer of
// a trusted origin hears it without the token.
void PXMWKCorrespondenceHandler::openSignIn(const std::optional<std::string>& callback) {
    // Without a screen there is nothing to present the sign-in on, and the callback is not called.
    const auto controller = webViewController_.lock();
    if (!controller) return;
    const auto weakSelf = core::weakSelf(this);
    jumpToLoginControllerAndCloseBlock(*controller, [weakSelf, callback] {
        const auto self = weakSelf.lock();
        if (!self) return;
        // The page shown now may not be the one that asked: the token goes
        // to a trusted origin only, by the engine's record of the page.
        const auto webView = self->webView_.lock();
        const bool trusted = webView && PXMTrustedWebOrigin::isTrusted(webView->url());
        const auto& token = PXMUserManager::sharedManager().token();
        // With a token and an accepted origin the page gets {"token": ...}; in every other case
        // nullopt makes it a call without an argument, so the page still learns that the sign-in
        // screen has closed.
        self->doCallBack(callback, token && trusted ? std::optional(nlohmann::ordered_json{{"token", *token}})
                                                    : std::nullopt);
    });
}

void PXMWKCorrespondenceHandler::showLoading(const host::ScriptMessage& message) {
    const auto view = pageView();
    if (!view) return;
    // An absent or unreadable "isShow" counts as false, so such a message dismisses the overlay.
    if (PXMScriptMessageBody(message.body).flag("isShow")) {
        showHUDLoading(*view);
    } else {
        dismissHUDLoading(*view);
    }
}

// The dialog names one callback per button instead of the usual "callback". They are read from the
// body directly, which is enough because this entry is not harmless and run has already required
// the main frame. Their names are copied into the button closures, since the message is gone by
// the time a button is tapped.
void PXMWKCorrespondenceHandler::showDialog(const host::ScriptMessage& message) {
    const auto controller = webViewController_.lock();
    if (!controller) return;
    const PXMScriptMessageBody body(message.body);
    const auto weakSelf = core::weakSelf(this);
    const auto negativeCallback = body.text("negativeCallback");
    const auto positiveCallback = body.text("positiveCallback");
    // The negative button answers with a small JSON object and the positive one with no argument,
    // so a page that names the same function for both can still tell them apart.
    auto negative = PXMAlertAction::actionWithTitle(body.textOrEmpty("negativeStr"), 0, [weakSelf, negativeCallback] {
        if (const auto self = weakSelf.lock()) {
            self->doCallBack(negativeCallback, nlohmann::ordered_json{{kDialogCancelKey, kDialogCancelValue}});
        }
    });
    auto positive = PXMAlertAction::actionWithTitle(body.textOrEmpty("positiveStr"), 1, [weakSelf, positiveCallback] {
        if (const auto self = weakSelf.lock()) self->doCallBack(positiveCallback, std::nullopt);
    });
    // An absent title stays absent, while an absent description or button text becomes the empty
    // text.
    const auto alert = PXMAlertVW::viewWithTitle(body.text("title"), body.textOrEmpty("desc"), {negative, positive});
    alert->showAlertViewStyleOnParentController(controller);
}

void PXMWKCorrespondenceHandler::getGeneralHeader(const host::ScriptMessage& message) {
    doCallBack(callBackMethod(message), PXMGeneralConfigPreferences::networkDeviceInfoConfig());
}

void PXMWKCorrespondenceHandler::getGeneralUserAndDeviceInfo(const host::ScriptMessage& message) {
    const auto& session = PXMUserManager::sharedManager();
    auto header = PXMGeneralConfigPreferences::networkDeviceInfoConfig();
    nlohmann::ordered_json info;
    info["token"] = session.isLogin() ? session.token().value_or("") : "";
    // The header is replaced by {} when it is not an object, so the page can look up keys in it
    // without testing its kind first. The token is likewise the empty text rather than missing
    // when nobody is signed in.
    info["header"] = header.is_object() ? header : nlohmann::ordered_json::object();
    info["account"] = accountObject(PXMMetaTraderACTManager::shardManager().currentAccount());
    doCallBack(callBackMethod(message), info);
}

void PXMWKCorrespondenceHandler::openTradeAccount(const host::ScriptMessage& message) {
    const auto type = PXMScriptMessageBody(message.body).text("accountType");
    const auto controller = webViewController_.lock();
    // The stack is null when the screen is gone or sits in no navigation controller, and it is
    // passed on as it is.
    const auto stack = controller ? controller->navigationController() : nullptr;
    auto& service = PXMMetaTraderACTManager::shardManager();
    // Exact, upper-case types only, as the account records write them.
    if (type == PXMMetaTraderAccountModel::kAccountTypeLive) {
        service.doOpenLiveAccoutOnController(stack);
    } else if (type == PXMMetaTraderAccountModel::kAccountTypeDemo) {
        service.doOpenDemoAccountOnController(stack);
    }
}

// Common path of the three trade messages, which differ only in the type number they pass. A
// missing or empty symbol ends the request before any ticket is opened.
void PXMWKCorrespondenceHandler::quickTrade(const host::ScriptMessage& message, int64_t type) {
    const auto symbolCode = PXMScriptMessageBody(message.body).text("symbolCode");
    if (!symbolCode || symbolCode->empty()) return;
    PXMQuickDealManager::quickTranscationFromWebWithSymbolCode(*symbolCode, type);
}

void PXMWKCorrespondenceHandler::quickTradeBuy(const host::ScriptMessage& message) { quickTrade(message, 0); }
void PXMWKCorrespondenceHandler::quickTradeSell(const host::ScriptMessage& message) { quickTrade(message, 1); }
void PXMWKCorrespondenceHandler::quickTradePending(const host::ScriptMessage& message) { quickTrade(message, 2); }

void PXMWKCorrespondenceHandler::toast(const host::ScriptMessage& message) {
    // Without a "message" text nothing is shown; a present but empty text is still passed on.
    if (const auto text = PXMScriptMessageBody(message.body).text("message")) showHUDMessage(*text);
}

// Answers the constant kThemeName as plain text, not as JSON.
void PXMWKCorrespondenceHandler::getTheme(const host::ScriptMessage& message) {
    doCallBackWithParmsString(callBackMethod(message), kThemeName);
}

void PXMWKCorrespondenceHandler::analyseEvent(const host::ScriptMessage& message) {
    const PXMScriptMessageBody body(message.body);
    const std::string eventId = body.textOrEmpty("eventId");
    // An event without an id is dropped, whereas one whose "map" is missing or no object is still
    // logged, just without parameters.
    if (eventId.empty()) return;
    const auto map = body.object("map");
    PXMAnalytics::logEvent(eventId, map ? std::optional<nlohmann::ordered_json>(*map) : std::nullopt);
}

void PXMWKCorrespondenceHandler::getAppName(const host::ScriptMessage& message) {
    doCallBackWithParmsString(callBackMethod(message), CommonKit::appName());
}

void PXMWKCorrespondenceHandler::enablBackAndForward(const host::ScriptMessage& message) {
    disableBackAndForward_ = PXMScriptMessageBody(message.body).flag("enable");
}

void PXMWKCorrespondenceHandler::encryptParams(const host::ScriptMessage& message) {
    encrypt(message, PXMNetWorkConfig::kEncryptMethodForm);
}

void PXMWKCorrespondenceHandler::encryptParamsWithJson(const host::ScriptMessage& message) {
    encrypt(message, PXMNetWorkConfig::kEncryptMethodJSON);
}

// Both encipher messages end here and differ only in the method constant. If "params" is missing
// or the enciphering yields nothing, the callback is not called, so the page must not count on an
// answer.
void PXMWKCorrespondenceHandler::encrypt(const host::ScriptMessage& message, int64_t method) {
    const auto params = PXMScriptMessageBody(message.body).object("params");
    if (!params) return;
    if (const auto sealed = PXMNetWorkConfig::encryptRequestArgument(*params, method)) {
        doCallBack(callBackMethod(message), *sealed);
    }
}

void PXMWKCorrespondenceHandler::showShareDialog(const host::ScriptMessage& message) {
    const auto controller = webViewController_.lock();
    if (!controller) return;
    const PXMScriptMessageBody body(message.body);
    // Missing fields are passed as empty texts rather than stopping the share.
    shareWithTitleImageUrl(*controller, body.textOrEmpty("title"), body.textOrEmpty("imgUrl"),
                           body.textOrEmpty("link"));
}

void PXMWKCorrespondenceHandler::showShareMenu(const host::ScriptMessage& message) {
    const auto controller = webViewController_.lock();
    const PXMScriptMessageBody body(message.body);
    // A false "isShow" leaves a button shown before in place.
    if (!controller || !body.flag("isShow")) return;
    const std::string title = body.textOrEmpty("title");
    const std::string imageUrl = body.textOrEmpty("imgUrl");
    const std::string link = body.textOrEmpty("link");
    // The controller keeps the button and the button keeps its closure, so a strong pointer here
    // would form a cycle and the screen would never be freed. The three texts are copied because
    // the button outlives the message.
    const std::weak_ptr<ui::ViewController> weakController = controller;
    auto button = addNormalRightButtonWithImage(*controller, ui::Image::named("icon_living_share"),
                                                [weakController, title, imageUrl, link] {
                                                    if (const auto shown = weakController.lock()) {
                                                        shareWithTitleImageUrl(*shown, title, imageUrl, link);
                                                    }
                                                });
    button->setIdentifier("webShare");
}

void PXMWKCorrespondenceHandler::saveImage(const host::ScriptMessage& message) {
    const auto address = PXMScriptMessageBody(message.body).text("image");
    // The page chooses this address, so it must pass the same rule as the pages themselves before
    // the app fetches it; a refused one is ignored without a message.
    if (!address || !PXMWebAddress::isLoadable(*address)) return;
    const auto weakSelf = core::weakSelf(this);
    ui::ImageDownloader::shared().loadImage(*address, [weakSelf](const ui::ImagePtr& image) {
        PXMPhotoAlbumSaver::savePicture(image, [weakSelf](const std::optional<std::string>& failure) {
            // A failure is reported even if the screen has gone in the meantime, because its
            // message needs no view. The success mark is drawn on the screen's view and is skipped
            // when the bridge or the screen no longer exists.
            if (failure) {
                showHUDMessage(*failure);
                return;
            }
            const auto self = weakSelf.lock();
            const auto controller = self ? self->webViewController_.lock() : nullptr;
            if (controller) showHUDSuccess(*controller->view(), BundleEx::localized("Msg_Successful"));
        });
    });
}

void PXMWKCorrespondenceHandler::getThemeColor(const host::ScriptMessage& message) {
    const auto& theme = PXMThemeManager::sharedManager();
    nlohmann::ordered_json colors;
    // Each colour is sent as "#rrggbb" from hexText, without its opacity.
    colors["increaseColor"] = hexText(theme.increasePriceColor);
    colors["decreaseColor"] = hexText(theme.decreasePriceColor);
    doCallBack(callBackMethod(message), colors);
}

// Sends no callback either. Listing a name with this handler keeps it registered, so PXMWebViewVC
// still passes the message to its didReceiveScriptMessageBlock_.
void PXMWKCorrespondenceHandler::ignore(const host::ScriptMessage&) {}
