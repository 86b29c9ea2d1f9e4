/*
 * Checks how the router builds links, how it reads parameters back from a query or a JSON text,
 * and whether the route table matches what the app has registered. Links and parameters are tested
 * with fixed texts, then the table reader with unreadable files, and last the bundled table
 * itself. That last step needs the default routers registered first, because the questions about
 * opening a link and finding an interceptor are put to them. Tests that look at the log put in a
 * sink that captures their own locals, and take it out again before those locals go.
 */
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMRouterRegistry.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Parameters that are absent and parameters that are empty both give the bare pattern, without a
// "?". Otherwise the order given is kept, so b=2 stays ahead of a. Values go in as they are:
// "https%3A%2F%2Fa.b" is not encoded a second time, and "x y" keeps its space. Encoding is
// therefore the caller's part, since core::Url::parse refuses a query with a space in it.
TEST(PXMRouterLinksTest, GeneratedLinksAppendTheParametersUnencodedInOrder) {
    struct Case {
        std::optional<PXMRouter::Parms> parms;
        const char* expected;
    };
    const Case cases[] = {
        {std::nullopt, "vexlin://qzr/app/browser"},
        {PXMRouter::Parms{}, "vexlin://qzr/app/browser"},
        {PXMRouter::Parms{{"url", "https%3A%2F%2Fa.b"}, {"title", ""}},
         "vexlin://qzr/app/browser?url=https%3A%2F%2Fa.b&title="},
        {PXMRouter::Parms{{"b", "2"}, {"a", "x y"}}, "vexlin://qzr/app/browser?b=2&a=x y"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(PXMRouter::generateURLWithPattern("vexlin://qzr/app/browser", test.parms), test.expected);
    }
    // The path brings its own leading slash, and the result has just that one after the host.
    EXPECT_EQ(PXMRouter::urlWithScheme("vexlin", "qzr", "/app/login"), "vexlin://qzr/app/login");
}

TEST(PXMRouterLinksTest, TheQueryKeepsNamedValuedItemsDecodedAndTheLastOfARepeatedName) {
    const auto url = core::Url::parse("vexlin://qzr/app/main?tab=trade&tab=mine&type=&flag&=lost&title=a%20%26%20b");
    ASSERT_TRUE(url);
    const auto query = PXMRouter::queryDicFromURL(url);
    ASSERT_TRUE(query);
    // Of the two tab items the later, mine, wins. "type=" stays with an empty value, while "flag"
    // has no "=" and "=lost" has no name, so both are left out. The title is decoded after the
    // query is split: its %26 becomes "&" inside the value and does not start a new item.
    EXPECT_EQ(*query, (PXMRouter::QueryDic{{"tab", "mine"}, {"type", ""}, {"title", "a & b"}}));
    EXPECT_FALSE(PXMRouter::queryDicFromURL(std::nullopt)) << "a link that is no URL has no parameters";
    EXPECT_FALSE(core::Url::parse("vexlin://qzr/app/main?tab=a b")) << "a space makes a malformed link";
}

TEST(PXMRouterLinksTest, JsonParametersDecodeOrGiveNothing) {
    std::vector<std::string> logged;
    core::Log::setSink([&](core::LogLevel, std::string_view, std::string_view message) {
        logged.emplace_back(message);
    });
    EXPECT_EQ(PXMRouter::paramsFromJson(std::string(R"({"symbolCode":"EURUSD"})")),
              (nlohmann::ordered_json{{"symbolCode", "EURUSD"}}));
    EXPECT_FALSE(PXMRouter::paramsFromJson(std::nullopt));
    EXPECT_FALSE(PXMRouter::paramsFromJson(std::string()));
    // No text and an empty text are ordinary input and stay silent. Only a text that fails to
    // decode is logged, which is why this stands before the broken one.
    EXPECT_TRUE(logged.empty());
    EXPECT_FALSE(PXMRouter::paramsFromJson(std::string("{symbolCode:")));
    // The sink writes to a local vector, so it has to go before the ASSERT below, which can leave
    // the test early.
    core::Log::setSink({});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Wrong URL Query Format"), std::string::npos);
    EXPECT_EQ(logged[0].find("symbolCode"), std::string::npos) << "the text itself is not logged";
}

TEST(PXMRouterLinksTest, AnUnreadableRouteTableGivesNoRoutesAndOneLogLine) {
    TemporaryFolder folder;
    const auto broken = folder.path() / "PXMRouter.geojson";
    // The stream is a temporary that closes at the end of this statement, so the cut-off text is
    // on disk before the table is read.
    std::ofstream(broken) << "[{\"url\": ";
    for (const auto& file : {broken, folder.path() / "missing.geojson"}) {
        int lines = 0;
        core::Log::setSink([&](core::LogLevel, std::string_view, std::string_view) { ++lines; });
        EXPECT_TRUE(PXMRouter::routeTableFromFile(file).empty()) << file;
        // The counter belongs to this pass of the loop, so the sink that refers to it must not
        // outlive the pass.
        core::Log::setSink({});
        EXPECT_EQ(lines, 1) << file;
    }
}

// The bundle's table routes every path the app itself opens, and only the
// app's pushes may open the alerts built from a link's values.
TEST(PXMRouterLinksTest, TheBundledTableRoutesEveryPathTheAppOpens) {
    const auto items = PXMRouter::routeTableFromFile(core::Paths::resource(PXMRouter::kRouteTableResource));
    std::set<std::string> paths;
    std::set<std::string> pushOnly;
    for (const auto& item : items) {
        ASSERT_TRUE(item.url);
        const std::string key = core::UrlRouter::matchKey(*item.url);
        ASSERT_TRUE(key.starts_with("vexlin://qzr/")) << *item.url;
        const std::string path = key.substr(std::string("vexlin://qzr").size());
        // Two rows whose links reduce to the same match key would compete for one route, so a
        // repeated path is an error even if the rows' texts differ.
        EXPECT_TRUE(paths.insert(path).second) << "twice: " << path;
        if (item.pushOnly) pushOnly.insert(path);
        // An absent name and an empty one count alike here. A row with interceptors alone is
        // enough, as those can open something themselves.
        const bool opensSomething =
            !item.handler.value_or("").empty() || !item.target.value_or("").empty() || !item.interceptors.empty();
        EXPECT_TRUE(opensSomething) << path;
    }
    for (const char* path : {"/app/login", "/app/login/register", "/app/main", "/app/browser", "/app/service",
                             "/app/living", "/app/live/broadcast", "/app/master/ranking", "/quotation/detail",
                             "/market/alarm/detail", "/deposit/arrived", "/account/history", "/message/list",
                             "/account/withdrawal", "/account/recharge", "/account/card", "/account/redpackage",
                             "/app/setting", "/app/setpwd", "/app/mt5", "/app/mt5/setpwd", "/app/mt5/leverage", "/app/language",
                             "/app/feedback", "/app/aboutus", "/app/im/chat/detail", "/quotation/add",
                             "/userinfo/home", "/message/center", "/message/notice"}) {
        EXPECT_TRUE(paths.contains(path)) << path;
    }
    // The whole set is compared, so a row newly marked push-only fails here as much as one that
    // lost the mark. The path list above is looser and lets further rows through.
    EXPECT_EQ(pushOnly, (std::set<std::string>{"/market/alarm/detail", "/deposit/arrived"}));
}

// The one list of the route table's names that the app does not have yet,
// with the area that brings each. Every other row leads to a registered
// screen or handler; a waiting name that becomes registered leaves the list,
// and the controls that lead to it show again by themselves.
const std::map<std::string, std::string>& routeNamesWaitingForTheirArea() {
    // While this map is empty, the test below demands that each row of the table can be opened.
    static const std::map<std::string, std::string> waiting{};
    return waiting;
}

TEST(PXMRouterLinksTest, EveryRouteLeadsToWhatTheAppHasOrWaitsForItsArea) {
    PXMRouter::doRegisterAllDefaultConfigRouters();
    const auto items = PXMRouter::routeTableFromFile(core::Paths::resource(PXMRouter::kRouteTableResource));
    // A table that cannot be read comes back empty, and the loop below would then pass without
    // having checked a row.
    ASSERT_FALSE(items.empty());
    std::set<std::string> waitingSeen;
    for (const auto& item : items) {
        ASSERT_TRUE(item.url);
        // The handler names the row when there is one, and the target only stands in when the
        // handler is absent.
        const std::string name = item.handler.value_or(item.target.value_or(""));
        if (routeNamesWaitingForTheirArea().contains(name)) {
            waitingSeen.insert(name);
            EXPECT_FALSE(PXMRouter::canOpenURLString(*item.url))
                << name << " is registered now: take it off the waiting list";
        } else {
            EXPECT_TRUE(PXMRouter::canOpenURLString(*item.url)) << *item.url << " leads to nothing the app has";
        }
        // A gate the app does not have would be skipped, letting the route through unchecked.
        for (const auto& interceptor : item.interceptors) {
            EXPECT_NE(PXMRouterRegistry::shared().interceptorNamed(interceptor), nullptr)
                << *item.url << " names the gate " << interceptor << ", which the app does not have";
        }
    }
    // Finds names left on the waiting list after their row was renamed or removed, which the loop
    // over the rows would not notice.
    for (const auto& [name, area] : routeNamesWaitingForTheirArea()) {
        EXPECT_TRUE(waitingSeen.contains(name)) << name << " (" << area << ") is no name of the route table";
    }
    EXPECT_TRUE(PXMRouter::canOpenURLString("kelvaro://qzr/app/login")) << "the older scheme reaches the same rows";
    EXPECT_TRUE(PXMRouter::canOpenURLString("https://www.example.com/help")) << "the in-app web page";
    EXPECT_FALSE(PXMRouter::canOpenURLString("vexlin://qzr/no/such/page"));
}

}  // namespace
