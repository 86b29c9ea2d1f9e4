#include "Business/Home/VC/PXMMainpageVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Home/Manager/PXMCommonIntroducerManager.h"
#include "Business/Home/Manager/PXMMainpageAlertManager.h"
#include "Business/Home/Network/PXMMainpageNetwork.h"
#include "Business/Home/VC/transcation/PXMMainpageDealVC.h"
#include "Business/Home/VW/home/PXMMainpageActivityCell.h"
#include "Business/Home/VW/home/PXMMainpageDealTVCL.h"
#include "Business/Home/VW/home/PXMMainpageFunctionCL.h"
#include "Business/Home/VW/home/PXMMainpageHotTradeCell.h"
#include "Business/Home/VW/home/PXMMainpageNoticeTVCL.h"
#include "Business/Home/VW/introducer/PXMCommonIntroducerVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VC/PXMMasterFollowVC.h"
#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Quotation/Network/PXMEIntelligenceNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Menu/PXMCommonMenuManager.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMThemeManager.h"
#include "Request/Client/PXMNetworkReachabilityService.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/view/Layer.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/graphics/Image.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"

#include <utility>

namespace {

constexpr int64_t kProfitPageSize = 20;
constexpr double kNavigationButtonSize = 22;
constexpr double kRightItemsWidth = 64;
constexpr double kRightItemsHeight = 20;
constexpr double kMessageButtonX = 42;
constexpr double kDotSize = 6;
constexpr double kHeaderTitleLeft = 20;
constexpr double kHeaderTitleTop = 15;
constexpr double kHeaderTitleHeight = 22;
constexpr double kHeaderTitleFontSize = 18;
constexpr double kIntroducerMargin = 15;
constexpr const char* kPlainCellID = "PXMMainpagePlainCell";

PXMMainpageVC::ScreenMaker& developerScreenMaker() {
    static PXMMainpageVC::ScreenMaker maker;
    return maker;
}

template <class Record>
std::vector<Record> recordsOf(const PXMResponseResult& result) {
    std::vector<Record> list;
    for (const auto& record : result.records<Record>()) list.push_back(*record);
    return list;
}

// The records of a list shared with rows, as values for the cache, and back.
template <class Record>
std::vector<Record> valuesOf(const std::vector<std::shared_ptr<Record>>& list) {
    std::vector<Record> values;
    for (const auto& record : list) values.push_back(*record);
    return values;
}

template <class Record>
std::vector<std::shared_ptr<Record>> sharedOf(std::vector<Record> list) {
    std::vector<std::shared_ptr<Record>> shared;
    for (auto& record : list) shared.push_back(std::make_shared<Record>(std::move(record)));
    return shared;
}

std::shared_ptr<ui::View> redDot(const ui::Button& button) {
    auto dot = std::make_shared<ui::View>(ui::Rect{button.frame().size.width - kDotSize, 0, kDotSize, kDotSize});
    dot->setBackgroundColor(PXMThemeManager::sharedManager().redColor);
    dot->layer()->setCornerRadius(kDotSize / 2);
    dot->setHidden(true);
    dot->setUserInteractionEnabled(false);
    return dot;
}

}  // namespace

void PXMMainpageVC::setDeveloperScreenMaker(ScreenMaker maker) { developerScreenMaker() = std::move(maker); }

PXMMainpageVC::~PXMMainpageVC() {
    PXMUserManager::sharedManager().removeDelegate(this);
    PXMMetaTraderACTManager::shardManager().removeDelegate(this);
}

void PXMMainpageVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    view()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    const auto self = std::static_pointer_cast<PXMMainpageVC>(shared_from_this());
    PXMMetaTraderACTManager::shardManager().addDelegate(self);
    PXMUserManager::sharedManager().addDelegate(self);
    loginObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        core::weakCallback(this, [](PXMMainpageVC& screen, const core::Notification&) { screen.loginStateChanged(); }));
    liveIndexObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMLiveStreamManager::kLiveIndexInfoChangedNotification, nullptr,
        core::weakCallback(this, [](PXMMainpageVC& screen, const core::Notification&) { screen.onLiveIndexInfoChanged(); }));
    config();
    // Complete when the cache held menus, whether or not each leads somewhere yet.
    const bool complete = !banners_.empty() && !PXMCommonMenuManager::sharedManager().indexMenus().empty();
    if (complete) {
        setupViews();
    } else {
        firstFlag_ = true;
    }
    startWaitingForNetwork(complete);
}

void PXMMainpageVC::startWaitingForNetwork(bool built) {
    auto& reachability = PXMNetworkReachabilityService::shared();
    reachability.setReachabilityStatusChangeBlock(
        core::weakCallback(this, [built](PXMMainpageVC& screen, int64_t status) {
            PXMCommonSymbolListManager::sharedManager();
            if (status != PXMNetworkReachabilityService::kStatusCellular &&
                status != PXMNetworkReachabilityService::kStatusWiFi) {
                return;
            }
            PXMNetworkReachabilityService::shared().stopMonitoring();
            if (!built) screen.setupViews();
            screen.request();
            screen.checkAlert();
        }));
    reachability.startMonitoring();
}

void PXMMainpageVC::viewWillAppear(bool animated) {
    PXMBaseVC::viewWillAppear(animated);
    PXMUserManager::sharedManager().checkHasUnReadMessageAndNotice();
    PXMMetaTraderACTManager::shardManager().syncOpenInfoAndAccountList();
    if (showRedpacketOrGeniusAlert_) {
        showRedpacketOrGeniusAlert_ = false;
        PXMMainpageAlertManager::sharedManager().check(PXMHomePopupTypeGenius);
    }
    if (const auto cell = noticeCell_.lock()) cell->adjustWhenControllerViewWillAppera();
    if (const auto cell = transcationCell_.lock()) cell->adjustWhenControllerViewWillAppera();
}

void PXMMainpageVC::viewDidLayoutSubviews() {
    PXMBaseVC::viewDidLayoutSubviews();
    // The page ends at the tab bar, which the view reaches under.
    const ui::Rect bounds = view()->bounds();
    const double bottom = bounds.size.height - safeAreaInsets().bottom;
    if (pagerView_) pagerView_->setFrame(ui::Rect{0, 0, bounds.size.width, bottom});
    if (introducerView_) {
        const double width = bounds.size.width - 2 * kIntroducerMargin;
        const double height = introducerView_->heightForWidth(width);
        introducerView_->setFrame(ui::Rect{kIntroducerMargin, bottom - kIntroducerMargin - height, width, height});
    }
}

void PXMMainpageVC::config() {
    auto& cache = PXMCacheManager::sharedManager();
    banners_ = cache.arrayForType<PXMBannerDTO>(PXMCacheTypeHomeBanner);
    notices_ = cache.arrayForType<PXMMainpageNoticeDTO>(PXMCacheTypeHomeNotice);
    profits_ = cache.arrayForType<PXMProfitPostDTO>(PXMCacheTypeHomeProfitPost);
    hotTrades_ = sharedOf(cache.arrayForType<PXMHotTradeSymbolDTO>(PXMCacheTypeHomeHotTrades));
    menus_ = PXMCommonMenuManager::reachableMenus(PXMCommonMenuManager::sharedManager().indexMenus());
}

void PXMMainpageVC::setupViews() {
    if (built_) return;
    built_ = true;
    setupNavigation();
    topTableView_ = std::make_shared<ui::TableView>(ui::TableViewStyle::plain);
    topTableView_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    topTableView_->setScrollEnabled(false);
    topTableView_->setBounces(false);
    topTableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    registeAllReuseItemsWithClasses<PXMMainpageActivityCell, PXMMainpageNoticeTVCL, PXMMainpageFunctionCL,
                                    PXMMainpageDealTVCL, PXMMainpageHotTradeCell>(*topTableView_);
    topTableView_->registerCellClass<ui::TableViewCell>(kPlainCellID);
    const auto self = shared_from_this();
    topTableView_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(self));
    topTableView_->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(self));
    setupPagerView();
    handleDataSource();
    introducerView_ = PXMCommonIntroducerVW::create();
    introducerView_->heightChangedBlock = core::weakCallback(this, [](PXMMainpageVC& self) { self.view()->setNeedsLayout(); });
    view()->addSubview(introducerView_);
    PXMCommonIntroducerManager::addView(introducerView_);
    view()->setNeedsLayout();
}

void PXMMainpageVC::setupNavigation() {
    auto logo = std::make_shared<ui::Button>();
    logo->setImage(ui::Image::named("icon_home_logo"), ui::ControlState::normal);
    logo->sizeToFit();
    // Only developer builds put a screen behind the logo; elsewhere it is a picture.
    logo->setUserInteractionEnabled(static_cast<bool>(developerScreenMaker()));
    if (developerScreenMaker()) {
        logo->addTarget(
            [](ui::Control&) {
                const auto navigation = CommonKit::currentNavigationViewController();
                if (!navigation) return;
                auto screen = developerScreenMaker()();
                screen->setHidesBottomBarWhenPushed(true);
                navigation->pushViewController(screen, true);
            },
            ui::ControlEvents::touchUpInside);
    }
    navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(logo));

    auto rightItems = std::make_shared<ui::View>(ui::Rect{0, 0, kRightItemsWidth, kRightItemsHeight});
    const auto makeButton = [this, &rightItems](double x, const char* image, const char* path) {
        auto button = std::make_shared<ui::Button>(ui::Rect{x, 0, kNavigationButtonSize, kNavigationButtonSize});
        button->setImage(ui::Image::named(image), ui::ControlState::normal);
        button->addTarget(core::weakCallback(this,
                                             [path](PXMMainpageVC& screen, ui::Control&) {
                                                 PXMRouter::openURLString(PXMRouter::urlWithScheme("vexlin", "qzr", path),
                                                                          screen.shared_from_this());
                                             }),
                          ui::ControlEvents::touchUpInside);
        rightItems->addSubview(button);
        return button;
    };
    redpackageB_ = makeButton(0, "icon_home_redpackage", "/account/redpackage");
    messageB_ = makeButton(kMessageButtonX, "icon_home_message", "/message/center");
    redpackageDot_ = redDot(*redpackageB_);
    redpackageB_->addSubview(redpackageDot_);
    messageDot_ = redDot(*messageB_);
    messageB_->addSubview(messageDot_);
    navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(rightItems));
    userManagerOnUnReadMessageCountChanged();
}

void PXMMainpageVC::setupPagerView() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto self = std::static_pointer_cast<PXMMainpageVC>(shared_from_this());
    // The masters' orders under the pinned header start as the cached first page.
    follow_ = std::make_shared<PXMMasterFollowVC>();
    follow_->setWeakSuperVC(self);
    follow_->setFollowList(
        sharedOf(PXMCacheManager::sharedManager().arrayForType<PXMMasterFollowListDTO>(PXMCacheTypeHomeFollowList)));
    pagerView_ = ui::PagerView::create(self);
    pagerView_->setBackgroundColor(theme.backgroundColor);
    const auto& mainList = pagerView_->mainTableView();
    mainList->setBackgroundColor(theme.backgroundColor);
    mainList->setSectionHeaderTopPadding(0);
    mainList->setGestureDelegate(self);
    addPullDownResreshHandler(*mainList, core::weakCallback(this, [](PXMMainpageVC& screen) { screen.request(); }));
    view()->addSubview(pagerView_);

    pinnedHeader_ = std::make_shared<ui::View>(ui::Rect{0, 0, zt_shorterSide(), kPinnedHeaderHeight});
    pinnedHeader_->setBackgroundColor(theme.backgroundColor);
    auto title = std::make_shared<ui::Label>(ui::Rect{kHeaderTitleLeft, kHeaderTitleTop,
                                                      zt_shorterSide() - kHeaderTitleLeft, kHeaderTitleHeight});
    title->setText(BundleEx::localized("Home_Genius_Follow"));
    title->setFont(ui::Font::system(kHeaderTitleFontSize, ui::FontWeight::bold));
    title->setTextColor(theme.titleColor);
    pinnedHeader_->addSubview(title);
}

double PXMMainpageVC::rowHeight(long type) const {
    switch (type) {
        case kRowActivity: return PXMMainpageActivityCell::tableViewRowHeight();
        case kRowNotice: return PXMMainpageNoticeTVCL::tableViewRowHeight();
        case kRowFunction: return PXMMainpageFunctionCL::rowHeightWithItemsCount(static_cast<int>(menus_.size()));
        case kRowProfit: return PXMMainpageDealTVCL::tableViewRowHeight();
        case kRowHotTrade: return PXMMainpageHotTradeCell::tableViewRowHeight();
        default: return 0;
    }
}

void PXMMainpageVC::handleDataSource() {
    std::vector<long> rows;
    double height = 0;
    if (!notices_.empty()) {
        rows.push_back(kRowNotice);
        height += rowHeight(kRowNotice) + kRowGap;
    }
    rows.push_back(kRowFunction);
    height += rowHeight(kRowFunction);
    rows.push_back(kRowActivity);
    height += rowHeight(kRowActivity) + kRowGap;
    if (!profits_.empty()) {
        rows.push_back(kRowProfit);
        height += rowHeight(kRowProfit);
    }
    if (!hotTrades_.empty()) {
        rows.push_back(kRowHotTrade);
        height += rowHeight(kRowHotTrade);
    }
    dataSourceArray_ = std::move(rows);
    if (!topTableView_) return;
    topTableView_->setFrame(ui::Rect{0, 0, zt_shorterSide(), height});
    topTableView_->reloadData();
    if (pagerView_) pagerView_->reloadData();
}

void PXMMainpageVC::request() {
    firstFlag_ = false;
    auto group = std::make_shared<PXMDispatchGroup>();
    const auto weak = core::weakSelf(this);
    auto& cache = PXMCacheManager::sharedManager();

    group->enter();
    PXMCommonMenuManager::sharedManager().request([weak, group, &cache] {
        const auto screen = weak.lock();
        const auto& menus = PXMCommonMenuManager::sharedManager().indexMenus();
        // The cache keeps the last menus there were, for the next start.
        if (!menus.empty()) cache.cacheArray(menus, PXMCacheTypeHomeMenu);
        if (screen) screen->menus_ = PXMCommonMenuManager::reachableMenus(menus);
        group->leave();
    });
    group->enter();
    PXMMainpageNetwork::getNoticeListWithModelClass(
        PXMResponseResult::modelClass<PXMMainpageNoticeDTO>(), [weak, group, &cache](const PXMResponseResult& result) {
            const auto screen = weak.lock();
            if (screen && result.isSuccess() && result.hasData()) {
                screen->notices_ = recordsOf<PXMMainpageNoticeDTO>(result);
                cache.cacheArray(screen->notices_, PXMCacheTypeHomeNotice);
            }
            group->leave();
        });
    group->enter();
    PXMCommonNetwork::requestBannerWithType(
        "INDEX", PXMResponseResult::modelClass<PXMBannerDTO>(), [weak, group, &cache](const PXMResponseResult& result) {
            const auto screen = weak.lock();
            if (screen && result.isSuccess() && result.hasData()) {
                screen->banners_ = recordsOf<PXMBannerDTO>(result);
                cache.cacheArray(screen->banners_, PXMCacheTypeHomeBanner);
            }
            group->leave();
        });
    group->enter();
    PXMCommonNetwork::profitPostList(
        static_cast<int64_t>(pageNo()), kProfitPageSize, PXMResponseResult::modelClass<PXMProfitPostDTO>(),
        [weak, group, &cache](const PXMResponseResult& result) {
            const auto screen = weak.lock();
            if (screen && result.isSuccess() && result.hasData()) {
                screen->profits_ = recordsOf<PXMProfitPostDTO>(result);
                cache.cacheArray(screen->profits_, PXMCacheTypeHomeProfitPost);
            }
            group->leave();
        });
    group->enter();
    PXMEIntelligenceNetwork::getHotTradeWithModelClass(
        PXMResponseResult::modelClass<PXMHotTradeSymbolDTO>(), false,
        [weak, group, &cache](const PXMResponseResult& result) {
            const auto screen = weak.lock();
            if (screen && result.isSuccess()) {
                screen->hotTrades_ = sharedOf(recordsOf<PXMHotTradeSymbolDTO>(result));
                cache.cacheArray(valuesOf(screen->hotTrades_), PXMCacheTypeHomeHotTrades);
            }
            group->leave();
        });
    if (follow_) {
        group->enter();
        PXMMasterNetwork::followListWithModelClass(
            PXMResponseResult::modelClass<PXMMasterFollowListDTO>(), follow_->category(), follow_->orderCondition(), 1,
            PXMBaseTBVC::kPageSize, [weak, group, &cache](const PXMResponseResult& result) {
                const auto screen = weak.lock();
                if (screen && screen->follow_) {
                    screen->follow_->showFirstPage(result);
                    if (result.isSuccess()) {
                        cache.cacheArray(valuesOf(screen->follow_->followList()), PXMCacheTypeHomeFollowList);
                    }
                }
                group->leave();
            });
    }
    group->notify([weak] {
        const auto screen = weak.lock();
        if (!screen) return;
        if (screen->pagerView_) stopPullDownRefresh(*screen->pagerView_->mainTableView());
        screen->handleDataSource();
    });
}

void PXMMainpageVC::loginStateChanged() {
    showRedpacketOrGeniusAlert_ = true;
    if (built_) request();
}

void PXMMainpageVC::checkAlert() { PXMMainpageAlertManager::sharedManager().checkAll(); }

void PXMMainpageVC::openTranscationMessages() {
    auto page = std::make_shared<PXMMainpageDealVC>();
    page->setHidesBottomBarWhenPushed(true);
    if (const auto navigation = navigationController()) navigation->pushViewController(page, true);
}

bool PXMMainpageVC::messageDotShown() const { return messageDot_ && !messageDot_->isHidden(); }
bool PXMMainpageVC::redpackageDotShown() const { return redpackageDot_ && !redpackageDot_->isHidden(); }

void PXMMainpageVC::userManagerOnUnReadMessageCountChanged() {
    if (!messageDot_) return;
    const auto& session = PXMUserManager::sharedManager();
    messageDot_->setHidden(session.unReadNoticeCount() + session.unReadMessageCount() == 0);
    redpackageDot_->setHidden(session.unReceivedCouponsCount() == 0);
}

void PXMMainpageVC::onMTAccountManagerCurrentAccountChanged() { handleDataSource(); }

void PXMMainpageVC::onLiveIndexInfoChanged() {
    if (const auto cell = activityCell_.lock()) cell->setBanners(banners_, PXMLiveStreamManager::sharedManager().indexInfo());
}

int PXMMainpageVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return static_cast<int>(dataSourceArray_.size());
}

int PXMMainpageVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    return 1;
}

std::shared_ptr<ui::TableViewCell> PXMMainpageVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                        const ui::IndexPath& indexPath) {
    const auto section = static_cast<std::size_t>(indexPath.section);
    const long type = section < dataSourceArray_.size() ? dataSourceArray_[section] : -1;
    switch (type) {
        case kRowActivity: {
            auto cell = std::static_pointer_cast<PXMMainpageActivityCell>(
                tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMainpageActivityCell>()));
            activityCell_ = cell;
            onLiveIndexInfoChanged();
            return cell;
        }
        case kRowNotice: {
            auto cell = std::static_pointer_cast<PXMMainpageNoticeTVCL>(
                tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMainpageNoticeTVCL>()));
            cell->setNotices(notices_);
            noticeCell_ = cell;
            return cell;
        }
        case kRowFunction: {
            auto cell = std::static_pointer_cast<PXMMainpageFunctionCL>(
                tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMainpageFunctionCL>()));
            cell->setDatas(menus_);
            return cell;
        }
        case kRowProfit: {
            auto cell = std::static_pointer_cast<PXMMainpageDealTVCL>(
                tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMainpageDealTVCL>()));
            cell->setProfits(profits_);
            cell->setBlock(core::weakCallback(this, [](PXMMainpageVC& screen, int) { screen.openTranscationMessages(); }));
            transcationCell_ = cell;
            return cell;
        }
        case kRowHotTrade: {
            auto cell = std::static_pointer_cast<PXMMainpageHotTradeCell>(
                tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMainpageHotTradeCell>()));
            cell->setDatas(hotTrades_);
            return cell;
        }
        default: return tableView.dequeueReusableCellWithIdentifier(kPlainCellID);
    }
}

std::optional<double> PXMMainpageVC::heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    const auto section = static_cast<std::size_t>(indexPath.section);
    return section < dataSourceArray_.size() ? rowHeight(dataSourceArray_[section]) : 0.0;
}

std::optional<double> PXMMainpageVC::heightForFooterInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    const auto index = static_cast<std::size_t>(section);
    const bool activity = index < dataSourceArray_.size() && dataSourceArray_[index] == kRowActivity;
    return activity && notices_.empty() ? kRowGap : 0.0;
}

std::shared_ptr<ui::View> PXMMainpageVC::viewForFooterInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    return std::make_shared<ui::View>();
}

std::shared_ptr<ui::TableView> PXMMainpageVC::mainTableView() const {
    return pagerView_ ? pagerView_->mainTableView() : nullptr;
}

void PXMMainpageVC::scrollToCopyMasterTop() {
    if (!pagerView_ || !topTableView_) return;
    const auto& mainList = pagerView_->mainTableView();
    mainList->setContentOffset(ui::Point{mainList->contentOffset().x, topTableView_->frame().height()}, false);
}

double PXMMainpageVC::tableHeaderViewHeightInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    return topTableView_ ? topTableView_->frame().height() : 0;
}

std::shared_ptr<ui::View> PXMMainpageVC::tableHeaderViewInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    return topTableView_;
}

double PXMMainpageVC::heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    return kPinnedHeaderHeight;
}

std::shared_ptr<ui::View> PXMMainpageVC::viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    return pinnedHeader_;
}

int PXMMainpageVC::numberOfListsInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    return follow_ ? 1 : 0;
}

std::shared_ptr<ui::PagerViewListViewDelegate> PXMMainpageVC::initListInPagerView(ui::PagerView& pagerView,
                                                                                 int index) {
    (void)pagerView;
    if (index != 0 || !follow_) return nullptr;
    if (!follow_->parentViewController()) {
        addChildViewController(follow_);
        follow_->didMoveToParentViewController(this);
    }
    follow_->loadViewIfNeeded();
    return follow_;
}

bool PXMMainpageVC::shouldRecognizeSimultaneouslyWith(ui::GestureRecognizer& recognizer, ui::GestureRecognizer& other) {
    return dynamic_cast<ui::PanGestureRecognizer*>(&recognizer) && dynamic_cast<ui::PanGestureRecognizer*>(&other);
}
