#pragma once

#include <filesystem>

namespace core {

// Where the application keeps its files: the XDG folders of the user, each
// with a "vexlin" folder of its own, and the bundle's read-only resources.
class Paths {
public:
    static std::filesystem::path configDir();
    static std::filesystem::path dataDir();
    static std::filesystem::path cacheDir();
    // The bundle: $VEXLIN_RESOURCES, else "resources" next to the executable,
    // else the source tree's resources when run from a build folder.
    static std::filesystem::path resourceDir();
    static std::filesystem::path resource(const std::filesystem::path& relative);

    // Puts config, data and cache under one root, so that tests stay apart; an
    // empty path returns to the XDG folders.
    static void setRootOverride(const std::filesystem::path& root);
    static void setResourceDirOverride(const std::filesystem::path& dir);
};

}  // namespace core
