// An outside provider's token endpoint's answer to the exchange of a code.
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "sdk/OAuthTokenAnswer.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool nonEmptyTextAt(const nlohmann::json& object, const char* key) {
    return object.contains(key) && object[key].is_string() && !object[key].get<std::string>().empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto expected = expectedJson<nlohmann::json>(body);
    const sdk::OAuthTokenAnswer answer = sdk::OAuthTokenAnswer::parse(200, body);
    const bool object = expected && expected->is_object();
    // Tokens come only from a JSON object, exactly as sent, and an answer
    // either has a token or says why not.
    FUZZ_CHECK(answer.idToken.has_value() == (object && nonEmptyTextAt(*expected, "id_token")));
    FUZZ_CHECK(answer.accessToken.has_value() == (object && nonEmptyTextAt(*expected, "access_token")));
    if (answer.idToken) FUZZ_CHECK(*answer.idToken == (*expected)["id_token"].get<std::string>());
    if (answer.accessToken) FUZZ_CHECK(*answer.accessToken == (*expected)["access_token"].get<std::string>());
    FUZZ_CHECK(answer.error.has_value() == (!answer.idToken && !answer.accessToken));
    // Whatever the body, an answer of another status hands over no token.
    for (const int64_t status : {0, 302, 400, 500}) {
        const sdk::OAuthTokenAnswer refused = sdk::OAuthTokenAnswer::parse(status, body);
        FUZZ_CHECK(refused.error && !refused.idToken && !refused.accessToken);
    }
    // The tokens read, written back as a provider writes them, read the same.
    nlohmann::json written = nlohmann::json::object();
    if (answer.idToken) written["id_token"] = *answer.idToken;
    if (answer.accessToken) written["access_token"] = *answer.accessToken;
    if (!answer.error) FUZZ_CHECK(sdk::OAuthTokenAnswer::parse(200, written.dump()) == answer);
    return 0;
}
