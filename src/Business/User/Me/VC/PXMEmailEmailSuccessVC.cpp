/*
 * Builds a column of image, label and button once, when the view loads, and turns a tap on the
 * button into a pop of the navigation stack. Each item's top hangs from the bottom of the one
 * above it, so the items have to be created from top to bottom. The tap handler searches the stack
 * at the moment of the tap, so the screen that pushes this page passes it nothing about where to
 * return.
 */
#include "Business/User/Me/VC/PXMEmailEmailSuccessVC.h"

#include "Business/User/Me/VC/PXMEmailEditVC.h"
#include "Business/User/Me/VC/PXMVerifyOriginEmailVC.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr double kEmailSuccessTop = 100;
constexpr double kEmailSuccessGap = 50;
constexpr double kEmailSuccessTitleFontSize = 20;
constexpr double kEmailSuccessButtonHeight = 36;
// Half of the button's height (36 / 2), which makes its ends full half circles; the two values
// have to change together.
constexpr double kEmailSuccessButtonRadius = 18;
constexpr double kEmailSuccessButtonWidthShare = 0.9;

}  // namespace

void PXMEmailEmailSuccessVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    navigationItem()->setHidesBackButton(true);
    onInitView();
}

void PXMEmailEmailSuccessVC::onInitView() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto mark = std::make_shared<ui::ImageView>(ui::Image::named("icon_success"));
    pxm_addChildView(*view(), mark);
    pxm_createMasonries(*mark, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*view());
        make.top().equalTo(ui::topAnchor(*view())).offset(kEmailSuccessTop);
    });
    auto words = std::make_shared<ui::Label>();
    words->setText(BundleEx::localized("Msg_Successful"));
    words->setFont(ui::Font::system(kEmailSuccessTitleFontSize, ui::FontWeight::medium));
    words->setTextColor(theme.titleColor);
    words->setTextAlignment(ui::TextAlignment::center);
    pxm_addChildView(*view(), words);
    // The block captures a local by reference, so it has to run before onInitView returns.
    pxm_createMasonries(*words, [this, &mark](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*view());
        make.top().equalTo(ui::bottomAnchor(*mark)).offset(kEmailSuccessGap);
    });
    confirmButton_ = std::make_shared<ui::Button>();
    confirmButton_->setTitle(BundleEx::localized("Btn_Confirm"), ui::ControlState::normal);
    confirmButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    confirmButton_->setBackgroundColor(theme.mainColor);
    confirmButton_->layer()->setCornerRadius(kEmailSuccessButtonRadius);
    // The controller owns the button and the button keeps this callback, so a strong capture would
    // hold the controller in a cycle.
    confirmButton_->addTarget(
        core::weakCallback(this, [](PXMEmailEmailSuccessVC& self, ui::Control&) { self.onConfirmAciton(); }),
        ui::ControlEvents::touchUpInside);
    pxm_addChildView(*view(), confirmButton_);
    pxm_createMasonries(*confirmButton_, [this, &words](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*view());
        make.width().equalTo(*view()).multipliedBy(kEmailSuccessButtonWidthShare);
        make.height().equalTo(kEmailSuccessButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*words)).offset(kEmailSuccessGap);
    });
}

void PXMEmailEmailSuccessVC::onConfirmAciton() {
    const auto navigation = navigationController();
    if (!navigation) return;
    const auto& stack = navigation->viewControllers();
    // The search runs from the root upwards and stops at the lowest e-mail screen. With root,
    // profile, verify, edit and this page on the stack it stops at verify, and the pop below goes
    // to profile.
    const auto flowStart = std::find_if(stack.begin(), stack.end(), [](const auto& screen) {
        return std::dynamic_pointer_cast<PXMEmailEditVC>(screen) || std::dynamic_pointer_cast<PXMVerifyOriginEmailVC>(screen);
    });
    // The first position has no predecessor, and the predecessor of end() would be the top of the
    // stack, not a screen below the flow, so both cases are taken out before std::prev.
    if (flowStart == stack.begin() || flowStart == stack.end()) {
        navigation->popToRootViewController(true);
        return;
    }
    navigation->popToViewController(**std::prev(flowStart), true);
}
