/*
 * Saves pictures through two PhotoAlbum implementations, one that writes files into a folder and
 * one that keeps the bytes in memory. Both answer through a completion that runs after the call
 * has returned, so the tests go through save(), which turns the main loop until the outcome
 * arrives. Another test checks how the default pictures folder is chosen, and for that it changes
 * process-wide environment variables and a file in the config folder.
 */
#include "core/PicturesFolderPhotoAlbum.h"
#include "core/RecordingPhotoAlbum.h"
#include "core/RunLoop.h"
#include "support/TemporaryFolder.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int64_t kSaveTimeoutMs = 5000;

// What save() gives for a save that succeeded, and for one that failed.
const std::optional<bool> kSaved{true};
const std::optional<bool> kRefused{false};

std::vector<uint8_t> fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Saves and waits for the outcome; none when the completion never ran.
std::optional<bool> save(core::PhotoAlbum& album, std::vector<uint8_t> png) {
    std::optional<bool> outcome;
    album.savePNG(std::move(png), [&](bool saved) { outcome = saved; });
    EXPECT_FALSE(outcome) << "the completion ran inside the call";
    // The completion is delivered by the main loop, so nothing arrives until it is turned here.
    core::runUntil([&] { return outcome.has_value(); }, kSaveTimeoutMs);
    return outcome;
}

TEST(PicturesFolderPhotoAlbumTest, EachPictureBecomesAWholeFileOfItsOwn) {
    TemporaryFolder temporary;
    // Neither Pictures nor vexlin exists yet, so the album has to make both.
    core::PicturesFolderPhotoAlbum album(temporary.path() / "Pictures" / "vexlin");
    const std::vector<uint8_t> first = {0x89, 'P', 'N', 'G', 1};
    const std::vector<uint8_t> second = {0x89, 'P', 'N', 'G', 2};
    ASSERT_EQ(save(album, first), kSaved);
    ASSERT_EQ(save(album, second), kSaved);

    std::vector<std::vector<uint8_t>> saved;
    for (const auto& entry : std::filesystem::directory_iterator(album.folder())) {
        EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
        saved.push_back(fileBytes(entry.path()));
    }
    // Directory entries come in no set order, hence the sort; the pictures differ only in their
    // last byte, 1 and 2, so first stays first. Comparing the whole list also shows that no other
    // file was left.
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, (std::vector<std::vector<uint8_t>>{first, second}));
}

TEST(PicturesFolderPhotoAlbumTest, AFolderThatCannotBeMadeIsReportedAndLeavesNothing) {
    TemporaryFolder temporary;
    // A file stands where the folder would go.
    const auto blocked = temporary.path() / "Pictures";
    // The unnamed stream closes at the end of the statement, so the file is on disk before the
    // album is used.
    std::ofstream(blocked) << "not a folder";
    core::PicturesFolderPhotoAlbum album(blocked / "vexlin");
    EXPECT_EQ(save(album, {1, 2, 3}), kRefused) << "a failed save reported success";
    EXPECT_TRUE(std::filesystem::is_regular_file(blocked));
}

// The user's pictures folder as xdg-user-dir names it: the user-dirs file
// first, then the environment, else Pictures in the home folder.
TEST(PicturesFolderPhotoAlbumTest, PicturesGoToTheFolderTheUserNamedForThem) {
    TemporaryFolder temporary;
    const std::filesystem::path config = g_get_user_config_dir();
    const auto userDirs = config / "user-dirs.dirs";
    // Stops here rather than writing over such a file further down, where the test creates its own
    // and then removes it.
    ASSERT_FALSE(std::filesystem::exists(userDirs)) << "the test home names no folders of its own";
    g_unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(core::PicturesFolderPhotoAlbum::userPicturesFolder(), std::filesystem::path(g_get_home_dir()) / "Pictures");

    g_setenv("XDG_PICTURES_DIR", (temporary.path() / "Env").c_str(), TRUE);
    EXPECT_EQ(core::PicturesFolderPhotoAlbum::userPicturesFolder(), temporary.path() / "Env");
    g_setenv("XDG_PICTURES_DIR", "relative/Pictures", TRUE);
    EXPECT_EQ(core::PicturesFolderPhotoAlbum::userPicturesFolder(), std::filesystem::path(g_get_home_dir()) / "Pictures")
        << "only a whole path names a folder";

    std::filesystem::create_directories(config);
    std::ofstream(userDirs) << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"" << (temporary.path() / "Bilder").string()
                            << "\"\n";
    // The variable holds a whole path again, so the next check shows that the file wins over it.
    g_setenv("XDG_PICTURES_DIR", (temporary.path() / "Env").c_str(), TRUE);
    EXPECT_EQ(core::PicturesFolderPhotoAlbum::userPicturesFolder(), temporary.path() / "Bilder");
    EXPECT_EQ(core::PicturesFolderPhotoAlbum().folder(), temporary.path() / "Bilder" / "vexlin");
    // Both the file and the variable would otherwise steer later tests in the same process.
    std::filesystem::remove(userDirs);
    g_unsetenv("XDG_PICTURES_DIR");
}

TEST(RecordingPhotoAlbumTest, KeepsWhatIsSavedOrRefusesWhileFailing) {
    core::RecordingPhotoAlbum album;
    EXPECT_EQ(save(album, {7}), kSaved);
    album.setFailing(true);
    EXPECT_EQ(save(album, {8}), kRefused);
    EXPECT_EQ(album.saved(), (std::vector<std::vector<uint8_t>>{{7}}));
}

}  // namespace
