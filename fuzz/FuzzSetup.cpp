// Set-up shared by every fuzz target, before the first input.
#include "FuzzSetup.h"

#include "core/Log.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace {

std::filesystem::path makeRunFolder() {
    std::error_code error;
    const std::filesystem::path shared = "/dev/shm";
    const auto base = std::filesystem::is_directory(shared, error) && access(shared.c_str(), W_OK) == 0
                          ? shared
                          : std::filesystem::temp_directory_path();
    auto folder = base / ("vexlin-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

const std::filesystem::path& fuzzRunFolder() {
    static const std::filesystem::path folder = makeRunFolder();
    return folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Bad input is logged line by line; millions of lines would only slow the run.
    core::Log::setSink([](core::LogLevel, std::string_view, std::string_view) {});
    // Whatever a parser keeps goes to the run's folder, never the user's own.
    const auto& folder = fuzzRunFolder();
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(fuzzRunFolder(), error);
    });
    return 0;
}
