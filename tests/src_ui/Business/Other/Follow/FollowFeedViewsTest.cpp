/*
 * Checks the feed of masters' orders: its rows, the strip of sort chips and the panel of
 * categories. Rows get their data as JSON through followRecord, are placed in the window by the
 * row helper and are read back through their labels. Quotes are handed straight to a row's socket
 * callback, so no connection is involved. The strip and the panel are driven by calling their
 * selection method with an index path, and they answer through blocks. The signed-in user and the
 * language outlive a single test, which is why the fixture resets both.
 */
#include "../../../KeyWindowTest.h"
#include "Business/Other/Follow/DTO/PXMMasterCategoryFilterDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Business/Other/Follow/VW/PXMMainpageMasterFollowTVCL.h"
#include "Business/Other/Follow/VW/PXMMasterFilterViewCL.h"
#include "Business/Other/Follow/VW/PXMMasterFollowFilterVW.h"
#include "Business/Other/Follow/VW/PXMMasterFollowTableViewHD.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "support/PXMUserManagerTestAccess.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Builds a complete open BUY order and lets the caller replace or add single fields, so a test
// names only what it is about. The parsed result is dereferenced unchecked, so the fields must
// form JSON that the model accepts.
std::shared_ptr<PXMMasterFollowListDTO> followRecord(const Json& fields) {
    Json json = {{"userId", "M-1"},       {"nickname", "Aurora"},    {"master", true},
                 {"profitPercent", "12.5"}, {"symbol", "EURUSD"},    {"direction", "BUY"},
                 {"openPrice", "1.1"},    {"bidPrice", "1.1"},       {"askPrice", "1.1002"},
                 {"openVolume", "0.5"},   {"surplusVolume", "0.2"},  {"contractSize", "100000"},
                 {"askExchangeRate", "1"}, {"bidExchangeRate", "1"}, {"openTime", "1796115600000"},
                 {"followPeopleCount", 7}};
    for (const auto& [key, value] : fields.items()) json[key] = value;
    return std::make_shared<PXMMasterFollowListDTO>(*PXMBaseDTO::modelWithJSON<PXMMasterFollowListDTO>(json));
}

class FollowFeedViewsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // Without this the user set by one test would still be signed in for the next and could
        // hide its follow buttons.
        PXMUserManagerTestAccess::setUser(nullptr);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }

    std::shared_ptr<PXMMainpageMasterFollowTVCL> row(const std::shared_ptr<PXMMasterFollowListDTO>& model,
                                                     bool withFollow = true) {
        auto cell = PXMBaseTVCL::create<PXMMainpageMasterFollowTVCL>(ui::TableViewCellStyle::standard, "test");
        cell->setFrame(ui::Rect{0, 0, 375, PXMMainpageMasterFollowTVCL::tableViewRowHeight()});
        // Set before the model, so the row already has its follow action when it is filled.
        // Passing false for withFollow leaves it out, and the button then stays hidden.
        if (withFollow) cell->setFollowBlock([] {});
        cell->setModel(model);
        window->view()->addSubview(cell);
        cell->layoutIfNeeded();
        return cell;
    }
};

TEST_F(FollowFeedViewsTest, ARowShowsTheOrderWithItsSignedProfitInItsColour) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* name;
        Json fields;
        const char* symbolAndLots;
        const char* rate;
        const char* profit;
        ui::Color colour;
    };
    // An open BUY earns (bid - open price) * remaining lots * contract size * rate. The loss is
    // (1.09985 - 1.1) * 0.2 * 100000 = -3.00 and the gain 0.00006 * 20000 = 1.20. An order closed
    // in full takes its closed profit instead, and shows the 0.5 lots it was opened with rather
    // than the 0 that remain.
    const Case cases[] = {
        {"no move yet", Json::object(), "EURUSD 0.2", "Weekly profit 12.5%", "+$0.00", theme.titleColor},
        {"a loss", {{"bidPrice", "1.09985"}}, "EURUSD 0.2", "Weekly profit 12.5%", "-$3.00", theme.decreasePriceColor},
        {"a gain", {{"bidPrice", "1.10006"}}, "EURUSD 0.2", "Weekly profit 12.5%", "+$1.20", theme.increasePriceColor},
        {"no longer a master", {{"master", false}}, "EURUSD 0.2", "Weekly profit --", "+$0.00", theme.titleColor},
        {"closed in full", {{"alreadyCloseAll", true}, {"totalCloseProfit", "-6.25"}, {"surplusVolume", "0"}},
         "EURUSD 0.5", "Weekly profit 12.5%", "-$6.25", theme.decreasePriceColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cell = row(followRecord(c.fields));
        EXPECT_EQ(cell->symbolAndLotsL()->text(), c.symbolAndLots);
        EXPECT_EQ(cell->recentlyProfitRateL()->text(), c.rate);
        EXPECT_EQ(cell->profitL()->text(), c.profit);
        EXPECT_EQ(cell->profitL()->textColor(), c.colour);
        EXPECT_EQ(cell->followersB()->titleForState(ui::ControlState::normal), "7");
        // Only the two ends of the text are compared; the part between them is left unchecked.
        EXPECT_TRUE(cell->openTimeL()->text().starts_with("Open time: ")) << cell->openTimeL()->text();
        EXPECT_TRUE(cell->openTimeL()->text().ends_with(" Dec")) << cell->openTimeL()->text();
    }
}

TEST_F(FollowFeedViewsTest, OnlyQuotesOfItsSymbolMoveAnOpenOrdersProfit) {
    const auto open = row(followRecord(Json::object()));
    PXMLatestMarketDTO other;
    // Both prices are far from the order's 1.1, so a row that ignored the symbol would show a
    // large profit instead of staying at zero.
    other.s = "GBPUSD";
    other.a = "2";
    other.b = "2";
    open->socket_onReceivedLatestQuotation(other);
    EXPECT_EQ(open->profitL()->text(), "+$0.00");
    PXMLatestMarketDTO own = other;
    own.s = "EURUSD";
    own.a = "1.1003";
    // The BUY is valued at the bid: 0.0001 * 20000 = 2.00. The ask of 1.1003 would have given
    // 6.00.
    own.b = "1.1001";
    open->socket_onReceivedLatestQuotation(own);
    EXPECT_EQ(open->profitL()->text(), "+$2.00");
    // A figure that grows gets the room it needs.
    own.b = "1.2";
    open->socket_onReceivedLatestQuotation(own);
    open->layoutIfNeeded();
    EXPECT_EQ(open->profitL()->text(), "+$2,000.00");
    EXPECT_GE(open->profitL()->frame().size.width,
              open->profitL()->sizeThatFits(ui::Size{375, 22}).width);

    const auto closed = row(followRecord({{"alreadyCloseAll", true}, {"totalCloseProfit", "4"}}));
    // The same quote that brought the open order to 2,000.00 must leave the closed profit alone.
    closed->socket_onReceivedLatestQuotation(own);
    EXPECT_EQ(closed->profitL()->text(), "+$4.00");
}

// The follow button is offered on another trader's order, also signed
// out, but never on one's own, on an order already copied, or before
// copying can open.
TEST_F(FollowFeedViewsTest, TheFollowButtonShowsOnlyWhereCopyingCanStart) {
    // The record belongs to user M-1, so the signed-in id alone decides between one's own order
    // and another trader's. Each call to row builds and fills a new cell after the user was
    // changed.
    const auto record = followRecord(Json::object());
    EXPECT_FALSE(row(record)->followB()->isHidden()) << "signed out";
    EXPECT_TRUE(row(record, false)->followB()->isHidden()) << "no follow action";
    auto me = std::make_shared<PXMUserDTO>();
    me->userId = "M-1";
    PXMUserManagerTestAccess::setUser(me);
    EXPECT_TRUE(row(record)->followB()->isHidden()) << "one's own order";
    me = std::make_shared<PXMUserDTO>();
    me->userId = "U-9";
    PXMUserManagerTestAccess::setUser(me);
    EXPECT_FALSE(row(record)->followB()->isHidden());
    const auto followed = row(record);
    // The flag is set after the model, so the row has to update its button at once and not only
    // when it is filled.
    followed->setIsFollowed(true);
    EXPECT_TRUE(followed->followB()->isHidden());
}

TEST_F(FollowFeedViewsTest, TheStripReportsSortKeysAndAnOptionTappedAgainSortsByTime) {
    const auto strip = PXMMasterFollowTableViewHD::create();
    std::vector<std::string> keys;
    int categoryTaps = 0;
    strip->setBlock([&keys](const std::string& key) { keys.push_back(key); });
    strip->setCatBlock([&categoryTaps](const PXMMasterFilterDTO&) { ++categoryTaps; });
    // Collects the names of all selected chips in strip order, so a chip that wrongly stays
    // selected shows up too.
    const auto selected = [&strip] {
        std::vector<std::string> names;
        for (const auto& chip : strip->dataSource()) {
            if (chip->selected) names.push_back(chip->name);
        }
        return names;
    };
    EXPECT_EQ(selected(), std::vector<std::string>{"Recommended"});
    const auto tap = [&strip](int item) { strip->didSelectItemAtIndexPath(*strip->collection(), ui::IndexPath::forItem(item, 0)); };
    tap(3);
    EXPECT_EQ(selected(), std::vector<std::string>{"Profit"});
    // The second tap on the same chip clears it and reports TIME, so the list falls back to
    // sorting by time with no chip selected.
    tap(3);
    EXPECT_TRUE(selected().empty());
    tap(4);
    // The category chip is selected alongside the sort chip and leaves it alone. It answers
    // through its own block, so the keys gain nothing from this tap.
    tap(0);
    EXPECT_EQ(keys, (std::vector<std::string>{"PROFIT", "TIME", "PEOPLE"})) << "the category chip reports no key";
    EXPECT_EQ(categoryTaps, 1);
    EXPECT_EQ(selected(), (std::vector<std::string>{"Instruments", "Copiers"}));
    // The argument is not the chip's place in the strip: item 3 reported PROFIT above, while 3
    // here gives SCORE.
    EXPECT_EQ(PXMMasterFollowTableViewHD::filterType(3), "SCORE");
    EXPECT_EQ(PXMMasterFollowTableViewHD::filterType(7), "");
}

TEST_F(FollowFeedViewsTest, ThePanelOffersAllThenEveryCategoryAndSelectsOneChip) {
    auto forex = std::make_shared<PXMCategorySymbolDTO>();
    forex->categoryCode = "FOREX";
    forex->categoryName = "Forex";
    auto metals = std::make_shared<PXMCategorySymbolDTO>();
    metals->categoryCode = "METAL";
    metals->categoryName = "Metals";
    const auto panel = PXMMasterFollowFilterVW::create();
    panel->setModels(PXMMasterCategoryFilterDTO::modelsWithCategories({forex, metals}));
    // One entry for all categories comes before the two given, which makes three; an empty list
    // still yields that one entry.
    ASSERT_EQ(panel->models().size(), 3u);
    EXPECT_TRUE(panel->models()[0]->isAll && panel->models()[0]->selected);
    EXPECT_EQ(panel->models()[0]->model->categoryName, "All");
    std::vector<std::string> chosen;
    panel->setBlock([&chosen](const PXMMasterCategoryFilterDTO& item) {
        chosen.push_back(item.model->categoryCode.value_or("all"));
    });
    panel->didSelectItemAtIndexPath(*panel->collection(), ui::IndexPath::forItem(2, 0));
    // Item 9 lies past the three chips. It must neither call the block nor disturb the selection
    // made just before.
    panel->didSelectItemAtIndexPath(*panel->collection(), ui::IndexPath::forItem(9, 0));
    EXPECT_EQ(chosen, std::vector<std::string>{"METAL"}) << "a place without a chip reports nothing";
    EXPECT_FALSE(panel->models()[0]->selected);
    EXPECT_TRUE(panel->models()[2]->selected);
    EXPECT_EQ(PXMMasterCategoryFilterDTO::modelsWithCategories({}).size(), 1u);
    // Four cells take 4 * 74.5 = 298 of the 375 points, which leaves 77 for the margins and gaps.
    EXPECT_DOUBLE_EQ(PXMMasterFilterViewCL::collectionViewCellItemSize().width, 74.5) << "four to a row at 375";
}

}  // namespace
