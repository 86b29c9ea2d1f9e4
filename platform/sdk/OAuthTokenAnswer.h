#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// A provider's token endpoint's answer to the exchange of a code: on status
// 200 a JSON object with the identity token ("id_token") and the access
// token ("access_token"), either of which may be missing; otherwise, or for
// a body that is no JSON object, an error (the answer's "error" code when
// it gives one). A token that is not a non-empty text counts as missing.
struct OAuthTokenAnswer {
    std::optional<std::string> idToken;
    std::optional<std::string> accessToken;
    std::optional<std::string> error;

    static OAuthTokenAnswer parse(int64_t status, std::string_view body);

    bool operator==(const OAuthTokenAnswer&) const = default;
};

}  // namespace sdk
