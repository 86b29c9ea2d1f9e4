#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// What a provider's sign-in page sends the user back to the app with, read
// from the query of the loopback redirect: a code and the state it was
// asked with, or an error code. Names and values are form-encoded ("+" for
// a space). A query that names "code", "state" or "error" twice, or whose
// text does not decode to UTF-8, is answered as the error "invalid_request":
// which of two codes was meant cannot be told.
struct OAuthRedirect {
    static constexpr const char* kInvalidRequest = "invalid_request";
    // The error a user's refusal at the provider brings.
    static constexpr const char* kAccessDenied = "access_denied";

    std::optional<std::string> code;
    std::optional<std::string> state;
    std::optional<std::string> error;

    static OAuthRedirect parse(std::string_view query);

    // A code that may be exchanged: present, not empty, no error beside it,
    // and sent back with exactly the state the sign-in was begun with.
    bool grants(const std::string& expectedState) const;

    bool operator==(const OAuthRedirect&) const = default;
};

}  // namespace sdk
