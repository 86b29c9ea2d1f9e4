/*
 * Takes the token out of the answer one test at a time, so that a missing body, a non-object or a
 * non-text token ends in false before the session is touched.
 */
#include "Business/User/Login/PXMSignInAnswer.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Request/PXMResponseResult.h"

#include <nlohmann/json.hpp>

bool signInWithAnswer(const PXMResponseResult& result) {
    if (!result.isSuccess()) return false;
    const nlohmann::ordered_json* data = result.rawData();
    if (!data || !data->is_object()) return false;
    const auto token = data->find("token");
    if (token == data->end() || !token->is_string()) return false;
    return PXMUserManager::sharedManager().signInWithToken(token->get<std::string>());
}
