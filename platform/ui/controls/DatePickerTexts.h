#pragma once

#include <optional>
#include <string>

namespace ui {

// The date picker's own words (its two buttons and the units beside the
// wheels) in one of the languages the application ships, chosen by a
// language code such as "de", "zh-Hans" or "zh-Hant-TW". A code that names
// no known language, or none, gives English.
struct DatePickerTexts {
    std::string cancel;
    std::string done;
    std::string year;
    std::string month;
    std::string day;
    std::string hour;
    std::string minute;

    // The code itself, then the code without its last part ("zh-Hant-TW",
    // "zh-Hant", "zh"), then English.
    static const DatePickerTexts& forLanguage(const std::optional<std::string>& code);
};

}  // namespace ui
