#pragma once

#include "net/HttpError.h"
#include "net/HttpRequest.h"

#include <optional>
#include <string>
#include <string_view>

namespace net {

// What came back for a request. An answer with a status outside 200-299 keeps
// its status, headers and body and carries an HttpStatus error; without an
// answer, the status is 0.
struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    std::string body;
    std::optional<HttpError> error;

    bool ok() const { return !error; }
    // The first header of that name, compared without regard to case.
    std::optional<std::string> header(std::string_view name) const;
};

}  // namespace net
