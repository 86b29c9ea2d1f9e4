/*
 * Builds the two order lists, hands them to the tabbed base class as its pages, and passes the
 * base's visibility calls on to the list at that index.
 */
#include "Business/Other/Follow/VC/PXMMasterMyFollowedVC.h"

#include "Business/Other/Follow/VC/PXMMasterMyFollowedListVC.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"

PXMMasterMyFollowedVC::PXMMasterMyFollowedVC() { setHidesBottomBarWhenPushed(true); }

void PXMMasterMyFollowedVC::viewDidLoad() {
    PXMTabbedListsVC::viewDidLoad();
    setTitle(BundleEx::localized("Genius_Followed_Order"));
    const auto self = std::static_pointer_cast<ui::ViewController>(shared_from_this());
    // Index 0 is the copied list and index 1 the published one; the titles below must keep this
    // order.
    childArray_ = {std::make_shared<PXMMasterMyFollowedListVC>(false),
                   std::make_shared<PXMMasterMyFollowedListVC>(true)};
    for (const auto& child : childArray_) child->setWeakSuperVC(self);
    setupPages({BundleEx::localized("Genius_My_Follow_Buy"), BundleEx::localized("Genius_My_Follow_Publish")},
               {childArray_.begin(), childArray_.end()});
    addTitleBarHairline();
}

// at() throws while childArray_ is still empty, so viewDidLoad must have filled it first.
void PXMMasterMyFollowedVC::setListVisible(std::size_t index, bool visible) {
    childArray_.at(index)->setVisible(visible);
}
