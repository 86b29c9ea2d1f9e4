#include "Business/Other/Account/View/PXMMetaTraderACTTitleVW.h"

#include "Business/User/Statistics/PXMStatisticsVC.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr ui::Size kIconSize = {20, 20};
constexpr double kSideInset = 17;
constexpr double kLabelAfterIcon = 4;

}  // namespace

void PXMMetaTraderACTTitleVW::openStatistics() {
    const auto current = PXMRouter::currentViewController();
    const auto navigation = current ? current->navigationController() : nullptr;
    if (!navigation) return;
    auto statistics = std::make_shared<PXMStatisticsVC>();
    statistics->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(statistics, true);
}

std::shared_ptr<PXMMetaTraderACTTitleVW> PXMMetaTraderACTTitleVW::create() {
    auto bar = std::make_shared<PXMMetaTraderACTTitleVW>(Key{});
    bar->p_setupViews();
    return bar;
}

void PXMMetaTraderACTTitleVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setFrame({0, 0, zt_shorterSide(), kHeight});
    setBackgroundColor(theme.backgroundColor);

    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_account"));
    pxm_addChildView(*this, imageView_);
    label_ = std::make_shared<ui::Label>();
    label_->setText(BundleEx::localized("Opem_Account_LiveTitle"));
    label_->setFont(ui::Font::system(18, ui::FontWeight::semibold));
    label_->setTextColor(theme.titleColor);
    label_->setTextAlignment(ui::TextAlignment::left);
    pxm_addChildView(*this, label_);

    tradeStatisticsButton_ = createACustomStyleButtonWith(
        BundleEx::localized("Transcation_Statistics"), theme.mainColor, ui::Font::system(12), [](ui::Button&) { openStatistics(); });
    tradeStatisticsButton_->titleLabel()->setLineBreakMode(ui::LineBreakMode::clipping);
    tradeStatisticsButton_->setImage(ui::Image::named("icon_account_statistics_arrow"), ui::ControlState::normal);
    tradeStatisticsButton_->sizeToFit();
    const ui::Size fitted = tradeStatisticsButton_->frame().size;
    pxm_addChildView(*this, tradeStatisticsButton_);

    pxm_createMasonries(*imageView_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(kIconSize);
        make.left().equalTo(*this).offset(kSideInset);
        make.centerY().equalTo(*this);
    });
    pxm_createMasonries(*label_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*imageView_)).offset(kLabelAfterIcon);
        make.centerY().equalTo(*this);
    });
    pxm_createMasonries(*tradeStatisticsButton_, [this, fitted](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-kSideInset);
        make.centerY().equalTo(*this);
        make.size().equalTo(fitted);
    });
    layoutIfNeeded();
    zt_horizontalCenterTitleAndImage(*tradeStatisticsButton_, 0);
}

void PXMMetaTraderACTTitleVW::setIsLive(bool isLive) {
    isLive_ = isLive;
    label_->setText(BundleEx::localized(isLive ? "Opem_Account_LiveTitle" : "Opem_Account_DemoTitle"));
    tradeStatisticsButton_->setHidden(!isLive);
}
