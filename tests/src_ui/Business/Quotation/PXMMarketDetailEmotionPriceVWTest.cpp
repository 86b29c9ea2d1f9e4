/*
 * Exercises the price panel of a symbol's detail page: the bar of seller and buyer shares, the
 * change figures, the range rows with their markers, and the panel that stacks these sections.
 * Data comes in by two routes, a detail record built from JSON and passed to setModel(), and live
 * quotes pushed as JSON text through the shared market socket. A live quote must reach a view only
 * when its symbol code is that of the view's record. Figures are compared as text and direction
 * together, the direction being read back from the label's colour. Positions are read after a
 * layout pass, since frames are not up to date before it.
 */
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VW/detail/PXMBidAskChooseProgressVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailEmotionPriceVW.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailEmotionView.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceChgView.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceRangeItemView.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceRangeView.h"
#include "QuotationRowFixture.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMarketSocketTestAccess.h"

#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using Figure = PXMQuotationDetailPriceChgView::Figure;
constexpr int64_t kNone = PXMMarketUtil::kRiseNone;
constexpr int64_t kUp = PXMMarketUtil::kRiseUp;
constexpr int64_t kDown = PXMMarketUtil::kRiseDown;
// The default phone is 375 points wide: the bar spans 375 - 30 - 16.
constexpr double kSegments = 329;
// The range bar loses just the two side margins, 375 - 30, so it is 16 points longer than the
// segments above.
constexpr double kRangeBar = 345;

// A null volatility leaves the key out, so the record sees an absent value and not a JSON null.
// The three prices are turned into strings and must not be null.
nlohmann::ordered_json period(const char* volatility, const char* low, const char* high, const char* current) {
    nlohmann::ordered_json row = {{"minPrice", low}, {"maxPrice", high}, {"currentPrice", current}};
    if (volatility) row["volatility"] = volatility;
    return row;
}

// A EURUSD detail closing yesterday at 1.1000 whose three periods run from
// 1.1000 to 1.1100 with the price at 1.1050.
std::shared_ptr<PXMSymbolDetailNewDTO> eurUsdDetail(nlohmann::ordered_json periods = nullptr) {
    // Only a JSON null asks for the default periods. An array given by the caller is used as it
    // is, whatever its length.
    if (periods.is_null()) {
        // The order matters: five minutes, sixty minutes, today. The different volatilities let a
        // test tell which entry a cell was filled from. Three objects in braces become a JSON
        // array, since none of them is a pair beginning with a string.
        periods = {period("0.0123", "1.1000", "1.1100", "1.1050"), period("-0.005", "1.1000", "1.1100", "1.1050"),
                   period("0", "1.1000", "1.1100", "1.1050")};
    }
    const nlohmann::ordered_json json = {{"symbolCode", "EURUSD"},
                                         {"priceRiseFallList", periods},
                                         {"symbolTradeDetailsDTO", {{"c", "1.1000"}, {"sell", "63"}, {"buy", "37"}}}};
    auto record = PXMBaseDTO::modelWithJSON<PXMSymbolDetailNewDTO>(json);
    // The record moves into shared ownership, so the test and the views hold one object and a test
    // can see what a view writes into it. A record that could not be read gives null.
    return record ? std::make_shared<PXMSymbolDetailNewDTO>(std::move(*record)) : nullptr;
}

// The ask comes before the bid. Both stay text, so a test can send a price that is no number.
// Callers read the labels right after this returns, so the quote has to arrive in the views within
// the call.
void quote(const std::string& code, const std::string& ask, const std::string& bid) {
    const nlohmann::json body = {{"s", code}, {"t", 1}, {"a", ask}, {"b", bid}};
    PXMMarketSocketTestAccess::receiveQuotation(PXMMarketSocket::sharedInstance(), body.dump());
}

class PXMMarketDetailEmotionPriceVWTest : public QuotationRowFixture {
protected:
    static Figure shown(const PXMTitleValueNewView& cell) {
        // titleLabel() is called on a non-const cell, hence the cast; the label is only read.
        const auto& label = const_cast<PXMTitleValueNewView&>(cell).titleLabel();
        return {label->text(), riseOfColor(label->textColor())};
    }
    // The reverse of colorWithRise() for two directions only: whatever is neither the up nor the
    // down colour counts as kNone, so kNone in a table does not stand for one particular colour.
    static int64_t riseOfColor(const ui::Color& color) {
        if (color == PXMMarketUtil::colorWithRise(kUp)) return kUp;
        if (color == PXMMarketUtil::colorWithRise(kDown)) return kDown;
        return kNone;
    }
    // The marker's centre measured from the bar's left end.
    double markerAt(PXMQuotationDetailPriceRangeItemView& row) {
        window->layoutIfNeeded();
        return row.indicatorImageView()->frame().midX() - row.indicatorView()->frame().minX();
    }
};

// The shares are not scaled to add up to one: 0 and 0.2 leave most of the bar empty, while 0.6 and
// 0.5 make segments of 197.4 and 164.5 points that overlap by 32.9. Only a pair of zeros is
// replaced, by two halves.
TEST_F(PXMMarketDetailEmotionPriceVWTest, RatioBarDrawsTheSharesAsGiven) {
    struct Case {
        float bid, ask;
        const char *bidText, *askText;
        double bidWidth, askWidth;
    };
    const Case cases[] = {
        {0, 0, "50% Sell", "50% Buy", kSegments / 2, kSegments / 2},
        {0.63f, 0.37f, "63% Sell", "37% Buy", 0.63 * kSegments, 0.37 * kSegments},
        {0, 1, "0% Sell", "100% Buy", 0, kSegments},
        {0, 0.2f, "0% Sell", "20% Buy", 0, 0.2 * kSegments},
        {0.6f, 0.5f, "60% Sell", "50% Buy", 0.6 * kSegments, 0.5 * kSegments},
    };
    const auto bar = PXMBidAskChooseProgressVW::create();
    show(bar, PXMBidAskChooseProgressVW::kHeight);
    EXPECT_EQ(bar->bidL()->text(), "50% Sell") << "a new bar shows half and half";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bidText) + " / " + c.askText);
        bar->updateWithBidRate(c.bid, c.ask);
        window->layoutIfNeeded();
        EXPECT_EQ(bar->bidL()->text(), c.bidText);
        EXPECT_EQ(bar->askL()->text(), c.askText);
        const ui::Rect bid = bar->bidV()->frame();
        const ui::Rect ask = bar->askV()->frame();
        // The shares are floats and the expected widths doubles, and the difference is multiplied
        // by 329, so the widths get a wider tolerance than the fixed edges.
        EXPECT_NEAR(bid.width(), c.bidWidth, 1e-3);
        EXPECT_NEAR(ask.width(), c.askWidth, 1e-3);
        // Each side gives up a margin of 15 and a cap of 8, which leaves 375 - 2 * 23 = 329 for
        // the segments.
        EXPECT_NEAR(bid.minX(), 15 + 8, 1e-6) << "the sellers grow from the left cap";
        EXPECT_NEAR(ask.maxX(), 375 - 15 - 8, 1e-6) << "the buyers grow from the right cap";
        // The mark follows the sellers' end even where the buyers do not begin there: with 0 and
        // 0.2 it stands at 23, while the buyers' segment starts at 352 - 65.8 = 286.2.
        EXPECT_NEAR(bar->centerImageView()->frame().midX(), bid.maxX(), 1e-6) << "the mark ends the sellers' part";
        EXPECT_NEAR(bid.minY(), 29, 1e-6);
    }
}

// Shares that are not known draw no figure and no segment; the next shares
// given draw as usual.
TEST_F(PXMMarketDetailEmotionPriceVWTest, RatioBarWithoutSharesShowsNone) {
    const auto bar = PXMBidAskChooseProgressVW::create();
    show(bar, PXMBidAskChooseProgressVW::kHeight);
    // Known shares go in first, so that showNoShares() has figures, widths and a visible mark to
    // take away.
    bar->updateWithBidRate(0.63f, 0.37f);
    bar->showNoShares();
    window->layoutIfNeeded();
    EXPECT_EQ(bar->bidL()->text(), "-- Sell");
    EXPECT_EQ(bar->askL()->text(), "-- Buy");
    EXPECT_NEAR(bar->bidV()->frame().width(), 0, 1e-6);
    EXPECT_NEAR(bar->askV()->frame().width(), 0, 1e-6);
    EXPECT_TRUE(bar->centerImageView()->isHidden()) << "no junction between shares not known";

    // This is the same pair as before the clearing, so a bar that skipped shares equal to the last
    // ones would fail here.
    bar->updateWithBidRate(0.63f, 0.37f);
    window->layoutIfNeeded();
    EXPECT_EQ(bar->bidL()->text(), "63% Sell");
    EXPECT_NEAR(bar->bidV()->frame().width(), 0.63 * kSegments, 1e-3);
    EXPECT_FALSE(bar->centerImageView()->isHidden());
}

// At two places, a tie away from zero, as the day's change beside them.
TEST_F(PXMMarketDetailEmotionPriceVWTest, PeriodChangeIsTheRatioTimesAHundred) {
    struct Case {
        std::optional<std::string> volatility;
        Figure figure;
    };
    // The direction follows the rounded figure, not the raw ratio: 0.00001 is 0.001 percent, shown
    // as 0.00% with no rise, while 0.00005 is 0.005 percent, a tie that goes to 0.01% and counts
    // as up. An absent ratio reads as zero, but text that is no number gives "--".
    const Case cases[] = {
        {"0.0123", {"1.23%", kUp}},       {"-0.005", {"-0.50%", kDown}},   {"0", {"0.00%", kNone}},
        {std::nullopt, {"0.00%", kNone}}, {"0.00001", {"0.00%", kNone}},   {"0.00005", {"0.01%", kUp}},
        {"-0.00005", {"-0.01%", kDown}},  {"abc", {"--", kNone}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volatility.value_or("absent"));
        EXPECT_EQ(PXMQuotationDetailPriceChgView::volatilityFigure(c.volatility), c.figure);
    }
}

// Expected figures worked out once with Python's decimal module: the change
// times 100 divided by the close, at two places, a tie away from zero, the
// same figure as the page's price line.
TEST_F(PXMMarketDetailEmotionPriceVWTest, DayChangeIsThePriceLinesPercentage) {
    struct Case {
        const char* bid;
        std::optional<std::string> close;
        Figure figure;
    };
    // For the first case, 0.005 * 100 / 1.09 = 0.4587, shown as 0.46%. Without a close, or with
    // one of zero, there is nothing to divide by and the figure is a bare "0%", unlike the "0.00%"
    // of two equal prices. A bid or close that is no number gives "--".
    const Case cases[] = {
        {"1.0950", "1.0900", {"0.46%", kUp}},    {"1.0850", "1.0900", {"-0.46%", kDown}},
        {"1.1050", "1.1000", {"0.45%", kUp}},    {"1.0950", "1.1000", {"-0.45%", kDown}},
        {"1.1000", "1.1000", {"0.00%", kNone}},  {"0.9", "1.2345", {"-27.10%", kDown}},
        {"151.234", "150.1", {"0.76%", kUp}},    {"1.26731", "1.27364", {"-0.50%", kDown}},
        {"1.1", "0", {"0%", kNone}},
        {"1.1", "0.000", {"0%", kNone}},         {"1.1", std::nullopt, {"0%", kNone}},
        {"1.1", "", {"0%", kNone}},              {"1.1", "abc", {"--", kNone}},
        {"abc", "1.1000", {"--", kNone}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bid) + " against " + c.close.value_or("absent"));
        EXPECT_EQ(PXMQuotationDetailPriceChgView::dayFigure(c.bid, c.close), c.figure);
    }
}

TEST_F(PXMMarketDetailEmotionPriceVWTest, ChangeSectionShowsOnlyListsOfThreePeriods) {
    const auto section = PXMQuotationDetailPriceChgView::create();
    show(section, PXMQuotationDetailPriceChgView::kHeight);
    EXPECT_EQ(shown(*section->today()), (Figure{"--", kNone})) << "before any data";
    section->setModel(eurUsdDetail());
    EXPECT_EQ(shown(*section->five_minutes()), (Figure{"1.23%", kUp}));
    EXPECT_EQ(shown(*section->sixty_minutes()), (Figure{"-0.50%", kDown}));
    // Until a quote arrives, today's figure comes from the third period's volatility of "0".
    // Worked out from the record's price of 1.1050 and close of 1.1000 it would be 0.45%.
    EXPECT_EQ(shown(*section->today()), (Figure{"0.00%", kNone}));

    for (const std::size_t count : {2u, 4u}) {
        SCOPED_TRACE(count);
        std::vector<PXMSymbolPriceRiseFallDTO> list(count);
        // A ratio of 0.5 would read 50.00%, so a cell still at 1.23% shows that the list was not
        // drawn.
        for (auto& each : list) each.volatility = "0.5";
        section->setRiseFallList(list);
        EXPECT_EQ(section->riseFallList().size(), count) << "kept";
        EXPECT_EQ(shown(*section->five_minutes()), (Figure{"1.23%", kUp})) << "but not shown";
    }
}

TEST_F(PXMMarketDetailEmotionPriceVWTest, LiveBidsMoveOnlyTheDayChangeOfTheShownSymbol) {
    const auto section = PXMQuotationDetailPriceChgView::create();
    // The section is never put in the window: having a model is enough for it to take quotes.
    section->setModel(eurUsdDetail());
    struct Step {
        const char *code, *ask, *bid;
        Figure today;
    };
    // The steps build on each other, and an ignored quote must leave the figure of the step
    // before. The GBPUSD bid of 1.0950 would turn 0.45% into -0.45% if the code were not compared.
    // A broken ask drops the whole quote, although the day change needs only the bid.
    const Step steps[] = {
        {"EURUSD", "1.1052", "1.1050", {"0.45%", kUp}},
        {"GBPUSD", "1.0952", "1.0950", {"0.45%", kUp}},  // another symbol
        {"EURUSD", "1.0952", "1.0950", {"-0.45%", kDown}},
        {"EURUSD", "1.1002", "abc", {"-0.45%", kDown}},  // a broken bid
        {"EURUSD", "", "1.1050", {"-0.45%", kDown}},     // a broken ask
        {"EURUSD", "1.1002", "1.1000", {"0.00%", kNone}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.code) + " " + step.bid);
        quote(step.code, step.ask, step.bid);
        EXPECT_EQ(shown(*section->today()), step.today);
        EXPECT_EQ(shown(*section->five_minutes()), (Figure{"1.23%", kUp})) << "the server's periods stay";
    }
}

TEST_F(PXMMarketDetailEmotionPriceVWTest, RangeMarkerSitsAtTheCurrentPrice) {
    struct Case {
        const char* name;
        const char *low, *high, *current;
        const char *minText, *maxText;
        std::optional<double> marker;  // none: stays at the left end of a fresh row
    };
    // The marker stands at (current - low) / (high - low) of the bar: 0.005 / 0.01 * 345 = 172.5
    // for the first case. Without a span, with a price under the low or with a broken price it is
    // not moved. The fourth case keeps 1.1 as its low, so setModel() does not widen a row's range
    // by itself.
    const Case cases[] = {
        {"half way", "1.1000", "1.1100", "1.1050", "1.1", "1.11", kRangeBar / 2},
        {"at the top", "1.1000", "1.1100", "1.1100", "1.1", "1.11", kRangeBar},
        {"no span", "1.1000", "1.1000", "1.1000", "1.1", "1.1", std::nullopt},
        {"below the lowest", "1.1000", "1.1100", "1.0900", "1.1", "1.11", std::nullopt},
        {"broken prices", "abc", "1.1100", "1.1050", "--", "1.11", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own row, because an unmoved marker is recognised by its starting
        // place; a reused row could still show the position of the case before.
        const auto row = PXMQuotationDetailPriceRangeItemView::viewWithTitle("5 min", nullptr, ui::Color::black());
        show(row, PXMQuotationDetailPriceRangeItemView::kHeight);
        EXPECT_NEAR(markerAt(*row), 0, 1e-6);
        auto record = PXMBaseDTO::modelWithJSON<PXMSymbolPriceRiseFallDTO>(period("0", c.low, c.high, c.current));
        ASSERT_TRUE(record);
        row->setModel(*record);
        EXPECT_EQ(row->minLabel()->text(), c.minText);
        EXPECT_EQ(row->maxLabel()->text(), c.maxText);
        EXPECT_NEAR(markerAt(*row), c.marker.value_or(0), 1e-6);
        row->removeFromSuperview();
    }
}

TEST_F(PXMMarketDetailEmotionPriceVWTest, LiveBidsWidenTheRangesOfTheShownSymbol) {
    const auto section = PXMQuotationDetailPriceRangeView::create();
    show(section, PXMQuotationDetailPriceRangeView::kHeight);
    EXPECT_EQ(section->currentPriceLabel()->text(), "");
    const auto detail = eurUsdDetail();
    section->setModel(detail);
    EXPECT_EQ(section->currentPriceLabel()->text(), "1.105");
    EXPECT_EQ(section->currentPriceLabel()->textColor(), PXMMarketUtil::colorWithRise(kUp));
    EXPECT_NEAR(markerAt(*section->today()), kRangeBar / 2, 1e-6);

    // 1.1200 lies above the shown high of 1.1100, so taking this quote by mistake would change the
    // label.
    quote("GBPUSD", "1.1202", "1.1200");
    EXPECT_EQ(section->today()->maxLabel()->text(), "1.11") << "another symbol changes nothing";
    quote("EURUSD", "1.1202", "abc");
    EXPECT_EQ(section->currentPriceLabel()->text(), "1.105") << "a broken bid changes nothing";

    // A bid over the high raises it in all three rows and leaves the low alone. The range is then
    // 1.1000 to 1.1200 with the price at its top, so the marker goes to the right end.
    quote("EURUSD", "1.1202", "1.1200");
    for (const auto& row : {section->five_minutes(), section->sixty_minutes(), section->today()}) {
        SCOPED_TRACE(row->title());
        EXPECT_EQ(row->maxLabel()->text(), "1.12");
        EXPECT_EQ(row->minLabel()->text(), "1.1");
        EXPECT_NEAR(markerAt(*row), kRangeBar, 1e-6);
    }
    // The record keeps the price text as quoted; trailing zeros are dropped only for the label,
    // which reads 1.12.
    EXPECT_EQ(detail->priceRiseFallList[2].maxPrice(), "1.1200") << "the page's record is widened in place";
    // Now the low gives way, and the high of 1.1200 from the earlier quote is no longer where the
    // price stands, so the marker returns to the left end. 1.0900 is below both the last bid and
    // the close.
    quote("EURUSD", "1.0902", "1.0900");
    EXPECT_EQ(section->today()->minLabel()->text(), "1.09");
    EXPECT_NEAR(markerAt(*section->today()), 0, 1e-6);
    EXPECT_EQ(section->currentPriceLabel()->textColor(), PXMMarketUtil::colorWithRise(kDown));
}

TEST_F(PXMMarketDetailEmotionPriceVWTest, CurrentPriceDropsBinaryNoiseAndTrailingZeros) {
    struct Case {
        const char *current, *text;
    };
    // At most six places are kept: 1.23456789 has an 8 in the seventh, which rounds 1.234567 up to
    // 1.234568.
    const Case cases[] = {{"1.23456789", "1.234568"}, {"1.10500", "1.105"}, {"abc", "--"}};
    const auto section = PXMQuotationDetailPriceRangeView::create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        // A list of one period: braces around a single JSON value copy it in clang.
        section->setModel(eurUsdDetail(nlohmann::ordered_json::array({period("0", "1", "2", c.current)})));
        // One period is enough for the current price here, whereas the change section draws only
        // lists of three.
        EXPECT_EQ(section->currentPriceLabel()->text(), c.text);
    }
}

TEST_F(PXMMarketDetailEmotionPriceVWTest, PanelStacksItsSectionsAndIgnoresNoRecord) {
    const auto panel = PXMMarketDetailEmotionPriceVW::create();
    show(panel, PXMMarketDetailEmotionPriceVW::kHeight);
    EXPECT_EQ(panel->frame().size, (ui::Size{375, 481}));
    // The sections are 8 points apart: 77 + 8 = 85, 85 + 118 + 8 = 211, and 211 + 270 gives the
    // panel's 481. The share bar of 49 starts at 28 and so ends flush with its section.
    expectRectNear(panel->emotionView()->frame(), {0, 0, 375, 77});
    expectRectNear(panel->chgView()->frame(), {0, 85, 375, 118});
    expectRectNear(panel->rangeView()->frame(), {0, 211, 375, 270});
    expectRectNear(panel->emotionView()->progressView()->frame(), {0, 28, 375, 49});

    const auto detail = eurUsdDetail();
    panel->setModel(detail);
    // Null does not clear the panel. The checks below compare pointers, so the panel and both
    // sections must hold the very record given before and not copies of it.
    panel->setModel(nullptr);
    EXPECT_EQ(panel->model(), detail);
    EXPECT_EQ(panel->chgView()->model(), detail);
    EXPECT_EQ(panel->rangeView()->model(), detail);
    EXPECT_EQ(panel->chgView()->five_minutes()->titleLabel()->text(), "1.23%");
}

TEST_F(PXMMarketDetailEmotionPriceVWTest, PanelKeepsThePortraitWidthInLandscape) {
    ui::Application::shared().setInterfaceOrientation(ui::InterfaceOrientation::landscapeRight);
    // Stops the test if the turn had no effect, since a width of 375 would then prove nothing.
    ASSERT_EQ(ui::Screen::main().bounds().width(), 812);
    const auto panel = PXMMarketDetailEmotionPriceVW::create();
    EXPECT_EQ(panel->frame().size, (ui::Size{375, 481}));
    EXPECT_EQ(panel->emotionView()->progressView()->frame().size.width, 375);
}

}  // namespace
