/*
 * Sends a table of good and bad addresses through five ways into the in-app web page and checks
 * that the same rule holds in each. A delivery ends with the run loop advanced, so the test can
 * then compare the controller on top with the one before it and read what the headless engine was
 * asked to load. Refusals are observed through a temporary log sink, which has to be in place
 * before the delivery and removed after it.
 */
#include "src_ui/Util/Router/RoutedAppFixture.h"

#include "Util/Router/PXMRouter.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/Log.h"
#include "core/Url.h"
#include "host/InertWebEngine.h"
#include "host/ScriptMessage.h"
#include "host/WebRequest.h"
#include "host/WebView.h"
#include "ui/controller/NavigationController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kAddressSourcesBrokerPage = "http://127.0.0.1:8686/protocol/client.html";

// Every way an address from outside reaches the in-app web page.
enum class Source { deepLink, push, bannerLink, pageOpensPage, appHandsAnAddress };

const char* sourceName(Source source) {
    switch (source) {
        case Source::deepLink: return "deep link";
        case Source::push: return "push";
        case Source::bannerLink: return "banner link";
        case Source::pageOpensPage: return "page's openPage";
        case Source::appHandsAnAddress: return "address handed to the page";
    }
    return "";
}

struct AddressCase {
    const char* address;
    bool loads;
};

// https anywhere, plain http to this machine only, nothing else.
constexpr AddressCase kAddresses[] = {
    {"https://www.example.com/help?a=1", true},
    {"http://127.0.0.1:8686/protocol/client.html", true},
    {"http://localhost:8686/x", true},
    {"http://www.example.com/help", false},
    {"file:///etc/passwd", false},
    {"data:text/html,<b>hello</b>", false},
    {"javascript:alert(document.cookie)", false},
    {"vexlin-other://qzr/page", false},
    {"ftp://files.example.com/a.html", false},
    {"https:relative/path", false},
};

class PXMWebAddressSourcesTest : public RoutedAppFixture {
protected:
    // The address is percent-encoded once so that it travels as a single query value; the test
    // later expects the page to hold it in its original, decoded form.
    static std::string browserLink(const std::string& address) {
        return "vexlin://qzr/app/browser?url=" + core::Url::percentEncode(address, core::Url::queryItemAllowedCharacters());
    }
    // The cast is to a reference, so a page on another engine throws std::bad_cast here instead of
    // giving a null pointer.
    static host::InertWebEngine& engine(const PXMWebViewVC& page) {
        return dynamic_cast<host::InertWebEngine&>(page.webView()->engine());
    }
    static std::shared_ptr<PXMWebViewVC> topPage() { return std::dynamic_pointer_cast<PXMWebViewVC>(top()); }

    // A page of the broker's, from which another page asks to open the address.
    std::shared_ptr<PXMWebViewVC> openBrokerPage() {
        EXPECT_TRUE(PXMRouter::openURLString(browserLink(kAddressSourcesBrokerPage)));
        advance(kTransitionMs);
        return topPage();
    }

    // Needs a sender page for pageOpensPage, and a top controller inside a navigation stack for
    // appHandsAnAddress.
    void deliver(Source source, const std::string& address) {
        switch (source) {
            case Source::deepLink: appDelegate->handleWithURLString(browserLink(address)); break;
            case Source::push: appDelegate->handleWithURLString(browserLink(address), true); break;
            // The bare address goes to the router, without the browser link around it. The result
            // is dropped because refused addresses pass through here too.
            case Source::bannerLink: PXMRouter::openURLString(std::string(address)); break;
            case Source::pageOpensPage:
                engine(*sender).postScriptMessage(
                    host::ScriptMessage{"openPage", {{"url", address}}, "http://127.0.0.1:8686", true});
                break;
            case Source::appHandsAnAddress: {
                // This way skips the router and pushes the page itself, so a page appears even for
                // a refused address.
                const auto page = PXMWebViewVC::create(address, std::nullopt);
                top()->navigationController()->pushViewController(page, false);
                break;
            }
        }
        advance(kTransitionMs);
    }

    std::shared_ptr<PXMWebViewVC> sender;
};

TEST_F(PXMWebAddressSourcesTest, OnlyHttpsAndLoopbackHttpLoadFromEverySource) {
    // Five sources by ten addresses make 50 pairs. Five addresses do not begin with "http" and are
    // skipped for banners, which leaves 45; "https:relative/path" does begin with it and is still
    // tried there.
    for (const Source source : {Source::deepLink, Source::push, Source::bannerLink, Source::pageOpensPage,
                                Source::appHandsAnAddress}) {
        for (const auto& test : kAddresses) {
            SCOPED_TRACE(std::string(sourceName(source)) + ": " + test.address);
            // A banner's link is an address only when it is a web one; other
            // texts are links of the app's own, which no route takes.
            if (source == Source::bannerLink && !std::string_view(test.address).starts_with("http")) continue;
            // Without this the page of the previous pair would still be on top and blur the
            // comparison with the controller found before delivery.
            root()->navigationControllerWithTag(PXMRTVC::kTagHome)->popToRootViewController(false);
            advance(kTransitionMs);
            if (source == Source::pageOpensPage) {
                sender = openBrokerPage();
                ASSERT_TRUE(sender);
            }
            // Taken after the sender has opened, so for pageOpensPage a refusal means that the
            // sender itself is still on top.
            const auto before = top();
            std::vector<std::string> logged;
            // The sink holds a reference to logged, which lives for one pass of the loop, so it
            // must be cleared before the pass ends.
            core::Log::setSink([&](core::LogLevel, std::string_view, std::string_view message) {
                if (message.find("https addresses only") != std::string_view::npos ||
                    message.find("opens nothing") != std::string_view::npos) {
                    logged.emplace_back(message);
                }
            });
            deliver(source, test.address);
            core::Log::setSink({});

            const auto page = topPage();
            if (test.loads) {
                // A non-null page is not enough: with pageOpensPage the sender is already a web
                // page, so the page must also be a new one.
                ASSERT_TRUE(page && page != before);
                EXPECT_EQ(page->url(), test.address);
                ASSERT_FALSE(engine(*page).requests().empty());
                EXPECT_EQ(engine(*page).requests().back().url, test.address);
                EXPECT_TRUE(logged.empty());
                continue;
            }
            EXPECT_EQ(logged.size(), 1u) << "one line says an address was refused";
            // The refusal must be logged without repeating the address.
            for (const auto& line : logged) EXPECT_EQ(line.find(test.address), std::string::npos) << line;
            if (source == Source::appHandsAnAddress) {
                // The page the app made shows the missing-page text and loads nothing.
                ASSERT_TRUE(page && page != before);
                EXPECT_TRUE(engine(*page).requests().empty());
                ASSERT_EQ(engine(*page).htmlLoads().size(), 1u);
                EXPECT_EQ(engine(*page).htmlLoads().front().first, PXMWebViewVC::kMissingPageHtml);
                continue;
            }
            EXPECT_EQ(top(), before) << "nothing opened";
        }
    }
}

}  // namespace
