/*
 * Turns the command line into a checked HostOptions, applies the chosen phone to the main screen
 * and writes the help text. The argc/argv form of parse hands over to the vector form, which
 * splits each argument, matches its name in one chain of branches and then checks the options
 * against each other. Errors leave as std::invalid_argument, so a caller gets a complete result or
 * none. Parsing changes no shared state; applyScreen is the separate step that alters
 * ui::Screen::main().
 */
#include "host/HostOptions.h"

#include "ui/window/Screen.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace host {

namespace {

// Splits "--name=value" into its two halves; a plain "--name" has no value.
struct Argument {
    std::string name;
    std::optional<std::string> inlineValue;
};

Argument split(const std::string& argument) {
    // Cuts at the first equals sign, so a value may hold more of them: --open=a=b gives the name
    // --open and the value a=b. An argument without two leading dashes stays whole, so -h=1 is
    // looked up under that full name and refused.
    const auto equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// T is deduced from the slot and from the value, so the two types must match exactly; callers
// therefore turn a string into a path before the call.
template <typename T>
void setOnce(std::optional<T>& slot, const std::string& name, T value) {
    if (slot) throw std::invalid_argument("option " + name + " is given more than once");
    slot = std::move(value);
}

void setOnce(bool& flag, const std::string& name) {
    if (flag) throw std::invalid_argument("option " + name + " is given more than once");
    flag = true;
}

// "414x736": two whole numbers of points from 1 to 4096.
ui::Size parseScreen(const std::string& name, const std::string& value) {
    constexpr int kLargestSide = 4096;
    const auto cross = value.find('x');
    int width = 0;
    int height = 0;
    const auto readSide = [](std::string_view text, int& side) {
        // from_chars skips no blanks and takes no plus sign, and the number must reach the end of
        // the text: 414x736x2 fails on its second half, 736x2. An empty half, a number too large
        // for int, 0 and 4097 are refused as well.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
        return error == std::errc() && end == text.data() + text.size() && side >= 1 && side <= kLargestSide;
    };
    // Without an x the first test already refuses the value, before cross is used as a position.
    if (cross == std::string::npos || !readSide(std::string_view(value).substr(0, cross), width) ||
        !readSide(std::string_view(value).substr(cross + 1), height)) {
        throw std::invalid_argument("option " + name + " takes WIDTHxHEIGHT in points, such as 414x736, not " + value);
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace

HostOptions HostOptions::parse(const std::vector<std::string>& arguments, Client client) {
    HostOptions options;
    // For the shipping client the developer branches never match, so --flow ends in the
    // unknown-option error like a misspelt name.
    const bool developer = client == Client::developer;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Argument argument = split(arguments[i]);
        // The value of an option that takes one: after "=" or the next argument.
        auto value = [&]() -> std::string {
            // Taking the next argument moves the loop's own index on, so that it is not read again
            // as an option: in --screenshot a.png --headless, i goes from 0 to 1 here and the loop
            // goes on at 2. A branch must therefore call this once at most.
            std::string taken;
            if (argument.inlineValue) {
                taken = *argument.inlineValue;
            } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("-")) {
                // An option in the value's place means the value was left out.
                taken = arguments[++i];
            }
            // Covers a value left out and an empty one, as in --open= with nothing after it. A
            // value that starts with a dash has to follow an equals sign, as in
            // --screenshot=-a.png.
            if (taken.empty()) throw std::invalid_argument("option " + argument.name + " needs a value");
            return taken;
        };
        auto noValue = [&] {
            if (argument.inlineValue) throw std::invalid_argument("option " + argument.name + " takes no value");
        };

        if (argument.name == "--headless") {
            noValue();
            setOnce(options.headless_, argument.name);
        } else if (argument.name == "--exit-when-settled") {
            noValue();
            setOnce(options.exitWhenSettled_, argument.name);
        } else if (argument.name == "--trace-startup") {
            noValue();
            setOnce(options.traceStartup_, argument.name);
        } else if (argument.name == "--help" || argument.name == "-h") {
            noValue();
            // Help may be repeated, unlike the other options. It does not end parsing, so a
            // mistake elsewhere on the line still throws.
            options.help_ = true;
        } else if (argument.name == "--screenshot") {
            setOnce(options.screenshot_, argument.name, std::filesystem::path(value()));
        } else if (argument.name == "--screen") {
            setOnce(options.screen_, argument.name, parseScreen(argument.name, value()));
        } else if (argument.name == "--open") {
            setOnce(options.openURL_, argument.name, value());
        } else if (developer && argument.name == "--flow") {
            setOnce(options.flow_, argument.name, std::filesystem::path(value()));
        } else if (developer && argument.name == "--flow-output") {
            setOnce(options.flowOutput_, argument.name, std::filesystem::path(value()));
        } else if (developer && argument.name == "--hierarchy") {
            noValue();
            setOnce(options.hierarchy_, argument.name);
        } else if (argument.name.starts_with("-")) {
            throw std::invalid_argument("unknown option " + argument.name);
        } else {
            // Reached by a word that no option before it took as its value, such as b.png in
            // --screenshot a.png b.png.
            throw std::invalid_argument("unexpected argument " + argument.name);
        }
    }
    // Options that depend on each other are compared only after the loop, so their order on the
    // command line does not matter.
    if (options.exitWhenSettled_ && !options.headless_) {
        throw std::invalid_argument("option --exit-when-settled needs --headless");
    }
    if (options.flowOutput_ && !options.flow_) throw std::invalid_argument("option --flow-output needs --flow");
    // Options not named here, such as --headless and --screen, may still accompany a flow.
    if (options.flow_ && (options.screenshot_ || options.openURL_ || options.hierarchy_)) {
        throw std::invalid_argument("option --flow takes no --screenshot, --open or --hierarchy: the journey says what to do");
    }
    return options;
}

HostOptions HostOptions::parse(int argc, const char* const argv[], Client client) {
    std::vector<std::string> arguments;
    // Starts at 1 because argv[0] is the program's name; with nothing after it the vector stays
    // empty and the defaults are returned.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return parse(arguments, client);
}

void HostOptions::applyScreen() const {
    if (!screen_) return;
    constexpr double kElongated = 2;
    ui::Screen& main = ui::Screen::main();
    main.setPortraitSize(*screen_);
    // The sides are sorted for the comparison only; the size itself was passed on as given, even
    // when it is wider than tall.
    const double shorter = std::min(screen_->width, screen_->height);
    const double longer = std::max(screen_->width, screen_->height);
    // For 414x736, 736 is less than 828, so the classic status bar applies; for 375x812, 812 is
    // not less than 750, so the default insets do. Exactly twice as long, as in 400x800, counts as
    // elongated.
    main.setPortraitSafeAreaInsets(longer < kElongated * shorter
                                       ? ui::EdgeInsets{ui::Screen::kClassicStatusBarHeight, 0, 0, 0}
                                       : ui::Screen::kDefaultSafeAreaInsets);
}

std::string HostOptions::usage(const std::string& program, Client client) {
    std::string text =
        "Usage: " + program +
        " [--headless [--exit-when-settled]] [--screenshot FILE] [--open URL] [--screen WIDTHxHEIGHT] [--trace-startup]";
    // The text is written by hand, so an option added to parse shows up only once it is added to
    // this synopsis and to the list below, under the same client test.
    if (client == Client::developer) text += " [--hierarchy] [--flow FILE [--flow-output DIR]]";
    text +=
        "\n"
        "\n"
        "  --headless         run without a window, even where a display exists, until\n"
        "                     stopped with Ctrl-C or SIGTERM\n"
        "  --exit-when-settled\n"
        "                     with --headless: exit once start-up has settled\n"
        "  --screenshot FILE  write a PNG (a JPEG for a name ending in .jpg) of the screen\n"
        "                     once start-up has settled\n"
        "                     (headless: then exit)\n"
        "  --open URL         open a link once started, as a deep link would\n"
        "  --screen WxH       run as a phone of W x H points in portrait (414x736); a\n"
        "                     phone less than twice as long as wide has a 20-point\n"
        "                     status bar and no home indicator\n"
        "  --trace-startup    print the milliseconds since the process started at each\n"
        "                     step of start-up (also VEXLIN_TRACE_STARTUP=1)\n";
    if (client == Client::developer) {
        text +=
            "  --hierarchy        print the screen's view tree as JSON once start-up has settled\n"
            "                     (headless: then exit)\n"
            "  --flow FILE        run the journey FILE headless (in a window when it shows web\n"
            "                     pages); exit 0 when every step held\n"
            "  --flow-output DIR  where the journey's screenshots and failure report go\n";
    }
    return text + "  -h, --help         show this help\n";
}

}  // namespace host
