#pragma once

#include "Business/Home/Manager/PXMMainpageAlertManager.h"

// Empties the home pop-up queue between tests, and lets the start-up checks
// run again as in a new run: the manager lives for the process, and a test
// that ends with a pop-up open leaves its step running.
class PXMMainpageAlertManagerTestAccess {
public:
    static void reset() {
        auto& manager = PXMMainpageAlertManager::sharedManager();
        manager.checkQueue_ = {};
        manager.queue_ = {};
        manager.rootObserver_.reset();
        manager.checkedAll_ = false;
    }

};
