#include "Business/Trade/PXMClosePositionUnreadManager.h"

#include "core/NotificationCenter.h"

PXMClosePositionUnreadManager& PXMClosePositionUnreadManager::sharedManager() {
    static PXMClosePositionUnreadManager manager;
    return manager;
}

void PXMClosePositionUnreadManager::setHaveUnread(bool haveUnread) {
    if (haveUnread_ == haveUnread) return;
    haveUnread_ = haveUnread;
    core::NotificationCenter::defaultCenter().post(kClosePositionChangedNotification);
}
