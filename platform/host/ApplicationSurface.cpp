/*
 * Answers the host from the shared application and the main screen, asked afresh on each call, so
 * that it keeps no state of its own.
 */
#include "host/ApplicationSurface.h"

#include "core/StartupTrace.h"
#include "ui/event/FirstResponder.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <algorithm>

namespace host {

ui::Size ApplicationSurface::size() const { return ui::Screen::main().bounds().size; }

std::vector<HostSurface::Tree> ApplicationSurface::trees() const {
    std::vector<Tree> trees;
    for (const auto& window : ui::Application::shared().windows()) {
        trees.push_back({window->view(), window->frame().origin});
    }
    return trees;
}

void ApplicationSurface::layoutIfNeeded() {
    const auto windows = ui::Application::shared().windows();
    for (const auto& window : windows) window->layoutIfNeeded();
    // Without a window nothing has been laid out, so the startup step is not reported yet.
    if (!windows.empty()) core::StartupTrace::reached(core::StartupTrace::Step::firstLayout);
}

void ApplicationSurface::dispatchTouches(const std::vector<ui::TouchDispatcher::Input>& inputs) {
    ui::Application::shared().sendTouches(inputs);
}

std::shared_ptr<ui::Responder> ApplicationSurface::firstResponder() const {
    const auto window = ui::Application::shared().keyWindow();
    // Null without a key window, so callers must allow for it.
    return window ? window->touchDispatcher().firstResponder()->current() : nullptr;
}

bool ApplicationSurface::isGestureDeciding() const {
    const auto windows = ui::Application::shared().windows();
    // One window with a gesture still deciding is enough; with no windows the answer is false.
    return std::any_of(windows.begin(), windows.end(),
                       [](const auto& window) { return window->touchDispatcher().isGestureDeciding(); });
}

}  // namespace host
