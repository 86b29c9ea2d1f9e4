#include "host/flow/FlowRunner.h"

#include "core/Pasteboard.h"
#include "core/RunLoop.h"
#include "core/UserNotificationCenter.h"
#include "host/HostSurface.h"
#include "host/StartupSettler.h"
#include "host/SurfaceRenderer.h"
#include "host/TextInputRouter.h"
#include "host/WebView.h"
#include "host/flow/FlowApp.h"
#include "host/flow/FlowElement.h"
#include "host/flow/FlowFile.h"
#include "host/flow/FlowFinger.h"
#include "host/flow/FlowScreen.h"
#include "net/HttpClient.h"
#include "net/HttpResponse.h"
#include "host/flow/ViewHierarchy.h"
#include "ui/controls/TextEntry.h"
#include "ui/controls/TextField.h"
#include "ui/event/EventDriver.h"
#include "ui/event/Responder.h"
#include "ui/kit/BoxCodeInput.h"
#include "ui/scroll/ScrollView.h"
#include "ui/text/Utf16.h"
#include "ui/view/View.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"

#include <gdk/gdkkeysyms.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace host {

namespace {

// Whether a shown text is the text, or matches it as a whole when the text
// is a regular expression.
std::function<bool(const std::string&)> textOrPattern(const std::string& text) {
    std::optional<std::regex> pattern;
    try {
        pattern.emplace(text, std::regex::ECMAScript);
    } catch (const std::regex_error&) {
    }
    return [text, pattern](const std::string& shown) {
        return shown == text || (pattern && std::regex_match(shown, *pattern));
    };
}

// A step that did not hold, with why.
struct FlowRunnerFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A step inside runFlow or repeat failed and has been reported already.
struct FlowRunnerReported : std::runtime_error {
    FlowRunnerReported() : std::runtime_error("reported") {}
};

// Between two looks at a screen that is still busy, about a frame.
constexpr int64_t kFlowRecheckMs = StartupSettler::kRecheckIntervalMs;
constexpr int64_t kWatchIntervalMs = 100;
// Work that is ready on the loop at once is done before a look, but a loop
// that never runs dry (a live feed) still gets looked at.
constexpr int kFlowReadyWorkLimit = 1000;
// A scroll that moves nothing this many times in a row has reached the end.
constexpr int kFlowStillScrolls = 3;
// The texts a failure lists at most.
constexpr std::size_t kFlowListedTexts = 80;

// A swipe or scroll crosses this share of its area, around its middle.
struct FlowStroke {
    ui::Point from;
    ui::Point to;
};

// How much of the area a swipe crosses, centred on it.
constexpr double kSwipeReach = 0.6;
// The least a thumb's swipe from an element travels, as a share of the
// screen along the swipe: about 325 points up or down, 150 sideways.
constexpr double kThumbReach = 0.4;

FlowStroke strokeAcross(const ui::Rect& area, FlowDirection direction, double reach) {
    const ui::Point middle = area.center();
    const double dx = area.width() * reach / 2;
    const double dy = area.height() * reach / 2;
    switch (direction) {
    case FlowDirection::up: return {{middle.x, middle.y + dy}, {middle.x, middle.y - dy}};
    case FlowDirection::down: return {{middle.x, middle.y - dy}, {middle.x, middle.y + dy}};
    case FlowDirection::left: return {{middle.x + dx, middle.y}, {middle.x - dx, middle.y}};
    case FlowDirection::right: return {{middle.x - dx, middle.y}, {middle.x + dx, middle.y}};
    }
    return {middle, middle};
}

// A thumb that swipes from an element sweeps at least a thumb's reach from
// where it lands, however short the element: a stroke of a few points would
// be a tap. Across a large area (the element, or the pager it is on) it
// crosses the area.
FlowStroke thumbSwipe(const FlowElement& element, const ui::Rect& area, FlowDirection direction, ui::Size screen) {
    const FlowStroke across = strokeAcross(area, direction, kSwipeReach);
    const bool sideways = direction == FlowDirection::left || direction == FlowDirection::right;
    const double reach = (sideways ? screen.width : screen.height) * kThumbReach;
    const double crossed = sideways ? std::abs(across.to.x - across.from.x) : std::abs(across.to.y - across.from.y);
    if (crossed >= reach) return across;
    const ui::Point from = element.visibleFrame.center();
    ui::Point to = from;
    switch (direction) {
    case FlowDirection::up: to.y = std::max(1.0, from.y - reach); break;
    case FlowDirection::down: to.y = std::min(screen.height - 1, from.y + reach); break;
    case FlowDirection::left: to.x = std::max(1.0, from.x - reach); break;
    case FlowDirection::right: to.x = std::min(screen.width - 1, from.x + reach); break;
    }
    return {from, to};
}

// Which way the finger moves to bring what lies in direction into view.
FlowDirection fingerDirectionToReveal(FlowDirection direction) {
    switch (direction) {
    case FlowDirection::up: return FlowDirection::down;
    case FlowDirection::down: return FlowDirection::up;
    case FlowDirection::left: return FlowDirection::right;
    case FlowDirection::right: return FlowDirection::left;
    }
    return direction;
}

// Whether the scroll view still has content lying in direction to bring in.
bool canReveal(const ui::ScrollView& view, FlowDirection direction) {
    if (!view.isScrollEnabled()) return false;
    constexpr double kSlack = 0.5;
    const ui::Point offset = view.contentOffset();
    switch (direction) {
    case FlowDirection::up: return view.canScrollVertically() && offset.y > view.minimumContentOffset().y + kSlack;
    case FlowDirection::down: return view.canScrollVertically() && offset.y < view.maximumContentOffset().y - kSlack;
    case FlowDirection::left: return view.canScrollHorizontally() && offset.x > view.minimumContentOffset().x + kSlack;
    case FlowDirection::right:
        return view.canScrollHorizontally() && offset.x < view.maximumContentOffset().x - kSlack;
    }
    return false;
}

std::string describeElement(const FlowElement& element) {
    std::ostringstream text;
    const ui::Rect& frame = element.frame;
    text << element.className << " at (" << frame.x() << ", " << frame.y() << ", " << frame.width() << " x "
         << frame.height() << ")";
    if (element.text) text << " showing \"" << *element.text << "\"";
    return text.str();
}

std::string listOfTexts(const std::vector<std::string>& texts) {
    std::string list;
    for (std::size_t i = 0; i < texts.size() && i < kFlowListedTexts; ++i) {
        list += (list.empty() ? "\"" : ", \"") + texts[i] + "\"";
    }
    if (texts.size() > kFlowListedTexts) list += ", ...";
    return list.empty() ? "(no text)" : list;
}

// Characters of a UTF-8 text, one at a time, as keys type them.
std::vector<std::string> flowCharacters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto lead = static_cast<unsigned char>(text[offset]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        characters.push_back(text.substr(offset, length));
        offset += length;
    }
    return characters;
}

// Where a finger lands on an element: the middle of its part beside the tab
// and navigation bars drawn over it, else of its visible part. Only the
// app's bars are stepped around: content scrolls on under them, so a row can
// show half under the tab bar. Anything else that takes the touch over an
// element (a button laid over a label, a tip that a tap puts away) is what a
// person's finger meets there too.
ui::Point tapPointOf(const FlowElement& element) {
    const ui::Rect& free = element.uncoveredFrame.isEmpty() ? element.visibleFrame : element.uncoveredFrame;
    return free.center();
}

// Whether the element shows whole beside the bars drawn over it, along the
// way a scroll in direction moves it: a row that has come out from under the
// tab bar, not one still partly under it or cut by the list's edge.
bool showsWholeAlong(const FlowElement& element, FlowDirection direction) {
    constexpr double kSlack = 0.5;
    const ui::Rect& part = element.uncoveredFrame;
    const ui::Rect& whole = element.frame;
    if (part.isEmpty()) return false;
    if (direction == FlowDirection::up || direction == FlowDirection::down) {
        return part.minY() <= whole.minY() + kSlack && part.maxY() >= whole.maxY() - kSlack;
    }
    return part.minX() <= whole.minX() + kSlack && part.maxX() >= whole.maxX() - kSlack;
}

// The web views in a tree, drawn or not.
void addWebViewsOf(const std::shared_ptr<ui::View>& view, std::vector<std::shared_ptr<WebView>>& webViews) {
    if (auto webView = std::dynamic_pointer_cast<WebView>(view)) webViews.push_back(std::move(webView));
    for (const auto& subview : view->subviews()) addWebViewsOf(subview, webViews);
}

bool isSecureResponder(const std::shared_ptr<ui::Responder>& responder) {
    const auto* field = dynamic_cast<const ui::TextField*>(responder.get());
    return field && field->isSecureTextEntry();
}

// The assertVisible steps that follow step i in a row, the step after the
// list too when the list ends in them: what a person reads while step i waits.
bool neverShows(const FlowStep& step) { return step.command == FlowCommand::assertNotVisible && step.neverMs; }

// The assertions that follow the step in a row, as a person reads them at
// once: assertVisible steps and the assertNotVisible steps of never.
std::vector<const FlowStep*> assertionsAfter(const std::vector<FlowStep>& steps, size_t i, const FlowStep* after) {
    std::vector<const FlowStep*> assertions;
    const auto isAssertion = [](const FlowStep& step) {
        return step.command == FlowCommand::assertVisible || neverShows(step);
    };
    size_t j = i + 1;
    for (; j < steps.size() && isAssertion(steps[j]); ++j) assertions.push_back(&steps[j]);
    if (j == steps.size() && after && isAssertion(*after)) assertions.push_back(after);
    return assertions;
}

}  // namespace

FlowRunner::FlowRunner(HostSurface& surface, FlowApp& app, std::filesystem::path outputFolder, std::ostream& report)
    : surface_(surface),
      app_(app),
      outputFolder_(std::move(outputFolder)),
      report_(report),
      finger_(std::make_unique<FlowFinger>(surface)) {}

FlowRunner::~FlowRunner() = default;

int FlowRunner::run(const FlowFile& file) {
    std::error_code error;
    std::filesystem::create_directories(outputFolder_, error);
    report_ << "journey " << file.name() << " (" << file.path().string() << ")\n";
    const bool passed = runSteps(file.steps());
    // Flushed here: what the process does at its end (a leak check that
    // ends it at once) must not swallow the report.
    report_ << (passed ? "PASSED " : "FAILED ") << file.name() << std::endl;
    return passed ? kPassed : kFailed;
}

bool FlowRunner::waitUntil(const std::function<bool()>& predicate, int64_t timeoutMs) {
    auto& loop = core::RunLoop::main();
    const int64_t deadline = loop.nowMs() + timeoutMs;
    for (;;) {
        loop.drain();
        for (int turn = 0; turn < kFlowReadyWorkLimit && g_main_context_iteration(nullptr, FALSE); ++turn) {
        }
        if (predicate()) return true;
        if (loop.nowMs() >= deadline) return false;
        ui::EventDriver::advance(kFlowRecheckMs);
    }
}

bool FlowRunner::runSteps(const std::vector<FlowStep>& steps, const FlowStep* after) {
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!runStep(steps[i], assertionsAfter(steps, i, after))) return false;
    }
    return true;
}

bool FlowRunner::runStep(const FlowStep& step, std::vector<const FlowStep*> watched) {
    const int number = ++stepNumber_;
    const std::string name = step.label.empty() ? reportedSource(step) : step.label;
    typedSecret_ = false;
    watched_ = std::move(watched);
    // What must never show stays seen until its own step runs; a step of
    // never that held keeps what the steps after it already saw.
    if (!wasSeenEarly(step) && !neverShows(step)) {
        std::erase_if(seenEarly_, [](const FlowStep* seen) { return !neverShows(*seen); });
    }
    // What a page showed before the last step may have changed with it.
    for (const auto& webView : webViews()) webView->forgetPageLook();
    try {
        execute(step);
    } catch (const FlowRunnerReported&) {
        if (!step.optional) return false;
        report_ << "  optional step " << number << " did not hold, going on: " << name << "\n";
        return true;
    } catch (const FlowRunnerFailure& failure) {
        if (step.optional) {
            report_ << "  optional step " << number << " did not hold, going on: " << name << " (" << failure.what()
                    << ")\n";
            return true;
        }
        stepNumber_ = number;
        reportFailure(step, failure.what());
        return false;
    }
    report_ << "  ok " << number << " " << (step.label.empty() ? reportedSource(step) : step.label) << "\n";
    return true;
}

void FlowRunner::execute(const FlowStep& step) {
    switch (step.command) {
    case FlowCommand::launchApp: return launch(step);
    case FlowCommand::openLink:
        app_.openLink(step.text);
        return settle();
    case FlowCommand::back: return back();
    case FlowCommand::hideKeyboard:
        // As the keyboard's own hide key does: the editing view lets go.
        if (const auto responder = surface_.firstResponder()) responder->resignFirstResponder();
        return settle();
    case FlowCommand::tapOn:
    case FlowCommand::doubleTapOn:
    case FlowCommand::longPressOn: return tap(step);
    case FlowCommand::inputText: return typeText(step);
    case FlowCommand::eraseText: return erase(step);
    case FlowCommand::pasteText: return paste();
    case FlowCommand::swipe: return swipe(step);
    case FlowCommand::drag: return drag(step);
    case FlowCommand::scroll: return scroll(step);
    case FlowCommand::scrollUntilVisible: return scrollUntilVisible(step);
    case FlowCommand::assertVisible: return assertVisible(step);
    case FlowCommand::assertNotVisible:
        if (step.neverMs) return neverShown(step, *step.neverMs);
        waitFor(step, false, kFindTimeoutMs);
        if (step.duringMs) stayAway(step, *step.duringMs);
        return;
    case FlowCommand::extendedWaitUntil: return waitFor(step, step.visible, step.timeoutMs.value_or(kFindTimeoutMs));
    case FlowCommand::waitForAnimationToEnd: return settle(step.timeoutMs.value_or(kSettleTimeoutMs));
    case FlowCommand::copyTextFrom: return copyText(step);
    case FlowCommand::tapOnNotification: return tapNotification(step.text);
    case FlowCommand::assertLinkOpened: return assertLinkOpened(step.text);
    case FlowCommand::takeScreenshot: return takeScreenshot(step.text);
    case FlowCommand::runFlow:
        if (!runSteps(step.steps, watched_.empty() ? nullptr : watched_.front())) throw FlowRunnerReported();
        return;
    case FlowCommand::repeat: return repeat(step);
    case FlowCommand::brokerAnswers: return scriptBroker(*step.brokerAnswer);
    }
}

void FlowRunner::settle(int64_t timeoutMs) {
    // A screen that never comes to rest (a spinner, a marquee) is taken as it is.
    waitUntil(
        [this] {
            watchForNextAssertion();
            return StartupSettler::isSettled(surface_);
        },
        timeoutMs);
}

void FlowRunner::watchForNextAssertion() {
    std::vector<const FlowStep*> looked;
    std::copy_if(watched_.begin(), watched_.end(), std::back_inserter(looked),
                 [this](const FlowStep* step) { return !wasSeenEarly(*step); });
    if (looked.empty()) return;
    // A look every tenth of a second sees a message a person can read, without
    // walking the screen on every turn of the loop.
    const int64_t now = core::RunLoop::main().nowMs();
    if (now - lastWatchMs_ < kWatchIntervalMs) return;
    lastWatchMs_ = now;
    std::vector<FlowElement> found;
    // What must never show counts at any look; what must show, in the order
    // the journey reads it: one counts once those before it have.
    bool inOrder = true;
    for (const FlowStep* step : looked) {
        if (neverShows(*step)) {
            if (isShown(*step->selector)) seenEarly_.push_back(step);
        } else if (inOrder && assertionHolds(*step, found)) {
            seenEarly_.push_back(step);
        } else {
            inOrder = false;
        }
    }
}

bool FlowRunner::wasSeenEarly(const FlowStep& step) const {
    return std::find(seenEarly_.begin(), seenEarly_.end(), &step) != seenEarly_.end();
}

void FlowRunner::launch(const FlowStep& step) {
    for (const FlowBrokerAnswer& answer : step.launch.brokerAnswers) scriptBroker(answer);
    if (const auto refusal = app_.launch(step.launch)) throw FlowRunnerFailure(*refusal);
    looksAtPages_ = step.launch.webPages;
    if (!waitUntil([this] { return app_.hasLaunched(); }, kLaunchTimeoutMs)) {
        throw FlowRunnerFailure("the application did not start within " + std::to_string(kLaunchTimeoutMs / 1000) +
                                " s");
    }
    settle();
}

void FlowRunner::back() {
    const FlowScreen shown = screen();
    const auto& elements = shown.elements();
    const auto chosen = shown.backButton();
    if (!chosen) {
        throw FlowRunnerFailure("no back button on screen: the navigation bar on top shows no back button and "
                                "no back or close at its left, and no button sits at the screen's top left");
    }
    const FlowElement& element = elements[chosen->index];
    report_ << "  back: tapped " << (chosen->inNavigationBar ? "the navigation bar's " : "the screen's ")
            << describeElement(element) << (element.image.empty() ? "" : " (image " + element.image + ")") << "\n";
    finger_->tap(element.visibleFrame.center());
    settle();
}

void FlowRunner::tap(const FlowStep& step) {
    const ui::Point point = step.point ? step.point->resolve(surface_.size())
                                       : tapPointOf(findElement(*step.selector, kFindTimeoutMs));
    switch (step.command) {
    case FlowCommand::doubleTapOn: finger_->doubleTap(point); break;
    case FlowCommand::longPressOn: finger_->longPress(point); break;
    default: finger_->tap(point); break;
    }
    settle();
}

void FlowRunner::typeText(const FlowStep& step) {
    const auto responder = surface_.firstResponder();
    if (!responder) throw FlowRunnerFailure("no field is being edited: tap one first");
    typedSecret_ = isSecureResponder(responder);
    // One key at a time, as the GTK host hands over what a person types.
    TextInputRouter router(surface_);
    for (const auto& character : flowCharacters(step.text)) router.commit(character);
    settle();
}

void FlowRunner::erase(const FlowStep& step) {
    const auto responder = surface_.firstResponder();
    if (!responder) throw FlowRunnerFailure("no field is being edited: tap one first");
    std::size_t count = step.count ? static_cast<std::size_t>(*step.count) : 0;
    if (!step.count) {
        if (const auto* entry = dynamic_cast<const ui::TextEntry*>(responder.get())) {
            count = ui::utf16::length(entry->text());
        } else if (const auto* boxes = dynamic_cast<const ui::BoxCodeInput*>(responder.get())) {
            count = ui::utf16::length(boxes->text());
        }
    }
    TextInputRouter router(surface_);
    for (std::size_t press = 0; press < count; ++press) router.keyPressed(GDK_KEY_BackSpace);
    settle();
}

void FlowRunner::paste() {
    const auto text = core::Pasteboard::general().string();
    if (!text) throw FlowRunnerFailure("the pasteboard holds no text: copyTextFrom puts some there");
    if (!surface_.firstResponder()) throw FlowRunnerFailure("no field is being edited: tap one first");
    typedSecret_ = isSecureResponder(surface_.firstResponder());
    TextInputRouter(surface_).commit(*text);
    settle();
}

void FlowRunner::swipe(const FlowStep& step) {
    FlowStroke stroke;
    if (step.direction && step.selector) {
        const FlowElement element = findElement(*step.selector, kFindTimeoutMs);
        stroke = thumbSwipe(element, swipeArea(element, *step.direction), *step.direction, surface_.size());
    } else if (step.direction) {
        stroke = strokeAcross(ui::Rect{{0, 0}, surface_.size()}, *step.direction, kSwipeReach);
    } else {
        stroke = {step.point->resolve(surface_.size()), step.end->resolve(surface_.size())};
    }
    finger_->drag(stroke.from, stroke.to, true);
    settle();
}

// A person who swipes a page of a pager sideways sweeps across the pager,
// whatever text the thumb lands on: a swipe from an element on such pages
// crosses the pager along the element's line. Any other swipe crosses the
// element itself.
ui::Rect FlowRunner::swipeArea(const FlowElement& element, FlowDirection direction) const {
    const bool sideways = direction == FlowDirection::left || direction == FlowDirection::right;
    for (auto view = element.view ? element.view->superview() : nullptr; view; view = view->superview()) {
        const auto* pager = dynamic_cast<const ui::ScrollView*>(view.get());
        if (!pager || !pager->isPagingEnabled()) continue;
        const ui::Size content = pager->contentSize();
        const ui::Size size = pager->bounds().size;
        if (sideways ? content.width <= size.width : content.height <= size.height) continue;
        const ui::Rect pages = pager->convertRectTo(pager->bounds(), nullptr).intersection(ui::Rect{{0, 0}, surface_.size()});
        const ui::Rect own = element.visibleFrame;
        return sideways ? ui::Rect{pages.minX(), own.minY(), pages.width(), own.height()}
                        : ui::Rect{own.minX(), pages.minY(), own.width(), pages.height()};
    }
    return element.visibleFrame;
}

void FlowRunner::drag(const FlowStep& step) {
    const ui::Point from = step.selector ? findElement(*step.selector, kFindTimeoutMs).visibleFrame.center()
                                         : step.point->resolve(surface_.size());
    const ui::Point to = step.target ? findElement(*step.target, kFindTimeoutMs).visibleFrame.center()
                                     : step.end->resolve(surface_.size());
    if (step.hold) {
        finger_->holdAndDragKeepingDown(from, to);
    } else {
        finger_->holdAndDrag(from, to);
    }
    settle();
}

void FlowRunner::scroll(const FlowStep& step) {
    const FlowDirection direction = step.direction.value_or(FlowDirection::down);
    if (!step.selector) return scrollOnce(direction);
    // The finger goes down on the element and moves as far as a scroll of the
    // whole screen does.
    constexpr double kScrollReach = 0.3;
    const ui::Point from = tapPointOf(findElement(*step.selector, kFindTimeoutMs));
    const ui::Size size = surface_.size();
    const double dy = size.height * kScrollReach;
    const double dx = size.width * kScrollReach;
    ui::Point to = from;
    switch (fingerDirectionToReveal(direction)) {
    case FlowDirection::up: to.y -= dy; break;
    case FlowDirection::down: to.y += dy; break;
    case FlowDirection::left: to.x -= dx; break;
    case FlowDirection::right: to.x += dx; break;
    }
    finger_->drag(from, to, false);
    settle();
}

void FlowRunner::scriptBroker(const FlowBrokerAnswer& answer) {
    const auto address = app_.brokerAddress();
    if (!address) throw FlowRunnerFailure("the application names no broker to answer " + answer.description());
    net::HttpRequest request;
    request.method = "PUT";
    request.url = *address + FlowBrokerAnswer::kControlPath;
    request.body = net::JsonBody{answer.json()};
    request.timeoutMs = kFindTimeoutMs;
    request.logsOutcome = false;
    std::optional<net::HttpResponse> response;
    const auto task = net::HttpClient::shared().send(request, [&response](const net::HttpResponse& answered) {
        response = answered;
    });
    waitUntil([&response] { return response.has_value(); }, kFindTimeoutMs + kSettleTimeoutMs);
    if (!response) throw FlowRunnerFailure("the broker at " + *address + " did not answer " + answer.description());
    if (!response->ok()) {
        throw FlowRunnerFailure("the broker at " + *address + " refused " + answer.description() + ": " +
                                (response->status > 0 ? "status " + std::to_string(response->status) + " " +
                                                            response->body
                                                      : std::string("no answer")));
    }
    report_ << "  broker: " << answer.description() << "\n";
}

void FlowRunner::scrollOnce(FlowDirection direction) {
    constexpr double kScrollReach = 0.3;
    const ui::Rect screen{{0, 0}, surface_.size()};
    FlowStroke stroke = strokeAcross(screen, fingerDirectionToReveal(direction), kScrollReach);
    // A person puts the finger on the list that can move, not on a strip
    // above it or a row of tabs across it.
    if (!revealsAt(stroke.from, direction)) {
        if (const auto area = revealingArea(direction)) {
            const bool vertical = direction == FlowDirection::up || direction == FlowDirection::down;
            const double length = vertical ? area->height() : area->width();
            // As far as on the whole screen, within the list's own length.
            constexpr double kMostOfTheList = 0.8;
            const double reach =
                std::min(kMostOfTheList, kScrollReach * (vertical ? screen.height() : screen.width()) / length);
            stroke = strokeAcross(*area, fingerDirectionToReveal(direction), reach);
        }
    }
    finger_->drag(stroke.from, stroke.to, false);
    settle();
}

bool FlowRunner::revealsAt(ui::Point point, FlowDirection direction) const {
    for (auto view = viewTouchedAt(point); view; view = view->superview()) {
        const auto* scroll = dynamic_cast<const ui::ScrollView*>(view.get());
        if (scroll && canReveal(*scroll, direction)) return true;
    }
    return false;
}

std::optional<ui::Rect> FlowRunner::revealingArea(FlowDirection direction) {
    // The largest one shown whose middle the finger would reach, not a view
    // drawn over it.
    std::optional<ui::Rect> best;
    const auto area = [](const ui::Rect& rect) { return rect.width() * rect.height(); };
    const FlowScreen shown = screen();
    for (const FlowElement& element : shown.elements()) {
        const auto* scroll = dynamic_cast<const ui::ScrollView*>(element.view.get());
        if (!scroll || !canReveal(*scroll, direction)) continue;
        const ui::Rect& part = element.visibleFrame;
        if (best && area(part) <= area(*best)) continue;
        const auto touched = viewTouchedAt(part.center());
        if (touched && (touched == element.view || touched->isDescendantOf(element.view.get()))) best = part;
    }
    return best;
}

void FlowRunner::scrollUntilVisible(const FlowStep& step) {
    const FlowDirection direction = step.direction.value_or(FlowDirection::down);
    const int64_t timeoutMs = step.timeoutMs.value_or(kScrollTimeoutMs);
    auto& loop = core::RunLoop::main();
    const int64_t deadline = loop.nowMs() + timeoutMs;
    int still = 0;
    settle();
    while (!isInView(*step.selector, direction)) {
        if (loop.nowMs() >= deadline) {
            throw FlowRunnerFailure(step.selector->description() + " did not come into view within " +
                                    std::to_string(timeoutMs) + " ms of scrolling");
        }
        const auto before = screen().visibleTexts();
        scrollOnce(direction);
        still = screen().visibleTexts() == before ? still + 1 : 0;
        if (still >= kFlowStillScrolls) {
            throw FlowRunnerFailure(step.selector->description() +
                                    " did not come into view: scrolling no longer moves the screen");
        }
    }
}

bool FlowRunner::assertionHolds(const FlowStep& step, std::vector<FlowElement>& found) {
    found = step.selector->find(screen());
    if (!step.fullyShown) return !found.empty();
    return std::any_of(found.begin(), found.end(),
                       [](const FlowElement& e) { return !e.textCutShort && e.missingGlyphs == 0; });
}

void FlowRunner::assertVisible(const FlowStep& step) {
    if (wasSeenEarly(step)) return;
    std::vector<FlowElement> found;
    const bool shown = waitUntil([&] { return assertionHolds(step, found); }, kFindTimeoutMs);
    if (shown) return;
    if (found.empty()) throw FlowRunnerFailure("nothing on screen matches " + step.selector->description());
    const FlowElement& first = found.front();
    if (!first.textCutShort) {
        throw FlowRunnerFailure(step.selector->description() + " shows " + std::to_string(first.missingGlyphs) +
                                " character(s) as boxes: no installed font has them (" + describeElement(first) + ")");
    }
    throw FlowRunnerFailure(step.selector->description() + " shows cut short: " + describeElement(first) +
                            " does not fit its text");
}

void FlowRunner::waitFor(const FlowStep& step, bool visible, int64_t timeoutMs) {
    const bool held = waitUntil(
        [&] {
            watchForNextAssertion();
            return isShown(*step.selector) == visible;
        },
        timeoutMs);
    if (held) return;
    if (visible) {
        throw FlowRunnerFailure("nothing on screen matches " + step.selector->description() + " within " +
                                std::to_string(timeoutMs) + " ms");
    }
    const auto found = step.selector->find(screen());
    throw FlowRunnerFailure(step.selector->description() + " is still on screen after " + std::to_string(timeoutMs) +
                            " ms: " + (found.empty() ? std::string() : describeElement(found.front())));
}

// What a person watches for a while: the element, once gone, must not come
// back on screen at any look in that time.
void FlowRunner::stayAway(const FlowStep& step, int64_t duringMs) {
    if (!waitUntil([&] { return isShown(*step.selector); }, duringMs)) return;
    const auto found = step.selector->find(screen());
    throw FlowRunnerFailure(step.selector->description() + " came on screen within " + std::to_string(duringMs) +
                            " ms: " + (found.empty() ? std::string() : describeElement(found.front())));
}

void FlowRunner::neverShown(const FlowStep& step, int64_t neverMs) {
    if (wasSeenEarly(step)) {
        std::erase(seenEarly_, &step);
        throw FlowRunnerFailure(step.selector->description() + " came on screen while the step before ran");
    }
    stayAway(step, neverMs);
}

void FlowRunner::copyText(const FlowStep& step) {
    const FlowElement element = findElement(*step.selector, kFindTimeoutMs);
    if (!element.text) throw FlowRunnerFailure(describeElement(element) + " shows no text to copy");
    core::Pasteboard::general().setString(*element.text);
}

void FlowRunner::tapNotification(const std::string& text) {
    settle();
    const auto matches = textOrPattern(text);
    auto& center = core::UserNotificationCenter::current();
    const auto& shown = center.shown();
    // A push that comes while the app is in front shows a moment later: a
    // person waits for it as for an element on screen.
    std::optional<std::string> identifier;
    waitUntil(
        [&] {
            watchForNextAssertion();
            const auto notification = std::find_if(shown.rbegin(), shown.rend(), [&](const auto& each) {
                return matches(each.title) || matches(each.body);
            });
            if (notification != shown.rend()) identifier = notification->identifier;
            return identifier.has_value();
        },
        kFindTimeoutMs);
    if (identifier) {
        center.activate(*identifier);
        return settle();
    }
    std::string seen;
    for (const auto& notification : shown) seen += "\n    \"" + notification.title + "\" \"" + notification.body + "\"";
    throw FlowRunnerFailure("no notification shows \"" + text + "\" within " + std::to_string(kFindTimeoutMs) + " ms" +
                            (seen.empty() ? ": none was shown" : "; shown:" + seen));
}

void FlowRunner::assertLinkOpened(const std::string& link) {
    settle();
    const auto& opened = ui::Application::shared().openedURLs();
    if (!opened.empty() && textOrPattern(link)(opened.back())) return;
    throw FlowRunnerFailure("the last link handed to another program is not \"" + link + "\": " +
                            (opened.empty() ? std::string("none was") : "\"" + opened.back() + "\""));
}

void FlowRunner::takeScreenshot(const std::string& name) {
    settle();
    waitForPageLooks();
    // A name ending in ".jpg" is written as that JPEG (the guides' pictures); any other as NAME.png.
    const bool jpeg = std::filesystem::path(name).extension() == ".jpg";
    const auto file = outputFolder_ / (jpeg ? name : name + ".png");
    if (!SurfaceRenderer::writePng(surface_, file, ui::Screen::main().scale())) {
        throw FlowRunnerFailure("cannot write the screenshot " + file.string());
    }
    report_ << "  screenshot: " << file.string() << "\n";
}

void FlowRunner::repeat(const FlowStep& step) {
    const int rounds = step.count.value_or(kLongestRepeat);
    for (int round = 0; round < rounds; ++round) {
        if (step.selector && isShown(*step.selector) != step.visible) return;
        if (!runSteps(step.steps)) throw FlowRunnerReported();
    }
    if (step.selector && !step.count && isShown(*step.selector) == step.visible) {
        throw FlowRunnerFailure("repeat's condition still holds after " + std::to_string(kLongestRepeat) + " rounds");
    }
}

FlowElement FlowRunner::findElement(const FlowSelector& selector, int64_t timeoutMs) {
    std::vector<FlowElement> found;
    waitUntil(
        [&] {
            found = selector.find(screen());
            return !found.empty();
        },
        timeoutMs);
    if (found.empty()) {
        throw FlowRunnerFailure("nothing on screen matches " + selector.description() + " within " +
                                std::to_string(timeoutMs) + " ms");
    }
    return found.front();
}

std::shared_ptr<ui::View> FlowRunner::viewTouchedAt(ui::Point point) const {
    const auto trees = surface_.trees();
    for (auto tree = trees.rbegin(); tree != trees.rend(); ++tree) {
        if (auto hit = tree->root->hitTest({point.x - tree->origin.x, point.y - tree->origin.y})) return hit;
    }
    return nullptr;
}

std::vector<std::shared_ptr<WebView>> FlowRunner::webViews() const {
    std::vector<std::shared_ptr<WebView>> found;
    if (!looksAtPages_) return found;
    for (const auto& tree : surface_.trees()) addWebViewsOf(tree.root, found);
    return found;
}

FlowScreen FlowRunner::screen() {
    // Each look shows the page as it was a moment ago; the next one is asked
    // for at once, so that what waits for the page sees it change.
    for (const auto& webView : webViews()) webView->lookAtPage();
    return FlowScreen::of(surface_);
}

void FlowRunner::waitForPageLooks() {
    const auto pages = webViews();
    if (pages.empty()) return;
    auto waiting = std::make_shared<std::size_t>(pages.size());
    for (const auto& webView : pages) webView->lookAtPage([waiting] { --*waiting; });
    waitUntil([waiting] { return *waiting == 0; }, kSettleTimeoutMs);
}

bool FlowRunner::isShown(const FlowSelector& selector) { return !selector.find(screen()).empty(); }

bool FlowRunner::isInView(const FlowSelector& selector, FlowDirection direction) {
    const auto found = selector.find(screen());
    return std::any_of(found.begin(), found.end(),
                       [direction](const FlowElement& element) { return showsWholeAlong(element, direction); });
}

std::string FlowRunner::reportedSource(const FlowStep& step) const {
    // What was typed into a secure field, and a sign-in's password, stay out of the report.
    if (typedSecret_ && step.command == FlowCommand::inputText) return "inputText: (into a secure field)";
    if (step.command == FlowCommand::launchApp && step.launch.signIn) {
        const std::string& signIn = *step.launch.signIn;
        return "launchApp (signed in as " + signIn.substr(0, signIn.find(':')) + ")";
    }
    return step.source;
}

void FlowRunner::reportFailure(const FlowStep& step, const std::string& reason) {
    report_ << "FAILED step " << stepNumber_ << " at " << step.file.string() << ":" << step.line << ": "
            << (step.label.empty() ? reportedSource(step) : step.label + " (" + reportedSource(step) + ")") << "\n"
            << "  " << reason << "\n";
    waitForPageLooks();
    report_ << "  on screen: " << listOfTexts(screen().visibleTexts()) << "\n";
    const auto picture = outputFolder_ / "failure.png";
    if (SurfaceRenderer::writePng(surface_, picture, ui::Screen::main().scale())) {
        report_ << "  screenshot: " << picture.string() << "\n";
    }
    const auto tree = outputFolder_ / "failure-hierarchy.json";
    std::ofstream(tree) << ViewHierarchy::of(surface_).dump(2) << "\n";
    report_ << "  hierarchy: " << tree.string() << "\n";
}

}  // namespace host
