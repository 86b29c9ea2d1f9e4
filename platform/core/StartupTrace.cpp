/*
 * Records when each start-up step is first reached and prints it to standard error once tracing is
 * on. Times are stored even while tracing is off, so enable can print the earlier steps later. The
 * state is shared by all the static methods and has no lock, so calls must not overlap across
 * threads.
 */
#include "core/StartupTrace.h"

#include <time.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace core {

namespace {

// Steps index the arrays below, so settled must stay the last in the enum.
constexpr std::size_t kSteps = static_cast<std::size_t>(StartupTrace::Step::settled) + 1;
constexpr const char* kLauncherVariable = "VEXLIN_EXEC_MICROSECONDS";
// A handed-over moment older than this was not taken for this process.
constexpr double kLauncherMaximumAgeSeconds = 60;

struct TraceState {
    bool enabled = false;
    std::array<std::optional<double>, kSteps> reachedAt;
    std::array<bool, kSteps> printed{};
};

TraceState& traceState() {
    static TraceState state;
    return state;
}

// When the kernel started the process, in seconds of the boot-time clock:
// the 22nd field of /proc/self/stat, in clock ticks. The name in field 2 is
// in parentheses and may hold spaces, so fields are counted after its end.
std::optional<double> processStartSeconds() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The last parenthesis is sought because the name may itself contain one.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    // Fields 3 to 21 come before the start time.
    for (int index = 3; index <= 21; ++index) {
        if (!(fields >> field)) return std::nullopt;
    }
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return std::nullopt;
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (perSecond <= 0) return std::nullopt;
    // For example, 12345 ticks at 100 per second are 123.45 seconds.
    return static_cast<double>(ticks) / static_cast<double>(perSecond);
}

double secondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Where the steps are timed from: a moment on a clock.
struct Origin {
    clockid_t clock = CLOCK_BOOTTIME;
    std::optional<double> seconds;
};

// Prefers the launcher's moment; the kernel's start time is the fallback and may itself be absent.
Origin processOrigin() {
    const char* handedOverText = std::getenv(kLauncherVariable);
    const auto handedOver = StartupTrace::launcherExecSeconds(handedOverText, secondsOf(CLOCK_REALTIME));
    if (handedOver) return {CLOCK_REALTIME, handedOver};
    return {CLOCK_BOOTTIME, processStartSeconds()};
}

void printReached(TraceState& state) {
    // Goes in enum order, so steps printed together may not be in order of time. The printed flags
    // let this run again after every step.
    for (std::size_t i = 0; i < kSteps; ++i) {
        if (!state.reachedAt[i] || state.printed[i]) continue;
        state.printed[i] = true;
        std::fprintf(stderr, "vexlin: start-up: %s at %.1f ms\n", StartupTrace::nameOf(static_cast<StartupTrace::Step>(i)),
                     *state.reachedAt[i]);
    }
    std::fflush(stderr);
}

}  // namespace

void StartupTrace::enable(bool on) {
    const char* variable = std::getenv("VEXLIN_TRACE_STARTUP");
    TraceState& state = traceState();
    // Passing false without the variable turns printing off; steps are still timed.
    state.enabled = on || (variable && std::strcmp(variable, "1") == 0);
    if (state.enabled) printReached(state);
}

bool StartupTrace::isEnabled() { return traceState().enabled; }

void StartupTrace::reached(Step step) {
    TraceState& state = traceState();
    auto& at = state.reachedAt[static_cast<std::size_t>(step)];
    // Later calls for the same step keep the first time.
    if (at) return;
    at = millisecondsSinceProcessStart();
    if (state.enabled) printReached(state);
}

const char* StartupTrace::nameOf(Step step) {
    switch (step) {
    case Step::mainEntered: return "main entered";
    case Step::settingsRead: return "settings read";
    case Step::keychainReady: return "keychain ready";
    case Step::applicationLaunched: return "application launched";
    case Step::firstLayout: return "first layout";
    case Step::firstFrameDrawn: return "first frame drawn";
    case Step::settled: return "start-up settled";
    }
    return "";
}

double StartupTrace::millisecondsSinceProcessStart() {
    // Worked out on the first call and kept, so that every step is measured from the same origin.
    static const Origin origin = processOrigin();
    // With an origin at 100.0 s and the clock at 100.2124 s this gives 212.4; with no known origin
    // it gives 0.
    return origin.seconds ? (secondsOf(origin.clock) - *origin.seconds) * 1000 : 0;
}

std::optional<double> StartupTrace::launcherExecSeconds(const char* text, double nowSeconds) {
    if (!text) return std::nullopt;
    const char* end = text + std::strlen(text);
    std::uint64_t microseconds = 0;
    const auto [stop, error] = std::from_chars(text, end, microseconds);
    // The number must fill the whole text: "123x", " 123" and an empty text are all refused.
    if (error != std::errc() || stop != end || stop == text) return std::nullopt;
    const double seconds = static_cast<double>(microseconds) / 1e6;
    // With now at 1000 s, "941000000" is 59 s old and accepted; "939000000" is 61 s old and
    // refused.
    if (seconds > nowSeconds || nowSeconds - seconds > kLauncherMaximumAgeSeconds) return std::nullopt;
    return seconds;
}

}  // namespace core
