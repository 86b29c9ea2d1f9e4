#pragma once

#include "Business/Home/Manager/PXMMainpageAlertManager.h"

// Empties the home pop-up queue between tests: the manager lives for the
// process, and a test that ends with a pop-up open leaves its step running.
class PXMMainpageAlertManagerTestAccess {
public:
    static void reset() {
        auto& manager = PXMMainpageAlertManager::sharedManager();
        manager.checkQueue_ = {};
        manager.queue_ = {};
        manager.rootObserver_.reset();
    }

};
