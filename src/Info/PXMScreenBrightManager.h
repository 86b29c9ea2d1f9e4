#pragma once

#include "core/NotificationCenter.h"

// Keeps the screen awake while keep-screen-on is chosen: while it observes,
// any code that lets the idle timer run again (turns the application's
// idle-timer flag off) has it turned back on at once. One per process.
// Main thread only.
class PXMScreenBrightManager {
public:
    static PXMScreenBrightManager& sharedManager();

    PXMScreenBrightManager() = default;
    // Stops observing and lets the screen dim again.
    ~PXMScreenBrightManager();
    PXMScreenBrightManager(const PXMScreenBrightManager&) = delete;
    PXMScreenBrightManager& operator=(const PXMScreenBrightManager&) = delete;

    // Starts observing the idle-timer flag; nothing when already observing.
    void startNotifing();
    // Stops observing; nothing when not observing.
    void endNotifing();
    bool isNotifing() const { return observer_ != nullptr; }

private:
    void idleTimerDidChange();

    core::NotificationCenter::Token observer_;
};
