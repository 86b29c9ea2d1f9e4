#include "Business/Quotation/VC/PXMQuotationViewController.h"

#include "Business/Quotation/VC/PXMMarketViewController.h"
#include "Business/Quotation/VC/other/PXMMarketPreferencesVC.h"
#include "Business/Quotation/VC/tracking/PXMMarketTrackingVC.h"
#include "Business/Quotation/VC/watch/PXMWatchListVC.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/NavigationController.h"
#include "ui/graphics/Image.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/PagerView.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/scroll/ScrollView.h"

#include <cmath>

namespace {

constexpr const char* kWatchListTitleKey = "Market_WatchList";
constexpr const char* kMarketsTitleKey = "Tab_Markets";
constexpr const char* kTrackingTitleKey = "Symbol_AI_Tracking";
constexpr double kCompleteFontSize = 15;

}  // namespace

PXMQuotationViewController::~PXMQuotationViewController() = default;

const std::shared_ptr<PXMWatchListVC>& PXMQuotationViewController::watchList() {
    if (!watchList_) {
        watchList_ = std::make_shared<PXMWatchListVC>();
        watchList_->setParent(core::weakSelf(static_cast<PXMNestPagerViewController*>(this)));
        watchList_->setEditStatusHandler(core::weakCallback(
            this, [](PXMQuotationViewController& self) { self.handleWatchListEditStatus(); }));
    }
    return watchList_;
}

const std::shared_ptr<PXMMarketViewController>& PXMQuotationViewController::markets() {
    if (!markets_) {
        markets_ = std::make_shared<PXMMarketViewController>();
        // The markets page needs its host to keep its own sideways paging
        // apart from this pager's.
        markets_->setParent(core::weakSelf(static_cast<PXMNestPagerViewController*>(this)));
    }
    return markets_;
}

const std::shared_ptr<PXMMarketTrackingVC>& PXMQuotationViewController::tracking() {
    if (!tracking_) {
        tracking_ = std::make_shared<PXMMarketTrackingVC>();
        tracking_->setParent(core::weakSelf(static_cast<PXMNestPagerViewController*>(this)));
    }
    return tracking_;
}

void PXMQuotationViewController::viewDidLoad() {
    PXMNestPagerViewController::viewDidLoad();
    setupViews();
    observeFluctuationNotices();
}

void PXMQuotationViewController::handlePagerDatas() {
    PXMNestPagerViewController::handlePagerDatas();
    setTitleArray({BundleEx::localized(kWatchListTitleKey), BundleEx::localized(kMarketsTitleKey),
                   BundleEx::localized(kTrackingTitleKey)});
    setChildArray({watchList(), markets(), tracking()});
}

// Building

void PXMQuotationViewController::setupViews() {
    const auto container = makeButtonContainer();
    styleCategoryView();
    const auto& bar = categoryView();
    view()->addSubview(bar);
    view()->addSubview(container);
    const double barHeight = bar->frame().height();
    ui::ConstraintMaker::makeConstraints(*bar, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*view());
        make.right().equalTo(ui::leftAnchor(*container)).offset(-kBarRightGap);
        make.top().equalTo(*view()).offset(PXMSystemProfile::safeAreaTopAdapter(kBarTop));
        make.height().equalTo(barHeight);
    });
    ui::ConstraintMaker::makeConstraints(*container, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*view());
        make.centerY().equalTo(*bar);
        make.width().equalTo(kButtonContainerWidth);
        make.height().equalTo(kButtonContainerHeight);
    });
}

std::shared_ptr<ui::View> PXMQuotationViewController::makeButtonContainer() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    searchButton_ = std::make_shared<ui::Button>(ui::Rect{kSearchButtonX, kButtonY, kButtonSide, kButtonSide});
    searchButton_->setImage(ui::Image::named("orvel_image_quotation_search"), ui::ControlState::normal);
    searchButton_->sizeToFit();
    handleButtonSingleTapEvent(*searchButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMQuotationViewController& self, ui::Button&) {
                                   self.openSearch();
                               }));

    settingButton_ = std::make_shared<ui::Button>(ui::Rect{kSettingButtonX, kButtonY, kButtonSide, kButtonSide});
    settingButton_->setImage(ui::Image::named("orvel_image_quotation_setting"), ui::ControlState::normal);
    settingButton_->sizeToFit();
    handleButtonSingleTapEvent(*settingButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMQuotationViewController& self, ui::Button&) {
                                   self.openPreferences();
                               }));

    completeButton_ = createACustomStyleButtonWith(
        BundleEx::localized("Deal_Complete"), theme.titleColor,
        ui::Font::system(kCompleteFontSize, ui::FontWeight::medium),
        core::weakCallback(this, [](PXMQuotationViewController& self, ui::Button&) { self.completeEditing(); }));
    completeButton_->sizeToFit();
    completeButton_->setHidden(true);

    auto container =
        std::make_shared<ui::View>(ui::Rect{0, 0, kButtonContainerWidth, kButtonContainerHeight});
    container->addSubview(searchButton_);
    container->addSubview(settingButton_);
    container->addSubview(completeButton_);
    ui::ConstraintMaker::makeConstraints(*completeButton_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*container).offset(-kCompleteRightInset);
        make.centerY().equalTo(*container);
    });
    return container;
}

void PXMQuotationViewController::styleCategoryView() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const auto& bar = categoryView();
    bar->setAverageCellSpacingEnabled(false);
    bar->setCellWidthIncrement(kCellWidthIncrement);
    bar->setCellSpacing(kTitleSpacing);
    bar->setBackgroundColor(theme.backgroundColor);
    bar->collectionView()->setBackgroundColor(theme.backgroundColor);
    bar->setTitleFont(ui::Font::system(kTitleFontSize, ui::FontWeight::bold));
    bar->setTitleSelectedFont(ui::Font::system(kSelectedTitleFontSize, ui::FontWeight::bold));
    bar->setIndicators({});
    bar->reloadData();
}

void PXMQuotationViewController::observeFluctuationNotices() {
    auto& center = core::NotificationCenter::defaultCenter();
    showDotObserver_ = center.addObserver(
        kMarketFluctuationShowNotification, nullptr,
        core::weakCallback(this, [](PXMQuotationViewController& self, const core::Notification&) {
            self.showMarketFluctuationDot();
        }));
    hideDotObserver_ = center.addObserver(
        kMarketFluctuationHideNotification, nullptr,
        core::weakCallback(this, [](PXMQuotationViewController& self, const core::Notification&) {
            self.hideMarketFluctuationDot();
        }));
}

// Actions

void PXMQuotationViewController::openSearch() {
    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kSearchPath));
}

void PXMQuotationViewController::openPreferences() {
    const auto navigation = navigationController();
    if (!navigation) return;
    auto preferences = std::make_shared<PXMMarketPreferencesVC>();
    preferences->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(preferences, true);
}

void PXMQuotationViewController::selectShare() {
    // A link to the shares shows them: the markets page comes forward with
    // its shares category selected.
    selectTab(kMarketsPageIndex);
    markets()->selectShare();
}

void PXMQuotationViewController::handleWatchListEditStatus() { handleWatchList(watchList()->editFlag()); }

void PXMQuotationViewController::completeEditing() {
    // Leaving edit mode hands the edited list to the server.
    watchList()->setEditFlag(false);
    handleWatchList(false);
}

void PXMQuotationViewController::handleWatchList(bool editing) {
    editing_ = editing;
    if (completeButton_) completeButton_->setHidden(!editing);
    if (searchButton_) searchButton_->setHidden(editing);
    if (settingButton_) settingButton_->setHidden(editing);
    if (categoryView()) categoryView()->setUserInteractionEnabled(!editing);
    if (pager()) pager()->listContainerView()->scrollView()->setScrollEnabled(!editing);
}

// Dots

void PXMQuotationViewController::showMarketFluctuationDot() {
    const std::string tracking = BundleEx::localized(kTrackingTitleKey);
    std::vector<bool> states;
    for (const auto& title : titleArray()) states.push_back(title == tracking);
    updateDotStates(states);
}

void PXMQuotationViewController::hideMarketFluctuationDot() {
    updateDotStates(std::vector<bool>(titleArray().size(), false));
}

// ui::PagerViewDelegate

double PXMQuotationViewController::heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    const double barHeight = categoryView() ? categoryView()->frame().height() : kCategoryViewHeight;
    return std::trunc(PXMSystemProfile::safeAreaTopAdapter(kBarTop) + barHeight);
}

std::shared_ptr<ui::View> PXMQuotationViewController::viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    return std::make_shared<ui::View>();
}
