#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <memory>

class PXMMineUnloginVW;

// The Me tab's screen while nobody is signed in: a table without rows whose
// header is the promotional page, scrolling clear of the tab bar. It sends
// nothing and keeps no state; the root controller replaces it at sign-in.
class PXMMineUnloginVC : public PXMBaseTBVC {
public:
    PXMMineUnloginVC();

    void viewDidLoad() override;

    const std::shared_ptr<PXMMineUnloginVW>& unloginView() const { return unloginView_; }

    // PXMBaseVC overrides:
    bool pxm_navigationBarHidden() const override { return true; }

private:
    std::shared_ptr<PXMMineUnloginVW> unloginView_;
};
