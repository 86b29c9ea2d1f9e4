#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

// A value taken by its text form, the way the system glues and reads mixed
// values: a text as it is, a number by its usual decimal text (12, 0.5, a
// truth value as 1 or 0), a JSON value by its text, and no text at all for an
// absent value (std::nullopt, a null pointer, JSON null).
class ValueText {
public:
    ValueText(std::nullopt_t) {}
    ValueText(const char* text);
    ValueText(std::string text) : text_(std::move(text)) {}
    ValueText(std::string_view text) : text_(std::string(text)) {}
    ValueText(std::optional<std::string> text) : text_(std::move(text)) {}
    template <std::integral Number>
    ValueText(Number number) : text_(std::to_string(number)) {}
    ValueText(double number);
    ValueText(const nlohmann::ordered_json& value);

    bool isAbsent() const { return !text_.has_value(); }
    const std::optional<std::string>& text() const { return text_; }

private:
    std::optional<std::string> text_;
};
