// The environment every test program starts from, built into each of them:
// a developer's shell often exports what the client, the developer client
// and the test broker read (a settings file on another port for the
// journeys, a sign-in, a broker's offers, diagnostics on stderr). Tests
// expect the bundle's settings and the broker's sample answers, and they
// start the client and the broker as children that inherit this process's
// environment, so such a variable would change their results. It is
// cleared here, before any test or static object reads it; a test that
// needs one sets it itself, for itself or for the child it starts.

#include "BuildPaths.h"

#include <cstdlib>

namespace {

// Read by the programs under test; set by a person trying them by hand.
constexpr const char* kShellVariables[] = {
    "VEXLIN_SETTINGS",
    "VEXLIN_DEV_SIGN_IN",
    "VEXLIN_TEST_BROKER_LATEST_VERSION",
    "VEXLIN_TEST_BROKER_LIMITED_OFFER",
    "VEXLIN_TEST_BROKER_REGION",
    "VEXLIN_TEST_BROKER_SWING",
    "VEXLIN_BROKER_QUOTES_PER_SECOND",
    "VEXLIN_BROKER_MALFORMED_QUOTE_SHARE",
    "VEXLIN_TRACE_STARTUP",
    "VEXLIN_EXEC_MICROSECONDS",
    "VEXLIN_FRAME_STATS",
};

[[maybe_unused]] const bool environmentSet = [] {
    for (const char* name : kShellVariables) unsetenv(name);
    // The bundle of this tree, whichever another checkout's shell points at.
    setenv("VEXLIN_RESOURCES", VEXLIN_SOURCE_DIR "/resources", 1);
    return true;
}();

}  // namespace
