#pragma once

#include "Business/Base/PXMNestPagerViewController.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <optional>
#include <string>

class PXMMetaTraderCapitalCDVW;
class PXMPendingVC;
class PXMPositionVC;

// The Trade tab's screen for a signed-in user with a usable trading
// account: the title bar and the capital card pinned above the trade
// pages. The history title carries a dot while closed deals are unread;
// choosing that page marks them read. Each showing asks the
// trading-account service to load the accounts again.
class PXMMetaTraderVC : public PXMNestPagerViewController, public PXMMetaTraderACTManagerProtocol {
public:
    static constexpr int kPagePosition = 0;
    static constexpr int kPagePending = 1;
    static constexpr int kPageHistory = 2;
    static constexpr double kStripHeight = 8;

    ~PXMMetaTraderVC() override;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void handlePagerDatas() override;
    PXMCategoryViewStyle categoryViewStyle() const override { return PXMCategoryViewStyle::dot; }
    bool pxm_navigationBarHidden() const override { return true; }
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::darkContent; }

    // The page of a route's "type": "hold", "pending" or "history"; any
    // other type leaves the page as it is.
    static std::optional<int> pageForType(const std::string& type);
    // The trade screen at the bottom of the Trade tab's stack, whatever is
    // pushed over it or whichever tab shows; none while the tab holds the
    // signed-out page or the key window holds no tab root.
    static std::shared_ptr<PXMMetaTraderVC> inTradeTab();
    // The page to show once the pages are built, in place of the first;
    // selectTab on a screen whose view has not loaded yet.
    void selectPageOnLoad(int page) { pageOnLoad_ = page; }
    void handleClosePositionChanged();
    // Shows the page as choosing its title does: the closed deals are then
    // read, also when a link chose them.
    void selectTab(int index) override;

    const std::shared_ptr<PXMMetaTraderCapitalCDVW>& capitalCard();
    std::shared_ptr<PXMPositionVC> positionPage() const;
    std::shared_ptr<PXMPendingVC> pendingPage() const;

    // ui::PagerViewDelegate overrides:
    double heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    // ui::CategoryViewDelegate overrides:
    void categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) override;

private:
    void setupViews();

    std::shared_ptr<PXMMetaTraderCapitalCDVW> capitalCard_;
    std::optional<int> pageOnLoad_;
    core::NotificationCenter::Token closePositionObserver_;
};
