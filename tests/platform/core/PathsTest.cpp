/*
 * Checks the folders core::Paths gives out, first under a temporary root and then for resources.
 */
#include "core/Paths.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(PathsTest, RootOverrideKeepsEachFolderApartAndEndsWithTheFolder) {
    std::filesystem::path root;
    {
        // While it lives the root is its own folder; afterwards that folder is gone and the last
        // check sees a path ending in vexlin instead of config.
        TemporaryFolder folder;
        root = folder.path();
        EXPECT_EQ(core::Paths::configDir(), root / "config");
        EXPECT_EQ(core::Paths::dataDir(), root / "data");
        EXPECT_EQ(core::Paths::cacheDir(), root / "cache");
    }
    EXPECT_FALSE(std::filesystem::exists(root));
    EXPECT_EQ(core::Paths::configDir().filename(), "vexlin");
}

TEST(PathsTest, ResourceFolderComesFromTheEnvironmentOrTheOverride) {
    setenv("VEXLIN_RESOURCES", "/opt/vexlin/resources", 1);
    EXPECT_EQ(core::Paths::resource("strings/en.json"), "/opt/vexlin/resources/strings/en.json");
    // The override wins though VEXLIN_RESOURCES is still set, and an empty path lifts it.
    core::Paths::setResourceDirOverride("/tmp/bundle");
    EXPECT_EQ(core::Paths::resourceDir(), "/tmp/bundle");
    core::Paths::setResourceDirOverride({});
    unsetenv("VEXLIN_RESOURCES");
    EXPECT_FALSE(core::Paths::resourceDir().empty());
}

}  // namespace
