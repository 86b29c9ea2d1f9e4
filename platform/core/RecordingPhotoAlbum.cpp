#include "core/RecordingPhotoAlbum.h"

#include "core/RunLoop.h"

namespace core {

void RecordingPhotoAlbum::savePNG(std::vector<uint8_t> png, Completion completion) {
    if (!failing_) saved_.push_back(std::move(png));
    dispatchMain([completion = std::move(completion), saved = !failing_] { completion(saved); });
}

}  // namespace core
