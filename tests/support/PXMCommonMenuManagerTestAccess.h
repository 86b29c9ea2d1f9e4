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
};
