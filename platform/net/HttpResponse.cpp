/*
 * Finds an answer's header with the search that requests use.
 */
#include "net/HttpResponse.h"

#include "net/HttpSyntax.h"

namespace net {

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    return HttpSyntax::headerValue(headers, name);
}

}  // namespace net
