/*
 * Feeds argument lists to the host's option parser and checks the options read or the exact
 * message of the std::invalid_argument thrown. Most tests walk a table and put the arguments in
 * the failure trace, so a failing row names itself. Parsing gives back an options object; the main
 * screen is checked only after applyScreen is called on it.
 */
#include "host/HostOptions.h"

#include "ui/window/Screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct AcceptedCase {
    std::vector<std::string> arguments;
    bool headless;
    std::optional<std::string> screenshot;
    std::optional<std::string> openURL;
    bool help;
    // The last two fields have defaults so that rows about other options can leave them out.
    bool exitWhenSettled = false;
    bool traceStartup = false;
};

TEST(HostOptionsTest, ReadsEveryOptionInEitherSpelling) {
    const std::vector<AcceptedCase> cases = {
        {{}, false, std::nullopt, std::nullopt, false},
        {{"--headless"}, true, std::nullopt, std::nullopt, false},
        {{"--headless", "--screenshot", "/tmp/x.png"}, true, "/tmp/x.png", std::nullopt, false},
        {{"--screenshot=/tmp/a b.png", "--headless"}, true, "/tmp/a b.png", std::nullopt, false},
        {{"--open", "vexlin://qzr/app/login?a=1&b=2"}, false, std::nullopt, "vexlin://qzr/app/login?a=1&b=2", false},
        // Only the first "=" separates: the value keeps the rest.
        {{"--open=https://example.com/?q=a=b"}, false, std::nullopt, "https://example.com/?q=a=b", false},
        {{"--help"}, false, std::nullopt, std::nullopt, true},
        {{"-h", "--headless"}, true, std::nullopt, std::nullopt, true},
        {{"--exit-when-settled", "--headless"}, true, std::nullopt, std::nullopt, false, true},
        {{"--headless", "--exit-when-settled", "--trace-startup"}, true, std::nullopt, std::nullopt, false, true, true},
        {{"--trace-startup"}, false, std::nullopt, std::nullopt, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto options = host::HostOptions::parse(c.arguments);
        EXPECT_EQ(options.headless(), c.headless);
        // The path is turned into a string only when there is one, so an absent screenshot
        // compares as nullopt and is never dereferenced.
        EXPECT_EQ(options.screenshot() ? std::optional(options.screenshot()->string()) : std::nullopt, c.screenshot);
        EXPECT_EQ(options.openURL(), c.openURL);
        EXPECT_EQ(options.help(), c.help);
        EXPECT_EQ(options.exitWhenSettled(), c.exitWhenSettled);
        EXPECT_EQ(options.traceStartup(), c.traceStartup);
    }
}

// A word with a leading dash is reported as an unknown option, any other stray word as an
// unexpected argument. Repeating an option is refused whether the values differ or not. A screen
// size needs two positive numbers with nothing after them: 414x0, x736 and 414x736px all fail, and
// the message quotes the value as given.
TEST(HostOptionsTest, RefusesWhatItCannotUnderstandNamingTheArgument) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"-x"}, "unknown option -x"},
        {{"screen.png"}, "unexpected argument screen.png"},
        {{"--screenshot"}, "option --screenshot needs a value"},
        {{"--screenshot="}, "option --screenshot needs a value"},
        // An option where the value should be means the value was left out,
        // rather than a file named "--headless".
        {{"--screenshot", "--headless"}, "option --screenshot needs a value"},
        {{"--open"}, "option --open needs a value"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--open", "a://x", "--open", "b://y"}, "option --open is given more than once"},
        {{"--headless", "--headless"}, "option --headless is given more than once"},
        // Only a run without a window ends by itself.
        {{"--exit-when-settled"}, "option --exit-when-settled needs --headless"},
        {{"--headless", "--exit-when-settled=1"}, "option --exit-when-settled takes no value"},
        {{"--trace-startup", "--trace-startup"}, "option --trace-startup is given more than once"},
        {{"--screen", "414"}, "option --screen takes WIDTHxHEIGHT in points, such as 414x736, not 414"},
        {{"--screen=414x0"}, "option --screen takes WIDTHxHEIGHT in points, such as 414x736, not 414x0"},
        {{"--screen", "x736"}, "option --screen takes WIDTHxHEIGHT in points, such as 414x736, not x736"},
        {{"--screen", "414x736px"}, "option --screen takes WIDTHxHEIGHT in points, such as 414x736, not 414x736px"},
        {{"--screen", "414x736", "--screen", "375x667"}, "option --screen is given more than once"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        try {
            host::HostOptions::parse(arguments);
            // Reached only when parse returns normally, so an argument list that is wrongly
            // accepted fails the test instead of passing unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            // The message is a std::string, so this compares the text and not two pointers.
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(HostOptionsTest, OnlyTheDeveloperClientTakesJourneysAndTheViewTree) {
    using Client = host::HostOptions::Client;
    // One value follows its option as a separate argument and the other is joined by "=", so both
    // spellings are covered for the developer options too.
    const auto developer = host::HostOptions::parse(
        {"--headless", "--flow", "flows/sign-in.yaml", "--flow-output=out"}, Client::developer);
    EXPECT_EQ(developer.flow()->string(), "flows/sign-in.yaml");
    EXPECT_EQ(developer.flowOutput()->string(), "out");
    EXPECT_TRUE(host::HostOptions::parse({"--hierarchy", "--open", "a://b"}, Client::developer).hierarchy());

    // These are parsed without naming a client. The default one answers as it does for a name that
    // does not exist, such as --fullscreen.
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--flow", "a.yaml"}, "unknown option --flow"},
        {{"--hierarchy"}, "unknown option --hierarchy"},
        {{"--flow-output", "out"}, "unknown option --flow-output"},
    };
    for (const auto& [arguments, message] : refused) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        // EXPECT_THROW checks only the exception's type, so the inner try compares the message and
        // then throws the same exception on. Without that rethrow the outer check would see no
        // exception and fail.
        EXPECT_THROW(
            {
                try {
                    host::HostOptions::parse(arguments);
                } catch (const std::invalid_argument& error) {
                    EXPECT_EQ(error.what(), message);
                    throw;
                }
            },
            std::invalid_argument);
    }
    // Knowing the options is not enough: the developer client also refuses an output folder
    // without a journey, and a journey given together with a link to open.
    EXPECT_THROW(host::HostOptions::parse({"--flow-output", "out"}, Client::developer), std::invalid_argument);
    EXPECT_THROW(host::HostOptions::parse({"--flow", "a.yaml", "--open", "a://b"}, Client::developer),
                 std::invalid_argument);
    // Looking for the bare prefix also rules out --flow-output in the default client's help.
    EXPECT_EQ(host::HostOptions::usage("vexlin").find("--flow"), std::string::npos);
    // The word FILE is part of the search because --flow-output alone would match the shorter
    // text.
    EXPECT_NE(host::HostOptions::usage("vexlin_dev", Client::developer).find("--flow FILE"), std::string::npos);
}

// A phone less than twice as long as wide has a 20-point status bar and no
// home indicator; a longer one the default phone's insets.
TEST(HostOptionsTest, TheScreenOptionMakesTheMainScreenThatPhone) {
    struct Case {
        const char* value;
        ui::Size size;
        ui::EdgeInsets insets;
    };
    // The height divided by the width decides: 736 / 414 is about 1.78 and gets the classic status
    // bar, 896 / 414 is about 2.16 and gets the default insets. 640 / 320 is exactly 2 and pins
    // the boundary, which belongs to the longer phones.
    const Case cases[] = {
        {"414x736", {414, 736}, {ui::Screen::kClassicStatusBarHeight, 0, 0, 0}},
        {"414x896", {414, 896}, ui::Screen::kDefaultSafeAreaInsets},
        {"320x640", {320, 640}, ui::Screen::kDefaultSafeAreaInsets},
    };
    for (const Case& c : cases) {
        const auto options = host::HostOptions::parse({"--screen", c.value});
        ASSERT_EQ(options.screen(), c.size) << c.value;
        // The main screen is shared by the process, so each case overwrites the size and insets
        // left by the one before.
        options.applyScreen();
        EXPECT_EQ(ui::Screen::main().portraitSize(), c.size) << c.value;
        EXPECT_EQ(ui::Screen::main().portraitSafeAreaInsets(), c.insets) << c.value;
    }
    // The last case left the screen at 320x640. It is put back first, so that the check below
    // shows that applying options without --screen leaves the default alone.
    ui::Screen::main().restoreDefaults();
    host::HostOptions::parse({"--headless"}).applyScreen();
    EXPECT_EQ(ui::Screen::main().portraitSize(), ui::Screen::kDefaultSize) << "no option leaves the default phone";
}

TEST(HostOptionsTest, ReadsArgvAfterTheProgramName) {
    const char* argv[] = {"vexlin", "--headless", "--screenshot", "out.png"};
    // The count of 4 includes the program name, which has to be skipped: read as an argument,
    // "vexlin" would be a stray word like "screen.png" above. The array has no closing null, so
    // the count alone marks its end.
    const auto options = host::HostOptions::parse(4, argv);
    EXPECT_TRUE(options.headless());
    EXPECT_EQ(options.screenshot()->string(), "out.png");
}

}  // namespace
