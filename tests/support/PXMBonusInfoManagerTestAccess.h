#pragma once

#include "Business/User/Manager/PXMBonusInfoManager.h"

// Puts a description in place as if the server had just answered with it.
class PXMBonusInfoManagerTestAccess {
public:
    static void answer(std::shared_ptr<const PXMWelcomeBonusInfoModel> model) {
        PXMBonusInfoManager::sharedManager().bonusInfoModel_ = std::move(model);
    }
};
