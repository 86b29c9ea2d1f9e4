#include "Business/Other/Follow/VC/PXMMasterRecordVC.h"

#include "Business/Other/Follow/VC/PXMMasterRecordListVC.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"

PXMMasterRecordVC::PXMMasterRecordVC() { setHidesBottomBarWhenPushed(true); }

void PXMMasterRecordVC::viewDidLoad() {
    PXMTabbedListsVC::viewDidLoad();
    setTitle(BundleEx::localized("Genius_Follow_Record"));
    childArray_ = {std::make_shared<PXMMasterRecordListVC>(false), std::make_shared<PXMMasterRecordListVC>(true)};
    setupPages({BundleEx::localized("Genius_History_Week"), BundleEx::localized("Genius_History_Month")},
               {childArray_.begin(), childArray_.end()});
    addTitleBarHairline();
}

void PXMMasterRecordVC::setListVisible(std::size_t index, bool visible) {
    childArray_.at(index)->sg_onPageControllerIsVisableChanged(visible);
}
