#include "core/JsonParsing.h"

#include "support/NestedJson.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <string>
#include <vector>

namespace {

struct NestingCase {
    const char* name;
    std::string text;
    bool read;
};

std::string objectsOnly(int levels) {
    std::string text;
    for (int level = 0; level < levels; ++level) text += "{\"k\":";
    return text + "1" + std::string(levels, '}');
}

TEST(JsonParsingTest, ReadsJsonNestedAtMost256DeepAndNothingDeeper) {
    const std::vector<NestingCase> cases = {
        {"flat", R"({"a":[1,2,{"b":null}]})", true},
        {"255 levels", nestedJson(255), true},
        {"256 levels", nestedJson(256), true},
        {"257 levels", nestedJson(257), false},
        {"256 levels of arrays", std::string(256, '[') + std::string(256, ']'), true},
        {"257 levels of objects", objectsOnly(257), false},
        {"80,000 levels", nestedJson(80000), false},
        {"80,000 levels, cut off", nestedJson(80000).substr(0, 320000), false},
        {"not JSON", "{\"a\":", false},
        {"a number too large for any number type", "1e999", false},
    };
    for (const NestingCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto plain = core::parseJson(c.text, &error);
        const auto ordered = core::parseOrderedJson(c.text);
        EXPECT_EQ(plain.has_value(), c.read) << error;
        EXPECT_EQ(ordered.has_value(), c.read);
        EXPECT_EQ(error.empty(), c.read) << "a refusal says why";
        if (plain) {
            EXPECT_EQ(*plain, nlohmann::json::parse(c.text));
        }
    }
}

TEST(JsonParsingTest, TheRefusalOfDeepNestingNamesTheLimit) {
    std::string error;
    EXPECT_FALSE(core::parseOrderedJson(nestedJson(300), &error));
    EXPECT_EQ(error, "arrays and objects nest more than 256 deep");
}

// The parser keeps its own stack on the heap, and stops at the first level
// too deep: a million levels are refused on a thread whose stack would not
// hold a thousand frames of a recursive reader.
TEST(JsonParsingTest, DeepNestingIsRefusedWithoutRecursion) {
    static const std::string text = nestedJson(1000000);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 128 * 1024);
    static bool read = true;
    pthread_t thread;
    ASSERT_EQ(pthread_create(
                  &thread, &attributes,
                  [](void*) -> void* {
                      read = core::parseJson(text).has_value() || core::parseOrderedJson(text).has_value();
                      return nullptr;
                  },
                  nullptr),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_FALSE(read);
}

}  // namespace
