#pragma once

#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "core/Timer.h"

// The process-wide live-stream service starts its poll once, on the clock of
// the run loop of that moment; a test on a clock of its own starts it again
// there (the first poll at once, then every 30 s), and stops it afterwards.
class PXMLiveStreamManagerTestAccess {
public:
    static void restartPolling() {
        auto& manager = PXMLiveStreamManager::sharedManager();
        stopPolling();
        manager.start();
    }
    static void stopPolling() {
        auto& manager = PXMLiveStreamManager::sharedManager();
        if (manager.timer_) manager.timer_->invalidate();
        manager.timer_.reset();
    }
    static void setIndexInfo(std::optional<PXMLiveIndexInfoDTO> record) {
        PXMLiveStreamManager::sharedManager().applyLiveIndexAnswer(std::move(record));
    }
};
