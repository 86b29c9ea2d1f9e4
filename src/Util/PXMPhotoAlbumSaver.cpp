#include "Util/PXMPhotoAlbumSaver.h"

#include "Info/BundleEx.h"
#include "core/PhotoAlbum.h"
#include "core/RunLoop.h"

#include <utility>
#include <vector>

void PXMPhotoAlbumSaver::savePicture(const ui::ImagePtr& picture, Completion completion) {
    auto png = picture ? picture->pngData() : std::vector<uint8_t>();
    if (png.empty()) {
        core::dispatchMain([completion = std::move(completion)] { completion(BundleEx::localized("Album_No_Picture")); });
        return;
    }
    core::PhotoAlbum::shared().savePNG(std::move(png), [completion = std::move(completion)](bool saved) {
        completion(saved ? std::nullopt : std::optional<std::string>(BundleEx::localized("Album_Save_Failed")));
    });
}
