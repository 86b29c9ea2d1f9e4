/*
 * Settles a value's text once, on construction; absent input leaves the member without a value,
 * which differs from an empty text.
 */
#include "Extension/ValueText.h"

#include <charconv>

namespace {

// The shortest text that reads back as the same double: 0.5, 12, 1e+21.
std::string shortestText(double number) {
    char buffer[32];
    // to_chars writes no terminating zero, so the returned end pointer bounds the text; the
    // longest shortest form of a double, such as -2.2250738585072014e-308, takes 24 characters and
    // fits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

}  // namespace

ValueText::ValueText(const char* text) {
    if (text != nullptr) text_ = text;
}

ValueText::ValueText(double number) : text_(shortestText(number)) {}

ValueText::ValueText(const nlohmann::ordered_json& value) {
    if (value.is_null()) return;
    if (value.is_string()) {
        text_ = value.get<std::string>();
    } else if (value.is_boolean()) {
        text_ = value.get<bool>() ? "1" : "0";
    } else if (value.is_number_float()) {
        text_ = shortestText(value.get<double>());
    } else {
        // Integers arrive here and dump as plain digits; arrays and objects give compact JSON.
        text_ = value.dump();
    }
}
