#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

// The steps of start-up, timed from the moment the process was started, so
// that what the loader and the libraries take before main counts too. A
// launcher that notes the real-time clock just before it execs the client
// (scripts/startup-launch) hands that moment over in whole microseconds in
// VEXLIN_EXEC_MICROSECONDS, and the steps are timed from it exactly; without
// it, or when it is no moment of the last minute, they are timed from the
// kernel's start time of the process, kept in clock ticks (usually 10 ms), so
// that they lie up to one tick high. Each step is timed the first time it is
// reached; once the trace is enabled, each timed step is printed to standard
// error, once:
//
//   vexlin: start-up: first frame drawn at 212.4 ms
class StartupTrace {
public:
    enum class Step {
        mainEntered,
        settingsRead,
        keychainReady,
        applicationLaunched,
        firstLayout,
        firstFrameDrawn,
        settled,
    };

    // Starts printing when on is true or VEXLIN_TRACE_STARTUP is 1 in the
    // environment; the steps reached so far are printed at once.
    static void enable(bool on);
    static bool isEnabled();
    static void reached(Step step);
    // The name printed for a step.
    static const char* nameOf(Step step);
    // Milliseconds from the process's start to now.
    static double millisecondsSinceProcessStart();
    // The moment of exec that a launcher handed over as text (whole
    // microseconds of the real-time clock), in seconds of that clock; none
    // when the text is missing, is not a whole number, or lies after now or
    // more than a minute before it (a value left in an exported environment).
    static std::optional<double> launcherExecSeconds(const char* text, double nowSeconds);
};

}  // namespace core
