#include "core/PicturesFolderPhotoAlbum.h"

#include "core/Log.h"
#include "core/WorkerPool.h"

#include <glib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <system_error>

namespace core {

namespace {

// Two pictures saved within the same millisecond still get files of their own.
std::string newFileName() {
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return "picture-" + std::to_string(now) + "-" + std::to_string(counter++) + ".png";
}

}  // namespace

PicturesFolderPhotoAlbum::PicturesFolderPhotoAlbum(std::optional<std::filesystem::path> folder)
    : folder_(folder ? std::move(*folder) : userPicturesFolder() / kFolderName) {}

std::filesystem::path PicturesFolderPhotoAlbum::userPicturesFolder() {
    // The user-dirs file may have changed since GLib last read it.
    g_reload_user_special_dirs_cache();
    if (const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES)) return pictures;
    const char* named = g_getenv("XDG_PICTURES_DIR");
    if (named && g_path_is_absolute(named)) return named;
    return std::filesystem::path(g_get_home_dir()) / "Pictures";
}

void PicturesFolderPhotoAlbum::savePNG(std::vector<uint8_t> png, Completion completion) {
    WorkerPool::shared().run<bool>([folder = folder_, png = std::move(png)] { return write(folder, png); },
                                   [completion = std::move(completion)](bool saved) { completion(saved); });
}

bool PicturesFolderPhotoAlbum::write(const std::filesystem::path& folder, const std::vector<uint8_t>& png) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::warning("photo album", "the pictures folder cannot be made: " + error.message());
        return false;
    }
    const auto file = folder / newFileName();
    auto temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temporary, error);
            Log::warning("photo album", "the picture cannot be written");
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (!error) return true;
    Log::warning("photo album", "the picture cannot be put in place: " + error.message());
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace core
