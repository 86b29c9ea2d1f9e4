/*
 * Writes one answer twice, as the request body and as a line for reports. The body carries each
 * part that is set, while the line names a status before a code.
 */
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
    // Tests presence, not value, so a delay of 0 is still written.
    if (delayMs) body["delayMs"] = *delayMs;
    return body.dump();
}

std::string FlowBrokerAnswer::description() const {
    const std::string request = method + " " + path;
    const std::string late = delayMs ? " " + std::to_string(*delayMs) + " ms late" : "";
    if (status) return request + " answers HTTP status " + std::to_string(*status) + late;
    if (code) return request + " answers code " + std::to_string(*code) + " \"" + message + "\"" + late;
    return request + " answers as it does of itself" + late;
}

}  // namespace host
