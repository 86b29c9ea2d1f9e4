#include "Business/User/Mine/PXMMineUnloginVW.h"

#include "Business/User/Register/PXMRegisterVC.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kUnloginSideInset = 20;
constexpr double kUnloginButtonHeight = 42;
constexpr double kButtonGap = 12;

}  // namespace

std::shared_ptr<PXMMineUnloginVW> PXMMineUnloginVW::create() {
    auto view = std::make_shared<PXMMineUnloginVW>(Key{});
    view->p_setupViews();
    return view;
}

void PXMMineUnloginVW::p_setupViews() {
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    registerButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Register"));
    registerButton_->addTarget(
        core::weakCallback(this,
                           [](PXMMineUnloginVW& self, ui::Control&) { self.openPath(PXMRegisterVC::kRegisterPath); }),
        ui::ControlEvents::touchUpInside);
    loginButton_ = createACustomStyleButtonWith(
        BundleEx::localized("Login"), PXMThemeManager::sharedManager().mainColor,
        ui::Font::system(15, ui::FontWeight::medium),
        core::weakCallback(this, [](PXMMineUnloginVW& self, ui::Button&) { self.openPath(PXMRouter::kLoginPath); }));

    pxm_addChildView(*this, registerButton_);
    pxm_createMasonries(*registerButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kUnloginSideInset);
        make.right().equalTo(*this).offset(-kUnloginSideInset);
        make.height().equalTo(kUnloginButtonHeight);
        make.centerY().equalTo(*this);
    });
    pxm_addChildView(*this, loginButton_);
    pxm_createMasonries(*loginButton_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*registerButton_)).offset(kButtonGap);
    });
}

void PXMMineUnloginVW::openPath(const char* path) {
    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, path),
                             CommonKit::currentViewController());
}
