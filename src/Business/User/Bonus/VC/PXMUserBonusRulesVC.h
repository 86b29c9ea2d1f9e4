#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "Business/User/Bonus/DTO/PXMBonusRuleDTO.h"
#include "ui/scroll/ScrollViewDelegate.h"

#include <memory>

class PXMBounsRulesVW;
class PXMUserBonusNavigationVW;
namespace ui {
class ScrollView;
}

// The rules of the trading bonus on a blue gradient, scrolled under the
// fading bonus bar titled "Bonus_Rules" without its history button. The
// page is given its rules before it loads and lays them out once.
class PXMUserBonusRulesVC : public PXMBaseVC, public ui::ScrollViewDelegate {
public:
    PXMUserBonusRulesVC();

    void setRulesModel(const PXMBonusRuleDTO& rulesModel) { rulesModel_ = rulesModel; }
    const PXMBonusRuleDTO& rulesModel() const { return rulesModel_; }

    const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<PXMBounsRulesVW>& ruleView() const { return ruleView_; }
    const std::shared_ptr<PXMUserBonusNavigationVW>& navigationView() const { return navigationView_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    bool pxm_navigationBarHidden() const override { return true; }

    // ui::ScrollViewDelegate overrides:
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    void p_setupViews();
    void p_setupNavigationView();

    PXMBonusRuleDTO rulesModel_;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<PXMBounsRulesVW> ruleView_;
    std::shared_ptr<PXMUserBonusNavigationVW> navigationView_;
};
