#include "core/NumberFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(NumberFormatterTest, GroupsDigitsAsTheLocaleDoes) {
    struct Case {
        int64_t number;
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {1234567, "en_US", "1,234,567"},
        {1234567, "de_DE", "1.234.567"},
        {1234567, "en_IN", "12,34,567"},
        {1234567, "de_CH", "1\u2019234\u2019567"},
        {1234567, "fr_FR", "1\u202f234\u202f567"},
        {999, "en_US", "999"},
        {0, "de_DE", "0"},
        {-1234, "en", "-1,234"},
        {std::numeric_limits<int64_t>::min(), "en", "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.number));
        EXPECT_EQ(core::NumberFormatter::decimalString(c.number, c.locale), c.expected);
    }
}

}  // namespace
