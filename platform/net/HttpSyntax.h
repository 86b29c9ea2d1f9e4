#pragma once

#include "net/HttpRequest.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// Checks on what goes onto the wire verbatim, so that no text of a caller can
// add a header or a request of its own.
class HttpSyntax {
public:
    // An HTTP token: a method or a header name.
    static bool isToken(std::string_view text);
    // A header value: no line break, no NUL.
    static bool isHeaderValue(std::string_view text);
    static bool areHeaders(const HttpHeaders& headers);
    // The first header of that name, compared without regard to case.
    static std::optional<std::string> headerValue(const HttpHeaders& headers, std::string_view name);
    // Why url is not an absolute URL with a host and one of schemes; nothing when it is.
    static std::optional<std::string> problemWithUrl(const std::string& url,
                                                     const std::vector<std::string_view>& schemes);
};

}  // namespace net
