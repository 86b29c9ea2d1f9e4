#include "StockChart/KLineIndex/KLineIndexManager.h"
#include "StockChart/KLineIndex/LuaIndexState.h"

#include "core/Paths.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

class ScriptFolderTest : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder_.path() / (name + ".lua"), std::ios::binary) << text;
    }
    KLineIndexManager manager() { return KLineIndexManager(folder_.path()); }

    TemporaryFolder folder_;
};

// Lua tables have no key order: results compare as plain JSON.
nlohmann::json unordered(const Json& value) { return nlohmann::json::parse(value.dump()); }

Json rows() { return Json::array({{{"open", "1.1"}, {"close", "1.2"}, {"high", "1.3"}, {"low", "1.0"}}}); }

// Each entry function answers with its own arguments, so the order in which
// every operation hands them over shows.
struct ArgumentOrderCase {
    const char* script;
    const char* entry;
    std::function<std::optional<Json>(KLineIndexManager&, const Json&, const Json&)> compute;
    Json fieldNames;
};

class ArgumentOrderTest : public ScriptFolderTest, public ::testing::WithParamInterface<ArgumentOrderCase> {};

TEST_P(ArgumentOrderTest, EntryFunctionsReceiveRowsFieldNamesThenParameters) {
    const ArgumentOrderCase& c = GetParam();
    write("IndexLibrary", "function probe(...) return {...} end\n");
    write(c.script, std::string(c.entry) + " = probe");
    KLineIndexManager scripts = manager();
    const Json param = {{"n", 9}};
    const auto result = c.compute(scripts, rows(), param);
    ASSERT_TRUE(result.has_value());
    Json expected = Json::array({rows()});
    for (const auto& name : c.fieldNames) expected.push_back(name);
    expected.push_back(Json{{"n", 9.0}});
    EXPECT_EQ(unordered(*result), unordered(expected));
}

using M = KLineIndexManager;
INSTANTIATE_TEST_SUITE_P(
    Operations, ArgumentOrderTest,
    ::testing::Values(
        ArgumentOrderCase{"MA", "MAIndex", [](M& m, const Json& r, const Json& p) { return m.getMAIndexWith(r, p, "close"); }, {"close"}},
        ArgumentOrderCase{"EMA", "EMAIndex", [](M& m, const Json& r, const Json& p) { return m.getEMAIndexWith(r, p, "close"); }, {"close"}},
        ArgumentOrderCase{"BOLL", "BOLLIndex", [](M& m, const Json& r, const Json& p) { return m.getBOLLIndexWith(r, p, "close"); }, {"close"}},
        ArgumentOrderCase{"MACD", "MACDIndex", [](M& m, const Json& r, const Json& p) { return m.getMACDIndexWith(r, p, "close"); }, {"close"}},
        ArgumentOrderCase{"RSI", "RSIIndex", [](M& m, const Json& r, const Json& p) { return m.getRSIIndexWith(r, p, "close"); }, {"close"}},
        ArgumentOrderCase{"MAVOL", "MAVOLIndex", [](M& m, const Json& r, const Json& p) { return m.getMAVOLIndexWith(r, p, "volum"); }, {"volum"}},
        ArgumentOrderCase{"BBI", "BBIIndex", [](M& m, const Json& r, const Json& p) { return m.getBBIIndexWith(r, p, "close"); }, {"close"}},
        ArgumentOrderCase{"KDJ", "KDJIndex", [](M& m, const Json& r, const Json& p) { return m.getKDJIndexWith(r, p, "high", "low", "close"); }, {"low", "high", "close"}},
        ArgumentOrderCase{"MIKE", "MIKEIndex", [](M& m, const Json& r, const Json& p) { return m.getMikeIndexWith(r, p, "high", "low", "close"); }, {"high", "low", "close"}},
        ArgumentOrderCase{"ATR", "ATRIndex", [](M& m, const Json& r, const Json& p) { return m.getAtrIndexWith(r, p, "high", "low", "close"); }, {"low", "high", "close"}},
        ArgumentOrderCase{"TD", "TDIndex", [](M& m, const Json& r, const Json& p) { return m.getTDIndexWith(r, p, "high", "low", "close"); }, {"low", "close", "high"}}),
    [](const auto& testCase) { return std::string(testCase.param.script); });

TEST_F(ScriptFolderTest, NoGlobalSurvivesARun) {
    write("IndexLibrary", "");
    write("MA", "function MAIndex(rows, field, param) local seen = leftover; leftover = 1; return {seen == nil} end");
    KLineIndexManager scripts = manager();
    EXPECT_EQ(scripts.getMAIndexWith(rows(), Json::array({5}), "close"), Json::array({true}));
    EXPECT_EQ(scripts.getMAIndexWith(rows(), Json::array({5}), "close"), Json::array({true}));
}

TEST_F(ScriptFolderTest, PricesArriveAsTextsAndResultsComeBackInIndexOrder) {
    write("IndexLibrary", "");
    write("MA", "function MAIndex(rows, field, param)\n"
                "  return {{t = type(rows[1][field])}, {n = tonumber(rows[1][field]) * 2}, {p = math.type(param[1])}}\n"
                "end\n");
    KLineIndexManager scripts = manager();
    EXPECT_EQ(scripts.getMAIndexWith(rows(), Json::array({5}), "close"),
              Json::parse(R"([{"t": "string"}, {"n": 2.4}, {"p": "integer"}])"));
}

struct FailureCase {
    const char* name;
    const char* library;  // nothing: the file is missing
    const char* script;
};

class ScriptFailureTest : public ScriptFolderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScriptFailureTest, AFailingScriptGivesNoResult) {
    const FailureCase& c = GetParam();
    if (c.library) write("IndexLibrary", c.library);
    if (c.script) write("MA", c.script);
    KLineIndexManager scripts = manager();
    EXPECT_EQ(scripts.getMAIndexWith(rows(), Json::array({5}), "close"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ScriptFailureTest,
    ::testing::Values(
        FailureCase{"MissingScript", "", nullptr},
        FailureCase{"MissingLibrary", nullptr, "function MAIndex() return {1} end"},
        FailureCase{"MissingEntry", "", "function Other() return {1} end"},
        FailureCase{"RaisingEntry", "", "function MAIndex() error('broken') end"},
        FailureCase{"ReturnsNothing", "", "function MAIndex() end"},
        FailureCase{"SyntaxError", "", "function MAIndex( return {1} end"},
        FailureCase{"NoIo", "", "function MAIndex() io.open('/tmp/x', 'w') return {1} end"},
        FailureCase{"NoOs", "", "function MAIndex() os.execute('true') return {1} end"},
        FailureCase{"NoRequire", "", "function MAIndex() require('io') return {1} end"},
        // The library and the script are joined by a blank, not a line
        // break: a last comment line of the library swallows the script's first.
        FailureCase{"JoinedByABlank", "-- helpers end here", "function MAIndex() return {1} end"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ScriptFolderTest, ALibraryEndingInALineBreakLeavesTheScriptWhole) {
    write("IndexLibrary", "-- helpers end here\n");
    write("MA", "function MAIndex() return {1} end");
    KLineIndexManager scripts = manager();
    EXPECT_EQ(scripts.getMAIndexWith(rows(), Json::array({5}), "close"), Json::array({1.0}));
}

TEST(LuaIndexStateTest, ValuesRoundTrip) {
    for (const Json& value : {Json("text"), Json(2.5), Json(true), Json::array({1.5, "a", false}),
                              Json::parse(R"({"a": 1.5, "b": [2.5, {"c": "d"}]})"), Json::array(), Json("")}) {
        LuaIndexState state;
        ASSERT_EQ(state.run("function echo(v) return v end"), std::nullopt);
        const auto result = state.call("echo", {std::cref(value)});
        // An empty table has no keys: it comes back as an empty list.
        EXPECT_EQ(unordered(result.value.value_or(Json("nothing"))), unordered(value)) << value.dump();
    }
}

TEST(LuaIndexStateTest, ConversionsFollowLuaTypes) {
    LuaIndexState state;
    ASSERT_EQ(state.run(R"(
        function kinds(i, f) return {math.type(i), math.type(f)} end
        function mixed() return {1, 2, x = 3} end
        function holes() local t = {}; t[1] = 1; t[3] = 3; return t end
        function cycle() local t = {}; t.self = t; return t end
        function nothing() return nil end
        function dump() return dumpVar("a", 1, {2}) end
    )"),
              std::nullopt);
    const Json whole(5);
    const Json fraction(5.0);
    EXPECT_EQ(state.call("kinds", {whole, fraction}).value, Json::array({"integer", "float"}));
    EXPECT_EQ(unordered(state.call("mixed", {}).value.value()), unordered(Json::parse(R"({"1": 1.0, "2": 2.0, "x": 3.0})")));
    EXPECT_EQ(unordered(state.call("holes", {}).value.value()), unordered(Json::parse(R"({"1": 1.0, "3": 3.0})")));
    EXPECT_TRUE(state.call("cycle", {}).value.has_value());
    EXPECT_EQ(state.call("nothing", {}).value, std::nullopt);
    EXPECT_EQ(state.call("dump", {}).value, Json("a1.0[2.0]"));
}

TEST(LuaIndexStateTest, FailuresAreDescribed) {
    LuaIndexState state;
    const auto parseFailure = state.run("function broken(");
    ASSERT_TRUE(parseFailure.has_value());
    EXPECT_TRUE(parseFailure->starts_with("Could not parse script: ")) << *parseFailure;
    ASSERT_EQ(state.run("function raise() error('bad', 0) end"), std::nullopt);
    EXPECT_EQ(state.call("missing", {}).error, "Function missing not found");
    EXPECT_EQ(state.call("raise", {}).error, "function raise threw an error: bad");
}

TEST(KLineIndexBundleTest, TheOptionalScriptsAreNotShippedAndGiveNoResult) {
    KLineIndexManager& scripts = KLineIndexManager::shareInstans();
    EXPECT_FALSE(std::filesystem::exists(core::Paths::resource("IndexLuaCode/MIKE.lua")));
    EXPECT_FALSE(std::filesystem::exists(core::Paths::resource("IndexLuaCode/TD.lua")));
    EXPECT_EQ(scripts.getMikeIndexWith(rows(), Json::array({5}), "high", "low", "close"), std::nullopt);
    EXPECT_EQ(scripts.getTDIndexWith(rows(), Json::array({5}), "high", "low", "close"), std::nullopt);
    EXPECT_TRUE(scripts.getBBIIndexWith(rows(), Json::array({1}), "close").has_value());
    EXPECT_TRUE(scripts.getAtrIndexWith(rows(), Json{{"n", 1}}, "high", "low", "close").has_value());
}

}  // namespace
