#pragma once

#include "BuildPaths.h"
#include "support/DeclinedNotificationReminder.h"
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

// The shell command that runs the client with arguments (quoted as a shell
// would need them) in its own settings folders, its output going to out.txt
// in folder.
inline std::string clientCommand(const TemporaryFolder& folder, const std::string& arguments) {
    if (!std::filesystem::exists(folder.path() / "config" / "vexlin" / "defaults.json")) {
        writeDeclinedNotificationReminder(folder.path() / "config");
    }
    return "XDG_CONFIG_HOME='" + (folder.path() / "config").string() + "' XDG_DATA_HOME='" +
           (folder.path() / "data").string() + "' XDG_CACHE_HOME='" + (folder.path() / "cache").string() +
           "' exec '" VEXLIN_EXECUTABLE "' " + arguments + " > '" + (folder.path() / "out.txt").string() + "' 2>&1";
}

// Runs the client to its end; answers its exit status.
inline int runClient(const TemporaryFolder& folder, const std::string& arguments) {
    const int status = std::system(clientCommand(folder, arguments).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts the client and answers its process id, for the caller to signal and wait for.
inline pid_t startClient(const TemporaryFolder& folder, const std::string& arguments) {
    const std::string command = clientCommand(folder, arguments);
    const pid_t child = fork();
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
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
