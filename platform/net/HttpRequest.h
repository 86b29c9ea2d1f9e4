#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace net {

// Name and value pairs in the order they are sent; a name may repeat.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

// One part of a multipart/form-data body: a text field, or a file when it has
// a file name.
struct MultipartPart {
    std::string name;
    std::string data;
    std::string fileName;     // empty for a text field
    std::string contentType;  // empty for a text field

    static MultipartPart field(std::string name, std::string value) {
        return {std::move(name), std::move(value), {}, {}};
    }
    static MultipartPart file(std::string name, std::string fileName, std::string contentType,
                              std::string bytes) {
        return {std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)};
    }
    bool isFile() const { return !fileName.empty(); }
};

// Fields sent as application/x-www-form-urlencoded, in their order.
struct FormBody {
    FormFields fields;
};

// A JSON text sent as application/json.
struct JsonBody {
    std::string text;
};

// Parts sent as multipart/form-data, in their order, with a boundary of the client's choosing.
struct MultipartBody {
    std::vector<MultipartPart> parts;
};

using HttpBody = std::variant<std::monostate, FormBody, JsonBody, MultipartBody>;

// Everything a request needs. The body sets its content type unless the
// headers name one already (a multipart body always sets its own, since the
// boundary belongs in it).
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    // Appended to the URL's own query, percent-encoded, in this order.
    FormFields query;
    HttpHeaders headers;
    HttpBody body;
    // Counted on the run loop's clock from the moment the request is sent; must be positive.
    int64_t timeoutMs = 30'000;
    // The most bytes the answer's body may have, counted after decoding; a
    // longer body ends the request with ResponseTooLarge and is not handed
    // over. An answer that declares a longer body in its Content-Length is
    // stopped before its body is read; any other stops as soon as what was
    // read passes the limit, so no more than the limit is ever held.
    std::optional<int64_t> maxResponseBytes;
    // Whether a redirect may lead to another origin (scheme, host and port).
    // When it may not, such a redirect ends the request with RedirectRefused
    // and the request's headers are dropped before anything could go there,
    // so that credentials meant for one server reach no other.
    bool allowsCrossOriginRedirects = true;
    // When set, a redirect that may leave the origin goes only to the
    // addresses it accepts (asked with the whole target address, before the
    // client follows); any other ends the request with RedirectRefused, as
    // above. A redirect within the origin is always followed.
    std::function<bool(const std::string& address)> allowsRedirectTo;
    // Whether the client logs the request's outcome. A layer that logs its
    // requests itself turns this off, so that each request is one line.
    bool logsOutcome = true;
};

}  // namespace net
