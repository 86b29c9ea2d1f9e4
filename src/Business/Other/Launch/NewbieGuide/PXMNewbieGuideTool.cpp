/*
 * Supplies the measures and pictures the guides are laid out with. Style and scale are worked out
 * from the main screen's two sides, and value2208 picks one of two numbers by the style. Loading
 * screenshots reads numbered files in order and reports each gap through a logger that remembers
 * names.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"

#include "core/Log.h"
#include "core/Paths.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>

namespace {

constexpr double kGuideDesignWidth = 414;
constexpr double kGuide2208MinimumRatio = 0.5;

// The screenshot's bytes, or none when the file cannot be read.
std::vector<uint8_t> readGuideScreenshot(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // An empty result is the failure signal; screenshots treats an empty file the same way.
    if (!stream) return {};
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void logMissingGuideScreenshotOnce(const std::string& name) {
    // The set lasts for the whole run and is shared by all calls, so the lock covers both the
    // lookup and the log line.
    static std::mutex mutex;
    static std::set<std::string> logged;
    const std::lock_guard lock(mutex);
    if (logged.insert(name).second) core::Log::warning("NewbieGuide", "screenshot " + name + " is missing; its page shows black");
}

}  // namespace

bool PXMNewbieGuideTool::is2208Style() {
    const ui::Screen& screen = ui::Screen::main();
    // 414 by 736 gives 0.5625 and is the 2208 style; 414 by 896 gives about 0.462 and is not.
    // Exactly half falls to the 2688 style.
    return screen.shorterSide() / screen.longerSide() > kGuide2208MinimumRatio;
}

// A shorter side of 414 gives 1, and 375 gives about 0.906.
double PXMNewbieGuideTool::scale() { return ui::Screen::main().shorterSide() / kGuideDesignWidth; }

double PXMNewbieGuideTool::value2208(double value2208, double value2688) {
    return is2208Style() ? value2208 : value2688;
}

double PXMNewbieGuideTool::statusBarHeight() {
    if (const auto window = ui::Application::shared().keyWindow()) return window->safeAreaInsets().top;
    return ui::Screen::main().safeAreaInsets().top;
}

std::vector<ui::ImagePtr> PXMNewbieGuideTool::screenshots(const std::string& prefix, int count) {
    std::vector<ui::ImagePtr> images;
    for (int page = 1; page <= count; ++page) {
        // File numbers start at 1 while the list starts at 0, so file 1 lands at index 0.
        const std::string name = prefix + std::to_string(page) + ".jpg";
        const auto bytes = readGuideScreenshot(core::Paths::resource(std::filesystem::path("images") / name));
        ui::ImagePtr image = bytes.empty() ? nullptr : ui::Image::fromData(bytes, ui::Screen::main().scale());
        if (!image) logMissingGuideScreenshotOnce(name);
        // An empty entry is pushed too, which keeps the positions: if file 2 of 4 is missing, file
        // 3 still sits at index 2 beside its own overlay.
        images.push_back(std::move(image));
    }
    return images;
}
