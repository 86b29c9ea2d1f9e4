/*
 * Tests the parts of the masters' ranking: two switches between week and month, two podium headers
 * with their cards and badges, a bar with the period, and the table row for one master. rankingOf
 * supplies parsed rankings of a chosen length, which setModel hands to a header or bar, while the
 * row takes a single entry. Places without an entry and null models leave the shown texts as they
 * were. Taps go through the driver, so the views are added to the window first. The expected
 * frames belong to a width of 375, which both podium headers keep in landscape.
 */
#include "../../../KeyWindowTest.h"
#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"
#include "Business/Other/Follow/VW/Rank/PXMGeniusRankHeaderDateView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankDateHeaderView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderAvatarVW.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderInfoVW.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderVW.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderItemView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankTVCL.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankTopHeaderVW.h"
#include "ui/view/Layer.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The first entry has its rate as the text "12.50", the others as the number -3.2, so both JSON
// forms get parsed. No entry carries a place or a number of days, so what a view shows for these
// can't come from the JSON.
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

// Titles such as "Weekly" are compared word for word, so English is set for the test and cleared
// again before the window fixture is torn down.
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
    // Three taps, on week, month and month, give one report: the first asks for the period already
    // shown and the third repeats the second.
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_TRUE(strip->isMonth());
    EXPECT_FALSE(strip->weekButton()->isSelected());
    // Setting the period from code reports just as a tap does. True is no change after the taps,
    // the first false is one and the second isn't, so a single false joins the list.
    strip->setIsMonth(true);
    strip->setIsMonth(false);
    strip->setIsMonth(false);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    strip->setTime("05/06 - 05/12");
    EXPECT_EQ(strip->dateLabel()->text(), "05/06 - 05/12");
    // Having no time empties the label instead of leaving the former period in it.
    strip->setTime(std::nullopt);
    EXPECT_EQ(strip->dateLabel()->text(), "");
    EXPECT_EQ(strip->frame().width(), 375);
}

// The standalone bar tells every tap, the second one on a period too.
TEST_F(MasterRankViewsTest, TheTopPeriodBarSelectsTheTappedPeriodAndTellsEveryTap) {
    auto bar = PXMMasterRankTopHeaderVW::create();
    window->view()->addSubview(bar);
    const auto& theme = PXMThemeManager::sharedManager();
    EXPECT_EQ(bar->frame(), (ui::Rect{0, 0, 375, 42}));
    const auto& week = bar->weekButton();
    const auto& month = bar->monthButton();
    EXPECT_EQ(week->currentTitle(), "Week");
    EXPECT_EQ(month->currentTitle(), "Month");
    EXPECT_TRUE(week->isSelected());
    EXPECT_FALSE(month->isSelected());
    EXPECT_EQ(week->currentTitleColor(), theme.mainColor);
    EXPECT_EQ(month->currentTitleColor(), theme.subtitleColor);
    // 20 from the left, 15 between, each 24 high and centred, its title whole.
    EXPECT_DOUBLE_EQ(week->frame().x(), 20);
    EXPECT_DOUBLE_EQ(month->frame().x(), week->frame().maxX() + 15);
    // A height of 24 centred in the bar's 42 puts the middle at 21, and a radius of 12, half the
    // height, rounds the ends fully. The width is the title's own plus 30, so a longer week title
    // also pushes the month button to the right.
    for (const auto& button : {week, month}) {
        EXPECT_DOUBLE_EQ(button->frame().height(), 24);
        EXPECT_DOUBLE_EQ(button->frame().midY(), 21);
        EXPECT_DOUBLE_EQ(button->frame().width(), button->titleLabel()->sizeThatFits({0, 0}).width + 30);
        EXPECT_DOUBLE_EQ(button->layer()->cornerRadius(), 12);
    }

    std::vector<bool> told;
    bar->setBlock([&told](bool isMonth) { told.push_back(isMonth); });
    EXPECT_TRUE(driver->tap(*month));
    EXPECT_TRUE(month->isSelected());
    EXPECT_FALSE(week->isSelected());
    EXPECT_EQ(month->currentTitleColor(), theme.mainColor);
    advance(1000);
    EXPECT_TRUE(driver->tap(*month));
    advance(1000);
    EXPECT_TRUE(driver->tap(*week));
    // The repeated tap on the month gives a second true, where PXMMasterRankDateHeaderView would
    // stay silent. An owner that loads data in this block has to expect repeats.
    EXPECT_EQ(told, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(week->isSelected());
    EXPECT_FALSE(month->isSelected());
}

TEST_F(MasterRankViewsTest, PodiumCardsTakeTheirPlacesSizesAndColours) {
    struct Case {
        int rank;
        double width;
        double height;
        double avatar;
        const char* start;
    };
    // The widths fill 375 together with 20 at either side and 10 between the cards: 20 + 97.5 + 10
    // + 120 + 10 + 97.5 + 20. Changing one of them changes the gaps in the podium header.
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
    // Ranks run from 1 to 3. The values just outside give a bare view without subviews, width,
    // colour or font, which is why colour and font are optional.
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
    // The tallest card sets the height, 247 in all. With the feet level there, place 1 starts at
    // 62 and the two cards of 160 at 87.
    EXPECT_EQ(header->frame().height(), 50 + 185 + 12);
    EXPECT_DOUBLE_EQ(header->view1()->frame().midX(), 187.5);
    EXPECT_DOUBLE_EQ(header->view2()->frame().x(), 20);
    EXPECT_DOUBLE_EQ(header->view3()->frame().maxX(), 355);
    for (const auto& item : {header->view1(), header->view2(), header->view3()}) {
        EXPECT_DOUBLE_EQ(item->frame().maxY(), header->frame().height());
    }
    // Three entries come first, so that the ranking of one that follows finds texts to keep in
    // places 2 and 3.
    header->setModel(rankingOf(3));
    EXPECT_EQ(header->view1()->nickNameLabel()->text(), "Master 1");
    // The text "12.50" loses its trailing zero, so it has been read as a number and written anew.
    EXPECT_EQ(header->view1()->profitLabel()->text(), "12.5%");
    EXPECT_EQ(header->view3()->profitLabel()->text(), "-3.2%");
    header->setModel(rankingOf(1));
    EXPECT_EQ(header->view1()->nickNameLabel()->text(), "Master 1");
    EXPECT_EQ(header->view2()->nickNameLabel()->text(), "Master 2") << "an empty place keeps what it showed";
    EXPECT_EQ(header->dateHeader()->dateLabel()->text(), header->model()->timeString());

    std::vector<bool> told;
    header->setBlock([&told](bool isMonth) { told.push_back(isMonth); });
    // The tap lands on the strip inside the header and has to travel on to the header's own block;
    // the header's type changes along with it.
    EXPECT_TRUE(driver->tap(*header->dateHeader()->monthButton()));
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(header->masterType(), "MONTH");

    // Turned after the portrait checks are done. A new header is made because it is the width at
    // creation that must not follow the turned screen.
    ui::Application::shared().setInterfaceOrientation(ui::InterfaceOrientation::landscapeLeft);
    EXPECT_EQ(PXMMasterRankHeaderView::create()->frame().width(), 375) << "the portrait width in landscape";
}

// Index 0 is the large gold badge; any other index takes the second place's
// sizes, every index past 1 the third place's colours, the badge index + 1.
TEST_F(MasterRankViewsTest, AvatarBadgesTakeTheirIndexSizesColoursAndImages) {
    struct Case {
        // Counts from 0, while PXMMasterRankHeaderItemView counts from 1: index 0 here is rank 1
        // there. Mixing them up shifts the podium by one place.
        int index;
        ui::Size view;
        double crownHeight;
        const char* border;
        const char* crown;
        const char* number;
    };
    for (const Case& c : {Case{0, {56, 72}, 14.5, "4688FF", "icon_crown_gold", "icon_rank_1"},
                          Case{1, {47, 60}, 12, "F79C2B", "icon_crown_sliver", "icon_rank_2"},
                          Case{2, {47, 60}, 12, "199BC0", "icon_crown_copper", "icon_rank_3"},
                          Case{5, {47, 60}, 12, "199BC0", "icon_crown_copper", "icon_rank_6"}}) {
        const auto badge = PXMMasterRankHeaderAvatarVW::viewWithRank(c.index);
        EXPECT_EQ(badge->frame().size, c.view) << c.index;
        EXPECT_EQ(badge->crown()->frame().height(), c.crownHeight);
        EXPECT_EQ(badge->avatar()->frame().width(), c.view.width) << "as wide as the badge";
        // The offsets are subtracted, so they work as overlaps: the photo reaches up into the
        // crown, and the number reaches up over the photo's foot.
        EXPECT_DOUBLE_EQ(badge->avatar()->frame().y(), c.crownHeight - badge->getTopOffset());
        EXPECT_DOUBLE_EQ(badge->rankNumber()->frame().y(), badge->avatar()->frame().maxY() - badge->getBottomOffset());
        EXPECT_EQ(badge->getBorderColor(), ui::Color::fromHex(c.border));
        EXPECT_EQ(badge->getCrownImageName(), c.crown);
        EXPECT_EQ(badge->getRankNumberImageName(), c.number);
    }
}

// At W 375 the middle step is 135 wide, the side places stand 120 either
// side of the centre on the panel's top, and each name box hangs 6 below
// its photo; "--" until a ranking comes. Place 1 opens, an empty place not.
TEST_F(MasterRankViewsTest, TheOlderPodiumDrawsItsStageAndOpensOnlyFilledPlaces) {
    auto header = PXMMasterRankHeaderVW::create();
    window->view()->addSubview(header);
    EXPECT_EQ(header->frame(), (ui::Rect{0, 0, 375, 224}));
    // The panel starts 38 down and ends at the header's foot, 38 + 186 = 224. The step in it is
    // centred, (375 - 135) / 2 = 120, and reaches the panel's foot at 50 + 136 = 186.
    EXPECT_EQ(header->container()->frame(), (ui::Rect{0, 38, 375, 186}));
    EXPECT_EQ(header->step()->frame(), (ui::Rect{120, 50, 135, 136}));
    EXPECT_DOUBLE_EQ(header->goldView()->frame().midX(), 187.5);
    // The gold badge is centred on the top edge of the step, at 50. The side places follow from
    // the centre line: 187.5 - 120 = 67.5 and 187.5 + 120 = 307.5.
    EXPECT_DOUBLE_EQ(header->goldView()->frame().midY(), 50);
    EXPECT_DOUBLE_EQ(header->sliverView()->frame().midX(), 67.5);
    EXPECT_DOUBLE_EQ(header->copperView()->frame().midX(), 307.5);
    EXPECT_DOUBLE_EQ(header->copperView()->frame().midY(), PXMMasterRankHeaderVW::whiteViewY());
    for (const auto& [badge, info] : {std::pair{header->goldView(), header->goldInfoView()},
                                      std::pair{header->sliverView(), header->sliverInfoView()},
                                      std::pair{header->copperView(), header->copperInfoView()}}) {
        // The frames are compared as they stand, so a badge and its info box have to be placed in
        // the same parent view.
        EXPECT_DOUBLE_EQ(info->frame().y(), badge->frame().maxY() + 6);
        EXPECT_DOUBLE_EQ(info->frame().midX(), badge->frame().midX());
        EXPECT_DOUBLE_EQ(info->frame().width(), 94);
        EXPECT_EQ(info->nickNameL()->text(), "--");
        EXPECT_EQ(info->rateL()->text(), "--");
    }
    EXPECT_EQ(header->descL()->text(), "Profit");

    header->setModel(rankingOf(1));
    EXPECT_EQ(header->goldInfoView()->nickNameL()->text(), "Master 1");
    EXPECT_EQ(header->goldInfoView()->rateL()->text(), "12.5%");
    EXPECT_EQ(header->sliverInfoView()->nickNameL()->text(), "--") << "an empty place keeps what it showed";
    // Checked before the null model is set, because the header stores that null and model() could
    // then no longer be dereferenced.
    EXPECT_EQ(header->timeL()->text(), header->model()->timeString());
    header->setModel(nullptr);
    EXPECT_EQ(header->goldInfoView()->nickNameL()->text(), "Master 1") << "nil is only stored";

    ui::Application::shared().setInterfaceOrientation(ui::InterfaceOrientation::landscapeLeft);
    EXPECT_EQ(PXMMasterRankHeaderVW::create()->frame().width(), 375) << "the portrait width in landscape";
}

// The stage's gradient starts light blue, and each bevel beside the middle
// step is drawn only as its triangle: full width at the top, none at the foot.
TEST_F(MasterRankViewsTest, TheOlderPodiumsStageDrawsItsGradientAndBevels) {
    auto header = PXMMasterRankHeaderVW::create();
    window->view()->addSubview(header);
    // Taken at scale 1, so that positions in the header are pixel positions in the picture.
    const auto picture = ui::Renderer::snapshot(*header, 1);
    ASSERT_TRUE(picture);
    const auto& theme = PXMThemeManager::sharedManager();
    // Allows 0.02 per channel, about five steps of 255, for the gradient and blending. A pixel
    // without a colour counts as no match.
    const auto near = [](const std::optional<ui::Color>& actual, const ui::Color& expected) {
        return actual && std::abs(actual->red - expected.red) < 0.02 && std::abs(actual->green - expected.green) < 0.02 &&
               std::abs(actual->blue - expected.blue) < 0.02;
    };
    EXPECT_TRUE(near(picture->colorAtPixel(2, 38), *ui::Color::fromHex("DFE7FF")));
    // The panel's offset of 38 is added to positions inside it. One pixel below the bevels' top at
    // 70 gives 109, and two above the foot at 186 gives 222, which keeps off the edge rows.
    const int bevelTop = 38 + 70 + 1;
    const int bevelFoot = 38 + 186 - 2;
    // The step covers x 120 to 255, so 118 and 256 lie just outside it, where the bevels have
    // their full width. At the foot the triangles have narrowed towards the step, and 116 and 258
    // already show the plain background.
    EXPECT_TRUE(near(picture->colorAtPixel(118, bevelTop), theme.darkBackgroundColor)) << "left bevel, top";
    EXPECT_TRUE(near(picture->colorAtPixel(256, bevelTop), theme.darkBackgroundColor)) << "right bevel, top";
    EXPECT_TRUE(near(picture->colorAtPixel(116, bevelFoot), theme.backgroundColor)) << "left bevel, foot";
    EXPECT_TRUE(near(picture->colorAtPixel(258, bevelFoot), theme.backgroundColor)) << "right bevel, foot";
}

TEST_F(MasterRankViewsTest, ThePodiumPiecesRunTheirBlockOnATapAndNothingWithout) {
    auto badge = PXMMasterRankHeaderAvatarVW::viewWithRank(0);
    auto info = PXMMasterRankHeaderInfoVW::create();
    // Moved so that it stays clear of the badge, which is 56 by 72, and can't take the tap meant
    // for it.
    info->setFrame({100, 100, info->frame().width(), info->frame().height()});
    window->view()->addSubview(badge);
    window->view()->addSubview(info);
    // No block is set yet, so this tap has nothing to run, and the total below shows that it isn't
    // made up for later.
    EXPECT_TRUE(driver->tap(*badge));
    int taps = 0;
    // The badge adds 1 and the info box 10, so a total of 11 proves one call of each; an extra
    // call would give 12 or 21.
    badge->setBlock([&taps] { ++taps; });
    info->setBlock([&taps] { taps += 10; });
    EXPECT_TRUE(driver->tap(*badge));
    EXPECT_TRUE(driver->tap(*info));
    advance(1'000);
    EXPECT_EQ(taps, 11);
}

TEST_F(MasterRankViewsTest, TheTitleBarShowsThePeriodOverAHairline) {
    auto bar = PXMGeniusRankHeaderDateView::create();
    window->view()->addSubview(bar);
    EXPECT_EQ(bar->frame(), (ui::Rect{0, 0, 375, 38}));
    EXPECT_EQ(bar->timeL()->text(), "");
    EXPECT_EQ(bar->descL()->text(), "Profit");
    EXPECT_EQ(bar->descL()->textAlignment(), ui::TextAlignment::right);
    // Held in a variable because the expected period is read from it again after the bar has been
    // given a null model.
    auto ranking = rankingOf(2);
    bar->setModel(ranking);
    EXPECT_EQ(bar->timeL()->text(), ranking->timeString());
    bar->setModel(nullptr);
    EXPECT_EQ(bar->timeL()->text(), ranking->timeString());
}

TEST_F(MasterRankViewsTest, ARankingRowShowsPlaceDaysAndRate) {
    auto row = PXMBaseTVCL::create<PXMMasterRankTVCL>(ui::TableViewCellStyle::standard, "test");
    row->setFrame({0, 0, 375, PXMMasterRankTVCL::tableViewRowHeight()});
    window->view()->addSubview(row);
    auto ranking = rankingOf(4);
    // Index 3 is the fourth entry. The JSON names no place, so the entry must already have it from
    // the list when it is copied out, as the row sees nothing but this copy.
    auto entry = std::make_shared<PXMMasterRankInfoDTO>(ranking->rankingModelList()[3]);
    row->setModel(entry);
    // Has to run before the frames are read: the rate then ends 15 from the right edge, at 375 -
    // 15 = 360.
    row->layoutIfNeeded();
    // Places below 10 are padded to two digits, which keeps the numbers equally long down the
    // table.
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
