#include "core/PicturesFolderPhotoAlbum.h"
#include "core/RecordingPhotoAlbum.h"
#include "core/RunLoop.h"
#include "support/TemporaryFolder.h"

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

// What save() gives for a save that succeeded: a completion without an error.
const std::optional<std::optional<std::string>> kSaved{std::in_place};

std::vector<uint8_t> fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Saves and waits for the outcome; none when the completion never ran.
std::optional<std::optional<std::string>> save(core::PhotoAlbum& album, std::vector<uint8_t> png) {
    std::optional<std::optional<std::string>> outcome;
    album.savePNG(std::move(png), [&](const std::optional<std::string>& error) { outcome = error; });
    EXPECT_FALSE(outcome) << "the completion ran inside the call";
    core::runUntil([&] { return outcome.has_value(); }, kSaveTimeoutMs);
    return outcome;
}

TEST(PicturesFolderPhotoAlbumTest, EachPictureBecomesAWholeFileOfItsOwn) {
    TemporaryFolder temporary;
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
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, (std::vector<std::vector<uint8_t>>{first, second}));
}

TEST(PicturesFolderPhotoAlbumTest, AFolderThatCannotBeMadeIsReportedAndLeavesNothing) {
    TemporaryFolder temporary;
    // A file stands where the folder would go.
    const auto blocked = temporary.path() / "Pictures";
    std::ofstream(blocked) << "not a folder";
    core::PicturesFolderPhotoAlbum album(blocked / "vexlin");
    const auto outcome = save(album, {1, 2, 3});
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(*outcome) << "a failed save reported success";
    EXPECT_FALSE(outcome->value().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(blocked));
}

TEST(RecordingPhotoAlbumTest, KeepsWhatIsSavedOrRefusesWithTheTextSet) {
    core::RecordingPhotoAlbum album;
    EXPECT_EQ(save(album, {7}), kSaved);
    album.setFailure("The album is full.");
    EXPECT_EQ(save(album, {8}), std::optional<std::optional<std::string>>(std::in_place, "The album is full."));
    EXPECT_EQ(album.saved(), (std::vector<std::vector<uint8_t>>{{7}}));
}

}  // namespace
