#pragma once

#include "host/flow/FlowApp.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace host {
class WindowHost;
class HostSurface;
}

// Developer builds only: runs a journey (vexlin_dev --headless --flow FILE)
// against the application as it starts. The journey's launchApp empties
// the application's config, cache and data folders when it asks for a
// clear state, answers the user-notification stand-in as its permissions
// say, gives the photo picker stand-in the picture of its photoLibrary to
// pick whenever a picker shows, chooses its language as the language screen
// does (a code the client lacks is refused before anything runs), signs in with the developer sign-in (PXMDeveloperSignIn) as signIn
// says and no one otherwise, and then starts the application as main()
// does. A journey that shows web pages runs in a window with the real web
// engine (on the display it finds, a virtual one under scripts/flows), as
// the client runs on a desktop. Links open through AppDelegate::handleWithURLString, as deep links
// do. A journey's secrets stay in memory (an in-memory keychain): journeys
// running side by side never share a session, and none outlives its run.
class PXMDeveloperFlowApp final : public host::FlowApp {
public:
    // Starts the application; started runs once its first screen is up and
    // the developer sign-in (if any) has answered.
    using Start = std::function<void(std::function<void()> started)>;

    explicit PXMDeveloperFlowApp(Start start);
    ~PXMDeveloperFlowApp() override;

    // Reads and runs the journey; answers the exit status (0 when every
    // step held, 1 otherwise, also for a journey that cannot be read).
    // Screenshots go to outputFolder, else to a folder named after the
    // journey in the system's temporary folder.
    int runJourney(host::HostSurface& surface, const std::filesystem::path& journey,
                   const std::optional<std::filesystem::path>& outputFolder);

    // host::FlowApp overrides:
    std::optional<std::string> launch(const host::FlowLaunch& launch) override;
    bool hasLaunched() const override { return launched_; }
    void openLink(const std::string& url) override;
    // The settings' API base (frontDomain), where the journey's test broker listens.
    std::optional<std::string> brokerAddress() const override;

private:
    Start start_;
    bool launched_ = false;
    host::HostSurface* surface_ = nullptr;
    // The window of a journey that shows web pages.
    std::unique_ptr<host::WindowHost> window_;
};
