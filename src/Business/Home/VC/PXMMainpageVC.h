#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "Business/Home/DTO/PXMHotTradeSymbolDTO.h"
#include "Business/Home/DTO/PXMMainpageNoticeDTO.h"
#include "Business/Home/DTO/PXMProfitPostDTO.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/User/DTO/PXMBannerDTO.h"
#include "Business/User/DTO/PXMCommonMenuDTO.h"
#include "Business/User/Manager/PXMUserManagerDelegate.h"
#include "core/NotificationCenter.h"
#include "ui/event/GestureRecognizerDelegate.h"
#include "ui/kit/PagerViewDelegate.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <functional>
#include <memory>
#include <vector>

class PXMCommonIntroducerVW;
class PXMMasterFollowVC;
class PXMMainpageActivityCell;
class PXMMainpageDealTVCL;
class PXMMainpageNoticeTVCL;
namespace ui {
class Button;
class PagerView;
class TableView;
class View;
}  // namespace ui

// The Home tab's root screen, made once for the life of the application.
// At the top a fixed list of rows (notice ticker, function menu, activities,
// profit-post line, hot trades) sized to the sum of its rows, under it the
// pinned "Home_Genius_Follow" header of the copy-trading list, all in one
// nested pager whose main list refreshes on a pull; the pinned list is the
// feed of masters' copyable orders, loaded with the other lists (its first
// page) and by itself further down. Cached lists
// show at once; the first reachable network loads every list together,
// rebuilds the rows once and starts the start-up pop-ups. After that the
// lists reload only on pull-down and sign-in changes; a failed load keeps
// the list and its cached copy.
class PXMMainpageVC : public PXMBaseVC,
                      public ui::TableViewDataSource,
                      public ui::TableViewDelegate,
                      public ui::PagerViewDelegate,
                      public ui::GestureRecognizerDelegate,
                      public PXMUserManagerDelegate,
                      public PXMMetaTraderACTManagerProtocol {
public:
    // The rows of the top list.
    enum RowType : long { kRowActivity = 0, kRowNotice = 1, kRowFunction = 2, kRowProfit = 5, kRowHotTrade = 8 };
    static constexpr double kRowGap = 8;
    static constexpr double kPinnedHeaderHeight = 52;
    using ScreenMaker = std::function<std::shared_ptr<ui::ViewController>()>;

    // What the home logo opens; developer builds install their test screen,
    // every other build leaves the logo without an action.
    static void setDeveloperScreenMaker(ScreenMaker maker);

    PXMMainpageVC() = default;
    ~PXMMainpageVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // Scrolls the page so that the pinned header sits at the top.
    void scrollToCopyMasterTop();

    // Loads every list again, joined, then rebuilds the rows once.
    void request();
    // The rows from the lists held, and the top list's height from them.
    void handleDataSource();

    const std::vector<PXMMainpageNoticeDTO>& notices() const { return notices_; }
    const std::vector<PXMCommonMenuDTO>& menus() const { return menus_; }
    const std::vector<PXMBannerDTO>& banners() const { return banners_; }
    const std::vector<PXMProfitPostDTO>& profits() const { return profits_; }
    const std::vector<std::shared_ptr<PXMHotTradeSymbolDTO>>& hotTrades() const { return hotTrades_; }
    const std::vector<long>& dataSourceArray() const { return dataSourceArray_; }
    const std::shared_ptr<ui::TableView>& topTableView() const { return topTableView_; }
    const std::shared_ptr<ui::PagerView>& pagerView() const { return pagerView_; }
    // The pager's main list, which scrolls the whole page; none before the views are built.
    std::shared_ptr<ui::TableView> mainTableView() const;
    // The pager's one list under the pinned header: the masters' orders.
    const std::shared_ptr<PXMMasterFollowVC>& follow() const { return follow_; }
    const std::shared_ptr<ui::Button>& messageButton() const { return messageB_; }
    const std::shared_ptr<PXMCommonIntroducerVW>& introducerView() const { return introducerView_; }
    const std::shared_ptr<ui::Button>& redpackageButton() const { return redpackageB_; }
    bool messageDotShown() const;
    bool redpackageDotShown() const;

    // TableViewDataSource / TableViewDelegate overrides (the top list):
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;

    // PagerViewDelegate overrides:
    double tableHeaderViewHeightInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> tableHeaderViewInPagerView(ui::PagerView& pagerView) override;
    double heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    int numberOfListsInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::PagerViewListViewDelegate> initListInPagerView(ui::PagerView& pagerView, int index) override;
    // GestureRecognizerDelegate overrides (the main list's pan and a list's pan move together):
    bool shouldRecognizeSimultaneouslyWith(ui::GestureRecognizer& recognizer, ui::GestureRecognizer& other) override;
    // PXMUserManagerDelegate overrides:
    void userManagerOnUnReadMessageCountChanged() override;
    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCurrentAccountChanged() override;

private:
    void config();
    void setupViews();
    void setupNavigation();
    void setupPagerView();
    void startWaitingForNetwork(bool built);
    void loginStateChanged();
    // Gives the activities row, if there is one, the banners and the live index again.
    void onLiveIndexInfoChanged();
    void checkAlert();
    void openTranscationMessages();
    double rowHeight(long type) const;

    std::vector<PXMMainpageNoticeDTO> notices_;
    std::vector<PXMCommonMenuDTO> menus_;
    std::vector<PXMBannerDTO> banners_;
    std::vector<PXMProfitPostDTO> profits_;
    std::vector<std::shared_ptr<PXMHotTradeSymbolDTO>> hotTrades_;
    std::vector<long> dataSourceArray_;
    std::shared_ptr<ui::TableView> topTableView_;
    std::shared_ptr<ui::PagerView> pagerView_;
    std::shared_ptr<ui::View> pinnedHeader_;
    std::shared_ptr<PXMMasterFollowVC> follow_;
    std::shared_ptr<PXMCommonIntroducerVW> introducerView_;
    std::weak_ptr<PXMMainpageNoticeTVCL> noticeCell_;
    std::weak_ptr<PXMMainpageDealTVCL> transcationCell_;
    std::weak_ptr<PXMMainpageActivityCell> activityCell_;
    std::shared_ptr<ui::Button> redpackageB_;
    std::shared_ptr<ui::Button> messageB_;
    std::shared_ptr<ui::View> redpackageDot_;
    std::shared_ptr<ui::View> messageDot_;
    bool showRedpacketOrGeniusAlert_ = false;
    bool firstFlag_ = false;
    bool built_ = false;
    core::NotificationCenter::Token loginObserver_;
    core::NotificationCenter::Token liveIndexObserver_;
};
