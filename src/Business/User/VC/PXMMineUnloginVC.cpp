/*
 * Builds the signed-out Me screen when its view loads: a table with the promotional page as its
 * header and insets worked out by hand.
 */
#include "Business/User/VC/PXMMineUnloginVC.h"

#include "Business/User/Me/VW/PXMMineUnloginVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "ui/controller/NavigationController.h"
#include "ui/table/TableView.h"

PXMMineUnloginVC::PXMMineUnloginVC() { setTitle(BundleEx::localized("Tab_Me")); }

void PXMMineUnloginVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
    const auto& theme = PXMThemeManager::sharedManager();
    view()->setBackgroundColor(theme.backgroundColor);
    const auto& table = tableView();
    table->setBackgroundColor(theme.backgroundColor);
    unloginView_ = PXMMineUnloginVW::create();
    table->setTableHeaderView(unloginView_);
    // Room is left at the bottom alone, so the header's end can scroll above the tab bar. With
    // automatic adjustment turned off below, the table adds nothing of its own to this.
    table->setContentInset(ui::EdgeInsets{0, 0, PXMSystemProfile::safeAreaBottomAdapter(PXMMineUnloginVW::kTabBarHeight), 0});
    table->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::never);
}
