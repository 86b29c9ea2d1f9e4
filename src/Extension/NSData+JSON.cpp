#include "Extension/NSData+JSON.h"

#include "core/JsonParsing.h"

std::optional<nlohmann::ordered_json> zt_objectFromJSONDataWithParseOptions(std::string_view data, unsigned options,
                                                                            std::string* error) {
    auto fail = [error](std::string why) -> std::optional<nlohmann::ordered_json> {
        if (error != nullptr) *error = std::move(why);
        return std::nullopt;
    };
    std::string why;
    auto value = core::parseOrderedJson(data, &why);
    if (!value) return fail(std::move(why));
    if (!(options & JSONReadingFragmentsAllowed) && !value->is_structured()) {
        return fail("the JSON text is neither an object nor an array, and fragments are not allowed");
    }
    return value;
}

std::optional<nlohmann::ordered_json> zt_objectFromJSONData(std::string_view data) {
    return zt_objectFromJSONDataWithParseOptions(data, JSONReadingFragmentsAllowed, nullptr);
}
