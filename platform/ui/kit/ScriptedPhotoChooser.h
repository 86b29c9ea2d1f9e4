#pragma once

#include "ui/kit/PhotoChooser.h"

#include <filesystem>

namespace kit {

// A chooser where nobody is there to choose: every request is answered
// with the same picture file on the next turn of the run loop, as a person
// choosing it at once would. Journeys of the developer client give it the
// picture the photo library holds for them.
class ScriptedPhotoChooser final : public PhotoChooser {
public:
    explicit ScriptedPhotoChooser(std::filesystem::path file) : file_(std::move(file)) {}

    void choose(int maxCount, Completion completion) override;

private:
    std::filesystem::path file_;
};

}  // namespace kit
