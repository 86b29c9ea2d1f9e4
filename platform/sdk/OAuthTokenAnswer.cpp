#include "sdk/OAuthTokenAnswer.h"

#include "core/JsonParsing.h"

#include <nlohmann/json.hpp>

namespace sdk {

namespace {

constexpr int64_t kStatusOk = 200;

std::optional<std::string> nonEmptyText(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

}  // namespace

OAuthTokenAnswer OAuthTokenAnswer::parse(int64_t status, std::string_view body) {
    OAuthTokenAnswer answer;
    const auto json = core::parseJson(body);
    const bool object = json && json->is_object();
    if (status != kStatusOk || !object) {
        const auto code = object ? nonEmptyText(*json, "error") : std::nullopt;
        answer.error = code.value_or(status != kStatusOk ? "status " + std::to_string(status) : "unreadable answer");
        return answer;
    }
    answer.idToken = nonEmptyText(*json, "id_token");
    answer.accessToken = nonEmptyText(*json, "access_token");
    if (!answer.idToken && !answer.accessToken) answer.error = nonEmptyText(*json, "error").value_or("no token");
    return answer;
}

}  // namespace sdk
