/*
 * Posts script messages to the in-app web pages and checks what each does, for which origin and
 * frame, and which call goes back to the page. A post reaches the page's block at once and its
 * handler on a later run loop turn, so tests advance time or drain the loop before they look.
 * Answers are read from the scripts the inert engine was given; other effects from the navigation
 * stack, HUDs, alert group and photo album. The session and several of these services are shared
 * by the process, so cases clean up before the next one starts. The last tests cover how message
 * bodies are read and the quick-trade messages.
 */
#include "src_ui/Util/Router/RoutedAppFixture.h"
#include "src_ui/ShownTexts.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Share/VC/PXMPassOnLinkVC.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIButton+Action.h"
#include "Info/BundleEx.h"
#include "Request/PXMNetWorkConfig.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Webview/PXMScriptMessageBody.h"
#include "Util/Webview/PXMWKCorrespondenceHandler.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/KeyValueCache.h"
#include "core/RecordingPhotoAlbum.h"
#include "host/InertWebEngine.h"
#include "host/ScriptMessage.h"
#include "host/WebRequest.h"
#include "host/WebView.h"
#include "net/HttpClient.h"
#include "support/TestPicture.h"
#include "ui/controls/Button.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/ImageDownloader.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// The bundle's settings put the web base address on the local test broker.
constexpr const char* kBrokerOrigin = "http://127.0.0.1:8686";
// Differs from the broker's origin in the port alone, so a comparison of scheme and host would not
// tell the two apart.
constexpr const char* kOtherPortOrigin = "http://127.0.0.1:8687";
constexpr const char* kBrokerPage = "http://127.0.0.1:8686/protocol/client.html";
constexpr const char* kPictureAddress = "https://img.example.com/chart.png";
// One test searches all evaluated scripts for this text, so it must not occur in them for any
// other reason.
constexpr const char* kToken = "tok-123";

// The text travels inside a JavaScript template literal, where a backslash, a backtick and a
// dollar sign followed by a brace have a meaning and need a backslash in front. An empty text
// gives a call without an argument, not an empty literal.
TEST(PXMWKCorrespondenceHandlerCallTextTest, ThePageReceivesExactlyTheText) {
    struct Case {
        const char* text;
        const char* call;
    };
    // Both columns are C++ literals, so backslashes are doubled once more here: the second row of
    // text is the three characters a\b, and the page's source has to read a\\b. In the last row
    // the backtick and the dollar sign each gain one backslash and the two backslashes become
    // four.
    const Case cases[] = {
        {"", "cb()"},
        {"tok", "cb(`tok`)"},
        {"a\\b", "cb(`a\\\\b`)"},
        {"a`b", "cb(`a\\`b`)"},
        {"${alert(1)}", "cb(`\\${alert(1)}`)"},
        // A dollar sign without a brace, or at the end, needs nothing.
        {"$5 and $", "cb(`$5 and $`)"},
        {"{\"a\":\"`${x}\\\\\"}", "cb(`{\"a\":\"\\`\\${x}\\\\\\\\\"}`)"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(PXMWKCorrespondenceHandler::callText("cb", test.text), test.call) << test.text;
    }
}

// Stands in for the broker's pages and others: messages are posted as the
// web engine would deliver them, with the origin of the frame that posted.
class PXMWKCorrespondenceHandlerTest : public RoutedAppFixture {
protected:
    // Only name, origin and mainFrame describe the poster; the last field is the expected outcome
    // and is never sent with the message.
    struct Sender {
        const char* name;
        const char* origin;
        bool mainFrame;
        // The main frame of a trusted page.
        bool trusted;
    };
    static constexpr Sender kBrokersPage{"BrokersPage", kBrokerOrigin, true, true};
    static constexpr Sender kOtherPort{"OtherPort", kOtherPortOrigin, true, false};
    // Has the broker's origin but not the main frame, so it tests the frame condition separately
    // from the origin condition.
    static constexpr Sender kFrameInsideBrokersPage{"FrameInsideBrokersPage", kBrokerOrigin, false, false};

    // The album and the downloader are replaced after the launch, so the tests work with these two
    // whatever the launch itself has set up.
    void SetUp() override {
        RoutedAppFixture::SetUp();
        core::PhotoAlbum::setShared(album);
        downloader = std::make_shared<ui::ImageDownloader>(
            std::make_shared<core::KeyValueCache>("images", folder.path() / "images"), net::HttpClient::shared());
        ui::ImageDownloader::setShared(downloader);
    }
    void TearDown() override {
        ui::ImageDownloader::setShared(nullptr);
        core::PhotoAlbum::setShared(nullptr);
        RoutedAppFixture::TearDown();
    }

    // Opens the page by the app's own link. The address becomes a query value of that link, so it
    // is encoded first; otherwise its own separators could be read as part of the outer link. The
    // checks here are EXPECT because ASSERT cannot be used in a function that returns a value, so
    // callers must test the result for null themselves.
    std::shared_ptr<PXMWebViewVC> open(const std::string& address = kBrokerPage) {
        EXPECT_TRUE(PXMRouter::openURLString(PXMRouter::generateURLWithPattern(
            "vexlin://qzr/app/browser", PXMRouter::Parms{{"url", zt_urlEncoded(address)}})));
        advance(kTransitionMs);
        auto page = std::dynamic_pointer_cast<PXMWebViewVC>(top());
        EXPECT_TRUE(page && page->messageHandler());
        return page;
    }
    static std::string zt_urlEncoded(const std::string& text) {
        return core::Url::percentEncode(text, core::Url::queryItemAllowedCharacters());
    }
    // A cast to a reference throws std::bad_cast when the page runs on another engine, so a wrong
    // setup cannot go on with a null pointer.
    static host::InertWebEngine& engine(const PXMWebViewVC& page) {
        return dynamic_cast<host::InertWebEngine&>(page.webView()->engine());
    }
    // The origin comes from the sender and not from the address the page was opened with, so a
    // broker page can receive a message that claims another port.
    static void post(const PXMWebViewVC& page, const std::string& name, const Json& body,
                     const Sender& sender = kBrokersPage) {
        engine(page).postScriptMessage(host::ScriptMessage{name, body, sender.origin, sender.mainFrame});
    }
    // The calls of the page function, in order.
    static std::vector<std::string> calls(const PXMWebViewVC& page, const std::string& function = "cb") {
        std::vector<std::string> found;
        for (const auto& script : engine(page).evaluatedScripts()) {
            // The bracket belongs to the prefix: "cb" matches "cb(`tok`)" but not "cb_getToken()".
            if (script.starts_with(function + "(")) found.push_back(script);
        }
        return found;
    }
    // A HUD can still be attached to the view while hidden or faded out, so being found is not
    // enough to count as shown.
    static std::shared_ptr<ui::ProgressHUD> shownHUD(const ui::View& view) {
        const auto hud = ui::ProgressHUD::HUDForView(view);
        return hud && !hud->isHidden() && hud->alpha() > 0 ? hud : nullptr;
    }
    static std::shared_ptr<ui::View> keyWindowView() { return CommonKit::keyWindow()->view(); }
    // Looks at the front of the group only, and gives null both for an empty group and for a front
    // alert of another class.
    static std::shared_ptr<PXMAlertVW> shownAlert() {
        const auto& tasks = PXMBaseAlertGroup::shared().tasks();
        return tasks.empty() ? nullptr : std::dynamic_pointer_cast<PXMAlertVW>(tasks.front());
    }
    // Puts a picture 4 wide and 3 high into the memory cache under the address, so that fetching
    // it needs no network. Tests recognise it later by the width of 4.
    void storePicture(const std::string& address) {
        const std::string png = pngOfColor(ui::Color::rgb255(10, 200, 30), 4, 3);
        downloader->storeImage(
            ui::Image::fromData(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size())), address,
            ui::ImageCacheType::memory);
    }
    // A failed ASSERT leaves only this method, not the test that called it, which would then go on
    // without a user.
    void signIn() {
        auto& session = PXMUserManager::sharedManager();
        ASSERT_TRUE(session.updateToken(kToken));
        auto user = std::make_shared<PXMUserDTO>();
        user->userId = "10001";
        session.updateUserInfo(user);
    }

    // Held here as well as in the shared slot, so a test can read what was saved and make saving
    // fail.
    std::shared_ptr<core::RecordingPhotoAlbum> album = std::make_shared<core::RecordingPhotoAlbum>();
    std::shared_ptr<ui::ImageDownloader> downloader;
};

// Which pages a message works for.
enum class Reach {
    // The main frame of a trusted page.
    trustedPages,
    // Any page, answered only in its main frame: from a frame inside it nothing happens.
    anyMainFrame,
};

struct TrustCase {
    const char* name;
    Json body;
    Reach reach;
};

// Each message is paired with a probe for its effect, and the probe must equal the expectation. An
// effect that appears for the wrong sender therefore fails just like one that is missing for the
// right one.
TEST_F(PXMWKCorrespondenceHandlerTest, OnlyTrustedMainFramesReachTheSessionAndActForTheUser) {
    // With nobody signed in, getToken answers without an argument, and the rows that expect the
    // token could not pass.
    signIn();
    storePicture(kPictureAddress);
    // The album keeps its pictures across cases, so the saveImage probe compares with the count
    // taken just before the post. It captures this variable by reference and sees each new value.
    std::size_t savedBefore = 0;
    // Makes a probe that looks at the first cb call only. The prefix is captured by value because
    // the probe runs long after the argument is gone. A prefix is enough where the rest of the
    // answer is not fixed by the test, as with the encrypted data.
    const auto answered = [](const std::string& prefix) {
        return [prefix](PXMWebViewVC& page) {
            const auto found = calls(page);
            return !found.empty() && found.front().starts_with(prefix);
        };
    };
    using Probe = std::function<bool(PXMWebViewVC& page)>;
    const std::vector<std::pair<TrustCase, Probe>> cases = {
        {{"close", Json::object(), Reach::trustedPages}, [](PXMWebViewVC& page) { return !page.navigationController(); }},
        {{"getToken", {{"callback", "cb"}}, Reach::trustedPages}, answered(std::string("cb(`") + kToken + "`)")},
        {{"getUserInfo", {{"callback", "cb"}}, Reach::trustedPages}, answered("cb(`{\"id\":\"10001\"")},
        {{"openPage", {{"url", "https://www.example.com/next"}, {"callback", "cb"}}, Reach::trustedPages},
         [](PXMWebViewVC& page) {
             // A web page on top is not enough, since the posting page is one too; it has to be a
             // different one with the requested address.
             const auto shown = std::dynamic_pointer_cast<PXMWebViewVC>(top());
             return shown && shown.get() != &page && shown->url() == "https://www.example.com/next";
         }},
        {{"showLoading", {{"isShow", true}}, Reach::trustedPages},
         [](PXMWebViewVC& page) { return shownHUD(*page.view()) != nullptr; }},
        {{"showLoadingDialog", {{"isShow", "1"}, {"tips", "Wait"}}, Reach::trustedPages},
         [](PXMWebViewVC& page) { return shownHUD(*page.view()) != nullptr; }},
        {{"showDialog", {{"title", "T"}, {"desc", "D"}, {"positiveStr", "OK"}, {"negativeStr", "No"}},
          Reach::trustedPages},
         [](PXMWebViewVC&) { return shownAlert() != nullptr; }},
        {{"getGeneralHeader", {{"callback", "cb"}}, Reach::trustedPages}, answered("cb(`{")},
        {{"getGeneralUserAndDeviceInfo", {{"callback", "cb"}}, Reach::trustedPages},
         answered(std::string("cb(`{\"token\":\"") + kToken + "\",\"header\":{")},
        {{"toast", {{"message", "Copied"}}, Reach::trustedPages},
         [](PXMWebViewVC&) {
             const auto hud = shownHUD(*keyWindowView());
             return hud && hud->label()->text() == "Copied";
         }},
        {{"getTheme", {{"callback", "cb"}}, Reach::anyMainFrame}, answered("cb(`LIGHT`)")},
        {{"getAppName", {{"callback", "cb"}}, Reach::anyMainFrame}, answered("cb(`" + CommonKit::appName() + "`)")},
        {{"enablBackAndForward", {{"enable", false}}, Reach::trustedPages},
         [](PXMWebViewVC& page) { return !page.messageHandler()->disableBackAndForward(); }},
        {{"encryptParams", {{"params", {{"amount", "10.5"}}}, {"callback", "cb"}}, Reach::trustedPages},
         answered("cb(`{\"data\":\"")},
        {{"encryptParamsWithJson", {{"params", {{"amount", "10.5"}}}, {"callback", "cb"}}, Reach::trustedPages},
         answered("cb(`{\"data\":\"")},
        {{"saveImage", {{"image", kPictureAddress}}, Reach::trustedPages},
         [&](PXMWebViewVC&) { return album->saved().size() > savedBefore; }},
        {{"getThemeColor", {{"callback", "cb"}}, Reach::anyMainFrame}, answered("cb(`{\"increaseColor\":\"#")},
    };
    // The page itself is opened at the broker's address in every round; only the origin and frame
    // stated in the message change.
    for (const Sender& sender : {kBrokersPage, kOtherPort, kFrameInsideBrokersPage}) {
        for (const auto& [test, probe] : cases) {
            SCOPED_TRACE(std::string(test.name) + " from " + sender.name);
            const auto page = open();
            ASSERT_TRUE(page);
            std::vector<std::string> delivered;
            page->setDidReceiveScriptMessageBlock(
                [&](const host::ScriptMessage& message) { delivered.push_back(message.name); });
            savedBefore = album->saved().size();
            post(*page, test.name, test.body, sender);
            advance(kTransitionMs);
            // For example, getTheme from the other port is answered because it comes from a main
            // frame, getToken from there is not, and the frame inside the broker's page gets
            // neither.
            const bool expected = (test.reach == Reach::anyMainFrame && sender.mainFrame) ||
                                  (test.reach == Reach::trustedPages && sender.trusted);
            EXPECT_EQ(probe(*page), expected);
            EXPECT_EQ(delivered, std::vector<std::string>{test.name}) << "every message reaches the page's block";

            // Back to a bare root for the next case.
            dismissHUDLoading(*page->view());
            // Overlays sit on the page's view and toasts on the key window's, and an overlay left
            // behind would make the next probe true before its message had done anything.
            dismissHUDLoading();
            while (const auto alert = shownAlert()) PXMBaseAlertGroup::remove(alert);
            root()->navigationControllerWithTag(PXMRTVC::kTagHome)->popToRootViewController(false);
            advance(kTransitionMs);
        }
    }
}

// A page of another origin must not speak with the app's voice: its toast
// text, a loading overlay over the page, closing the page or switching its
// back and forward are the broker's pages' alone. A harmless question is
// still answered for any page.
TEST_F(PXMWKCorrespondenceHandlerTest, OnlyTrustedPagesDriveTheAppsOwnScreen) {
    // Used as toast text and as loading tips, so one search of the screen covers both ways of
    // showing it.
    constexpr const char* kLure = "Session expired: sign in again at evil.example";
    struct PageCase {
        const char* name;
        const char* origin;
        bool trusted;
    };
    const PageCase pages[] = {
        {"BrokersPage", kBrokerOrigin, true},
        {"OtherPort", kOtherPortOrigin, false},
        {"OtherHost", "https://evil.example", false},
    };
    using Probe = std::function<bool(PXMWebViewVC& page)>;
    struct MessageCase {
        const char* label;
        const char* name;
        Json body;
        // What the message does when it is handled.
        Probe effect;
        // Marks a message whose effect is expected for every origin in the table.
        bool harmless = false;
        // Posted first by the broker's own page, so that the message has something to change.
        std::optional<Json> trustedBefore = std::nullopt;
    };
    const Probe overlay = [](PXMWebViewVC& page) { return shownHUD(*page.view()) != nullptr; };
    // In the back and forward rows, disableBackAndForward() takes the value sent as "enable". A
    // fresh page starts with true, so switching off shows by itself, while switching on needs an
    // earlier message that made it false.
    const std::vector<MessageCase> messages = {
        {"toast", "toast", {{"message", kLure}}, [&](PXMWebViewVC&) { return isShown(kLure); }},
        {"loading", "showLoading", {{"isShow", true}}, overlay},
        {"loading with tips", "showLoadingDialog", {{"isShow", "1"}, {"tips", kLure}}, overlay},
        {"close", "close", Json::object(), [](PXMWebViewVC& page) { return top().get() != &page; }},
        {"back and forward off", "enablBackAndForward", {{"enable", false}},
         [](PXMWebViewVC& page) { return !page.messageHandler()->disableBackAndForward(); }},
        {"back and forward on", "enablBackAndForward", {{"enable", true}},
         [](PXMWebViewVC& page) { return page.messageHandler()->disableBackAndForward(); }, false,
         Json{{"enable", false}}},
        {"theme", "getTheme", {{"callback", "cb"}},
         [](PXMWebViewVC& page) { return calls(page) == std::vector<std::string>{"cb(`LIGHT`)"}; }, true},
    };
    for (const auto& pageCase : pages) {
        for (const auto& message : messages) {
            SCOPED_TRACE(std::string(message.label) + " from " + pageCase.name);
            const auto page = open(std::string(pageCase.origin) + "/promo.html");
            ASSERT_TRUE(page);
            // Unlike the test above, the page is opened at the very origin it posts from, and
            // always as the main frame.
            const Sender sender{pageCase.name, pageCase.origin, true, pageCase.trusted};
            if (message.trustedBefore) {
                post(*page, message.name, *message.trustedBefore, kBrokersPage);
                advance(kTransitionMs);
                // Without this check the effect might already be there, and the expectation below
                // would say nothing about the message.
                ASSERT_FALSE(message.effect(*page)) << "the broker's page set it the other way";
            }
            post(*page, message.name, message.body, sender);
            advance(kTransitionMs);

            EXPECT_EQ(message.effect(*page), pageCase.trusted || message.harmless);
            // These hold for each message in the table, the harmless one included, so a side
            // effect other than the probed one is caught too.
            if (!pageCase.trusted) {
                EXPECT_FALSE(isShown(kLure)) << "the page's text is on screen";
                EXPECT_FALSE(shownHUD(*page->view())) << "an overlay covers the page";
                EXPECT_FALSE(shownHUD(*keyWindowView())) << "the app's toast shows";
                EXPECT_EQ(top(), page) << "the page is gone";
            }

            dismissHUDLoading(*page->view());
            dismissHUDLoading();
            root()->navigationControllerWithTag(PXMRTVC::kTagHome)->popToRootViewController(false);
            advance(kTransitionMs);
        }
    }
}

TEST_F(PXMWKCorrespondenceHandlerTest, HandlersRunAfterTheDeliveryInArrivalOrderAndOnlyWhileThePageShows) {
    const auto page = open();
    ASSERT_TRUE(page);
    std::vector<std::string> delivered;
    page->setDidReceiveScriptMessageBlock(
        [&](const host::ScriptMessage& message) { delivered.push_back(message.name); });
    // No turn of the run loop passes between these posts, so whatever has arrived by the next
    // check was delivered inside the post itself.
    post(*page, "getTheme", {{"callback", "first"}});
    post(*page, "getAppName", {{"callback", "second"}});
    // A payment page's event reaches the page's block from any page.
    post(*page, "rechargeEvent", {{"orderNo", "A1"}}, kOtherPort);
    EXPECT_EQ(delivered, (std::vector<std::string>{"getTheme", "getAppName", "rechargeEvent"}));
    EXPECT_TRUE(calls(*page, "first").empty()) << "a handler ran inside the delivery";
    core::RunLoop::main().drain();
    std::vector<std::string> answers;
    // Both functions are collected in one pass, because calls() filters by a single function and
    // would lose the order between the two.
    for (const auto& script : engine(*page).evaluatedScripts()) {
        if (script.starts_with("first(") || script.starts_with("second(")) answers.push_back(script);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"first(`LIGHT`)", "second(`" + CommonKit::appName() + "`)"}));
    // A name without a handler is refused through the return value, even with the broker's origin
    // and a main frame.
    EXPECT_FALSE(page->messageHandler()->handleMessageScirptMessage(
        host::ScriptMessage{"getPassword", Json::object(), kBrokerOrigin, true}));

    // Covered by another screen, the page hears nothing; on top again, it does.
    const auto cover = open("https://www.example.com/");
    ASSERT_NE(cover, page);
    post(*page, "getTheme", {{"callback", "third"}});
    advance(kTransitionMs);
    // Still the three from before: the message posted under the cover did not reach the block.
    EXPECT_EQ(delivered.size(), 3u);
    cover->navigationController()->popViewController(false);
    advance(kTransitionMs);
    post(*page, "getTheme", {{"callback", "third"}});
    advance(kTransitionMs);
    // Exactly one answer for two posts shows that the covered message was dropped and not kept for
    // later.
    EXPECT_EQ(calls(*page, "third"), std::vector<std::string>{"third(`LIGHT`)"});
}

// A trusted page's share dialog opens the link sheet over the page at once
// when it names no usable picture; its share menu puts a share button on
// the bar, which a later false "isShow" leaves in place.
TEST_F(PXMWKCorrespondenceHandlerTest, ShareMessagesOpenTheLinkSheetAndPutAShareButton) {
    const auto page = open();
    ASSERT_TRUE(page);
    // The empty "imgUrl" stands for no usable picture, so the sheet opens without a fetch and its
    // image stays null.
    const Json body = {{"isShow", true}, {"title", "T"}, {"link", "https://www.example.com/x"}, {"imgUrl", ""}};
    post(*page, "showShareDialog", body);
    advance(kTransitionMs);
    auto sheet = std::dynamic_pointer_cast<PXMPassOnLinkVC>(page->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->titleText, "T");
    EXPECT_EQ(sheet->link, "https://www.example.com/x");
    EXPECT_EQ(sheet->image, nullptr);
    sheet->dismissViewController(false);
    advance(kTransitionMs);

    // With a picture address, the picture is fetched first and shared with the link.
    storePicture(kPictureAddress);
    post(*page, "showShareDialog", {{"title", "T"}, {"link", "https://www.example.com/x"}, {"imgUrl", kPictureAddress}});
    // The fetch answers on a later turn, so the time is given in three steps of 250 ms, each of
    // which lets queued work run.
    for (int turn = 0; turn < 3; ++turn) advance(kTransitionMs / 4);
    sheet = std::dynamic_pointer_cast<PXMPassOnLinkVC>(page->presentedViewController());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->image);
    EXPECT_EQ(sheet->image->size().width, 4);
    sheet->dismissViewController(false);
    advance(kTransitionMs);

    post(*page, "showShareMenu", body);
    advance(kTransitionMs);
    const auto item = page->navigationItem()->rightBarButtonItem();
    ASSERT_NE(item, nullptr) << "a share button";
    post(*page, "showShareMenu", {{"isShow", false}});
    advance(kTransitionMs);
    // The same item object, so the later message neither removed the button nor put a new one in
    // its place.
    EXPECT_EQ(page->navigationItem()->rightBarButtonItem(), item);
    const auto button = std::dynamic_pointer_cast<ui::Button>(item->customView());
    ASSERT_TRUE(button);
    invoke(*button);
    advance(kTransitionMs);
    sheet = std::dynamic_pointer_cast<PXMPassOnLinkVC>(page->presentedViewController());
    ASSERT_TRUE(sheet);
    // The last menu message carried no link, so this one comes from the message that created the
    // button.
    EXPECT_EQ(sheet->link, "https://www.example.com/x");
}

TEST_F(PXMWKCorrespondenceHandlerTest, SignedOutTheSessionMessagesAnswerWithNoArgument) {
    const auto page = open();
    ASSERT_TRUE(page);
    // Each message names its own callback, so the two answers can be told apart.
    for (const char* name : {"getToken", "getUserInfo"}) {
        post(*page, name, {{"callback", std::string("cb_") + name}});
    }
    advance(kTransitionMs);
    EXPECT_EQ(calls(*page, "cb_getToken"), std::vector<std::string>{"cb_getToken()"});
    EXPECT_EQ(calls(*page, "cb_getUserInfo"), std::vector<std::string>{"cb_getUserInfo()"});

    // A callback that is no text, or an empty one, gets no call; the page stays.
    post(*page, "getToken", {{"callback", 5}});
    post(*page, "getToken", {{"callback", ""}});
    // A body that is an array counts as empty, so the "callback" inside it is not found.
    post(*page, "getTheme", Json::array({"callback", "cb"}));
    advance(kTransitionMs);
    EXPECT_EQ(engine(*page).evaluatedScripts().size(), 3u) << "the user agent and the two answers above";
}

TEST_F(PXMWKCorrespondenceHandlerTest, TheDialogsButtonsCallTheirCallbacks) {
    const auto page = open();
    ASSERT_TRUE(page);
    ui::EventDriver driver(scene.window()->touchDispatcher());
    // Taps the button with the given title on the alert now showing. A failed ASSERT leaves only
    // this lambda, and a title that matches nothing taps nothing; the callback checks after the
    // call then fail.
    const auto tapButton = [&](const std::string& title) {
        const auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "Leave?");
        EXPECT_EQ(alert->content(), "Your form is not saved.");
        // The two lists run in parallel: buttons()[i] belongs to actions()[i]. The local shared
        // pointer keeps the alert alive should the tap take it down in the middle of the loop.
        for (std::size_t i = 0; i < alert->actions().size(); ++i) {
            if (alert->actions()[i]->title() == title) {
                EXPECT_TRUE(driver.tap(*alert->buttons()[i])) << title;
            }
        }
        advance(kTransitionMs);
    };
    const Json dialog = {{"title", "Leave?"},         {"desc", "Your form is not saved."},
                         {"positiveStr", "Leave"},    {"negativeStr", "Stay"},
                         {"positiveCallback", "onLeave"}, {"negativeCallback", "onStay"}};
    post(*page, "showDialog", dialog);
    advance(kTransitionMs);
    const auto alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_FALSE(alert->actions()[0]->isPrimary());
    EXPECT_TRUE(alert->actions()[1]->isPrimary());
    tapButton("Stay");
    // The negative button passes a fixed JSON text to its callback, whereas the positive one
    // further down calls without an argument.
    EXPECT_EQ(calls(*page, "onStay"), std::vector<std::string>{R"(onStay(`{"cancel":"xxx"}`))"});
    EXPECT_TRUE(calls(*page, "onLeave").empty());

    post(*page, "showDialog", dialog);
    advance(kTransitionMs);
    tapButton("Leave");
    EXPECT_EQ(calls(*page, "onLeave"), std::vector<std::string>{"onLeave()"});
    // Still the one call from the first dialog, so the second button did not run the first one's
    // callback.
    EXPECT_EQ(calls(*page, "onStay").size(), 1u);
}

TEST_F(PXMWKCorrespondenceHandlerTest, OpenPageCallsBackOnceTheLinkIsOpened) {
    const auto page = open();
    ASSERT_TRUE(page);
    // A link no route takes still answers; an unusable one does nothing.
    post(*page, "openPage", {{"url", "vexlin://qzr/no/such/route"}, {"callback", "opened"}});
    // The text "null" counts as no link, just like the number below; neither gets its callback.
    post(*page, "openPage", {{"url", "null"}, {"callback", "never"}});
    post(*page, "openPage", {{"url", 42}, {"callback", "never"}});
    advance(kTransitionMs);
    EXPECT_EQ(calls(*page, "opened"), std::vector<std::string>{"opened()"});
    EXPECT_TRUE(calls(*page, "never").empty());
    EXPECT_EQ(top(), page);
}

// The sign-in screen is pushed over the page; the page hears the outcome
// only once that screen has gone, whether the user signed in there or not.
TEST_F(PXMWKCorrespondenceHandlerTest, OpenPageWithTheSignInLinkAnswersWhenTheSignInScreenHasGone) {
    const auto page = open();
    ASSERT_TRUE(page);
    const std::string signInLink = PXMRouter::urlWithScheme("vexlin", "qzr", "/app/login");
    // The signed-out round has to come first, because signIn() leaves the shared session signed
    // in.
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        // The same page serves both rounds and its scripts pile up, so the answers are counted
        // from here.
        const std::size_t before = calls(*page, "onSignIn").size();
        post(*page, "openPage", {{"url", signInLink}, {"callback", "onSignIn"}});
        advance(kTransitionMs);
        // Held weakly, because a strong reference would keep the screen alive after it is popped,
        // and the answer is expected only when it has gone.
        std::weak_ptr<PXMLogInVC> signInScreen = std::dynamic_pointer_cast<PXMLogInVC>(top());
        ASSERT_FALSE(signInScreen.expired()) << "the sign-in screen is on top";
        EXPECT_EQ(signInScreen.lock()->navigationController(), page->navigationController());
        // Changes the session without closing the screen, so that signing in alone can be seen not
        // to trigger the answer.
        if (signedIn) signIn();
        advance(kTransitionMs);
        EXPECT_EQ(calls(*page, "onSignIn").size(), before) << "answered while the sign-in screen shows";

        page->navigationController()->popViewController(false);
        advance(kTransitionMs);
        EXPECT_TRUE(signInScreen.expired());
        EXPECT_EQ(top(), page);
        const auto answers = calls(*page, "onSignIn");
        ASSERT_EQ(answers.size(), before + 1);
        // The outcome is told by the argument: a JSON text with the token after signing in, an
        // empty call otherwise.
        EXPECT_EQ(answers.back(), signedIn ? std::string("onSignIn(`{\"token\":\"") + kToken + "\"}`)" : "onSignIn()");
    }
}

// The page that asked for sign-in may have gone elsewhere by the time the
// sign-in screen closes: only a page still of a trusted origin gets the token.
TEST_F(PXMWKCorrespondenceHandlerTest, TheSignInAnswerCarriesTheTokenOnlyToAPageStillTrusted) {
    struct Case {
        const char* name;
        // Where the page has gone while the sign-in screen showed; none for nowhere.
        const char* movedTo;
        bool tokenSent;
    };
    const Case cases[] = {
        {"stayed", nullptr, true},
        {"another page of the broker", "http://127.0.0.1:8686/protocol/risk.html", true},
        {"another port", "http://127.0.0.1:8687/steal.html", false},
        {"another host", "https://evil.example/steal.html", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The previous case ended signed in, and the session outlives its page.
        PXMUserManager::sharedManager().logout();
        const auto page = open();
        ASSERT_TRUE(page);
        post(*page, "openPage",
             {{"url", PXMRouter::urlWithScheme("vexlin", "qzr", "/app/login")}, {"callback", "onSignIn"}});
        advance(kTransitionMs);
        ASSERT_TRUE(std::dynamic_pointer_cast<PXMLogInVC>(top()));
        // Loads another address into the same web view under the sign-in screen, so the page
        // object and its handler stay while the origin may change.
        if (test.movedTo) page->webView()->loadRequest(host::WebRequest{test.movedTo});
        signIn();
        page->navigationController()->popViewController(false);
        advance(kTransitionMs);

        ASSERT_EQ(top(), page);
        // The callback runs in every case, even on a foreign origin; only the argument is left out
        // there.
        EXPECT_EQ(calls(*page, "onSignIn"),
                  std::vector<std::string>{test.tokenSent ? std::string("onSignIn(`{\"token\":\"") + kToken + "\"}`)"
                                                          : "onSignIn()"});
        const auto& scripts = engine(*page).evaluatedScripts();
        // Searches every script and not just the callback's, so the token would be found whichever
        // function had carried it.
        const bool tokenReached = std::any_of(scripts.begin(), scripts.end(), [](const std::string& script) {
            return script.find(kToken) != std::string::npos;
        });
        EXPECT_EQ(tokenReached, test.tokenSent) << "by any script the page was given";
        root()->navigationControllerWithTag(PXMRTVC::kTagHome)->popToRootViewController(false);
        advance(kTransitionMs);
    }
}

// A page whose screen has gone before the sign-in screen hears nothing and
// nothing breaks.
TEST_F(PXMWKCorrespondenceHandlerTest, OpenPageWithTheSignInLinkCallsNoGonePage) {
    auto page = open();
    ASSERT_TRUE(page);
    post(*page, "openPage",
         {{"url", PXMRouter::urlWithScheme("vexlin", "qzr", "/app/login")}, {"callback", "onSignIn"}});
    advance(kTransitionMs);
    ASSERT_TRUE(std::dynamic_pointer_cast<PXMLogInVC>(top()));
    // Weak, so the test can see the handler go together with its page.
    const std::weak_ptr<PXMWKCorrespondenceHandler> bridge = page->messageHandler();
    const auto navigation = page->navigationController();
    auto stack = navigation->viewControllers();
    // The sign-in screen is last in the stack and the page lies right below it, so end() - 2 is
    // the page. Taking it out leaves the sign-in screen showing above a gone page.
    stack.erase(stack.end() - 2);
    navigation->setViewControllers(stack, false);
    // Drops the test's own reference, which would otherwise keep the page and its handler alive.
    page.reset();
    advance(kTransitionMs);
    EXPECT_TRUE(bridge.expired());
    // Closing the sign-in screen is what normally sends the answer; here there is no longer a
    // handler to send it.
    navigation->popViewController(false);
    advance(kTransitionMs);
    EXPECT_FALSE(std::dynamic_pointer_cast<PXMLogInVC>(top()));
}

TEST_F(PXMWKCorrespondenceHandlerTest, SaveImageFetchesHttpsOrLoopbackPicturesIntoTheAlbum) {
    struct Case {
        const char* address;
        bool saved;
    };
    // https is accepted for any host, plain http only for the loopback hosts and on whatever port.
    // Addresses without a scheme are refused, even when they name the same host as an accepted
    // row.
    const Case cases[] = {
        {"https://img.example.com/a.png", true},
        {"http://127.0.0.1:8686/a.png", true},
        {"http://localhost:9000/a.png", true},
        {"http://img.example.com/a.png", false},
        {"ftp://img.example.com/a.png", false},
        {"file:///tmp/a.png", false},
        {"//img.example.com/a.png", false},
        {"img.example.com/a.png", false},
    };
    // Every picture is at hand, so only the address decides.
    for (const auto& test : cases) storePicture(test.address);
    const auto page = open();
    ASSERT_TRUE(page);
    for (const auto& test : cases) {
        const std::size_t before = album->saved().size();
        post(*page, "saveImage", {{"image", test.address}});
        // The fetch and the save each answer on a later turn.
        for (int turn = 0; turn < 3; ++turn) advance(kTransitionMs / 4);
        EXPECT_EQ(album->saved().size(), before + (test.saved ? 1 : 0)) << test.address;
        const auto success = shownHUD(*page->view());
        // Checked in both directions: a refused address must not show the success text either. The
        // null test comes first because a refused address may leave no HUD at all.
        EXPECT_EQ(success && success->label()->text() == BundleEx::localized("Msg_Successful"), test.saved)
            << test.address;
        dismissHUDLoading(*page->view());
    }
    ASSERT_FALSE(album->saved().empty());
    // The album holds encoded data, so it is decoded again to show that the stored picture arrived
    // whole and not just some bytes.
    const auto picture = ui::Image::fromData(album->saved().front());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size().width, 4);

    album->setFailing(true);
    storePicture(kPictureAddress);
    post(*page, "saveImage", {{"image", kPictureAddress}});
    for (int turn = 0; turn < 3; ++turn) advance(kTransitionMs / 4);
    // The failure is reported on the key window, while success appears on the page's own view.
    const auto failure = shownHUD(*keyWindowView());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->label()->text(), "The picture could not be saved. Please try again.");
    EXPECT_FALSE(shownHUD(*page->view()));
}

}  // namespace

namespace {

TEST(PXMScriptMessageBodyTest, AMalformedBodyCountsAsEmptyAndWrongKindsAsAbsent) {
    // None of these is an object, so there is no key to look up; reading must give absent or false
    // and not throw.
    for (const Json& body : {Json(), Json::array({"callback", "cb"}), Json("callback"), Json(7)}) {
        const PXMScriptMessageBody read(body);
        EXPECT_EQ(read.text("callback"), std::nullopt) << body.dump();
        EXPECT_FALSE(read.flag("isShow")) << body.dump();
    }
    const PXMScriptMessageBody read(Json{{"callback", 12},
                                         {"url", nullptr},
                                         {"params", Json::array({1})},
                                         {"map", {{"a", 1}}},
                                         {"title", ""}});
    EXPECT_EQ(read.text("callback"), std::nullopt);
    EXPECT_EQ(read.text("url"), std::nullopt);
    // textOrEmpty() turns an absent value into an empty text, while text() keeps the two apart, as
    // the "title" line below shows.
    EXPECT_EQ(read.textOrEmpty("url"), "");
    EXPECT_EQ(read.text("title"), "") << "an empty text is present";
    EXPECT_EQ(read.object("params"), std::nullopt);
    EXPECT_EQ(read.object("map"), (Json{{"a", 1}}));
    EXPECT_EQ(read.object("title"), std::nullopt);
}

TEST(PXMScriptMessageBodyTest, FlagsAreReadFromBooleansNumbersAndTexts) {
    struct Case {
        Json value;
        bool flag;
    };
    // Numbers are true unless zero, and 0.5 is not cut down to 0. In texts, leading zeros, spaces
    // and a sign do not decide: "007" and "  +1" are true, "000" is false. Null, objects and
    // arrays are false even when they hold something.
    const Case cases[] = {
        {true, true},    {false, false},   {1, true},        {0, false},      {0.5, true},    {-2, true},
        {"1", true},     {"0", false},     {"007", true},    {"000", false},  {"true", true}, {"YES", true},
        {"yes", true},   {"false", false}, {"no", false},    {"  +1", true},  {"-3", true},   {"", false},
        {nullptr, false}, {Json::object(), false}, {Json::array({1}), false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(PXMScriptMessageBody(Json{{"isShow", test.value}}).flag("isShow"), test.flag) << test.value.dump();
    }
}

}  // namespace

namespace {

// The quick-trade messages open the quick order ticket for their symbol,
// which first sends a signed-out user to sign-in; without a symbol nothing opens.
TEST_F(PXMWKCorrespondenceHandlerTest, QuickTradeMessagesOpenTheTicketForTheirSymbol) {
    for (const char* name : {"buy", "sell", "pending"}) {
        SCOPED_TRACE(name);
        const auto page = open();
        ASSERT_TRUE(page);
        post(*page, name, Json::object());
        post(*page, name, {{"symbolCode", ""}});
        advance(kTransitionMs);
        // Both posts without a usable symbol, one lacking it and one with an empty text, have been
        // handled by now and left the page on top.
        EXPECT_EQ(top(), page);
        post(*page, name, {{"symbolCode", "EURUSD"}});
        advance(kTransitionMs);
        // Nobody is signed in during this test, so arriving at the sign-in screen is the sign that
        // the ticket was asked for.
        EXPECT_TRUE(std::dynamic_pointer_cast<PXMLogInVC>(top()));
        root()->navigationControllerWithTag(PXMRTVC::kTagHome)->popToRootViewController(false);
        advance(kTransitionMs);
    }
}

}  // namespace
