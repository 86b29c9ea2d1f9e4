/*
 * Turns an address, a method, parameters and headers into one request, sends it and judges the
 * answer before the caller sees it. Both public calls check the address first, fill in the request
 * and hand it to send(), which adds the settings common to all requests and joins the two
 * callbacks into one completion. That completion runs either failure or success, not both. What
 * the check needs later travels inside the completion, so concurrent requests share nothing here.
 */
#include "Request/Client/PXMHTTPClient.h"

#include "core/AsciiText.h"
#include "net/HttpClient.h"
#include "net/HttpSyntax.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

std::string upperCased(std::string text) {
    // The character is taken as unsigned char because toupper is undefined for negative values
    // other than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// "type/subtype" of a content type or an entry of "Accept", without its parameters.
std::string mediaType(std::string_view text) { return lowerCased(core::asciiTrimmed(text.substr(0, text.find(';')))); }

// Sorts by byte value, so "B" comes before "a"; the insertion order that ordered_json keeps is
// given up.
std::vector<std::string> sortedKeys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Recurses down to the plain values, building the name on the way.
// {"b":[1,2],"a":{"y":true,"x":null}} gives a[x]=, a[y]=1, b[]=1 and b[]=2. Array elements keep
// their order, and an empty array or object inside adds no pair.
void appendPairs(net::FormFields& fields, const std::string& name, const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        for (const auto& key : sortedKeys(value)) appendPairs(fields, name + "[" + key + "]", value.at(key));
    } else if (value.is_array()) {
        for (const auto& element : value) appendPairs(fields, name + "[]", element);
    } else {
        fields.emplace_back(name, PXMHTTPClient::textOf(value));
    }
}

bool hasParameters(const nlohmann::ordered_json& parameters) {
    return !parameters.is_null() && !(parameters.is_object() && parameters.empty());
}

// Compares exactly, so the method must already be in upper case.
bool sendsParametersInQuery(const std::string& method) {
    return method == "GET" || method == "HEAD" || method == "DELETE";
}

}  // namespace

PXMHTTPClient::Task PXMHTTPClient::pxm_dataTaskWithURL(const std::string& url, const std::string& method,
                                                       const nlohmann::ordered_json& parameters,
                                                       const nlohmann::ordered_json& headers, int64_t parameterStyle,
                                                       double timeoutSeconds, Success success, Failure failure) {
    net::HttpRequest request;
    request.method = upperCased(method);
    request.url = url;
    if (net::HttpSyntax::problemWithUrl(url, {"http", "https"}) || !net::HttpSyntax::isToken(request.method)) {
        failure(PXMNetworkError::invalidURL("Invalid URL or HTTP method"));
        return nullptr;
    }
    request.headers = headerFields(headers);
    request.timeoutMs = timeoutMs(timeoutSeconds);
    if (hasParameters(parameters)) {
        // The style is ignored for "GET" only: "HEAD" and "DELETE" carry a body in the JSON style
        // and a query in the form style. An empty object does not get this far, so no "{}" is sent
        // for it.
        const bool json = request.method != "GET" && parameterStyle == kParameterStyleJSON;
        if (json) {
            request.body = net::JsonBody{parameters.dump()};
        } else if (sendsParametersInQuery(request.method)) {
            request.query = formFields(parameters);
        } else {
            request.body = net::FormBody{formFields(parameters)};
        }
    }
    return send(std::move(request), {}, std::move(success), std::move(failure));
}

PXMHTTPClient::Task PXMHTTPClient::pxm_uploadWithURL(const std::string& url, const nlohmann::ordered_json& parameters,
                                                     const nlohmann::ordered_json& headers, std::string fileData,
                                                     const std::string& fieldName, const std::string& fileName,
                                                     const std::string& mimeType, double timeoutSeconds,
                                                     Progress progress, Success success, Failure failure) {
    if (net::HttpSyntax::problemWithUrl(url, {"http", "https"})) {
        failure(PXMNetworkError::invalidURL("Invalid URL"));
        return nullptr;
    }
    net::MultipartBody body;
    if (parameters.is_object()) {
        // Nested values are not spread over several parts as form pairs are: textOf turns [1,2]
        // into the single text "[1,2]".
        for (const auto& item : parameters.items())
            body.parts.push_back(net::MultipartPart::field(item.key(), textOf(item.value())));
    }
    body.parts.push_back(net::MultipartPart::file(fieldName, fileName, mimeType, std::move(fileData)));
    net::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = headerFields(headers);
    request.timeoutMs = timeoutMs(timeoutSeconds);
    request.body = std::move(body);
    return send(std::move(request), std::move(progress), std::move(success), std::move(failure));
}

net::FormFields PXMHTTPClient::formFields(const nlohmann::ordered_json& parameters) {
    net::FormFields fields;
    if (!parameters.is_object()) return fields;
    for (const auto& key : sortedKeys(parameters)) appendPairs(fields, key, parameters.at(key));
    return fields;
}

// Strings are handled before dump(), which would put quotation marks around them. Arrays and
// objects reach dump() and come out as compact JSON.
std::string PXMHTTPClient::textOf(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    if (value.is_null()) return {};
    return value.dump();
}

PXMHTTPClient::Task PXMHTTPClient::send(net::HttpRequest request, Progress progress, Success success,
                                        Failure failure) {
    request.maxResponseBytes = kMaxResponseBytes;
    request.allowsCrossOriginRedirects = false;
    // The request layer writes its own line for each request, under its switch.
    request.logsOutcome = false;
    // The completion holds its own copy of the request, because the answer is judged by the
    // request's method and "Accept" header when it comes.
    auto completion = [request, success = std::move(success),
                       failure = std::move(failure)](const net::HttpResponse& response) {
        if (auto problem = problemWithAnswer(request, response)) {
            failure(*problem);
            return;
        }
        success(response.body.empty() ? std::nullopt : std::optional<std::string>(response.body));
    };
    return net::HttpClient::shared().send(request, std::move(completion), std::move(progress));
}

net::HttpHeaders PXMHTTPClient::headerFields(const nlohmann::ordered_json& headers) {
    net::HttpHeaders fields;
    if (!headers.is_object()) return fields;
    for (const auto& item : headers.items()) fields.emplace_back(item.key(), textOf(item.value()));
    return fields;
}

// Rounds to the nearest millisecond: 0.25 gives 250 and 1.9996 gives 2000, while a positive value
// below 0.0005 gives 0.
int64_t PXMHTTPClient::timeoutMs(double timeoutSeconds) { return std::llround(timeoutSeconds * 1000.0); }

// The order decides which error is reported: a transport error hides the other two, and a wrong
// content type hides an empty body. Without an "Accept" header in the request, the content type is
// not checked.
std::optional<PXMNetworkError> PXMHTTPClient::problemWithAnswer(const net::HttpRequest& request,
                                                                const net::HttpResponse& response) {
    if (response.error) return PXMNetworkError::fromTransport(*response.error, response.status);
    if (const auto accept = net::HttpSyntax::headerValue(request.headers, "Accept")) {
        const std::string contentType = response.header("Content-Type").value_or("");
        if (!accepts(*accept, contentType))
            return PXMNetworkError::unacceptableContentType(contentType, response.status);
    }
    const bool bodyOptional = response.status == 204 || response.status == 205 || request.method == "HEAD";
    if (response.body.empty() && !bodyOptional) return PXMNetworkError::emptyBody(response.status);
    return std::nullopt;
}

bool PXMHTTPClient::accepts(const std::string& acceptHeader, const std::string& contentType) {
    const std::string answered = mediaType(contentType);
    if (answered.empty()) return false;
    const std::string answeredMain = answered.substr(0, answered.find('/'));
    std::string_view rest = acceptHeader;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string accepted = mediaType(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (accepted == "*/*" || accepted == answered) return true;
        if (accepted.size() > 2 && accepted.ends_with("/*") &&
            accepted.substr(0, accepted.size() - 2) == answeredMain) {
            return true;
        }
    }
    return false;
}
