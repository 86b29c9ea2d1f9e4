#pragma once

#include "Request/NetWork/PXMCommonNetwork.h"

#include "ui/graphics/Image.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class View;
class ViewController;
}  // namespace ui

// The one way screens store a picture (or a voice message) on the broker's
// server: the avatar, identity documents, payer vouchers, feedback and
// evaluation images. The upload type tells the server what the file is for.
class PXMImageUploadHelper {
public:
    static constexpr double kCompressionQuality = 0.7;
    // The upload type of identity documents, whose pictures never reach the disk.
    static constexpr uint64_t kUserIdentityType = 3;

    // The image (nothing for audio and on failure), the stored file's address
    // (nothing on failure), the failure message (nothing on success). All
    // three are nothing when there was no image to upload.
    using Completion = std::function<void(const ui::ImagePtr& image, const std::optional<std::string>& address,
                                          const std::optional<std::string>& message)>;

    using SelectedImage = std::function<void(const ui::ImagePtr& image)>;
    using SelectedImages = std::function<void(const std::vector<ui::ImagePtr>& images)>;

    // The text over the upload's progress ring, the same in every language.
    static constexpr const char* kUploadingText = "Uploading...";

    PXMImageUploadHelper() = delete;

    // Upload type numbers and the "uploadType" text each sends.
    static const std::map<uint64_t, std::string>& uploadImageTypeDic();

    // The person picks one photo on sender's screen (cropped as an avatar for
    // types 0, 1 and 7); onSelect sees it, then it is uploaded with the
    // progress over sender's view. Picking nothing completes with nothing.
    static void selectAndUploadImageWithType(uint64_t type, const std::shared_ptr<ui::ViewController>& sender,
                                             SelectedImage onSelect, Completion completion);
    // The photo picker alone, for screens that upload later.
    static void doImageSelectOnSender(const std::shared_ptr<ui::ViewController>& sender, int maxSelect, bool isAvatar,
                                      SelectedImages completion);

    // Uploads the image as JPEG of quality 0.7, with a progress ring and
    // "Uploading..." over hudView (when given). Success needs code 200 and a
    // first data element that is a non-empty text, the address; the image is
    // then kept in the image cache under that address, so that showing it
    // needs no download. Any other answer is a failure with the server's
    // message, or the network-error text when it has none or the answer named
    // no address; the message also shows over hudView.
    static PXMCommonNetwork::Task doUploadImage(const ui::ImagePtr& image, uint64_t type,
                                                const std::shared_ptr<ui::View>& hudView, Completion completion);
    // The same for an audio file at path; its success carries no image.
    static PXMCommonNetwork::Task doUploadDataWithPath(const std::filesystem::path& path, uint64_t type,
                                                       Completion completion);

private:
    static std::optional<std::string> typeText(uint64_t type);
    static bool isAvatarType(uint64_t type);
    static void showProgress(ui::View& hudView);
    static std::optional<std::string> storedFileAddress(const PXMResponseResult& result);
    static void keepInImageCache(const ui::ImagePtr& image, const std::string& address, uint64_t type);
    static void finish(const ui::ImagePtr& image, const PXMResponseResult& result, const Completion& completion);
};
