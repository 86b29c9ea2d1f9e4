#pragma once

#include "Business/Other/Account/PXMMetaTraderAccountModel.h"
#include "host/WebView.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
struct ScriptMessage;
}
namespace ui {
class ViewController;
}

// The app's side of what the broker's web pages ask of it: each web page
// screen owns one bridge, which maps the named script messages its page
// posts to operations of the app (a toast, a loading indicator, an alert,
// opening a link or the sign-in screen, saving a picture, the session token,
// the user record, the device header, enciphered parameters) and, where the
// page named a callback, calls that page function back with a text.
//
// Session data, the app's own screen (toast, loading overlay, closing the
// page, back and forward) and everything that acts for the user are handled
// only for a page of a trusted origin (PXMTrustedWebOrigin) posting from its
// main frame, where the callbacks run; other pages get the harmless messages
// only (theme, theme colours, app name and the names that do nothing), so a
// page of another origin cannot show its own text as the app's.
//
// Handlers run on a later turn of the main loop than the delivery of their
// message, one after another in arrival order. The bridge holds its web view
// and its screen weakly.
class PXMWKCorrespondenceHandler : public std::enable_shared_from_this<PXMWKCorrespondenceHandler> {
    struct Key {};

public:
    // What the web view calls for each message of a registered name: the
    // screen, which hands the message back to handleMessageScirptMessage.
    using MessageReceiver = host::WebView::ScriptMessageHandler;

    static std::shared_ptr<PXMWKCorrespondenceHandler> create(
        const std::shared_ptr<host::WebView>& webView, MessageReceiver messageHandler,
        const std::shared_ptr<ui::ViewController>& webviewController);
    PXMWKCorrespondenceHandler(Key, const std::shared_ptr<host::WebView>& webView, MessageReceiver messageHandler,
                               const std::shared_ptr<ui::ViewController>& webviewController);

    // The names pages may post, in a fixed order.
    static const std::vector<std::string>& bridgeMethodArray();

    // Registers the receiver for every name with the web view; unregisters them.
    void addAllScripsMessagHandle();
    void removeAllScripsMessageHandler();

    bool canHandleMessageScirptMessage(const host::ScriptMessage& message) const;
    // Schedules the message's handler and answers true; false for a name
    // the bridge does not know.
    bool handleMessageScirptMessage(const host::ScriptMessage& message);

    // The body's "callback" text; none when absent or when the message came
    // from a frame inside the page (answers run in the main frame).
    static std::optional<std::string> callBackMethod(const host::ScriptMessage& message);
    // Calls the page function with the object as compact JSON text, or with
    // no argument; nothing when the name is absent or empty.
    void doCallBack(const std::optional<std::string>& name, const std::optional<nlohmann::ordered_json>& parms);
    void doCallBackWithParmsString(const std::optional<std::string>& name, const std::string& parmsString);
    // "name()" for an empty text, else "name(`text`)" with the text escaped
    // so that the page receives exactly it.
    static std::string callText(const std::string& name, const std::string& text);

    // {"accountId", "accountType", "underReview"} of the account; empty texts
    // and false without one.
    static nlohmann::ordered_json accountObject(const std::optional<PXMMetaTraderAccountModel>& account);

    // Whether a message comes from a page that may have session data and act
    // for the user: the main frame of a page of a trusted origin.
    static bool isTrustedSender(const host::ScriptMessage& message);

    bool disableBackAndForward() const { return disableBackAndForward_; }
    // Runs for the "close" message.
    void setOnCloseWebViewBlock(std::function<void()> block) { onCloseWebViewBlock_ = std::move(block); }

private:
    using Handler = void (PXMWKCorrespondenceHandler::*)(const host::ScriptMessage& message);
    struct Operation {
        const char* name;
        Handler handler;
        // Handled for any page, not only trusted ones.
        bool harmless;
    };
    static const std::vector<Operation>& operations();
    static const Operation* operationNamed(const std::string& name);

    void run(const Operation& operation, const host::ScriptMessage& message);

    void close(const host::ScriptMessage& message);
    void getToken(const host::ScriptMessage& message);
    void getUserInfo(const host::ScriptMessage& message);
    void openPage(const host::ScriptMessage& message);
    void showLoading(const host::ScriptMessage& message);
    void showDialog(const host::ScriptMessage& message);
    void getGeneralHeader(const host::ScriptMessage& message);
    void getGeneralUserAndDeviceInfo(const host::ScriptMessage& message);
    void toast(const host::ScriptMessage& message);
    void getTheme(const host::ScriptMessage& message);
    void analyseEvent(const host::ScriptMessage& message);
    void getAppName(const host::ScriptMessage& message);
    void enablBackAndForward(const host::ScriptMessage& message);
    void encryptParams(const host::ScriptMessage& message);
    void encryptParamsWithJson(const host::ScriptMessage& message);
    // "accountType" "LIVE" or "DEMO": the account opening on the page's stack.
    void openTradeAccount(const host::ScriptMessage& message);
    // The quick order ticket for the body's "symbolCode": 0 buy, 1 sell, 2 a pending sell.
    void quickTrade(const host::ScriptMessage& message, int64_t type);
    void quickTradeBuy(const host::ScriptMessage& message);
    void quickTradeSell(const host::ScriptMessage& message);
    void quickTradePending(const host::ScriptMessage& message);
    void showShareDialog(const host::ScriptMessage& message);
    void showShareMenu(const host::ScriptMessage& message);
    void saveImage(const host::ScriptMessage& message);
    void getThemeColor(const host::ScriptMessage& message);
    // Names accepted without an effect.
    void ignore(const host::ScriptMessage& message);

    void encrypt(const host::ScriptMessage& message, int64_t method);
    void openSignIn(const std::optional<std::string>& callback);
    std::shared_ptr<ui::View> pageView() const;

    std::weak_ptr<host::WebView> webView_;
    MessageReceiver messageHandler_;
    std::weak_ptr<ui::ViewController> webViewController_;
    bool disableBackAndForward_ = true;
    std::function<void()> onCloseWebViewBlock_;
};
