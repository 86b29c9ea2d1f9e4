#include "AppDelegate.h"
#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#ifdef VEXLIN_DEVELOPER_CLIENT
#include "Business/Home/VC/PXMMainpageVC.h"
#include "Business/Other/Test/PXMDeveloperAnswers.h"
#include "Business/Other/Test/PXMDeveloperFlowApp.h"
#include "Business/Other/Test/PXMDeveloperScreenEntries.h"
#include "Business/Other/Test/PXMDeveloperSignIn.h"
#include "Business/Other/Test/PXMTestVC.h"
#include "Business/User/Setting/VC/PXMAboutUsVC.h"
#include "Business/Other/Test/TestViewController.h"
#include "host/flow/ViewHierarchy.h"
#endif
#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMServiceSettings.h"
#include "SceneDelegate.h"
#include "Util/LiveChat/PXMLiveConversationManager.h"
#include "core/Keychain.h"
#include "core/Log.h"
#include "core/StartupTrace.h"
#include "core/RunLoop.h"
#include "host/ApplicationSurface.h"
#include "host/HeadlessHost.h"
#include "host/HostOptions.h"
#include "host/SurfaceRenderer.h"
#include "host/WindowHost.h"
#include "host/WindowModule.h"
#include "sdk/LiveChat.h"
#include "sdk/LoopbackOAuthSignIn.h"
#include "sdk/RealtimeEngineStandIn.h"
#include "ui/controls/Keyboard.h"
#include "ui/window/Application.h"

#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

#ifdef VEXLIN_DEVELOPER_CLIENT
constexpr auto kClient = host::HostOptions::Client::developer;
#else
constexpr auto kClient = host::HostOptions::Client::shipping;
#endif

// Starts the application as the platform does, then opens url (if any) as
// a deep link; started runs once that is done. The application holds its
// delegate only weakly: the caller keeps the one returned for the whole run,
// as the platform's application main does, or later links, pushes and
// notifications find no delegate.
std::shared_ptr<AppDelegate> startApplication(SceneDelegate& scene, std::optional<std::string> url,
                                              std::function<void()> started) {
    // The live index is polled as soon as the keychain has been read, before
    // the application delegate runs.
    PXMLiveStreamManager::sharedManager();
    const auto appDelegate = AppDelegate::install();
#ifdef VEXLIN_DEVELOPER_CLIENT
    PXMDeveloperSignIn::installOn(*appDelegate);
    // Only the developer client puts its test screen behind the home logo.
    PXMMainpageVC::setDeveloperScreenMaker([] { return std::make_shared<TestViewController>(); });
    PXMAboutUsVC::setDeveloperScreenMaker([] { return std::make_shared<PXMTestVC>(); });
    PXMDeveloperScreenEntries::registerRoutes();
#endif
    // The device identity and the session live in the keychain: the launch
    // goes on once its stored items are read, while the loop keeps turning.
    core::Keychain::shared().whenReady([appDelegate, &scene, url, started] {
        core::StartupTrace::reached(core::StartupTrace::Step::keychainReady);
        appDelegate->didFinishLaunching();
        scene.sceneWillConnect();
        ui::Application::shared().setApplicationState(ui::ApplicationState::active);
        core::StartupTrace::reached(core::StartupTrace::Step::applicationLaunched);
        // The link goes to the app's router as any deep link does: the app's
        // own scheme, the older one and web addresses alike.
        core::dispatchMain([url, appDelegate, started] {
            const auto open = [url, appDelegate, started] {
                if (url) appDelegate->handleWithURLString(*url);
                if (started) started();
            };
#ifdef VEXLIN_DEVELOPER_CLIENT
            // The developer client opens the link once its own sign-in has answered.
            PXMDeveloperSignIn::afterSignIn(open);
#else
            open();
#endif
        });
    });
    return appDelegate;
}

// Runs the client the options ask for until it ends, in the objects given;
// answers its exit status.
int runClient(const host::HostOptions& options, SceneDelegate& scene, host::ApplicationSurface& surface,
              std::shared_ptr<AppDelegate>& appDelegate);

}  // namespace

int main(int argc, char* argv[]) {
    core::StartupTrace::reached(core::StartupTrace::Step::mainEntered);
    host::HostOptions options;
    try {
        options = host::HostOptions::parse(argc, argv, kClient);
    } catch (const std::invalid_argument& error) {
        std::cerr << "vexlin: " << error.what() << "\n" << host::HostOptions::usage("vexlin", kClient);
        return host::HostOptions::kUsageExitCode;
    }
    core::StartupTrace::enable(options.traceStartup());
    options.applyScreen();
    if (options.help()) {
        std::cout << host::HostOptions::usage("vexlin", kClient);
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
    core::StartupTrace::reached(core::StartupTrace::Step::settingsRead);

    // Claim the main loop before anything else can touch it.
    core::RunLoop::main().drain();
    core::Log::info("app", "vexlin started");
    // Outside sign-in runs in the system browser, as an installed app's does.
    sdk::SocialShare::install(std::make_shared<sdk::LoopbackOAuthSignIn>(
        [](const std::string& url) { return ui::Application::shared().openURL(url); }));

    // No real-time engine runs on this desktop: the live room plays what the
    // stand-in's room service (a local test broker) says, or fails to log in.
    sdk::RealtimeEngineStandIn::installRoomService(PXMServiceSettings::shared().realtimeRoomStandIn());
    // Nor a customer-chat service: the chat is the broker's chat page, in the
    // in-app browser, or there is no live chat.
    sdk::LiveChatStandIn::installChatPage(PXMServiceSettings::shared().liveChatPage(),
                                          PXMLiveConversationManager::openChatPage);

    // The application's objects outlive the loop's last turns below.
    SceneDelegate scene;
    host::ApplicationSurface surface;
    std::shared_ptr<AppDelegate> appDelegate;
    const int status = runClient(options, scene, surface, appDelegate);
    // Secrets written at the end (a sign-out just made) still reach the
    // keychain; the next start reads them.
    core::Keychain::shared().finishWrites();
    return status;
}

namespace {

int runClient(const host::HostOptions& options, SceneDelegate& scene, host::ApplicationSurface& surface,
              std::shared_ptr<AppDelegate>& appDelegate) {
    // This client runs on a desktop, typed on a keyboard of its own: no keys
    // are drawn over the screen (a window asks its display again).
    ui::Keyboard::setHasOnScreenKeys(false);

#ifdef VEXLIN_DEVELOPER_CLIENT
    // A journey starts the application itself, at its launchApp step.
    if (options.flow()) {
        PXMDeveloperFlowApp app([&scene, &appDelegate](std::function<void()> started) {
            appDelegate = startApplication(scene, std::nullopt, std::move(started));
        });
        return app.runJourney(surface, *options.flow(), options.flowOutput());
    }
#endif
    bool windowed = !options.headless();
#ifdef VEXLIN_DEVELOPER_CLIENT
    windowed = windowed && !options.hierarchy();
#endif
    // Only a run that will show a window opens the display, and loads the
    // window's libraries.
    windowed = windowed && host::WindowModule::canOpenDisplay();
    // The window opens first: the application asks the desktop at start
    // whether notifications can show.
    std::unique_ptr<host::WindowHost> window;
    if (windowed) {
        window = host::WindowModule::makeHost(surface);
        window->open();
    }
#ifdef VEXLIN_DEVELOPER_CLIENT
    // After the window has asked the desktop, so that these answers hold.
    PXMDeveloperAnswers::answerFromEnvironment();
#endif
    appDelegate = startApplication(scene, options.openURL(), nullptr);

#ifdef VEXLIN_DEVELOPER_CLIENT
    // The view tree is printed from a headless run, once it has settled.
    if (options.hierarchy()) {
        const int status = host::HeadlessHost(surface).run(options.screenshot());
        std::cout << host::ViewHierarchy::of(surface).dump(2) << "\n";
        return status;
    }
#endif
    if (window) {
        if (options.screenshot()) {
            window->writeScreenshotWhenSettled(*options.screenshot(), host::HeadlessHost::kSettleTimeoutMs);
        }
        return window->run();
    }
    const auto end = options.exitWhenSettled() ? host::HeadlessHost::End::whenSettled
                                               : host::HeadlessHost::End::whenSignalled;
    return host::HeadlessHost(surface).run(options.screenshot(), end);
}

}  // namespace
