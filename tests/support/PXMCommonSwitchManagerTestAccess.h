#pragma once

#include "Business/Home/Manager/PXMCommonSwitchManager.h"

// Sets one of the user's switches as a load from the server would, and puts
// every switch back to off.
class PXMCommonSwitchManagerTestAccess {
public:
    static void setOn(uint64_t type, bool on) {
        if (auto* model = PXMCommonSwitchManager::sharedManager().p_modelForType(type)) model->on = on;
    }
    static void reset() { PXMCommonSwitchManager::sharedManager().p_reset(); }
    // Asks the server for the switches again, as a sign-in does.
    static void load() { PXMCommonSwitchManager::sharedManager().p_request(); }
};
