/*
 * Builds the two history pages, gives each a way back to this screen and hands them to the tabbed
 * base with their titles in the same order. Visibility reports then arrive in setListVisible by
 * page index.
 */
#include "Business/User/Bonus/VC/PXMUserBonusHistoryVC.h"

#include "Business/User/Bonus/VC/PXMBonusCashOutVC.h"
#include "Business/User/Bonus/VC/PXMBonusHistroyListVC.h"
#include "Info/BundleEx.h"

namespace {

// Must stay the position of cashOutPage_ in the list given to setupPages, counted from 0.
constexpr std::size_t kBonusCashOutPage = 1;

}  // namespace

PXMUserBonusHistoryVC::PXMUserBonusHistoryVC() { setHidesBottomBarWhenPushed(true); }

void PXMUserBonusHistoryVC::viewDidLoad() {
    PXMTabbedListsVC::viewDidLoad();
    setTitle(BundleEx::localized("Bonus_History_Title"));
    // Created before setupPages, as setListVisible uses cashOutPage_ unchecked.
    recordsPage_ = std::make_shared<PXMBonusHistroyListVC>();
    cashOutPage_ = std::make_shared<PXMBonusCashOutVC>();
    const auto self = std::static_pointer_cast<ui::ViewController>(shared_from_this());
    recordsPage_->setWeakSuperVC(self);
    cashOutPage_->setWeakSuperVC(self);
    setupPages({BundleEx::localized("Bonus_History"), BundleEx::localized("Bonus_Redemptions")},
               {recordsPage_, cashOutPage_});
}

void PXMUserBonusHistoryVC::setListVisible(std::size_t index, bool visible) {
    // Only the redemptions switch their scrolling with the paging.
    if (index == kBonusCashOutPage) cashOutPage_->sg_onPageControllerIsVisableChanged(visible);
}
