#pragma once

#include "Request/NetWork/PXMCommonNetwork.h"

#include "ui/graphics/Image.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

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

    PXMImageUploadHelper() = delete;

    // Upload type numbers and the "uploadType" text each sends.
    static const std::map<uint64_t, std::string>& uploadImageTypeDic();

    // Uploads the image as JPEG of quality 0.7. Success needs code 200 and a
    // first data element that is a non-empty text, the address; the image is
    // then kept in the image cache under that address, so that showing it
    // needs no download. Any other answer is a failure with the server's
    // message, or the network-error text when it has none or the answer named
    // no address.
    static PXMCommonNetwork::Task doUploadImage(const ui::ImagePtr& image, uint64_t type, Completion completion);
    // The same for an audio file at path; its success carries no image.
    static PXMCommonNetwork::Task doUploadDataWithPath(const std::filesystem::path& path, uint64_t type,
                                                       Completion completion);

private:
    static std::optional<std::string> typeText(uint64_t type);
    static std::optional<std::string> storedFileAddress(const PXMResponseResult& result);
    static void keepInImageCache(const ui::ImagePtr& image, const std::string& address, uint64_t type);
    static void finish(const ui::ImagePtr& image, const PXMResponseResult& result, const Completion& completion);
};
