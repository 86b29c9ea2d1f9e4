#include "core/PhotoAlbum.h"

#include "core/PicturesFolderPhotoAlbum.h"

namespace core {

namespace {

std::shared_ptr<PhotoAlbum>& replacement() {
    static std::shared_ptr<PhotoAlbum> album;
    return album;
}

}  // namespace

PhotoAlbum& PhotoAlbum::shared() {
    if (const auto& album = replacement()) return *album;
    static PicturesFolderPhotoAlbum album;
    return album;
}

void PhotoAlbum::setShared(std::shared_ptr<PhotoAlbum> album) { replacement() = std::move(album); }

}  // namespace core
