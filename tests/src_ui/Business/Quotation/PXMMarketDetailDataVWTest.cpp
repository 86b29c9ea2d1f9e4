/*
 * Checks the panel with a symbol's price line, its grid of day figures and the bar shown while
 * scrolling. The figures of the line are first tested through the static priceLine, then on a
 * panel fed by updateSymbol and updateDetail, whose order matters because not every detail redraws
 * the line. Layout tests put the panel in the window with the fixture's show and compare frames
 * with the room the texts need, up to the longest price in every language. An access class lends
 * out the panel's private labels, and small builders make the quotes and day records.
 */
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailDataVW.h"
#include "QuotationRowFixture.h"

#include "Info/PXMLocalized.h"
#include "support/TestMarketSymbols.h"

#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/text/AttributedString.h"
#include "ui/text/TextLayout.h"

#include <gtest/gtest.h>

// Reaches the panel's labels without widening its interface.
class PXMMarketDetailDataVWTestAccess {
public:
    static const ui::Label& price(const PXMMarketDetailDataVW& panel) { return *panel.priceL_; }
    static const ui::Label& hover(const PXMMarketDetailDataVW& panel) { return *panel.hoverLabel_; }
    static const ui::View& hoverView(const PXMMarketDetailDataVW& panel) { return *panel.hoverView_; }
    static const ui::View& grid(const PXMMarketDetailDataVW& panel) { return *panel.grid_; }
    // open, previous close, high, low, amount, volume
    static std::vector<std::string> values(const PXMMarketDetailDataVW& panel) {
        return {panel.open_->text(), panel.close_->text(), panel.high_->text(),
                panel.low_->text(),  panel.amout_->text(), panel.volume_->text()};
    }
    // Goes by the two titles; both have to be hidden for the row to count as hidden.
    static bool thirdRowHidden(const PXMMarketDetailDataVW& panel) {
        return panel.amoutL_->isHidden() && panel.volumeL_->isHidden();
    }
    // Each field's title beside its value, row by row, left column first.
    static std::vector<std::pair<const ui::Label*, const ui::Label*>> fields(const PXMMarketDetailDataVW& panel) {
        return {{panel.openL_.get(), panel.open_.get()},   {panel.highL_.get(), panel.high_.get()},
                {panel.closeL_.get(), panel.close_.get()}, {panel.lowL_.get(), panel.low_.get()},
                {panel.amoutL_.get(), panel.amout_.get()}, {panel.volumeL_.get(), panel.volume_.get()}};
    }
};

namespace {

using DayPanel = PXMMarketDetailDataVWTestAccess;

// An empty bid stands for a symbol without a quote yet. No category is set, so a panel made from
// this record has no amount and volume row unless the test adds one.
std::shared_ptr<PXMSymbolDTO> symbolWithBid(std::optional<std::string> bid) {
    auto s = std::make_shared<PXMSymbolDTO>();
    s->symbolCode = "EURUSD";
    s->bid = std::move(bid);
    return s;
}

// The close is left to the caller because the change and percentage are worked out against it; the
// other day figures stay the same throughout.
std::shared_ptr<PXMSymbolDetailDTO> dayDetail(std::optional<std::string> close) {
    auto d = std::make_shared<PXMSymbolDetailDTO>();
    d->o = "1.0880";
    d->c = std::move(close);
    d->h = "1.0990";
    d->l = "1.0801";
    return d;
}

class PXMMarketDetailDataVWTest : public QuotationRowFixture {};

// The figures were worked out once with Python's decimal module: change =
// bid - close at the digits the prices carry, percentage = change × 100 /
// close at two places, a tie away from zero (as the landscape header has it).
TEST_F(PXMMarketDetailDataVWTest, PriceLineFiguresAgainstThePreviousClose) {
    struct Case {
        const char* name;
        std::optional<std::string> close;
        std::optional<std::string> bid;
        const char* change;
        const char* percent;
        int64_t rise;
    };
    // The change takes the digits of whichever price has more: 2.0001 against 2 gives four, 130.1
    // against 123.45 gives two. The percentage is taken from the exact change: -0.00633 × 100 /
    // 1.27364 = -0.497, shown as -0.50, while -0.00630 gives -0.4946 and so -0.49. For the ties,
    // 0.0001 × 100 / 2 is exactly 0.005 and becomes 0.01 with the sign of the change. A close of 0
    // gives a plain 0 for the percentage, but the change and its direction still stand.
    const Case cases[] = {
        {"rise", "1.0900", "1.0950", "+0.0050", "+0.46", PXMMarketUtil::kRiseUp},
        {"fall rounds away from zero", "1.0900", "1.0850", "-0.0050", "-0.46", PXMMarketUtil::kRiseDown},
        {"a fall of 0.497 % is 0.50 %", "1.27364", "1.26731", "-0.00633", "-0.50", PXMMarketUtil::kRiseDown},
        {"the change keeps its last zero", "1.27364", "1.26734", "-0.00630", "-0.49", PXMMarketUtil::kRiseDown},
        {"a rising tie goes up", "2", "2.0001", "+0.0001", "+0.01", PXMMarketUtil::kRiseUp},
        {"a falling tie goes down", "2", "1.9999", "-0.0001", "-0.01", PXMMarketUtil::kRiseDown},
        {"unchanged", "1.0900", "1.0900", "0.0000", "0.00", PXMMarketUtil::kRiseNone},
        {"zero close: no division", "0", "1.2345", "+1.2345", "0", PXMMarketUtil::kRiseUp},
        {"halved", "2", "1", "-1", "-50.00", PXMMarketUtil::kRiseDown},
        {"wide", "123.45", "130.1", "+6.65", "+5.39", PXMMarketUtil::kRiseUp},
        {"bid is no number", "1.0900", "abc", "--", "--", PXMMarketUtil::kRiseNone},
        {"close is no number", "x", "1.0900", "--", "--", PXMMarketUtil::kRiseNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto symbol = symbolWithBid(c.bid);
        const auto detail = dayDetail(c.close);
        // Works on the two records alone, so the figures can be checked without a panel or a
        // window.
        const auto line = PXMMarketDetailDataVW::priceLine(symbol.get(), detail.get());
        EXPECT_EQ(line.change, c.change);
        EXPECT_EQ(line.percent, c.percent);
        EXPECT_EQ(line.rise, c.rise);
    }
}

// A price or a change the broker has not given reads "--": a 0 would read as real.
TEST_F(PXMMarketDetailDataVWTest, WithoutDetailOrBidTheLineSaysNoFigureInGrey) {
    const auto noBid = symbolWithBid(std::nullopt);
    // Both arguments can lack data, the symbol through an empty bid and the detail by being null,
    // and the call must take that without following the null pointer.
    const auto line = PXMMarketDetailDataVW::priceLine(noBid.get(), nullptr);
    EXPECT_EQ(line.price, "--");
    EXPECT_EQ(line.change, "--");
    EXPECT_EQ(line.percent, "--");
    EXPECT_EQ(line.rise, PXMMarketUtil::kRiseNone);
}

TEST_F(PXMMarketDetailDataVWTest, ShownLinesCarryTheFiguresInTheRiseColour) {
    // Every day figure has a value of its own, so two labels filled the wrong way round would show
    // in the comparison below.
    auto source = symbolWithBid("1.0900");
    source->o = "1.0880";
    source->yc = "1.0870";
    source->u_max = "1.0990";
    source->u_min = "1.0801";
    const auto panel = PXMMarketDetailDataVW::viewWithSourceSymbol(source);
    // Before a detail: the bid in grey, and no change yet.
    EXPECT_EQ(DayPanel::price(*panel).attributedText().string(), "1.0900  \n--  --%");
    // The source symbol fills the grid before any detail arrives. Amount and volume stay empty, as
    // this record has neither.
    EXPECT_EQ(DayPanel::values(*panel), (std::vector<std::string>{"1.0880", "1.0870", "1.0990", "1.0801", "", ""}));

    panel->updateSymbol(symbolWithBid("1.0950"));
    // The first detail completes the line: with the close known, 1.0950 - 1.0900 gives +0.0050 and
    // 0.50 / 1.09 gives 0.46 percent.
    panel->updateDetail(dayDetail("1.0900"));
    const auto& price = DayPanel::price(*panel).attributedText();
    EXPECT_EQ(price.string(), "1.0950  \n+0.0050  +0.46%");
    // The colour is read at the first character, which belongs to the price, so the price itself
    // is coloured and not just the change under it.
    EXPECT_EQ(price.attributesAt(0).foregroundColor, PXMThemeManager::sharedManager().increasePriceColor);
    EXPECT_EQ(DayPanel::hover(*panel).attributedText().string(), "1.0950  +0.0050  +0.46%");
    EXPECT_EQ(DayPanel::values(*panel)[1], "1.0900");

    // A second detail refreshes the grid but not the line; the next quote does.
    auto lower = dayDetail("1.1000");
    // The high is raised along with the close, so that the refreshed grid can be told from the old
    // one.
    lower->h = "1.1100";
    panel->updateDetail(lower);
    EXPECT_EQ(DayPanel::values(*panel)[2], "1.1100");
    EXPECT_EQ(DayPanel::price(*panel).attributedText().string(), "1.0950  \n+0.0050  +0.46%");
    panel->updateSymbol(symbolWithBid("1.0850"));
    // The quote is measured against the close of the second detail, 1.0850 - 1.1000 = -0.0150, or
    // -1.36 percent. So that detail was kept even though it did not redraw the line; against the
    // first close the change would be -0.0050.
    EXPECT_EQ(DayPanel::price(*panel).attributedText().string(), "1.0850  \n-0.0150  -1.36%");
    EXPECT_EQ(DayPanel::price(*panel).attributedText().attributesAt(0).foregroundColor,
              PXMThemeManager::sharedManager().decreasePriceColor);

    // None leaves both lines and the grid as they were.
    panel->updateSymbol(nullptr);
    panel->updateDetail(nullptr);
    EXPECT_EQ(DayPanel::price(*panel).attributedText().string(), "1.0850  \n-0.0150  -1.36%");
    EXPECT_EQ(DayPanel::values(*panel)[2], "1.1100");
}

TEST_F(PXMMarketDetailDataVWTest, ShareLayoutIsFixedAtCreation) {
    struct Case {
        const char* name;
        // A plain function pointer, so the makers below capture nothing and each builds its own
        // record.
        std::shared_ptr<PXMMarketDetailDataVW> (*make)();
        double height;
        bool share;
    };
    const Case cases[] = {
        {"share record",
         [] {
             auto s = symbolWithBid("10");
             // For a symbol the category decides; for a detail model below no category is set, and
             // the amount and volume it carries bring the extra row.
             s->categoryCode = "SHARE";
             s->amount = "1234567";
             s->volume = "999";
             return PXMMarketDetailDataVW::viewWithSourceSymbol(s);
         },
         PXMMarketDetailDataVW::kShareHeight, true},
        {"forex record", [] { return PXMMarketDetailDataVW::viewWithSourceSymbol(symbolWithBid("1")); },
         PXMMarketDetailDataVW::kHeight, false},
        {"detail with volume",
         [] {
             auto model = std::make_shared<PXMSymbolDetailNewDTO>();
             // The day record is copied into the model, so the amount and volume set next belong
             // to this model alone.
             model->symbolTradeDetailsDTO = *dayDetail("1");
             model->symbolTradeDetailsDTO->amount = "1000";
             model->symbolTradeDetailsDTO->volume = "1234567";
             return PXMMarketDetailDataVW::viewWithModel(model);
         },
         PXMMarketDetailDataVW::kShareHeight, true},
        {"detail without volume",
         [] {
             auto model = std::make_shared<PXMSymbolDetailNewDTO>();
             model->symbolTradeDetailsDTO = *dayDetail("1");
             return PXMMarketDetailDataVW::viewWithModel(model);
         },
         PXMMarketDetailDataVW::kHeight, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto panel = c.make();
        // The height is read straight from the new panel, before any layout, because the owner
        // needs it to make room.
        EXPECT_EQ(panel->frame().size.height, c.height);
        EXPECT_EQ(panel->isShareLayout(), c.share);
        EXPECT_EQ(DayPanel::thirdRowHidden(*panel), !c.share);
    }
    // Compact amounts and volumes as the records shorten them.
    auto s = symbolWithBid("10");
    s->categoryCode = "SHARE";
    s->amount = "1234567";
    s->volume = "999";
    const auto share = PXMMarketDetailDataVW::viewWithSourceSymbol(s);
    // 1234567 is shortened to two places of a million, 1.23M. Under a thousand nothing is
    // shortened, so 999 stays as it is, and exactly 1000 already reads 1.00K with both zeros kept.
    EXPECT_EQ(DayPanel::values(*share)[4], "1.23M");
    EXPECT_EQ(DayPanel::values(*share)[5], "999");
    auto model = std::make_shared<PXMSymbolDetailNewDTO>();
    model->symbolTradeDetailsDTO = *dayDetail("1");
    model->symbolTradeDetailsDTO->amount = "1000";
    model->symbolTradeDetailsDTO->volume = "5";
    // The panel lives until the end of this statement, which is enough because values hands back
    // copies of the texts.
    EXPECT_EQ(DayPanel::values(*PXMMarketDetailDataVW::viewWithModel(model))[4], "1.00K");
}

// A cached detail builds the panel before the first bid arrives: the price
// line then grows from "--" to the whole price and change on the next frame.
TEST_F(PXMMarketDetailDataVWTest, ThePriceLineShowsWholeAfterEveryQuote) {
    auto model = std::make_shared<PXMSymbolDetailNewDTO>();
    model->symbolTradeDetailsDTO = *dayDetail("1.08333");
    const auto panel = PXMMarketDetailDataVW::viewWithModel(model);
    show(panel, panel->frame().size.height);
    const ui::Label& price = DayPanel::price(*panel);
    // The bids are seven, eight and then three characters long, so the line has to grow and
    // afterwards shrink again. A width kept from an earlier quote fails in one direction or the
    // other.
    for (const char* bid : {"1.08456", "42723.45", "1.1"}) {
        SCOPED_TRACE(bid);
        panel->updateSymbol(symbolWithBid(bid));
        window->layoutIfNeeded();
        // The size the label would take with no limit on its width. A frame smaller than this
        // would cut the price or the change short.
        const ui::Size whole = price.sizeThatFits({ui::TextLayout::unlimited, 0});
        EXPECT_NEAR(price.frame().width(), whole.width, 1e-6) << "as wide as its longer line";
        EXPECT_NEAR(price.frame().height(), whole.height, 1e-6) << "both lines";
        // Guards against a match between two sizes that are both one line high.
        EXPECT_GT(price.frame().height(), price.font().lineHeight()) << "more than one line";
        EXPECT_LE(price.frame().maxX(), DayPanel::grid(*panel).frame().minX()) << "left of the day figures";
    }
}

// The broker's longest price (BTCUSD's and the indices' eight characters) as
// every day figure, and the longest compact amount and volume.
std::shared_ptr<PXMSymbolDetailDTO> longestDay() {
    std::string longest;
    for (const TestMarketSymbol& symbol : testMarketSymbols()) {
        // The price is written with the symbol's own number of digits, as its length is what
        // counts here. Of several equally long ones the first is kept.
        const std::string price = testPriceText(symbol.bid, symbol.scale);
        if (price.size() > longest.size()) longest = price;
    }
    auto d = std::make_shared<PXMSymbolDetailDTO>();
    d->o = d->c = d->h = d->l = longest;
    // Five nines and a zero fill every place of the shortened form: 999990000 comes to 999.99
    // million, and no count of millions at two places is longer.
    d->amount = "999990000000";
    d->volume = "999990000";
    return d;
}

TEST_F(PXMMarketDetailDataVWTest, EveryTitleShowsWholeBesideTheLongestPriceInEveryLanguage) {
    const auto day = longestDay();
    for (const auto& language : PXMLocalized::languages()) {
        for (const bool share : {false, true}) {
            SCOPED_TRACE(language.code + (share ? " with amount and volume" : ""));
            // Set before the panel is made, so that its titles are looked up in this language.
            BundleEx::setLanguage(language.code);
            auto source = symbolWithBid(*day->o);
            // Both layouts are tried, because the amount and volume row brings two more titles
            // that need room.
            source->categoryCode = share ? "SHARE" : "CRYPTO";
            const auto panel = PXMMarketDetailDataVW::viewWithSourceSymbol(source);
            show(panel, panel->frame().size.height);
            // The longest price goes in through both updates, so the price line on the left and
            // the figures on the right are at their widest together and compete for the same
            // width.
            panel->updateSymbol(symbolWithBid(*day->o));
            panel->updateDetail(day);
            window->layoutIfNeeded();
            const ui::Rect grid = DayPanel::grid(*panel).frame();
            EXPECT_LE(DayPanel::price(*panel).frame().maxX(), grid.minX()) << "the price line left of the figures";
            EXPECT_LE(grid.maxX(), panel->frame().width()) << "the figures inside the panel";
            for (const auto& [title, value] : DayPanel::fields(*panel)) {
                // Without the share layout the third row is hidden and its labels need not fit.
                if (title->isHidden()) continue;
                SCOPED_TRACE(title->text());
                // The title's width with no limit set, the measure of whether its frame holds the
                // whole text.
                const double whole = title->sizeThatFits({ui::TextLayout::unlimited, 0}).width;
                EXPECT_FALSE(title->isTextCutShort());
                // The frame is compared as well as the flag above, so a title squeezed below its
                // full width is caught by its numbers too. The small allowance absorbs rounding in
                // the layout.
                EXPECT_GE(title->frame().width() + 1e-6, whole) << "as wide as its text";
                EXPECT_LE(title->frame().maxX(), value->frame().minX() + 1e-6) << "clear of its value";
                EXPECT_FALSE(value->isTextCutShort()) << value->text();
                // The labels lie in the grid's coordinates, so the grid's left edge is added
                // before comparing with the width of the panel.
                EXPECT_LE(grid.minX() + value->frame().maxX(), panel->frame().width() + 1e-6);
            }
            // One window serves every language and layout, so each panel is removed before the
            // next one is shown.
            panel->removeFromSuperview();
        }
    }
}

// Shrunk for a long price, the figures take their own size again once the
// symbol shown has short prices.
TEST_F(PXMMarketDetailDataVWTest, ShortPricesBringTheFiguresBackToTheirOwnSize) {
    const auto day = longestDay();
    const auto panel = PXMMarketDetailDataVW::viewWithSourceSymbol(symbolWithBid(*day->o));
    show(panel, panel->frame().size.height);
    panel->updateDetail(day);
    // Entry 2 is the title of the previous close. The reference is used again after the updates
    // below, so the panel has to keep this label and change its font in place.
    const ui::Label& title = *DayPanel::fields(*panel)[2].first;
    // Read right after the detail, with no further layout asked for: the smaller font is chosen as
    // part of the update.
    EXPECT_LT(title.font().pointSize(), 12) << "shrunk beside " << *day->o;
    panel->updateSymbol(symbolWithBid("1.08456"));
    // The detail has to be short as well as the quote, since the long prices in the grid came from
    // the detail before it.
    panel->updateDetail(dayDetail("1.08333"));
    window->layoutIfNeeded();
    // Goes through all the fields, including the hidden amount and volume, so no label is left
    // behind at the smaller size.
    for (const auto& [fieldTitle, value] : DayPanel::fields(*panel)) {
        EXPECT_EQ(fieldTitle->font().pointSize(), 12) << fieldTitle->text();
        EXPECT_EQ(value->font().pointSize(), 12) << fieldTitle->text();
    }
    EXPECT_FALSE(title.isTextCutShort());
}

TEST_F(PXMMarketDetailDataVWTest, HoverBarFollowsTheScroll) {
    const auto panel = PXMMarketDetailDataVW::viewWithSourceSymbol(symbolWithBid("1"));
    show(panel, panel->frame().size.height);
    // The bar starts hidden and follows the flag given to handleHover in both directions, so a new
    // panel does not show its price twice.
    EXPECT_TRUE(DayPanel::hoverView(*panel).isHidden());
    panel->handleHover(true);
    EXPECT_FALSE(DayPanel::hoverView(*panel).isHidden());
    // Just above the bottom band.
    EXPECT_EQ(DayPanel::hoverView(*panel).frame().maxY(), panel->frame().size.height - 8);
    panel->handleHover(false);
    EXPECT_TRUE(DayPanel::hoverView(*panel).isHidden());
}

}  // namespace
