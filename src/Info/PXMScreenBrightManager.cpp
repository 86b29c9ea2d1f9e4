/*
 * Holds the application's idle-timer flag on by answering each change notification for as long as
 * the observer token exists.
 */
#include "Info/PXMScreenBrightManager.h"

#include "ui/window/Application.h"

PXMScreenBrightManager& PXMScreenBrightManager::sharedManager() {
    // Lives as long as the process: its destructor would let the screen dim.
    static auto* manager = new PXMScreenBrightManager();
    return *manager;
}

PXMScreenBrightManager::~PXMScreenBrightManager() {
    if (!isNotifing()) return;
    // Must come before the flag is cleared, or the observer would set it again.
    endNotifing();
    ui::Application::shared().setIdleTimerDisabled(false);
}

void PXMScreenBrightManager::startNotifing() {
    if (isNotifing()) return;
    observer_ = core::NotificationCenter::defaultCenter().addObserver(
        ui::Application::kIdleTimerDisabledDidChangeNotification, nullptr,
        [this](const core::Notification&) { idleTimerDidChange(); });
}

void PXMScreenBrightManager::endNotifing() { observer_.reset(); }

void PXMScreenBrightManager::idleTimerDidChange() {
    auto& application = ui::Application::shared();
    // Setting the flag can notify again; the test ends that round, as the flag is then on.
    if (!application.isIdleTimerDisabled()) application.setIdleTimerDisabled(true);
}
