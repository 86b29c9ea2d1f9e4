/*
 * Checks the views around a master's trading data: the card of conditions, the header of a past
 * record, the row of a liked master and the bar that fades in on scrolling. Models are parsed from
 * JSON, handed to a view in the window and read back through its labels. Views are filled more
 * than once on purpose, because reused ones must not keep values from the model before. The liked
 * master's row is also tapped through the driver, to show that it only passes a request to its
 * block and leaves the model alone.
 */
#include "../../../KeyWindowTest.h"
#include "Business/Other/Follow/DTO/PXMMasterFocusListDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterRecordDTO.h"
#include "Business/Other/Follow/VW/Data/PXMMasterDealDataNewCL.h"
#include "Business/Other/Follow/VW/Data/PXMMasterDealDataNewCLView.h"
#include "Business/Other/Follow/VW/Data/PXMMasterRecordListHeaderVW.h"
#include "Business/Other/Follow/VW/Focus/PXMMasterMyFocusedCL.h"
#include "Business/User/Bonus/VW/PXMUserBonusNavigationVW.h"
#include "Info/BundleEx.h"
#include "StockChart/DashLine/PXMDashLineView.h"
#include "src/Util/ScopedTimeZone.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The colour of the line below a figure tells whether the condition is met. The test holds its own
// copies of both values, so a change of colour in the view has to be made here too.
const ui::Color kMetColour = *ui::Color::fromHex("FF902A");
const ui::Color kMissingColour = *ui::Color::fromHex("9296B9");

// Parses a record for the card or the header. Fields left out of the JSON keep the model's
// defaults, which the header test relies on with an empty object.
std::shared_ptr<const PXMMasterRecordDTO> progress(const Json& json) {
    return std::make_shared<PXMMasterRecordDTO>(*PXMBaseDTO::modelWithJSON<PXMMasterRecordDTO>(json));
}

class MasterDataViewsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // Places an empty cell in the window, 375 wide and as high as asked. No model or block is set,
    // so a test decides when the cell is filled and whether a tap has anyone to tell.
    template <class Cell>
    std::shared_ptr<Cell> cell(double height) {
        auto made = PXMBaseTVCL::create<Cell>(ui::TableViewCellStyle::standard, "test");
        made->setFrame(ui::Rect{0, 0, 375, height});
        window->view()->addSubview(made);
        return made;
    }
};

// Each condition is met once what is still needed is 0 or less, compared as
// a decimal; a missing amount still needed counts as met.
TEST_F(MasterDataViewsTest, EachConditionShowsWhatIsMissingOrTheMetMark) {
    struct Case {
        Json surplus;
        bool met;
    };
    // 0.01 is close to zero but still missing, so nothing may be rounded before the comparison,
    // while "0.000" equals zero although the text differs.
    for (const Case& c : {Case{"2.5", false}, Case{"0", true}, Case{"-1.25", true}, Case{"0.01", false},
                          Case{nullptr, true}, Case{"0.000", true}}) {
        // Null has to be told apart first, because turning a JSON null into a string would throw.
        EXPECT_EQ(PXMMasterDealDataNewCL::isMet(c.surplus.is_null() ? std::nullopt
                                                                    : std::optional<std::string>(c.surplus)),
                  c.met)
            << c.surplus.dump();
    }
    auto card = cell<PXMMasterDealDataNewCL>(PXMMasterDealDataNewCL::tableViewRowHeight());
    card->handleModel(progress({{"closeCount", 14},
                                {"surplusCloseCount", 6},
                                {"volume", "2.500"},
                                {"surplusVolume", "0.01"},
                                {"profitLoss", "-12.30"},
                                {"surplusProfitLoss", "79.60"},
                                {"profitRate", "10.00"},
                                {"surplusProfitRate", "3.75"}}),
                      false);
    card->layoutIfNeeded();
    EXPECT_EQ(card->closeCountView()->titleL()->text(), "Closed trades");
    EXPECT_EQ(card->closeCountView()->descL0()->text(), "14 trades");
    EXPECT_EQ(card->closeCountView()->descL1()->text(), "6 more to go");
    // Lots and rates drop trailing zeros, so "2.500" reads 2.5 and "10.00" reads 10%. Money keeps
    // two decimals, and a loss has its minus before the currency sign.
    EXPECT_EQ(card->lotsView()->descL0()->text(), "2.5 Lots");
    EXPECT_EQ(card->lotsView()->descL1()->text(), "0.01 lots to go");
    EXPECT_EQ(card->lotsView()->descL1()->textColor(), kMissingColour);
    EXPECT_EQ(card->profitView()->descL0()->text(), "-$12.30");
    EXPECT_EQ(card->profitView()->descL1()->text(), "$79.60 to go");
    EXPECT_EQ(card->rateView()->descL0()->text(), "10%");
    EXPECT_EQ(card->rateView()->descL1()->text(), "3.75% to go");
    // The rate is the last of the rows, so it has no dashed line after it, while the lots row
    // still does.
    EXPECT_TRUE(card->rateView()->dashLine()->isHidden());
    EXPECT_FALSE(card->lotsView()->dashLine()->isHidden());
    EXPECT_GT(card->rateView()->frame().y(), card->profitView()->frame().y()) << "the rows stack in order";

    // Reused for a period with every condition met, nothing of the last one stays.
    card->handleModel(progress({{"closeCount", 20},
                                {"surplusCloseCount", 0},
                                {"volume", "6"},
                                {"surplusVolume", "-1"},
                                {"profitLoss", "300"},
                                {"surplusProfitLoss", "0"},
                                {"profitRate", "12"},
                                {"surplusProfitRate", "-0.5"}}),
                      true);
    // Two of the amounts still needed are 0 and two are below it. All four must read the same, so
    // going past a target never shows a negative rest.
    for (const auto& row : {card->closeCountView(), card->lotsView(), card->profitView(), card->rateView()}) {
        EXPECT_EQ(row->descL1()->text(), "Achieved");
        EXPECT_EQ(row->descL1()->textColor(), kMetColour);
    }
    EXPECT_EQ(card->closeCountView()->descL0()->text(), "20 trades");
    EXPECT_TRUE(card->isMonth());
    // A null model is ignored, not treated as an empty record.
    card->handleModel(nullptr, false);
    EXPECT_EQ(card->closeCountView()->descL0()->text(), "20 trades") << "nil leaves the rows as they were";
}

TEST_F(MasterDataViewsTest, TheRecordHeaderShowsTheDatesAndFinalRank) {
    // The dates depend on the local time zone, so the test fixes it for its whole length.
    const ScopedTimeZone zone("UTC");
    auto header = PXMBaseTableViewHFVW::create<PXMMasterRecordListHeaderVW>("test");
    header->setFrame({0, 0, 375, PXMMasterRecordListHeaderVW::tableViewHeaderFooterViewHeight()});
    window->view()->addSubview(header);
    // The times are the very first and last second of a seven-day span in UTC. One hour further
    // west the start would read 05/05, one hour further east the end would read 05/13.
    header->setModel(progress({{"startTime", "1714953600000"}, {"endTime", "1715558399000"}, {"finalRanking", 3}}));
    header->layoutIfNeeded();
    EXPECT_EQ(header->titleL()->text(), "Became a master");
    EXPECT_EQ(header->timeL()->text(), "05/06 - 05/12");
    EXPECT_EQ(header->rankL()->text(), "Final rank NO.3");
    // Filling the same header again with an empty record must replace both the dates and the rank
    // of the first one.
    header->setModel(progress(Json::object()));
    EXPECT_EQ(header->timeL()->text(), "01/01 - 01/01") << "missing times are 1970";
    EXPECT_EQ(header->rankL()->text(), "Final rank NO.0");
}

// A liked master's row: the badge and rate by status, the capsule by the
// flag, and a tap that only asks, with the wanted state and the id.
TEST_F(MasterDataViewsTest, AFollowedMasterRowAsksForTheOtherStateAndChangesNothingItself) {
    const auto record = [](bool master) {
        return std::make_shared<PXMMasterFocusListDTO>(*PXMBaseDTO::modelWithJSON<PXMMasterFocusListDTO>(
            Json{{"masterId", "M-201"}, {"master", master}, {"nickname", "Blue Harbor"}, {"profitPercent", "14.2"},
                 {"followFlag", false}}));
    };
    auto row = cell<PXMMasterMyFocusedCL>(PXMMasterMyFocusedCL::tableViewRowHeight());
    const auto master = record(true);
    // The JSON says false, yet the parsed model says true, so the flag sent with a listed master
    // does not count.
    EXPECT_TRUE(master->followFlag) << "every listed master starts liked";
    row->setModel(master);
    row->layoutIfNeeded();
    EXPECT_EQ(row->nickNameL()->text(), "Blue Harbor");
    EXPECT_EQ(row->rateL()->text(), "Weekly profit 14.2%");
    EXPECT_FALSE(row->watchedB()->isHidden());
    EXPECT_TRUE(row->watchB()->isHidden());
    // The hidden button is laid out as well, so it already has its place 9.5 points from the right
    // edge when the two are swapped.
    EXPECT_NEAR(row->watchB()->frame().maxX(), 375 - 9.5, 0.01);

    // The tap itself reaches the button and returns true; only the missing block keeps it from
    // having an effect.
    EXPECT_TRUE(driver->tap(*row->watchedB())) << "no block: the tap does nothing";
    EXPECT_TRUE(master->followFlag);

    std::vector<std::pair<bool, std::string>> asked;
    row->setFollowBlock([&asked](bool flag, const std::string& id) { asked.emplace_back(flag, id); });
    EXPECT_TRUE(driver->tap(*row->watchedB()));
    ASSERT_EQ(asked.size(), 1u);
    // The block receives the state that is wanted, not the present one: a liked master gives
    // false.
    EXPECT_FALSE(asked[0].first);
    EXPECT_EQ(asked[0].second, "M-201");
    // The row holds the very model the test looks at, so a flag flipped by the tap would be seen
    // here.
    EXPECT_TRUE(master->followFlag) << "the screen flips the flag once the request goes";

    // The record still carries 14.2 percent, so the dashes come from the master status and not
    // from a missing rate.
    row->setModel(record(false));
    EXPECT_EQ(row->rateL()->text(), "Weekly profit --") << "no rate without master status";
}

TEST_F(MasterDataViewsTest, TheBlackBarOnlyFadesItsBackground) {
    auto bar = PXMUserBonusNavigationVW::create();
    bar->setBlackStyle(true);
    bar->hiddenRightButton();
    bar->setTitle("Trading data");
    window->view()->addSubview(bar);
    bar->layoutIfNeeded();
    EXPECT_TRUE(bar->historyB()->isHidden());
    // Read after layout and used for the offsets below, so the test holds whatever the bar's
    // height is.
    const double height = bar->frame().height();
    struct Case {
        double offset;
        double alpha;
    };
    // The alpha is the offset divided by the bar's height, held between 0 and 1: half the height
    // gives 0.5, twice the height stops at 1, and -20, a pull past the top, stays at 0.
    for (const Case& c : {Case{-20, 0}, Case{0, 0}, Case{height / 2, 0.5}, Case{height * 2, 1}}) {
        bar->handle(c.offset);
        EXPECT_NEAR(bar->backgroundColor()->alpha, c.alpha, 1e-9) << c.offset;
        // Checked at each offset, because the title has to stay readable while the background is
        // still clear.
        EXPECT_EQ(bar->titleLabel()->textColor(), ui::Color::black());
    }
}

}  // namespace
