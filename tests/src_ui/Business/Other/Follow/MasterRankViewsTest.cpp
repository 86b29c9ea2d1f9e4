#include "../../../KeyWindowTest.h"
#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankDateHeaderView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderItemView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankTVCL.h"
#include "Info/BundleEx.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

std::shared_ptr<PXMMasterRankDTO> rankingOf(int count) {
    Json list = Json::array();
    for (int index = 0; index < count; ++index) {
        list.push_back({{"userId", "M-" + std::to_string(index + 1)},
                        {"nickname", "Master " + std::to_string(index + 1)},
                        {"profitPercent", index == 0 ? Json("12.50") : Json(-3.2)}});
    }
    return std::make_shared<PXMMasterRankDTO>(
        *PXMBaseDTO::modelWithJSON<PXMMasterRankDTO>(Json{{"startTime", 0}, {"endTime", 0}, {"rankingList", list}}));
}

class MasterRankViewsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
};

// Only a change of period tells the owner, once.
TEST_F(MasterRankViewsTest, TheWeekMonthSwitchReportsOnlyAChange) {
    auto strip = PXMMasterRankDateHeaderView::create();
    window->view()->addSubview(strip);
    std::vector<bool> told;
    strip->setBlock([&told](bool isMonth) { told.push_back(isMonth); });
    EXPECT_TRUE(strip->weekButton()->isSelected());
    EXPECT_EQ(strip->weekButton()->currentTitle(), "Weekly");
    EXPECT_TRUE(driver->tap(*strip->weekButton()));
    EXPECT_TRUE(told.empty()) << "the week is already shown";
    EXPECT_TRUE(driver->tap(*strip->monthButton()));
    EXPECT_TRUE(driver->tap(*strip->monthButton()));
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_TRUE(strip->isMonth());
    EXPECT_FALSE(strip->weekButton()->isSelected());
    strip->setIsMonth(true);
    strip->setIsMonth(false);
    strip->setIsMonth(false);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    strip->setTime("05/06 - 05/12");
    EXPECT_EQ(strip->dateLabel()->text(), "05/06 - 05/12");
    strip->setTime(std::nullopt);
    EXPECT_EQ(strip->dateLabel()->text(), "");
    EXPECT_EQ(strip->frame().width(), 375);
}

TEST_F(MasterRankViewsTest, PodiumCardsTakeTheirPlacesSizesAndColours) {
    struct Case {
        int rank;
        double width;
        double height;
        double avatar;
        const char* start;
    };
    for (const Case& c : {Case{1, 120, 185, 62, "FFD562"}, Case{2, 97.5, 160, 40, "BBC7D5"},
                          Case{3, 97.5, 160, 40, "C59269"}}) {
        const auto card = PXMMasterRankHeaderItemView::initWithRank(c.rank);
        EXPECT_DOUBLE_EQ(card->frame().width(), c.width) << c.rank;
        EXPECT_DOUBLE_EQ(card->frame().height(), c.height);
        EXPECT_DOUBLE_EQ(card->avatarWidth(), c.avatar);
        EXPECT_EQ(card->startColor(), ui::Color::fromHex(c.start));
        EXPECT_EQ(card->profitTextLabel()->text(), "Profit");
        EXPECT_EQ(card->nickNameLabel()->text(), "") << "empty until an entry comes";
    }
    for (const int bare : {0, 4}) {
        const auto card = PXMMasterRankHeaderItemView::initWithRank(bare);
        EXPECT_TRUE(card->subviews().empty());
        EXPECT_EQ(card->frame().width(), 0);
        EXPECT_FALSE(card->startColor());
        EXPECT_FALSE(card->profitFont());
    }
}

// Place 1 in the middle, 2 at x 20, 3 ending at x 355, all on the header's
// foot; a ranking of one fills place 1 only, and only place 1 opens anything.
TEST_F(MasterRankViewsTest, ThePodiumHeaderStandsThePlacesOnOneBaseline) {
    auto header = PXMMasterRankHeaderView::create();
    window->view()->addSubview(header);
    EXPECT_EQ(header->frame().height(), 50 + 185 + 12);
    EXPECT_DOUBLE_EQ(header->view1()->frame().midX(), 187.5);
    EXPECT_DOUBLE_EQ(header->view2()->frame().x(), 20);
    EXPECT_DOUBLE_EQ(header->view3()->frame().maxX(), 355);
    for (const auto& item : {header->view1(), header->view2(), header->view3()}) {
        EXPECT_DOUBLE_EQ(item->frame().maxY(), header->frame().height());
    }
    header->setModel(rankingOf(3));
    EXPECT_EQ(header->view1()->nickNameLabel()->text(), "Master 1");
    EXPECT_EQ(header->view1()->profitLabel()->text(), "12.5%");
    EXPECT_EQ(header->view3()->profitLabel()->text(), "-3.2%");
    header->setModel(rankingOf(1));
    EXPECT_EQ(header->view1()->nickNameLabel()->text(), "Master 1");
    EXPECT_EQ(header->view2()->nickNameLabel()->text(), "Master 2") << "an empty place keeps what it showed";
    EXPECT_EQ(header->dateHeader()->dateLabel()->text(), header->model()->timeString());

    std::vector<bool> told;
    header->setBlock([&told](bool isMonth) { told.push_back(isMonth); });
    EXPECT_TRUE(driver->tap(*header->dateHeader()->monthButton()));
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(header->masterType(), "MONTH");

    ui::Application::shared().setInterfaceOrientation(ui::InterfaceOrientation::landscapeLeft);
    EXPECT_EQ(PXMMasterRankHeaderView::create()->frame().width(), 375) << "the portrait width in landscape";
}

TEST_F(MasterRankViewsTest, ARankingRowShowsPlaceDaysAndRate) {
    auto row = PXMBaseTVCL::create<PXMMasterRankTVCL>(ui::TableViewCellStyle::standard, "test");
    row->setFrame({0, 0, 375, PXMMasterRankTVCL::tableViewRowHeight()});
    window->view()->addSubview(row);
    auto ranking = rankingOf(4);
    auto entry = std::make_shared<PXMMasterRankInfoDTO>(ranking->rankingModelList()[3]);
    row->setModel(entry);
    row->layoutIfNeeded();
    EXPECT_EQ(row->rankL()->text(), "04");
    EXPECT_EQ(row->nickNameL()->text(), "Master 4");
    EXPECT_EQ(row->daysL()->text(), "Master for 0 days") << "no days: 0";
    EXPECT_EQ(row->rateL()->text(), "-3.2%");
    EXPECT_NEAR(row->rateL()->frame().maxX(), 360, 0.01);
    EXPECT_DOUBLE_EQ(row->avatar()->frame().x(), 42);
    row->setModel(nullptr);
    EXPECT_EQ(row->rankL()->text(), "04") << "nil keeps the texts";
}

}  // namespace
