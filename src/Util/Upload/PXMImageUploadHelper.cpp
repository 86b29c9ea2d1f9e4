#include "Util/Upload/PXMImageUploadHelper.h"

#include "Info/BundleEx.h"
#include "ui/kit/ImageDownloader.h"

const std::map<uint64_t, std::string>& PXMImageUploadHelper::uploadImageTypeDic() {
    static const std::map<uint64_t, std::string> types = {
        {0, "PROFILE_PHOTO"},      {1, "AVATAR"},           {2, "MOMENTS"},
        {3, "USER_IDENTITY"},      {4, "FEED_BACK"},        {5, "AGENT_FEED_BACK"},
        {6, "AGENT_EVALUATION"},   {7, "IM_PROFILE_PHOTO"}, {8, "CHAT_MESSAGE_IMAGE"},
        {9, "CHAT_MESSAGE_AUDIO"},
    };
    return types;
}

PXMCommonNetwork::Task PXMImageUploadHelper::doUploadImage(const ui::ImagePtr& image, uint64_t type,
                                                           Completion completion) {
    if (!image) {
        completion(nullptr, std::nullopt, std::nullopt);
        return nullptr;
    }
    return PXMCommonNetwork::doUploadImage(*image, typeText(type), kCompressionQuality, nullptr, {},
                                           [image, type, completion = std::move(completion)](
                                               const PXMResponseResult& result) {
                                               if (const auto address = storedFileAddress(result)) {
                                                   keepInImageCache(image, *address, type);
                                               }
                                               finish(image, result, completion);
                                           });
}

PXMCommonNetwork::Task PXMImageUploadHelper::doUploadDataWithPath(const std::filesystem::path& path, uint64_t type,
                                                                  Completion completion) {
    return PXMCommonNetwork::doUploadDataWithPath(
        path, typeText(type), {},
        [completion = std::move(completion)](const PXMResponseResult& result) { finish(nullptr, result, completion); });
}

std::optional<std::string> PXMImageUploadHelper::typeText(uint64_t type) {
    const auto found = uploadImageTypeDic().find(type);
    if (found == uploadImageTypeDic().end()) return std::nullopt;
    return found->second;
}

void PXMImageUploadHelper::keepInImageCache(const ui::ImagePtr& image, const std::string& address, uint64_t type) {
    // Identity documents stay off the disk.
    const auto cacheType = type == kUserIdentityType ? ui::ImageCacheType::memory : ui::ImageCacheType::memoryAndDisk;
    ui::ImageDownloader::shared().storeImage(image, address, cacheType);
}

std::optional<std::string> PXMImageUploadHelper::storedFileAddress(const PXMResponseResult& result) {
    const auto* data = result.rawData();
    if (!result.isSuccess() || !data || !data->is_array() || data->empty()) return std::nullopt;
    const auto& first = data->front();
    if (!first.is_string() || first.get_ref<const std::string&>().empty()) return std::nullopt;
    return first.get<std::string>();
}

void PXMImageUploadHelper::finish(const ui::ImagePtr& image, const PXMResponseResult& result,
                                  const Completion& completion) {
    if (const auto address = storedFileAddress(result)) {
        completion(image, address, std::nullopt);
        return;
    }
    // A code 200 without an address stored nothing the caller could use.
    const bool hasServerMessage = !result.isSuccess() && result.responseMessage() && !result.responseMessage()->empty();
    completion(
        nullptr, std::nullopt,
        hasServerMessage ? *result.responseMessage() : BundleEx::mainBundle().localizedStringForKey("Net_Error"));
}
