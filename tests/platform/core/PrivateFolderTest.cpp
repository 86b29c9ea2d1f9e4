/*
 * Checks the permission bits core::PrivateFolder leaves on a folder, on what lies in it and on a
 * file that is only linked from it.
 */
#include "core/PrivateFolder.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// lstat reports a link itself and not its target, and the mask drops the file type and keeps the
// nine permission bits.
unsigned modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

// The mode is set by chmod, as the one a file gets at creation depends on the umask.
void writeFile(const fs::path& file, unsigned mode) {
    std::ofstream(file) << "page data";
    ::chmod(file.c_str(), mode);
}

// A folder as a library leaves it: open folders, readable files, and a link
// to a file outside, whose mode is not the folder's to change.
class PrivateFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "cache" / "Version 16");
        writeFile(root / "cache" / "index", 0644);
        writeFile(root / "cache" / "Version 16" / "record", 0666);
        writeFile(outside, 0644);
        fs::create_symlink(outside, root / "cache" / "link");
        ::chmod((root / "cache" / "Version 16").c_str(), 0755);
        ::chmod((root / "cache").c_str(), 0755);
    }

    // Declared first because root and outside are built from its path.
    TemporaryFolder folder;
    fs::path root = folder.path() / "data";
    fs::path outside = folder.path() / "outside";
};

TEST_F(PrivateFolderTest, MakeClosesTheFolderItselfAndMakesMissingOnes) {
    EXPECT_TRUE(core::PrivateFolder::make(root / "cache"));
    EXPECT_EQ(modeOf(root / "cache"), 0700u);
    EXPECT_EQ(modeOf(root / "cache" / "index"), 0644u) << "what lies in it is left as it is";

    EXPECT_TRUE(core::PrivateFolder::make(root / "new" / "folder"));
    EXPECT_EQ(modeOf(root / "new" / "folder"), 0700u);
}

// Folders end at 0700 and files at 0600. The outside file must keep 0644: chmod through the link
// would change it, so links have to be passed over.
TEST_F(PrivateFolderTest, MakeWithContentsClosesEverythingInTheFolder) {
    EXPECT_TRUE(core::PrivateFolder::makeWithContents(root / "cache"));
    struct Case {
        fs::path path;
        unsigned mode;
    };
    const Case cases[] = {
        {root / "cache", 0700u},
        {root / "cache" / "Version 16", 0700u},
        {root / "cache" / "index", 0600u},
        {root / "cache" / "Version 16" / "record", 0600u},
        {outside, 0644u},
    };
    for (const Case& c : cases) EXPECT_EQ(modeOf(c.path), c.mode) << c.path;
}

TEST_F(PrivateFolderTest, AFolderThatCannotBeMadeIsReported) {
    // A plain file cannot hold a folder, so creation fails whatever rights the test runs with.
    writeFile(root / "taken", 0600);
    EXPECT_FALSE(core::PrivateFolder::make(root / "taken" / "below"));
    EXPECT_FALSE(core::PrivateFolder::makeWithContents(root / "taken" / "below"));
}

}  // namespace
