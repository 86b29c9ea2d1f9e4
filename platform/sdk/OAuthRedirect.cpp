#include "sdk/OAuthRedirect.h"

#include "core/Url.h"

#include <algorithm>

namespace sdk {

namespace {

// A form-encoded name or value; none when it is not percent-encoded UTF-8.
std::optional<std::string> formDecoded(std::string_view text) {
    std::string spaced(text);
    std::replace(spaced.begin(), spaced.end(), '+', ' ');
    return core::Url::percentDecode(spaced);
}

OAuthRedirect invalidRedirect() {
    OAuthRedirect redirect;
    redirect.error = OAuthRedirect::kInvalidRequest;
    return redirect;
}

}  // namespace

OAuthRedirect OAuthRedirect::parse(std::string_view query) {
    OAuthRedirect redirect;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view item = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        if (item.empty()) continue;
        const std::size_t equals = std::min(item.find('='), item.size());
        const auto name = formDecoded(item.substr(0, equals));
        const auto value = formDecoded(item.substr(std::min(equals + 1, item.size())));
        if (!name || !value) return invalidRedirect();
        std::optional<std::string>* field = *name == "code"    ? &redirect.code
                                            : *name == "state" ? &redirect.state
                                            : *name == "error" ? &redirect.error
                                                               : nullptr;
        if (!field) continue;
        if (field->has_value()) return invalidRedirect();
        *field = *value;
    }
    return redirect;
}

bool OAuthRedirect::grants(const std::string& expectedState) const {
    return !error && code && !code->empty() && state && *state == expectedState;
}

}  // namespace sdk
