#include "Request/PXMBaseNetwork.h"

#include "Request/Manager/PXMNetworkApplicationJsonManager.h"
#include "Request/PXMNetWorkConfig.h"

#include "core/Log.h"
#include "core/RunLoop.h"
#include "net/HttpTask.h"

namespace {

constexpr const char* kRequestLogTag = "PXMBaseNetwork";

PXMRequestSession* requestSession = nullptr;

std::function<void()>& accountRestrictedHandler() {
    static std::function<void()> handler;
    return handler;
}

std::function<std::optional<std::string>()>& currentAccountIdSource() {
    static std::function<std::optional<std::string>()> source;
    return source;
}

std::optional<std::string>& frontDomain() {
    static std::optional<std::string> domain;
    return domain;
}

}  // namespace

std::optional<std::string> PXMBaseNetwork::urlWithSuffixPath(std::string_view path) {
    return urlwWithDomain(frontDomain(), path);
}

void PXMBaseNetwork::setFrontDomain(std::optional<std::string> domain) { frontDomain() = std::move(domain); }

std::optional<std::string> PXMBaseNetwork::urlwWithDomain(const std::optional<std::string>& domain,
                                                          std::string_view path) {
    return PXMNetWorkConfig::urlWithDomian(domain, path);
}

PXMBaseNetwork::Task PXMBaseNetwork::send(const char* path, const nlohmann::ordered_json& parms, const char* method,
                                          const ModelClass& modelClass, Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath(path), parms, method, modelClass, std::move(completion));
}

PXMBaseNetwork::Task PXMBaseNetwork::failMissingValue(Completion completion) {
    // The request layer answers a request without an address with the local
    // failure and sends nothing.
    return requestDataFromUrl(std::nullopt, nlohmann::ordered_json::object(), PXMNetGET, nullptr, std::move(completion));
}

PXMBaseNetwork::Task PXMBaseNetwork::requestDataFromUrl(const std::optional<std::string>& url,
                                                        const nlohmann::ordered_json& parms, const std::string& method,
                                                        const ModelClass& modelClass, Completion completion) {
    const int64_t encryptMethod = isEncipheredMethod(method) ? kEncryptForm : kEncryptNone;
    return requestDataFromUrl(url, parms, generateRequestHeader(), method, modelClass, encryptMethod,
                              std::move(completion));
}

struct PXMBaseNetwork::Call {
    std::string url;
    nlohmann::ordered_json parms;
    nlohmann::ordered_json headers;
    std::string method;
    ModelClass modelClass;
    int64_t encryptMethod = kEncryptNone;
    Completion completion;
    // Sent once more already: a second 402 stands.
    bool sentAgain = false;
};

PXMBaseNetwork::Task PXMBaseNetwork::requestDataFromUrl(const std::optional<std::string>& url,
                                                        const nlohmann::ordered_json& parms,
                                                        const nlohmann::ordered_json& headFiled,
                                                        const std::string& method, const ModelClass& modelClass,
                                                        int64_t encryptMethod, Completion completion) {
    if (!url) {
        core::Log::error(kRequestLogTag, "url can not be nil");
        sendFailure(PXMNetworkError::invalidURL("url can not be nil"), modelClass, std::move(completion));
        return nullptr;
    }
    return sendCall(std::make_shared<const Call>(
        Call{*url, parms, headFiled.is_object() ? headFiled : nlohmann::ordered_json::object(), method, modelClass,
             encryptMethod, std::move(completion)}));
}

PXMBaseNetwork::Task PXMBaseNetwork::sendCall(const std::shared_ptr<const Call>& call) {
    PXMNetworkRequestManager* manager = &PXMNetworkRequestManager::sharedInstance();
    nlohmann::ordered_json headers = call->headers;
    nlohmann::ordered_json body = call->parms;
    if (call->encryptMethod == kEncryptForm || call->encryptMethod == kEncryptJSON) {
        auto enciphered = PXMNetWorkConfig::encryptRequestArgument(call->parms, call->encryptMethod);
        if (!enciphered) {
            core::Log::error(kRequestLogTag, "the request body could not be enciphered; nothing was sent");
            sendFailure(PXMNetworkError::encipherFailed(), call->modelClass, call->completion);
            return nullptr;
        }
        body = std::move(*enciphered);
    }
    if (call->encryptMethod == kEncryptJSON) {
        headers["Content-Type"] = "application/json";
        headers["Accept"] = "application/json";
        manager = &PXMNetworkApplicationJsonManager::sharedInstance();
    }
    // The task is known only once the call returns; the answer comes later.
    auto sent = std::make_shared<std::weak_ptr<net::HttpTask>>();
    Task task = manager->requestWithUrl(
        call->url, body, headers, call->method,
        [call, sent, token = sentToken()](const std::optional<std::string>& responseObject,
                                          const std::optional<PXMNetworkError>& error) {
            callAnswered(call, sent->lock(), token, responseObject, error);
        });
    *sent = task;
    return task;
}

void PXMBaseNetwork::callAnswered(const std::shared_ptr<const Call>& call, const std::shared_ptr<net::HttpTask>& task,
                                  const std::optional<std::string>& sentWith,
                                  const std::optional<std::string>& responseObject,
                                  const std::optional<PXMNetworkError>& error) {
    PXMResponseResult result = readAnswer(responseObject, call->modelClass, error);
    if (!isSignInExpired(result)) {
        finishAnswer(std::move(result), call->completion);
        return;
    }
    requestSession->requestSignInExpired(sentWith, task.get(), [call, task, result](bool sendAgain) mutable {
        // Cancelled while the session decided: its caller wants no answer.
        if (task && task->cancelRequested()) {
            sendFailure(PXMNetworkError::fromTransport({net::HttpErrorKind::Cancelled, "cancelled"}, 0),
                        call->modelClass, call->completion);
        } else if (sendAgain && !call->sentAgain) {
            sendOnceMore(call, task);
        } else {
            deliver(call->completion, std::move(result));
        }
    });
}

void PXMBaseNetwork::sendOnceMore(const std::shared_ptr<const Call>& call, const std::shared_ptr<net::HttpTask>& first) {
    auto again = std::make_shared<Call>(*call);
    again->sentAgain = true;
    again->headers.update(PXMNetWorkConfig::requestAppAccountHeaderFiled(sentToken()));
    const Task task = sendCall(again);
    if (first && task) first->continueIn(task);
}

nlohmann::ordered_json PXMBaseNetwork::generateRequestHeader() {
    nlohmann::ordered_json headers = PXMNetWorkConfig::requestGeneralDeviceInfoHeaderFiled();
    headers.update(PXMNetWorkConfig::requestAppAccountHeaderFiled(
        sentToken()));
    return headers;
}

void PXMBaseNetwork::parseOCResponseObject(const std::optional<std::string>& responseObject,
                                           const ModelClass& modelClass, const std::optional<PXMNetworkError>& error,
                                           Completion completion) {
    parseOCResponseObject(responseObject, modelClass, error, std::move(completion), sentToken());
}

void PXMBaseNetwork::parseOCResponseObject(const std::optional<std::string>& responseObject,
                                           const ModelClass& modelClass, const std::optional<PXMNetworkError>& error,
                                           Completion completion, const std::optional<std::string>& sentWith) {
    PXMResponseResult result = readAnswer(responseObject, modelClass, error);
    if (!isSignInExpired(result)) {
        finishAnswer(std::move(result), std::move(completion));
        return;
    }
    requestSession->requestSignInExpired(
        sentWith, nullptr, [completion = std::move(completion), result](bool) mutable {
            deliver(std::move(completion), std::move(result));
        });
}

PXMResponseResult PXMBaseNetwork::readAnswer(const std::optional<std::string>& responseObject,
                                             const ModelClass& modelClass,
                                             const std::optional<PXMNetworkError>& error) {
    PXMResponseResult result = PXMResponseResult::responseResultWithOCResponseObject(responseObject, error);
    result.mapResponseData(modelClass);
    return result;
}

bool PXMBaseNetwork::isSignInExpired(const PXMResponseResult& result) {
    return result.responseCode() == PXMResponseResult::kCodeSignInExpired && requestSession;
}

void PXMBaseNetwork::finishAnswer(PXMResponseResult result, Completion completion) {
    if (result.responseCode() == PXMResponseResult::kCodeAccountRestricted) queueRestrictedAccountAlert();
    deliver(std::move(completion), std::move(result));
}

nlohmann::ordered_json PXMBaseNetwork::assembleAccountWithParms(const nlohmann::ordered_json& parms) {
    nlohmann::ordered_json assembled = nlohmann::ordered_json::object();
    const auto& source = currentAccountIdSource();
    if (const auto accountId = source ? source() : std::nullopt; accountId && !accountId->empty()) {
        assembled["accountId"] = *accountId;
    }
    if (parms.is_object()) assembled.update(parms);
    return assembled;
}

void PXMBaseNetwork::setCurrentAccountIdSource(std::function<std::optional<std::string>()> source) {
    currentAccountIdSource() = std::move(source);
}

bool PXMBaseNetwork::isEncipheredMethod(const std::string& method) {
    return method == PXMNetPOST || method == PXMNetPUT;
}

void PXMBaseNetwork::setRequestSession(PXMRequestSession* session) { requestSession = session; }

std::optional<std::string> PXMBaseNetwork::sentToken() {
    return requestSession ? requestSession->requestToken() : std::nullopt;
}

void PXMBaseNetwork::setAccountRestrictedHandler(std::function<void()> handler) {
    accountRestrictedHandler() = std::move(handler);
}

void PXMBaseNetwork::sendFailure(const PXMNetworkError& error, const ModelClass& modelClass, Completion completion) {
    parseOCResponseObject(std::nullopt, modelClass, error, std::move(completion));
}

void PXMBaseNetwork::queueRestrictedAccountAlert() {
    // After the completion of the answer that asked for it, as the alert follows the caller's own reaction.
    core::dispatchMain([] {
        if (accountRestrictedHandler()) accountRestrictedHandler()();
    });
}

void PXMBaseNetwork::deliver(Completion completion, PXMResponseResult result) {
    if (!completion) return;
    if (core::RunLoop::main().isMainThread()) {
        completion(result);
        return;
    }
    core::dispatchMain([completion = std::move(completion), result = std::move(result)] { completion(result); });
}
