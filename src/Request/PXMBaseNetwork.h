#pragma once

#include "Request/Manager/PXMNetworkRequestManager.h"
#include "Request/PXMRequestSession.h"
#include "Request/PXMResponseResult.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The methods the request classes name.
inline constexpr const char* PXMNetGET = "GET";
inline constexpr const char* PXMNetPOST = "POST";
inline constexpr const char* PXMNetPUT = "PUT";

// The road of every call to the broker's API. Each business area has a
// request class deriving from this one, with one class method per endpoint
// that builds the address, the parameters, the method and the record class
// and hands them to requestDataFromUrl(). That entry adds the device and
// authorisation headers, enciphers the parameters of "POST" and "PUT", sends
// the request, reads the answer into a PXMResponseResult with its records,
// deals with the codes that concern the whole application (402: the sign-in
// has expired; 540: the account is restricted) and calls the completion on
// the main thread, exactly once. Requests are started on the main thread.
class PXMBaseNetwork {
public:
    using Completion = std::function<void(const PXMResponseResult& result)>;
    using ModelClass = PXMResponseResult::ModelClass;
    using Task = PXMNetworkRequestManager::Task;

    // How the full entry sends the parameters.
    static constexpr int64_t kEncryptNone = 0;  // as they are, through the form transport
    static constexpr int64_t kEncryptForm = 1;  // enciphered form text, through the form transport
    static constexpr int64_t kEncryptJSON = 2;  // enciphered JSON text, through the JSON transport
    PXMBaseNetwork() = delete;

    // The API base of the run-time configuration joined with path.
    static std::optional<std::string> urlWithSuffixPath(std::string_view path);
    // The domain urlWithSuffixPath puts paths under: the settings record's
    // front domain, handed down by the run information whenever it loads
    // that record, so that the request layer never reaches up for it.
    static void setFrontDomain(std::optional<std::string> domain);
    static std::optional<std::string> urlwWithDomain(const std::optional<std::string>& domain, std::string_view path);

    // The entry every endpoint uses: parameters enciphered when method is
    // exactly "POST" or "PUT" (other spellings travel in the clear), the
    // standard headers, the answer's data made into records of modelClass
    // (none: kept as sent). A missing url completes with the local failure
    // and sends nothing. Returns the transport's task, or nothing when no
    // request went out.
    static Task requestDataFromUrl(const std::optional<std::string>& url, const nlohmann::ordered_json& parms,
                                   const std::string& method, const ModelClass& modelClass, Completion completion);
    // The full entry: the given headers, and encryptMethod as above.
    static Task requestDataFromUrl(const std::optional<std::string>& url, const nlohmann::ordered_json& parms,
                                   const nlohmann::ordered_json& headFiled, const std::string& method,
                                   const ModelClass& modelClass, int64_t encryptMethod, Completion completion);

    // The cached device header and the authorisation header of the session's
    // current token, as a new object.
    static nlohmann::ordered_json generateRequestHeader();

    // Reads an answer (or its failure) into the envelope, makes the records,
    // signs out on 402, queues the restricted-account alert on 540, then calls
    // the completion on the main thread.
    static void parseOCResponseObject(const std::optional<std::string>& responseObject, const ModelClass& modelClass,
                                      const std::optional<PXMNetworkError>& error, Completion completion);
    // The same for the answer to a request sent with the token sentWith
    // (sentToken() when it left): a 402 ends only the session that sent the
    // request, never one begun since, whose token the server has not refused.
    // A request of the entries above that is answered 402 because a renewal
    // retired the token it carried goes once more, with the renewed token,
    // and its completion gets that answer; this entry cannot send again, so
    // its completion gets the 402 once the session has decided.
    static void parseOCResponseObject(const std::optional<std::string>& responseObject, const ModelClass& modelClass,
                                      const std::optional<PXMNetworkError>& error, Completion completion,
                                      const std::optional<std::string>& sentWith);
    // The token a request sent now carries; nothing when signed out.
    static std::optional<std::string> sentToken();

    static bool isEncipheredMethod(const std::string& method);

    // The session whose token every request carries and which every 402
    // signs out, before the completion of that answer; nullptr: none. The
    // session sets itself once, when it is made.
    static void setRequestSession(PXMRequestSession* session);

    // What shows the restricted-account alert: the application installs it
    // at launch, as this layer knows no screens. Every 540 answer runs it
    // once, on the main queue after that answer's completion.
    static void setAccountRestrictedHandler(std::function<void()> handler);

    // A new parameter object for an account-bound endpoint: "accountId" of
    // the current trading account when it has one, then every entry of
    // parms, so that a caller's own "accountId" wins.
    static nlohmann::ordered_json assembleAccountWithParms(const nlohmann::ordered_json& parms);
    // Where that id comes from: the trading-account service hands itself
    // down when it starts, so that this layer never reaches up for it.
    // Without a source no id is added.
    static void setCurrentAccountIdSource(std::function<std::optional<std::string>()> source);

protected:
    // The request of path under the API domain, with the standard headers.
    static Task send(const char* path, const nlohmann::ordered_json& parms, const char* method,
                     const ModelClass& modelClass, Completion completion);
    // For a request a required value is missing from: sends nothing and
    // completes with the local failure, which callers show as the
    // network-error state.
    static Task failMissingValue(Completion completion);

private:
    // One call as its caller asked for it, kept so that it can go once more.
    struct Call;

    static Task sendCall(const std::shared_ptr<const Call>& call);
    static void callAnswered(const std::shared_ptr<const Call>& call, const std::shared_ptr<net::HttpTask>& task,
                             const std::optional<std::string>& sentWith,
                             const std::optional<std::string>& responseObject,
                             const std::optional<PXMNetworkError>& error);
    // The call again with the session's token of now; who holds the task of
    // the first one may cancel this one through it.
    static void sendOnceMore(const std::shared_ptr<const Call>& call, const std::shared_ptr<net::HttpTask>& first);
    static PXMResponseResult readAnswer(const std::optional<std::string>& responseObject, const ModelClass& modelClass,
                                        const std::optional<PXMNetworkError>& error);
    static bool isSignInExpired(const PXMResponseResult& result);
    // Queues the alert a 540 asks for, then calls the completion.
    static void finishAnswer(PXMResponseResult result, Completion completion);
    static void sendFailure(const PXMNetworkError& error, const ModelClass& modelClass, Completion completion);
    static void queueRestrictedAccountAlert();
    static void deliver(Completion completion, PXMResponseResult result);
};
