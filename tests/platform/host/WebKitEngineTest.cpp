/*
 * Runs web views on real WebKit inside a GTK window and checks what passes between page and
 * client: messages, scripts, navigations, panels, stored data and the widget's place on screen.
 * The fixture opens the window, puts a web view in its tree and attaches two delegates that record
 * what they are asked. WebKit answers later, through the run loop, so load() and evaluate() start
 * the work and then run the loop until the answer or the timeout. Tests that need to act before
 * the answer comes call the web view directly and wait by themselves.
 */
#include "host/GtkHost.h"
#include "platform/host/TestDisplay.h"
#include "host/RootViewSurface.h"
#include "host/WebKitModule.h"
#include "host/WebView.h"
#include "host/WebViewNavigationDelegate.h"
#include "host/WebViewUIDelegate.h"
#include "core/Paths.h"
#include "core/RunLoop.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <webkit/webkit.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The first page of a run waits for WebKit's processes to start.
constexpr int64_t kPageTimeoutMs = 60000;

class RecordingNavigationDelegate : public host::WebViewNavigationDelegate {
public:
    host::NavigationActionPolicy decidePolicyForNavigationAction(host::WebView&,
                                                                  const host::NavigationAction& action) override {
        // Recorded before the decision, so a cancelled address is listed as well.
        asked.push_back(action.url);
        return action.url.starts_with("tel") ? host::NavigationActionPolicy::cancel
                                             : host::NavigationActionPolicy::allow;
    }
    void didFinishNavigation(host::WebView&) override { ++finished; }

    std::vector<std::string> asked;
    // Only grows; load() compares it with the value it had before its own page.
    int finished = 0;
};

// Confirms at once, or keeps the completion for the test to answer (or drop) later.
class RecordingPanels : public host::WebViewUIDelegate {
public:
    void runJavaScriptConfirmPanel(host::WebView&, const std::string& message,
                                   std::function<void(bool)> completion) override {
        confirms.push_back(message);
        if (answerLater) {
            // The page's confirm() stays blocked until this is called or destroyed.
            pending = std::move(completion);
        } else {
            completion(true);
        }
    }
    std::vector<std::string> confirms;
    bool answerLater = false;
    // Holds a question only while answerLater is set. Tests wait for it to become non-empty, so it
    // has to be emptied after each answer.
    std::function<void(bool)> pending;
};

// A window with a web view filling it; the web view is made once the window
// is open, so that WebKit backs it.
class WebKitEngineTest : public ::testing::Test {
protected:
    // The order matters: the display is tried before the window opens, and the window is open
    // before the web view is made. A skip or a failed assertion here keeps the test's body from
    // running, so no test sees a null webView.
    void SetUp() override {
        if (!TestDisplay::open()) GTEST_SKIP() << "no display can be opened";
        ASSERT_TRUE(gtkHost.open());
        webView = std::make_shared<host::WebView>(ui::Rect{0, 100, 375, 600});
        root->addSubview(webView);
        webView->setNavigationDelegate(navigation);
        webView->setUIDelegate(panels);
    }

    // Returns once one more load has finished: with 1 finished before, it waits for 2. The count
    // is read before the load starts, so that a finish reported during the call is not missed. The
    // assertion leaves only this function; the calling test goes on after a timeout.
    void load(const std::string& html, const std::optional<std::string>& baseURL) {
        const int before = navigation->finished;
        webView->loadHTMLString(html, baseURL);
        ASSERT_TRUE(core::runUntil([&] { return navigation->finished > before; }, kPageTimeoutMs));
    }

    // Turns the asynchronous answer into a return value. Null comes back for a script without a
    // value, for a failed script and after a timeout; pass error to tell a failure from the
    // others. It cannot be used while a panel waits for its answer, because it returns only when
    // the script has ended.
    nlohmann::json evaluate(const std::string& script, std::optional<std::string>* error = nullptr) {
        bool done = false;
        nlohmann::json answer;
        webView->evaluateJavaScript(script,
                                    [&](const nlohmann::json& result, const std::optional<std::string>& failure) {
                                        answer = result;
                                        if (error) *error = failure;
                                        done = true;
                                    });
        // EXPECT, as ASSERT returns without a value and does not compile in a function that
        // returns one.
        EXPECT_TRUE(core::runUntil([&] { return done; }, kPageTimeoutMs));
        return answer;
    }

    // Members are built in the order they are declared: the surface needs root and the host needs
    // the surface. Keep this order.
    std::shared_ptr<ui::View> root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    host::RootViewSurface surface{root};
    host::GtkHost gtkHost{surface};
    std::shared_ptr<host::WebView> webView;
    std::shared_ptr<RecordingNavigationDelegate> navigation = std::make_shared<RecordingNavigationDelegate>();
    std::shared_ptr<RecordingPanels> panels = std::make_shared<RecordingPanels>();
};

TEST_F(WebKitEngineTest, PagesPostMessagesThatCarryTheirFramesOrigin) {
    // A window's web views get WebKit from its module.
    ASSERT_NE(host::WebKitModule::widgetOf(webView->engine()), nullptr);
    std::vector<host::ScriptMessage> messages;
    webView->addScriptMessageHandler("getToken",
                                     [&](const host::ScriptMessage& message) { messages.push_back(message); });

    // The page also posts to a name without a handler, which must bring no message: the count at
    // the end is still 2. Its script stands before the iframe, so the page's own message is
    // expected first.
    load(R"(<html><body><script>
           window.webkit.messageHandlers.getToken.postMessage({callback: "cb"});
           window.webkit.messageHandlers.notRegistered.postMessage(1);
         </script>
         <iframe src="data:text/html,<script>window.webkit.messageHandlers.getToken.postMessage('inner')</script>">
         </iframe></body></html>)",
         "https://www.example.com/");
    // Messages come by their own way and may follow the end of the load.
    ASSERT_TRUE(core::runUntil([&] { return messages.size() >= 2; }, kPageTimeoutMs));

    EXPECT_EQ(messages[0].name, "getToken");
    EXPECT_EQ(messages[0].body, (nlohmann::json{{"callback", "cb"}}));
    EXPECT_EQ(messages[0].frameOrigin, "https://www.example.com");
    EXPECT_TRUE(messages[0].isMainFrame);
    // A frame of another origin cannot pass for the page around it.
    EXPECT_EQ(messages[1].body, "inner");
    // A data: address has an opaque origin, which is written as the string "null".
    EXPECT_EQ(messages[1].frameOrigin, "null");
    EXPECT_FALSE(messages[1].isMainFrame);

    // Removed names hear nothing more.
    webView->removeScriptMessageHandler("getToken");
    // The closing 0 gives the script a plain value to answer with.
    evaluate("window.webkit.messageHandlers.getToken.postMessage('late'); 0");
    // One more round trip through the page, so that a message still on its way could arrive before
    // the count is read.
    EXPECT_EQ(evaluate("1 + 1"), 2);
    EXPECT_EQ(messages.size(), 2u);
}

// WebKit keeps the pages' data in the client's folders and leaves its
// folders and files open to other users; each new page's engine closes them.
TEST_F(WebKitEngineTest, PagesKeepTheirDataInTheClientsFoldersClosedToOtherUsers) {
    namespace fs = std::filesystem;
    const fs::path networkCache = core::Paths::cacheDir() / "WebKitCache" / "Version 16";
    const fs::path localStorage = core::Paths::dataDir() / "storage" / "localstorage";
    // As an earlier page left them.
    for (const fs::path& folder : {networkCache, localStorage}) {
        fs::create_directories(folder);
        // The stream is a temporary and closes at the end of this statement, so the entry exists
        // before its mode is set. The modes are set explicitly because those given at creation
        // depend on the umask.
        std::ofstream(folder / "entry") << "a broker page";
        ::chmod((folder / "entry").c_str(), 0644);
        ::chmod(folder.c_str(), 0755);
        ::chmod(folder.parent_path().c_str(), 0755);
    }

    // A second web view, because the fixture's was made before the folders above were opened to
    // others.
    const auto page = std::make_shared<host::WebView>(ui::Rect{0, 100, 375, 600});
    root->addSubview(page);
    GtkWidget* widget = host::WebKitModule::widgetOf(page->engine());
    ASSERT_NE(widget, nullptr);
    // The session and its data manager belong to the web view; neither is released here.
    WebKitWebsiteDataManager* data = webkit_network_session_get_website_data_manager(
        webkit_web_view_get_network_session(WEBKIT_WEB_VIEW(widget)));
    EXPECT_EQ(webkit_website_data_manager_get_base_data_directory(data), core::Paths::dataDir().string());
    EXPECT_EQ(webkit_website_data_manager_get_base_cache_directory(data), core::Paths::cacheDir().string());

    // Keeps only the permission bits: a regular file's 0100600 becomes 0600. If stat fails, the
    // zeroed info gives 0, which matches none of the modes expected below.
    const auto modeOf = [](const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    };
    // The parent folders count too. Folders keep the owner's execute bit, without which they
    // cannot be entered; files need only 0600.
    for (const fs::path& folder : {core::Paths::dataDir(), core::Paths::cacheDir(), networkCache.parent_path(),
                                   networkCache, localStorage.parent_path(), localStorage}) {
        EXPECT_EQ(modeOf(folder), 0700u) << folder;
    }
    EXPECT_EQ(modeOf(networkCache / "entry"), 0600u);
    EXPECT_EQ(modeOf(localStorage / "entry"), 0600u);
    page->removeFromSuperview();
}

TEST_F(WebKitEngineTest, ScriptsAnswerAsJsonOrWithTheirError) {
    load("<html><head><title>Deposit</title></head><body></body></html>", "https://www.example.com/");
    // The title may follow the end of the load.
    EXPECT_TRUE(core::runUntil([&] { return webView->title() == "Deposit"; }, kPageTimeoutMs));
    EXPECT_EQ(webView->url(), "https://www.example.com/");

    // The parentheses make the braces an object; bare, they would open a block. The total is a
    // string and keeps its last zero, while the lot stays a number.
    EXPECT_EQ(evaluate("({total: '1.50', lots: [0.01]})"), (nlohmann::json{{"total", "1.50"}, {"lots", {0.01}}}));
    EXPECT_TRUE(evaluate("undefined").is_null());
    std::optional<std::string> error;
    // Calling a function the page does not define throws. The answer is null, as for undefined
    // above, and only the error tells them apart.
    EXPECT_TRUE(evaluate("onAccountChanged({})", &error).is_null());
    EXPECT_TRUE(error);
}

// What a journey sees of a page and how its taps reach it.
TEST_F(WebKitEngineTest, ALookFindsThePagesShownTextsAndAClickReachesTheElementThere) {
    // Fixed positions make the expected places computable. The last two boxes share one rectangle,
    // and the later one, with its white background, covers the earlier.
    load(R"(<html><body style="margin: 0">
           <h1 style="margin: 0; font-size: 20px">Share &amp; win</h1>
           <p style="display: none">Hidden</p>
           <button style="position: absolute; left: 20px; top: 100px; width: 200px; height: 50px"
                   onclick="document.title = 'clicked'">Share with friends</button>
           <div style="position: absolute; left: 0; top: 300px; width: 300px; height: 40px">Under</div>
           <div style="position: absolute; left: 0; top: 300px; width: 300px; height: 40px;
                       background: white">Over</div>
           <p style="position: absolute; top: 2000px">Far below</p>
         </body></html>)",
         "https://www.example.com/");
    std::optional<host::WebPageLook> look;
    webView->engine().lookAtPage([&](host::WebPageLook answer) { look = std::move(answer); });
    ASSERT_TRUE(core::runUntil([&] { return look.has_value(); }, kPageTimeoutMs));

    EXPECT_EQ(look->viewportWidth, 375);
    std::vector<std::string> texts;
    for (const auto& text : look->texts) texts.push_back(text.text);
    // Neither what is hidden, nor what lies under another element, nor what
    // is scrolled out of the viewport.
    EXPECT_EQ(texts, (std::vector<std::string>{"Share & win", "Share with friends", "Over"}));
    // If the list is too short, at() throws and the test fails instead of reading past its end.
    const auto& button = look->texts.at(1);
    // Places are counted from the page's corner, not the window's: the button is at y 100 here
    // although the web view itself starts at y 100 in the window.
    EXPECT_EQ((std::vector<double>{button.x, button.y, button.width, button.height}),
              (std::vector<double>{20, 100, 200, 50}));
    EXPECT_GT(look->pictureWidth, 0);
    // Four bytes a pixel and no padding between rows.
    EXPECT_EQ(look->picturePixels.size(), std::size_t(look->pictureWidth) * look->pictureHeight * 4);

    // The first click lands on the covering box, which spans y 300 to 340 and has no handler; only
    // the second, at (30, 110), can change the title.
    webView->engine().clickAt(30, 300 + 20);
    webView->engine().clickAt(button.x + 10, button.y + 10);
    EXPECT_TRUE(core::runUntil([&] { return webView->title() == "clicked"; }, kPageTimeoutMs));
}

TEST_F(WebKitEngineTest, TheDelegateDecidesNavigationsAndAnswersPanels) {
    load(R"(<html><body><a id="call" href="tel:123">call</a></body></html>)", "https://www.example.com/");
    // The panel is answered inside the delegate's call, so the script can end while evaluate()
    // waits.
    EXPECT_EQ(evaluate("confirm('Leave?')"), true);
    EXPECT_EQ(panels->confirms, (std::vector<std::string>{"Leave?"}));

    evaluate("document.getElementById('call').click(); 0");
    // The page's own load is the first address asked about, the link's the second.
    ASSERT_TRUE(core::runUntil([&] { return navigation->asked.size() >= 2; }, kPageTimeoutMs));
    EXPECT_EQ(navigation->asked.back(), "tel:123");
    // Cancelled: the page stays.
    EXPECT_EQ(evaluate("location.href"), "https://www.example.com/");
}

TEST_F(WebKitEngineTest, APanelAnsweredLaterOrNeverLetsThePageGoOn) {
    load("<html><body></body></html>", "https://www.example.com/");
    panels->answerLater = true;
    // Both rounds use the same page and delegate: first the answer is true, then the completion is
    // destroyed unanswered.
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "dropped" : "answered later");
        bool done = false;
        nlohmann::json answer;
        // Not evaluate(), which would wait for a script that cannot end before the panel below is
        // answered.
        webView->evaluateJavaScript("confirm('Close the position?')", [&](const nlohmann::json& result, const auto&) {
            answer = result;
            done = true;
        });
        ASSERT_TRUE(core::runUntil([&] { return bool(panels->pending); }, kPageTimeoutMs));
        EXPECT_FALSE(done);
        if (drop) {
            // Destroys the stored completion without calling it.
            panels->pending = nullptr;
        } else {
            // Moved out and cleared before the call: a moved-from function may still look filled,
            // and the next round's wait must start from an empty one.
            auto completion = std::move(panels->pending);
            panels->pending = nullptr;
            completion(true);
        }
        ASSERT_TRUE(core::runUntil([&] { return done; }, kPageTimeoutMs));
        // A dropped panel answers as refused.
        EXPECT_EQ(answer, !drop);
    }
}

// GTK draws the browser widget above everything the tree draws: a sheet
// presented over the page would not show. While something over the page's
// middle takes the touch there, the widget steps aside, and the web view
// draws the page's picture, taken first, under the sheet.
TEST_F(WebKitEngineTest, TheBrowserWidgetStepsAsideForWhatIsDrawnOverThePage) {
    load(R"(<html><body style="background: #6d3fe0"><h1>Share &amp; win</h1></body></html>)",
         "https://www.example.com/");
    GtkWidget* widget = host::WebKitModule::widgetOf(webView->engine());
    ASSERT_NE(widget, nullptr);
    // Having a parent is the sign that the widget is in the window; the tests below read it the
    // same way.
    ASSERT_TRUE(core::runUntil([&] { return gtk_widget_get_parent(widget) != nullptr; }, kPageTimeoutMs));
    EXPECT_EQ(webView->pagePicture(), nullptr);

    // A dimmed sheet over the lower half leaves the page's middle free.
    auto sheet = std::make_shared<ui::View>(ui::Rect{0, 500, 375, 312});
    sheet->setBackgroundColor(ui::Color::white());
    root->addSubview(sheet);
    // There is no event to wait for when nothing should change, so the loop runs for ten short
    // turns, about 200 ms, in which the widget could wrongly leave.
    for (int frame = 0; frame < 10; ++frame) core::runUntil([] { return false; }, 20);
    // The page spans y 100 to 700, so its middle is at y 400, above the sheet's edge at 500.
    EXPECT_NE(gtk_widget_get_parent(widget), nullptr);

    // Now the sheet covers y 400 as well.
    sheet->setFrame({0, 0, 375, 812});
    EXPECT_TRUE(core::runUntil([&] { return gtk_widget_get_parent(widget) == nullptr; }, kPageTimeoutMs));
    // No further wait: the picture has to be there by the time the widget has gone.
    ASSERT_NE(webView->pagePicture(), nullptr) << "the page's picture shows in the widget's place";
    EXPECT_EQ(webView->pagePicture()->size(), (ui::Size{375, 600}));

    sheet->removeFromSuperview();
    EXPECT_TRUE(core::runUntil([&] { return gtk_widget_get_parent(widget) != nullptr; }, kPageTimeoutMs));
}

TEST_F(WebKitEngineTest, TheBrowserWidgetFollowsItsViewOnScreen) {
    GtkWidget* widget = host::WebKitModule::widgetOf(webView->engine());
    ASSERT_NE(widget, nullptr);
    // Makes a condition for runUntil. The rectangle is copied into it, because the argument is a
    // temporary that is gone when the condition runs.
    auto placedAt = [&](const ui::Rect& rect) {
        return [&, rect] {
            graphene_rect_t bounds;
            GtkWidget* parent = gtk_widget_get_parent(widget);
            // Not placed yet counts as not there, so the wait goes on.
            if (!parent || !gtk_widget_compute_bounds(widget, parent, &bounds)) return false;
            // The rectangle is in the tree's coordinates and the bounds are in the parent
            // widget's, so it is converted before the two are compared.
            return gtkHost.viewport().toWidget(rect) ==
                   ui::Rect{bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height};
        };
    };
    EXPECT_TRUE(core::runUntil(placedAt({0, 100, 375, 600}), kPageTimeoutMs));

    // Both the top and the height change, so a widget that only moved would not pass.
    webView->setFrame({0, 200, 375, 300});
    EXPECT_TRUE(core::runUntil(placedAt({0, 200, 375, 300}), kPageTimeoutMs));

    // Hidden, or out of the tree, it shows nothing.
    webView->setHidden(true);
    EXPECT_TRUE(core::runUntil([&] { return gtk_widget_get_parent(widget) == nullptr; }, kPageTimeoutMs));
    webView->setHidden(false);
    EXPECT_TRUE(core::runUntil([&] { return gtk_widget_get_parent(widget) != nullptr; }, kPageTimeoutMs));
    webView->removeFromSuperview();
    EXPECT_TRUE(core::runUntil([&] { return gtk_widget_get_parent(widget) == nullptr; }, kPageTimeoutMs));
}

}  // namespace
