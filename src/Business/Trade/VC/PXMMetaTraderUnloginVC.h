#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <memory>

class PXMMetaTraderUnloginView;
namespace ui {
class Button;
}

// The trade page of a user with nothing to trade with (signed out, or no
// usable trading account): one scrolling picture that leads to sign-in or
// to opening a live or demo account. Pushed, it shows a back arrow.
class PXMMetaTraderUnloginVC : public PXMBaseTBVC {
public:
    using PXMBaseTBVC::PXMBaseTBVC;

    void viewDidLoad() override;
    bool pxm_navigationBarHidden() const override { return true; }

    bool showBack() const { return showBack_; }
    void setShowBack(bool showBack) { showBack_ = showBack; }

    const std::shared_ptr<PXMMetaTraderUnloginView>& pageView() const { return pageView_; }
    const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }

private:
    bool showBack_ = false;
    std::shared_ptr<PXMMetaTraderUnloginView> pageView_;
    std::shared_ptr<ui::Button> backButton_;
};
