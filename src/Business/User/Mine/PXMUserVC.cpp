#include "Business/User/Mine/PXMUserVC.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Mine/PXMMineUnloginVW.h"
#include "Business/User/Register/PXMRegisterSuccessUserAgentAT.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"

PXMUserVC::PXMUserVC() { setTitle(BundleEx::localized("Tab_Me")); }

void PXMUserVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    if (PXMUserManager::sharedManager().isLogin()) return;
    unloginView_ = PXMMineUnloginVW::create();
    pxm_addChildView(*view(), unloginView_);
    pxm_createMasonries(*unloginView_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });
}

void PXMUserVC::viewWillAppear(bool animated) {
    PXMBaseVC::viewWillAppear(animated);
    PXMRegisterSuccessUserAgentAT::showIfFlaggedOn(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}
