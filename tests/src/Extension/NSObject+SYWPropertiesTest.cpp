/*
 * Checks reading and writing a record's properties by name, using the field list that
 * describeFields reports. The records below supply one field of each kind; the tests list names,
 * turn a record into a dictionary, pick chosen values and set values from a dictionary. Reading
 * takes the record directly, while setting takes a shared pointer, because a call from another
 * thread is queued and runs later on the main run loop.
 */
#include "Extension/NSObject+SYWProperties.h"

#include "Business/Base/PXMBaseDTO.h"
#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Serves as the nested record, both as an optional member and as a list element.
struct PropsLeg : PXMBaseDTO {
    std::optional<std::string> symbol;
    int64_t volume = 0;

    void describeFields(Fields& fields) override {
        fields("symbol", symbol);
        fields("volume", volume);
    }
    // The defaulted comparison includes the base class, which therefore has to be comparable too.
    // The round-trip test needs it to compare mainLeg.
    bool operator==(const PropsLeg&) const = default;
};

// One field of every kind, with initial values that differ from the kinds'
// empty values, so that "left alone" and "cleared" differ.
struct PropsAccount : PXMBaseDTO {
    std::optional<std::string> userId = "u1";
    std::string title = "initial";
    int64_t count = 7;
    std::optional<int64_t> limit = 9;
    bool open = true;
    std::optional<bool> flag = false;
    double rate = 2.5;
    std::optional<double> margin;
    std::vector<std::string> tags = {"t"};
    std::optional<PropsLeg> mainLeg;
    std::vector<PropsLeg> legs;
    Json extra;

    void describeFields(Fields& fields) override {
        // With three arguments the property name comes first and the JSON key second. The
        // dictionary functions go by "userId"; the key "id" is unknown to them.
        fields("userId", "id", userId);
        fields("title", title);
        fields("count", count);
        fields("limit", limit);
        fields("open", open);
        fields("flag", flag);
        fields("rate", rate);
        fields("margin", margin);
        fields("tags", tags);
        fields("mainLeg", mainLeg);
        fields("legs", legs);
        fields("extra", extra);
    }
};

struct PropsSubAccount : PropsAccount {
    std::optional<std::string> branch;

    void describeFields(Fields& fields) override {
        // Calling the parent first puts its fields ahead of branch; leaving the call out would
        // hide the parent's fields from every function that walks the list.
        PropsAccount::describeFields(fields);
        fields("branch", branch);
    }
};

TEST(NSObjectSYWPropertiesTest, NamesFollowTheFieldListWithTheParentsFirst) {
    EXPECT_EQ(propertyNames(PropsLeg()), (std::vector<std::string>{"symbol", "volume"}));
    const std::vector<std::string> names = propertyNames(PropsSubAccount());
    EXPECT_EQ(names, (std::vector<std::string>{"userId", "title", "count", "limit", "open", "flag", "rate", "margin",
                                               "tags", "mainLeg", "legs", "extra", "branch"}));
}

TEST(NSObjectSYWPropertiesTest, DataDictionaryHoldsObjectPropertiesWithAbsentOnesEmpty) {
    PropsAccount account;
    account.legs.push_back(PropsLeg());
    account.legs.back().symbol = "EURUSD";
    account.legs.back().volume = 3;
    // Plain numbers and flags (count, open, rate) are left out; property names,
    // not JSON keys, are the keys; records are their JSON objects.
    const Json expected = Json::parse(R"({"userId":"u1","title":"initial","limit":9,"flag":false,"margin":"",
        "tags":["t"],"mainLeg":"","legs":[{"symbol":"EURUSD","volume":3}],"extra":""})");
    // Comparing ordered_json objects also compares the order of their keys, so this checks field
    // order as well as content. The volume inside legs is present although it is a plain number:
    // the omission applies to the outer record's properties, not to nested records.
    EXPECT_EQ(zt_dataDictionary(account), expected);
}

TEST(NSObjectSYWPropertiesTest, ValuesDictionaryPicksTheNamesInTheirOrder) {
    struct Case {
        std::vector<std::string> names;
        Json expected;
    };
    // The first case asks for title before userId, the reverse of the field list, and expects the
    // order asked for. A name given twice yields one entry.
    const Case cases[] = {
        {{"title", "userId"}, Json::parse(R"({"title":"initial","userId":"u1"})")},
        {{"nothing", "", "TITLE"}, Json::object()},     // unknown names are skipped
        {{"count", "open", "rate"}, Json::object()},    // plain numbers and flags take no part
        {{"margin", "margin"}, Json::parse(R"({"margin":""})")},
        {{}, Json::object()},
    };
    const PropsAccount account;
    for (const Case& c : cases) {
        EXPECT_EQ(propertiesAndValuesDictionary(account, c.names), c.expected) << c.expected.dump();
    }
}

// The rest of the name keeps its case, so "URL" stays as it is. An underscore has no capital form
// and passes unchanged, and an empty name still gives "set:".
TEST(NSObjectSYWPropertiesTest, SetterNameCapitalisesOnlyTheFirstCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"userId", "setUserId:"}, {"URL", "setURL:"}, {"a", "setA:"}, {"_tag", "set_tag:"}, {"", "set:"},
    };
    for (const auto& [name, setter] : cases) {
        EXPECT_EQ(getSetterSelWithAttibuteName(name), setter) << name;
    }
}

TEST(NSObjectSYWPropertiesTest, SetAttributesReadsValuesAsTheRecordReadsJson) {
    struct Case {
        const char* dictionary;
        // A predicate looks at the few fields a case is about, so the expected state of the whole
        // record need not be spelled out.
        std::function<bool(const PropsAccount&)> holds;
    };
    const Case cases[] = {
        {R"({"userId":"u2","title":"T"})", [](const PropsAccount& a) { return a.userId == "u2" && a.title == "T"; }},
        // null clears, as a missing value would be nil
        {R"({"userId":null,"title":null,"limit":null,"tags":null})",
         [](const PropsAccount& a) { return !a.userId && a.title.empty() && !a.limit && a.tags.empty(); }},
        // wrongly typed values are converted where meaningful, cleared where not
        {R"({"limit":"12","flag":"yes","margin":"1.5","userId":42})",
         [](const PropsAccount& a) { return a.limit == 12 && a.flag == true && a.margin == 1.5 && a.userId == "42"; }},
        {R"({"limit":"abc","userId":{"x":1},"mainLeg":"text"})",
         [](const PropsAccount& a) { return !a.limit && !a.userId && !a.mainLeg; }},
        // plain numbers and flags have no object setter
        {R"({"count":1,"open":false,"rate":9})",
         [](const PropsAccount& a) { return a.count == 7 && a.open && a.rate == 2.5; }},
        // unknown, empty and JSON-key names are skipped, everything else is kept
        {R"({"":"x","id":"u9","nothing":1})",
         [](const PropsAccount& a) { return a.userId == "u1" && a.title == "initial" && a.limit == 9; }},
        {R"({"mainLeg":{"symbol":"XAU","volume":"4"},"legs":[{"symbol":"A"},5]})",
         [](const PropsAccount& a) {
             // The text "4" is converted to the number 4, and the list element 5 is dropped
             // because it is not an object, leaving one leg.
             return a.mainLeg && a.mainLeg->symbol == "XAU" && a.mainLeg->volume == 4 && a.legs.size() == 1;
         }},
        {R"(["not", "a dictionary"])", [](const PropsAccount& a) { return a.userId == "u1" && a.limit == 9; }},
    };
    for (const Case& c : cases) {
        // A fresh record for each case keeps the values set by one from hiding a failure in the
        // next. The call comes from the main thread, so the values are in place when the predicate
        // runs, without draining the run loop.
        auto account = std::make_shared<PropsAccount>();
        setAttributes(Json::parse(c.dictionary), account);
        EXPECT_TRUE(c.holds(*account)) << c.dictionary;
    }
}

TEST(NSObjectSYWPropertiesTest, DataDictionaryRoundTripsThroughTheSetter) {
    PropsSubAccount source;
    source.userId = "u3";
    source.margin = 0.25;
    source.branch = "HK";
    source.mainLeg = PropsLeg();
    source.mainLeg->symbol = "US30";
    // The copy starts with no margin, branch or mainLeg, so finding them equal shows that the
    // setter carried them over. count, open and rate are not in the dictionary, so this comparison
    // says nothing about them.
    auto copy = std::make_shared<PropsSubAccount>();
    zt_setDataDictionary(copy, zt_dataDictionary(source));
    EXPECT_EQ(zt_dataDictionary(*copy), zt_dataDictionary(source));
    EXPECT_EQ(copy->branch, "HK");
    EXPECT_EQ(copy->mainLeg, source.mainLeg);
}

TEST(NSObjectSYWPropertiesTest, OffTheMainThreadTheSettersAreQueuedToIt) {
    auto account = std::make_shared<PropsAccount>();
    // The lambda holds its own shared pointer to the record. Joining the thread before reading
    // title rules out a race and shows that the call returned without applying the value.
    std::thread worker([account] { setAttributes(Json{{"title", "from worker"}}, account); });
    worker.join();
    EXPECT_EQ(account->title, "initial");
    // Draining runs the queued setters on this thread; until then the record keeps its old title.
    core::RunLoop::main().drain();
    EXPECT_EQ(account->title, "from worker");
}

}  // namespace
