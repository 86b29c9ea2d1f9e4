#include "support/SignedInAppTest.h"

#include "Info/BundleEx.h"
#include "Info/PXMRTVC.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMRouterItem.h"
#include "support/TestBrokerAccountCards.h"
#include "support/TestBrokerUsers.h"

#include "core/Paths.h"
#include "core/RunLoop.h"
#include "host/ApplicationSurface.h"
#include "host/flow/FlowScreen.h"
#include "net/HttpTask.h"
#include "sdk/CallLog.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBar.h"
#include "ui/controller/TabBarButton.h"
#include "ui/controls/Control.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TextEntry.h"
#include "ui/event/EventDriver.h"
#include "ui/event/FirstResponder.h"
#include "ui/scroll/ScrollView.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every screen a person can reach from a link, opened as the user, signed-in
// user or visitor the case names, while the broker paths the screen asks
// fail in one way or answer late. On each, a person must find a way back that
// works, no "nothing here" where nothing was said, no Retry that does not
// bring the page, and no control that does nothing. A picture of each screen
// in each failure goes into a folder beside the test program, for someone to
// look at for figures the broker did not give.

enum class Who { sample, demo, signedOut };
enum class Failure { errorStatus, droppedConnection, errorEnvelope, lateAnswer };

struct SweepCase {
    Who who;
    Failure failure;
};

std::string nameOf(Who who) {
    switch (who) {
    case Who::sample: return "SampleUser";
    case Who::demo: return "DemoUser";
    case Who::signedOut: return "SignedOut";
    }
    return "";
}

std::string nameOf(Failure failure) {
    switch (failure) {
    case Failure::errorStatus: return "ErrorStatus";
    case Failure::droppedConnection: return "DroppedConnection";
    case Failure::errorEnvelope: return "ErrorEnvelope";
    case Failure::lateAnswer: return "LateAnswer";
    }
    return "";
}

// The links a person reaches each route by: the route table's links with
// what they need to show something (a symbol, a record, an order), the tabs
// and their pages. Routes only a push opens are left to their own tests.
const std::map<std::string, std::vector<std::string>>& linksOfRoutes() {
    static const std::map<std::string, std::vector<std::string>> links = {
        {"vexlin://qzr/app/main",
         {"vexlin://qzr/app/main?tab=home", "vexlin://qzr/app/main?tab=quotation",
          "vexlin://qzr/app/main?tab=quotation&type=share", "vexlin://qzr/app/main?tab=trade&type=hold",
          "vexlin://qzr/app/main?tab=trade&type=pending", "vexlin://qzr/app/main?tab=trade&type=history",
          "vexlin://qzr/app/main?tab=community&type=master", "vexlin://qzr/app/main?tab=community&type=living",
          "vexlin://qzr/app/main?tab=community&type=calendar", "vexlin://qzr/app/main?tab=community&type=analysis",
          "vexlin://qzr/app/main?tab=community&type=news", "vexlin://qzr/app/main?tab=mine"}},
        {"vexlin://qzr/app/browser", {"vexlin://qzr/app/browser?url=http%3A%2F%2F127.0.0.1%2Fnowhere&title=Page"}},
        {"vexlin://qzr/app/living", {"vexlin://qzr/app/living?recordId=1024"}},
        {"vexlin://qzr/app/live/broadcast", {"vexlin://qzr/app/live/broadcast?recordId=1025"}},
        {"vexlin://qzr/quotation/detail", {"vexlin://qzr/quotation/detail?symbolCode=EURUSD"}},
        {"vexlin://qzr/follow/order/detail", {"vexlin://qzr/follow/order/detail?followOrderId=FO-1025"}},
        {"vexlin://qzr/account/withdrawal/progress", {"vexlin://qzr/account/withdrawal/progress?orderNo=WS800002"}},
        {"vexlin://qzr/account/recharge/progress", {"vexlin://qzr/account/recharge/progress?orderNo=D-WAIT-1"}},
        {"vexlin://qzr/app/im/chat/detail", {"vexlin://qzr/app/im/chat/detail?id=7"}},
        {"vexlin://qzr/calendar/detail",
         {"vexlin://qzr/calendar/detail?jsonParam=%7B%22id%22%3A%22E7%22%2C%22calendarEconomicId%22%3A%22K3%22%2C%"
          "22eventTitle%22%3A%22USD%20Nonfarm%20Payrolls%22%2C%22eventTime%22%3A1767000000000%7D"}},
    };
    return links;
}

std::vector<std::string> sweptLinks() {
    std::vector<std::string> swept;
    for (const auto& route : PXMRouter::routeTableFromFile(core::Paths::resource(PXMRouter::kRouteTableResource))) {
        if (route.pushOnly || !route.url) continue;
        const auto found = linksOfRoutes().find(*route.url);
        if (found == linksOfRoutes().end()) {
            swept.push_back(*route.url);
            continue;
        }
        swept.insert(swept.end(), found->second.begin(), found->second.end());
    }
    return swept;
}

// A screen's loads are asked and its loading state is up within this much
// of the clock; a late answer is held this long, past the loading state and
// short of the request's own time-out.
constexpr int64_t kOpenMs = 2000;
constexpr int64_t kLoadingMs = 1000;
constexpr int64_t kLateMs = 6000;
// How long a chain of late answers, each bringing the next request, may run.
constexpr int64_t kLateChainMs = 4 * kLateMs;
// After a tap, what it does has begun within this much of the clock.
constexpr int64_t kTapMs = 600;
constexpr int64_t kStepMs = 500;
// The app's own requests of a quiet screen, which are no screen's, come within this.
constexpr int64_t kQuietMs = 6000;
// How long the loop turns at most for answers between two steps of the clock.
constexpr int64_t kAnswerWaitMs = 400;
constexpr int64_t kHeldWaitMs = 30;

class ScreenSweepIntegrationTest : public SignedInAppTest, public ::testing::WithParamInterface<SweepCase> {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
        if (GetParam().who == Who::sample) signIn(TestBrokerUsers::kSampleUserId);
        if (GetParam().who == Who::demo) signIn(broker().users().userIdFor(TestBrokerAccountCards::kDemoDaysEmail));
        // The Me tab's once-told notices and the start's pop-ups are met
        // before the sweep, as a person has met them by then.
        root()->selectWithTabItemTag(PXMRTVC::kTagMe);
        letTimePass(kOpenMs);
        if (GetParam().who != Who::signedOut) closeVipTrialNotice();
        toStart();
        const std::size_t quietFrom = broker().requests().size();
        letTimePass(kQuietMs);
        background_ = pathsAskedSince(quietFrom);
        pictures_ = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screen-sweep" /
                    (nameOf(GetParam().who) + "-" + nameOf(GetParam().failure));
        std::filesystem::remove_all(pictures_);
        std::filesystem::create_directories(pictures_);
    }
    void TearDown() override {
        restorePaths();
        toStart();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }

    std::shared_ptr<PXMRTVC> root() const {
        return std::dynamic_pointer_cast<PXMRTVC>(scene_.window()->rootViewController());
    }

    // The clock runs ms in steps, the broker's answers taken in between.
    void letTimePass(int64_t ms) {
        for (int64_t passed = 0; passed < ms; passed += kStepMs) {
            advance(kStepMs);
            // Held answers keep requests running: then the loop only takes what came.
            const int64_t wait = own_.empty() || GetParam().failure != Failure::lateAnswer ? kAnswerWaitMs : kHeldWaitMs;
            core::runUntil([] { return net::HttpTask::runningCount() == 0; }, wait);
            core::RunLoop::main().drain();
        }
        scene_.window()->layoutIfNeeded();
    }

    static void removeAlerts() {
        while (!PXMBaseAlertGroup::shared().tasks().empty()) {
            PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
        }
    }
    // Home on top, with nothing over it and every tab at its root.
    void toStart() {
        removeAlerts();
        // A field left typing (the live room's picture keyboard among them) goes with its screen.
        if (const auto current = CommonKit::currentViewController()) ui::FirstResponder::endEditing(*current->view(), true);
        for (int round = 0; round < 3 && root()->presentedViewController(); ++round) {
            root()->presentedViewController()->dismissViewController(false);
            core::RunLoop::main().drain();
        }
        for (const int tag : {PXMRTVC::kTagHome, PXMRTVC::kTagMarkets, PXMRTVC::kTagTrade, PXMRTVC::kTagCommunity,
                              PXMRTVC::kTagMe}) {
            if (const auto stack = root()->navigationControllerWithTag(tag)) stack->popToRootViewController(false);
        }
        root()->selectWithTabItemTag(PXMRTVC::kTagHome);
        letTimePass(kTapMs);
        removeAlerts();
    }

    // The screen a link opened: what is on top, the pop-up over it if one is.
    static const void* topOfScreen() {
        const auto& tasks = PXMBaseAlertGroup::shared().tasks();
        if (!tasks.empty()) return tasks.front().get();
        return CommonKit::currentViewController().get();
    }

    // The API paths asked since the request count was `from`.
    static std::set<std::pair<std::string, std::string>> pathsAskedSince(std::size_t from) {
        std::set<std::pair<std::string, std::string>> paths;
        const auto& requests = broker().requests();
        for (std::size_t at = from; at < requests.size(); ++at) {
            paths.insert({requests[at].recorded.method, requests[at].recorded.path});
        }
        return paths;
    }

    TestAnswer failedAnswer(const TestBroker::Handler& own, const TestBrokerRequest& request) const {
        switch (GetParam().failure) {
        case Failure::errorStatus: return TestAnswer::text(503, "Service Unavailable");
        case Failure::droppedConnection: return TestAnswer::hungUp();
        case Failure::errorEnvelope: return TestBroker::envelope(500, "Server busy");
        case Failure::lateAnswer: {
            TestAnswer answer = own(request);
            answer.delayMs = kLateMs;
            return answer;
        }
        }
        return own(request);
    }
    void failPaths(const std::set<std::pair<std::string, std::string>>& paths) {
        for (const auto& [method, path] : paths) {
            const auto own = broker().handler(method, path);
            if (!own) continue;
            own_[{method, path}] = own;
            broker().on(method, path,
                        [this, own](const TestBrokerRequest& request) { return failedAnswer(own, request); });
        }
    }
    void restorePaths() {
        for (const auto& [key, own] : own_) broker().on(key.first, key.second, own);
        own_.clear();
    }

    static std::string text(const char* key) { return BundleEx::mainBundle().localizedStringForKey(key); }
    // What a screen shows when a list came back with nothing in it.
    static std::vector<std::string> emptyStateTexts() {
        std::vector<std::string> texts;
        for (const char* key : {"Empty_Tip_NoData", "Load_Tip_Empty", "Card_Msg_Empty", "Empty_Tip_NoAccount",
                                "Empty_Btn_OpenAccount", "Empty_Btn_OpenPosition", "Recharge_History_EmptyMsg",
                                "Living_Answer_None_Questions"}) {
            texts.push_back(text(key));
        }
        return texts;
    }
    // What a screen shows when its load failed.
    static std::vector<std::string> failedStateTexts() {
        return {text("Load_Tip_Failed"), text("Load_Tip_NetError"), text("Load_Btn_Retry")};
    }
    static std::set<std::string> shownOf(const std::vector<std::string>& texts) {
        std::set<std::string> shown;
        for (const auto& each : shownTexts()) {
            if (std::find(texts.begin(), texts.end(), each) != texts.end()) shown.insert(each);
        }
        return shown;
    }

    static host::FlowScreen screen() {
        host::ApplicationSurface surface;
        return host::FlowScreen::of(surface);
    }
    static void tapAt(ui::Point point) {
        ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()).tapAt(point);
    }
    static ui::Point tapPointOf(const host::FlowElement& element) {
        const ui::Rect& free = element.uncoveredFrame.isEmpty() ? element.visibleFrame : element.uncoveredFrame;
        return free.center();
    }
    // The view a finger meets at a point of the screen, the topmost window's first.
    static std::shared_ptr<ui::View> viewTouchedAt(ui::Point point) {
        const auto trees = host::ApplicationSurface().trees();
        for (auto tree = trees.rbegin(); tree != trees.rend(); ++tree) {
            if (auto hit = tree->root->hitTest({point.x - tree->origin.x, point.y - tree->origin.y})) return hit;
        }
        return nullptr;
    }
    // Where a person taps a control he sees: its middle, or where something
    // laid over part of it (a card, a banner) takes that touch, the first
    // point of it that the control itself takes. None when all of it is covered.
    static std::optional<ui::Point> uncoveredTapPointOf(const host::FlowElement& element) {
        const auto takes = [&element](ui::Point point) {
            for (auto view = viewTouchedAt(point); view; view = view->superview()) {
                if (view == element.view) return true;
            }
            return false;
        };
        const ui::Rect& free = element.uncoveredFrame;
        if (takes(free.center())) return free.center();
        constexpr int kAcross = 5;
        for (int row = 0; row < kAcross; ++row) {
            for (int column = 0; column < kAcross; ++column) {
                const ui::Point point{free.x() + free.width() * (column + 0.5) / kAcross,
                                      free.y() + free.height() * (row + 0.5) / kAcross};
                if (takes(point)) return point;
            }
        }
        return std::nullopt;
    }

    // What a person sees and what the app did, as one text: a tap that
    // leaves it as it was did nothing. Views whose look changes of itself
    // (a quote, a clock) are left out.
    struct Look {
        std::map<std::string, std::string> views;
        std::size_t requests = 0;
        std::size_t openedLinks = 0;
        std::size_t calls = 0;
        const void* top = nullptr;
        std::size_t popups = 0;
    };
    static std::string placeOf(const host::FlowElement& element) {
        std::ostringstream place;
        place << element.className << "@" << std::lround(element.frame.x()) << "," << std::lround(element.frame.y())
              << "," << std::lround(element.frame.width()) << "x" << std::lround(element.frame.height());
        return place.str();
    }
    static Look look() {
        Look now;
        const auto shown = screen();
        for (const auto& element : shown.elements()) {
            std::ostringstream shows;
            shows << element.text.value_or("") << "|" << element.image << "|" << element.on.value_or(false) << "|"
                  << element.enabled;
            if (const auto control = std::dynamic_pointer_cast<ui::Control>(element.view)) shows << control->isSelected();
            if (const auto segments = std::dynamic_pointer_cast<ui::SegmentedControl>(element.view)) {
                shows << segments->selectedSegmentIndex();
            }
            now.views[placeOf(element)] += shows.str() + ";";
        }
        now.requests = broker().requests().size();
        now.openedLinks = ui::Application::shared().openedURLs().size();
        now.calls = sdk::CallLog::shared().calls().size();
        now.top = topOfScreen();
        now.popups = PXMBaseAlertGroup::shared().tasks().size();
        return now;
    }
    static bool sameLook(const Look& before, const Look& after, const std::set<std::string>& restless) {
        if (before.requests != after.requests || before.openedLinks != after.openedLinks ||
            before.calls != after.calls || before.top != after.top || before.popups != after.popups) {
            return false;
        }
        auto a = before.views;
        auto b = after.views;
        for (const auto& place : restless) {
            a.erase(place);
            b.erase(place);
        }
        return a == b;
    }
    static std::set<std::string> restlessPlaces(const Look& before, const Look& after) {
        std::set<std::string> places;
        for (const auto& [place, shows] : before.views) {
            const auto found = after.views.find(place);
            if (found == after.views.end() || found->second != shows) places.insert(place);
        }
        for (const auto& [place, shows] : after.views) {
            if (!before.views.contains(place)) places.insert(place);
        }
        return places;
    }

    // The controls a person can tap: enabled controls, and views smaller than
    // a quarter of the screen that take taps (a list's or a page's own taps
    // on its empty space are no control), outside the tab bar and the way
    // back (checked on their own), and not fields one types in.
    static std::vector<host::FlowElement> tappables(const host::FlowScreen& shown) {
        const double quarter = shown.size().width * shown.size().height / 4;
        std::vector<host::FlowElement> found;
        const auto back = shown.backButton();
        for (std::size_t index = 0; index < shown.elements().size(); ++index) {
            const auto& element = shown.elements()[index];
            if (back && back->index == index) continue;
            if (!element.enabled || element.uncoveredFrame.isEmpty()) continue;
            if (std::dynamic_pointer_cast<ui::TabBarButton>(element.view)) continue;
            if (dynamic_cast<const ui::TextEntry*>(element.view.get())) continue;
            if (dynamic_cast<const ui::ScrollView*>(element.view.get())) continue;
            if (element.text == text("Load_Btn_Retry")) continue;
            const auto control = std::dynamic_pointer_cast<ui::Control>(element.view);
            // A tap on the choice already made (the sign-in's "Phone" tab) rightly changes nothing.
            if (control && control->isSelected()) continue;
            bool takesTaps = control && control->allControlEvents() != ui::ControlEvents{};
            const bool small = element.frame.width() * element.frame.height() < quarter;
            for (const auto& recognizer : ui::ViewGestureRecognizers::of(*element.view)) {
                if (!small) break;
                takesTaps = takesTaps || (recognizer->isEnabled() &&
                                          std::dynamic_pointer_cast<ui::TapGestureRecognizer>(recognizer) != nullptr);
            }
            if (takesTaps) found.push_back(element);
        }
        return found;
    }

    void fault(const std::string& link, const std::string& what) {
        ADD_FAILURE() << nameOf(GetParam().who) << ", " << nameOf(GetParam().failure) << ", " << link << ": " << what;
    }
    // "07-account-history-failed.png": the link's number and its start, then the stage.
    void picture(std::size_t number, const std::string& stage) {
        constexpr std::size_t kLongest = 48;
        std::string path = link_.substr(std::string_view("vexlin://qzr/").size(), kLongest);
        std::replace_if(path.begin(), path.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
        std::ostringstream name;
        name << (number < 10 ? "0" : "") << number << "-" << path << "-" << stage << ".png";
        scene_.window()->layoutIfNeeded();
        EXPECT_TRUE(scene_.window()->writePng(pictures_ / name.str(), 1));
    }

    // Opens the link, the paths already failing or late; answers what is on top.
    const void* open(const std::string& link, int64_t forMs, bool fromStart = true) {
        if (fromStart) toStart();
        EXPECT_TRUE(PXMRouter::openURLString(link)) << link;
        letTimePass(forMs);
        return topOfScreen();
    }

    // A tab's own first screen, nothing over it: the tab bar is its way on.
    static bool isTabRoot() {
        const auto current = CommonKit::currentViewController();
        const auto stack = current ? current->navigationController() : nullptr;
        return stack && !stack->viewControllers().empty() && stack->viewControllers().front() == current &&
               PXMBaseAlertGroup::shared().tasks().empty();
    }
    // The texts shown that are no figure: a figure moves with the feed, a
    // message or a new screen brings words.
    static std::set<std::string> saidTexts() {
        std::set<std::string> said;
        for (const auto& shown : shownTexts()) {
            if (std::none_of(shown.begin(), shown.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
                said.insert(shown);
            }
        }
        return said;
    }
    // A link that fails opens its screen, a pop-up or a message: never nothing.
    void checkSaysSomething(const std::string& link, const std::set<std::string>& before) {
        // A tab's link on its own tab shows what was there: that is its screen.
        if (link.starts_with("vexlin://qzr/app/main")) return;
        if (topOfScreen() != CommonKit::currentViewController().get() || !isTabRoot()) return;
        const auto after = saidTexts();
        if (std::includes(before.begin(), before.end(), after.begin(), after.end())) {
            fault(link, "the link opens nothing and says nothing");
        }
    }
    void checkWayBack(const std::string& link, const void* swept) {
        const bool tabRoot = isTabRoot();
        const auto shown = screen();
        if (const auto back = shown.backButton()) {
            tapAt(tapPointOf(shown.elements()[back->index]));
            letTimePass(kTapMs);
            if (topOfScreen() == swept) fault(link, "its back button leaves the screen on top");
            return;
        }
        const std::string cancel = text("Btn_Cancel");
        for (const auto& element : shown.elements()) {
            if (element.text != cancel || !std::dynamic_pointer_cast<ui::Control>(element.view)) continue;
            tapAt(tapPointOf(element));
            letTimePass(kTapMs);
            if (topOfScreen() == swept) fault(link, "its Cancel leaves the screen on top");
            return;
        }
        if (tabRoot || !PXMBaseAlertGroup::shared().tasks().empty()) {
            // A tab's root goes back by the tab bar; a pop-up by its buttons.
            checkWayOutByTaps(link, swept, tabRoot);
            return;
        }
        fault(link, "no way back: no back, close or Cancel button and no tab bar");
    }
    void checkWayOutByTaps(const std::string& link, const void* swept, bool byTabBar) {
        const auto shown = screen();
        for (const auto& element : shown.elements()) {
            const bool tab = std::dynamic_pointer_cast<ui::TabBarButton>(element.view) != nullptr;
            const auto control = std::dynamic_pointer_cast<ui::Control>(element.view);
            if (!control || element.uncoveredFrame.isEmpty() || tab != byTabBar) continue;
            if (byTabBar && control->isSelected()) continue;
            tapAt(tapPointOf(element));
            letTimePass(kTapMs);
            if (topOfScreen() != swept) return;
        }
        fault(link, byTabBar ? "the tab bar leads nowhere else" : "no button of its pop-up puts it away");
    }

    void checkRetry(const std::string& link, const std::set<std::pair<std::string, std::string>>& paths,
                    const std::set<std::string>& emptyWhenLoaded, std::size_t number) {
        const std::string retry = text("Load_Btn_Retry");
        const auto found = shownElements(host::FlowSelector(retry));
        if (found.empty()) return;
        restorePaths();
        const std::size_t from = broker().requests().size();
        tapAt(tapPointOf(found.front()));
        letTimePass(kOpenMs);
        letRequestsEnd();
        picture(number, "after-retry");
        const auto asked = pathsAskedSince(from);
        for (const auto& path : paths) {
            // Retry loads again what the screen shows; what its opening told
            // the broker (a page view, an entry) it need not tell again.
            if (path.first == "POST") continue;
            if (!asked.contains(path)) fault(link, "Retry does not ask " + path.first + " " + path.second + " again");
        }
        for (const auto& shown : shownOf(failedStateTexts())) {
            fault(link, "after Retry with the broker answering, \"" + shown + "\" still shows");
        }
        for (const auto& shown : shownOf(emptyStateTexts())) {
            if (!emptyWhenLoaded.contains(shown)) fault(link, "after Retry, \"" + shown + "\" shows");
        }
    }

    void checkTaps(const std::string& link, std::size_t number) {
        std::vector<std::string> tried;
        for (int round = 0; round < 80; ++round) {
            const auto before = look();
            letTimePass(kTapMs);
            const auto still = look();
            const auto restless = restlessPlaces(before, still);
            std::optional<host::FlowElement> next;
            std::optional<ui::Point> point;
            for (const auto& element : tappables(screen())) {
                const std::string place = placeOf(element) + element.text.value_or("");
                if (std::find(tried.begin(), tried.end(), place) != tried.end()) continue;
                tried.push_back(place);
                point = uncoveredTapPointOf(element);
                if (!point) continue;
                next = element;
                break;
            }
            if (!next) return;
            tapAt(*point);
            letTimePass(kTapMs);
            if (sameLook(still, look(), restless)) {
                fault(link, "a tap on " + placeOf(*next) + " \"" + next->text.value_or("") + "\" (image " +
                                next->image + ") does nothing");
                continue;
            }
            // It led somewhere or changed the page: the page again as it was.
            open(link, kOpenMs);
        }
        ADD_FAILURE() << link << ": more controls than the sweep taps (picture " << number << ")";
    }

    void sweep(const std::string& link, std::size_t number) {
        SCOPED_TRACE(link);
        link_ = link;
        // The screen as the broker answers it: the paths it asks, what it shows.
        toStart();
        const std::size_t from = broker().requests().size();
        const void* loaded = open(link, kOpenMs);
        (void)loaded;
        std::set<std::pair<std::string, std::string>> paths;
        for (const auto& path : pathsAskedSince(from)) {
            if (!background_.contains(path)) paths.insert(path);
        }
        const auto emptyWhenLoaded = shownOf(emptyStateTexts());
        if (paths.empty()) return;

        failPaths(paths);
        toStart();
        if (GetParam().failure == Failure::lateAnswer) {
            sweepLate(link, number, paths, emptyWhenLoaded);
        } else {
            const auto before = saidTexts();
            const std::size_t failedFrom = broker().requests().size();
            const void* swept = open(link, kOpenMs, /*fromStart=*/false);
            picture(number, "failed");
            checkSaysSomething(link, before);
            // Retry must ask again what the screen asks at each opening.
            std::set<std::pair<std::string, std::string>> ownPaths;
            for (const auto& path : pathsAskedSince(failedFrom)) {
                if (paths.contains(path)) ownPaths.insert(path);
            }
            checkNothingSaidEmpty(link, "the failed load shows", ownPaths == paths, emptyWhenLoaded);
            // The failed page's controls are tapped once per user, after
            // every screen is swept: a control's answer to a tap does not
            // hang on how the load failed, and a tap may trade or close, which
            // would change what the later screens have to show.
            if (GetParam().failure == Failure::errorStatus) tapLater_.push_back({link, paths, number});
            swept = open(link, kOpenMs);
            checkWayBack(link, swept);
            const std::size_t againFrom = broker().requests().size();
            open(link, kOpenMs);
            // What the app asks of itself now and then (after its feed comes
            // back, say) may fall in one opening: the screen's own paths are
            // those every opening asks.
            const auto askedAgain = pathsAskedSince(againFrom);
            std::erase_if(ownPaths, [&askedAgain](const auto& path) { return !askedAgain.contains(path); });
            checkRetry(link, ownPaths, emptyWhenLoaded, number);
        }
        restorePaths();
    }

    // A swept screen whose controls are tapped once the sweep is done.
    struct TapLater {
        std::string link;
        std::set<std::pair<std::string, std::string>> paths;
        std::size_t number = 0;
    };
    void sweepTaps(const TapLater& later) {
        SCOPED_TRACE(later.link);
        link_ = later.link;
        failPaths(later.paths);
        open(later.link, kOpenMs);
        checkTaps(later.link, later.number);
        restorePaths();
    }

    // A late answer may bring the next request, held as long again: the
    // clock runs until nothing is asked any more, within a bound.
    void letHeldAnswersCome() {
        letTimePass(kLateMs);
        letRequestsEnd();
    }
    // An answer may bring the next request (the accounts, then their
    // capital): the clock runs on while any is out, within a bound, so that
    // a slow machine sees the whole chain as a fast one does.
    void letRequestsEnd() {
        for (int64_t waited = 0; waited < kLateChainMs && net::HttpTask::runningCount() > 0; waited += kStepMs) {
            letTimePass(kStepMs);
        }
    }

    // Where every load the screen makes failed or is held, nothing came back,
    // so nothing can be said to be empty, even of a list that is empty when
    // it loads. A load not made this time (one that waits for another) leaves
    // its list as its last answer left it.
    void checkNothingSaidEmpty(const std::string& link, const std::string& when, bool everyLoadMade,
                               const std::set<std::string>& emptyWhenLoaded) {
        for (const auto& shown : shownOf(emptyStateTexts())) {
            if (everyLoadMade || !emptyWhenLoaded.contains(shown)) fault(link, when + " \"" + shown + "\"");
        }
    }

    void sweepLate(const std::string& link, std::size_t number, const std::set<std::pair<std::string, std::string>>& paths,
                   const std::set<std::string>& emptyWhenLoaded) {
        const std::size_t lateFrom = broker().requests().size();
        const void* swept = open(link, kLoadingMs);
        picture(number, "late");
        const auto asked = pathsAskedSince(lateFrom);
        const bool everyLoadMade = std::includes(asked.begin(), asked.end(), paths.begin(), paths.end());
        checkNothingSaidEmpty(link, "while its answers are late, it shows", everyLoadMade, emptyWhenLoaded);
        for (const auto& shown : shownOf(failedStateTexts())) {
            fault(link, "while its answers are late, \"" + shown + "\" shows");
        }
        checkWayBack(link, swept);
        open(link, kLoadingMs);
        letHeldAnswersCome();
        picture(number, "late-answered");
        for (const auto& shown : shownOf(failedStateTexts())) {
            fault(link, "once its late answers came, \"" + shown + "\" shows");
        }
        for (const auto& shown : shownOf(emptyStateTexts())) {
            if (!emptyWhenLoaded.contains(shown)) fault(link, "once its late answers came, \"" + shown + "\" shows");
        }
    }

    std::filesystem::path pictures_;
    std::set<std::pair<std::string, std::string>> background_;
    std::string link_;
    std::map<std::pair<std::string, std::string>, TestBroker::Handler> own_;
    std::vector<TapLater> tapLater_;
};

TEST_P(ScreenSweepIntegrationTest, EveryScreenKeepsAWayBackAndSaysNothingTheBrokerDidNotSay) {
    const auto links = sweptLinks();
    for (std::size_t number = 1; number <= links.size(); ++number) sweep(links[number - 1], number);
    for (const auto& later : tapLater_) sweepTaps(later);
}

INSTANTIATE_TEST_SUITE_P(
    , ScreenSweepIntegrationTest,
    ::testing::Values(SweepCase{Who::sample, Failure::errorStatus}, SweepCase{Who::sample, Failure::droppedConnection},
                      SweepCase{Who::sample, Failure::errorEnvelope}, SweepCase{Who::sample, Failure::lateAnswer},
                      SweepCase{Who::demo, Failure::errorStatus}, SweepCase{Who::demo, Failure::droppedConnection},
                      SweepCase{Who::demo, Failure::errorEnvelope}, SweepCase{Who::demo, Failure::lateAnswer},
                      SweepCase{Who::signedOut, Failure::errorStatus},
                      SweepCase{Who::signedOut, Failure::droppedConnection},
                      SweepCase{Who::signedOut, Failure::errorEnvelope},
                      SweepCase{Who::signedOut, Failure::lateAnswer}),
    [](const ::testing::TestParamInfo<SweepCase>& info) {
        return nameOf(info.param.who) + nameOf(info.param.failure);
    });

}  // namespace
