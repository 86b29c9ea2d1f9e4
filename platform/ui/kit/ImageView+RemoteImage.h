#pragma once

#include "ui/graphics/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class ImageView;

// Shows the picture at address in view, loaded through the shared image
// downloader. The view shows at once the picture when the cache holds it, else
// placeholder (which may be nothing); the loaded picture replaces it only if
// the view has not been given another address, or been cancelled, in the
// meantime, as happens to a reused list cell. A missing, unusable or failing
// address leaves the placeholder. The view is held weakly. completion, when
// set, runs on the main loop once the load ends and still concerns the view,
// with the picture or nothing.
void setRemoteImage(const std::shared_ptr<ImageView>& view, const std::optional<std::string>& address,
                    ImagePtr placeholder = nullptr, std::function<void(const ImagePtr&)> completion = {});
// Forgets the address the view waits for, so that its picture no longer
// arrives; for a view that is given a picture of its own.
void cancelRemoteImage(const ImageView& view);

}  // namespace ui
