/*
 * Drives a launched, signed-out client to the EURUSD quote page and checks that page together with
 * its symbol sheet and its landscape chart. The tests act through the controls' own events or
 * handlers, let transitions pass with advance() and use waitFor for answers that come from the
 * test broker. State runs both ways: the page hands its symbol and time frame to the landscape
 * screen, a symbol chosen there reaches the page at once, and the frame goes back on closing.
 * Tests that need a load to fail replace a broker handler and later call broker().reset() to get
 * the usual answers again.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMBottomSTVW.h"
#include "Business/Base/PXMBottomSheetModel.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "ui/controls/TextField.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailVC.h"
#include "Business/Quotation/VC/detail/PXMMarketHorizonDetailVC.h"
#include "Business/Quotation/VC/other/PXMMarketIndicatorPreferencesVC.h"
#include "Business/Quotation/VW/detail/PXMNewHorizonDetailHeaderAlignLabelView.h"
#include "Business/Quotation/VW/detail/PXMNewHorizonDetailHeaderVW.h"
#include "Business/Quotation/VW/detail/change/PXMMarketChangeSearchListView.h"
#include "Business/Quotation/VW/detail/change/PXMMarketChangeVW.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKLineTypeDTO.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Extension/NSString+Decimal.h"
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/Charts/MinuteChart.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "support/TestBrokerRequest.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "src_ui/ShownTexts.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controller/NavigationController.h"
#include "ui/table/TableView.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Time given to a push, a presentation or a dismissal before the tests read the orientation or the
// current and presented controllers.
constexpr int64_t kLandscapeTransitionMs = 1000;

// The quote detail page of EURUSD on the launched client, with the change
// sheet of its navigation bar and the landscape chart of its chart tab.
class QuoteDetailLandscapeIntegrationTest : public LaunchedAppTest {
protected:
    // The steps build on each other: the link is opened only once the category symbol list has
    // entries, and a test body starts only once the chart tab holds its first detail. A failed
    // ASSERT here skips the test body, but TearDown still runs, possibly with a null page.
    void SetUp() override {
        LaunchedAppTest::SetUp();
        reachableViaWiFi();
        launchSignedOut();
        core::RunLoop::main().drain();
        waitFor([] {
            const auto& list = PXMMarketManager::sharedInstance().categorySymbolList();
            return list && !list->empty();
        });
        ASSERT_TRUE(PXMRouter::openURLString("vexlin://qzr/quotation/detail?symbolCode=EURUSD"));
        advance(kLandscapeTransitionMs);
        page = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(CommonKit::currentViewController());
        ASSERT_NE(page, nullptr);
        page->view()->layoutIfNeeded();
        waitFor([this] { return page->chart()->symbolDetailNewModel() != nullptr; });
    }
    // The fixture lets go of the page before the base class takes the application down, so the
    // page is not kept alive past it by this reference.
    void TearDown() override {
        page.reset();
        LaunchedAppTest::TearDown();
        // The details cached here are not left for the next test.
        for (const char* code : {"EURUSD", "GBPUSD"}) PXMCacheManager::sharedManager().setSymbolDetail(nullptr, code);
    }
    // Chooses the first row of the change list that shows the code.
    static void choose(PXMMarketChangeSearchListView& list, const std::string& code) {
        // The text is set and the handler is then called with the field, so the results can be
        // checked on the next line without a wait. A failed ASSERT leaves only this helper; the
        // calling test runs on.
        list.searchField()->setText(code);
        list.fieldValueChanged(*list.searchField());
        ASSERT_FALSE(list.results().empty());
        list.didSelectRowAtIndexPath(*list.resultTableView(), ui::IndexPath::indexPathForRow(0, 0));
    }
    // Taps the full-screen button and returns what the page then presents. The result is null when
    // nothing is presented or when it is another kind of controller, so callers assert it before
    // use.
    std::shared_ptr<PXMMarketHorizonDetailVC> openLandscape() {
        page->chart()->fullScreenButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kLandscapeTransitionMs);
        return std::dynamic_pointer_cast<PXMMarketHorizonDetailVC>(page->presentedViewController());
    }

    // A strong reference: it keeps the page alive even after it is popped, so a test about the
    // page going away has to reset it first.
    std::shared_ptr<PXMMarketDetailPagerVC> page;
};

// Covers the sheet's whole life: hidden at first, opened by a tap on the symbol block with the
// current code, closed by a choice, and gone from the window once its page is popped.
TEST_F(QuoteDetailLandscapeIntegrationTest, TheSymbolBlockOpensTheSheetAndAChoiceSwitchesThePage) {
    ASSERT_NE(page->changeView(), nullptr);
    EXPECT_TRUE(page->changeView()->isHidden());
    page->symbolBlockButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(300);
    EXPECT_FALSE(page->changeView()->isHidden());
    EXPECT_EQ(page->changeView()->code(), "EURUSD");

    // A choice both closes the sheet and switches the page, so the hidden state, the title and the
    // chart's symbol are checked together after one short wait.
    choose(*page->changeView()->searchListView(), "GBPUSD");
    advance(300);
    EXPECT_TRUE(page->changeView()->isHidden());
    EXPECT_EQ(page->titleLabel()->text(), "GBPUSD");
    EXPECT_EQ(page->chart()->symbolModel()->symbolCode, "GBPUSD");
    // The detail comes with a broker answer, later than the title. Its code is compared as well,
    // since a detail that is merely present could still be that of EURUSD.
    waitFor([this] {
        const auto& detail = page->chart()->symbolDetailNewModel();
        return detail && detail->symbolCode == "GBPUSD";
    });

    // The sheet is held on its own so that its superview can still be read after the page has
    // gone. The page reference is dropped before the pop, which leaves the fixture no part in
    // keeping the page alive.
    const auto sheet = page->changeView();
    page.reset();
    ui::NavigationController& navigation = *CommonKit::currentViewController()->navigationController();
    navigation.popViewController(false);
    advance(kLandscapeTransitionMs);
    EXPECT_EQ(sheet->superview(), nullptr) << "the sheet leaves the window with its page";
}

// Follows one visit to landscape from opening to closing. The order matters: the symbol is
// switched first and the period picked last, so the final checks show that both survive the way
// back.
TEST_F(QuoteDetailLandscapeIntegrationTest, LandscapeOpensSidewaysAndHandsSymbolAndPeriodBack) {
    const auto landscape = openLandscape();
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(ui::Screen::main().interfaceOrientation(), ui::InterfaceOrientation::landscapeRight);
    // The landscape screen knows its page through a weak pointer, so it does not own the page it
    // reports to; here it must lock to the very page that opened it.
    EXPECT_EQ(landscape->weakPager.lock(), page);
    EXPECT_EQ(landscape->selectedTimeFrame()->code, page->chart()->chartContentView()->timeView()->selectedTimeViewModel()->code);

    // The indicator settings stand upright over it, and it turns back after.
    landscape->chartContentView()->eventBlock(*landscape->chartContentView(), PXMChartContentVW::kEventSettings);
    advance(kLandscapeTransitionMs);
    // The settings come wrapped in a navigation controller of their own, so the presented
    // controller is that wrapper and the settings screen is its top controller.
    const auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(landscape->presentedViewController());
    ASSERT_NE(navigation, nullptr);
    const auto settings = std::dynamic_pointer_cast<PXMMarketIndicatorPreferencesVC>(navigation->topViewController());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(ui::Screen::main().interfaceOrientation(), ui::InterfaceOrientation::portrait);
    settings->leave();
    advance(kLandscapeTransitionMs);
    EXPECT_EQ(ui::Screen::main().interfaceOrientation(), ui::InterfaceOrientation::landscapeRight);

    // A symbol chosen here switches the page behind at once.
    choose(*landscape->changeView()->searchListView(), "GBPUSD");
    // The landscape model and the title of the page behind are checked with no wait in between:
    // the switch must reach both within the choice itself. Only the header's title, on the next
    // lines, is given time.
    EXPECT_EQ(landscape->symbolModel()->symbolCode, "GBPUSD");
    EXPECT_EQ(page->titleLabel()->text(), "GBPUSD");
    waitFor([&] { return landscape->headerView()->titleL()->text() == "GBPUSD"; });

    // A period picked afterwards goes back on closing.
    const auto& periods = landscape->chartContentView()->timeViewModels();
    // Makes sure the landscape chart offers HOUR4 before it is picked by code. Without this, a
    // missing period would show up only as a wrong code at the end of the test.
    const auto hour = std::find_if(periods.begin(), periods.end(), [](const auto& p) { return p->code == "HOUR4"; });
    ASSERT_NE(hour, periods.end());
    landscape->chartContentView()->timeView()->changeMftKLineViewsTimeModeOfTheCode("HOUR4");
    landscape->headerView()->closeB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kLandscapeTransitionMs);
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_EQ(ui::Screen::main().interfaceOrientation(), ui::InterfaceOrientation::portrait);
    EXPECT_EQ(page->chart()->symbolModel()->symbolCode, "GBPUSD");
    // The portrait row was not touched in this test, so HOUR4 can stand here only if closing the
    // landscape screen handed it over.
    EXPECT_EQ(page->chart()->chartContentView()->timeView()->selectedTimeViewModel()->code, "HOUR4");
}

// M1's candles and the tick line share a period code, yet each goes to the
// landscape chart and back as itself.
TEST_F(QuoteDetailLandscapeIntegrationTest, M1AndTheTickLineGoToLandscapeAndBackAsThemselves) {
    // The portrait chart is kept for the whole test, because both round trips end in a check of
    // this same view.
    const auto portrait = page->chart()->chartContentView();
    // Title and row index together name a frame here. The code is left out of the pair because it
    // cannot tell M1 from the tick line.
    const auto shownFrame = [](const PXMChartContentVW& chart) {
        const auto& frame = chart.timeView()->selectedTimeViewModel();
        return std::make_pair(frame->title, chart.timeView()->selectIndex());
    };
    // The tick line has row 0 and M1 row 1. The tick title is taken from its model, not written
    // out, so the check does not depend on its wording.
    const auto m1 = std::make_pair(std::string("M1"), int64_t{1});
    const auto tick = std::make_pair(PXMKLineTypeDTO::timeTypeModel()->title, int64_t{0});

    // Frames are picked by row for the same reason: a pick by code could not say which of the two
    // is meant.
    portrait->timeView()->updateMftKLineViewTimeModeOfLocationIndex(1);
    auto landscape = openLandscape();
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(shownFrame(*landscape->chartContentView()), m1) << "M1 opens the landscape on M1";
    // The frame row could be right while the wrong chart is drawn, so the visible chart is checked
    // too: lineChart draws the candles and minuteChart the tick line.
    EXPECT_FALSE(landscape->chartContentView()->lineChart()->isHidden()) << "candles, not the tick line";
    landscape->chartContentView()->timeView()->updateMftKLineViewTimeModeOfLocationIndex(0);
    landscape->headerView()->closeB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kLandscapeTransitionMs);
    EXPECT_EQ(shownFrame(*portrait), tick) << "the tick line picked there comes back";
    EXPECT_FALSE(portrait->minuteChart()->isHidden());

    // The second trip goes the other way, from the tick line to M1. Together the two trips show
    // both frames going out and coming back.
    landscape = openLandscape();
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(shownFrame(*landscape->chartContentView()), tick);
    landscape->chartContentView()->timeView()->updateMftKLineViewTimeModeOfLocationIndex(1);
    landscape->headerView()->closeB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kLandscapeTransitionMs);
    EXPECT_EQ(shownFrame(*portrait), m1) << "M1 picked there comes back";
    EXPECT_FALSE(portrait->lineChart()->isHidden());
}

// After a switch nothing of the previous symbol stays on screen: the charts
// empty at once and take no bid until the new symbol's history is in, a
// failed tick line offers its retry, and the day figures wait for the new
// symbol's own detail.
TEST_F(QuoteDetailLandscapeIntegrationTest, ASwitchShowsNothingOfThePreviousSymbol) {
    const auto chart = page->chart()->chartContentView();
    // The tick line must hold points before the switch, or finding it empty afterwards would prove
    // nothing.
    waitFor([&] { return !chart->minuteChart()->objTimeAry().empty(); });
    ASSERT_NE(page->chart()->symbolDetailModel(), nullptr);
    // A copy by value, since the switch replaces the page's detail and the old figures are still
    // needed for the checks after it.
    const PXMSymbolDetailDTO previous = *page->chart()->symbolDetailModel();
    CommonKit::keyWindow()->layoutIfNeeded();
    // The old open and close have to be on screen now; otherwise the later checks that they are
    // not shown would pass without the switch having removed anything.
    for (const auto& figure : {previous.o, previous.c}) ASSERT_TRUE(isShown(figure.value_or("?")));

    // Only the detail and the tick line's history are made to fail. The price request keeps its
    // usual answer, which is why a bid for the new symbol can still arrive below.
    const auto busy = [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); };
    broker().on("GET", "/market/symbol/newDetail", busy);
    broker().on("GET", "/market/timeSharingDiagram", busy);
    page->symbolBlockButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(300);
    choose(*page->changeView()->searchListView(), "GBPUSD");
    EXPECT_TRUE(chart->minuteChart()->objTimeAry().empty()) << "the tick line empties at once";
    EXPECT_TRUE(chart->lineChart()->kLineArray().empty());

    // The retry view marks that the history request has failed, and the bid marks that the new
    // symbol has its price. Only then is a quote sent in, so it meets a priced symbol with an
    // empty history.
    waitFor([&] { return pageLoadView(*chart->minuteChart()) != nullptr; });
    waitFor([&] { return page->chart()->symbolModel()->bid.has_value(); });
    PXMMarketSocketTestAccess::receiveQuotation(PXMMarketSocket::sharedInstance(),
                                                R"({"s":"GBPUSD","t":1,"a":"1.27015","b":"1.27000"})");
    EXPECT_TRUE(chart->minuteChart()->objTimeAry().empty()) << "no bid lands on a history it does not belong to";
    EXPECT_TRUE(chart->lineChart()->kLineArray().empty());
    advance(300);
    CommonKit::keyWindow()->layoutIfNeeded();
    for (const auto& figure : {previous.o, previous.c, previous.h, previous.l}) {
        EXPECT_FALSE(isShown(figure.value_or(""))) << "the previous symbol's " << figure.value_or("") << " stays";
    }
    const auto texts = shownTexts();
    // The day panel is found by its text: the new bid first, then a line with dashes for both
    // change and percentage, because without a detail there is no close to subtract.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.starts_with("1.27000") && text.find("\n--  --%") != std::string::npos;
    })) << "the day panel shows the new bid, without a change against another close";

    // The test's failing handlers are dropped first, so the tap on Retry gets a usual answer. The
    // retry view must then be gone as well as the points be back.
    broker().reset();
    const auto retry = pageLoadView(*chart->minuteChart());
    ASSERT_NE(retry, nullptr);
    retry->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return !chart->minuteChart()->objTimeAry().empty(); });
    EXPECT_EQ(pageLoadView(*chart->minuteChart()), nullptr);
}

// The change is the bid less the day's close, so after a switch it must not be worked out until
// the close of the new symbol is known. The test looks at the header before and after that close
// arrives.
TEST_F(QuoteDetailLandscapeIntegrationTest, ALandscapeSwitchWorksTheChangeAgainstTheNewClose) {
    const auto landscape = openLandscape();
    ASSERT_NE(landscape, nullptr);
    const auto& header = landscape->headerView();
    // The header must first show a close and hold a bid of EURUSD, so that there is something for
    // the switch to clear.
    waitFor([&] { return !header->close()->price().empty() && header->symbolModel() && header->symbolModel()->bid; });
    broker().on("GET", "/market/symbol/newDetail",
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
    choose(*landscape->changeView()->searchListView(), "GBPUSD");
    // Read straight after the choice with no wait, so the four figures have to be emptied by the
    // switch itself and not by a later answer.
    for (const auto& pair : {header->open(), header->close(), header->high(), header->low()}) {
        EXPECT_EQ(pair->price(), "") << "no day figure of the previous symbol";
    }
    // The new symbol's price is recognised by its leading 1.2. From then on a bid is there but no
    // close, the state in which a change against the old close could appear.
    waitFor([&] { return header->currentPriceL()->text().starts_with("1.2"); });
    EXPECT_EQ(header->offsetL()->text(), "0 0%") << "no change against another symbol's close";

    broker().reset();
    bool done = false;
    // The detail is asked for again by hand now that the broker answers normally. The callback
    // writes to a local, so the test waits for it before going on.
    landscape->getMTSymbolInfoOnCompletionBlock([&] { done = true; });
    waitFor([&] { return done; });
    ASSERT_NE(landscape->symbolDetailModel(), nullptr);
    const std::string close = landscape->symbolDetailModel()->c.value_or("");
    EXPECT_EQ(header->close()->price(), close);
    const std::string bid = landscape->symbolModel()->bid.value_or("");
    // The expected change is worked out from the models with the client's own decimal helper. The
    // space added to it below ends the number: an expected 0.0012 does not match a label that
    // begins with 0.00125.
    const auto change = calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, bid, close);
    ASSERT_TRUE(change.has_value());
    EXPECT_TRUE(header->offsetL()->text().starts_with(*change + " ")) << header->offsetL()->text();
}

// On the 812 × 375 screen every figure title of the header has the room its
// text needs, in each language with titles of its own, so none is cut short.
TEST_F(QuoteDetailLandscapeIntegrationTest, TheHeadersFigureTitlesShowInFull) {
    for (const char* language : {"en", "zh-Hans"}) {
        SCOPED_TRACE(language);
        // The language is set before the landscape screen is opened, so that screen and its header
        // are built with the titles of that language.
        BundleEx::setLanguage(language);
        const auto landscape = openLandscape();
        ASSERT_NE(landscape, nullptr);
        CommonKit::keyWindow()->layoutIfNeeded();
        EXPECT_EQ(ui::Screen::main().bounds().size, (ui::Size{812, 375}));
        const auto& header = landscape->headerView();
        for (const auto& pair : {header->open(), header->close(), header->high(), header->low(), header->bid(),
                                 header->ask()}) {
            SCOPED_TRACE(pair->title());
            // A title carries its colon, so a lone colon would mean that the text in front of it
            // is missing. Such a title would pass the width check below with ease.
            EXPECT_NE(pair->title(), ":");
            EXPECT_LE(pair->titleL()->intrinsicContentSize().width, pair->titleL()->frame().width());
            EXPECT_GE(pair->frame().minX(), header->offsetL()->frame().maxX()) << "clear of the price";
        }
        // Each pass closes its landscape screen, so the next language starts again from the
        // portrait page and gets a header of its own.
        landscape->headerView()->closeB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kLandscapeTransitionMs);
    }
    BundleEx::setLanguage(std::nullopt);
}

// Bitcoin's five-digit prices are wider than the 60 points of a figure's
// place: each shows every digit (in a smaller font), none is cut short.
TEST_F(QuoteDetailLandscapeIntegrationTest, FiveDigitPricesShowWholeInTheHeader) {
    const auto landscape = openLandscape();
    ASSERT_NE(landscape, nullptr);
    choose(*landscape->changeView()->searchListView(), "BTCUSD");
    const auto& header = landscape->headerView();
    // Waits until title, price and detail are all there and the close on screen equals the close
    // of the detail. The tests for null stand before the dereference of detail->c, so the
    // condition can be tried while the detail is still on its way.
    waitFor([&] {
        const auto& detail = header->symbolDetail();
        return header->titleL()->text() == "BTCUSD" && header->symbolModel() && detail && detail->c &&
               header->close()->price() == *detail->c;
    });
    CommonKit::keyWindow()->layoutIfNeeded();
    for (const auto& pair : {header->open(), header->close(), header->high(), header->low(), header->bid(),
                             header->ask()}) {
        SCOPED_TRACE(pair->title());
        // Counts the digits before the point: in 64250.5 the point is at index 5, in 1.27015 at
        // index 1. A price with no point passes as well, since find then returns the largest
        // size_t.
        ASSERT_GE(pair->price().find('.'), 5u) << pair->price();
        // Shows that the text by itself is wider than its place. If it fitted anyway, the check
        // that it is not cut short would say nothing about the smaller font.
        EXPECT_GT(pair->priceL()->intrinsicContentSize().width, PXMNewHorizonDetailHeaderAlignLabelView::kPriceWidth);
        EXPECT_FALSE(pair->priceL()->isTextCutShort());
        // As a person reads it: the nearest text right of the title is the whole price.
        host::FlowSelector price(pair->price());
        price.relations.push_back(
            {host::FlowSelector::Relation::Side::rightOf, std::make_shared<host::FlowSelector>(pair->title())});
        const auto found = shownElements(price);
        ASSERT_FALSE(found.empty()) << "no " << pair->price() << " right of " << pair->title();
        EXPECT_FALSE(found.front().textCutShort) << found.front().text.value_or("");
    }
}

// Only the portrait chart tab has a page to share: the same menu on the
// landscape screen has no Share row.
TEST_F(QuoteDetailLandscapeIntegrationTest, TheLandscapeScreensMenuOffersNoShare) {
    const auto landscape = openLandscape();
    ASSERT_NE(landscape, nullptr);
    // The menu's action is called directly, and the sheet is waited for because it need not be
    // there when the call returns.
    landscape->onMoreAction();
    waitFor([&] { return landscape->moreSheet() != nullptr; });
    std::vector<std::string> titles;
    for (const auto& row : landscape->moreSheet()->actions()) titles.push_back(row->title());
    EXPECT_EQ(std::count(titles.begin(), titles.end(), BundleEx::localized("Deal_Share")), 0);
    // The last row is checked too, so the missing Share row is not just the result of a menu
    // without rows.
    EXPECT_EQ(titles.back(), "接口耗时");
    // The sheet is closed and given its transition time, so the test does not end with it still
    // open.
    landscape->moreSheet()->doDismissAlertAndSheetView();
    advance(kLandscapeTransitionMs);
}

}  // namespace
