#include "core/JsonParsing.h"

namespace core {

namespace {

// Thrown out of the parser's callback to stop at the first level too deep.
struct JsonNestingTooDeep {};

template <typename Json>
std::optional<Json> parseWithNestingLimit(std::string_view text, std::string* error) {
    // The depth is how many arrays and objects enclose the one starting: 0 at the top.
    const typename Json::parser_callback_t limitNesting = [](int depth, typename Json::parse_event_t event, Json&) {
        const bool starts = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (starts && depth >= kMaxJsonNesting) throw JsonNestingTooDeep();
        return true;
    };
    try {
        return Json::parse(text, limitNesting);
    } catch (const typename Json::exception& parseError) {
        // A syntax error, or a number too large for any number type.
        if (error != nullptr) *error = parseError.what();
    } catch (const JsonNestingTooDeep&) {
        if (error != nullptr) *error = "arrays and objects nest more than " + std::to_string(kMaxJsonNesting) + " deep";
    }
    return std::nullopt;
}

}  // namespace

std::optional<nlohmann::json> parseJson(std::string_view text, std::string* error) {
    return parseWithNestingLimit<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> parseOrderedJson(std::string_view text, std::string* error) {
    return parseWithNestingLimit<nlohmann::ordered_json>(text, error);
}

}  // namespace core
