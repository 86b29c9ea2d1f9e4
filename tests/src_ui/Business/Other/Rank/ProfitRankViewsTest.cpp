/*
 * Covers the profit ranking screens: table rows, the user's own bar, the header with its day list,
 * the master page, the rules text and the pop-up. Most tests fill a view with a small record and
 * read back its labels, colours and layers. Rules that need no view, such as the drop-down's
 * position, the row count and the rules text, are called directly with plain values. The language
 * is fixed to English for each test and released afterwards, since it is a setting shared by all
 * of them.
 */
#include "../../../KeyWindowTest.h"
#include "Business/Other/Rank/DTO/PXMProfitBecomeDTO.h"
#include "Business/Other/Rank/DTO/PXMProfitRankDTO.h"
#include "Business/Other/Rank/VC/PXMMasterProfitRankVC.h"
#include "Business/Other/Rank/VC/PXMMasterRankListVC.h"
#include "Business/Other/Rank/VC/PXMRankPagerVC.h"
#include "Business/Other/Rank/VW/PXMProfitBecomeAT.h"
#include "Business/Other/Rank/VW/PXMProfitRankCL.h"
#include "Business/Other/Rank/VW/PXMProfitRankCurrentVW.h"
#include "Business/Other/Rank/VW/PXMProfitRankDateVW.h"
#include "Business/Other/Rank/VW/PXMProfitRankHeaderVW.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"
#include "ui/text/TextAttachment.h"
#include "ui/view/GradientLayer.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Profit and reward are plain strings here; the views turn them into "$1,250.50" and "$5.00", so
// those texts prove the formatting as well as the binding.
PXMProfitRankListDTO rankEntry(const std::string& ranking) {
    return *PXMBaseDTO::modelWithJSON<PXMProfitRankListDTO>(
        Json{{"nickname", "Trader " + ranking}, {"ranking", ranking}, {"profit", "1250.5"}, {"reward", "5"}});
}

// Gives a fresh row each time. A test about reuse has to call this once and set two models on the
// same row.
std::shared_ptr<PXMProfitRankCL> makeRow() {
    auto row = PXMBaseTVCL::create<PXMProfitRankCL>(ui::TableViewCellStyle::standard, "row");
    row->setFrame({0, 0, 375, PXMProfitRankCL::tableViewRowHeight()});
    return row;
}

class ProfitRankViewsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    // Giving no language ends the fixed one, so that it doesn't leak into tests that run later in
    // the same process.
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
};

TEST_F(ProfitRankViewsTest, TheMedalTableStylesRanksOneToThreeAndTheRestShowTheirNumber) {
    const auto& theme = PXMThemeManager::sharedManager();
    // The pointers and the optional double as switches: a null image means a plain row, and only
    // then may textColor and gradientStart be empty, because the medal branch reads both without
    // asking.
    struct Case {
        const char* ranking;
        const char* image;  // nullptr: no medal
        const char* rankText;
        std::optional<ui::Color> textColor;  // nullopt: the plain colours
        const char* gradientStart;
    } cases[] = {
        {"1", "icon_profit_rank_1", "", ui::Color::fromHex("4F3700"), "FFD562"},
        {"2", "icon_profit_rank_2", "", ui::Color::fromHex("434E5B"), "BBC7D5"},
        {"3", "icon_profit_rank_3", "", ui::Color::fromHex("6E2B1C"), "C59269"},
        {"4", nullptr, "04", std::nullopt, nullptr},
        {"10", nullptr, "10", std::nullopt, nullptr},
        {"x", nullptr, "x", std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ranking);
        const auto row = makeRow();
        row->setModel(std::make_shared<const PXMProfitRankListDTO>(rankEntry(c.ranking)));
        row->layoutIfNeeded();
        // Medal and number exclude each other: exactly one of the two is visible in each row.
        EXPECT_EQ(row->rankImageView()->isHidden(), c.image == nullptr);
        EXPECT_EQ(row->rankLabel()->isHidden(), c.image != nullptr);
        if (c.image) {
            ASSERT_TRUE(row->rankImageView()->image());
            EXPECT_EQ(row->rankImageView()->image()->name(), c.image);
            ASSERT_TRUE(row->gradientLayer());
            // Only the first colour is compared, which is enough to tell the three medals apart.
            EXPECT_EQ(row->gradientLayer()->colors().front(), *ui::Color::fromHex(c.gradientStart));
            EXPECT_EQ(row->nickNameLabel()->textColor(), *c.textColor);
            EXPECT_EQ(row->bonusLabel()->textColor(), *c.textColor);
        } else {
            // A single digit is padded to two, so "4" reads "04"; "10" stays as it is, and a rank
            // that is no number, like "x", is shown unchanged.
            EXPECT_EQ(row->rankLabel()->text(), c.rankText);
            EXPECT_FALSE(row->gradientLayer());
            EXPECT_EQ(row->nickNameLabel()->textColor(), theme.lightTitleColor);
            EXPECT_EQ(row->profitLabel()->textColor(), ui::Color::white());
            EXPECT_EQ(row->bonusLabel()->textColor(), *ui::Color::fromHex("FCE699"));
        }
        EXPECT_EQ(row->profitLabel()->text(), "$1,250.50");
        EXPECT_EQ(row->bonusLabel()->text(), "$5.00");
        EXPECT_EQ(row->nickNameLabel()->text(), std::string("Trader ") + c.ranking);
    }
}

TEST_F(ProfitRankViewsTest, ARowReusedFromRankOneForRankSevenKeepsNothingOfTheMedal) {
    const auto row = makeRow();
    row->setModel(std::make_shared<const PXMProfitRankListDTO>(rankEntry("1")));
    // Holding the layer keeps it alive after the row lets go of it, so the comparison below can't
    // be fooled by a new layer at the same address.
    const auto medalLayer = row->gradientLayer();
    ASSERT_TRUE(medalLayer);
    row->setModel(std::make_shared<const PXMProfitRankListDTO>(rankEntry("7")));
    EXPECT_FALSE(row->gradientLayer());
    // An empty gradientLayer() is not enough: the row could forget the layer and still leave it
    // among the sublayers, where it would go on being drawn.
    for (const auto& layer : row->contentView()->layer()->sublayers()) {
        EXPECT_NE(layer, medalLayer) << "the medal's gradient stays behind the plain row";
    }
    EXPECT_TRUE(row->rankImageView()->isHidden());
    // The image has to go too and not just be hidden, or a later step that shows the view would
    // bring the old medal back.
    EXPECT_FALSE(row->rankImageView()->image());
    EXPECT_EQ(row->rankLabel()->text(), "07");
    EXPECT_EQ(row->nickNameLabel()->textColor(), PXMThemeManager::sharedManager().lightTitleColor);
    EXPECT_EQ(row->profitLabel()->textColor(), ui::Color::white());
}

TEST_F(ProfitRankViewsTest, TheOwnBarWithoutAnEntryShowsDashesAndNoRank) {
    const auto bar = PXMProfitRankCurrentVW::init();
    EXPECT_DOUBLE_EQ(bar->frame().width(), 375 - 30);
    // In both halves of the bar the title label holds the figure and the value label the caption
    // below or beside it, so the names read the wrong way round for this use.
    EXPECT_EQ(bar->profitView()->titleLabel()->text(), "--");
    EXPECT_EQ(bar->rankView()->titleLabel()->text(), "");
    EXPECT_EQ(bar->profitView()->valueLabel()->text(), BundleEx::localized("Profit_Value_Today"));
    EXPECT_EQ(bar->rankView()->valueLabel()->text(), BundleEx::localized("Ranking_Mine"));
    // A model given later replaces both placeholders in place; no new bar is needed.
    bar->setModel(std::make_shared<const PXMProfitRankListDTO>(rankEntry("27")));
    EXPECT_EQ(bar->profitView()->titleLabel()->text(), "$1,250.50");
    EXPECT_EQ(bar->rankView()->titleLabel()->text(), "27");
}

TEST_F(ProfitRankViewsTest, TheHeaderTogglesTheDropDownAndTheDayListShowsFiveRows) {
    const auto header = PXMProfitRankHeaderVW::initWithFrame({0, 0, 375, 30});
    std::vector<bool> told;
    header->setBlock([&told](bool open) { told.push_back(open); });
    PXMProfitTimeDTO day;
    day.daysAgo = 2;
    day.time = "12/18";
    header->setDaysAgo(day);
    EXPECT_EQ(header->timeButton()->currentTitle(), "12/18");
    // Each call flips the state and reports the new one, so two calls tell the block true and then
    // false.
    header->p_action();
    header->p_action();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    const auto list = PXMProfitRankDateVW::init();
    EXPECT_DOUBLE_EQ(list->frame().height(), 181);
    std::vector<PXMProfitTimeDTO> days;
    // Seven days are more than the five that fit, so the count of visible cells shows the limit.
    // Each day's daysAgo equals its index, which lets the chosen row be recognised below.
    for (int index = 0; index < 7; ++index) {
        PXMProfitTimeDTO each;
        each.daysAgo = index;
        each.time = "Day " + std::to_string(index);
        days.push_back(each);
    }
    window->view()->addSubview(list);
    list->setDatas(days);
    list->layoutIfNeeded();
    list->table()->layoutIfNeeded();
    EXPECT_EQ(list->table()->visibleCells().size(), 5u) << "the list does not scroll: five days show";
    std::optional<int64_t> chosen;
    list->setBlock([&chosen](const PXMProfitTimeDTO& each) { chosen = each.daysAgo; });
    // Row 3 of section 0 is chosen by calling the table's delegate method directly; the block must
    // hand over the day of that row and not the row number, though the two are equal here.
    list->didSelectRowAtIndexPath(*list->table(), {0, 3});
    EXPECT_EQ(chosen, 3);
}

TEST_F(ProfitRankViewsTest, TheCoverAndDayListHangBelowThePinnedHead) {
    // The top starts at 144 and moves up with the scrolling until it stops at 30: an offset of 50
    // gives 94, 114 gives 30, and 200 still gives 30.
    struct Case {
        double offset;
        double top;
    } cases[] = {{0, 114 + 30}, {114, 30}, {200, 30}, {50, 114 + 30 - 50}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PXMMasterProfitRankVC::dropDownTopForOffset(c.offset), c.top) << c.offset;
    }
    const auto page = std::make_shared<PXMMasterProfitRankVC>();
    page->view()->setFrame({0, 0, 375, 600});
    PXMProfitTimeDTO today;
    today.daysAgo = 0;
    today.time = "12/20";
    page->dateView()->setDatas({today});
    // Opens the drop-down the way the header does, so the page's own block has to show both the
    // cover and the list.
    page->header()->p_action();
    EXPECT_FALSE(page->cover()->isHidden());
    EXPECT_FALSE(page->dateView()->isHidden());
    for (const Case& c : cases) {
        page->tableView()->setContentOffset({0, c.offset});
        // Called by hand so that the check does not depend on the table reporting its new offset.
        // The last case goes back from 200 to 50, so the views have to come down again as well.
        page->scrollViewDidScroll(*page->tableView());
        EXPECT_DOUBLE_EQ(page->cover()->frame().y(), c.top) << c.offset;
        EXPECT_DOUBLE_EQ(page->dateView()->frame().y(), c.top) << c.offset;
    }
    PXMProfitTimeDTO day;
    day.daysAgo = 4;
    day.time = "12/16";
    // Choosing a day must close the drop-down and also reset the header's arrow; otherwise the
    // next tap on the header would start from the wrong state.
    page->chooseDay(day);
    EXPECT_TRUE(page->cover()->isHidden());
    EXPECT_FALSE(page->header()->arrowButton()->isSelected());
    EXPECT_EQ(page->daysAgo(), 4);
}

TEST_F(ProfitRankViewsTest, TheMasterRowsStartAfterThePodiumOnceThereAreThreeEntries) {
    // Below three entries they all become rows. From three on the first three are left out, so ten
    // entries give seven rows and row 0 is entry 3. With exactly three, entry 3 does not exist, so
    // the index is only good for rows within the row count.
    struct Case {
        std::size_t entries;
        std::size_t rows;
        std::size_t firstEntry;
    } cases[] = {{0, 0, 0}, {2, 2, 0}, {3, 0, 3}, {10, 7, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(PXMMasterRankListVC::rowCountForEntries(c.entries), c.rows) << c.entries;
        EXPECT_EQ(PXMMasterRankListVC::entryIndexForRow(0, c.entries), c.firstEntry) << c.entries;
    }
}

TEST_F(ProfitRankViewsTest, TheProfitRulesDrawTheirTableAsOneGridImage) {
    // Mixes good and odd sections. The "Table" heading itself is not written, a section without a
    // title gives only its content, an array under another title is left out while its heading
    // stays, and the bare string at the end is skipped.
    const Json rules = Json::array({
        {{"title", "How it works"}, {"content", "Ranked daily."}},
        {{"title", "Table"},
         {"content", Json::array({{{"ranking", "1-3"}, {"reward", "$100"}}, {{"ranking", "4-10"}}, "not a row"})}},
        {{"content", "No heading here."}},
        {{"title", "Heading only"}, {"content", Json::array({"x"})}},
        "not a section",
    });
    const auto text = PXMRankPagerVC::profitRulesText(rules, 345);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "How it works\n\nRanked daily.\n\n\uFFFC\n\nNo heading here.\n\nHeading only\n\n");
    // The string shows only that placeholder, so the image has to be looked up in the attributes
    // of the runs.
    std::vector<std::shared_ptr<const ui::TextAttachment>> attachments;
    for (const auto& run : text->runs()) {
        if (run.attributes.attachment) attachments.push_back(run.attributes.attachment);
    }
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_DOUBLE_EQ(attachments.front()->bounds.size.width, 345);
    // Of the three table entries the string is dropped, while the one without a reward still
    // counts, so the height is two rows of 50.
    EXPECT_DOUBLE_EQ(attachments.front()->bounds.size.height, 2 * 50) << "two rows of the grid";

    // Rules that are no array give no text at all, which a caller must tell apart from the empty
    // text in the third case.
    EXPECT_FALSE(PXMRankPagerVC::profitRulesText(Json::object({{"title", "Table"}}), 345));
    EXPECT_FALSE(PXMRankPagerVC::profitRulesText(Json("plain text"), 345));
    EXPECT_EQ(PXMRankPagerVC::profitRulesText(Json::array({{{"title", "Table"}, {"content", "x"}}}), 345)->string(), "")
        << "a table section without rows adds nothing";

    // The number between the two entries is skipped. Title and body both end in a blank line, so
    // the type does not change the plain string.
    const auto genius = PXMRankPagerVC::geniusRulesText(
        Json::array({{{"type", "title"}, {"text", "Ranking"}}, 7, {{"type", "body"}, {"text", "Weekly."}}}));
    ASSERT_TRUE(genius);
    EXPECT_EQ(genius->string(), "Ranking\n\nWeekly.\n\n");
    EXPECT_FALSE(PXMRankPagerVC::geniusRulesText(Json::object()));
}

TEST_F(ProfitRankViewsTest, TheProfitPopUpIs279WideOnA375PointScreen) {
    PXMProfitBecomeDTO model;
    model.inRankingList = true;
    model.ranking = "3";
    model.reward = "5";
    const auto popup = PXMProfitBecomeAT::viewWithModel(model);
    // The pop-up gives its width as a share of the screen's: 279 of 375 points is 0.744.
    EXPECT_DOUBLE_EQ(popup->widthAdaptePercent() * 375, 279);
}

}  // namespace
