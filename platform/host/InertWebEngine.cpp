/*
 * Records requests in place of carrying them out, reports address changes to the client at once
 * and answers completions later through the main queue.
 */
#include "host/InertWebEngine.h"

#include "core/RunLoop.h"
#include "host/WebEngineClient.h"

namespace host {

void InertWebEngine::load(const WebRequest& request) {
    requests_.push_back(request);
    client_.engineDidChangeURL(request.url);
}

void InertWebEngine::loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) {
    htmlLoads_.emplace_back(html, baseURL);
    client_.engineDidChangeURL(baseURL.value_or("about:blank"));
}

void InertWebEngine::evaluateJavaScript(const std::string& script, EvaluationCompletion completion) {
    evaluatedScripts_.push_back(script);
    // Completion runs after this call has returned, as a caller of an asynchronous engine expects.
    // The closure holds the completion and not the engine, so it does not depend on the engine's
    // lifetime.
    core::dispatchMain([completion = std::move(completion)] { completion(nullptr, std::string(kNoEngineError)); });
}

void InertWebEngine::lookAtPage(LookCompletion completion) {
    core::dispatchMain([completion = std::move(completion)] { completion(WebPageLook{}); });
}

void InertWebEngine::postScriptMessage(const ScriptMessage& message) {
    // A message whose name has no registered handler is dropped silently.
    if (handlerNames_.contains(message.name)) client_.engineDidReceiveScriptMessage(message);
}

void InertWebEngine::setUserAgent(const std::string& custom, const std::string& applicationName) {
    userAgent_ = custom.empty() ? applicationName : custom;
}

}  // namespace host
