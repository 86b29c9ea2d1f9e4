#include "Extension/NSString+Format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NSStringFormatTest, PlaceholdersAreFilledInOrderAndOnlyOnce) {
    struct Case {
        std::string format;
        std::string expected;
    };
    const Case cases[] = {
        {"Receive %@ now", "Receive $100.50 now"},
        {"%@ (%@) ", "$100.50 (%@two) "},
        {"no placeholder", "no placeholder"},
        {"%@%@%@", "$100.50%@twothree"},
        {"%@ and %@ and %@ and %@", "$100.50 and %@two and three and %@"},
        {"", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.format);
        // The second argument holds a placeholder of its own, which must stay as it is.
        EXPECT_EQ(stringWithFormat(each.format, {"$100.50", "%@two", "three"}), each.expected);
    }
}

}  // namespace
