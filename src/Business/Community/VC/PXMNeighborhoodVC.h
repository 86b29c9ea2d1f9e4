#pragma once

#include "Business/Base/PXMCommonPagerVC.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMEconomicCalendarVC;
class PXMLiveStreamPagerViewController;
class PXMMainpageAssessVC;
class PXMMainpageHeadlinesVC;
class PXMNeighborhoodFollowPagerVC;

// The Community tab's root: its pages under a bar of titles, each with a
// picture slot above it; while a stream is on air the on-air picture sits
// above the live page's title. The bar is pinned under the status bar and
// the screen has no navigation bar. A link picks a page by its key.
//
// The pages are the ones whose screens exist: the masters' ranking, the
// live catalogue, the economic calendar, the market analysis and the news. Pages are made once and kept
// for the screen's life.
class PXMNeighborhoodVC : public PXMCommonPagerVC {
public:
    static constexpr double kBarHeight = 40;
    static constexpr double kHeaderBarHeight = 44;
    static constexpr double kBarTop = 2;
    static constexpr double kCellWidthIncrement = 15;
    static constexpr ui::Size kTitleImageSize{16, 12};
    static constexpr double kTitleImageSpacing = -5;
    static constexpr const char* kOnLiveImage = "orvel_image_on_live";

    // The page a link's "type" names, by its position in the bar; nothing
    // for a key of no page.
    std::optional<int> pageForType(const std::string& type) const;
    // Shows the page a link's "type" names; another type changes nothing.
    void selectPageOfType(const std::string& type);

    bool isOnLive() const { return isOnLive_; }
    // Stores the flag and gives the bar its pictures again.
    void setIsOnLive(bool onLive);
    // Reads the live index: on air while its status is "LIVING".
    void onLiveIndexInfoChanged();

    const std::shared_ptr<PXMNeighborhoodFollowPagerVC>& follow() const { return follow_; }
    const std::shared_ptr<PXMLiveStreamPagerViewController>& living() const { return living_; }
    const std::shared_ptr<PXMEconomicCalendarVC>& calendar() const { return calendar_; }
    const std::shared_ptr<PXMMainpageAssessVC>& analysis() const { return analysis_; }
    const std::shared_ptr<PXMMainpageHeadlinesVC>& news() const { return news_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void handlePagerDatas() override;
    PXMCategoryViewStyle categoryViewStyle() const override { return PXMCategoryViewStyle::titleImage; }

    // ui::PagerViewDelegate overrides:
    double heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;

private:
    void setupViews();
    double pinnedHeaderHeight() const;

    bool isOnLive_ = false;
    // The route key of each page, in bar order.
    std::vector<std::string> pageKeys_;
    std::shared_ptr<PXMNeighborhoodFollowPagerVC> follow_;
    std::shared_ptr<PXMLiveStreamPagerViewController> living_;
    std::shared_ptr<PXMEconomicCalendarVC> calendar_;
    std::shared_ptr<PXMMainpageAssessVC> analysis_;
    std::shared_ptr<PXMMainpageHeadlinesVC> news_;
    std::shared_ptr<ui::View> pinnedHeader_;
    core::NotificationCenter::Token liveIndexObserver_;
};
