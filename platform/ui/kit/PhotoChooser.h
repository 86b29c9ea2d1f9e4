#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace kit {

// What lets the person choose pictures on this machine for a photo picker:
// the desktop's file chooser (the window host installs one). It offers
// picture files only and no camera: nothing here takes photos.
class PhotoChooser {
public:
    // The chosen files in the order chosen; none when the person cancelled.
    using Completion = std::function<void(const std::vector<std::filesystem::path>& files)>;

    virtual ~PhotoChooser() = default;

    // Shows the chooser for up to maxCount pictures; completion runs once,
    // later, on the main loop. A chooser still open is closed first, and its
    // completion never runs.
    virtual void choose(int maxCount, Completion completion) = 0;
};

}  // namespace kit
