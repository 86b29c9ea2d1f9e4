#include "Business/User/Mine/PXMUserVC.h"

#include "Business/Home/Manager/PXMCommonIntroducerManager.h"
#include "Business/Home/VW/introducer/PXMCommonIntroducerVW.h"
#include "Business/Other/Account/Card/PXMMetaTraderACTVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Mine/PXMMineUnloginVW.h"
#include "Business/User/Register/PXMRegisterSuccessUserAgentAT.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

PXMUserVC::PXMUserVC() { setTitle(BundleEx::localized("Tab_Me")); }

void PXMUserVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    if (PXMUserManager::sharedManager().isLogin()) {
        p_setupViews();
        return;
    }
    unloginView_ = PXMMineUnloginVW::create();
    pxm_addChildView(*view(), unloginView_);
    pxm_createMasonries(*unloginView_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });
}

void PXMUserVC::viewWillAppear(bool animated) {
    PXMBaseVC::viewWillAppear(animated);
    PXMRegisterSuccessUserAgentAT::showIfFlaggedOn(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

const std::shared_ptr<PXMMetaTraderACTVW>& PXMUserVC::mtAccountView() {
    if (!mtAccountView_) mtAccountView_ = PXMMetaTraderACTVW::initWithNavController(navigationController());
    return mtAccountView_;
}

void PXMUserVC::p_setupViews() {
    tableView_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::plain);
    tableView_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    pxm_addChildView(*view(), tableView_);
    pxm_createMasonries(*tableView_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });
    tableView_->setTableHeaderView(mtAccountView());
    mtAccountView()->setOnStatusStyleChangeBlock(
        core::weakCallback(this, [](PXMUserVC& self, const std::shared_ptr<ui::View>& card) {
            self.tableView_->beginUpdates();
            self.tableView_->setTableHeaderView(card);
            self.tableView_->endUpdates();
        }));
    p_setupIntroducerView();
}

void PXMUserVC::p_setupIntroducerView() {
    const double side = zt_shorterSide();
    auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, side, kFooterHeight});
    footer->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    introducerView_ = PXMCommonIntroducerVW::create();
    introducerView_->setIsInMine(true);
    introducerView_->setFrame(
        ui::Rect{kIntroducerInset, kIntroducerInset, side - 2 * kIntroducerInset, PXMCommonIntroducerVW::kHeight});
    footer->addSubview(introducerView_);
    tableView_->setTableFooterView(footer);
    PXMCommonIntroducerManager::addView(introducerView_);
}
