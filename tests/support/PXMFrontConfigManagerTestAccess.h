#pragma once

#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/Home/Manager/PXMFrontConfigModel.h"

#include <optional>

// Sets what the front configuration holds for an item, as an answer would.
class PXMFrontConfigManagerTestAccess {
public:
    static void setResult(int64_t type, std::optional<nlohmann::ordered_json> result) {
        if (const auto model = PXMFrontConfigManager::sharedManager().p_modelForType(type)) model->result = std::move(result);
    }
};
