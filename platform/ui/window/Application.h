#pragma once

#include "ui/controller/InterfaceOrientation.h"
#include "ui/event/TouchDispatcher.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ui {

class ApplicationDelegate;
class View;
class Window;

// active: in front and taking input; inactive: in front but not taking
// input (starting up, or interrupted); background: not shown.
enum class ApplicationState { active, inactive, background };

// The running application: its windows (which one is key, how screen touches
// reach them, which way up they stand), its state, links it opens to other
// programs and links that reach it from outside.
//
// Windows: the application keeps every window that was shown or given a
// root, without keeping it alive; the program keeps its windows.
//
// State changes go step by step (active, inactive, background and back)
// and each step is told to the delegate and posted through the default
// notification centre.
class Application {
public:
    static constexpr const char* kDidBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
    static constexpr const char* kWillResignActiveNotification = "UIApplicationWillResignActiveNotification";
    static constexpr const char* kDidEnterBackgroundNotification = "UIApplicationDidEnterBackgroundNotification";
    static constexpr const char* kWillEnterForegroundNotification = "UIApplicationWillEnterForegroundNotification";
    // Posted, with the application as sender, whenever the idle-timer flag is set.
    static constexpr const char* kIdleTimerDisabledDidChangeNotification = "UIApplicationIdleTimerDisabledDidChangeNotification";
    // Posted when the device locks (protected data goes) and when it is
    // unlocked again; the desktop host reports its session's lock.
    static constexpr const char* kProtectedDataWillBecomeUnavailable = "UIApplicationProtectedDataWillBecomeUnavailable";
    static constexpr const char* kProtectedDataDidBecomeAvailable = "UIApplicationProtectedDataDidBecomeAvailable";

    using OpenURLCompletion = std::function<void(bool success)>;
    // Hands a URL to the desktop (a browser, a mail program); answers
    // whether something took it.
    using URLOpener = std::function<bool(const std::string& url)>;

    static Application& shared();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Windows shown now, bottom to top.
    std::vector<std::shared_ptr<Window>> windows() const;
    // The window that receives text input: the one made key last that is
    // still shown.
    std::shared_ptr<Window> keyWindow() const;

    // Fingers on the screen, in screen coordinates: a finger coming down goes
    // to the topmost shown window that has a view under it, and stays with
    // that window until it lifts.
    void sendTouches(const std::vector<TouchDispatcher::Input>& inputs);
    // Text and the delete key go to the key window's first responder.
    bool insertText(const std::string& text);
    bool deleteBackward();

    // Turns the interface: the screen's bounds and every window as large as
    // the screen follow. Windows decide this from their top screen.
    void setInterfaceOrientation(InterfaceOrientation orientation);

    // Links to other programs. Only URLs whose scheme is on the list can be
    // opened; others are refused. Each URL handed over is recorded, and
    // given to the URL opener when there is one (the desktop host installs
    // one); without an opener, headless and in tests, the record is all that
    // happens and the open counts as done. Answers, and tells the
    // completion on the main loop, whether the URL was opened: false when
    // it was refused or the opener found nothing to take it.
    bool canOpenURL(const std::string& url) const;
    bool openURL(const std::string& url, OpenURLCompletion completion = {});
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }
    void clearOpenedURLs() { openedURLs_.clear(); }
    const std::set<std::string>& openableSchemes() const { return openableSchemes_; }
    // Schemes are compared in lower case.
    void setOpenableSchemes(std::set<std::string> schemes);
    void setURLOpener(URLOpener opener) { urlOpener_ = std::move(opener); }

    // A link to this application from outside, for the delegate.
    bool handleOpenURL(const std::string& url);

    ApplicationState applicationState() const { return state_; }
    void setApplicationState(ApplicationState state);
    // Keeps the screen from dimming and locking while true.
    bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
    void setIdleTimerDisabled(bool disabled);
    // False while the device is locked; each change posts its notification.
    bool isProtectedDataAvailable() const { return protectedDataAvailable_; }
    void setProtectedDataAvailable(bool available);

    std::shared_ptr<ApplicationDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ApplicationDelegate>& delegate) { delegate_ = delegate; }

private:
    friend class Window;

    Application();

    // Window bookkeeping, from Window.
    void registerWindow(const std::shared_ptr<Window>& window);
    void windowDidShow(const std::shared_ptr<Window>& window);
    void makeKey(const std::shared_ptr<Window>& window);
    std::shared_ptr<Window> windowWithView(const View& top) const;
    std::vector<std::shared_ptr<Window>> allWindows() const;
    std::shared_ptr<Window> windowForFinger(const TouchDispatcher::Input& input);
    void stepState(ApplicationState next);

    // In the order they were last shown.
    std::vector<std::weak_ptr<Window>> windows_;
    std::vector<std::weak_ptr<Window>> keyHistory_;
    std::map<int, std::weak_ptr<Window>> fingers_;
    std::vector<std::string> openedURLs_;
    std::set<std::string> openableSchemes_;
    URLOpener urlOpener_;
    ApplicationState state_ = ApplicationState::inactive;
    bool idleTimerDisabled_ = false;
    bool protectedDataAvailable_ = true;
    std::weak_ptr<ApplicationDelegate> delegate_;
};

}  // namespace ui
