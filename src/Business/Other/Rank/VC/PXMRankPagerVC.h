#pragma once

#include "Business/Base/PXMCommonPagerListRefreshViewController.h"
#include "ui/text/AttributedString.h"

#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

class PXMMasterProfitRankVC;
class PXMMasterRankListVC;
namespace ui {
class Button;
}  // namespace ui

// The leaderboard: the daily profit ranking (tab 0) and the weekly and
// monthly master ranking (tab 1) over one background image, under a fixed
// head with the back button, the title image and the rules button. The
// rules button shows the rules of the tab on screen; both rules are
// server texts of the front configuration, built once they arrive.
class PXMRankPagerVC : public PXMCommonPagerListRefreshViewController {
public:
    using Json = nlohmann::ordered_json;
    using Completion = std::function<void()>;

    static constexpr int64_t kGeniusRulesConfig = 100;
    static constexpr int64_t kProfitRulesConfig = 101;
    static constexpr double kBarHeight = 50;
    static constexpr const char* kAccentRgb = "FCE699";

    // The master-ranking rules from the answer of configuration 100: one
    // styled block per object of an array; nothing for anything else.
    static std::optional<ui::AttributedString> geniusRulesText(const Json& answer);
    // The profit-ranking rules from the answer of configuration 101: a
    // heading and paragraph per section, a "Table" section drawn as a grid
    // of its rows' ranking and reward, tableWidth wide; nothing for an
    // answer that is no array.
    static std::optional<ui::AttributedString> profitRulesText(const Json& answer, double tableWidth);

    const std::shared_ptr<PXMMasterProfitRankVC>& profit() const { return profit_; }
    const std::shared_ptr<PXMMasterRankListVC>& genius() const { return genius_; }
    const std::optional<ui::AttributedString>& geniusAttr() const { return geniusAttr_; }
    const std::optional<ui::AttributedString>& profitAttr() const { return profitAttr_; }
    const std::shared_ptr<ui::Button>& rulesButton() const { return rulesButton_; }

    void viewDidLoad() override;
    void handlePagerDatas() override;
    void setupHeader() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
    bool pxm_navigationBarHidden() const override { return true; }

    // The rules of the tab on screen.
    void p_rulesAction();
    void p_geniusRulesAction();
    void p_profitRulesAction();
    void p_requestGeniusRules(Completion completion);
    void p_requestProfitRules(Completion completion);

    // ui::PagerViewDelegate overrides:
    double heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;

private:
    void p_setupViews();
    void p_setupPager();
    void clearListHolders();
    void showRules(const std::optional<ui::AttributedString>& text);
    void showRulesOrFetch(bool genius);

    std::shared_ptr<PXMMasterProfitRankVC> profit_;
    std::shared_ptr<PXMMasterRankListVC> genius_;
    std::optional<ui::AttributedString> geniusAttr_;
    std::optional<ui::AttributedString> profitAttr_;
    std::shared_ptr<ui::Button> rulesButton_;
};
