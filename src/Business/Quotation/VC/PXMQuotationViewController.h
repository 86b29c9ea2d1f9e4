#pragma once

#include "Business/Base/PXMNestPagerViewController.h"
#include "core/NotificationCenter.h"

#include <memory>

class PXMMarketTrackingVC;
class PXMMarketViewController;
class PXMWatchListVC;
namespace ui {
class Button;
}

// The root screen of the Markets tab: three pages (the watchlist, the
// markets, the tracking) under a title bar of its own that floats over the
// pager, with a search and a list-settings button at its right. It holds no
// market data: the pages load and show everything; this screen routes the
// two buttons, mirrors the watchlist's edit mode and puts a dot on the
// tracking title while the market-fluctuation notice is up.
//
// In the watchlist's edit mode the two buttons give way to Complete, the bar
// ignores taps and the pages do not swipe; Complete is the only way back.
// The pages are made on first access and live as long as the screen; the
// first page is selected at start, and only the user or a link to the
// shares changes the page.
class PXMQuotationViewController : public PXMNestPagerViewController {
public:
    static constexpr const char* kMarketFluctuationShowNotification = "kMarketFluctuationShowNotification";
    static constexpr const char* kMarketFluctuationHideNotification = "kMarketFluctuationHideNotification";
    static constexpr const char* kSearchPath = "/quotation/add";
    // The bar's top lies this far under the top of a screen without a safe area.
    static constexpr double kBarTop = 20;
    // The buttons' places in their container, which is 104 × 44.
    static constexpr double kSearchButtonX = 20;
    static constexpr double kSettingButtonX = 60;
    static constexpr double kButtonY = 12;
    static constexpr double kButtonSide = 20;
    static constexpr double kButtonContainerWidth = 104;
    static constexpr double kButtonContainerHeight = 44;
    static constexpr double kCompleteRightInset = 20;
    // Between the bar's right edge and the buttons.
    static constexpr double kBarRightGap = 15;
    static constexpr double kCellWidthIncrement = 15;
    // The three titles, the selected one in 20 pt, fit the 256-point bar of
    // a 375-point screen only this close together; the width increment
    // already keeps 15 points between two titles.
    static constexpr double kTitleSpacing = 3;
    static constexpr double kTitleFontSize = 15;
    // The markets page's place among the three.
    static constexpr int kMarketsPageIndex = 1;
    static constexpr double kSelectedTitleFontSize = 20;

    ~PXMQuotationViewController() override;

    const std::shared_ptr<PXMWatchListVC>& watchList();
    const std::shared_ptr<PXMMarketViewController>& markets();
    const std::shared_ptr<PXMMarketTrackingVC>& tracking();
    const std::shared_ptr<ui::Button>& searchButton() const { return searchButton_; }
    const std::shared_ptr<ui::Button>& settingButton() const { return settingButton_; }
    const std::shared_ptr<ui::Button>& completeButton() const { return completeButton_; }

    void viewDidLoad() override;
    // The navigation bar hides while this screen is on top: it draws its own top.
    void handlePagerDatas() override;
    PXMCategoryViewStyle categoryViewStyle() const override { return PXMCategoryViewStyle::dot; }
    bool pxm_navigationBarHidden() const override { return true; }
    bool pxm_navigationShadowImageHidden() const override { return true; }

    // Brings the markets page forward and selects its shares category.
    void selectShare();
    // Mirrors the watchlist's edit mode; the watchlist calls it right after
    // it entered edit mode.
    void handleWatchListEditStatus();
    // Switches between the normal and the edit state.
    void handleWatchList(bool editing);
    bool isEditing() const { return editing_; }
    void showMarketFluctuationDot();
    void hideMarketFluctuationDot();

    // ui::PagerViewDelegate overrides:
    double heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;

private:
    void setupViews();
    std::shared_ptr<ui::View> makeButtonContainer();
    void styleCategoryView();
    void observeFluctuationNotices();
    void openSearch();
    void openPreferences();
    void completeEditing();

    std::shared_ptr<PXMWatchListVC> watchList_;
    std::shared_ptr<PXMMarketViewController> markets_;
    std::shared_ptr<PXMMarketTrackingVC> tracking_;
    std::shared_ptr<ui::Button> searchButton_;
    std::shared_ptr<ui::Button> settingButton_;
    std::shared_ptr<ui::Button> completeButton_;
    bool editing_ = false;
    core::NotificationCenter::Token showDotObserver_;
    core::NotificationCenter::Token hideDotObserver_;
};
