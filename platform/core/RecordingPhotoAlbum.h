#pragma once

#include "core/PhotoAlbum.h"

#include <cstdint>
#include <vector>

namespace core {

// The album of tests: keeps every picture saved in memory, in order, or
// refuses each save while a test has it failing.
class RecordingPhotoAlbum final : public PhotoAlbum {
public:
    void savePNG(std::vector<uint8_t> png, Completion completion) override;

    const std::vector<std::vector<uint8_t>>& saved() const { return saved_; }
    // Every save from now on fails (true) or succeeds (false).
    void setFailing(bool failing) { failing_ = failing; }

private:
    std::vector<std::vector<uint8_t>> saved_;
    bool failing_ = false;
};

}  // namespace core
