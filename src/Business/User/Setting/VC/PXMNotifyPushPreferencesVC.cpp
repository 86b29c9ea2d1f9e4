/*
 * Configures the shared switch page with four sections of push switches and puts a tip above them
 * when needed. Each appearance asks whether the tip should show and sets the table header from the
 * answer, so the header itself is the only record of the tip's state.
 */
#include "Business/User/Setting/VC/PXMNotifyPushPreferencesVC.h"

#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/User/Setting/VW/PXMNotifyPreferencesTipVW.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

// Each section is a title key followed by its rows, which pair a switch type with a title key. The
// order here is the display order.
PXMNotifyPushPreferencesVC::PXMNotifyPushPreferencesVC()
    : PXMSwitchPreferencesVC("Setting_Notify_Notification", PXMCommonSwitchTypeMarketAlarm,
                             {
                                 {"Tab_Markets",
                                  {{PXMCommonSwitchTypeMarketAlarm, "Market_Warning"},
                                   {PXMCommonSwitchTypeMarketFluctuationPush, "Market_Fluctuation"}}},
                                 {"Home_Market_Analysize_Subscribe",
                                  {{PXMCommonSwitchTypeLivingPush, "Living_Live_Stream"},
                                   {PXMCommonSwitchTypeNewsAnalysisPush, "Home_Market_Analysize"}}},
                                 {"Tab_Trade", {{PXMCommonSwitchTypeAutoFollowOrderPush, "Follow_Information"}}},
                                 {"Bonus_CashBack_Title",
                                  {{PXMCommonSwitchTypeRedPackageRemindPush, "Setting_Push_RedPackage_Tip"},
                                   {PXMCommonSwitchTypeNotReceiveBonusRemindPush, "Setting_Push_Reward_Tip"}}},
                             }) {}

void PXMNotifyPushPreferencesVC::viewWillAppear(bool animated) {
    PXMSwitchPreferencesVC::viewWillAppear(animated);
    PXMNotifyPreferencesTipVW::getShouldShowWarningTip(core::weakCallback(this, [](PXMNotifyPushPreferencesVC& self,
                                                                                 bool show) {
        const auto table = self.tableView();
        // The answer comes through a callback, so the table is checked again at that point.
        if (!table) return;
        auto tip = PXMNotifyPreferencesTipVW::create();
        // The page holds the tip through its table, so the tip's block refers back to the page
        // weakly to avoid a cycle.
        tip->setBlock(core::weakCallback(&self, [](PXMNotifyPushPreferencesVC& page) {
            if (const auto shown = page.tableView()) shown->setTableHeaderView(nullptr);
        }));
        // A negative answer sets no header, which also removes a tip left from an earlier
        // appearance.
        table->setTableHeaderView(show ? tip : nullptr);
    }));
}

// With no table, no header or a header of another type, the result is null.
std::shared_ptr<PXMNotifyPreferencesTipVW> PXMNotifyPushPreferencesVC::tipView() {
    const auto& table = tableView();
    return table ? std::dynamic_pointer_cast<PXMNotifyPreferencesTipVW>(table->tableHeaderView()) : nullptr;
}
