/*
 * These tests put live list rows, carousel cards, the carousel in its two forms and the tab header
 * into a key window, feed them records built from JSON and check the texts, frames and visibility
 * that come out. A shared fixture pins the language to English and the clock to UTC, so expected
 * strings can be written out in full. Layout has to run after a record is set and before frames
 * are read or a tap is sent. Taps go through the driver, and blocks append what they receive to
 * local vectors; time moves when a test calls advance, which is how page turns and the marker's
 * slide are reached.
 */
#include "../../../KeyWindowTest.h"
#include "../../../ShownTexts.h"
#include "Business/Home/VW/home/PXMHomeLivingCollectionCell.h"
#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Business/Other/Live/VW/PXMLiveStreamBannerCVCL.h"
#include "Business/Other/Live/VW/PXMLiveStreamBannerView.h"
#include "Business/Other/Live/VW/PXMLiveStreamListFilterHD.h"
#include "Business/Other/Live/VW/PXMLiveStreamListCell.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/Device.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"
#include "ui/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// The live list's rows, the carousel's cards and the carousel, in UTC.
class LiveCellsTest : public KeyWindowTest {
protected:
    // The base fixture goes first because it sets up what the window tests rely on. A zone that
    // cannot be set fails fatally, so the test body is skipped instead of comparing times in the
    // machine's own zone.
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        ASSERT_TRUE(core::Device::current().setTimeZoneOverride("UTC"));
    }
    // Both overrides are process-wide settings, so leaving one set would carry English or UTC into
    // whichever test runs next. They are undone in the reverse order of SetUp, the base fixture
    // last.
    void TearDown() override {
        core::Device::current().setTimeZoneOverride(std::nullopt);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // Gives a laid-out row 375 points wide at the height the class itself reports. It sits in the
    // window so that a driver tap can reach its button, and a caller that sets a new record has to
    // lay it out again.
    std::shared_ptr<PXMLiveStreamListCell> row() {
        auto cell = PXMBaseTVCL::create<PXMLiveStreamListCell>(ui::TableViewCellStyle::standard, "row");
        cell->setFrame(ui::Rect{0, 0, 375, PXMLiveStreamListCell::tableViewRowHeight()});
        window->view()->addSubview(cell);
        cell->layoutIfNeeded();
        return cell;
    }
    // Builds an announced broadcast from JSON, as a server record would arrive. Just the start
    // time and the subscription vary; the fixed title and the 120 subscribers are what later
    // checks look for. The start time is text holding milliseconds, so a malformed one can be
    // passed as well. The parse result is dereferenced unchecked, so the JSON here must stay one
    // the model accepts.
    static PXMLiveStreamBroadcastDTO broadcast(const char* liveTime, bool subscribed) {
        return *PXMBaseDTO::modelWithJSON<PXMLiveStreamBroadcastDTO>({{"columnId", 301}, {"id", 2001}, {"liveTime", liveTime},
                                                                      {"title", "Gold before the Fed"},
                                                                      {"subscribeNumber", 120}, {"status", "NOTICE"},
                                                                      {"subscribeFlag", subscribed}});
    }
    // The suffix that follows a start time on rows and cards. The leading space belongs to it, so
    // callers join it directly to the time.
    static std::string start() { return " " + BundleEx::localized("LaunchGuide_Start"); }
};

// Both formatters read the same millisecond text but lay it out differently: the row writes the
// day with an ordinal, the card writes month.day with zero padding and already includes the start
// suffix.
TEST_F(LiveCellsTest, StartTimesTakeTheDaysOrdinal) {
    struct Case {
        const char* liveTime;  // milliseconds since 1970
        const char* row;
        const char* card;
    };
    // The days cover each ordinal ending and the exceptions: 1, 21 and 31 take "st", 2 and 22
    // "nd", 3 and 23 "rd", while 11, 12 and 13 take "th". Noon and midnight show a 24-hour clock.
    // 1700000000000 is 22:13:20 on 14 November, so the seconds are dropped, not rounded. Text that
    // is no number reads as 0, which is the first minute of 1970.
    const Case cases[] = {
        {"1764547200000", "00:00, 1st Dec", "12.01 00:00"},
        {"1764720000000", "00:00, 3rd Dec", "12.03 00:00"},
        {"1764676800000", "12:00, 2nd Dec", "12.02 12:00"},
        {"1765454400000", "12:00, 11th Dec", "12.11 12:00"},
        {"1765540800000", "12:00, 12th Dec", "12.12 12:00"},
        {"1765627200000", "12:00, 13th Dec", "12.13 12:00"},
        {"1766318400000", "12:00, 21st Dec", "12.21 12:00"},
        {"1766404800000", "12:00, 22nd Dec", "12.22 12:00"},
        {"1766491200000", "12:00, 23rd Dec", "12.23 12:00"},
        {"1767182400000", "12:00, 31st Dec", "12.31 12:00"},
        {"1700000000000", "22:13, 14th Nov", "11.14 22:13"},
        {"0", "00:00, 1st Jan", "01.01 00:00"},
        {"soon", "00:00, 1st Jan", "01.01 00:00"},
    };
    for (const Case& c : cases) {
        // Names the input in any failure, since all cases share the same two expectations.
        SCOPED_TRACE(c.liveTime);
        EXPECT_EQ(PXMLiveStreamListCell::rowTimeText(c.liveTime), c.row);
        EXPECT_EQ(PXMHomeLivingCollectionCell::cardTimeText(std::string(c.liveTime)), c.card + start());
    }
    // An absent time falls back to the same text as "0" and "soon".
    EXPECT_EQ(PXMLiveStreamListCell::rowTimeText(std::nullopt), "00:00, 1st Jan");
}

// A row reused between a broadcast and a playback shows what each needs;
// its button asks for the opposite of what it shows and changes nothing itself.
TEST_F(LiveCellsTest, RowsShowTheirKindAndAskToSubscribe) {
    const auto cell = row();
    // Collects the block's arguments in order, so the later comparisons check both the values and
    // that no extra call was made.
    std::vector<bool> asked;
    cell->setSubscirbeBlock([&asked](bool subscribe) { asked.push_back(subscribe); });
    // The time is noon on 2 December 2025 in UTC, and the subscribed flag makes the button start
    // out selected.
    cell->setBroadcast(broadcast("1764676800000", true));
    cell->layoutIfNeeded();
    EXPECT_FALSE(cell->subscribeB()->isHidden());
    EXPECT_TRUE(cell->subscribeB()->isSelected());
    EXPECT_EQ(cell->subscribeB()->currentTitle(), " " + BundleEx::localized("Home_Market_Analysize_Subscribed") + " ");
    EXPECT_EQ(cell->timeL()->text(), "12:00, 2nd Dec" + start());
    EXPECT_EQ(cell->peopleL()->text(), "| 120 people");
    // The button is showing the subscribed state, so the tap must ask for false, meaning
    // unsubscribe. The row keeps its selected look because the new state has to come back through
    // a fresh record.
    ASSERT_TRUE(driver->tap(*cell->subscribeB()));
    EXPECT_EQ(asked, std::vector<bool>{false});
    EXPECT_TRUE(cell->subscribeB()->isSelected()) << "the list reloads it";

    // A playback has no start time and nothing to subscribe to, so both views hide, and the people
    // count now comes from pageviews instead of subscribeNumber.
    cell->setPlayback(*PXMBaseDTO::modelWithJSON<PXMLiveStreamPlaybackDTO>({{"id", 5}, {"pageviews", 1234}, {"title", "Review"}}));
    cell->layoutIfNeeded();
    EXPECT_TRUE(cell->subscribeB()->isHidden());
    EXPECT_TRUE(cell->timeL()->isHidden());
    EXPECT_EQ(cell->peopleL()->text(), "| 1234 people");
    EXPECT_EQ(cell->titleL()->text(), "Review");
    cell->setBroadcast(std::nullopt);
    EXPECT_EQ(cell->titleL()->text(), "Review") << "nothing set keeps what shows";

    // Going back to a broadcast proves that the views hidden for the playback are shown again.
    // This one is not subscribed, so the tap adds true to the earlier false.
    cell->setBroadcast(broadcast("1764676800000", false));
    cell->layoutIfNeeded();
    EXPECT_FALSE(cell->subscribeB()->isHidden());
    EXPECT_FALSE(cell->timeL()->isHidden());
    ASSERT_TRUE(driver->tap(*cell->subscribeB()));
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
}

TEST_F(LiveCellsTest, CardsShowTheirKind) {
    // The card has the 2:1 shape of a carousel page: 345 wide and 172.5 high.
    auto card = PXMBaseCVCL::create<PXMHomeLivingCollectionCell>(ui::Rect{0, 0, 345, 172.5});
    window->view()->addSubview(card);
    card->setBroadcastModel(broadcast("1700000000000", false));
    card->layoutIfNeeded();
    EXPECT_EQ(card->tagLabel()->text(), BundleEx::localized("Living_Boradcast"));
    EXPECT_TRUE(card->tagImageView()->isHidden()) << "only a room on air shows the looping icon";
    EXPECT_FALSE(card->subscribeB()->isHidden());
    EXPECT_EQ(card->timeL()->text(), "11.14 22:13" + start());
    // The bottom line is laid out from the right: the time ends 12 points before the button, and
    // the title ends 4 points above the time. The tolerance absorbs rounding in the frame sums.
    EXPECT_NEAR(card->timeL()->frame().maxX(), card->subscribeB()->frame().origin.x - 12, 1e-6);
    EXPECT_NEAR(card->titleL()->frame().maxY(), card->timeL()->frame().origin.y - 4, 1e-6);

    // Reused for a room on air.
    card->setModel(*PXMBaseDTO::modelWithJSON<PXMLiveStreamListDTO>({{"id", 1024}, {"title", "On air"}, {"status", "LIVING"}}));
    card->layoutIfNeeded();
    // Setting a room must drop the broadcast held before, or the card would keep two records of
    // different kinds.
    EXPECT_FALSE(card->broadcastModel());
    EXPECT_EQ(card->tagLabel()->text(), BundleEx::localized("Living_Live_Straeming"));
    EXPECT_FALSE(card->tagImageView()->isHidden());
    EXPECT_TRUE(card->tagImageView()->isAnimating()) << "the live icon loops";
    EXPECT_EQ(card->tagImageView()->frame().size, (ui::Size{18, 18}));
    EXPECT_TRUE(card->timeL()->isHidden());
    EXPECT_TRUE(card->subscribeB()->isHidden());
    // With the time and button gone, the title moves down to 12 points above the card's bottom
    // edge, so its lower end is at 160.5.
    EXPECT_NEAR(card->titleL()->frame().maxY(), 172.5 - 12, 1e-6);

    // Subscribed broadcasts have no button; the time reaches 12 points from the right.
    card->setBroadcastModel(broadcast("1700000000000", true));
    card->layoutIfNeeded();
    EXPECT_TRUE(card->subscribeB()->isHidden());
    EXPECT_NEAR(card->timeL()->frame().maxX(), 345 - 12, 1e-6);
}

TEST_F(LiveCellsTest, TheCarouselTurnsOnlyWithTwoOrMorePagesAndWraps) {
    const auto banner = PXMLiveStreamBannerView::create();
    window->view()->addSubview(banner);
    // The page is inset by 15 points on either side: 375 - 30 = 345, and half of that gives the
    // height of 172.5.
    EXPECT_EQ(banner->frame().size, (ui::Size{375, 172.5}));
    EXPECT_EQ(banner->cycleView()->frame(), (ui::Rect{15, 0, 345, 172.5}));

    banner->setDatasource(std::vector<PXMLiveStreamBannerView::Item>{
        *PXMBaseDTO::modelWithJSON<PXMLiveStreamListDTO>({{"id", 1}, {"title", "Only room"}, {"status", "LIVING"}})});
    window->layoutIfNeeded();
    EXPECT_FALSE(banner->cycleView()->isTimerRunning());
    EXPECT_FALSE(banner->cycleView()->scrollView()->isScrollEnabled()) << "one page stands still";

    std::vector<PXMLiveStreamBannerView::Item> three;
    // Three equal records are enough, because this test looks at the page index and not at the
    // cards.
    for (int index = 0; index < 3; ++index) three.emplace_back(broadcast("1700000000000", false));
    banner->setDatasource(three);
    window->layoutIfNeeded();
    EXPECT_TRUE(banner->cycleView()->isTimerRunning());
    EXPECT_EQ(banner->cycleView()->currentPageIndex(), 0);
    // The index goes 0, 1, 2 and back to 0, so the third turn checks the wrap from the last page
    // to the first.
    for (int expected : {1, 2, 0}) {
        advance(PXMLiveStreamBannerView::kAutoScrollMs);
        // The extra second lets the turn that has just started come to rest before the index is
        // read.
        advance(1000);
        EXPECT_EQ(banner->cycleView()->currentPageIndex(), expected);
    }
    // A missing list is not an empty one: the three pages set before stay in place.
    banner->setDatasource(std::nullopt);
    EXPECT_EQ(banner->datasource().size(), 3u) << "nothing keeps the pages";
}

// The tab header: both tabs show whole side by side, the marker sits under
// the chosen one's right end, and only a change of tab slides it and reports.
TEST_F(LiveCellsTest, TheTabHeaderSlidesItsMarkerToTheChosenTabOnly) {
    auto header = std::make_shared<PXMLiveStreamListFilterHD>(ui::Rect{0, 0, 375, 60});
    window->view()->addSubview(header);
    std::vector<int> reported;
    header->setSelectBlock([&reported](int index) { reported.push_back(index); });
    window->layoutIfNeeded();
    const std::string upcoming = BundleEx::localized("Living_Live_Boradcast");
    const std::string replays = BundleEx::localized("Living_Live_Playback");
    EXPECT_TRUE(showsWhole(upcoming));
    EXPECT_TRUE(showsWhole(replays));

    ASSERT_EQ(header->buttons().size(), 2u);
    const auto& first = header->buttons()[0];
    const auto& second = header->buttons()[1];
    EXPECT_EQ(first->currentTitle(), upcoming);
    EXPECT_EQ(second->currentTitle(), replays);
    // With the height of 19 checked next, the tabs end at 55.5 in a header 60 points high.
    EXPECT_EQ(first->frame().origin, (ui::Point{5, 36.5}));
    EXPECT_EQ(first->frame().size.height, 19);
    EXPECT_NEAR(second->frame().origin.x, first->frame().maxX() + 30, 1e-6);
    const auto& theme = PXMThemeManager::sharedManager();
    EXPECT_EQ(first->currentTitleColor(), theme.mainColor);
    EXPECT_EQ(second->currentTitleColor(), theme.lightTitleColor);
    // Works out the marker from a tab's current frame, so it holds for any title width. The marker
    // is 20 by 3, flush with the tab's right edge and 2 points above its bottom: for a tab ending
    // at 55.5 it spans 50.5 to 53.5.
    const auto markerUnder = [](const ui::Button& tab) {
        return ui::Rect{tab.frame().maxX() - 20, tab.frame().maxY() - 2 - 3, 20, 3};
    };
    EXPECT_EQ(header->slider()->frame(), markerUnder(*first));
    EXPECT_EQ(header->slider()->backgroundColor(), ui::Color::fromRgbValue(0xFE9110));

    ASSERT_TRUE(driver->tap(*first));
    EXPECT_TRUE(reported.empty()) << "the chosen tab reports nothing";
    EXPECT_FALSE(header->slider()->layer()->hasAnimations()) << "and slides nothing";

    // The choice and the report change at once, while the marker is still under way.
    ASSERT_TRUE(driver->tap(*second));
    EXPECT_EQ(reported, std::vector<int>{1});
    EXPECT_EQ(header->selectIndex(), 1);
    EXPECT_TRUE(header->slider()->layer()->hasAnimations());
    // The constant is in seconds and advance takes milliseconds. Once the slide's full length has
    // passed, the marker must rest under the second tab and the two title colours must have
    // swapped.
    advance(PXMLiveStreamListFilterHD::kSlideSeconds * 1000);
    window->layoutIfNeeded();
    EXPECT_FALSE(header->slider()->layer()->hasAnimations());
    EXPECT_EQ(header->slider()->frame(), markerUnder(*second));
    EXPECT_EQ(first->currentTitleColor(), theme.lightTitleColor);
    EXPECT_EQ(second->currentTitleColor(), theme.mainColor);

    // Going back reports index 0, so the first tab was silent earlier because it was already
    // chosen, not because of its position.
    ASSERT_TRUE(driver->tap(*first));
    EXPECT_EQ(reported, (std::vector<int>{1, 0}));
}

// The carousel as a list cell: a 2:1 page of the list's width that shows
// its records' cards, turns while it has two or more and hands a tapped
// page's index to its host instead of opening a room.
TEST_F(LiveCellsTest, TheCarouselCellShowsItsCardsAndReportsTaps) {
    EXPECT_EQ(PXMLiveStreamBannerCVCL::collectionViewCellItemSize(), (ui::Size{345, 172.5}));
    auto cell = PXMBaseCVCL::create<PXMLiveStreamBannerCVCL>(
        ui::Rect{{15, 100}, PXMLiveStreamBannerCVCL::collectionViewCellItemSize()});
    window->view()->addSubview(cell);
    // Inside a cell the pages fill the full bounds; the 15 point margin comes from where the cell
    // is placed. Clipping is checked along with the radius because the corners would not cut the
    // cards without it.
    EXPECT_EQ(cell->cycleView()->frame(), (ui::Rect{0, 0, 345, 172.5}));
    EXPECT_EQ(cell->cycleView()->layer()->cornerRadius(), PXMLiveStreamBannerCVCL::kCornerRadius);
    EXPECT_TRUE(cell->cycleView()->clipsToBounds());
    std::vector<int> tapped;
    cell->setSelectBlock([&tapped](int index) { tapped.push_back(index); });

    cell->setDatasource(std::vector<PXMLiveStreamBannerCVCL::Item>{
        *PXMBaseDTO::modelWithJSON<PXMLiveStreamListDTO>({{"id", 1024}, {"title", "Gold on air"}, {"status", "LIVING"}})});
    window->layoutIfNeeded();
    EXPECT_TRUE(showsWhole("Gold on air"));
    EXPECT_TRUE(isShown(BundleEx::localized("Living_Live_Straeming")));
    EXPECT_FALSE(cell->cycleView()->isTimerRunning()) << "one page stands still";
    // A single page stands still but still answers a tap, with index 0.
    ASSERT_TRUE(driver->tap(*cell->cycleView()));
    EXPECT_EQ(tapped, std::vector<int>{0});

    // A copy with its own title lets the check after the turn tell page 1 from page 0.
    auto second = broadcast("1700000000000", false);
    second.title = "Oil after the stock figures";
    // One list mixes both kinds of record. Its first page is an unsubscribed broadcast, so the
    // time and the subscribe button are expected before any turn.
    cell->setDatasource(std::vector<PXMLiveStreamBannerCVCL::Item>{
        broadcast("1700000000000", false), second,
        *PXMBaseDTO::modelWithJSON<PXMLiveStreamListDTO>({{"id", 7}, {"title", "Third"}, {"status", "LIVING"}})});
    window->layoutIfNeeded();
    EXPECT_TRUE(cell->cycleView()->isTimerRunning());
    EXPECT_TRUE(showsWhole("Gold before the Fed"));
    EXPECT_TRUE(showsWhole("11.14 22:13" + start()));
    EXPECT_TRUE(isShown(BundleEx::localized("Home_Market_Analysize_Subscribe")));
    // The cell is expected to turn at the same interval as the standalone carousel, whose constant
    // is used here.
    advance(PXMLiveStreamBannerView::kAutoScrollMs);
    advance(1000);
    window->layoutIfNeeded();
    // This is fatal because the tap that follows is meant for page 1; on another page its result
    // would say nothing.
    ASSERT_EQ(cell->cycleView()->currentPageIndex(), 1);
    EXPECT_TRUE(showsWhole("Oil after the stock figures"));
    ASSERT_TRUE(driver->tap(*cell->cycleView()));
    EXPECT_EQ(tapped, (std::vector<int>{0, 1}));
    EXPECT_EQ(cell->datasource().size(), 3u);
}

}  // namespace
