/*
 * Hosts the Community pages and keeps three parallel lists in step: route keys, titles and child
 * controllers, all filled in handlePagerDatas. A link's key is turned into a position in the key
 * list, and that position selects the tab. Live status takes another path: the stream manager's
 * notification leads to onLiveIndexInfoChanged, then to setIsOnLive, which rebuilds the picture
 * arrays of the title bar. The title bar itself is placed inside the pinned header when the pager
 * first asks for that view.
 */
#include "Business/Community/VC/PXMNeighborhoodVC.h"

#include "Business/Base/PXMCustomCategoryTitleImageView.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarVC.h"
#include "Business/Community/VC/PXMNeighborhoodFollowPagerVC.h"
#include "Business/Home/VC/analyze/PXMMainpageAssessVC.h"
#include "Business/Home/VC/news/PXMMainpageHeadlinesVC.h"
#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Business/Other/Live/VC/PXMLiveStreamPagerViewController.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/kit/CategoryTitleImageCellModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kCommunityLiveTitleKey = "Living_Live_Stream";
constexpr const char* kCommunityLiveStatus = "LIVING";
constexpr double kCommunityStatusBarTop = 20;
constexpr double kCommunityTitleFontSize = 15;
constexpr double kCommunitySelectedFontSize = 20;

}  // namespace

void PXMNeighborhoodVC::viewDidLoad() {
    PXMCommonPagerVC::viewDidLoad();
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
    setupViews();
    // The observer added next hears only later changes, so the current state is read once here.
    // This comes after setupViews, which gives the bar the block that loads its pictures.
    onLiveIndexInfoChanged();
    liveIndexObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMLiveStreamManager::kLiveIndexInfoChangedNotification, nullptr,
        core::weakCallback(this, [](PXMNeighborhoodVC& self, const core::Notification&) {
            self.onLiveIndexInfoChanged();
        }));
}

void PXMNeighborhoodVC::viewWillAppear(bool animated) {
    PXMCommonPagerVC::viewWillAppear(animated);
    // Hidden again on every appearance, since another screen on the same navigation stack may have
    // shown the bar in the meantime.
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void PXMNeighborhoodVC::handlePagerDatas() {
    follow_ = std::make_shared<PXMNeighborhoodFollowPagerVC>();
    living_ = std::make_shared<PXMLiveStreamPagerViewController>();
    calendar_ = std::make_shared<PXMEconomicCalendarVC>();
    analysis_ = std::make_shared<PXMMainpageAssessVC>();
    news_ = std::make_shared<PXMMainpageHeadlinesVC>();
    const auto self = std::static_pointer_cast<ui::ViewController>(shared_from_this());
    analysis_->setSuperWeakVC(self);
    news_->setSuperWeakVC(self);
    // The order here must match the titles and children set below. "calendar" stands at index 2,
    // so a link with that key opens the third page; a page added to one list has to be added to
    // all three at the same position.
    pageKeys_ = {"master", "living", "calendar", "analysis", "news"};
    setTitleArray({BundleEx::localized("Home_Genius_Rank"), BundleEx::localized(kCommunityLiveTitleKey),
                   BundleEx::localized("Calendar_Financial_Calendar"), BundleEx::localized("Home_Market_Analysize"),
                   BundleEx::localized("Home_News")});
    setChildArray({follow_, living_, calendar_, analysis_, news_});
}

void PXMNeighborhoodVC::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    view()->setBackgroundColor(theme.backgroundColor);
    // The cast depends on categoryViewStyle choosing the title-and-image bar. With any other bar
    // only the screen's background is set.
    const auto bar = std::dynamic_pointer_cast<PXMCustomCategoryTitleImageView>(categoryView());
    if (!bar) return;
    bar->setBackgroundColor(theme.backgroundColor);
    bar->collectionView()->setBackgroundColor(theme.backgroundColor);
    bar->setAverageCellSpacingEnabled(false);
    bar->setCellWidthIncrement(kCellWidthIncrement);
    bar->setTitleFont(ui::Font::system(kCommunityTitleFontSize, ui::FontWeight::medium));
    bar->setTitleSelectedFont(ui::Font::system(kCommunitySelectedFontSize, ui::FontWeight::bold));
    // With no indicator and the line hidden, the selected page is marked by its title alone: bold
    // 20 points against medium 15.
    bar->setIndicators({});
    if (line()) line()->setHidden(true);
    bar->imageSize = kTitleImageSize;
    bar->titleImageSpacing = kTitleImageSpacing;
    bar->loadImageBlock = [](ui::ImageView& imageView, const std::string& name) {
        // An empty name clears the picture. setIsOnLive relies on this, giving "" to each title
        // that has no picture.
        imageView.setImage(name.empty() ? nullptr : ui::Image::named(name));
    };
    bar->reloadData();
}

void PXMNeighborhoodVC::onLiveIndexInfoChanged() {
    const auto& info = PXMLiveStreamManager::sharedManager().indexInfo();
    // No index yet counts as off air, as does any status other than an exact "LIVING".
    setIsOnLive(info && info->status == kCommunityLiveStatus);
}

void PXMNeighborhoodVC::setIsOnLive(bool onLive) {
    // Stored before the bar is looked up, so isOnLive() is right even when there is no bar to
    // repaint.
    isOnLive_ = onLive;
    const auto bar = std::dynamic_pointer_cast<PXMCustomCategoryTitleImageView>(categoryView());
    if (!bar) return;
    // The live page is found by its title, wherever it stands.
    const std::string liveTitle = BundleEx::localized(kCommunityLiveTitleKey);
    // One entry per title, so the titles must be set before this runs. On air, the five pages give
    // four empty names and the on-air picture at index 1; off air all five are empty. The selected
    // and unselected arrays are the same, so the picture stays when the live page is chosen.
    std::vector<std::string> images;
    for (const auto& title : bar->titles()) images.push_back(onLive && title == liveTitle ? kOnLiveImage : "");
    bar->imageInfoArray = images;
    bar->selectedImageInfoArray = images;
    bar->imageTypes.assign(images.size(), static_cast<int>(ui::CategoryTitleImageType::topImage));
    bar->reloadData();
}

std::optional<int> PXMNeighborhoodVC::pageForType(const std::string& type) const {
    const auto found = std::find(pageKeys_.begin(), pageKeys_.end(), type);
    // An unknown key, or a call before handlePagerDatas has filled the list, gives no page.
    if (found == pageKeys_.end()) return std::nullopt;
    return static_cast<int>(found - pageKeys_.begin());
}

void PXMNeighborhoodVC::selectPageOfType(const std::string& type) {
    if (const auto page = pageForType(type)) selectTab(*page);
}

double PXMNeighborhoodVC::pinnedHeaderHeight() const {
    // Rounded down to whole points: a top inset of 47.5 gives 47.5 + 44 = 91.5, so 91. The bar
    // then starts at 49.5 and ends at 89.5, which leaves room for the separator at the bottom.
    return std::floor(PXMSystemProfile::safeAreaTopAdapter(kCommunityStatusBarTop) + kHeaderBarHeight);
}

double PXMNeighborhoodVC::heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    return pinnedHeaderHeight();
}

std::shared_ptr<ui::View> PXMNeighborhoodVC::viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    // The same view must be returned each time because it holds the one category bar; a second
    // header would take the bar away from the first.
    if (pinnedHeader_) return pinnedHeader_;
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    pinnedHeader_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, pinnedHeaderHeight()});
    pinnedHeader_->setBackgroundColor(theme.backgroundColor);
    const double barTop = PXMSystemProfile::safeAreaTopAdapter(kCommunityStatusBarTop) + kBarTop;
    categoryView()->setFrame({0, barTop, width, kBarHeight});
    pinnedHeader_->addSubview(categoryView());
    // Measured up from the rounded height, so the line ends exactly at the header's bottom edge.
    auto separator = std::make_shared<ui::View>(
        ui::Rect{0, pinnedHeaderHeight() - theme.separatorHeight, width, theme.separatorHeight});
    separator->setBackgroundColor(theme.separatorColor);
    pinnedHeader_->addSubview(separator);
    return pinnedHeader_;
}
