#pragma once

#include "Business/User/Setting/VC/PXMSwitchPreferencesVC.h"

// The e-mail switches of a user with an address: market analysis, coupon
// reminders, referral progress, events and system notices, in one section.
class PXMNotifyEmailPreferencesVC : public PXMSwitchPreferencesVC {
public:
    PXMNotifyEmailPreferencesVC();
};
