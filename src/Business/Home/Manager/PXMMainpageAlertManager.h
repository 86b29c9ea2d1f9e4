#pragma once

#include "Business/Home/Manager/PXMPreLoadWaitOperation.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace ui {
class ViewController;
}

// The start-up checks of the home tab and their pop-ups.
enum PXMHomePopupType : int64_t {
    PXMHomePopupTypeUpdate = 1,
    PXMHomePopupTypeNotification = 2,
    PXMHomePopupTypeGenius = 3,
    PXMHomePopupTypeRedPackage = 4,
    PXMHomePopupTypeProfit = 5,
};

// Runs the home tab's start-up checks strictly one after another and shows
// their pop-ups in the same order, never two at once: a check that decides
// to show something queues a pop-up step, which ends when the pop-up has
// closed. Each pop-up goes onto the screen on top at the moment it is shown,
// and only while that is a root screen (the first of its stack, nothing
// presented over it): while the user is on a pushed or presented screen,
// such as the sign-in screen, the next pop-up waits until a root screen
// comes back on top. A pop-up that cannot be shown (no screen, no picture)
// ends its step at once, so the queue always moves on. Main thread only;
// lives for the process.
class PXMMainpageAlertManager {
public:
    // The reminder's record: {"timeStamp": seconds of the declined check, "count": declines}.
    static constexpr const char* kNotificationInfoKey = "kNotificationInfoKey";
    static constexpr int64_t kReminderBaseSeconds = 60;

    static PXMMainpageAlertManager& sharedManager();
    PXMMainpageAlertManager(const PXMMainpageAlertManager&) = delete;
    PXMMainpageAlertManager& operator=(const PXMMainpageAlertManager&) = delete;

    // Queues one check; a type outside 1 to 5 ends at once.
    void check(int64_t type);
    // Version, reminder, master, profit ranking, then the image pop-up.
    void checkAll();

    // Whether a check or a pop-up step is waiting or running.
    bool isIdle() const;
    // The screen the next pop-up goes on: the one on top now.
    static std::shared_ptr<ui::ViewController> parentViewController();

private:
    friend class PXMMainpageAlertManagerTestAccess;
    using Done = PXMPreLoadWaitOperation::Done;
    using Step = std::shared_ptr<PXMPreLoadWaitOperation>;

    // One step at a time, in the order added.
    struct SerialQueue {
        std::deque<Step> waiting;
        Step running;
    };

    PXMMainpageAlertManager() = default;
    void addStep(SerialQueue& queue, PXMPreLoadWaitOperation::Block block);
    void startNext(SerialQueue& queue);
    void addPopup(PXMPreLoadWaitOperation::Block block) { addStep(queue_, std::move(block)); }
    // Whether the screen on top is the first of its stack with nothing presented over it.
    static bool rootIsOnTop();
    // Starts the next pop-up once a root screen has come on top.
    void waitForRoot();

    void checkUpdate(Done done);
    void checkNotification(Done done);
    void checkGenius(Done done);
    void checkProfit(Done done);
    void checkRedPackage(Done done);

    SerialQueue checkQueue_;
    SerialQueue queue_;
    // Held while the next pop-up waits for a root screen.
    core::NotificationCenter::Token rootObserver_;
};
