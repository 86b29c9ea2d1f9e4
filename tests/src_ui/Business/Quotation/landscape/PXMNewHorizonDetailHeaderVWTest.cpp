/*
 * Checks the landscape detail header from its arithmetic up to its layout. The static changeOf and
 * columnWidth are tested alone, without a window; the fixture then shows whole headers, feeds them
 * a symbol and, where the change matters, the day's detail, and reads back texts, colours and
 * frames. Two comparisons run side by side and must not be mixed up: the main price and its change
 * are measured against the previous close, while the bid pair is coloured by the last tick. Layout
 * is run again after a new symbol wherever frames or taps depend on its texts.
 */
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/VW/detail/PXMNewHorizonDetailHeaderAlignLabelView.h"
#include "Business/Quotation/VW/detail/PXMNewHorizonDetailHeaderVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

namespace {

using Header = PXMNewHorizonDetailHeaderVW;

// Figures computed once with Python's decimal module: the change is bid
// minus previous close at the symbol's digits (more when the prices carry
// more), the percentage change × 100 / close at two places, a tie away from
// zero, as the portrait price line has it.
TEST(PXMNewHorizonDetailHeaderChangeTest, ChangeAndPercentAgainstThePreviousClose) {
    struct Case {
        const char* bid;
        std::optional<std::string> close;
        int64_t scale;
        const char* offset;
        const char* percent;
        int64_t rise;
    };
    // Rise is 1 for up, 2 for down and 0 for level, and follows the exact change, not the rounded
    // percentage: 1.23456 against 1.23455 shows 0.00 and still counts as up. A scale of 0 does not
    // cut the five decimals the prices carry, while 1.2673 less 1.2736 at scale 5 is filled up to
    // -0.00630. The tie is 1.9999 against 2: exactly -0.005 percent, shown as -0.01. A close of 0
    // cannot be divided by, so the percentage is a bare 0 although the change is the whole bid.
    const Case cases[] = {
        {"1.10550", "1.10000", 5, "0.00550", "0.50", 1},
        {"1.09450", "1.10000", 5, "-0.00550", "-0.50", 2},
        {"1.10000", "1.10000", 5, "0.00000", "0.00", 0},
        {"1.26731", "1.27364", 5, "-0.00633", "-0.50", 2},
        {"1.2673", "1.2736", 5, "-0.00630", "-0.49", 2},
        {"1.26731", "1.27364", 0, "-0.00633", "-0.50", 2},
        {"1.9999", "2", 4, "-0.0001", "-0.01", 2},
        {"2034.56", "2040.10", 2, "-5.54", "-0.27", 2},
        {"150.123", "0", 3, "150.123", "0", 1},
        {"0.00001", "3", 5, "-2.99999", "-100.00", 2},
        {"98765.4", "12345.6", 1, "86419.8", "700.00", 1},
        {"1.23456", "1.23455", 5, "0.00001", "0.00", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bid);
        const Header::Change change = Header::changeOf(c.bid, c.close, true, c.scale);
        EXPECT_EQ(change.offset, c.offset);
        EXPECT_EQ(change.percent, c.percent);
        EXPECT_EQ(change.rise, c.rise);
    }
    // Without the day's detail, or before the first price, there is no change
    // to show: never a bid of nothing against the close, as -100%.
    struct Unknown {
        const char* name;
        std::optional<std::string> bid;
        bool hasDetail;
    };
    // The first row has a good price and still shows nothing, since the detail alone is missing.
    // In the others the detail is there and the price is absent, empty or unreadable, and all of
    // them must end the same way.
    const Unknown unknowns[] = {
        {"no detail", "1.1", false},
        {"no price yet", std::nullopt, true},
        {"an empty price", "", true},
        {"a price that is no number", "abc", true},
    };
    for (const Unknown& u : unknowns) {
        SCOPED_TRACE(u.name);
        const Header::Change unknown = Header::changeOf(u.bid, "1.08185", u.hasDetail, 5);
        // A plain "0", not "0.00000": the unknown state is not padded to the symbol's digits,
        // unlike a change that really is zero.
        EXPECT_EQ(unknown.offset, "0");
        EXPECT_EQ(unknown.percent, "0");
        EXPECT_EQ(unknown.rise, 0);
    }
}

// A column is as wide as its wider title as drawn, whichever has more
// characters, so the title label of either pair needs no more than it gets.
TEST(PXMNewHorizonDetailHeaderColumnTest, TheWiderTitleSetsTheColumn) {
    // "WWWW:" has fewer characters than "iiiiiii:" but is drawn wider in a proportional font, so a
    // column sized by character count would cut it.
    const std::pair<const char*, const char*> columns[] = {
        {"Open:", "Prev close:"}, {"High:", "Low:"}, {"Bid:", "Ask:"}, {"WWWW:", "iiiiiii:"}, {"今开:", "昨收:"}};
    // Gap and price take a fixed share of the column; what columnWidth gives beyond that is the
    // room left for the title.
    const double price = PXMNewHorizonDetailHeaderAlignLabelView::kGap + PXMNewHorizonDetailHeaderAlignLabelView::kPriceWidth;
    for (const auto& [first, second] : columns) {
        SCOPED_TRACE(first);
        const double titleRoom = Header::columnWidth(first, second) - price;
        for (const char* title : {first, second}) {
            const auto pair = PXMNewHorizonDetailHeaderAlignLabelView::init();
            pair->setTitle(title);
            EXPECT_LE(pair->titleL()->intrinsicContentSize().width, titleRoom) << title;
        }
    }
}

class PXMNewHorizonDetailHeaderVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // Lays the header out before it has any symbol, so tests that read frames lay out again after
    // filling it.
    std::shared_ptr<Header> show(bool canChange) {
        auto header = Header::initWithCanChange(canChange);
        window->view()->addSubview(header);
        window->layoutIfNeeded();
        return header;
    }
    // Starts both prices at the earlier value and then syncs them to the new one, so the record
    // carries a tick with a direction: 1.09000 to 1.09450 is a rise, and equal arguments give no
    // movement.
    static std::shared_ptr<PXMSymbolDTO> symbol(const std::string& before, const std::string& bid) {
        auto s = std::make_shared<PXMSymbolDTO>();
        s->symbolCode = "EURUSD";
        s->desc = "Euro / US Dollar";
        s->bid = before;
        s->ask = before;
        s->syncAsk(bid, bid);
        return s;
    }
};

TEST_F(PXMNewHorizonDetailHeaderVWTest, PriceAndChangeFollowThePreviousCloseThePairsTheLastTick) {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto header = show(true);
    header->updateSymbolModel(symbol("1.09000", "1.09450"), 5);
    EXPECT_EQ(header->offsetL()->text(), "0 0%") << "no day details yet";
    EXPECT_EQ(header->currentPriceL()->textColor(), *ui::Color::fromHex("BEBEBE"));

    auto day = std::make_shared<PXMSymbolDetailDTO>();
    day->o = "1.09800";
    day->c = "1.10000";
    day->h = "1.10200";
    day->l = "1.09100";
    header->updateSymbolDetail(day);
    EXPECT_EQ(header->open()->price(), "1.09800");
    EXPECT_EQ(header->close()->price(), "1.10000");
    EXPECT_EQ(header->high()->price(), "1.10200");
    EXPECT_EQ(header->low()->price(), "1.09100");

    // The symbol is handed in again now that the close is known: 1.09450 less 1.10000 is -0.00550,
    // or -0.50 percent. The same prices gave "0 0%" above, so the difference comes from the detail
    // alone.
    header->updateSymbolModel(symbol("1.09000", "1.09450"), 5);
    EXPECT_EQ(header->currentPriceL()->text(), "1.09450");
    EXPECT_EQ(header->offsetL()->text(), "-0.00550 -0.50%");
    EXPECT_EQ(header->currentPriceL()->textColor(), theme.decreasePriceColor);
    EXPECT_EQ(header->offsetL()->textColor(), theme.decreasePriceColor);
    // Up from 1.09000 on the tick though down on the day, so this pair and the main price must
    // differ in colour at the same moment.
    EXPECT_EQ(header->bid()->priceL()->textColor(), theme.increasePriceColor) << "the last tick rose";
    EXPECT_EQ(header->titleL()->text(), "EURUSD");
    EXPECT_EQ(header->descL()->text(), "Euro / US Dollar");
}

TEST_F(PXMNewHorizonDetailHeaderVWTest, OnlyAChangeableHeaderOffersTheSheet) {
    for (const bool canChange : {true, false}) {
        SCOPED_TRACE(canChange);
        const auto header = show(canChange);
        int changes = 0;
        int closes = 0;
        header->changeBlock = [&] { ++changes; };
        header->closeBlock = [&] { ++closes; };
        header->updateSymbolModel(symbol("1.1", "1.1"), 5);
        window->layoutIfNeeded();
        // Title and description are separate targets for the same block, hence two changes from
        // two taps when the symbol can be changed.
        driver->tap(*header->titleL());
        driver->tap(*header->descL());
        EXPECT_EQ(changes, canChange ? 2 : 0);
        EXPECT_EQ(header->changeImageView()->isHidden(), !canChange);
        const double priceGap = header->currentPriceL()->frame().minX() - header->titleL()->frame().maxX();
        // With the icon shown, the price has to clear 8 + 14 + 15 = 37 points after the title;
        // without it, 15 are enough.
        EXPECT_GE(priceGap, canChange ? 8 + 14 + 15 : 15);
        header->closeB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        EXPECT_EQ(closes, 1);
        // Removed before the next round, so that the next header is not laid over this one. The
        // blocks also refer to counters that end with this round.
        header->removeFromSuperview();
    }
}

TEST_F(PXMNewHorizonDetailHeaderVWTest, TheDescriptionShowsWholeAndThePriceStaysRightOfTheSymbolBlock) {
    struct Case {
        const char* code;
        const char* desc;
    };
    // Two long descriptions and one very short one, so that the description and the icon can each
    // be what reaches furthest right.
    for (const Case& c : {Case{"BTCUSD", "Bitcoin / US Dollar"}, Case{"GBPUSD", "British Pound / US Dollar"},
                          Case{"EURUSD", "EU"}}) {
        SCOPED_TRACE(c.desc);
        const auto header = show(true);
        auto model = symbol("1.1", "1.1");
        model->symbolCode = c.code;
        model->desc = c.desc;
        header->updateSymbolModel(model, 5);
        window->layoutIfNeeded();
        const auto desc = header->descL();
        EXPECT_GE(desc->frame().size.width, desc->intrinsicContentSize().width) << "the description is not cut";
        const double blockRight = std::max(desc->frame().maxX(), header->changeImageView()->frame().maxX());
        // The price starts 15 points after the further of the two edges, so neither a long
        // description nor the icon can run into it.
        EXPECT_DOUBLE_EQ(header->currentPriceL()->frame().minX(), blockRight + 15);
        EXPECT_DOUBLE_EQ(header->offsetL()->frame().minX(), header->currentPriceL()->frame().minX());
        header->removeFromSuperview();
    }
}

TEST_F(PXMNewHorizonDetailHeaderVWTest, PairsOfAColumnShareTheLongerTitlesWidth) {
    const auto header = show(true);
    for (const auto& [upper, lower] : {std::pair{header->open(), header->close()}, std::pair{header->high(), header->low()},
                                       std::pair{header->bid(), header->ask()}}) {
        SCOPED_TRACE(upper->title());
        EXPECT_DOUBLE_EQ(upper->frame().size.width, lower->frame().size.width);
        // Each price label's x is counted from its own pair, so the pair's x is added before
        // comparing. Equal sums mean the prices of a column start on one vertical line, even under
        // titles of different length such as "Open:" and "Prev close:".
        EXPECT_DOUBLE_EQ(upper->priceL()->frame().minX() + upper->frame().minX(),
                         lower->priceL()->frame().minX() + lower->frame().minX());
        EXPECT_DOUBLE_EQ(upper->frame().size.height, 19);
    }
    EXPECT_EQ(header->open()->title(), "Open:");
    EXPECT_EQ(header->close()->title(), "Prev close:");
    EXPECT_DOUBLE_EQ(header->frame().size.width, 812) << "the longer side, whatever the orientation";
}

}  // namespace
