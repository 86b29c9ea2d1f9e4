#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "core/NotificationCenter.h"

#include <memory>

class PXMMetaTraderUnloginView;
namespace ui {
class Button;
class NavigationController;
}

// The trade page of a user with nothing to trade with (signed out, or no
// usable trading account): one scrolling picture that leads to sign-in or
// to opening a live or demo account. Pushed, it shows a back arrow. The
// picture is drawn again when a user record that arrives later changes
// whether a demo account is offered.
class PXMMetaTraderUnloginVC : public PXMBaseTBVC {
public:
    using PXMBaseTBVC::PXMBaseTBVC;

    // A new page with its back arrow and no tab bar, pushed animated on
    // navigation; nothing without one.
    static void pushWithBack(const std::shared_ptr<ui::NavigationController>& navigation);

    void viewDidLoad() override;
    bool pxm_navigationBarHidden() const override { return true; }

    bool showBack() const { return showBack_; }
    void setShowBack(bool showBack) { showBack_ = showBack; }

    const std::shared_ptr<PXMMetaTraderUnloginView>& pageView() const { return pageView_; }
    const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }

private:
    // A new picture as the list's header.
    void showPageView();
    // A new picture when the demo offer differs from the one shown.
    void userInfoChanged();

    bool showBack_ = false;
    std::shared_ptr<PXMMetaTraderUnloginView> pageView_;
    std::shared_ptr<ui::Button> backButton_;
    core::NotificationCenter::Token userInfoObserver_;
};
