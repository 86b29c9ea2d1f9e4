#pragma once

#include "BuildPaths.h"
#include "support/DeclinedNotificationReminder.h"
#include "support/LocalBrokerSettings.h"
#include "support/LoopbackAddress.h"
#include "support/TemporaryFolder.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"

#include <cmath>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// Runs the built client with its own settings folders and reads what it
// writes; counts pixels in the tab bar's slots of a screenshot.
namespace headless {

// The phone's screen in points and its scale, as the headless host draws it.
constexpr int kScale = 3;
constexpr double kScreenHeight = 812;
constexpr double kBottomInset = 34;
constexpr double kTabBarHeight = 49;
constexpr int kTabs = 5;

inline ui::ImagePtr readPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ui::Image::fromData(bytes);
}

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Settings in folder that point the client at a local test broker on a
// port of its own, so that runs side by side never meet; the broker's
// address, "127.0.0.1:PORT".
inline std::string writeLocalBrokerSettings(const TemporaryFolder& folder) {
    return ::writeLocalBrokerSettings(folder.path() / "settings.json", unusedLoopbackPort());
}

// The environment that gives the client folder's settings and its own
// settings folders, written when missing.
inline std::string clientEnvironment(const TemporaryFolder& folder) {
    if (!std::filesystem::exists(folder.path() / "config" / "vexlin" / "defaults.json")) {
        writeDeclinedNotificationReminder(folder.path() / "config");
    }
    if (!std::filesystem::exists(folder.path() / "settings.json")) writeLocalBrokerSettings(folder);
    return "VEXLIN_SETTINGS='" + (folder.path() / "settings.json").string() + "' XDG_CONFIG_HOME='" +
           (folder.path() / "config").string() + "' XDG_DATA_HOME='" + (folder.path() / "data").string() +
           "' XDG_CACHE_HOME='" + (folder.path() / "cache").string() + "' ";
}

// The shell command that runs client (quoted as a shell would need it) with
// arguments beside the local test broker of folder's settings, its output
// going to out.txt in folder. Against a broker, Home loads and the start-up
// settles instead of waiting out its time limit on skeleton rows.
inline std::string clientCommand(const TemporaryFolder& folder, const std::string& arguments,
                                 const std::string& client = "'" VEXLIN_EXECUTABLE "'") {
    return clientEnvironment(folder) + "bash '" VEXLIN_SOURCE_DIR "/scripts/with-test-broker' '" VEXLIN_TEST_BROKER
           "' " + client + " " + arguments + " > '" + (folder.path() / "out.txt").string() + "' 2>&1";
}

// Runs the client to its end; answers its exit status.
inline int runClient(const TemporaryFolder& folder, const std::string& arguments) {
    const int status = std::system(clientCommand(folder, arguments).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A client started beside its broker: run is the process to wait for, whose
// exit status is the client's; the client's own process is the one to signal.
struct StartedClient {
    pid_t run = -1;
    std::filesystem::path pidFile;
    // The client's process id once it has started, else 0.
    pid_t client() const {
        std::ifstream in(pidFile);
        pid_t pid = 0;
        return in >> pid ? pid : 0;
    }
};

// Starts the client, for the caller to signal and wait for.
inline StartedClient startClient(const TemporaryFolder& folder, const std::string& arguments) {
    StartedClient started{-1, folder.path() / "client.pid"};
    std::filesystem::remove(started.pidFile);
    // The shell writes its own process id, then becomes the client.
    const std::string client = "sh -c 'echo $$ > \"$0\" && exec \"$@\"' '" + started.pidFile.string() + "' '" +
                               VEXLIN_EXECUTABLE "'";
    const std::string command = clientCommand(folder, arguments, client);
    started.run = fork();
    if (started.run == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return started;
}

// A headless run that writes a screenshot, with more arguments after.
inline int runClientForScreenshot(const TemporaryFolder& folder, const std::filesystem::path& screenshot,
                                  const std::string& more = "") {
    return runClient(folder, "--headless --screenshot '" + screenshot.string() + "' " + more);
}

inline bool isSelectionRed(const ui::Color& color) { return color.red > 0.7 && color.green < 0.4 && color.blue < 0.4; }

inline bool isTabGrey(const ui::Color& color) {
    return color.red < 0.8 && color.red > 0.45 && std::abs(color.red - color.blue) < 0.15;
}

// Counts the pixels of one tab's slot in the tab bar that match.
template <typename Match>
int countInTab(const ui::Image& image, int tab, Match match) {
    const int width = static_cast<int>(image.pixelWidth());
    const int top = static_cast<int>((kScreenHeight - kBottomInset - kTabBarHeight) * kScale) + 2;
    const int bottom = static_cast<int>((kScreenHeight - kBottomInset) * kScale);
    const int left = width * tab / kTabs;
    const int right = width * (tab + 1) / kTabs;
    int count = 0;
    for (int y = top; y < bottom; y += 2) {
        for (int x = left; x < right; x += 2) {
            const auto color = image.colorAtPixel(x, y);
            count += color && match(*color) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace headless
