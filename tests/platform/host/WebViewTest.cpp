/*
 * Checks the web view without a window, where an inert engine stands in for WebKit, and the
 * decoding of the JSON that carries a page's messages. The tests call the web view as a client
 * would and then read, through inert(), what reached the engine. Nothing is loaded or run; a
 * script's completion waits in the main run loop until the test drains it.
 */
#include "host/InertWebEngine.h"
#include "host/webkit/WebKitScriptBridge.h"
#include "host/WebView.h"
#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The cast is to a reference, so a web view with another engine throws and fails the test. The
// result lives only as long as the web view's engine.
host::InertWebEngine& inert(host::WebView& webView) { return dynamic_cast<host::InertWebEngine&>(webView.engine()); }

TEST(WebViewTest, HeadlessItKeepsTheAddressAndRecordsWhatItWasAsked) {
    auto webView = std::make_shared<host::WebView>(ui::Rect{0, 0, 375, 700});
    std::vector<host::WebViewProperty> changes;
    // Collects each change in order; the whole list is compared at the end.
    webView->addObserver([&](host::WebView&, host::WebViewProperty property) { changes.push_back(property); });
    EXPECT_FALSE(webView->url());

    host::WebRequest request{"https://www.example.com/help", {{"Accept-Language", "en"}}, true, 60};
    webView->loadRequest(request);
    EXPECT_EQ(webView->url(), "https://www.example.com/help");
    webView->loadHTMLString("<p>sorry</p>", std::nullopt);
    // Without a base address, the page counts as the blank one.
    EXPECT_EQ(webView->url(), "about:blank");
    webView->loadHTMLString("<p>hi</p>", "https://www.example.com/");
    EXPECT_EQ(webView->url(), "https://www.example.com/");

    const auto& engine = inert(*webView);
    // Requests and HTML loads are recorded in separate lists, so the three loads above give one
    // and two entries.
    ASSERT_EQ(engine.requests().size(), 1u);
    EXPECT_EQ(engine.requests()[0].headers, request.headers);
    EXPECT_TRUE(engine.requests()[0].ignoresLocalCache);
    EXPECT_EQ(engine.requests()[0].timeoutInterval, 60);
    ASSERT_EQ(engine.htmlLoads().size(), 2u);
    EXPECT_EQ(engine.htmlLoads()[1].second, "https://www.example.com/");
    // One change of address for each of the three loads and nothing else: a report of any other
    // property would make the lists differ.
    EXPECT_EQ(changes, (std::vector<host::WebViewProperty>(3, host::WebViewProperty::url)));
    // Nothing loads, so there is no history to go back in.
    EXPECT_FALSE(webView->canGoBack());
    EXPECT_FALSE(webView->isLoading());
}

TEST(WebViewTest, ScriptsCompleteWithAnErrorWhereNoEngineRuns) {
    auto webView = std::make_shared<host::WebView>();
    std::optional<std::string> error;
    bool completed = false;
    // The completion writes to locals of this test, so it has to run before they go; the drain
    // below sees to that.
    webView->evaluateJavaScript("navigator.userAgent", [&](const nlohmann::json& result, const auto& failure) {
        EXPECT_TRUE(result.is_null());
        error = failure;
        completed = true;
    });
    // Never before the call returns.
    EXPECT_FALSE(completed);
    // Runs what the call left in the loop, here the completion with its error.
    core::RunLoop::main().drain();
    EXPECT_TRUE(completed);
    EXPECT_EQ(error, host::InertWebEngine::kNoEngineError);
    // A call without a completion is fine too.
    webView->evaluateJavaScript("onLoginChanged(``)");
    core::RunLoop::main().drain();
    // The script is recorded as it was given, although nobody waited for its result.
    EXPECT_EQ(inert(*webView).evaluatedScripts().back(), "onLoginChanged(``)");
}

TEST(WebViewTest, AHandlerNameIsTakenOnceUntilRemoved) {
    auto webView = std::make_shared<host::WebView>();
    int firstCalls = 0;
    EXPECT_TRUE(webView->addScriptMessageHandler("getToken", [&](const host::ScriptMessage&) { ++firstCalls; }));
    // The second handler is refused and the name stays with the first.
    EXPECT_FALSE(webView->addScriptMessageHandler("getToken", [](const host::ScriptMessage&) {}));
    EXPECT_FALSE(webView->addScriptMessageHandler("", [](const host::ScriptMessage&) {}));
    EXPECT_TRUE(webView->addScriptMessageHandler("close", [](const host::ScriptMessage&) {}));
    // Compared as a set, so the order of registration does not matter.
    EXPECT_EQ(inert(*webView).handlerNames(), (std::set<std::string>{"getToken", "close"}));

    webView->removeScriptMessageHandler("getToken");
    EXPECT_FALSE(webView->hasScriptMessageHandler("getToken"));
    // Removing the handler frees its name for a new one.
    EXPECT_TRUE(webView->addScriptMessageHandler("getToken", [](const host::ScriptMessage&) {}));
    webView->removeAllScriptMessageHandlers();
    EXPECT_TRUE(inert(*webView).handlerNames().empty());
    // Adding and removing handlers calls none of them; only a message would.
    EXPECT_EQ(firstCalls, 0);
}

TEST(WebViewTest, TheUserAgentIsTheCustomOneOrTheEnginesWithTheApplicationsName) {
    auto webView = std::make_shared<host::WebView>();
    webView->setApplicationNameForUserAgent("vexlin/1.0");
    // The inert engine adds no agent text of its own, so the application's name stands alone.
    EXPECT_EQ(inert(*webView).userAgent(), "vexlin/1.0");
    webView->setCustomUserAgent("Mozilla/5.0 vexlin_iOS/1.0");
    // The custom agent replaces the whole text; the application's name is not appended.
    EXPECT_EQ(inert(*webView).userAgent(), "Mozilla/5.0 vexlin_iOS/1.0");
    webView->setCustomUserAgent("");
    EXPECT_EQ(inert(*webView).userAgent(), "vexlin/1.0");

    webView->setOpaque(false);
    // A web view that is not opaque hands its engine a clear background, so that what lies behind
    // can show through.
    EXPECT_EQ(inert(*webView).backgroundColor(), ui::Color::clear());
}

TEST(WebKitScriptBridgeTest, DecodesWhatTheIsolatedWorldPostsAndNothingElse) {
    // Takes the message as JSON text and gives an empty optional for what it does not accept, as
    // the loop below shows.
    const auto message = host::WebKitScriptBridge::decode(
        R"({"name":"getToken","body":{"callback":"cb"},"origin":"https://www.example.com","mainFrame":true})");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->name, "getToken");
    EXPECT_EQ(message->body, (nlohmann::json{{"callback", "cb"}}));
    EXPECT_EQ(message->frameOrigin, "https://www.example.com");
    EXPECT_TRUE(message->isMainFrame);

    // A page that posted nothing: the body is null.
    const auto empty = host::WebKitScriptBridge::decode(R"({"name":"close","origin":"null","mainFrame":false})");
    ASSERT_TRUE(empty);
    // Only the body may be missing. The loop below leaves out mainFrame, and that message is
    // refused.
    EXPECT_TRUE(empty->body.is_null());
    EXPECT_FALSE(empty->isMainFrame);

    // Each entry breaks one rule: text that is not JSON, an array in place of the object, a
    // missing field, or a field of the wrong type. The origin null is refused, while the string
    // "null" above is a valid origin.
    for (const std::string bad : {"", "not json", "[]", R"({"name":"x","origin":"null"})",
                                  R"({"name":1,"origin":"null","mainFrame":true})",
                                  R"({"name":"x","origin":null,"mainFrame":true})",
                                  R"({"name":"x","origin":"null","mainFrame":"yes"})"}) {
        // Names the text at fault if the check fails.
        SCOPED_TRACE(bad);
        EXPECT_FALSE(host::WebKitScriptBridge::decode(bad));
    }
}

}  // namespace
