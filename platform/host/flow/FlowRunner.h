#pragma once

#include "host/flow/FlowStep.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class View;
}

namespace host {

class FlowApp;
class FlowFile;
class FlowFinger;
class FlowScreen;
class HostSurface;
class WebView;
struct FlowElement;

// Runs a journey's steps against the screen of a host surface, as a person
// would use it: taps and swipes through the surface's fingers, text to its
// first responder, and between steps the same settling as the headless
// screenshot (laid out, no animation, no request waiting). Steps that look
// for something wait for it to show, up to a timeout on the run loop's own
// clock; nothing sleeps for a fixed time.
//
// A journey whose launch asks for web pages also sees what the pages in its
// web views show: their texts are elements of the screen (found, tapped and
// asserted as any view's), a tap on one clicks the page there, and its
// screenshots show the pages.
//
// Each step is reported on the report stream as it holds. The first step
// that fails (and is not optional) ends the run: it is reported with its
// file and line, the texts on screen, a screenshot and the view tree
// (failure.png and failure-hierarchy.json in the output folder).
class FlowRunner {
public:
    // How long a step waits for its element, a wait without a timeout of
    // its own, a scroll until visible, and the application's start.
    static constexpr int64_t kFindTimeoutMs = 10000;
    static constexpr int64_t kScrollTimeoutMs = 20000;
    static constexpr int64_t kLaunchTimeoutMs = 30000;
    // How long the screen may take to settle after a step.
    static constexpr int64_t kSettleTimeoutMs = 5000;
    // repeat while: at most this many rounds unless times says.
    static constexpr int kLongestRepeat = 100;
    // The exit statuses of run.
    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;

    FlowRunner(HostSurface& surface, FlowApp& app, std::filesystem::path outputFolder, std::ostream& report);
    ~FlowRunner();
    FlowRunner(const FlowRunner&) = delete;
    FlowRunner& operator=(const FlowRunner&) = delete;

    // Runs every step; answers kPassed when all held, else kFailed.
    int run(const FlowFile& file);

    // Turns the run loop until predicate holds or timeoutMs pass on its
    // clock (a manual clock is advanced); answers whether it held.
    static bool waitUntil(const std::function<bool()>& predicate, int64_t timeoutMs);

private:
    // Each step runs watching the assertVisible steps that follow it in a
    // row; where the steps end in them, also the step after the steps (a
    // journey run from another's).
    bool runSteps(const std::vector<FlowStep>& steps, const FlowStep* after = nullptr);
    bool runStep(const FlowStep& step, std::vector<const FlowStep*> watched);
    void execute(const FlowStep& step);
    void settle(int64_t timeoutMs = kSettleTimeoutMs);

    void launch(const FlowStep& step);
    void back();
    void tap(const FlowStep& step);
    void typeText(const FlowStep& step);
    void erase(const FlowStep& step);
    void paste();
    void swipe(const FlowStep& step);
    ui::Rect swipeArea(const FlowElement& element, FlowDirection direction) const;
    void drag(const FlowStep& step);
    void scroll(const FlowStep& step);
    void scrollUntilVisible(const FlowStep& step);
    // Has the broker the application's settings name answer as told, and
    // waits for it to say it will.
    void scriptBroker(const FlowBrokerAnswer& answer);
    void assertVisible(const FlowStep& step);
    // What an assertVisible step looks for is on screen, as fully as it asks.
    bool assertionHolds(const FlowStep& step, std::vector<FlowElement>& found);
    // While a step waits for the screen to settle, or for something to show
    // or go, a person already looks for what the next steps assert (the
    // assertVisible steps that follow it in a row, a message's title and its
    // text): each counts as seen if it shows meanwhile, after those before
    // it, though it has gone (a message shown two seconds) once the wait ends.
    // An assertNotVisible of never among them counts as seen at any look.
    void watchForNextAssertion();
    bool wasSeenEarly(const FlowStep& step) const;
    void waitFor(const FlowStep& step, bool visible, int64_t timeoutMs);
    void stayAway(const FlowStep& step, int64_t duringMs);
    // The element was not seen while the step before ran (it is watched as
    // the next assertion) and shows at no look for neverMs.
    void neverShown(const FlowStep& step, int64_t neverMs);
    void copyText(const FlowStep& step);
    // Clicks the latest notification shown whose title or body is the text
    // (or matches it as a pattern), as a person clicks it on the desktop.
    void tapNotification(const std::string& text);
    // The last link the app handed to another program (a browser, the mail
    // program, the phone) is the text or matches it as a pattern.
    void assertLinkOpened(const std::string& link);
    void takeScreenshot(const std::string& name);
    void repeat(const FlowStep& step);

    // The first element the selector finds, waiting for it to show.
    FlowElement findElement(const FlowSelector& selector, int64_t timeoutMs);
    // The view that a touch at a point of the screen reaches, if any.
    std::shared_ptr<ui::View> viewTouchedAt(ui::Point point) const;
    bool isShown(const FlowSelector& selector);
    // Whether the selector finds an element shown whole beside the bars,
    // along the way a scroll in direction moves it.
    bool isInView(const FlowSelector& selector, FlowDirection direction);
    // The screen as a person sees it now, the pages' texts as last looked at.
    FlowScreen screen();
    // The web views on screen, when the journey looks at pages.
    std::vector<std::shared_ptr<WebView>> webViews() const;
    // Looks at every page again and waits for the looks (for a picture).
    void waitForPageLooks();
    void scrollOnce(FlowDirection direction);
    // Whether a finger put down on point moves a scroll view that can bring
    // in what lies in direction.
    bool revealsAt(ui::Point point, FlowDirection direction) const;
    // The part shown of the largest scroll view that can, if any.
    std::optional<ui::Rect> revealingArea(FlowDirection direction);
    std::string reportedSource(const FlowStep& step) const;
    void reportFailure(const FlowStep& step, const std::string& reason);

    HostSurface& surface_;
    FlowApp& app_;
    std::filesystem::path outputFolder_;
    std::ostream& report_;
    std::unique_ptr<FlowFinger> finger_;
    int stepNumber_ = 0;
    // The last inputText went into a secure field: its report hides the text.
    bool typedSecret_ = false;
    // The assertVisible steps after the running one, and those of them seen
    // while the running step waited.
    std::vector<const FlowStep*> watched_;
    std::vector<const FlowStep*> seenEarly_;
    int64_t lastWatchMs_ = INT64_MIN / 2;
    // The journey shows web pages (launchApp's webPages).
    bool looksAtPages_ = false;
};

}  // namespace host
