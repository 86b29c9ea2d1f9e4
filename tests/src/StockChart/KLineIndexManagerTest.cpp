/*
 * Exercises the path from candle rows through Lua scripts and back to JSON or drawable rows. Most
 * tests write small scripts into a temporary folder and run them through a manager opened on it,
 * so the outcome depends on the script text in the test alone. Others drive the Lua state directly
 * to check conversions and error texts. The last test uses the shared manager with the bundled
 * scripts. An indicator that fails gives an empty optional, which is what the failure tests look
 * for.
 */
#include "StockChart/KLineIndex/KLineIndexManager.h"
#include "StockChart/DTO/KLineDataDTO.h"
#include "StockChart/GUtils/NSArray+GGGraphics.h"
#include "StockChart/KLineIndex/LuaIndexState.h"

#include "core/Paths.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>

namespace {

using ScriptJson = nlohmann::ordered_json;

// Gives each test its own script folder. Scripts are written first and the manager is created
// afterwards, an order all the tests keep.
class ScriptFolderTest : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& text) {
        // Binary mode keeps line breaks exactly as given, which matters where the end of the
        // library text decides how the script is parsed. The temporary stream closes at the end of
        // the statement, so the file is complete before a manager reads it.
        std::ofstream(folder_.path() / (name + ".lua"), std::ios::binary) << text;
    }
    KLineIndexManager manager() { return KLineIndexManager(folder_.path()); }

    // As a member, the folder outlives the managers, which are locals of the test bodies.
    TemporaryFolder folder_;
};

// Lua tables have no key order: results compare as plain JSON.
nlohmann::json unordered(const ScriptJson& value) { return nlohmann::json::parse(value.dump()); }

// A result as its general converted value.
std::optional<ScriptJson> jsonOf(const std::optional<IndexResult>& result) {
    // An absent result stays absent, so a failed script cannot be mistaken for one that returned
    // an empty value.
    if (!result) return std::nullopt;
    return result->json();
}

// One candle with its prices as texts. The explicit array call makes this a list holding one
// object.
ScriptJson rows() { return ScriptJson::array({{{"open", "1.1"}, {"close", "1.2"}, {"high", "1.3"}, {"low", "1.0"}}}); }

// Each entry function answers with its own arguments, so the order in which
// every operation hands them over shows.
struct ArgumentOrderCase {
    const char* script;
    const char* entry;
    std::function<std::optional<IndexResult>(KLineIndexManager&, const ScriptJson&, const ScriptJson&)> compute;
    // The names in the order the script receives them, which can differ from the order in the C++
    // call.
    ScriptJson fieldNames;
};

class ArgumentOrderTest : public ScriptFolderTest, public ::testing::WithParamInterface<ArgumentOrderCase> {};

TEST_P(ArgumentOrderTest, EntryFunctionsReceiveRowsFieldNamesThenParameters) {
    const ArgumentOrderCase& c = GetParam();
    // The library defines probe and the script only assigns it to the entry name, so this also
    // shows that both run in the same Lua state.
    write("IndexLibrary", "function probe(...) return {...} end\n");
    write(c.script, std::string(c.entry) + " = probe");
    KLineIndexManager scripts = manager();
    const ScriptJson param = {{"n", 9}};
    const auto result = jsonOf(c.compute(scripts, rows(), param));
    ASSERT_TRUE(result.has_value());
    // Builds the argument list the script should have seen. For KDJ that is the rows, "low",
    // "high", "close", then the parameter object.
    ScriptJson expected = ScriptJson::array({rows()});
    for (const auto& name : c.fieldNames) expected.push_back(name);
    expected.push_back(ScriptJson{{"n", 9.0}});
    EXPECT_EQ(unordered(*result), unordered(expected));
}

using M = KLineIndexManager;
// The C++ calls with three fields all pass high, low, close, but the scripts expect different
// orders: KDJ and ATR take low, high, close, MIKE keeps high, low, close, and TD takes low, close,
// high. Swapping two names would still run and give wrong values, so the orders are pinned here.
INSTANTIATE_TEST_SUITE_P(
    Operations, ArgumentOrderTest,
    ::testing::Values(
        ArgumentOrderCase{"MA", "MAIndex", [](M& m, const ScriptJson& r, const ScriptJson& p) { return m.getMAIndexWith(r, p, "close"); }, {"close"}},
        ArgumentOrderCase{"EMA", "EMAIndex", [](M& m, const ScriptJson& r, const ScriptJson& p) { return m.getEMAIndexWith(r, p, "close"); }, {"close"}},
        ArgumentOrderCase{"BOLL", "BOLLIndex", [](M& m, const ScriptJson& r, const ScriptJson& p) { return m.getBOLLIndexWith(r, p, "close"); }, {"close"}},
        ArgumentOrderCase{"MACD", "MACDIndex", [](M& m, const ScriptJson& r, const ScriptJson& p) { return m.getMACDIndexWith(r, p, "close"); }, {"close"}},
        ArgumentOrderCase{"RSI", "RSIIndex", [](M& m, const ScriptJson& r, const ScriptJson& p) { return m.getRSIIndexWith(r, p, "close"); }, {"close"}},
        ArgumentOrderCase{"MAVOL", "MAVOLIndex", [](M& m, const ScriptJson& r, const ScriptJson& p) { return m.getMAVOLIndexWith(r, p, "volum"); }, {"volum"}},
        ArgumentOrderCase{"BBI", "BBIIndex", [](M& m, const ScriptJson& r, const ScriptJson& p) { return m.getBBIIndexWith(r, p, "close"); }, {"close"}},
        ArgumentOrderCase{"KDJ", "KDJIndex", [](M& m, const ScriptJson& r, const ScriptJson& p) { return m.getKDJIndexWith(r, p, "high", "low", "close"); }, {"low", "high", "close"}},
        ArgumentOrderCase{"MIKE", "MIKEIndex", [](M& m, const ScriptJson& r, const ScriptJson& p) { return m.getMikeIndexWith(r, p, "high", "low", "close"); }, {"high", "low", "close"}},
        ArgumentOrderCase{"ATR", "ATRIndex", [](M& m, const ScriptJson& r, const ScriptJson& p) { return m.getAtrIndexWith(r, p, "high", "low", "close"); }, {"low", "high", "close"}},
        ArgumentOrderCase{"TD", "TDIndex", [](M& m, const ScriptJson& r, const ScriptJson& p) { return m.getTDIndexWith(r, p, "high", "low", "close"); }, {"low", "close", "high"}}),
    [](const auto& testCase) { return std::string(testCase.param.script); });

TEST_F(ScriptFolderTest, NoGlobalSurvivesARun) {
    write("IndexLibrary", "");
    // The script reports whether the global was unset before it sets it. If globals lasted between
    // runs, the second call would return false.
    write("MA", "function MAIndex(rows, field, param) local seen = leftover; leftover = 1; return {seen == nil} end");
    KLineIndexManager scripts = manager();
    EXPECT_EQ(jsonOf(scripts.getMAIndexWith(rows(), ScriptJson::array({5}), "close")), ScriptJson::array({true}));
    EXPECT_EQ(jsonOf(scripts.getMAIndexWith(rows(), ScriptJson::array({5}), "close")), ScriptJson::array({true}));
}

// Candles handed over as records reach the script as the very rows their
// JSON form describes.
TEST_F(ScriptFolderTest, CandleRecordsArriveAsTheirJsonRows) {
    write("IndexLibrary", "");
    write("MA", "function MAIndex(rows) return rows end");
    write("MAVOL", "function MAVOLIndex(rows) return rows end");
    IndexInput::Candles candles;
    IndexInput::Volumes volumes;
    // The texts include trailing zeros and very small prices, where a detour through a number
    // could change the spelling, and the second bar has a volume of zero.
    for (const auto& [open, close, high, low, volume] :
         {std::tuple{"1.10", "1.2", "1.30000", "1.0", 150}, std::tuple{"0.00001", "12", "13", "0.000009", 0}}) {
        auto bar = std::make_shared<KLineDataDTO>();
        bar->openPrice = open;
        bar->closePrice = close;
        bar->highestPrice = high;
        bar->lowestPrice = low;
        bar->newvol = volume;
        // The same bar goes into both lists, once as a price record and once as a volume record,
        // because the two inputs produce different rows.
        candles.push_back(bar);
        volumes.push_back(bar);
    }
    KLineIndexManager scripts = manager();
    const auto prices = jsonOf(scripts.getMAIndexWith(IndexInput::prices(candles), ScriptJson::array({5}), "close"));
    ASSERT_TRUE(prices.has_value());
    // The JSON builder serves as the reference: passing records directly must give the script the
    // same rows as passing their JSON.
    EXPECT_EQ(unordered(*prices), unordered(JsonFromObj(candles)));
    const auto volumeRows =
        jsonOf(scripts.getMAVOLIndexWith(IndexInput::volumes(volumes), ScriptJson::array({5}), "volum"));
    ASSERT_TRUE(volumeRows.has_value());
    EXPECT_EQ(unordered(*volumeRows), unordered(JsonFrmVolums(volumes)));
}

TEST_F(ScriptFolderTest, PricesArriveAsTextsAndResultsComeBackInIndexOrder) {
    write("IndexLibrary", "");
    // Each returned table holds one check: the price arrives as a string, 1.2 doubled gives 2.4,
    // and the parameter 5 is still a Lua integer. With one key per table, key order cannot affect
    // the comparison, while the order of the list does count.
    write("MA", "function MAIndex(rows, field, param)\n"
                "  return {{t = type(rows[1][field])}, {n = tonumber(rows[1][field]) * 2}, {p = math.type(param[1])}}\n"
                "end\n");
    KLineIndexManager scripts = manager();
    EXPECT_EQ(jsonOf(scripts.getMAIndexWith(rows(), ScriptJson::array({5}), "close")),
              ScriptJson::parse(R"([{"t": "string"}, {"n": 2.4}, {"p": "integer"}])"));
}

// A null text means the file is not written at all, whereas an empty text writes an empty file.
// The two are different situations for the manager.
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
    // Whatever goes wrong, the caller sees the same empty result and no exception.
    EXPECT_EQ(scripts.getMAIndexWith(rows(), ScriptJson::array({5}), "close"), std::nullopt);
}

// The scripts that use io, os or require end by returning {1}, so they would give a result if
// those calls worked. An empty result therefore shows that the call itself raised an error.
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
    // The line break ends the comment, so after joining, the script starts on a line of its own
    // and its function is defined.
    write("IndexLibrary", "-- helpers end here\n");
    write("MA", "function MAIndex() return {1} end");
    KLineIndexManager scripts = manager();
    EXPECT_EQ(jsonOf(scripts.getMAIndexWith(rows(), ScriptJson::array({5}), "close")), ScriptJson::array({1.0}));
}

// What a script returns, as the layers take it (rows) and as the general
// value: rows only from a list with one table of named numbers per candle,
// whichever way the result is read.
struct ResultCase {
    const char* name;
    const char* result;  // Lua expression
    const char* rows;    // JSON rows, or "none"
    const char* json;    // the general value
};

class ScriptResultTest : public ScriptFolderTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ScriptResultTest, RowsComeOnlyFromListsOfFieldTables) {
    const ResultCase& c = GetParam();
    write("IndexLibrary", "");
    // The expression is placed behind a return, so each case needs to supply only the value.
    write("MA", std::string("function MAIndex() return ") + c.result + " end");
    KLineIndexManager scripts = manager();
    const auto result = scripts.getMAIndexWith(rows(), ScriptJson::array({5}), "close");
    // Even a plain 7 counts as a result here. Whether it can be drawn is decided later, when rows
    // are asked for.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(unordered(result->json()), nlohmann::json::parse(c.json));
    const auto drawn = result->rows();
    // "none" and "[]" are different outcomes: the first means the value has no row form, the
    // second is a valid list with no rows.
    if (std::string(c.rows) == "none") {
        EXPECT_FALSE(drawn.has_value());
        return;
    }
    ASSERT_TRUE(drawn.has_value());
    // The expected rows are built in the same types the layers take, so the comparison covers
    // field names, values and row order at once.
    IndexRows expected;
    for (const auto& row : nlohmann::json::parse(c.rows)) {
        IndexRow fields;
        for (const auto& [field, value] : row.items()) fields.emplace(field, value.get<double>());
        expected.push_back(std::move(fields));
    }
    EXPECT_EQ(*drawn, expected);
}

// One unsuitable row spoils the whole list, as in EmptyRow, but a text, flag or nested table
// beside a number is merely left out of its row. A hole or a named key turns the list into an
// object with text keys, so keys 1 and 3 become "1" and "3" and no rows come out. In
// NumberKeysAsText the row itself has mixed keys, which is allowed, and key 1 becomes the field
// "1".
INSTANTIATE_TEST_SUITE_P(
    Results, ScriptResultTest,
    ::testing::Values(
        ResultCase{"NumberRows", "{{MA5 = 1.5, MA10 = 2}, {MA5 = -1, MA10 = 1e300}}",
                   R"([{"MA5": 1.5, "MA10": 2}, {"MA5": -1, "MA10": 1e300}])",
                   R"([{"MA5": 1.5, "MA10": 2}, {"MA5": -1, "MA10": 1e300}])"},
        ResultCase{"OtherValuesLeftOut", "{{MA5 = 1, note = 'x', flag = true}, {MA5 = 2, nested = {1}}}",
                   R"([{"MA5": 1}, {"MA5": 2}])",
                   R"([{"MA5": 1, "note": "x", "flag": true}, {"MA5": 2, "nested": [1]}])"},
        ResultCase{"NumberKeysAsText", "{{[1] = 5, x = 2}}", R"([{"1": 5, "x": 2}])", R"([{"1": 5, "x": 2}])"},
        ResultCase{"EmptyList", "{}", "[]", "[]"},
        ResultCase{"EmptyRow", "{{MA5 = 1}, {}}", "none", R"([{"MA5": 1}, []])"},
        ResultCase{"ListRow", "{{1, 2}}", "none", "[[1, 2]]"},
        ResultCase{"ListOfNumbers", "{1, 2}", "none", "[1, 2]"},
        ResultCase{"ListWithAHole", "{[1] = {MA5 = 1}, [3] = {MA5 = 3}}", "none", R"({"1": {"MA5": 1}, "3": {"MA5": 3}})"},
        ResultCase{"ListWithAName", "{{MA5 = 1}, n = 1}", "none", R"({"1": {"MA5": 1}, "n": 1})"},
        ResultCase{"Number", "7", "none", "7"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LuaIndexStateTest, ValuesRoundTrip) {
    for (const ScriptJson& value : {ScriptJson("text"), ScriptJson(2.5), ScriptJson(true), ScriptJson::array({1.5, "a", false}),
                              ScriptJson::parse(R"({"a": 1.5, "b": [2.5, {"c": "d"}]})"), ScriptJson::array(), ScriptJson("")}) {
        // A fresh state per value keeps one round trip from influencing the next.
        LuaIndexState state;
        ASSERT_EQ(state.run("function echo(v) return v end"), std::nullopt);
        // If the call gave no value, the comparison falls back to the text "nothing", which none
        // of the inputs equals, so the test fails with a message instead of reading an empty
        // optional.
        const auto result = state.call("echo", {std::cref(value)});
        // An empty table has no keys: it comes back as an empty list.
        EXPECT_EQ(unordered(result.value.value_or(ScriptJson("nothing"))), unordered(value)) << value.dump();
    }
}

TEST(LuaIndexStateTest, ConversionsFollowLuaTypes) {
    LuaIndexState state;
    // The state supplies dumpVar itself, as the chunk calls it without defining it. The other
    // functions each build a table shape that JSON cannot mirror directly, or return nil.
    ASSERT_EQ(state.run(R"(
        function kinds(i, f) return {math.type(i), math.type(f)} end
        function mixed() return {1, 2, x = 3} end
        function holes() local t = {}; t[1] = 1; t[3] = 3; return t end
        function cycle() local t = {}; t.self = t; return t end
        function nothing() return nil end
        function dump() return dumpVar("a", 1, {2}) end
    )"),
              std::nullopt);
    // The JSON number type decides the Lua type: 5 arrives as an integer and 5.0 as a float. The
    // difference is visible to scripts, for example through math.type.
    const ScriptJson whole(5);
    const ScriptJson fraction(5.0);
    EXPECT_EQ(state.call("kinds", {whole, fraction}).value, ScriptJson::array({"integer", "float"}));
    // Positions become text keys next to the named one. Lua does not fix the order in which such
    // keys are visited, hence the comparison without order.
    EXPECT_EQ(unordered(state.call("mixed", {}).value.value()), unordered(ScriptJson::parse(R"({"1": 1.0, "2": 2.0, "x": 3.0})")));
    EXPECT_EQ(unordered(state.call("holes", {}).value.value()), unordered(ScriptJson::parse(R"({"1": 1.0, "3": 3.0})")));
    // A table that contains itself has no finite JSON form. The test asks only that the conversion
    // ends and yields some value, and leaves its shape open.
    EXPECT_TRUE(state.call("cycle", {}).value.has_value());
    // A nil return is an absent value, not a JSON null.
    EXPECT_EQ(state.call("nothing", {}).value, std::nullopt);
    // The parts are joined without separators: "a", then 1 written as 1.0, then the table as
    // [2.0].
    EXPECT_EQ(state.call("dump", {}).value, ScriptJson("a1.0[2.0]"));
}

TEST(LuaIndexStateTest, FailuresAreDescribed) {
    LuaIndexState state;
    // Running a chunk returns an error text, or nothing on success, so here a value means failure.
    const auto parseFailure = state.run("function broken(");
    ASSERT_TRUE(parseFailure.has_value());
    EXPECT_TRUE(parseFailure->starts_with("Could not parse script: ")) << *parseFailure;
    // Level 0 tells Lua not to put the chunk name and line in front of the message, which lets the
    // full text be compared below.
    ASSERT_EQ(state.run("function raise() error('bad', 0) end"), std::nullopt);
    EXPECT_EQ(state.call("missing", {}).error, "Function missing not found");
    EXPECT_EQ(state.call("raise", {}).error, "function raise threw an error: bad");
}

TEST(KLineIndexBundleTest, TheOptionalScriptsAreNotShippedAndGiveNoResult) {
    KLineIndexManager& scripts = KLineIndexManager::shareInstans();
    EXPECT_FALSE(std::filesystem::exists(core::Paths::resource("IndexLuaCode/MIKE.lua")));
    EXPECT_FALSE(std::filesystem::exists(core::Paths::resource("IndexLuaCode/TD.lua")));
    // The parameters hardly matter here: with no script file there is nothing to run, and the
    // result is empty.
    EXPECT_EQ(scripts.getMikeIndexWith(rows(), ScriptJson::array({5}), "high", "low", "close"), std::nullopt);
    EXPECT_EQ(scripts.getTDIndexWith(rows(), ScriptJson::array({5}), "high", "low", "close"), std::nullopt);
    // These two calls on the same manager must succeed, which shows that the empty results above
    // come from the absent scripts and not from a manager that cannot run anything. The period is
    // 1 because there is only one candle.
    EXPECT_TRUE(scripts.getBBIIndexWith(rows(), ScriptJson::array({1}), "close").has_value());
    EXPECT_TRUE(scripts.getAtrIndexWith(rows(), ScriptJson{{"n", 1}}, "high", "low", "close").has_value());
}

}  // namespace
