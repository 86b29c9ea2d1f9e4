/*
 * Checks which texts the JSON readers accept, what tree they build and what reason they give for a
 * refusal. One table feeds the plain and the ordered reader texts on both sides of the limit of
 * 256 levels. Another gives the flat and the ordered reader the same texts and compares their
 * results by equality, by printed form and by kind of value. The last test runs on a thread with a
 * small stack, where stack use that grew with the nesting would bring down the whole process.
 */
#include "core/JsonParsing.h"

#include "support/NestedJson.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct NestingCase {
    const char* name;
    std::string text;
    // Whether both readers must accept the text; it also decides whether the error text must stay
    // empty.
    bool read;
};

// Wraps the number 1 in a chain of objects: two levels give {"k":{"k":1}}. No array takes part, so
// this tests that objects alone count towards the limit.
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
            // The library's own parse throws on text it refuses, so it runs only on text that was
            // accepted above.
            EXPECT_EQ(*plain, nlohmann::json::parse(c.text));
        }
    }
}

// The kinds of a tree's top-level values, which equality does not tell
// apart (an unsigned 5 equals a signed 5).
std::vector<nlohmann::ordered_json::value_t> memberKinds(const nlohmann::ordered_json& tree) {
    // The tree's own kind comes first, so {"a":1,"b":"x"} gives object, unsigned number, string. A
    // tree that is no object gives one entry, and values inside a nested member are not walked.
    std::vector<nlohmann::ordered_json::value_t> kinds{tree.type()};
    if (tree.is_object()) {
        for (const auto& member : tree) kinds.push_back(member.type());
    }
    return kinds;
}

// The quick reader of flat objects gives for every text exactly what the
// full reader gives: the same tree with its keys in order, or the same
// refusal with the same reason.
TEST(JsonParsingTest, TheFlatReaderAgreesWithTheFullReaderOnEveryShape) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a quote", R"({"s":"EURUSD","t":1767225600000,"a":"1.08012","b":"1.08000"})"},
        {"every plain kind", R"({"n":null,"t":true,"f":false,"i":-7,"u":18446744073709551615,"d":-0.5e-3,"s":"\u00e9"})"},
        {"a repeated key keeps its first place and its last value", R"({"a":1,"b":2,"a":3})"},
        {"a repeated key whose last value is nested", R"({"a":"x","a":{"k":1}})"},
        {"a repeated key whose first value is nested", R"({"a":[1],"b":2,"a":"x"})"},
        {"a nested member", R"({"s":"EURUSD","x":{"y":[1,2]},"a":"1.1"})"},
        {"a nested member too deep", R"({"s":"EURUSD","x":)" + nestedJson(300) + "}"},
        {"an empty object", "{}"},
        {"spaces around", " \n{ \"a\" : 1 }\t"},
        {"an array", R"([{"a":1}])"},
        {"a plain value", R"("text")"},
        {"a number", "12"},
        {"cut off halfway", R"({"s":"EURUSD","t":17672)"},
        {"text after the object", R"({"a":1}x)"},
        {"a second object after the first", R"({"a":1}{"b":2})"},
        {"a number too large", R"({"a":1e999})"},
        {"a broken escape", R"({"a":"\x"})"},
        {"bytes that are no UTF-8", "{\"a\":\"\xff\"}"},
        {"nothing", ""},
        {"zero and minus zero", R"({"z":0,"m":-0,"n":-12,"u":123456789012345678})"},
        {"a whole number of 19 digits", R"({"u":1234567890123456789,"v":-1234567890123456789})"},
        {"a fraction and an exponent", R"({"f":1.5,"e":1e3,"g":-2E-2})"},
        {"a leading zero", R"({"a":01})"},
        {"a minus alone", R"({"a":-})"},
        {"a word run on", R"({"a":truex})"},
        {"a number run on", R"({"a":12a})"},
        {"a comma too many", R"({"a":1,})"},
        {"a comma alone", "{,}"},
        {"an escaped key", R"({"\u0073":"EURUSD","a\"b":1})"},
        {"a text with a delete character", "{\"a\":\"x\x7fy\"}"},
        {"a text with a tab inside", "{\"a\":\"x\ty\"}"},
        {"a byte order mark first", "\xef\xbb\xbf{\"a\":1}"},
        {"a comment", "{\"a\":1 /* c */}"},
        {"every space the grammar knows", "\r\n\t {\r\"a\"\t:\n1\r,\"b\" : \"c\" } \n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Both strings are new for each case, so a reason left by one text cannot pass for that of
        // the next.
        std::string fullError;
        std::string flatError;
        const auto full = core::parseOrderedJson(text, &fullError);
        const auto flat = core::parseFlatOrderedJson(text, &flatError);
        // This has to stop the test on a disagreement, because the checks below dereference flat
        // after testing full alone.
        ASSERT_EQ(flat.has_value(), full.has_value()) << flatError;
        EXPECT_EQ(flatError, fullError);
        if (full) {
            EXPECT_EQ(*flat, *full);
            EXPECT_EQ(flat->dump(), full->dump()) << "keys in the same order";
            // A signed and an unsigned 5 are equal and both print as 5, so neither check above
            // would tell them apart.
            EXPECT_EQ(memberKinds(*flat), memberKinds(*full)) << "numbers of the same kinds";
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
    // The text and the result are static because pthread_create takes a plain function pointer,
    // and only a lambda without captures converts to one.
    static const std::string text = nestedJson(1000000);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // 128 KiB spread over a million levels is about 0.13 bytes a level, far too little for even
    // one frame each.
    pthread_attr_setstacksize(&attributes, 128 * 1024);
    // Starts as true, so the final check passes only if the thread has run and stored a refusal.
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
    // Joining before the result is read makes the thread's write to it visible here and rules out
    // a data race.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_FALSE(read);
}

}  // namespace
