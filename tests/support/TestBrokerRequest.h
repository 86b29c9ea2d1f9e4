#pragma once

#include "support/RecordedRequest.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// An API request as the test broker read it.
struct TestBrokerRequest {
    RecordedRequest recorded;
    // The parameters as the server sees them: the query of a "GET", the
    // deciphered form fields (as texts) or JSON of an enciphered body, the text
    // parts of an upload. An empty object when there are none.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // For an enciphered body: the deciphered plain text and its stamp.
    std::optional<std::string> plainText;
    std::optional<std::string> stamp;
    // Why the body could not be read; the broker then answers code 400.
    std::optional<std::string> problem;

    // A parameter as text; nothing when it is missing or not a text.
    std::optional<std::string> parameter(const std::string& name) const {
        if (!parameters.contains(name) || !parameters[name].is_string()) return std::nullopt;
        return parameters[name].get<std::string>();
    }
};
