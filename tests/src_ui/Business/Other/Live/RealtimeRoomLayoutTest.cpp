/*
 * Checks parts of the real-time room through their public views and static helpers, with English
 * text set before each test. Geometry is compared with plain numbers for a 375 x 812 screen,
 * titles and share text with whole strings. The positions button takes its count from a list that
 * tests put into the manager by static calls; tear-down removes that list and the language
 * override, so neither reaches the next test. The fading hint needs time to be moved on by hand.
 */
#include "../../../KeyWindowTest.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include "Business/Other/Live/DTO/PXMLiveStreamShareText.h"
#include "Business/Other/Live/New/ORVELLiveViewController.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveDoubleClickTipView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveMarketView.h"
#include "Business/Other/Live/New/View/ORVELZegoLivePositionSheet.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveToolBarView.h"
#include "Business/Other/Live/New/View/ORVELZegoQuotationChangeSheet.h"
#include "Business/Quotation/VW/detail/change/PXMMarketChangeSearchListView.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMLocalized.h"
#include "Util/CommonKit.h"
#include "Util/H5/PXMH5Url.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The room's market button, sheets, hint and toolbar titles, and where a
// dragged market button comes to rest, without a broker.
class RealtimeRoomLayoutTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // Pins the strings compared below to English; the test that walks through the languages
        // overrides this and relies on tear-down to undo it.
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // The list and the language are set by static calls and would outlast the fixture. Here
        // nullopt stands for having no list, which differs from an empty one.
        PXMMetaTraderACTManagerTestAccess::setPositions(std::nullopt);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
};

// A 375 x 812 room, the safe top 24 and bottom 34 added to the bars: the
// button rests flush right (x 325) between y 118 and 812 - 20 - 72 - 10 = 710,
// 20 points plus a tile's height higher for each co-host tile shown.
TEST_F(RealtimeRoomLayoutTest, ADraggedMarketButtonSnapsRightBetweenTheBarsAndAboveTheTiles) {
    struct Case {
        const char* name;
        ui::Point dropped;
        std::vector<double> tiles;
        ui::Point rests;
    };
    const std::vector<Case> cases = {
        {"in the middle", {120, 400}, {}, {325, 400}},
        {"at the top", {200, 5}, {}, {325, 118}},
        {"just below the top bar", {300, 118}, {}, {325, 118}},
        {"on the toolbar", {325, 800}, {}, {325, 710}},
        {"above another's tile", {325, 800}, {90}, {325, 600}},
        {"above both tiles", {325, 800}, {90, 110}, {325, 470}},
        {"high above the tiles", {325, 300}, {90, 110}, {325, 300}},
        {"off the left edge", {-40, 450}, {110}, {325, 450}},
    };
    for (const auto& test : cases) {
        // The lower limit drops with each tile: 710 with none, 710 - (20 + 90) = 600 with one of
        // 90, and 600 - (20 + 110) = 470 with a second of 110. A drop above the limit keeps its
        // own y, so 300 stays 300 over two tiles, and 450 stays because one tile of 110 gives 580.
        // The dropped x has no effect in these cases, not even -40.
        const ui::Point rests = ORVELLiveViewController::marketSnapCenter(test.dropped, {375, 812}, 24, 34, test.tiles);
        EXPECT_DOUBLE_EQ(rests.x, test.rests.x) << test.name;
        EXPECT_DOUBLE_EQ(rests.y, test.rests.y) << test.name;
    }
}

TEST_F(RealtimeRoomLayoutTest, TheSheetsKeepTheirSizeInBothOrientations) {
    const ui::InterfaceOrientation orientations[] = {ui::InterfaceOrientation::portrait,
                                                    ui::InterfaceOrientation::landscapeRight};
    for (const auto orientation : orientations) {
        // Turned before the sheets are made, so their sizes are worked out with the new
        // orientation in force. The figures must stay those of the upright screen, 0.8 * 812 =
        // 649.6 and 0.6 * 812 = 487.2, with the sides not swapped.
        ui::Application::shared().setInterfaceOrientation(orientation);
        const auto markets = ORVELZegoQuotationChangeSheet::sheet();
        EXPECT_DOUBLE_EQ(markets->frame().width(), 375) << static_cast<int>(orientation);
        EXPECT_DOUBLE_EQ(markets->frame().height(), 0.8 * 812) << static_cast<int>(orientation);
        const auto positions = ORVELZegoLivePositionSheet::sheet();
        EXPECT_DOUBLE_EQ(positions->frame().width(), 375) << static_cast<int>(orientation);
        EXPECT_DOUBLE_EQ(positions->frame().height(), 0.6 * 812) << static_cast<int>(orientation);
        const auto hint = ORVELZegoLiveDoubleClickTipView::create();
        EXPECT_DOUBLE_EQ(hint->frame().width(), 375);
        EXPECT_DOUBLE_EQ(hint->frame().height(), 812);
    }
}

// The picker of the room starts with nothing chosen and the watchlist first,
// laid out for the room, and hands a picked row to the sheet.
TEST_F(RealtimeRoomLayoutTest, TheMarketSheetsPickerStartsWithTheWatchlistAndNothingChosen) {
    const auto sheet = ORVELZegoQuotationChangeSheet::sheet();
    const auto& picker = sheet->searchListView();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->code(), "");
    EXPECT_TRUE(picker->showWatchList());
    EXPECT_TRUE(picker->isOnLive());
    EXPECT_FALSE(picker->isLandspace());
    EXPECT_TRUE(picker->block) << "a picked row opens its page";
    EXPECT_FALSE(sheet->detailView());
    EXPECT_TRUE(sheet->backgoundTapDismissEnable());
}

TEST_F(RealtimeRoomLayoutTest, TheMarketButtonReadsMarketsInEveryLanguage) {
    for (const auto& language : PXMLocalized::languages()) {
        // Set before the button is made, so the title need not follow a later change; the English
        // word is expected whatever the language.
        BundleEx::setLanguage(language.code);
        const auto button = ORVELZegoLiveMarketView::create();
        window->view()->addSubview(button);
        window->layoutIfNeeded();
        EXPECT_EQ(button->titleLabel()->text(), "Markets") << language.code;
        EXPECT_FALSE(button->titleLabel()->isTextCutShort()) << language.code;
        // Text that is not cut short could still run past the button's edge, so the label's right
        // end is held to the fixed width as well.
        EXPECT_LE(button->titleLabel()->frame().maxX(), ORVELZegoLiveMarketView::kWidth) << language.code;
        button->removeFromSuperview();
    }
}

// Only the button takes the hint away, fading it out over a quarter second.
TEST_F(RealtimeRoomLayoutTest, TheHintGoesOnlyByItsButton) {
    const auto hint = ORVELZegoLiveDoubleClickTipView::create();
    window->view()->addSubview(hint);
    window->layoutIfNeeded();
    EXPECT_EQ(hint->tipLabel()->text(), "Double-tap the video to send likes to the host");
    EXPECT_FALSE(hint->tipLabel()->isTextCutShort());
    EXPECT_EQ(hint->knowButton()->titleLabel()->text(), "Got it");
    EXPECT_FALSE(hint->knowButton()->titleLabel()->isTextCutShort());
    EXPECT_NEAR(hint->imageView()->frame().midY(), 812.0 / 2 - ORVELZegoLiveDoubleClickTipView::kImageAboveCenter, 1e-6);
    driver->tapAt({30, 60});
    // Far longer than the fade, so a dismissal started by this tap would have finished by now.
    advance(1000);
    EXPECT_TRUE(hint->superview()) << "the dimmed area does not dismiss it";
    driver->tap(*hint->knowButton());
    // At 100 ms of the 250 ms fade the hint is still attached but partly transparent; 200 ms more
    // makes 300, past the end, when it must have left its parent.
    advance(100);
    EXPECT_TRUE(hint->superview());
    EXPECT_LT(hint->alpha(), 1);
    advance(200);
    EXPECT_FALSE(hint->superview());
}

TEST_F(RealtimeRoomLayoutTest, ThePositionsButtonCountsTheServicesPositions) {
    PXMMetaTraderACTManagerTestAccess::setPositions(std::nullopt);
    EXPECT_EQ(ORVELZegoLiveToolBarView::positionButtonTitle(), "Positions");
    PXMMetaTraderACTManager::PositionList three;
    // Positions with nothing filled in count too, as the title shows the length of the list.
    for (int index = 0; index < 3; ++index) three.push_back(std::make_shared<PXMMetaTraderPositionDTO>());
    PXMMetaTraderACTManagerTestAccess::setPositions(three);
    EXPECT_EQ(ORVELZegoLiveToolBarView::positionButtonTitle(), "Positions(3)");
    // Made after the list is set and told of no change, so the bar has to pick up the count by
    // itself.
    const auto bar = ORVELZegoLiveToolBarView::create();
    window->view()->addSubview(bar);
    window->layoutIfNeeded();
    EXPECT_EQ(bar->positionButton()->titleLabel()->text(), "Positions(3)");
    EXPECT_FALSE(bar->positionButton()->titleLabel()->isTextCutShort());
}

// The share text names the application, invites to the stream on air or to
// its replay for any other status, and ends with the room's link.
TEST_F(RealtimeRoomLayoutTest, TheShareTextInvitesToTheLiveOrToItsReplay) {
    const std::string app = CommonKit::appName();
    struct Case {
        const char* status;
        std::string invitation;
    };
    const Case cases[] = {
        {"LIVING", "\"Gold breakout\" is live now on " + app + ". Come and watch with me!"},
        {"END", "Watch the replay of \"Gold breakout\" on " + app + "."},
        {"NOTICE", "Watch the replay of \"Gold breakout\" on " + app + "."},
    };
    for (const auto& test : cases) {
        const auto record = *PXMBaseDTO::modelWithJSON<PXMLiveStreamDetailModel>(nlohmann::ordered_json{
            {"id", 1024}, {"title", "Gold breakout"}, {"liveTeacher", "Hana Host"}, {"status", test.status}});
        // Built from the record's number as text, 1024 to "1024", and the host's name. The test
        // thus fixes which values enter the link and where it stands in the text, not how the
        // address looks.
        const std::string link = PXMH5Url::liveShareUrl("1024", std::string("Hana Host"));
        EXPECT_EQ(liveStreamShareLink(record), link);
        EXPECT_EQ(liveStreamShareText(record), app + " Live " + test.invitation + " " + link) << test.status;
    }
}

}  // namespace
