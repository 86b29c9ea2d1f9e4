#pragma once

#include "ui/graphics/Image.h"

#include <functional>
#include <optional>
#include <string>

// Keeps a picture the user chose to save in the device's photo album and
// says how it went in the user's language. Every screen that saves a
// picture goes through it, so that a failure reads the same everywhere.
class PXMPhotoAlbumSaver {
public:
    // None once the album has the picture; otherwise the text to show.
    using Completion = std::function<void(const std::optional<std::string>& failureText)>;

    // Saves the picture as PNG. A missing picture, or one that gives no PNG,
    // fails with the "no picture" text and reaches no album. The completion
    // runs once, on the main loop, never inside this call.
    static void savePicture(const ui::ImagePtr& picture, Completion completion);
};
