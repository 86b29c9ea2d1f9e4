#pragma once

#include "core/PhotoAlbum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

// The album of tests: keeps every picture saved in memory, in order, or
// refuses each save with the error text a test set.
class RecordingPhotoAlbum final : public PhotoAlbum {
public:
    void savePNG(std::vector<uint8_t> png, Completion completion) override;

    const std::vector<std::vector<uint8_t>>& saved() const { return saved_; }
    // Every save from now on fails with the text; none lets them succeed.
    void setFailure(std::optional<std::string> error) { failure_ = std::move(error); }

private:
    std::vector<std::vector<uint8_t>> saved_;
    std::optional<std::string> failure_;
};

}  // namespace core
