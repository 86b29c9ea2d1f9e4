/*
 * Pins down how PXMBaseDTO fills records from JSON whose values may be missing or of the wrong
 * kind, and how it writes them to JSON and to archives. A record lists its fields once in
 * describeFields(), and reading, writing and archiving all go through that list. The table of
 * cases changes one fresh Order by hand and fills another from JSON, so fields a case does not
 * mention are checked as well. The tests after it cover input that is not an object and round
 * trips under JSON keys and archive keys.
 */
#include "Business/Base/PXMBaseDTO.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

struct Leg : PXMBaseDTO {
    std::optional<std::string> symbol;
    int64_t volume = 0;

    void describeFields(Fields& fields) override {
        fields("symbol", symbol);
        fields("volume", volume);
    }
    // The defaulted comparison takes in each member, so a new field is compared without further
    // work; to be read or written it has to be listed in describeFields() as well.
    bool operator==(const Leg&) const = default;
};

// One field of every kind the mapper knows, with initial values that are not
// the kinds' empty values, so that "left as it was" and "cleared" differ.
struct Order : PXMBaseDTO {
    std::optional<std::string> userId;
    std::string title = "initial";
    std::optional<std::string> note = "kept";
    int64_t count = 7;
    std::optional<int64_t> limit = 9;
    bool open = true;
    std::optional<bool> flag = false;
    double rate = 2.5;
    std::vector<std::string> tags = {"t"};
    std::optional<Leg> mainLeg;
    std::vector<Leg> legs;
    Json extra;

    void describeFields(Fields& fields) override {
        // With three arguments the first is the property name and the second the JSON key. The
        // field is read from and written to "id" in JSON, while the archive goes by the property
        // name. The form with two arguments uses one name for both.
        fields("userId", "id", userId);
        fields("title", title);
        fields("note", note);
        fields("count", count);
        fields("limit", limit);
        fields("open", open);
        fields("flag", flag);
        fields("rate", rate);
        fields("tags", tags);
        fields("mainLeg", mainLeg);
        fields("legs", legs);
        fields("extra", extra);
    }
    bool operator==(const Order&) const = default;
};

// Always sets the symbol, so a leg without one has to be built by hand, as volumeOnly is further
// down.
Leg leg(const char* symbol, int64_t volume) {
    Leg value;
    value.symbol = symbol;
    value.volume = volume;
    return value;
}

struct RecordMappingCase {
    const char* what;
    const char* json;
    // Applied to a fresh Order, so it states only the differences from the initial values; an
    // empty function means that nothing may change.
    std::function<void(Order&)> expectedChange;
};

// GoogleTest finds this function by argument lookup and prints the case's description; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const RecordMappingCase& c, std::ostream* out) { *out << c.what; }

class TolerantMappingTest : public ::testing::TestWithParam<RecordMappingCase> {};

TEST_P(TolerantMappingTest, FillsWhatItCanAndClearsWhatItCannotRead) {
    const RecordMappingCase& c = GetParam();
    Order expected;
    c.expectedChange(expected);

    Order order;
    ASSERT_TRUE(order.setWithJSON(Json::parse(c.json)));
    // Comparing the JSON first gives a readable failure with both sides printed. It leaves out
    // absent fields, so the comparison of the records themselves follows.
    EXPECT_EQ(order.toJSONObject(), expected.toJSONObject());
    EXPECT_TRUE(order == expected);
}

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Cases, TolerantMappingTest,
    ::testing::Values(
        RecordMappingCase{"missing keys leave every field as it was", R"({"unknown": 1})", [](Order&) {}},
        RecordMappingCase{"null clears every kind",
                    R"({"title": null, "note": null, "count": null, "limit": null, "open": null, "flag": null,
                        "rate": null, "tags": null, "mainLeg": null, "legs": null, "extra": null})",
                    [](Order& o) {
                        // A null is not treated like a missing key: an optional field loses its
                        // value and a plain one takes the empty value of its kind, so limit goes
                        // from 9 to absent and count from 7 to 0. mainLeg, legs and extra start
                        // out empty and need no line here.
                        o.title = "";
                        o.note.reset();
                        o.count = 0;
                        o.limit.reset();
                        o.open = false;
                        o.flag.reset();
                        o.rate = 0;
                        o.tags.clear();
                    }},
        RecordMappingCase{"numbers and truth values become texts", R"({"title": 12, "note": 0.5, "id": true})",
                    [](Order& o) {
                        o.title = "12";
                        o.note = "0.5";
                        // A truth value turns into the digit "1", not into the word "true".
                        o.userId = "1";
                    }},
        RecordMappingCase{"texts become numbers", R"({"count": " 42 ", "limit": "-3", "rate": "+1.25"})",
                    [](Order& o) {
                        // Blanks around the number and a leading sign are accepted: " 42 " gives
                        // 42 and "+1.25" gives 1.25.
                        o.count = 42;
                        o.limit = -3;
                        o.rate = 1.25;
                    }},
        RecordMappingCase{"whole numbers drop the fraction and stay in range",
                    R"({"count": -12.9, "limit": "1e30"})",
                    [](Order& o) {
                        // The fraction is cut off towards zero, so -12.9 gives -12 and not -13.
                        // The text "1e30" lies far above the 64-bit range and ends at its upper
                        // limit.
                        o.count = -12;
                        o.limit = kMax;
                    }},
        RecordMappingCase{"numbers past 64 bits are clamped", R"({"count": 18446744073709551615, "limit": -1e300})",
                    [](Order& o) {
                        // 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit number
                        // but not a signed one. A plain conversion would make it -1; the mapper
                        // has to stop at kMax.
                        o.count = kMax;
                        o.limit = kMin;
                    }},
        RecordMappingCase{"truth values from texts and numbers", R"({"open": "NO", "flag": "yes"})",
                    [](Order& o) {
                        // The case of the letters does not matter: "NO" and "yes" are both
                        // understood.
                        o.open = false;
                        o.flag = true;
                    }},
        RecordMappingCase{"a number is true unless zero", R"({"open": 0, "flag": "2"})",
                    [](Order& o) {
                        o.open = false;
                        // A text holding a number follows the rule for numbers, so "2" is true.
                        o.flag = true;
                    }},
        RecordMappingCase{"values of the wrong kind clear the field",
                    R"({"title": {"a": 1}, "note": [1], "count": "abc", "limit": "12abc", "open": "maybe",
                        "flag": [], "rate": "nan", "tags": "one", "mainLeg": "EURUSD", "legs": {"symbol": "X"}})",
                    [](Order& o) {
                        // A text must be a number as a whole, so "12abc" clears limit instead of
                        // giving 12, and "nan" does not get into rate. A single value is not taken
                        // for a list of one either: "one" empties tags, and the lone object leaves
                        // legs empty.
                        o.title = "";
                        o.note.reset();
                        o.count = 0;
                        o.limit.reset();
                        o.open = false;
                        o.flag.reset();
                        o.rate = 0;
                        o.tags.clear();
                    }},
        RecordMappingCase{"list elements of the wrong kind are left out",
                    R"({"tags": ["a", 1, null, {"x": 1}, true],
                        "legs": [{"symbol": "EURUSD", "volume": "2"}, "bad", 3, null, {"symbol": "XAUUSD"}]})",
                    [](Order& o) {
                        // Elements follow the rules for single values: 1 and true both become "1",
                        // while null and the object are dropped without leaving an empty text, so
                        // five elements give three. In legs only the objects survive, and a leg
                        // without a volume keeps its initial 0.
                        o.tags = {"a", "1", "1"};
                        o.legs = {leg("EURUSD", 2), leg("XAUUSD", 0)};
                    }},
        RecordMappingCase{"a mapped field reads its own JSON key only", R"({"id": 99, "userId": "ignored"})",
                    [](Order& o) { o.userId = "99"; }},
        RecordMappingCase{"a nested record is filled by the same rules",
                    R"({"mainLeg": {"symbol": "GBPUSD", "volume": 1.9, "other": true}, "extra": {"any": [1]}})",
                    [](Order& o) {
                        // The volume 1.9 loses its fraction inside the nested record too, and the
                        // unknown key "other" is ignored. extra takes its JSON value over
                        // unchanged.
                        o.mainLeg = leg("GBPUSD", 1);
                        o.extra = Json::parse(R"({"any": [1]})");
                    }}),
    [](const auto& test) {
        std::string name = test.param.what;
        for (char& ch : name) {
            // GoogleTest allows only letters, digits and underscores here and wants each name
            // once, so two descriptions must not differ in punctuation alone. The cast is needed
            // because std::isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(PXMBaseDTOTest, OnlyAJsonObjectMakesARecord) {
    EXPECT_FALSE(PXMBaseDTO::modelWithJSON<Leg>(Json::array({1})));
    EXPECT_FALSE(PXMBaseDTO::modelWithJSON<Leg>(Json("text")));
    EXPECT_FALSE(PXMBaseDTO::modelWithJSON<Leg>(Json()));
    EXPECT_FALSE(PXMBaseDTO::modelWithJSONString<Leg>("not json"));
    EXPECT_FALSE(PXMBaseDTO::modelWithJSONString<Leg>("[{\"symbol\": \"A\"}]"));
    EXPECT_FALSE(PXMBaseDTO::modelWithJSONString<Leg>(""));
    // The result is an optional, and comparing it with a plain Leg is true only if it holds a
    // value.
    EXPECT_EQ(PXMBaseDTO::modelWithJSONString<Leg>(R"({"symbol": "A"})"), leg("A", 0));

    Order order;
    EXPECT_FALSE(order.setWithJSON(Json::array()));
    EXPECT_TRUE(order == Order()) << "a failed fill changes nothing";

    Leg volumeOnly;
    volumeOnly.volume = 2;
    // Elements that are not objects are skipped and the order of the others is kept. A lone object
    // in place of the array gives an empty list, not a list of one.
    EXPECT_EQ(PXMBaseDTO::modelArrayWithJSON<Leg>(Json::parse(R"([{"symbol": "A"}, 1, {"volume": 2}])")),
              (std::vector<Leg>{leg("A", 0), volumeOnly}));
    EXPECT_TRUE(PXMBaseDTO::modelArrayWithJSON<Leg>(Json::parse(R"({"symbol": "A"})")).empty());
    // Each text is parsed on its own, so an empty or malformed one costs only its own record.
    EXPECT_EQ(PXMBaseDTO::modelArrayWithJSONStrings<Leg>({R"({"symbol": "A"})", "", "oops", R"({"symbol": "B"})"}),
              (std::vector<Leg>{leg("A", 0), leg("B", 0)}));
}

TEST(PXMBaseDTOTest, JsonTextLeavesOutAbsentFieldsAndReadsBackTheSameRecord) {
    Order order;
    order.userId = "u1";
    order.note.reset();
    order.limit.reset();
    order.mainLeg = leg("EURUSD", 3);
    order.legs = {leg("XAUUSD", 1)};

    const Json json = order.toJSONObject();
    EXPECT_EQ(json.at("id"), "u1") << "a mapped field is written under its JSON key";
    EXPECT_FALSE(json.contains("userId"));
    EXPECT_FALSE(json.contains("note"));
    EXPECT_FALSE(json.contains("limit"));
    // extra was never set and is a JSON null, which is left out just like an absent optional.
    EXPECT_FALSE(json.contains("extra"));
    EXPECT_EQ(json.at("mainLeg"), Json::parse(R"({"symbol": "EURUSD", "volume": 3})"));

    Order blank;
    // Absent fields are not in the text, and a missing key leaves its field as it was. Without
    // clearing these two first, blank would keep "kept" and 9 and differ from order.
    blank.note.reset();
    blank.limit.reset();
    ASSERT_TRUE(blank.setWithJSON(Json::parse(order.toJSONString())));
    EXPECT_TRUE(blank == order);
}

// All fields are optional and start absent, so what a decoded record holds can only come from the
// archive. Only c has a JSON key that differs from its property name, which shows which of the two
// the archive uses.
struct FiveTexts : PXMBaseDTO {
    std::optional<std::string> a, b, c, d, e;

    void describeFields(Fields& fields) override {
        fields("a", a);
        fields("b", b);
        fields("c", "cee", c);
        fields("d", d);
        fields("e", e);
    }
    bool operator==(const FiveTexts&) const = default;
};

TEST(PXMBaseDTOTest, ArchiveKeysFieldsByPropertyNameAndLeavesOutAbsentOnes) {
    FiveTexts record;
    record.a = "1";
    record.c = "3";
    record.e = "";

    const Json archive = record.encodeWithCoder();
    EXPECT_EQ(archive, Json::parse(R"({"_a": "1", "_c": "3", "_e": ""})"))
        << "property names, not JSON keys; an empty text is not absent";

    FiveTexts decoded = PXMBaseDTO::initWithCoder<FiveTexts>(archive);
    EXPECT_TRUE(decoded == record);
    EXPECT_FALSE(decoded.b);
    EXPECT_FALSE(decoded.d);

    // The archive key would be "_a"; the plain "a" is unknown to the decoder, so the record stays
    // as it was constructed.
    EXPECT_TRUE(PXMBaseDTO::initWithCoder<FiveTexts>(Json::parse(R"({"a": "json key, not archive"})")) == FiveTexts())
        << "an archive is read by its own keys only";
}

TEST(PXMBaseDTOTest, NestedRecordsArchiveUnderTheirOwnKeys) {
    Order order;
    order.mainLeg = leg("EURUSD", 2);
    order.legs = {leg("A", 1), leg("B", 2)};

    const Json archive = order.encodeWithCoder();
    // The underscore and the property name are used at every depth, so a nested leg is archived by
    // the same rule as the record around it.
    EXPECT_EQ(archive.at("_mainLeg"), Json::parse(R"({"_symbol": "EURUSD", "_volume": 2})"));
    EXPECT_EQ(archive.at("_legs").size(), 2u);
    // Unlike the JSON round trip above, nothing has to be cleared first: note and limit still hold
    // their initial values and are part of the archive.
    EXPECT_TRUE(PXMBaseDTO::initWithCoder<Order>(archive) == order);
}

}  // namespace
