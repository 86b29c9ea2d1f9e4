#include "Business/Home/Manager/PXMFrontConfigModel.h"

#include "Business/Home/Manager/PXMFrontConfigManager.h"

#include <utility>

namespace {

struct KeyOfType {
    int64_t type;
    const char* key;
};

constexpr KeyOfType kFrontConfigKeys[] = {
    {PXMFrontConfigTypeLiveDisplaySwitch, "liveDisplaySwitch"},
    {PXMFrontConfigTypeFollowerRewardRule, "followerRewardRule"},
    {PXMFrontConfigTypeInviteReward, "inviteReward"},
    {PXMFrontConfigTypeFollowOrderRule, "followOrderRule"},
    {PXMFrontConfigTypeProfitRankingRule, "profitRankingRule"},
    {PXMFrontConfigTypeFollowOrderPartRule, "followOrderPartRule"},
    {PXMFrontConfigTypeOpenAccountLeverageText, "openAccountLeverageText"},
    {PXMFrontConfigTypeBonusRule, "bonusRule"},
    {PXMFrontConfigTypeFriendHelpRule, "friendHelpRule"},
    {PXMFrontConfigTypeBonusTypeDesc, "bonusTypeDesc"},
    {PXMFrontConfigTypeInviterRewardRule, "inviterRewardRule"},
    {PXMFrontConfigTypeInviteSuccessText, "inviteSuccessText"},
    {PXMFrontConfigTypeInviteSuccessRewardRule, "inviteSuccessRewardRule"},
    {PXMFrontConfigTypePiggyBankRule, "piggyBankRule"},
};

}  // namespace

std::string PXMFrontConfigModel::keyForType(int64_t type) {
    for (const KeyOfType& entry : kFrontConfigKeys) {
        if (entry.type == type) return entry.key;
    }
    return "";
}

void PXMFrontConfigModel::request(std::function<void()> completion) {
    auto& manager = PXMFrontConfigManager::sharedManager();
    for (const auto& model : manager.modelsArray()) {
        if (model.get() == this) {
            manager.requestFrontConfig({model}, std::move(completion));
            return;
        }
    }
    if (completion) completion();
}
