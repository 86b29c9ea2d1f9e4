/*
 * Follows leverage choices through a single tile, the account's list row, the trade preferences
 * row of tiles and the picker alert. Choices are shared records whose current flag says which one
 * is highlighted, so the tests set or read that flag on the same objects they handed in. Views
 * report a choice through a callback, and the tests gather the reported proportions in a list. The
 * picker's closing order needs a real window, so that test uses the window fixture.
 */
#include "Business/User/Setting/DTO/PXMLeverageDTO.h"
#include "Business/User/Setting/VW/Leverage/PXMLeverageAlertVW.h"
#include "Business/User/Setting/VW/Leverage/PXMLeverageCVCL.h"
#include "Business/User/Setting/VW/Leverage/PXMTradePreferencesLeverageCL.h"
#include "Business/User/Setting/VW/PXMLeverageAdjustTVCL.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/window/Screen.h"

#include "core/RunLoop.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Builds a record with just the two fields the views under test are given here.
std::shared_ptr<PXMLeverageDTO> leverageChoice(const std::string& proportion, bool current) {
    auto record = std::make_shared<PXMLeverageDTO>();
    record->proportion = proportion;
    record->current = current;
    return record;
}

// The present choice shows brand colour and white text whatever the normal
// colours; a later normal colour shows at once on the other tiles.
TEST(PXMLeverageTilesTest, OnlyThePresentChoiceIsHighlighted) {
    const auto& theme = PXMThemeManager::sharedManager();
    PXMLeverageCVCL tile;
    EXPECT_EQ(tile.bgView()->backgroundColor(), ui::Color::fromRgbValue(0xDDDDDD));
    tile.setModel(leverageChoice("500", false));
    EXPECT_EQ(tile.titleL()->text(), "1: 500");
    // Set after the model, so this checks that a shown tile repaints without another setModel().
    tile.setNormalBackgroundColor(ui::Color::fromRgbValue(0xEEF1FA));
    tile.setNormalTextColor(ui::Color::fromRgbValue(0x9296B9));
    EXPECT_EQ(tile.bgView()->backgroundColor(), ui::Color::fromRgbValue(0xEEF1FA));
    EXPECT_EQ(tile.titleL()->textColor(), ui::Color::fromRgbValue(0x9296B9));
    tile.setModel(leverageChoice("100", true));
    // A third colour, used nowhere else here; if the setter repainted without looking at the
    // current flag, the tile would turn 0x123456 instead of the brand colour.
    tile.setNormalBackgroundColor(ui::Color::fromRgbValue(0x123456));
    EXPECT_EQ(tile.bgView()->backgroundColor(), theme.mainColor);
    EXPECT_EQ(tile.titleL()->textColor(), ui::Color::white());

    // The list row of the account's leverage screen is the one list cell of a choice.
    auto row = PXMBaseTVCL::create<PXMLeverageAdjustTVCL>(ui::TableViewCellStyle::standard, "row");
    row->setModel(leverageChoice("200", false));
    EXPECT_EQ(row->textL()->text(), "1: 200");
    // The same proportion is set twice with the flag flipped, so the mark must follow the flag on
    // a reused row in both states.
    EXPECT_TRUE(row->selectImageV()->isHidden());
    row->setModel(leverageChoice("200", true));
    EXPECT_FALSE(row->selectImageV()->isHidden());
}

// A tile that is not the present choice is handed on; the present one is not.
TEST(PXMLeverageTilesTest, OnlyAnotherChoiceIsHandedOn) {
    auto row = PXMBaseTVCL::create<PXMTradePreferencesLeverageCL>(ui::TableViewCellStyle::standard, "leverage");
    row->setDatasource({leverageChoice("50", false), leverageChoice("100", true), leverageChoice("200", false)});
    std::vector<std::string> handed;
    row->setLeverageChangeBlock([&handed](const std::shared_ptr<PXMLeverageDTO>& choice) {
        handed.push_back(choice->proportion.value_or(""));
    });
    // Item 1 is the present choice and item 7 lies past the three records, so neither is handed
    // on; items 2 and 0 give "200" and then "50", in tap order.
    for (const int item : {1, 2, 0, 7}) row->didSelectItemAtIndexPath(*row->collection(), ui::IndexPath::forItem(item, 0));
    EXPECT_EQ(handed, (std::vector<std::string>{"200", "50"}));
    // The row leaves the records alone; "200" was tapped, yet its flag stays false until the owner
    // sets a new list.
    EXPECT_FALSE(row->datasource()[2]->current) << "the highlight moves only with a reloaded list";
    EXPECT_EQ(row->numberOfItemsInSection(*row->collection(), 0), 3);
}

// The picker is as high as its text and its lines of two tiles; a tap moves
// the mark on the given records; Confirm hands the marked choice, or nothing.
TEST(PXMLeverageTilesTest, ThePickerMarksTheTappedChoiceAndHandsItOn) {
    BundleEx::setLanguage("en");
    // The width is measured against the shorter side of the screen, so the expected value holds in
    // either orientation.
    const double shorter = ui::Screen::main().shorterSide();
    const std::vector<std::shared_ptr<PXMLeverageDTO>> three{leverageChoice("50", false), leverageChoice("100", false),
                                                             leverageChoice("200", false)};
    std::vector<std::optional<std::string>> handed;
    const auto alert = PXMLeverageAlertVW::viewWithDatas(
        three, "1:100", [&handed](const std::optional<std::string>& proportion) { handed.push_back(proportion); });
    EXPECT_DOUBLE_EQ(alert->frame().width(), shorter - 76);
    // The height is made of the text, the tiles' 106 and a fixed 118.5, so taking the last two
    // away leaves the text, whose height depends on the language set above.
    const double textHeight = alert->frame().height() - 118.5 - 106;
    EXPECT_GT(textHeight, 30) << "two lines of text at least";
    // Three choices at two a line make two lines, the second half filled; both together are 106
    // high.
    EXPECT_DOUBLE_EQ(alert->collection()->frame().height(), 106);
    // The button ends exactly at the bottom edge, so the picker has no space left under it.
    EXPECT_DOUBLE_EQ(alert->confirmButton()->frame().maxY(), alert->frame().height());

    // Two taps in a row show that marking is exclusive: item 2 is marked, then item 1 takes the
    // mark and item 2 loses it, all on the caller's own records.
    alert->didSelectItemAtIndexPath(*alert->collection(), ui::IndexPath::forItem(2, 0));
    alert->didSelectItemAtIndexPath(*alert->collection(), ui::IndexPath::forItem(1, 0));
    EXPECT_FALSE(three[2]->current);
    EXPECT_TRUE(three[1]->current);
    BundleEx::setLanguage(std::nullopt);
}

// Adds nothing to the base fixture; it gives the test below a name of its own beside the tests
// that need no window.
class PXMLeverageAlertShownTest : public KeyWindowTest {};

// Confirm closes the picker and then hands the choice marked last, or
// nothing when none is marked.
TEST_F(PXMLeverageAlertShownTest, ConfirmHandsTheMarkedChoiceOrNothing) {
    window->setRootViewController(std::make_shared<ui::ViewController>());
    // The first round confirms with no record marked and the second with "50" marked; records and
    // picker are new in each round, so no mark carries over.
    for (const bool mark : {false, true}) {
        std::vector<std::shared_ptr<PXMLeverageDTO>> two{leverageChoice("50", false), leverageChoice("100", false)};
        std::vector<std::optional<std::string>> handed;
        const auto alert = PXMLeverageAlertVW::viewWithDatas(
            two, "", [&handed](const std::optional<std::string>& proportion) { handed.push_back(proportion); });
        if (mark) alert->didSelectItemAtIndexPath(*alert->collection(), ui::IndexPath::forItem(0, 0));
        alert->showAlertViewStyleOnParentController(window->rootViewController());
        advance(1000);
        core::RunLoop::main().drain();
        // Asserted because tapping Confirm on a picker that is not up would prove nothing.
        ASSERT_TRUE(alert->isPresented());
        window->layoutIfNeeded();
        EXPECT_TRUE(driver->tap(*alert->confirmButton()));
        // Checked before time moves on: the tap alone must not call back, as the callback waits
        // for the closing to finish.
        EXPECT_TRUE(handed.empty()) << "only once the picker has gone";
        advance(1000);
        core::RunLoop::main().drain();
        // Exactly one call, even when nothing is marked; then the callback still comes, carrying
        // an empty optional.
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed.front(), mark ? std::optional<std::string>("50") : std::nullopt);
    }
}

}  // namespace
