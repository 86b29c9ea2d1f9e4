/*
 * Hands JSON text to the JSON data reader after turning away empty text; the short form goes
 * through the longer one and asks for no error text.
 */
#include "Extension/NSString+JSON.h"

std::optional<nlohmann::ordered_json> zt_objectFromJSONStringWithParseOptions(std::string_view receiver,
                                                                              unsigned options, std::string* error) {
    if (receiver.empty()) return std::nullopt;
    return zt_objectFromJSONDataWithParseOptions(receiver, options, error);
}

std::optional<nlohmann::ordered_json> zt_objectFromJSONString(std::string_view receiver) {
    return zt_objectFromJSONStringWithParseOptions(receiver, JSONReadingFragmentsAllowed, nullptr);
}
