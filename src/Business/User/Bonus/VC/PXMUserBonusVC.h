#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "Business/User/Bonus/DTO/PXMBonusRuleDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusDTO.h"
#include "ui/scroll/ScrollViewDelegate.h"

#include <cstdint>
#include <memory>
#include <optional>

class PXMDispatchGroup;
class PXMUserBonusNavigationVW;
class PXMUserBonusVW;
namespace ui {
class ScrollView;
}

// The trading bonus's main page, opened from the Me tab with the summary
// the tab holds (or none): the content view in a scroll view under the
// fading bonus bar. It loads once: the rules always, the summary only when
// none was handed in, both under one HUD. The summary is loaded again only
// after a redemption.
class PXMUserBonusVC : public PXMBaseVC, public ui::ScrollViewDelegate {
public:
    // The front configuration's "bonusRule".
    static constexpr int64_t kBonusRuleConfig = 104;

    PXMUserBonusVC();

    const std::optional<PXMUserBonusDTO>& model() const { return model_; }
    void setModel(const std::optional<PXMUserBonusDTO>& model);
    const std::optional<PXMBonusRuleDTO>& rulesModel() const { return rulesModel_; }
    void setRulesModel(const std::optional<PXMBonusRuleDTO>& rulesModel);
    // Loads the summary. With a group the group waits for it; without one
    // the page's HUD comes down when it ends.
    void requetBonusInfo(const std::shared_ptr<PXMDispatchGroup>& group);

    const std::shared_ptr<ui::ScrollView>& scroll() const { return scroll_; }
    const std::shared_ptr<PXMUserBonusVW>& header() const { return header_; }
    const std::shared_ptr<PXMUserBonusNavigationVW>& navigationView() const { return navigationView_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    bool pxm_navigationBarHidden() const override { return true; }

    // ui::ScrollViewDelegate overrides:
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    void p_setupViews();
    void p_request();
    void p_requestConfig(const std::shared_ptr<PXMDispatchGroup>& group);

    std::optional<PXMUserBonusDTO> model_;
    std::optional<PXMBonusRuleDTO> rulesModel_;
    std::shared_ptr<ui::ScrollView> scroll_;
    std::shared_ptr<PXMUserBonusVW> header_;
    std::shared_ptr<PXMUserBonusNavigationVW> navigationView_;
};
