#pragma once

#include "Business/Base/PXMCommonPagerListRefreshViewController.h"
#include "core/NotificationCenter.h"

#include <map>
#include <memory>
#include <string>

class PXMMarketChangeVW;
class PXMMarketDetailDataVW;
class PXMMarketDetailOperationVW;
class PXMMarketDetailPositionVW;
class PXMMarketDetailVipVW;
class PXMMarketDetailVC;
class PXMMainpageAssessVC;
class PXMMasterFollowVC;
struct PXMSymbolDTO;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The quote detail page of one symbol: the symbol's code and name with the
// alert and watch buttons in the navigation bar, a header with the
// market-closed notice and the day data panel, the chart tab (outside a
// live room also the masters' copy orders and the market analysis of the
// symbol, which follow a change of symbol), and the order bar at the bottom. The chart tab loads everything and tells the page of
// each change (handleHeader, updateHeader, updatePosition); the page reloads
// the symbol's detail and holdings after an accepted order on the symbol.
// The watch button follows the watchlist, also when it loads or changes
// after the page opened.
// Made from the route's parameters or from a list row's symbol record.
class PXMMarketDetailPagerVC : public PXMCommonPagerListRefreshViewController {
    struct Key {};

public:
    using Params = std::map<std::string, std::string>;

    // Nothing without a "symbolCode": no page can show no symbol.
    static std::shared_ptr<PXMMarketDetailPagerVC> instanceWithParms(const Params& params);
    static std::shared_ptr<PXMMarketDetailPagerVC> instanceWithSourceSymbol(std::shared_ptr<PXMSymbolDTO> symbol);
    PXMMarketDetailPagerVC(Key, const Params& params);
    ~PXMMarketDetailPagerVC() override;

    bool isOnLive() const { return isOnLive_; }
    const std::shared_ptr<PXMMarketDetailVC>& chart() const { return chart_; }
    // The masters' copyable orders of the symbol; none on a live room's page.
    const std::shared_ptr<PXMMasterFollowVC>& follow() const { return follow_; }
    // The market analysis of the symbol; none on a live room's page.
    const std::shared_ptr<PXMMainpageAssessVC>& analyze() const { return analyze_; }
    const std::shared_ptr<PXMSymbolDTO>& sourceSymbol() const { return sourceSymbol_; }
    const std::shared_ptr<PXMSymbolDTO>& symbolModel() const;
    const std::shared_ptr<PXMMarketDetailOperationVW>& operationView() const { return operationView_; }
    const std::shared_ptr<PXMMarketDetailDataVW>& dataView() const { return dataView_; }
    std::shared_ptr<ui::Label> tipLabel() const { return tipLabel_.lock(); }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& descpritionLabel() const { return descpritionLabel_; }
    const std::shared_ptr<ui::Button>& watchButton() const { return watchButton_; }
    // The price-alert bell: the symbol's alerts, or sign-in first.
    const std::shared_ptr<ui::Button>& bellButton() const { return bellButton_; }
    // The more button: the symbol's menu (floating window, subscriptions,
    // contract, sharing).
    const std::shared_ptr<ui::Button>& moreButton() const { return moreButton_; }
    const std::shared_ptr<PXMMarketDetailPositionVW>& positionView() const { return positionView_; }
    const std::shared_ptr<ui::View>& coverView() const { return coverView_; }
    const std::shared_ptr<PXMMarketDetailVipVW>& vipView() const { return vipView_; }
    // The change-symbol sheet on the key window; none in a live room.
    const std::shared_ptr<PXMMarketChangeVW>& changeView() const { return changeView_; }
    // The symbol block of the navigation bar: a tap opens the change-symbol sheet.
    const std::shared_ptr<ui::Button>& symbolBlockButton() const { return symbolBlockButton_; }
    const std::shared_ptr<ui::ImageView>& changeIcon() const { return changeIcon_; }

    // Switches the page to another symbol.
    void reset(const PXMSymbolDTO& symbol);
    // Shows or hides the alert, watch and more buttons: a symbol the broker
    // does not know has no price to alert on, nothing to watch and nothing
    // to float, subscribe to, read or share.
    void showSymbolActions(bool shown);
    // Reloads the detail and holdings without the loading state.
    void reload();
    // Asks the copied orders and the analysis of the symbol again from their
    // first page; a live room's page has neither.
    void reloadSymbolLists();
    // Keeps or rebuilds the header for the current detail.
    void handleHeader();
    // Refreshes the day panel in place.
    void updateHeader();
    // Fills a missing description from the detail, and keeps or rebuilds the
    // spread banner, the own positions panel and its dimming cover.
    void updatePosition();

    // The notice's height above the day panel while the market is closed.
    static constexpr double kTipHeight = 30;
    // The day panel turns compact when the page has scrolled this close to its bottom.
    static constexpr double kHoverDistance = 60;

    // ui::ViewController overrides:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // PXMPagerBaseVC overrides:
    void handlePagerDatas() override;
    // ui::PagerViewDelegate overrides:
    void pagerViewMainTableViewDidScroll(ui::PagerView& pagerView, ui::ScrollView& scrollView) override;

private:
    void p_onBackAction();
    void p_configLeftItemView();
    void p_configRightItemView();
    void p_setupViews();
    void p_setupOperationView();
    void p_setupHeaderWithSourceSymbol();
    void p_setupChangeView();
    // A header of the notice (when closedText is given) over the panel.
    void installHeader(const std::optional<std::string>& closedText, std::shared_ptr<PXMMarketDetailDataVW> panel);
    std::string closedText() const;
    void p_onWarningAction();
    void p_onWatchAction();
    void observeOrders();
    void observeWatchList();
    // The watch button shows whether the market manager watches the symbol.
    void showWatchState();
    void p_reload(const std::string& symbolCode);
    void rebuildPositionPanel();
    void layoutSymbolTitle();
    // Slides the positions panel and the banner on it: the strip over the
    // order bar, or all of it.
    void expandPositionPanel(bool expanded);

    bool isOnLive_ = false;
    std::shared_ptr<PXMMarketDetailVC> chart_;
    std::shared_ptr<PXMMasterFollowVC> follow_;
    std::shared_ptr<PXMMainpageAssessVC> analyze_;
    std::shared_ptr<PXMSymbolDTO> sourceSymbol_;
    std::shared_ptr<PXMMarketDetailOperationVW> operationView_;
    std::shared_ptr<PXMMarketDetailDataVW> dataView_;
    std::weak_ptr<ui::Label> tipLabel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> descpritionLabel_;
    std::shared_ptr<ui::Button> watchButton_;
    std::shared_ptr<ui::Button> bellButton_;
    std::shared_ptr<ui::Button> moreButton_;
    std::shared_ptr<PXMMarketDetailPositionVW> positionView_;
    std::shared_ptr<ui::View> coverView_;
    std::shared_ptr<PXMMarketDetailVipVW> vipView_;
    std::shared_ptr<PXMMarketChangeVW> changeView_;
    std::shared_ptr<ui::Button> symbolBlockButton_;
    std::shared_ptr<ui::ImageView> changeIcon_;
    core::NotificationCenter::Token orderObserver_;
    core::NotificationCenter::Token watchListObserver_;
};
