/*
 * Checks the banner carousel of Home for its sizes, page counters, self-turning pages, taps and
 * its sharing of drags with the page below it, and then the layout of a section header. Most tests
 * place a lone carousel row in the test window; the drag test instead builds the whole home page
 * from cached data and puts a row on top of it. Opened links collect in the fixture through router
 * patterns registered at set-up. Page turns depend on the advanced test clock, so the order of
 * taps, drags and advances decides which page is current.
 */
#include "../../KeyWindowTest.h"
#include "Business/Home/VC/PXMMainpageVC.h"
#include "Business/Home/VW/home/PXMMainpageBannerCL.h"
#include "Business/Home/VW/home/PXMMainpageSNHD.h"
#include "Business/User/DTO/PXMBannerDTO.h"
#include "Business/User/DTO/PXMCommonMenuDTO.h"
#include "Info/PXMCacheManager.h"
#include "Util/Router/PXMRouter.h"
#include "support/PXMCommonMenuManagerTestAccess.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controller/NavigationController.h"
#include "ui/kit/PagedFlowView.h"
#include "ui/scroll/ScrollView.h"
#include "ui/scroll/ScrollViewDelegate.h"
#include "ui/table/TableView.h"
#include "ui/text/AttributedString.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The links count from 0, and set-up registers handlers for 0 to 3, so lists of up to four banners
// have links that are recorded. Without links the field keeps its default. The count must not be
// negative, as the cast would turn it into a huge size.
std::vector<PXMBannerDTO> bannerRowBanners(int count, bool withLinks = true) {
    std::vector<PXMBannerDTO> banners(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        if (withLinks) banners[static_cast<std::size_t>(index)].link = "vexlin://qzr/test/banner/" + std::to_string(index);
    }
    return banners;
}

// Records whether the home page could scroll at each step of a drag.
class BannerRowScrollLog : public ui::ScrollViewDelegate {
public:
    explicit BannerRowScrollLog(std::shared_ptr<ui::ScrollView> homeList) : homeList_(std::move(homeList)) {}
    // Runs on scrolls of the carousel it observes but samples the home list, so the log shows the
    // state of one view while the other moves.
    void scrollViewDidScroll(ui::ScrollView& scrollView) override {
        (void)scrollView;
        homeScrollable.push_back(homeList_->isScrollEnabled());
    }
    // One entry per reported scroll, oldest first; the front is the state at the first step of the
    // drag.
    std::vector<bool> homeScrollable;

private:
    // Shared ownership keeps the list alive for as long as the log may still be called.
    std::shared_ptr<ui::ScrollView> homeList_;
};

class MainpageBannerRowTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        for (int index = 0; index < 4; ++index) {
            PXMRouter::registerURLPattern("vexlin://qzr/test/banner/" + std::to_string(index),
                                          [this](const core::UrlRouter::Parameters& parameters) {
                                              opened.push_back(parameters.url);
                                              return true;
                                          });
        }
    }
    void TearDown() override {
        // The cache is shared by the process, so banners and menu entries stored by the drag test
        // would otherwise reach later tests.
        PXMCacheManager::sharedManager().clear();
        KeyWindowTest::TearDown();
    }
    // The parent and top edge vary because the drag test lays the row over the home page at 300,
    // while the others put it straight into the window.
    std::shared_ptr<PXMMainpageBannerCL> row(ui::View& parent, double top = 100) {
        auto made = PXMBaseTVCL::create<PXMMainpageBannerCL>(ui::TableViewCellStyle::standard, "banner");
        made->setFrame(ui::Rect{0, top, 375, PXMMainpageBannerCL::tableViewRowHeight()});
        parent.addSubview(made);
        made->layoutIfNeeded();
        return made;
    }

    std::vector<std::string> opened;
};

TEST_F(MainpageBannerRowTest, SizesFollowTheShorterScreenSide) {
    // The page is 375 - 2 * 18 = 339 wide and 339 / 3.35 = 101.19 high, with 8 points above it.
    // The divisor is 3.35 in single precision; the double 3.35 would differ by about 3e-6, more
    // than the tolerance allows.
    EXPECT_NEAR(PXMMainpageBannerCL::tableViewRowHeight(), 8 + 339 / 3.3499999046325684, 1e-9);
    EXPECT_NEAR(PXMMainpageBannerCL::pageSize().width, 339, 1e-9);
    EXPECT_NEAR(PXMMainpageBannerCL::pageSize().height, 101.19, 0.01);
    EXPECT_EQ(PXMMainpageSNHD::tableViewHeaderFooterViewHeight(), 35);

    const auto banner = row(*window->view());
    banner->setBanners(bannerRowBanners(2));
    EXPECT_EQ(banner->bannerView()->frame().origin, (ui::Point{0, 8}));
    // Centring leaves (375 - 339) / 2 = 18 points on each side.
    EXPECT_NEAR(banner->bannerView()->scrollView()->frame().origin.x, 18, 1e-9) << "the current page centred";
}

// The counter reads "3/4": the page number in 17-point type, the slash and
// count in 13-point at 60 % opacity.
TEST_F(MainpageBannerRowTest, EachPageCountsItselfAgainstTheBanners) {
    const auto banner = row(*window->view());
    banner->setBanners(bannerRowBanners(4));
    const auto& pages = banner->bannerView()->pages();
    ASSERT_EQ(pages.size(), 4u);
    // Pages are indexed from 0 and counted from 1, so index 2 has to read 3 of 4.
    const auto counter = std::dynamic_pointer_cast<ui::Label>(pages[2]->viewWithTag(PXMMainpageBannerCL::kCounterTag));
    ASSERT_NE(counter, nullptr);
    const auto text = counter->attributedText();
    EXPECT_EQ(text.string(), "3/4");
    // Two runs mean the style changes once, after the page number: first "3", then "/4".
    ASSERT_EQ(text.runs().size(), 2u);
    EXPECT_EQ(text.runs()[0].attributes.font->pointSize(), 17);
    EXPECT_EQ(text.runs()[1].attributes.font->pointSize(), 13);
    EXPECT_NEAR(text.runs()[1].attributes.foregroundColor->alpha, 0.6, 1e-9);
    EXPECT_EQ(pages[0]->alpha(), 1);
    EXPECT_EQ(pages[1]->alpha(), 0) << "pages beside the current one fade out";

    // Going from four banners to one has to rewrite the count as well, or the remaining page would
    // still read "1/4".
    banner->setBanners(bannerRowBanners(1));
    ASSERT_EQ(banner->bannerView()->pages().size(), 1u);
    const auto reused =
        std::dynamic_pointer_cast<ui::Label>(banner->bannerView()->pages()[0]->viewWithTag(PXMMainpageBannerCL::kCounterTag));
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->attributedText().string(), "1/1");
}

TEST_F(MainpageBannerRowTest, PagesTurnByThemselvesAndATapOpensTheCurrentLink) {
    const auto banner = row(*window->view());
    banner->setBanners(bannerRowBanners(3));
    const auto& flow = banner->bannerView();
    EXPECT_EQ(flow->currentPageIndex(), 0);
    // The tap comes before the clock moves, so page 0 is still the current one.
    driver->tap(*flow->scrollView());
    EXPECT_EQ(opened, std::vector<std::string>{"vexlin://qzr/test/banner/0"});
    // The sequence 1, 2, 0 covers two plain turns and the wrap from the last page to the first.
    // The extra 500 ms leaves the slide time to finish after the timer fires.
    for (const int expected : {1, 2, 0}) {
        advance(ui::PagedFlowView::kDefaultAutoTimeMs + 500);
        EXPECT_EQ(flow->currentPageIndex(), expected);
    }
    // A fourth turn leads from page 0 to page 1, so the tap shows that the link follows the
    // current page and not the first banner.
    advance(ui::PagedFlowView::kDefaultAutoTimeMs + 500);
    driver->tap(*flow->scrollView());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.back(), "vexlin://qzr/test/banner/1");

    // The single banner has no link, so this one fill covers both the stopped timer and a tap that
    // must leave the count at 2.
    banner->setBanners(bannerRowBanners(1, false));
    EXPECT_FALSE(flow->isTimerRunning()) << "one page stands still";
    driver->tap(*flow->scrollView());
    EXPECT_EQ(opened.size(), 2u) << "a banner without a link opens nothing";
}

// On the home screen a sideways drag holds the page's scrolling while it
// lasts; an upright one leaves the carousel where it is. Either way both can
// scroll again afterwards.
TEST_F(MainpageBannerRowTest, OnHomeOneDragMovesEitherTheCarouselOrThePage) {
    PXMCommonMenuDTO menu;
    // The cache is filled before the home page is created, so the page finds its banner and menu
    // on its first load.
    PXMCacheManager::sharedManager().cacheArray(bannerRowBanners(1), PXMCacheTypeHomeBanner);
    PXMCacheManager::sharedManager().cacheArray(std::vector<PXMCommonMenuDTO>{menu}, PXMCacheTypeHomeMenu);
    // A start with these cached: the menu service starts from the cache.
    PXMCommonMenuManagerTestAccess::restart();
    const auto home = std::make_shared<PXMMainpageVC>();
    auto navigation = std::make_shared<ui::NavigationController>();
    navigation->setViewControllers({home}, false);
    window->setRootViewController(navigation);
    window->layoutIfNeeded();
    const auto homeList = home->mainTableView();
    ASSERT_NE(homeList, nullptr);
    // The drag is meant to happen with Home as the current screen, so the test stops here if the
    // router sees another one.
    ASSERT_EQ(PXMRouter::currentViewController(), home);

    // This row is separate from whatever the home list shows; three banners give it a page to turn
    // to.
    const auto banner = row(*home->view(), 300);
    banner->setBanners(bannerRowBanners(3));
    const auto& flow = banner->bannerView();
    const auto log = std::make_shared<BannerRowScrollLog>(homeList);
    flow->scrollView()->addScrollObserver(log);
    // The carousel's middle in the window, wherever the navigation bar puts the page.
    const auto& pages = *flow->scrollView();
    const double middle = pages.convertRectTo(pages.bounds(), nullptr).midY();

    // 240 points to the left against 10 down is clearly sideways, and it turns one page forward,
    // from 0 to 1.
    driver->drag(ui::Point{300, middle}, ui::Point{60, middle + 10});
    advance(1000);
    // Without a recorded scroll, front() below would read an empty vector.
    ASSERT_FALSE(log->homeScrollable.empty());
    EXPECT_FALSE(log->homeScrollable.front()) << "the page stood still while the carousel moved";
    EXPECT_EQ(flow->currentPageIndex(), 1);
    EXPECT_TRUE(homeList->isScrollEnabled());
    // The drag must not leave the automatic turning switched off.
    EXPECT_TRUE(flow->isTimerRunning());

    const double before = flow->scrollView()->contentOffset().x;
    // 80 points down against 5 across is clearly upright. Starting and ending 40 from the middle
    // keeps the finger on the carousel, which is about 101 high.
    driver->drag(ui::Point{200, middle - 40}, ui::Point{205, middle + 40});
    advance(1000);
    // The offset is compared exactly, so even a small sideways shift during the upright drag would
    // fail.
    EXPECT_EQ(flow->scrollView()->contentOffset().x, before);
    EXPECT_TRUE(flow->scrollView()->isScrollEnabled());
    EXPECT_TRUE(homeList->isScrollEnabled());
}

TEST_F(MainpageBannerRowTest, TheSectionHeaderSetsABlueBarBesideItsTitle) {
    const auto header = PXMBaseTableViewHFVW::create<PXMMainpageSNHD>("section");
    header->setFrame(ui::Rect{0, 0, 375, PXMMainpageSNHD::tableViewHeaderFooterViewHeight()});
    window->view()->addSubview(header);
    header->textL()->setText("Masters");
    header->layoutIfNeeded();
    // The bar is centred in the 35-point header: (35 - 12) / 2 = 11.5.
    EXPECT_EQ(header->bar()->frame(), (ui::Rect{15, 11.5, 2, 12}));
    EXPECT_EQ(header->bar()->backgroundColor(), ui::Color::fromHex(PXMMainpageSNHD::kBarColor));
    // The title starts 12 points after the bar, which ends at 15 + 2 = 17.
    EXPECT_NEAR(header->textL()->frame().origin.x, 29, 1e-9);
    EXPECT_NEAR(header->textL()->frame().center().y, header->bar()->frame().center().y, 1e-9);
    EXPECT_EQ(header->contentView()->backgroundColor(), ui::Color::white());
}

}  // namespace
