// vexlin_test_broker: the local test broker as a program of its own, so that
// the client can be tried against it. It listens on the port of "frontDomain"
// in the settings file (the last argument, else $VEXLIN_SETTINGS, else the
// bundle's settings.json, as the client chooses) and deciphers with that
// file's key table, until it is stopped with Ctrl-C or SIGTERM.
//
// With --loopback-port it only prints the port it would listen on, or ends
// with kElsewhere when the settings name a broker elsewhere: the run command
// asks this before it starts the broker, so that both read the settings alike.
// With --unused-loopback-port it only prints a loopback port that nothing
// listens on, as the tests pick one for a broker of their own.
//
// Environment variables shape what it serves; see the functions that read
// them below (the feed's pace: VEXLIN_BROKER_QUOTES_PER_SECOND). A journey
// makes a path fail or answer late, and answer again, through PUT /test/answer
// (TestBrokerAnswerScript).
#include "support/LoopbackAddress.h"
#include "support/TestBroker.h"
#include "support/TestBrokerAnswerScript.h"
#include "support/TestBrokerSettings.h"
#include "support/TestBrokerVideoClip.h"

#include "Info/PXMDeploymentSettings.h"

#include "core/RunLoop.h"

#include <glib-unix.h>
#include <glib.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

constexpr int kUsageExitCode = 2;
// The settings name a broker that is not on this machine's loopback.
constexpr int kElsewhere = 3;
constexpr const char* kLatestVersionVariable = "VEXLIN_TEST_BROKER_LATEST_VERSION";
constexpr const char* kLimitedOfferVariable = "VEXLIN_TEST_BROKER_LIMITED_OFFER";
constexpr const char* kOwnAccountRegionVariable = "VEXLIN_TEST_BROKER_REGION";
constexpr const char* kQuotesPerSecondVariable = "VEXLIN_BROKER_QUOTES_PER_SECOND";
constexpr const char* kSwingVariable = "VEXLIN_TEST_BROKER_SWING";
constexpr const char* kMalformedShareVariable = "VEXLIN_BROKER_MALFORMED_QUOTE_SHARE";
constexpr long kMostQuotesPerSecond = 1'000'000;

struct Arguments {
    bool loopbackPortOnly = false;
    bool unusedPortOnly = false;
    std::optional<std::filesystem::path> settings;
};

void printUsage(std::FILE* stream) {
    std::fprintf(stream,
                 "Usage: vexlin_test_broker [--loopback-port | --unused-loopback-port] [SETTINGS]\n"
                 "\n"
                 "  SETTINGS         the settings file (default: $VEXLIN_SETTINGS, else the bundle's settings.json)\n"
                 "  --loopback-port  print the port the broker would listen on and end; status %d when the\n"
                 "                   settings name a broker that is not on loopback\n"
                 "  --unused-loopback-port  print a loopback port that nothing listens on and end\n"
                 "  -h, --help       show this help\n",
                 kElsewhere);
}

// Nullopt, with the argument named, when the arguments cannot be understood.
std::optional<Arguments> parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--loopback-port" && !arguments.loopbackPortOnly) {
            arguments.loopbackPortOnly = true;
        } else if (argument == "--unused-loopback-port" && !arguments.unusedPortOnly) {
            arguments.unusedPortOnly = true;
        } else if (!argument.starts_with("-") && !arguments.settings) {
            arguments.settings = argument;
        } else {
            std::fprintf(stderr, "vexlin_test_broker: unexpected argument %s\n", argument.c_str());
            return std::nullopt;
        }
    }
    return arguments;
}

// With VEXLIN_TEST_BROKER_LATEST_VERSION set, the version record offers that
// version as the latest (the oldest supported stays 1.0.0), so that a run
// shows the client's version-update alert.
void offerLatestVersion(TestBroker& broker) {
    const char* latest = std::getenv(kLatestVersionVariable);
    if (!latest || !*latest) return;
    broker.on("GET", "/front/common/update", [&broker, version = std::string(latest)](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success",
                                    {{"currentVersion", version},
                                     {"minVersion", "1.0.0"},
                                     {"info", "Faster quotes\nBug fixes"},
                                     {"url", broker.url("/download")}});
    });
    std::printf("offering version %s as the latest\n", latest);
}

// With VEXLIN_TEST_BROKER_LIMITED_OFFER set (to anything but ""), the deposit
// offer is the limited-time one instead of the first-deposit one.
void offerLimitedTimeDeposit(TestBroker& broker) {
    const char* limited = std::getenv(kLimitedOfferVariable);
    if (!limited || !*limited) return;
    broker.depositOffer().setLimitedTime(true);
    std::printf("offering the limited-time deposit offer\n");
}

// With VEXLIN_TEST_BROKER_REGION set (a region code such as "BR"), the
// sample user lives in that region and holds a sample own withdrawal
// account, so that a run shows that region's withdrawal account screens.
void placeSampleUser(TestBroker& broker) {
    const char* region = std::getenv(kOwnAccountRegionVariable);
    if (!region || !*region) return;
    broker.ownAccount().seedSample(TestBrokerUsers::kSampleUserId, region);
    std::printf("sample user in region %s with a withdrawal account\n", region);
}

// The whole of text as a number in [lowest, highest]; nullopt otherwise.
std::optional<double> numberIn(const char* text, double lowest, double highest) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno != 0 || !(value >= lowest && value <= highest)) return std::nullopt;
    return value;
}

// With VEXLIN_BROKER_QUOTES_PER_SECOND set (a whole number from 1 on), the
// feed publishes that many quotes a second over its symbols in turn in place
// of its 12; VEXLIN_BROKER_MALFORMED_QUOTE_SHARE (0 to 1, e.g. 0.1) sends that
// share of them cut short, for load runs against a broken feed.
void paceFeed(TestBroker& broker) {
    const char* rate = std::getenv(kQuotesPerSecondVariable);
    const char* share = std::getenv(kMalformedShareVariable);
    const bool rateSet = rate && *rate;
    if (!rateSet && !(share && *share)) return;
    if (!rateSet) throw std::runtime_error(std::string(kMalformedShareVariable) + " needs " + kQuotesPerSecondVariable);
    const std::optional<double> quotes = numberIn(rate, 1, kMostQuotesPerSecond);
    if (!quotes || *quotes != static_cast<double>(static_cast<long>(*quotes))) {
        throw std::runtime_error(std::string(kQuotesPerSecondVariable) + " must be a whole number from 1 to " +
                                 std::to_string(kMostQuotesPerSecond) + ", not \"" + rate + "\"");
    }
    const std::optional<double> malformed = share && *share ? numberIn(share, 0, 1) : 0.0;
    if (!malformed) {
        throw std::runtime_error(std::string(kMalformedShareVariable) + " must be a number from 0 to 1, not \"" +
                                 share + "\"");
    }
    broker.marketFeed().setPace(static_cast<int>(*quotes), *malformed);
    // For load tests in another process: what the feed sent and the bids a
    // symbol had of late ("code", "withinMs").
    broker.on("GET", "/test/feed/recent", [&broker](const TestBrokerRequest& request) {
        const TestMarketFeed& feed = broker.marketFeed();
        const std::string code = request.parameter("code").value_or("");
        return TestBroker::envelope(200, "success",
                                    {{"quotes", feed.pacedQuotes()},
                                     {"malformed", feed.malformedQuotes()},
                                     {"bids", feed.recentBids(code, request.number("withinMs", 500))}});
    });
    std::printf("quote feed: %ld quotes a second, %g of them malformed\n", static_cast<long>(*quotes), *malformed);
}

gboolean quit(gpointer loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

int printLoopbackPort(const std::filesystem::path& file) {
    const auto port = TestBrokerSettings::loopbackPort(file);
    if (!port) return kElsewhere;
    std::printf("%u\n", unsigned{*port});
    return 0;
}

int serve(const std::filesystem::path& file) {
    core::RunLoop::main();
    const TestBrokerSettings settings = TestBrokerSettings::fromFile(file);
    TestBroker broker(settings.keyTable, settings.port);
    broker.trading().scriptSampleBook(std::string("L-") + TestBrokerUsers::kSampleUserId);
    broker.withdrawal().gateway().saveSampleAccount(TestBrokerUsers::kSampleUserId);
    offerLatestVersion(broker);
    offerLimitedTimeDeposit(broker);
    placeSampleUser(broker);
    paceFeed(broker);
    const TestBrokerAnswerScript answerScript(broker);
    // Tried by hand (scripts/run), prices rise and fall against their close.
    if (const char* swing = std::getenv(kSwingVariable); swing && std::string(swing) == "1") {
        broker.marketFeed().setSwingAroundClose(true);
    }
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_unix_signal_add(SIGINT, quit, loop);
    g_unix_signal_add(SIGTERM, quit, loop);
    std::printf("vexlin test broker listening on %s (settings %s)\n", broker.url().c_str(), file.c_str());
    std::printf("sample user: phone %s or e-mail %s, password %s\n", TestBrokerUsers::kSampleMobile,
                TestBrokerUsers::kSampleEmail, TestBrokerUsers::kSamplePassword);
    std::fflush(stdout);
    // The rooms' test video is made now, beside the loop, so that the first
    // player to ask for it seldom waits.
    std::thread clipMaker([] { TestBrokerVideoClip::bytes(); });
    // Stands for the SMS or e-mail that would carry the code.
    broker.users().setCodeObserver([](const std::string& dest, const std::string& code) {
        std::printf("verification code for %s: %s\n", dest.c_str(), code.c_str());
        std::fflush(stdout);
    });
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    clipMaker.join();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool help = argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h");
    if (help) {
        printUsage(stdout);
        return 0;
    }
    const std::optional<Arguments> arguments = parse(argc, argv);
    if (!arguments) {
        printUsage(stderr);
        return kUsageExitCode;
    }
    if (arguments->unusedPortOnly) {
        std::printf("%u\n", unsigned{unusedLoopbackPort()});
        return 0;
    }
    const std::filesystem::path file = arguments->settings.value_or(PXMDeploymentSettings::settingsFile());
    try {
        return arguments->loopbackPortOnly ? printLoopbackPort(file) : serve(file);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexlin_test_broker: %s\n", error.what());
        return 1;
    }
}
