#include "Extension/NSString+PXMValid.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Case {
    long type;
    std::optional<std::string> text;
    bool valid;
};

TEST(NSStringPXMValidTest, EachTypeAdmitsOnlyItsCharacters) {
    const Case cases[] = {
        // absent and empty pass whatever the type
        {0, std::nullopt, true}, {0, "", true}, {3, "", true}, {5, std::nullopt, true},
        // types without a rule pass everything
        {6, "anything at all 😀", true}, {-1, "!!", true},
        // 0 digits
        {0, "0123", true}, {0, "12a", false}, {0, "1 2", false}, {0, "٣", false}, {0, "12\n", false},
        // 1 Latin letters
        {1, "Abc", true}, {1, "Ab1", false}, {1, "é", false},
        // 2 letters and digits
        {2, "Ab1", true}, {2, "Ab 1", false}, {2, "Ab_1", false},
        // 3 letters and white space: names
        {3, "Mary Ann", true}, {3, "Mary\nAnn", true}, {3, "Mary\u3000Ann", true}, {3, "Mary-Ann", false},
        {3, "Zoë", false},
        // 4 letters, digits and white space: branch names
        {4, "Branch 12", true}, {4, "Branch #12", false},
        // 5 with ASCII punctuation: cities, addresses, chat
        {5, "Flat 3/B-1, 12 King's Rd. (rear) #4 \"x\" a\\b `c` ~!@$%^&*_+=|[]{};:<>?", true},
        {5, "Café", false}, {5, "hi 😀", false}, {5, "中文", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " " + c.text.value_or("absent"));
        EXPECT_EQ(isValidString(c.text, c.type), c.valid);
    }
}

}  // namespace
