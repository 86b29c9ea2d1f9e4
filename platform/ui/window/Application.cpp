/*
 * Tracks the program's windows through weak pointers and passes touches, text, links and state
 * changes on to them or to the delegate. One list orders windows by when they were last shown and
 * another by when they were made key; stacking and text input are decided from these. A finger
 * coming down is bound to a window, and its later phases follow that binding. State changes are
 * split into single steps, in which the delegate is told before the notification is posted.
 */
#include "ui/window/Application.h"

#include "core/AsciiText.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "core/Url.h"
#include "ui/view/View.h"
#include "ui/window/ApplicationDelegate.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

// Web pages, calls, mail and messages, the application store, and the
// app's own page of the system settings.
const std::set<std::string>& defaultOpenableSchemes() {
    static const std::set<std::string> schemes{"http", "https", "tel", "mailto", "sms", "itms-apps", "app-settings"};
    return schemes;
}

}  // namespace

Application& Application::shared() {
    static Application application;
    return application;
}

Application::Application() : openableSchemes_(defaultOpenableSchemes()) {}

// Windows

std::vector<std::shared_ptr<Window>> Application::allWindows() const {
    std::vector<std::shared_ptr<Window>> windows;
    for (const auto& weak : windows_) {
        if (auto window = weak.lock()) windows.push_back(std::move(window));
    }
    return windows;
}

std::vector<std::shared_ptr<Window>> Application::windows() const {
    auto windows = allWindows();
    std::erase_if(windows, [](const auto& window) { return window->isHidden(); });
    // The sort is stable, so windows of equal level keep the order in which they were last shown.
    // A at level 0, B at level 1 and C at level 0, shown in that order, come out as A, C, B.
    std::ranges::stable_sort(windows, {}, [](const auto& window) { return window->windowLevel(); });
    return windows;
}

std::shared_ptr<Window> Application::keyWindow() const {
    // Hidden windows are passed over but stay in the history, so one that is shown again can be
    // key again without another makeKey.
    for (auto it = keyHistory_.rbegin(); it != keyHistory_.rend(); ++it) {
        if (auto window = it->lock(); window && !window->isHidden()) return window;
    }
    return nullptr;
}

void Application::registerWindow(const std::shared_ptr<Window>& window) {
    std::erase_if(windows_, [](const auto& weak) { return weak.expired(); });
    // A window already in the list keeps its place, unlike in windowDidShow, so registering it
    // again does not raise it.
    const bool known = std::ranges::any_of(windows_, [&](const auto& weak) { return weak.lock() == window; });
    if (!known) windows_.push_back(window);
}

void Application::windowDidShow(const std::shared_ptr<Window>& window) {
    // Taking the old entry out first moves the window to the end without a duplicate, which puts
    // it above others of its level.
    std::erase_if(windows_, [&](const auto& weak) { return weak.expired() || weak.lock() == window; });
    windows_.push_back(window);
}

void Application::makeKey(const std::shared_ptr<Window>& window) {
    std::erase_if(keyHistory_, [&](const auto& weak) { return weak.expired() || weak.lock() == window; });
    keyHistory_.push_back(window);
}

std::shared_ptr<Window> Application::windowWithView(const View& top) const {
    for (const auto& window : allWindows()) {
        if (window->view().get() == &top) return window;
    }
    return nullptr;
}

// Input

std::shared_ptr<Window> Application::windowForFinger(const TouchDispatcher::Input& input) {
    if (input.phase == TouchPhase::began) {
        const auto shown = windows();
        // The search runs from the top down, so the first window with a view under the point wins.
        // For a window at (0, 100), a touch at (50, 130) is tested as (50, 30).
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            const Rect frame = (*it)->frame();
            const Point local{input.location.x - frame.x(), input.location.y - frame.y()};
            if ((*it)->view()->hitTest(local)) {
                fingers_[input.identifier] = *it;
                return *it;
            }
        }
        return nullptr;
    }
    const auto found = fingers_.find(input.identifier);
    if (found == fingers_.end()) return nullptr;
    auto window = found->second.lock();
    // The window was locked before its binding is erased, so the last phase still reaches it while
    // the finger's entry is released.
    if (input.phase == TouchPhase::ended || input.phase == TouchPhase::cancelled) fingers_.erase(found);
    return window;
}

void Application::sendTouches(const std::vector<TouchDispatcher::Input>& inputs) {
    // One event per window, fingers in the window's coordinates.
    std::vector<std::pair<std::shared_ptr<Window>, std::vector<TouchDispatcher::Input>>> events;
    for (const auto& input : inputs) {
        const auto window = windowForFinger(input);
        if (!window) continue;
        auto event = std::ranges::find(events, window, &decltype(events)::value_type::first);
        if (event == events.end()) event = events.insert(events.end(), {window, {}});
        const Rect frame = window->frame();
        event->second.push_back(
            {input.identifier, input.phase, {input.location.x - frame.x(), input.location.y - frame.y()}});
    }
    // Delivery waits until all inputs are assigned, so what one window does with its touches
    // cannot change where the rest of the batch goes. The shared pointers in events keep the
    // windows alive until then.
    for (const auto& [window, windowInputs] : events) window->sendTouches(windowInputs);
}

bool Application::insertText(const std::string& text) {
    const auto window = keyWindow();
    return window && window->insertText(text);
}

bool Application::deleteBackward() {
    const auto window = keyWindow();
    return window && window->deleteBackward();
}

void Application::setInterfaceOrientation(InterfaceOrientation orientation) {
    Screen& screen = Screen::main();
    if (screen.interfaceOrientation() == orientation) return;
    // The old bounds must be read before the turn, as they tell which windows fill the screen. If
    // they go from 320 by 568 to 568 by 320, a window with exactly the old frame follows, hidden
    // or not, and others keep theirs.
    const Rect before = screen.bounds();
    screen.setInterfaceOrientation(orientation);
    for (const auto& window : allWindows()) {
        if (window->frame() == before) window->setFrame(screen.bounds());
    }
}

// Links

bool Application::canOpenURL(const std::string& url) const {
    const auto parsed = core::Url::parse(url);
    // A URL that does not parse or has no scheme is refused. Lowering the scheme matches how the
    // list is stored, so HTTPS passes as https.
    return parsed && parsed->scheme() && openableSchemes_.contains(core::asciiLowercase(*parsed->scheme()));
}

bool Application::openURL(const std::string& url, OpenURLCompletion completion) {
    bool opened = false;
    if (canOpenURL(url)) {
        // The URL is recorded before the opener runs, so the list also holds URLs that the opener
        // then turned down.
        openedURLs_.push_back(url);
        opened = !urlOpener_ || urlOpener_(url);
    }
    // Refusals are reported too. The closure owns the completion and the result, because both
    // locals end with this call.
    if (completion) core::dispatchMain([completion = std::move(completion), opened] { completion(opened); });
    return opened;
}

void Application::setOpenableSchemes(std::set<std::string> schemes) {
    // The argument is a copy, so clearing the member does not empty it even when the caller passed
    // openableSchemes().
    openableSchemes_.clear();
    for (const auto& scheme : schemes) openableSchemes_.insert(core::asciiLowercase(scheme));
}

bool Application::handleOpenURL(const std::string& url) {
    const auto delegate = delegate_.lock();
    return delegate && delegate->openURL(*this, url);
}

// State

void Application::setIdleTimerDisabled(bool disabled) {
    idleTimerDisabled_ = disabled;
    // This posts even when the value stays the same, whereas setProtectedDataAvailable returns
    // early in that case.
    core::NotificationCenter::defaultCenter().post(kIdleTimerDisabledDidChangeNotification, this);
}

void Application::setProtectedDataAvailable(bool available) {
    if (available == protectedDataAvailable_) return;
    protectedDataAvailable_ = available;
    core::NotificationCenter::defaultCenter().post(
        available ? kProtectedDataDidBecomeAvailable : kProtectedDataWillBecomeUnavailable, this);
}

void Application::setApplicationState(ApplicationState state) {
    // Between active and background the application passes through inactive.
    while (state_ != state) {
        // Going from active to background takes two rounds, first to inactive and then on, and the
        // way back likewise. Asking for the current state runs no round and sends nothing.
        if (state_ == ApplicationState::inactive) {
            stepState(state);
        } else {
            stepState(ApplicationState::inactive);
        }
    }
}

// The "will" messages go out while state_ still holds the old value, and the "did" messages once
// it holds the new one. Arriving at inactive has no message of its own: active to background gives
// "will resign active" and then "did enter background".
void Application::stepState(ApplicationState next) {
    const ApplicationState previous = state_;
    // Locking once keeps the delegate alive for both calls that a step may make.
    const auto delegate = delegate_.lock();
    auto& center = core::NotificationCenter::defaultCenter();
    if (previous == ApplicationState::active) {
        if (delegate) delegate->applicationWillResignActive(*this);
        center.post(kWillResignActiveNotification, this);
    } else if (previous == ApplicationState::background) {
        if (delegate) delegate->applicationWillEnterForeground(*this);
        center.post(kWillEnterForegroundNotification, this);
    }
    state_ = next;
    if (next == ApplicationState::active) {
        if (delegate) delegate->applicationDidBecomeActive(*this);
        center.post(kDidBecomeActiveNotification, this);
    } else if (next == ApplicationState::background) {
        if (delegate) delegate->applicationDidEnterBackground(*this);
        center.post(kDidEnterBackgroundNotification, this);
    }
}

}  // namespace ui
