#pragma once

#include "core/PhotoAlbum.h"

#include <filesystem>
#include <optional>

namespace core {

// The photo album of a Linux desktop or phone: a "vexlin" folder in the
// user's pictures folder as xdg-user-dir names it (XDG_PICTURES_DIR of the
// user-dirs file, else of the environment), else "Pictures" in the home
// folder. Each picture gets a new file named by the time it was saved; a
// file is written under a temporary name and renamed, so a half-written
// picture never shows. Writing happens off the main thread.
class PicturesFolderPhotoAlbum final : public PhotoAlbum {
public:
    static constexpr const char* kFolderName = "vexlin";

    // folder: where pictures go; none for the user's pictures folder.
    explicit PicturesFolderPhotoAlbum(std::optional<std::filesystem::path> folder = std::nullopt);

    const std::filesystem::path& folder() const { return folder_; }
    // The user's pictures folder, read afresh.
    static std::filesystem::path userPicturesFolder();

    void savePNG(std::vector<uint8_t> png, Completion completion) override;

private:
    // Whether the picture is now a whole file in the folder; what failed is logged.
    static bool write(const std::filesystem::path& folder, const std::vector<uint8_t>& png);

    std::filesystem::path folder_;
};

}  // namespace core
