#include "Info/PXMDeploymentSettings.h"
#include "core/Log.h"
#include "core/RunLoop.h"
#include "host/ApplicationSurface.h"
#include "host/GtkHost.h"
#include "host/HeadlessHost.h"
#include "host/HostOptions.h"
#include "ui/controller/ViewController.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <exception>
#include <iostream>
#include <stdexcept>

int main(int argc, char* argv[]) {
    host::HostOptions options;
    try {
        options = host::HostOptions::parse(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << "vexlin: " << error.what() << "\n" << host::HostOptions::usage("vexlin");
        return host::HostOptions::kUsageExitCode;
    }
    if (options.help()) {
        std::cout << host::HostOptions::usage("vexlin");
        return 0;
    }
    try {
        PXMDeploymentSettings::shared();
    } catch (const std::exception& error) {
        std::cerr << "vexlin: " << error.what() << "\n";
        return 1;
    }

    // Claim the main loop before anything else can touch it.
    core::RunLoop::main().drain();
    core::Log::info("app", "vexlin started");

    auto window = std::make_shared<ui::Window>();
    window->setRootViewController(std::make_shared<ui::ViewController>());
    window->makeKeyAndVisible();
    if (const auto url = options.openURL()) {
        core::dispatchMain([url = *url] { ui::Application::shared().handleOpenURL(url); });
    }

    host::ApplicationSurface surface;
    if (!options.headless() && host::GtkHost::canOpenDisplay()) {
        host::GtkHost gtkHost(surface);
        gtkHost.open();
        if (options.screenshot()) {
            gtkHost.writeScreenshotWhenSettled(*options.screenshot(), host::HeadlessHost::kSettleTimeoutMs);
        }
        return gtkHost.run();
    }
    return host::HeadlessHost(surface).run(options.screenshot());
}
