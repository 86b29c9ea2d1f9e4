#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace core {

// Where pictures the user keeps from the app go, as a phone's photo album
// would take them. The application's album is the user's pictures folder
// (PicturesFolderPhotoAlbum); tests put a RecordingPhotoAlbum in its place.
class PhotoAlbum {
public:
    // Whether the album kept the picture. Saying why it did not is the
    // application's, in the user's language.
    using Completion = std::function<void(bool saved)>;

    virtual ~PhotoAlbum() = default;

    // The application's album.
    static PhotoAlbum& shared();
    // Replaces what shared() returns, for tests; nullptr returns to the application's own.
    static void setShared(std::shared_ptr<PhotoAlbum> album);

    // Keeps the PNG bytes as a new picture; completion runs once, on the main
    // loop, never inside this call.
    virtual void savePNG(std::vector<uint8_t> png, Completion completion) = 0;
};

}  // namespace core
