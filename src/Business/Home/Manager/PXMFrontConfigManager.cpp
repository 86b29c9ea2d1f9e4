#include "Business/Home/Manager/PXMFrontConfigManager.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Request/PXMResponseResult.h"
#include "Util/PXMDispatchGroup.h"
#include "core/JsonParsing.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int64_t kFrontConfigTypes[] = {
    PXMFrontConfigTypeLiveDisplaySwitch,     PXMFrontConfigTypeFollowerRewardRule,
    PXMFrontConfigTypeInviteReward,          PXMFrontConfigTypeFollowOrderRule,
    PXMFrontConfigTypeProfitRankingRule,     PXMFrontConfigTypeFollowOrderPartRule,
    PXMFrontConfigTypeOpenAccountLeverageText, PXMFrontConfigTypeBonusRule,
    PXMFrontConfigTypeFriendHelpRule,        PXMFrontConfigTypeBonusTypeDesc,
    PXMFrontConfigTypeInviterRewardRule,     PXMFrontConfigTypeInviteSuccessText,
    PXMFrontConfigTypeInviteSuccessRewardRule, PXMFrontConfigTypePiggyBankRule,
};

bool contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::optional<std::string> textOf(const nlohmann::ordered_json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

}  // namespace

PXMFrontConfigManager& PXMFrontConfigManager::sharedManager() {
    static PXMFrontConfigManager manager;
    return manager;
}

PXMFrontConfigManager::PXMFrontConfigManager() {
    config();
    loginObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        [this](const core::Notification&) { handleLoginStatusChanged(); });
}

void PXMFrontConfigManager::config() {
    std::vector<ModelPtr> models;
    for (const int64_t type : kFrontConfigTypes) models.push_back(std::make_shared<PXMFrontConfigModel>(type));
    modelsArray_ = models;
    requestFrontConfig(models, nullptr);
}

void PXMFrontConfigManager::handleLoginStatusChanged() { requestFrontConfig(modelsArray_, nullptr); }

void PXMFrontConfigManager::getResultWithType(int64_t type, ResultBlock resultBlock) {
    getResultWithType(type, std::move(resultBlock), nullptr, nullptr);
}

void PXMFrontConfigManager::getResultWithType(int64_t type, ResultBlock resultBlock, Block startBlock,
                                              Block endBlock) {
    const ModelPtr model = p_modelForType(type);
    if (!model) return;
    if (startBlock) startBlock();
    if (model->result) {
        if (resultBlock) resultBlock(model->result);
        if (endBlock) endBlock();
        return;
    }
    requestFrontConfig({model}, [model, resultBlock = std::move(resultBlock), endBlock = std::move(endBlock)] {
        if (resultBlock) resultBlock(model->result);
        if (endBlock) endBlock();
    });
}

void PXMFrontConfigManager::requestFrontConfig(const std::vector<ModelPtr>& models, Block completion) {
    std::vector<std::string> configKeys;
    std::vector<std::string> textKeys;
    for (const auto& model : models) {
        if (PXMFrontConfigModel::isConfigType(model->type)) configKeys.push_back(model->keyString);
        if (PXMFrontConfigModel::isTextType(model->type)) textKeys.push_back(model->keyString);
    }
    auto group = std::make_shared<PXMDispatchGroup>();
    const auto answered = [group, models](const std::vector<std::string>& keys) {
        return [group, models, keys](const PXMResponseResult& result) {
            const Json* data = result.rawData();
            if (result.isSuccess() && data && data->is_object()) handle(*data, keys, models);
            group->leave();
        };
    };
    group->enter();
    PXMCommonNetwork::getFrontConfig(configKeys, nullptr, answered(configKeys));
    group->enter();
    PXMCommonNetwork::getFrontConfigText(textKeys, nullptr, answered(textKeys));
    group->notify([completion = std::move(completion)] {
        if (completion) completion();
    });
}

void PXMFrontConfigManager::handle(const Json& data, const std::vector<std::string>& keys,
                                   const std::vector<ModelPtr>& models) {
    const Json* list = data.contains("list") && data["list"].is_array() ? &data["list"] : nullptr;
    for (const auto& model : models) {
        if (!contains(keys, model->keyString)) continue;
        if (model->type == PXMFrontConfigTypeLiveDisplaySwitch) {
            model->result = data.contains(model->keyString) ? std::optional<Json>(data[model->keyString])
                                                            : std::nullopt;
        } else if (PXMFrontConfigModel::isConfigType(model->type)) {
            model->result = data.contains(model->keyString) ? json2Object(textOf(data[model->keyString]))
                                                            : std::nullopt;
        } else if (list) {
            const auto element = std::find_if(list->begin(), list->end(), [&](const Json& item) {
                return item.is_object() && item.contains("key") && item["key"] == model->keyString;
            });
            if (element == list->end() || !element->contains("value")) continue;
            const Json& value = (*element)["value"];
            const auto decoded = json2Object(textOf(value));
            model->result = decoded ? *decoded : value;
        }
    }
}

std::optional<nlohmann::ordered_json> PXMFrontConfigManager::json2Object(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    auto parsed = core::parseOrderedJson(*text);
    if (!parsed || !parsed->is_structured()) return std::nullopt;
    return parsed;
}

PXMFrontConfigManager::ModelPtr PXMFrontConfigManager::p_modelForType(int64_t type) const {
    for (const auto& model : modelsArray_) {
        if (model->type == type) return model;
    }
    return nullptr;
}
