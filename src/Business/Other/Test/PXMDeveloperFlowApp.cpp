#include "Business/Other/Test/PXMDeveloperFlowApp.h"

#include "AppDelegate.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewNewbieGuideViewController.h"
#include "Business/Other/Test/PXMDeveloperBrowser.h"
#include "Business/Other/Test/PXMDeveloperSignIn.h"
#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMLocalized.h"
#include "core/Keychain.h"
#include "core/MemoryKeychainBackend.h"
#include "core/Paths.h"
#include "core/UserNotificationCenter.h"
#include "host/WindowHost.h"
#include "host/WindowModule.h"
#include "host/flow/FlowFile.h"
#include "host/flow/FlowRunner.h"
#include "ui/graphics/Image.h"
#include "ui/kit/AudioSession.h"
#include "ui/kit/PhotoPicker.h"
#include "ui/kit/ScriptedPhotoChooser.h"
#include "ui/window/Application.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Empties the application's own folder of each XDG folder, keeping the folder.
void clearDeveloperFlowState() {
    for (const auto& folder : {core::Paths::configDir(), core::Paths::cacheDir(), core::Paths::dataDir()}) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            std::filesystem::remove_all(entry.path(), error);
        }
    }
}

core::NotificationAuthorizationStatus developerFlowStatus(host::FlowLaunch::Notifications answer) {
    switch (answer) {
    case host::FlowLaunch::Notifications::allow: return core::NotificationAuthorizationStatus::Authorized;
    case host::FlowLaunch::Notifications::deny: return core::NotificationAuthorizationStatus::Denied;
    case host::FlowLaunch::Notifications::unset: return core::NotificationAuthorizationStatus::NotDetermined;
    }
    return core::NotificationAuthorizationStatus::NotDetermined;
}

// The picture in file, or none (said on the error stream) when it cannot be read.
ui::ImagePtr developerFlowPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = bytes.empty() ? nullptr : ui::Image::fromData(bytes);
    if (!picture) std::cerr << "vexlin: cannot read the picture " << file.string() << "\n";
    return picture;
}

// Why the journey's launchApp cannot start the client in its language, or
// nothing when it names none or one the client has.
std::optional<std::string> developerFlowLanguageFault(const host::FlowFile& file) {
    const host::FlowStep& launch = file.steps().front();
    if (!launch.launch.language) return std::nullopt;
    const auto languages = PXMLocalized::languages();
    const bool known = std::any_of(languages.begin(), languages.end(), [&](const PXMLocalized::Language& language) {
        return language.code == *launch.launch.language;
    });
    if (known) return std::nullopt;
    std::string codes;
    for (const auto& language : languages) codes += (codes.empty() ? "" : ", ") + language.code;
    return launch.file.string() + ":" + std::to_string(launch.line) + ": the client has no language \"" +
           *launch.launch.language + "\" (it has " + codes + ")";
}

}  // namespace

PXMDeveloperFlowApp::PXMDeveloperFlowApp(Start start) : start_(std::move(start)) {}

PXMDeveloperFlowApp::~PXMDeveloperFlowApp() = default;

int PXMDeveloperFlowApp::runJourney(host::HostSurface& surface, const std::filesystem::path& journey,
                                    const std::optional<std::filesystem::path>& outputFolder) {
    std::optional<host::FlowFile> file;
    try {
        file = host::FlowFile::read(journey);
    } catch (const std::invalid_argument& error) {
        std::cerr << "vexlin: " << error.what() << "\n";
        return host::FlowRunner::kFailed;
    }
    if (const auto fault = developerFlowLanguageFault(*file)) {
        std::cerr << "vexlin: " << *fault << "\n";
        return host::FlowRunner::kFailed;
    }
    core::Keychain::setShared(std::make_shared<core::Keychain>(std::make_unique<core::MemoryKeychainBackend>()));
    const auto folder =
        outputFolder.value_or(std::filesystem::temp_directory_path() / ("vexlin-flow-" + file->name()));
    surface_ = &surface;
    return host::FlowRunner(surface, *this, folder, std::cout).run(*file);
}

std::optional<std::string> PXMDeveloperFlowApp::launch(const host::FlowLaunch& launch) {
    // The window opens first, as main() opens it before start-up, so that
    // the journey's own stand-ins below take the place of the desktop's.
    if (launch.webPages) {
        window_ = host::WindowModule::makeHost(*surface_);
        if (!window_ || !window_->open()) {
            return std::string("the journey shows web pages, which need a window, and no display can be opened "
                               "(run it under xvfb-run, as scripts/flows does)");
        }
    }
    if (launch.clearState) clearDeveloperFlowState();
    if (!launch.freshGuides) PXMNewNewbieGuideViewController::markSeen();
    // Chosen as on the language screen, so start-up applies it as the stored choice.
    if (launch.language) PXMLocalized::sharedInstance().setLanguage(*launch.language);
    if (launch.notifications) {
        const auto status = developerFlowStatus(*launch.notifications);
        auto& center = core::UserNotificationCenter::current();
        center.setAuthorizationStatus(status);
        // Asked later, the question gets the same answer; unset leaves the
        // platform's own answer.
        if (status != core::NotificationAuthorizationStatus::NotDetermined) center.setAuthorizationAnswer(status);
    }
    if (launch.microphoneAllowed) {
        kit::AudioSession::shared().setRecordPermission(*launch.microphoneAllowed ? kit::RecordPermission::granted
                                                                                  : kit::RecordPermission::denied);
    }
    if (launch.photoLibrary) {
        // The picture goes the way a chosen file does on the desktop.
        if (developerFlowPicture(*launch.photoLibrary)) {
            kit::PhotoPicker::shared().setChooser(std::make_shared<kit::ScriptedPhotoChooser>(*launch.photoLibrary));
        }
    }
    // Pages for the browser, an outside provider's sign-in among them, load as a browser loads them.
    ui::Application::shared().setURLOpener(&PXMDeveloperBrowser::open);
    // The journey alone decides who is signed in at start.
    if (launch.signIn) {
        setenv(PXMDeveloperSignIn::kEnvironmentName, launch.signIn->c_str(), 1);
    } else {
        unsetenv(PXMDeveloperSignIn::kEnvironmentName);
    }
    start_([this] { launched_ = true; });
    return std::nullopt;
}

void PXMDeveloperFlowApp::openLink(const std::string& url) {
    if (const auto appDelegate = AppDelegate::shared()) appDelegate->handleWithURLString(url);
}

std::optional<std::string> PXMDeveloperFlowApp::brokerAddress() const {
    const std::string& address = PXMDeploymentSettings::shared().frontDomain();
    if (address.empty()) return std::nullopt;
    return address;
}
