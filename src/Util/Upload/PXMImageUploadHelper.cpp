/*
 * Lets a person pick a picture, uploads it or an audio file under a type text, and turns the
 * server's answer into one completion call. Picking leads into the image upload, which shows
 * progress over a view, caches the picture under its new address and then reports. Both uploads
 * end in the same step, which decides between address and error message. The class keeps no state
 * of its own beyond a constant type table; views and screens are held weakly while a request runs,
 * so a closed screen is not kept alive.
 */
#include "Util/Upload/PXMImageUploadHelper.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageDownloader.h"
#include "ui/kit/ProgressHUD.h"

// Built on first use and then shared. The texts go to the server as they are, so changing one
// changes the request.
const std::map<uint64_t, std::string>& PXMImageUploadHelper::uploadImageTypeDic() {
    static const std::map<uint64_t, std::string> types = {
        {0, "PROFILE_PHOTO"},      {1, "AVATAR"},           {2, "MOMENTS"},
        {3, "USER_IDENTITY"},      {4, "FEED_BACK"},        {5, "AGENT_FEED_BACK"},
        {6, "AGENT_EVALUATION"},   {7, "IM_PROFILE_PHOTO"}, {8, "CHAT_MESSAGE_IMAGE"},
        {9, "CHAT_MESSAGE_AUDIO"},
    };
    return types;
}

void PXMImageUploadHelper::selectAndUploadImageWithType(uint64_t type,
                                                        const std::shared_ptr<ui::ViewController>& sender,
                                                        SelectedImage onSelect, Completion completion) {
    // The picker and the upload may outlast the screen, so the callback holds it weakly.
    const std::weak_ptr<ui::ViewController> weakSender = sender;
    doImageSelectOnSender(sender, 1, isAvatarType(type),
                          [type, weakSender, onSelect = std::move(onSelect),
                           completion = std::move(completion)](const std::vector<ui::ImagePtr>& images) {
                              // An empty list and a null first image both count as picking
                              // nothing; all three completion values are then empty, which tells
                              // this apart from a failure.
                              if (images.empty() || !images.front()) {
                                  completion(nullptr, std::nullopt, std::nullopt);
                                  return;
                              }
                              // onSelect may be left empty, but completion is called without a
                              // check and must be callable.
                              if (onSelect) onSelect(images.front());
                              const auto screen = weakSender.lock();
                              // If the screen has gone, the view is null and the upload still
                              // runs, only without progress or message.
                              doUploadImage(images.front(), type, screen ? screen->view() : nullptr, completion);
                          });
}

void PXMImageUploadHelper::doImageSelectOnSender(const std::shared_ptr<ui::ViewController>& sender, int maxSelect,
                                                 bool isAvatar, SelectedImages completion) {
    CommonKit::doImageSelectOn(sender, maxSelect, isAvatar, false, std::move(completion));
}

PXMCommonNetwork::Task PXMImageUploadHelper::doUploadImage(const ui::ImagePtr& image, uint64_t type,
                                                           const std::shared_ptr<ui::View>& hudView,
                                                           Completion completion) {
    // Completes before returning, with no request made and a null task, so callers must be ready
    // for the callback to run inside this call.
    if (!image) {
        completion(nullptr, std::nullopt, std::nullopt);
        return nullptr;
    }
    // Put up before the request starts, because the progress callback only updates an existing
    // ring and never creates one.
    if (hudView) showProgress(*hudView);
    const std::weak_ptr<ui::View> weakHudView = hudView;
    const auto progress = [weakHudView](int64_t sentBytes, int64_t totalBytes) {
        const auto view = weakHudView.lock();
        // Looked up anew on each report, since the view or its ring may have gone in the meantime.
        const auto hud = view ? ui::ProgressHUD::HUDForView(*view) : nullptr;
        // An unknown or zero total would break the division, so the ring then stays where it is.
        // 512 of 2048 bytes sets it to 0.25.
        if (hud && totalBytes > 0) hud->setProgress(static_cast<double>(sentBytes) / static_cast<double>(totalBytes));
    };
    return PXMCommonNetwork::doUploadImage(
        *image, typeText(type), kCompressionQuality, nullptr, progress,
        [image, type, weakHudView, completion = std::move(completion)](const PXMResponseResult& result) {
            const auto address = storedFileAddress(result);
            // Cached before the caller hears of the address, so a screen that shows the picture
            // from within its completion already finds it there.
            if (address) keepInImageCache(image, *address, type);
            // Capturing completion by reference is sound only because finish() calls this wrapper
            // before it returns; a wrapper kept for later would need a copy.
            finish(image, result, [weakHudView, &completion](const ui::ImagePtr& uploaded,
                                                              const std::optional<std::string>& stored,
                                                              const std::optional<std::string>& message) {
                // The progress goes before the caller hears, and a failure shows after.
                const auto view = weakHudView.lock();
                // The view is locked again here, as it may have been released during the upload;
                // the caller's completion runs either way.
                if (view) dismissHUDLoading(*view);
                completion(uploaded, stored, message);
                if (view && message) showHUDMessage(*view, *message);
            });
        });
}

void PXMImageUploadHelper::showProgress(ui::View& hudView) {
    const auto hud = hudForView(hudView);
    // The ring shows a fraction only in determinate mode, and it starts from 0 so that a reused
    // one does not show an earlier upload's progress.
    hud->setMode(ui::ProgressHUD::Mode::determinate);
    hud->setProgress(0);
    hud->label()->setText(kUploadingText);
    hud->setContentColor(ui::Color::white());
    hud->setNeedsLayout();
}


PXMCommonNetwork::Task PXMImageUploadHelper::doUploadDataWithPath(const std::filesystem::path& path, uint64_t type,
                                                                  Completion completion) {
    // Passing a null image makes a success report only the address. No view is involved, so
    // showing a failure message is left to the caller.
    return PXMCommonNetwork::doUploadDataWithPath(
        path, typeText(type), {},
        [completion = std::move(completion)](const PXMResponseResult& result) { finish(nullptr, result, completion); });
}

std::optional<std::string> PXMImageUploadHelper::typeText(uint64_t type) {
    const auto found = uploadImageTypeDic().find(type);
    // A number missing from the table gives no text rather than an error; the upload call receives
    // the empty optional and goes ahead.
    if (found == uploadImageTypeDic().end()) return std::nullopt;
    return found->second;
}

// The profile photo, avatar and chat profile photo types, for which the picker is asked to crop.
bool PXMImageUploadHelper::isAvatarType(uint64_t type) { return type == 0 || type == 1 || type == 7; }

void PXMImageUploadHelper::keepInImageCache(const ui::ImagePtr& image, const std::string& address, uint64_t type) {
    // Identity documents stay off the disk.
    const auto cacheType = type == kUserIdentityType ? ui::ImageCacheType::memory : ui::ImageCacheType::memoryAndDisk;
    // The address serves as the cache key, so it must be the same text that screens later load the
    // picture by.
    ui::ImageDownloader::shared().storeImage(image, address, cacheType);
}

// The single test of success for both uploads and for caching. ["a/b.jpg"] yields a/b.jpg, while
// [], [""], [5] or an unsuccessful result yield nothing.
std::optional<std::string> PXMImageUploadHelper::storedFileAddress(const PXMResponseResult& result) {
    const auto* data = result.rawData();
    // The order matters: the pointer is checked before it is used, and the array is known to be
    // non-empty before front() is called.
    if (!result.isSuccess() || !data || !data->is_array() || data->empty()) return std::nullopt;
    const auto& first = data->front();
    if (!first.is_string() || first.get_ref<const std::string&>().empty()) return std::nullopt;
    return first.get<std::string>();
}

// Calls completion exactly once, with either an address or a message and never both. The image is
// passed on only with an address.
void PXMImageUploadHelper::finish(const ui::ImagePtr& image, const PXMResponseResult& result,
                                  const Completion& completion) {
    if (const auto address = storedFileAddress(result)) {
        completion(image, address, std::nullopt);
        return;
    }
    // A code 200 without an address stored nothing the caller could use.
    const bool hasServerMessage = !result.isSuccess() && result.responseMessage() && !result.responseMessage()->empty();
    // A failed answer saying "File too large" passes that text on. A failed answer with no text,
    // or a successful one without an address, gets the localized Net_Error text, so a failure
    // always carries a message.
    completion(
        nullptr, std::nullopt,
        hasServerMessage ? *result.responseMessage() : BundleEx::mainBundle().localizedStringForKey("Net_Error"));
}
