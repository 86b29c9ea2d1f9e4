#pragma once

#include "ui/graphics/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

// What the command line asks of vexlin:
//
//   vexlin [--headless [--exit-when-settled]] [--screenshot FILE] [--open URL] [--trace-startup]
//          [--screen WIDTHxHEIGHT] [--help]
//
// The developer client also takes --flow FILE (run a journey; headless
// unless it shows web pages),
// --flow-output DIR (where its screenshots go) and --hierarchy (print the
// screen's view tree as JSON once start-up has settled); parse accepts
// them only when asked for the developer's options.
//
// Values may also follow an equals sign (--open=URL). Anything else, a
// missing value or an option given twice is an error: parse throws
// std::invalid_argument with a message that names the offending argument.
class HostOptions {
public:
    // The exit status for a command line that cannot be understood.
    static constexpr int kUsageExitCode = 2;

    // Reads the arguments after the program's name.
    enum class Client { shipping, developer };

    static HostOptions parse(const std::vector<std::string>& arguments, Client client = Client::shipping);
    static HostOptions parse(int argc, const char* const argv[], Client client = Client::shipping);
    // The help text, naming the program as it was started.
    static std::string usage(const std::string& program, Client client = Client::shipping);

    // Runs without a window even where a display exists.
    bool headless() const { return headless_; }
    // A headless run without a screenshot ends once start-up has settled,
    // rather than when it is signalled.
    bool exitWhenSettled() const { return exitWhenSettled_; }
    // Where to write a PNG of the screen once start-up has settled.
    const std::optional<std::filesystem::path>& screenshot() const { return screenshot_; }
    // A link to open as a deep link once started.
    const std::optional<std::string>& openURL() const { return openURL_; }
    bool help() const { return help_; }
    // Prints the steps of start-up as they are reached (StartupTrace).
    bool traceStartup() const { return traceStartup_; }
    // The phone to run as, in portrait points ("414x736"), instead of the
    // default one; see applyScreen.
    const std::optional<ui::Size>& screen() const { return screen_; }
    // Makes the main screen that phone: a phone whose longer side is less
    // than twice the shorter has a 20-point status bar and no home
    // indicator, a longer one the default phone's insets.
    void applyScreen() const;

    // The developer client's: a journey to run, the folder for what it
    // writes, and whether to print the view tree.
    const std::optional<std::filesystem::path>& flow() const { return flow_; }
    const std::optional<std::filesystem::path>& flowOutput() const { return flowOutput_; }
    bool hierarchy() const { return hierarchy_; }

private:
    bool headless_ = false;
    bool exitWhenSettled_ = false;
    std::optional<std::filesystem::path> screenshot_;
    std::optional<std::string> openURL_;
    bool help_ = false;
    bool traceStartup_ = false;
    std::optional<ui::Size> screen_;
    std::optional<std::filesystem::path> flow_;
    std::optional<std::filesystem::path> flowOutput_;
    bool hierarchy_ = false;
};

}  // namespace host
