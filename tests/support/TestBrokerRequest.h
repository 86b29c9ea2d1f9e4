#pragma once

#include "support/RecordedRequest.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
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
    // A whole-number parameter, sent as a number or as a text; fallback when
    // it is missing, empty or neither.
    int64_t number(const std::string& name, int64_t fallback) const {
        if (!parameters.contains(name)) return fallback;
        const auto& value = parameters[name];
        if (value.is_number_integer()) return value.get<int64_t>();
        if (value.is_string() && !value.get<std::string>().empty()) {
            return std::strtoll(value.get<std::string>().c_str(), nullptr, 10);
        }
        return fallback;
    }
};
