#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {

// The steps of start-up, timed from the moment the process was started (by
// the kernel's clock of the process, in steps of its clock tick, usually
// 10 ms), so that what the loader and the libraries take before main counts
// too. Each step is timed the first time it is reached; once the trace is
// enabled, each timed step is printed to standard error, once:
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
};

}  // namespace core
