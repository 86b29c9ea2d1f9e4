/*
 * Drives the community tab through real router links and checks its five pages, the category bar
 * above them and the on-air mark on the live title. A link selects the tab and perhaps a page; the
 * tests then compare the bar, the pager and the navigation stack, which have to agree. The live
 * state is injected through the stream manager's test access, and what the bar's cells show is
 * read back from their views or from window snapshots. Transitions run on the fixture's clock, so
 * a test advances it before looking.
 */
#include "src_ui/Util/Router/RoutedAppFixture.h"

#include "Business/Base/PXMCustomCategoryTitleImageView.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarVC.h"
#include "Business/Community/VC/PXMNeighborhoodFollowPagerVC.h"
#include "Business/Community/VC/PXMNeighborhoodVC.h"
#include "Business/Home/VC/analyze/PXMMainpageAssessVC.h"
#include "Business/Home/VC/news/PXMMainpageHeadlinesVC.h"
#include "Business/Other/Live/VC/PXMLiveStreamPagerViewController.h"
#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"
#include "support/PXMLiveStreamManagerTestAccess.h"
#include "ui/controller/NavigationBar.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Label.h"
#include "ui/kit/SizedImageView.h"
#include "ui/kit/CategoryTitleImageCell.h"
#include "ui/kit/CategoryTitleImageCellModel.h"
#include "ui/window/Window.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/PagerView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class PXMNeighborhoodVCTest : public RoutedAppFixture {
protected:
    void TearDown() override {
        // The live record is set through a static call and so outlives the test; clearing it keeps
        // a stream from still being on air in the next one. It happens before the base class takes
        // the app down.
        PXMLiveStreamManagerTestAccess::setIndexInfo(std::nullopt);
        RoutedAppFixture::TearDown();
    }

    std::shared_ptr<ui::NavigationController> communityStack() const {
        return root()->navigationControllerWithTag(PXMRTVC::kTagCommunity);
    }
    std::shared_ptr<PXMNeighborhoodVC> community() const {
        // The front of the stack is the tab's root, so this finds the community controller even
        // while another screen is pushed over it. A root of another type would give null.
        return std::dynamic_pointer_cast<PXMNeighborhoodVC>(communityStack()->viewControllers().front());
    }
    std::shared_ptr<PXMCustomCategoryTitleImageView> bar() const {
        return std::dynamic_pointer_cast<PXMCustomCategoryTitleImageView>(community()->categoryView());
    }
    void open(const std::string& link) {
        // EXPECT, not ASSERT, so a refused link is reported and the test goes on. The clock then
        // moves past the transition, since the checks that follow look at the settled screen.
        EXPECT_TRUE(PXMRouter::openURLString(link));
        advance(kTransitionMs);
    }
    static PXMLiveIndexInfoDTO index(const std::string& status) {
        PXMLiveIndexInfoDTO record;
        record.status = status;
        return record;
    }
};

TEST_F(PXMNeighborhoodVCTest, TheTabPagesBetweenRankingLiveCalendarAnalysisAndNewsUnderABarWithoutNavigationBar) {
    open("vexlin://qzr/app/main?tab=community");
    ASSERT_EQ(selectedTag(), PXMRTVC::kTagCommunity);
    ASSERT_TRUE(community());
    EXPECT_TRUE(communityStack()->isNavigationBarHidden());
    EXPECT_EQ(bar()->titles(), (std::vector<std::string>{BundleEx::localized("Home_Genius_Rank"),
                                                          BundleEx::localized("Living_Live_Stream"),
                                                          BundleEx::localized("Calendar_Financial_Calendar"),
                                                          BundleEx::localized("Home_Market_Analysize"),
                                                          BundleEx::localized("Home_News")}));
    // The size is asserted first because the indexed checks below would read out of bounds on a
    // shorter array. The order has to match the titles above: the bar's index is also the page's
    // index.
    ASSERT_EQ(community()->childArray().size(), 5u);
    EXPECT_EQ(community()->childArray()[0], std::static_pointer_cast<ui::PagerViewListViewDelegate>(community()->follow()));
    EXPECT_EQ(community()->childArray()[1], std::static_pointer_cast<ui::PagerViewListViewDelegate>(community()->living()));
    EXPECT_EQ(community()->childArray()[2], std::static_pointer_cast<ui::PagerViewListViewDelegate>(community()->calendar()));
    EXPECT_EQ(community()->childArray()[3], std::static_pointer_cast<ui::PagerViewListViewDelegate>(community()->analysis()));
    EXPECT_EQ(community()->childArray()[4], std::static_pointer_cast<ui::PagerViewListViewDelegate>(community()->news()));
    EXPECT_EQ(bar()->selectedIndex(), 0);
    // The bar sits under the status bar's room, pinned.
    const ui::Rect barInWindow = bar()->convertRectTo(bar()->bounds(), nullptr);
    // The 44 points are the status bar's room; kBarTop is counted from there, not from the
    // window's top edge.
    EXPECT_DOUBLE_EQ(barInWindow.y(), 44 + PXMNeighborhoodVC::kBarTop);
    EXPECT_DOUBLE_EQ(barInWindow.height(), PXMNeighborhoodVC::kBarHeight);
}

TEST_F(PXMNeighborhoodVCTest, ALinkPicksThePageByItsKeyAndAnUnknownKeyKeepsThePage) {
    struct Case {
        const char* link;
        int page;
    };
    // The cases run in one app and build on each other. After calendar sets page 2, the unknown
    // key weather leaves it at 2. After living sets page 1, both CALENDAR, as keys are
    // case-sensitive, and a link without a type leave it at 1. Reordering the cases changes the
    // expected pages.
    for (const Case& c : {Case{"vexlin://qzr/app/main?tab=community&type=calendar", 2},
                          Case{"vexlin://qzr/app/main?tab=community&type=weather", 2},
                          Case{"vexlin://qzr/app/main?tab=community&type=news", 4},
                          Case{"vexlin://qzr/app/main?tab=community&type=analysis", 3},
                          Case{"vexlin://qzr/app/main?tab=community&type=living", 1},
                          Case{"vexlin://qzr/app/main?tab=community&type=CALENDAR", 1},
                          Case{"vexlin://qzr/app/main?tab=community", 1},
                          Case{"vexlin://qzr/app/main?tab=community&type=master", 0}}) {
        open(c.link);
        // Bar and pager hold their own index, so both are checked: a link that moved just one of
        // them would leave the title and the page apart.
        EXPECT_EQ(bar()->selectedIndex(), c.page) << c.link;
        EXPECT_EQ(community()->pager()->listContainerView()->currentIndex(), c.page) << c.link;
    }
}

// What the bar's cells draw, not what the bar was given: each poll of the
// live index reloads the bar, and a cell that drew the mark and is given
// another title, or a stream that ended, must show no picture.
TEST_F(PXMNeighborhoodVCTest, TheOnAirPictureStandsAboveTheLiveTitleOnlyWhileAStreamIsLiving) {
    open("vexlin://qzr/app/main?tab=community");
    const std::string live = BundleEx::localized("Living_Live_Stream");
    const auto titlesWithAPicture = [this] {
        // Without this layout pass the cells could still show the state from before the latest
        // reload.
        scene.window()->layoutIfNeeded();
        std::vector<std::string> marked;
        for (const auto& cell : bar()->collectionView()->visibleCells()) {
            const auto shown = std::dynamic_pointer_cast<ui::CategoryTitleImageCell>(cell);
            // A cell counts as marked when its image view is both visible and holds a picture; a
            // hidden view with a leftover picture, or a visible one without any, draws nothing.
            if (shown && !shown->imageView()->isHidden() && shown->imageView()->image()) {
                marked.push_back(shown->titleLabel()->text());
            }
        }
        return marked;
    };
    const std::vector<std::string> onAir{live};
    // An empty status means no live record at all, which differs from a record with another
    // status. The steps are a sequence: LIVING comes twice in a row to cover a reload without a
    // change, and goes to NOTICE and to no record to cover the mark's removal. The lowercase
    // living does not count as on air.
    const struct {
        std::optional<std::string> status;
        std::vector<std::string> marked;
    } cases[] = {{"LIVING", onAir}, {"LIVING", onAir}, {"NOTICE", {}}, {"living", {}},
                 {"LIVING", onAir}, {"LIVING", onAir}, {std::nullopt, {}}};
    for (const auto& c : cases) {
        PXMLiveStreamManagerTestAccess::setIndexInfo(c.status ? std::optional(index(*c.status)) : std::nullopt);
        EXPECT_EQ(titlesWithAPicture(), c.marked) << c.status.value_or("no record");
        EXPECT_EQ(community()->isOnLive(), !c.marked.empty());
        // The picture's position stays the same for all five titles whether or not a stream runs;
        // just the picture itself comes and goes.
        EXPECT_EQ(bar()->imageTypes,
                  std::vector<int>(5, static_cast<int>(ui::CategoryTitleImageType::topImage)));
    }
    // A page change reloads the cells with their selected pictures.
    community()->selectTab(3);
    advance(kTransitionMs);
    // The reload now happens with the analysis page selected, so the live title is marked while it
    // is not the chosen one.
    PXMLiveStreamManagerTestAccess::setIndexInfo(index("LIVING"));
    EXPECT_EQ(titlesWithAPicture(), onAir);
}

// On the tab's picture, whether the live title's letters stay clear of the
// red on-air mark above them, selected or not: drawn alone, the mark's
// lowest pixel row lies above the highest row of the title drawn alone.
TEST_F(PXMNeighborhoodVCTest, TheOnAirMarkLeavesTheLiveTitleReadable) {
    open("vexlin://qzr/app/main?tab=community");
    PXMLiveStreamManagerTestAccess::setIndexInfo(index("LIVING"));
    const std::string live = BundleEx::localized("Living_Live_Stream");
    // Page 1 is the live page, so the title is measured first unselected, then selected.
    for (int page : {0, 1}) {
        SCOPED_TRACE(page);
        community()->selectTab(page);
        advance(kTransitionMs);
        scene.window()->layoutIfNeeded();
        // Looked up again on each pass, since a page change reloads the cells. Holding the shared
        // pointer keeps the cell alive for the two references taken below.
        std::shared_ptr<ui::CategoryTitleImageCell> tab;
        for (const auto& cell : bar()->collectionView()->visibleCells()) {
            const auto shown = std::dynamic_pointer_cast<ui::CategoryTitleImageCell>(cell);
            if (shown && shown->titleLabel()->text() == live) tab = shown;
        }
        ASSERT_TRUE(tab);
        ui::View& title = *tab->titleLabel();
        ui::View& mark = *tab->imageView();
        // In window coordinates, because the snapshots are of the whole window. They are taken at
        // scale 1, so a point and a pixel have the same number.
        const ui::Rect cell = tab->convertRectTo(tab->bounds(), nullptr);
        // The rows (in points) where a picture of the cell differs from the
        // cell with both transparent.
        // Made transparent, not hidden: the bar's stack would close the gap.
        const auto drawnRows = [&](bool showTitle, bool showMark) {
            title.setAlpha(0);
            mark.setAlpha(0);
            // Taken with both views transparent, this leaves the cell's background as the
            // baseline, so whatever differs in the second snapshot was drawn by the one view made
            // opaque again.
            const auto empty = scene.window()->snapshot(1);
            title.setAlpha(showTitle ? 1 : 0);
            mark.setAlpha(showMark ? 1 : 0);
            const auto drawn = scene.window()->snapshot(1);
            title.setAlpha(1);
            mark.setAlpha(1);
            std::vector<int> rows;
            for (int y = static_cast<int>(cell.minY()); y < static_cast<int>(cell.maxY()); ++y) {
                for (int x = static_cast<int>(cell.minX()); x < static_cast<int>(cell.maxX()); ++x) {
                    const auto a = empty->colorAtPixel(x, y);
                    const auto b = drawn->colorAtPixel(x, y);
                    // A pixel without a colour in either snapshot cannot be compared and is passed
                    // over.
                    if (!a || !b) continue;
                    // The differences of the three channels are added up, and a sum up to 0.3 is
                    // ignored, so a faint edge does not count as drawn. One clear pixel is enough
                    // for a row, hence the break.
                    if (std::abs(a->red - b->red) + std::abs(a->green - b->green) + std::abs(a->blue - b->blue) > 0.3) {
                        rows.push_back(y);
                        break;
                    }
                }
            }
            return rows;
        };
        const std::vector<int> markRows = drawnRows(false, true);
        const std::vector<int> titleRows = drawnRows(true, false);
        ASSERT_FALSE(markRows.empty()) << "the mark shows";
        ASSERT_FALSE(titleRows.empty()) << "the title shows";
        // Rows are collected from top to bottom, so back() is the mark's lowest and front() the
        // title's highest. A mark ending in row 60 passes with a title starting in row 61, but
        // fails if both touch row 60.
        EXPECT_LT(markRows.back(), titleRows.front()) << "the mark reaches into the letters";
    }
}

TEST_F(PXMNeighborhoodVCTest, ALinkLeavesAScreenPushedOverTheTabWhenTheTabWasNotSelected) {
    open("vexlin://qzr/app/main?tab=community");
    // A plain controller stands in for some screen opened from the tab; it is pushed without
    // animation, so no waiting is needed.
    auto pushed = std::make_shared<ui::ViewController>();
    communityStack()->pushViewController(pushed, false);
    open("vexlin://qzr/app/main?tab=mine");
    open("vexlin://qzr/app/main?tab=community&type=calendar");
    EXPECT_EQ(selectedTag(), PXMRTVC::kTagCommunity);
    EXPECT_EQ(communityStack()->topViewController(), pushed);
    // The tab was left for another one, so the link merely returns to it as it was: the pushed
    // screen stays on top and the calendar key is not applied, leaving the bar on its first page.
    EXPECT_EQ(bar()->selectedIndex(), 0);

    // Selected already: back to the tab's root, then the page.
    open("vexlin://qzr/app/main?tab=community&type=calendar");
    EXPECT_EQ(communityStack()->topViewController(), community());
    EXPECT_EQ(bar()->selectedIndex(), 2);
}

}  // namespace
