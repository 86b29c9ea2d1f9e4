#include "Business/Other/Account/View/PXMMetaTraderACTOpenLiveVW.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

std::shared_ptr<PXMMetaTraderACTOpenLiveVW> PXMMetaTraderACTOpenLiveVW::create() {
    auto banner = std::make_shared<PXMMetaTraderACTOpenLiveVW>(Key{});
    banner->p_setupViews();
    return banner;
}

void PXMMetaTraderACTOpenLiveVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setFrame({0, 0, zt_shorterSide(), kHeight});

    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_account_open_live_bg"));
    addAction(imageView_, [](auto&&...) {
        const auto current = PXMRouter::currentViewController();
        PXMMetaTraderACTManager::shardManager().doOpenLiveAccoutOnController(
            current ? current->navigationController() : nullptr);
    });
    pxm_addChildView(*this, imageView_);
    pxm_createMasonries(*imageView_, [this, &theme](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(theme.xPadding);
        make.right().equalTo(*this).offset(-theme.xPadding);
        make.height().equalTo(kHeight);
        make.centerY().equalTo(*this);
    });

    label_ = std::make_shared<ui::Label>();
    label_->setText(BundleEx::localized("AccountList_OpenLiveTitle"));
    label_->setFont(ui::Font::system(16, ui::FontWeight::medium));
    label_->setTextColor(theme.titleColor);
    label_->setTextAlignment(ui::TextAlignment::center);
    // The text is part of the picture's tap target.
    label_->setUserInteractionEnabled(false);
    pxm_addChildView(*imageView_, label_);
    pxm_createMasonries(*label_, [this](ui::ConstraintMaker& make) { make.center().equalTo(*imageView_); });
}
