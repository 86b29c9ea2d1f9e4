/*
 * Holds at most one GTK idle inhibit, with cookie_ as the record of whether it is held.
 * Notifications lead to update, which reads the application's present state afresh and either
 * takes the inhibit or releases it.
 */
#include "host/IdleInhibitor.h"

#include "ui/window/Application.h"

#include <gtk/gtk.h>

namespace host {

namespace {

constexpr const char* kKeepAwakeReason = "Keep screen on is switched on";

}  // namespace

IdleInhibitor::IdleInhibitor(GtkApplication* application, GtkWindow* window)
    : application_(GTK_APPLICATION(g_object_ref(application))), window_(GTK_WINDOW(g_object_ref(window))) {
    auto& center = core::NotificationCenter::defaultCenter();
    for (const char* name : {ui::Application::kIdleTimerDisabledDidChangeNotification,
                             ui::Application::kDidEnterBackgroundNotification,
                             ui::Application::kWillEnterForegroundNotification,
                             ui::Application::kDidBecomeActiveNotification}) {
        observers_.push_back(center.addObserver(name, nullptr, [this](const core::Notification&) { update(); }));
    }
    // The state may already call for an inhibit, and no notification would announce that.
    update();
}

IdleInhibitor::~IdleInhibitor() {
    // Observers go first, while what update uses is still valid; the inhibit is released before
    // the application reference it needs.
    observers_.clear();
    release();
    g_object_unref(window_);
    g_object_unref(application_);
}

void IdleInhibitor::update() {
    const auto& application = ui::Application::shared();
    const bool keepAwake =
        application.isIdleTimerDisabled() && application.applicationState() != ui::ApplicationState::background;
    if (!keepAwake) return release();
    // A repeated notification must not take a second inhibit, whose cookie would overwrite the
    // first.
    if (cookie_ != 0) return;
    cookie_ = gtk_application_inhibit(application_, window_, GTK_APPLICATION_INHIBIT_IDLE, kKeepAwakeReason);
}

void IdleInhibitor::release() {
    if (cookie_ == 0) return;
    gtk_application_uninhibit(application_, cookie_);
    cookie_ = 0;
}

}  // namespace host
