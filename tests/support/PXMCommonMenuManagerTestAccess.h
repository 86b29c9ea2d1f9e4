#pragma once

#include "Business/User/Menu/PXMCommonMenuManager.h"

// Starts the menu service over as a new run of the app would: from the
// typed cache alone, with the requests a start sends.
class PXMCommonMenuManagerTestAccess {
public:
    static void restart() {
        auto& manager = PXMCommonMenuManager::sharedManager();
        for (auto& list : manager.lists_) list.clear();
        manager.config();
    }
    // The Me tab's service menus as a load would leave them, announced.
    static void setServiceMenus(std::vector<PXMCommonMenuDTO> menus) {
        PXMCommonMenuManager::sharedManager().lists_[PXMCommonMenuManager::kMineService] = std::move(menus);
    }
};
