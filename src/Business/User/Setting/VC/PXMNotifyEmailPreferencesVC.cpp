/*
 * Configures the shared switch page with a title key and one section of five e-mail switches, and
 * adds no behaviour of its own.
 */
#include "Business/User/Setting/VC/PXMNotifyEmailPreferencesVC.h"

#include "Business/Home/Manager/PXMCommonSwitchManager.h"

// Each row pairs a switch type with its title key, in display order. The type passed after the
// title is also that of the first row.
PXMNotifyEmailPreferencesVC::PXMNotifyEmailPreferencesVC()
    : PXMSwitchPreferencesVC("Setting_Notify_Email", PXMCommonSwitchTypeNewsAnalysisEmail,
                             {
                                 {"Home_Market_Analysize_Subscribe",
                                  {{PXMCommonSwitchTypeNewsAnalysisEmail, "Home_Market_Analysize"},
                                   {PXMCommonSwitchTypeRedPackageRemindEmail, "Setting_Push_RedPackage_Tip"},
                                   {PXMCommonSwitchTypeInviteProgressRemindEmail, "Setting_Email_Referral_Remind"},
                                   {PXMCommonSwitchTypeActivityRemindEmail, "Setting_Email_Event_Remind"},
                                   {PXMCommonSwitchTypeSystemNotificationEmail, "Setting_Email_System_Notification"}}},
                             }) {}
