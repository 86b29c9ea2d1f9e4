#include "host/flow/FlowBrokerAnswer.h"

#include <nlohmann/json.hpp>

namespace host {

std::string FlowBrokerAnswer::json() const {
    nlohmann::ordered_json body = {{"method", method}, {"path", path}};
    if (restore) body["restore"] = true;
    if (code) {
        body["code"] = *code;
        body["message"] = message;
    }
    if (status) body["status"] = *status;
    return body.dump();
}

std::string FlowBrokerAnswer::description() const {
    const std::string request = method + " " + path;
    if (restore) return request + " answers as it does of itself";
    if (status) return request + " answers HTTP status " + std::to_string(*status);
    return request + " answers code " + std::to_string(code.value_or(0)) + " \"" + message + "\"";
}

}  // namespace host
