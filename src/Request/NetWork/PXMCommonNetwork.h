#pragma once

#include "Request/PXMBaseNetwork.h"

#include "ui/graphics/Image.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The endpoints that belong to no single business area: the start report, the
// push token, the version check, the server-side switches, the front
// configuration and server texts, banners, menus, the customer-service
// channels, the profit posts, the common symbol list and the file upload.
// Each completion receives one PXMResponseResult on the main thread.
class PXMCommonNetwork : public PXMBaseNetwork {
public:
    using Progress = PXMNetworkRequestManager::Progress;

    // The menus by number: 0 "INDEX", 1 "MINE", 2 "MINE_SERVICE".
    static const std::vector<std::string>& menuTypes();

    static Task startAppWithModelClass(const ModelClass& modelClass, Completion completion);
    static Task updateFCMToken(const std::string& token, Completion completion);
    static Task checkVersionUpdateWithModelClass(const ModelClass& modelClass, Completion completion);
    static Task getCommonSwitchWithTypes(const std::vector<std::string>& types, Completion completion);
    static Task getCommonSwitchWithType(const std::string& type, Completion completion);
    static Task updateCommonSwitchWithType(const std::string& type, bool status, Completion completion);
    static Task getFrontConfig(const std::vector<std::string>& keys, const ModelClass& modelClass,
                               Completion completion);
    static Task getFrontConfigText(const std::vector<std::string>& keys, const ModelClass& modelClass,
                                   Completion completion);
    // type: "INDEX", "MINE" or "INDEX_POPUP".
    static Task requestBannerWithType(const std::string& type, const ModelClass& modelClass, Completion completion);
    // type: a menu number; any other number completes with the local failure and sends nothing.
    static Task getCommonMenuWithModelClass(const ModelClass& modelClass, std::size_t type, Completion completion);
    static Task getServieSupportListWithModelClass(const ModelClass& modelClass, Completion completion);
    static Task profitPostList(int64_t pageNo, int64_t pageSize, const ModelClass& modelClass, Completion completion);
    static Task getCommonSymbolListWithModelClass(const ModelClass& modelClass, Completion completion);
    static Task getRegionCodeListWithModelClass(const ModelClass& modelClass, Completion completion);
    // The caller's parameters as an enciphered JSON body, through the JSON transport.
    static Task surveySubmit(const nlohmann::ordered_json& parameters, Completion completion);

    // Uploads the image as JPEG of the quality (0 to 1) in the part "file",
    // after the text part "uploadType" ("" without a type). Uploads carry
    // identity documents and vouchers, so they go with the device and
    // authorisation headers like every other request.
    static Task doUploadImage(const ui::Image& image, const std::optional<std::string>& type, double compression,
                              const ModelClass& modelClass, Progress progress, Completion completion);
    // Uploads the file at path as "audio/amr" under its own file name.
    static Task doUploadDataWithPath(const std::filesystem::path& path, const std::optional<std::string>& type,
                                     Progress progress, Completion completion);

    // The keys joined by ","; "" for none.
    static std::string joinedKeys(const std::vector<std::string>& keys);

private:
    static nlohmann::ordered_json uploadParameters(const std::optional<std::string>& type);
};
