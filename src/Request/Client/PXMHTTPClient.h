#pragma once

#include "Request/Client/PXMNetworkError.h"

#include "net/HttpRequest.h"
#include "net/HttpResponse.h"
#include "net/HttpTask.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The application's HTTP client over the platform's: it chooses how the
// parameters travel, and it checks every answer before anyone reads it (a
// status of 200-299, a content type the request accepts, a body where one is
// due). Answers and failures are reported on the main thread; only an invalid
// address fails at once, inside the call. Every request carries the
// application's credentials in its headers, so a redirect to another origin
// is refused rather than followed, and an answer larger than
// kMaxResponseBytes is a failure.
class PXMHTTPClient {
public:
    // How the parameters of a request other than "GET" travel.
    static constexpr int64_t kParameterStyleForm = 0;
    static constexpr int64_t kParameterStyleJSON = 1;
    // No answer of the API comes near this; a larger one is broken or hostile.
    static constexpr int64_t kMaxResponseBytes = 16 * 1024 * 1024;

    using Task = std::shared_ptr<net::HttpTask>;
    // The answer's body; nothing when it has none (allowed for 204, 205 and "HEAD").
    using Success = std::function<void(const std::optional<std::string>& body)>;
    using Failure = std::function<void(const PXMNetworkError& error)>;
    using Progress = net::HttpTask::UploadProgress;

    // Sends method to url. Parameters (an object, or null for none): for
    // "GET" always, and for other methods in the form style, a form text of the
    // pairs sorted by name (arrays as name[]=value, objects as name[key]=value,
    // truth values as 1 and 0), in the query for "GET", "HEAD" and "DELETE" and
    // as the body otherwise; in the JSON style the JSON body. Headers: an
    // object of names and values. Nothing is returned when the address is
    // invalid; failure has then run already.
    Task pxm_dataTaskWithURL(const std::string& url, const std::string& method,
                             const nlohmann::ordered_json& parameters, const nlohmann::ordered_json& headers,
                             int64_t parameterStyle, double timeoutSeconds, Success success, Failure failure);

    // A multipart "POST": one text part per parameter, in their order, then
    // the file part.
    Task pxm_uploadWithURL(const std::string& url, const nlohmann::ordered_json& parameters,
                           const nlohmann::ordered_json& headers, std::string fileData, const std::string& fieldName,
                           const std::string& fileName, const std::string& mimeType, double timeoutSeconds,
                           Progress progress, Success success, Failure failure);

    // The parameters as the form style sends them, sorted by name.
    static net::FormFields formFields(const nlohmann::ordered_json& parameters);
    // A value as the text a form field or a header carries: texts as they
    // are, numbers in decimal, truth values as 1 and 0, null as nothing.
    static std::string textOf(const nlohmann::ordered_json& value);

private:
    Task send(net::HttpRequest request, Progress progress, Success success, Failure failure);
    static net::HttpHeaders headerFields(const nlohmann::ordered_json& headers);
    static int64_t timeoutMs(double timeoutSeconds);
    // Why an answer that came is refused; nothing when it is accepted.
    static std::optional<PXMNetworkError> problemWithAnswer(const net::HttpRequest& request,
                                                            const net::HttpResponse& response);
    static bool accepts(const std::string& acceptHeader, const std::string& contentType);
};
