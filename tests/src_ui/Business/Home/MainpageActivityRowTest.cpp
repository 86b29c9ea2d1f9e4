/*
 * Drives the activities row of Home in a real test window and reads back the tiles it lays out,
 * the links its taps open and the hearts its live tile sends up. Each test builds a row through
 * the fixture, hands it banners with an optional live record, and inspects the strip by the types
 * of its subviews. Taps travel through the router: recordOpens swaps in handlers that append the
 * link to a shared list, so it has to run before the first tap. Time moves only when a test
 * advances it, which makes the heart counts repeatable.
 */
#include "../../KeyWindowTest.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Home/DTO/PXMLiveIndexInfoDTO.h"
#include "Business/Home/VW/home/PXMMainpageActivityCell.h"
#include "Business/Home/VW/home/PXMMainpageActivityLiveCollectionCell.h"
#include "Info/BundleEx.h"
#include "Util/Emitter/PDEmitterVW.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMRouterRegistry.h"
#include "ui/animation/AnimationDriver.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/ImageView.h"
#include "ui/scroll/ScrollView.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The activities row with and without a live stream: which tiles the strip
// holds, in which order, and where a tap on each leads.
class MainpageActivityRowTest : public KeyWindowTest {
protected:
    // The base set-up comes first because the fixture builds on it. The language is fixed so that
    // localized text does not depend on the machine, and the default routes give each test the
    // same starting table.
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        PXMRouter::doRegisterAllDefaultConfigRouters();
    }
    void TearDown() override {
        // The handlers from recordOpens hold a pointer to this fixture, so the default routes are
        // registered again while the fixture still exists.
        PXMRouter::doRegisterAllDefaultConfigRouters();
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // The row joins the window before it is laid out, at the height its class reports. Rows share
    // one frame at the top of the window, so a test that makes several has to remove each before
    // the next.
    std::shared_ptr<PXMMainpageActivityCell> row() {
        auto made = PXMBaseTVCL::create<PXMMainpageActivityCell>(ui::TableViewCellStyle::standard, "activity");
        made->setFrame(ui::Rect{0, 0, 375, PXMMainpageActivityCell::tableViewRowHeight()});
        window->view()->addSubview(made);
        made->layoutIfNeeded();
        return made;
    }
    static std::vector<PXMBannerDTO> banners(int count) {
        std::vector<PXMBannerDTO> list;
        for (int index = 0; index < count; ++index) {
            PXMBannerDTO banner;
            // The number in the link tells the banners apart: banners(3) gives tab=0, tab=1 and
            // tab=2, so an opened link names the tile that was hit.
            banner.link = "vexlin://qzr/app/main?tab=" + std::to_string(index);
            list.push_back(banner);
        }
        return list;
    }
    // Passing nullopt as the avatar gives a record without a host picture, which the row is
    // expected to treat like no stream at all.
    static PXMLiveIndexInfoDTO live(const char* status, std::optional<std::string> avatar = "https://img.test/a.png") {
        PXMLiveIndexInfoDTO record;
        // The space is deliberate input for the link: it has to come out percent-encoded, as
        // recordId=R%207.
        record.id = "R 7";
        record.status = status;
        record.liveTeacherAvatar = std::move(avatar);
        return record;
    }
    // The strip's tiles from left to right.
    static std::vector<std::shared_ptr<ui::View>> tiles(const PXMMainpageActivityCell& cell) {
        std::vector<std::shared_ptr<ui::View>> shown;
        for (const auto& view : cell.collection()->subviews()) {
            // The collection may hold subviews that are not tiles, so they are picked by type. Two
            // banners and a live tile therefore count as exactly 3.
            if (std::dynamic_pointer_cast<ui::ImageView>(view) ||
                std::dynamic_pointer_cast<PXMMainpageActivityLiveCollectionCell>(view)) {
                shown.push_back(view);
            }
        }
        return shown;
    }
    // Records the links the router is asked to open, for the live room and the tabs.
    void recordOpens() {
        // A plain view controller stands under this class name, so a route that resolves it gets
        // an empty screen.
        PXMRouterRegistry::shared().registerTarget(
            "ORVELLiveViewController", [](const auto&) { return std::make_shared<ui::ViewController>(); });
        for (const char* pattern : {"vexlin://qzr/app/live/broadcast", "vexlin://qzr/app/main"}) {
            // The patterns carry no query, but the recorded link keeps its own, which is what
            // tells one banner from another. Returning true reports the link as handled.
            PXMRouter::registerURLPattern(pattern, [this](const core::UrlRouter::Parameters& parameters) {
                opened.push_back(parameters.url);
                return true;
            });
        }
    }

    // Links in the order they were opened; a test that loops over cases clears it before each
    // round of taps.
    std::vector<std::string> opened;
};

// The tile comes and goes with the live index the row is handed.
TEST_F(MainpageActivityRowTest, TheLiveTileFollowsTheIndex) {
    PXMRouter::doRegisterAllDefaultConfigRouters();
    const auto cell = row();
    cell->setBanners(banners(2), live("LIVING"));
    EXPECT_TRUE(cell->showLive()) << "a room on air opens the real-time room";
    // This has to stop the test on failure, since the next line takes the front of the list and
    // that is undefined for an empty one.
    ASSERT_EQ(tiles(*cell).size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMMainpageActivityLiveCollectionCell>(tiles(*cell).front()));
    // The same cell is filled again, so the tile from the first fill has to go: 3 tiles become 2,
    // and then none once the banners are gone too.
    cell->setBanners(banners(2), std::nullopt);
    EXPECT_FALSE(cell->showLive());
    EXPECT_EQ(tiles(*cell).size(), 2u);
    cell->setBanners({}, std::nullopt);
    EXPECT_TRUE(tiles(*cell).empty());
}

TEST_F(MainpageActivityRowTest, ALiveStreamComesFirstAndShiftsTheBanners) {
    recordOpens();
    struct Case {
        // The tile count is the three banners plus one for a live tile, so 4 goes with live and 3
        // without.
        const char* name;
        std::optional<PXMLiveIndexInfoDTO> record;
        std::size_t tiles;
        bool live;
    };
    const Case cases[] = {
        {"on air", live("LIVING"), 4, true},
        {"announced", live("NOTICE"), 4, true},
        {"no host picture", live("LIVING", std::nullopt), 3, false},
        {"no stream", std::nullopt, 3, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto cell = row();
        cell->setBanners(banners(3), test.record);
        window->layoutIfNeeded();
        const auto shown = tiles(*cell);
        ASSERT_EQ(shown.size(), test.tiles);
        // The cast gives null when the first tile is a banner, so one pointer answers whether the
        // live tile leads.
        const auto first = std::dynamic_pointer_cast<PXMMainpageActivityLiveCollectionCell>(shown.front());
        EXPECT_EQ(first != nullptr, test.live);
        opened.clear();
        // With a live tile these two taps hit the stream and banner 0; without one they hit
        // banners 0 and 1. A row that forgot the shift would open tab=1 for the second tap in the
        // live case.
        ASSERT_TRUE(driver->tap(*shown[0]));
        ASSERT_TRUE(driver->tap(*shown[1]));
        const std::string firstBanner = "vexlin://qzr/app/main?tab=0";
        if (test.live) {
            EXPECT_EQ(opened, (std::vector<std::string>{"vexlin://qzr/app/live/broadcast?recordId=R%207", firstBanner}));
            // A stream on air shows the hearts and the living image and hides the notice label; an
            // announced one does the reverse. The label's text is the same in both.
            const bool living = test.record->status == PXMLiveIndexInfoDTO::kStatusLiving;
            EXPECT_EQ(first->noticeLabel()->isHidden(), living);
            EXPECT_EQ(first->noticeLabel()->text(), BundleEx::localized("Living_Boradcast") + ">");
            EXPECT_EQ(first->emitterView()->isHidden(), !living);
            EXPECT_EQ(first->livingImageView()->isHidden(), !living);
        } else {
            EXPECT_EQ(opened, (std::vector<std::string>{firstBanner, "vexlin://qzr/app/main?tab=1"}));
        }
        // The next case puts its row at the same place, so this one must leave or the two would
        // overlap under the taps.
        cell->removeFromSuperview();
    }
}

// Whether the layer or one below it runs an animation. Other tests' screens
// may still pulse somewhere in the process; this tile's hearts are what counts.
bool animatesIn(const ui::Layer& layer) {
    // The search goes depth first and stops at the first running animation; a layer without
    // sublayers answers for itself alone.
    if (layer.hasRunningAnimations()) return true;
    return std::any_of(layer.sublayers().begin(), layer.sublayers().end(),
                       [](const auto& sublayer) { return animatesIn(*sublayer); });
}

// The tile's hearts rise only while it is on screen: behind another tab or
// a pushed screen they kept the app animating every frame, so it never came
// to rest.
TEST_F(MainpageActivityRowTest, HeartsRiseOnlyWhileTheTileIsOnScreen) {
    const auto cell = row();
    cell->setBanners(banners(3), live("LIVING"));
    window->layoutIfNeeded();
    const auto tile = std::dynamic_pointer_cast<PXMMainpageActivityLiveCollectionCell>(tiles(*cell).front());
    ASSERT_TRUE(tile);
    const int64_t atStart = tile->emitterView()->zanCount();
    advance(1000);
    EXPECT_GT(tile->emitterView()->zanCount(), atStart) << "on screen, hearts rise";
    EXPECT_TRUE(ui::AnimationDriver::shared().isRunning());
    // The driver is running and yet reports no content animation for this layer, so both answers
    // are needed to show that the hearts do not count as content.
    EXPECT_FALSE(ui::AnimationDriver::shared().isAnimatingContent({window->view()->layer().get()}))
        << "an ornament: Home still comes to rest";

    cell->removeFromSuperview();
    // Read after the removal, so hearts sent up to that moment belong to the baseline. The tile
    // pointer keeps the tile alive while its row is out of the window.
    const int64_t offScreen = tile->emitterView()->zanCount();
    advance(5000);
    EXPECT_EQ(tile->emitterView()->zanCount(), offScreen) << "off screen, none is sent";
    EXPECT_FALSE(animatesIn(*tile->emitterView()->layer())) << "the hearts in flight have landed";

    // The row comes back without a new setBanners call, so returning to the window alone has to
    // start the hearts again.
    window->view()->addSubview(cell);
    advance(1000);
    EXPECT_GT(tile->emitterView()->zanCount(), offScreen) << "back on screen, they rise again";
}

}  // namespace
