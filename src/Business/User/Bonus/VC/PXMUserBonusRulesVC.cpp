/*
 * Lays the bonus rules out in a scroll view over a gradient, with a bar on top that is told every
 * scroll offset. The scroll view is built first and the bar second, and each layout pass measures
 * the rules for the current width. The layout and scroll callbacks use these views unchecked, so
 * they rely on viewDidLoad having run.
 */
#include "Business/User/Bonus/VC/PXMUserBonusRulesVC.h"

#include "Business/User/Bonus/VW/PXMBounsRulesVW.h"
#include "Business/User/Bonus/VW/PXMUserBonusNavigationVW.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/scroll/ScrollView.h"

namespace {

constexpr double kRulesScrollBottom = 15;
constexpr uint32_t kRulesGradientTopRgb = 0x4251FF;
constexpr uint32_t kRulesGradientBottomRgb = 0x6677FF;

}  // namespace

PXMUserBonusRulesVC::PXMUserBonusRulesVC() { setHidesBottomBarWhenPushed(true); }

void PXMUserBonusRulesVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    p_setupViews();
    p_setupNavigationView();
}

void PXMUserBonusRulesVC::p_setupViews() {
    createViewGradientLayerWithFrame(*view(), view()->bounds(), PXMGradientStyle::topToBottom, {0, 0.5, 1},
                                     {ui::Color::fromRgbValue(kRulesGradientTopRgb),
                                      PXMThemeManager::sharedManager().mainColor,
                                      ui::Color::fromRgbValue(kRulesGradientBottomRgb)});
    scrollView_ = std::make_shared<ui::ScrollView>();
    scrollView_->setFrame(view()->bounds());
    // Without automatic insets the content starts at the very top and the offset at rest is 0, the
    // value the bar is told.
    scrollView_->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::never);
    scrollView_->setDelegate(std::static_pointer_cast<PXMUserBonusRulesVC>(shared_from_this()));
    scrollView_->setIdentifier("bonus.rules.scroll");
    view()->addSubview(scrollView_);
    ruleView_ = PXMBounsRulesVW::initWithRulesModel(rulesModel_);
    scrollView_->addSubview(ruleView_);
}

void PXMUserBonusRulesVC::p_setupNavigationView() {
    navigationView_ = PXMUserBonusNavigationVW::create();
    navigationView_->setWeakSuperVC(shared_from_this());
    navigationView_->setTitle(BundleEx::localized("Bonus_Rules"));
    navigationView_->hiddenRightButton();
    // Added after the scroll view, so the bar lies above the rules that pass beneath it.
    view()->addSubview(navigationView_);
}

void PXMUserBonusRulesVC::viewDidLayoutSubviews() {
    PXMBaseVC::viewDidLayoutSubviews();
    const double width = view()->bounds().width();
    scrollView_->setFrame(view()->bounds());
    // The height depends on the width, so it is measured before the frame is set. Rules 600 high
    // give a content height of 615, which leaves 15 free below them.
    const double height = ruleView_->heightForWidth(width);
    ruleView_->setFrame({0, 0, width, height});
    scrollView_->setContentSize({width, height + kRulesScrollBottom});
}

void PXMUserBonusRulesVC::scrollViewDidScroll(ui::ScrollView& scrollView) {
    navigationView_->handle(scrollView.contentOffset().y);
}
