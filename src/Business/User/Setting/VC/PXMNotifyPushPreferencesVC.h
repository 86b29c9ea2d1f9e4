#pragma once

#include "Business/User/Setting/VC/PXMSwitchPreferencesVC.h"

#include <memory>

class PXMNotifyPreferencesTipVW;

// The push-message switches: alerts and market moves, live streams and
// analysis, followed orders, coupons and rewards, seven switches in four
// sections. While the system refuses the app's notifications, a tip bar at
// the top offers the app's page of the system settings; it is asked afresh
// on every appearance and its close button removes it until the next.
class PXMNotifyPushPreferencesVC : public PXMSwitchPreferencesVC {
public:
    PXMNotifyPushPreferencesVC();

    void viewWillAppear(bool animated) override;

    // The tip bar while it is the table's header, else none.
    std::shared_ptr<PXMNotifyPreferencesTipVW> tipView();
};
