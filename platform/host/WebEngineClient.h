/*
 * The interface through which an engine reports page state, navigation and script requests to its
 * owner; WebView implements it. Most calls only inform, but the policy question is answered by its
 * return value and the dialogs through a completion.
 */
#pragma once

#include "host/NavigationAction.h"
#include "host/ScriptMessage.h"
#include "host/WebNavigationError.h"

#include <functional>
#include <optional>
#include <string>

namespace host {

// What a web engine tells its web view, on the main loop.
class WebEngineClient {
public:
    virtual ~WebEngineClient() = default;

    virtual void engineDidChangeURL(const std::string& url) = 0;
    virtual void engineDidChangeTitle(const std::string& title) = 0;
    virtual void engineDidChangeLoading(bool loading) = 0;
    virtual void engineDidChangeProgress(double progress) = 0;
    // Both flags come with each report; WebView works out which of them changed.
    virtual void engineDidChangeHistory(bool canGoBack, bool canGoForward) = 0;

    virtual NavigationActionPolicy engineDecidePolicy(const NavigationAction& action) = 0;
    virtual void engineDidStartNavigation() = 0;
    virtual void engineDidCommitNavigation() = 0;
    virtual void engineDidFinishNavigation() = 0;
    // provisional: the load failed before anything of the page arrived.
    virtual void engineDidFailNavigation(const WebNavigationError& error, bool provisional) = 0;
    virtual void engineWebContentProcessDidTerminate() = 0;

    virtual void engineDidReceiveScriptMessage(const ScriptMessage& message) = 0;
    // The completion may run before this call returns: WebView does so when it has no UI delegate.
    virtual void engineRunAlert(const std::string& message, std::function<void()> completion) = 0;
    virtual void engineRunConfirm(const std::string& message, std::function<void(bool)> completion) = 0;
    // The completion takes nullopt for no answer, which is distinct from an empty text.
    virtual void engineRunPrompt(const std::string& prompt, const std::string& defaultText,
                                 std::function<void(std::optional<std::string>)> completion) = 0;
};

}  // namespace host
