#pragma once

#include "Business/Base/PXMBaseVC.h"

#include <memory>

class PXMMineUnloginVW;

// The Me tab's screen. The root controller makes a new one at every change
// of sign-in; while nobody is signed in it shows the signed-out page with
// the register and sign-in entries. Each time it comes into view it shows
// the personal-agent introduction when a flow has asked for it.
class PXMUserVC : public PXMBaseVC {
public:
    PXMUserVC();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The signed-out page; none while someone is signed in.
    const std::shared_ptr<PXMMineUnloginVW>& unloginView() const { return unloginView_; }

private:
    std::shared_ptr<PXMMineUnloginVW> unloginView_;
};
