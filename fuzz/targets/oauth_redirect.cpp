// The query an outside provider's sign-in page sends the browser back with.
#include "FuzzCheck.h"
#include "core/Url.h"
#include "sdk/OAuthRedirect.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

std::string encoded(const std::string& text) {
    return core::Url::percentEncode(text, core::Url::queryItemAllowedCharacters());
}

// The redirect written as a provider writes it, with other items around.
std::string written(const sdk::OAuthRedirect& redirect) {
    std::string query = "scope=openid+email";
    const auto add = [&](const char* name, const std::optional<std::string>& value) {
        if (value) query += std::string("&") + name + "=" + encoded(*value);
    };
    add("code", redirect.code);
    add("state", redirect.state);
    add("error", redirect.error);
    return query + "&authuser=0";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string query(reinterpret_cast<const char*>(data), size);
    const sdk::OAuthRedirect redirect = sdk::OAuthRedirect::parse(query);
    // What was read writes out as a query that reads back the same.
    FUZZ_CHECK(sdk::OAuthRedirect::parse(written(redirect)) == redirect);
    // A code is granted only with its own state, never beside an error.
    if (redirect.state) {
        FUZZ_CHECK(redirect.grants(*redirect.state) == (!redirect.error && redirect.code && !redirect.code->empty()));
        FUZZ_CHECK(!redirect.grants(*redirect.state + "x"));
    }
    FUZZ_CHECK(!redirect.grants("") || (redirect.state && redirect.state->empty()));
    // Naming the code a second time makes the whole query unusable.
    const sdk::OAuthRedirect twice = sdk::OAuthRedirect::parse(query + "&code=a&code=b");
    FUZZ_CHECK(twice.error && !twice.grants(twice.state.value_or("")));
    return 0;
}
