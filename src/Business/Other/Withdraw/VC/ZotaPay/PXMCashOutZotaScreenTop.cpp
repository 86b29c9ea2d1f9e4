#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaScreenTop.h"

#include "Business/Base/RMNavigationBar.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kZotaTopBarBase = 24;
constexpr double kZotaTopBarHeight = 40;

}  // namespace

std::shared_ptr<RMNavigationBar> pxm_addZotaScreenTop(ui::ViewController& screen) {
    ui::View& root = *screen.view();
    auto header = std::make_shared<ui::ImageView>(ui::Image::named("icon_mine_header_bg"));
    root.insertSubview(header, 0);
    pxm_createMasonries(*header, [&root](ui::ConstraintMaker& make) { make.left().right().top().equalTo(root); });

    auto bar = RMNavigationBar::initWithFrame();
    bar->setBackgroundColor(ui::Color::clear());
    bar->titleLabel()->setText(BundleEx::localized("Capital_Withdrawal"));
    bar->titleLabel()->setTextColor(ui::Color::white());
    bar->backButton();
    bar->onBackActionBlock = core::weakCallback(&screen, [](ui::ViewController& self) {
        if (const auto navigation = self.navigationController()) navigation->popViewController(true);
    });
    pxm_addChildView(root, bar);
    pxm_createMasonries(*bar, [&root](ui::ConstraintMaker& make) {
        make.left().right().equalTo(root);
        make.top().equalTo(root).offset(PXMSystemProfile::safeAreaTopAdapter(kZotaTopBarBase));
        make.height().equalTo(kZotaTopBarHeight);
    });
    return bar;
}
