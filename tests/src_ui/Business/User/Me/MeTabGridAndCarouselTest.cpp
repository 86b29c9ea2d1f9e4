/*
 * Lays out the service grid for five and nine menus and compares every tile with its row, then
 * runs the banner carousel through its automatic turns and taps it. The grid reads its menus from
 * the shared menu manager, so they are set there before each grid is created. The banners link to
 * patterns which the fixture registers with the router, and the handlers write each opened address
 * to `opened`, where the tap test looks for it. Time moves only through advance(), so the turns
 * fall at exact moments.
 */
#include "Business/Base/PXMBaseTVCL.h"
#include "Business/User/DTO/PXMBannerDTO.h"
#include "Business/User/DTO/PXMCommonMenuDTO.h"
#include "Business/User/Me/VW/PXMUserBannerCL.h"
#include "Business/User/Me/VW/PXMUserServiceMenuItemView.h"
#include "Business/User/Me/VW/PXMUserServiceMenuTVCL.h"
#include "Business/User/Menu/PXMCommonMenuManager.h"
#include "src_ui/KeyWindowTest.h"
#include "src_ui/ShownTexts.h"
#include "Util/Router/PXMRouter.h"
#include "core/NotificationCenter.h"
#include "support/PXMCommonMenuManagerTestAccess.h"
#include "ui/controls/Label.h"
#include "ui/controls/PageControl.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/PagedFlowView.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/scroll/ScrollView.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The Me tab's service grid and banner carousel in a shown window, on the
// manual clock.
class MeTabGridAndCarouselTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        for (int index = 0; index < 3; ++index) {
            // Each page has its own address, so the recorded one tells which banner was opened.
            // Returning true reports the link as handled.
            PXMRouter::registerURLPattern(pageLink(index), [this](const core::UrlRouter::Parameters& parameters) {
                opened.push_back(parameters.url);
                return true;
            });
        }
    }
    void TearDown() override {
        // The manager is shared by the whole process, so the menus set by a test are cleared here
        // and don't reach the next one.
        PXMCommonMenuManagerTestAccess::setServiceMenus({});
        KeyWindowTest::TearDown();
    }
    static std::string pageLink(int index) { return "vexlin://qzr/test/me/page/" + std::to_string(index); }

    // Menus whose links lead somewhere; the second one's title takes two lines.
    static std::vector<PXMCommonMenuDTO> menus(int count) {
        std::vector<PXMCommonMenuDTO> made(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index) {
            auto& menu = made[static_cast<std::size_t>(index)];
            menu.menu = "ITEM_" + std::to_string(index);
            menu.menuName = index == 1 ? "Account funding" : "Item " + std::to_string(index);
            menu.link = "https://vexlin.test/me/item/" + std::to_string(index);
        }
        return made;
    }

    std::vector<std::string> opened;
};

TEST_F(MeTabGridAndCarouselTest, TheGridLaysFourTilesToARowUnderTheTallestTileOfTheRowAbove) {
    const struct {
        int tiles;
        std::size_t rows;
    } cases[] = {{5, 2}, {9, 3}};
    // With four tiles to a row, five tiles make rows of 4 and 1, and nine make rows of 4, 4 and 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tiles);
        PXMCommonMenuManagerTestAccess::setServiceMenus(menus(c.tiles));
        // A check on the test's own data: if a menu were dropped as unreachable, the grid would
        // have fewer tiles and the checks further down would mislead.
        ASSERT_EQ(PXMCommonMenuManager::reachableMenus(PXMCommonMenuManager::sharedManager().serviceMenus()).size(),
                  static_cast<std::size_t>(c.tiles));
        auto grid = PXMBaseTVCL::create<PXMUserServiceMenuTVCL>(ui::TableViewCellStyle::standard, "grid");
        window->view()->addSubview(grid);
        // The width is fixed at 375 and the height is asked for at the low fitting priority, so
        // the grid's own constraints decide it. The frame then gets exactly that height, which
        // makes the later check against the grid's bounds meaningful.
        const double height = ui::systemLayoutSizeFittingSize(*grid->contentView(), {375, 0}, ui::LayoutPriority::required,
                                                              ui::LayoutPriority::fittingSizeLevel)
                                  .height;
        grid->setFrame(ui::Rect{0, 100, 375, height});
        window->view()->layoutIfNeeded();

        const auto& tiles = grid->tiles();
        ASSERT_EQ(tiles.size(), static_cast<std::size_t>(c.tiles));
        // A quarter of the width less one point: 92.75. The fourth tile therefore starts at 278.25
        // and ends at 371.
        const double width = 375.0 / 4 - 1;
        // Tile 1 carries the only title of two lines, so its height is that of the whole first
        // row.
        const double twoLineRow = tiles[1]->frame().height();
        EXPECT_GT(twoLineRow, 68) << "the two-line title makes its tile taller";
        std::vector<double> rowTops;
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            const ui::Rect frame = tiles[index]->frame();
            EXPECT_DOUBLE_EQ(frame.x(), static_cast<double>(index % 4) * width) << index;
            EXPECT_GE(frame.height(), 68) << index;
            // Indexes 0, 4 and 8 open a row and record its top; the tiles after them must share
            // the top recorded last.
            if (index % 4 == 0) rowTops.push_back(frame.y());
            EXPECT_DOUBLE_EQ(frame.y(), rowTops.back()) << index;
            // Each title shows whole inside the grid.
            const auto found = shownElements(host::FlowSelector(tiles[index]->titleLabel()->text()));
            // Stops the test here, because front() on an empty result would be undefined.
            ASSERT_FALSE(found.empty()) << index;
            EXPECT_FALSE(found.front().textCutShort) << index;
            EXPECT_LE(frame.maxY(), grid->bounds().height()) << index;
        }
        ASSERT_EQ(rowTops.size(), c.rows);
        EXPECT_DOUBLE_EQ(rowTops[0], PXMUserServiceMenuTVCL::kFirstRowTop);
        // If rows were placed by the usual 68 points and not by the tallest tile, the second row
        // would start too high and overlap the two-line title.
        EXPECT_DOUBLE_EQ(rowTops[1], PXMUserServiceMenuTVCL::kFirstRowTop + twoLineRow + PXMUserServiceMenuTVCL::kRowGap)
            << "the second row starts under the two-line tile of the first";
        // The next case uses the same titles again, so the old grid must be gone before the window
        // is searched for them.
        grid->removeFromSuperview();
    }
}

TEST_F(MeTabGridAndCarouselTest, TheCarouselTurnsEveryFiveSecondsAndItsDotsFollow) {
    auto carousel = PXMBaseTVCL::create<PXMUserBannerCL>(ui::TableViewCellStyle::standard, "banner");
    // The row is higher than the carousel by one inset above and one below.
    carousel->setFrame(ui::Rect{0, 100, 375, PXMUserBannerCL::tableViewRowHeight() + 2 * PXMUserBannerCL::kVerticalInset});
    window->view()->addSubview(carousel);
    carousel->layoutIfNeeded();
    std::vector<PXMBannerDTO> banners(3);
    for (int index = 0; index < 3; ++index) banners[static_cast<std::size_t>(index)].link = pageLink(index);
    carousel->setBanners(banners);
    window->view()->layoutIfNeeded();

    const auto& flow = carousel->bannerView();
    EXPECT_EQ(flow->currentPageIndex(), 0);
    EXPECT_EQ(carousel->pageControl()->numberOfPages(), 3);
    // Stopping 500 ms short of the first turn also sets the rhythm for the rest: every full
    // interval from here ends 500 ms before the following turn and so contains exactly one.
    advance(ui::PagedFlowView::kDefaultAutoTimeMs - 500);
    EXPECT_EQ(flow->currentPageIndex(), 0) << "not before its time";
    // The third turn goes from the last page back to the first, and the dots have to go with it.
    for (const int expected : {1, 2, 0}) {
        advance(ui::PagedFlowView::kDefaultAutoTimeMs);
        EXPECT_EQ(flow->currentPageIndex(), expected);
        EXPECT_EQ(carousel->pageControl()->currentPage(), expected);
    }
    // A fourth turn leaves page 1 on show, so the tap can't pass by merely opening the first
    // banner.
    advance(ui::PagedFlowView::kDefaultAutoTimeMs);
    driver->tap(*flow->scrollView());
    EXPECT_EQ(opened, std::vector<std::string>{pageLink(1)}) << "a tap opens the page on show";
}

}  // namespace
