/*
 * Shows the signed-out picture as the header of a table, which makes it scroll, with an optional
 * back button fixed above it. The back option is read once while the view loads, so it has to be
 * chosen earlier. A change of user information replaces the whole picture, but only if the demo
 * offer has changed.
 */
#include "Business/Trade/VC/PXMMetaTraderUnloginVC.h"

#include "Business/Trade/VC/PXMMetaTraderUnloginView.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIButton+Action.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"

namespace {

constexpr double kBackSize = 44;
constexpr double kStatusPadding = 20;
constexpr double kTabBar = 49;

}  // namespace

void PXMMetaTraderUnloginVC::pushWithBack(const std::shared_ptr<ui::NavigationController>& navigation) {
    if (!navigation) return;
    auto page = std::make_shared<PXMMetaTraderUnloginVC>();
    // Must precede the push: viewDidLoad reads the flag once, and setting it afterwards adds no
    // button.
    page->setShowBack(true);
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}

void PXMMetaTraderUnloginVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    const auto& theme = PXMThemeManager::sharedManager();
    view()->setBackgroundColor(theme.backgroundColor);
    const auto& table = tableView();
    table->setBackgroundColor(theme.backgroundColor);
    showPageView();
    table->setContentInset({0, 0, PXMSystemProfile::safeAreaBottomAdapter(kTabBar), 0});
    // Automatic adjustment is off, so the inset set above is the only one that applies.
    table->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::never);
    table->setFrame(view()->bounds());
    userInfoObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserInfoChangeNotification, nullptr,
        core::weakCallback(this, [](PXMMetaTraderUnloginVC& self, const core::Notification&) { self.userInfoChanged(); }));
    // What follows is for the page with a back button only; setup that both forms need belongs
    // above.
    if (!showBack_) return;
    backButton_ = std::make_shared<ui::Button>();
    if (const auto image = ui::Image::named("icon_back")) {
        backButton_->setImage(image->withTintColor(theme.titleColor), ui::ControlState::normal);
    }
    backButton_->setFrame({0, PXMSystemProfile::safeAreaTopAdapter(kStatusPadding), kBackSize, kBackSize});
    handleButtonSingleTapEvent(*backButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMetaTraderUnloginVC& self, auto&&...) {
                                   if (const auto navigation = self.navigationController()) {
                                       navigation->popViewController(true);
                                   }
                               }));
    // Added to the page's view and not to the table, so it stays in place while the picture
    // scrolls.
    view()->addSubview(backButton_);
}

void PXMMetaTraderUnloginVC::userInfoChanged() {
    // The demo button's presence records what was last offered. Signed in without a user record,
    // the button is drawn; a record with the switch off then makes the two sides differ and the
    // picture is rebuilt, while one with it on changes nothing. pageView_ is set before the
    // observer is added.
    if ((pageView_->demoButton() != nullptr) == PXMMetaTraderUnloginView::offersDemo()) return;
    showPageView();
}

void PXMMetaTraderUnloginVC::showPageView() {
    pageView_ = PXMMetaTraderUnloginView::create();
    pageView_->setClipsToBounds(true);
    tableView()->setTableHeaderView(pageView_);
}
