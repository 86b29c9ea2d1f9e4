// The environment every test program starts from, built into each of them:
// a developer's shell often exports what the client, the developer client
// and the test broker read (a settings file on another port for the
// journeys, a sign-in, a broker's offers, diagnostics on stderr). Tests
// expect the bundle's settings and the broker's sample answers, and they
// start the client and the broker as children that inherit this process's
// environment, so such a variable would change their results. It is
// cleared here, before any test or static object reads it; a test that
// needs one sets it itself, for itself or for the child it starts.
//
// ctest gives every test process a home of its own under the build folder.
// A test program started by hand (the one-test line of the README) gets one
// in the temporary folder instead, removed when it ends: tests save user
// defaults and pictures, and none of that belongs in the developer's home.
// The temporary folders tests make go into that home too: the web engine's
// own processes write a page's storage into a test's folder after the test
// has removed it, and what they leave must not stay in the system's.

#include "BuildPaths.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// Read by the programs under test; set by a person trying them by hand.
constexpr const char* kShellVariables[] = {
    "VEXLIN_SETTINGS",
    "VEXLIN_DEV_SIGN_IN",
    "VEXLIN_DEV_ANSWERED",
    "VEXLIN_TEST_BROKER_CLIP",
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

std::string& handRunHome() {
    static std::string home;
    return home;
}

bool underTheTestHome() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    return config && std::string_view(config).starts_with(VEXLIN_TEST_HOME "/");
}

// The process's own home: ctest's, or one made for a run by hand.
std::filesystem::path ownHome() {
    if (underTheTestHome()) return std::filesystem::path(std::getenv("XDG_CONFIG_HOME")).parent_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlin-tests-home-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    handRunHome() = pattern;
    setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (pattern + "/cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (pattern + "/data").c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(handRunHome(), ignored);
    });
    return pattern;
}

void keepOutOfTheCallersHome() {
    const std::filesystem::path home = ownHome();
    if (home.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(home / "tmp", ignored);
    setenv("TMPDIR", (home / "tmp").c_str(), 1);
}

[[maybe_unused]] const bool environmentSet = [] {
    for (const char* name : kShellVariables) unsetenv(name);
    keepOutOfTheCallersHome();
    // The bundle of this tree, whichever another checkout's shell points at.
    setenv("VEXLIN_RESOURCES", VEXLIN_SOURCE_DIR "/resources", 1);
    return true;
}();

}  // namespace
