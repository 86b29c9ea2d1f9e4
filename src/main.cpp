#include "AppDelegate.h"
#ifdef VEXLIN_DEVELOPER_CLIENT
#include "Business/Home/VC/PXMMainpageVC.h"
#include "Business/Other/Test/PXMDeveloperScreenEntries.h"
#include "Business/Other/Test/PXMDeveloperSignIn.h"
#include "Business/Other/Test/TestViewController.h"
#endif
#include "Info/PXMDeploymentSettings.h"
#include "SceneDelegate.h"
#include "core/Keychain.h"
#include "core/Log.h"
#include "core/RunLoop.h"
#include "host/ApplicationSurface.h"
#include "host/GtkHost.h"
#include "host/HeadlessHost.h"
#include "host/HostOptions.h"
#include "host/SurfaceRenderer.h"
#include "ui/window/Application.h"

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
    if (options.screenshot()) {
        if (const auto reason = host::SurfaceRenderer::unwritableReason(*options.screenshot())) {
            std::cerr << "vexlin: cannot write the screenshot " << options.screenshot()->string() << ": " << *reason
                      << "\n";
            return 1;
        }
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

    const auto appDelegate = AppDelegate::install();
#ifdef VEXLIN_DEVELOPER_CLIENT
    PXMDeveloperSignIn::installOn(*appDelegate);
    // Only the developer client puts its test screen behind the home logo.
    PXMMainpageVC::setDeveloperScreenMaker([] { return std::make_shared<TestViewController>(); });
    PXMDeveloperScreenEntries::registerRoutes();
#endif
    SceneDelegate scene;
    // The device identity and the session live in the keychain: the launch
    // goes on once its stored items are read, while the loop keeps turning.
    core::Keychain::shared().whenReady([&appDelegate, &scene, url = options.openURL()] {
        appDelegate->didFinishLaunching();
        scene.sceneWillConnect();
        ui::Application::shared().setApplicationState(ui::ApplicationState::active);
        // The link goes to the app's router as any deep link does: the app's
        // own scheme, the older one and web addresses alike.
        if (!url) return;
        core::dispatchMain([url = *url, appDelegate] {
#ifdef VEXLIN_DEVELOPER_CLIENT
            // The developer client opens the link once its own sign-in has answered.
            PXMDeveloperSignIn::afterSignIn([url, appDelegate] { appDelegate->handleWithURLString(url); });
#else
            appDelegate->handleWithURLString(url);
#endif
        });
    });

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
