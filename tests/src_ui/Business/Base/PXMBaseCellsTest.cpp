/*
 * Checks how rows, card cells and section headers come out of registration, and the look they have
 * by then. Registering and dequeuing meet in the class's own name, which is the reuse identifier.
 * The small classes here log or count their set-up hooks, so that a missed, repeated or misplaced
 * call shows up. Colours are compared with the shared theme manager and not with fixed values, so
 * the checks follow the theme.
 */
#include "Business/Base/PXMBaseShadowTableViewCell.h"
#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Base/PXMBaseTableViewHFVW.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Cells of the application's own, named as list screens name theirs.
class PXMQuoteRowTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    void pxm_initUI() override {
        // The base set-up runs first, so the subclass adds its views to a cell that is already
        // prepared.
        PXMBaseTVCL::pxm_initUI();
        calls.push_back("initUI");
        title = std::make_shared<ui::View>();
        contentView()->addSubview(title);
    }
    // The logged text depends on whether the title view exists, so a layout hook that ran before
    // the set-up hook would leave a different entry.
    void pxm_layoutUI() override { calls.push_back(title ? "layoutUI after initUI" : "layoutUI without views"); }

    std::vector<std::string> calls;
    std::shared_ptr<ui::View> title;
};

class PXMQuoteCardTVCL : public PXMBaseShadowTableViewCell {
public:
    using PXMBaseShadowTableViewCell::PXMBaseShadowTableViewCell;
};

class PXMSectionHFVW : public PXMBaseTableViewHFVW {
public:
    using PXMBaseTableViewHFVW::PXMBaseTableViewHFVW;
    // Takes the place of the base set-up and only counts the calls.
    void p_setupViews() override { ++built; }
    int built = 0;
};

namespace {

class PXMBaseCellsTest : public KeyWindowTest {};

TEST_F(PXMBaseCellsTest, RegisteredCellIsBuiltOnceWithTheThemeBackgroundAndNoHighlight) {
    ui::TableView table(ui::Rect(0, 0, 375, 600), ui::TableViewStyle::plain);
    registeReuseCellWithClass<PXMQuoteRowTVCL>(table);

    const std::string identifier = PXMBaseTVCL::tableViewCellID<PXMQuoteRowTVCL>();
    EXPECT_EQ(identifier, "PXMQuoteRowTVCL");
    const auto cell = std::dynamic_pointer_cast<PXMQuoteRowTVCL>(table.dequeueReusableCellWithIdentifier(identifier));
    ASSERT_NE(cell, nullptr) << "the identifier is the class's own name";

    // The two entries prove both the order and that each hook ran just once for the dequeued cell.
    EXPECT_EQ(cell->calls, (std::vector<std::string>{"initUI", "layoutUI after initUI"}));
    const ui::Color& background = PXMThemeManager::sharedManager().backgroundColor;
    EXPECT_EQ(cell->backgroundColor(), background);
    EXPECT_EQ(cell->contentView()->backgroundColor(), background);
    EXPECT_EQ(cell->selectionStyle(), ui::TableViewCellSelectionStyle::none);
}

TEST_F(PXMBaseCellsTest, BaseCellsGiveTheStandardRowHeight) {
    EXPECT_DOUBLE_EQ(PXMBaseTVCL::tableViewRowHeight(), 44);
    EXPECT_DOUBLE_EQ(PXMBaseShadowTableViewCell::tableViewRowHeight(), 44) << "the card cell keeps the base height";
}

TEST_F(PXMBaseCellsTest, ShadowCellCardIsInsetAndCastsItsShadow) {
    const auto cell = PXMBaseTVCL::create<PXMQuoteCardTVCL>(ui::TableViewCellStyle::standard, "card");
    cell->setFrame(ui::Rect(0, 0, 375, 90));
    // The card's frame is known only after layout, so the cell joins the window and is laid out
    // before anything is measured.
    window->view()->addSubview(cell);
    window->view()->layoutIfNeeded();

    const auto& card = cell->bgView();
    ASSERT_NE(card, nullptr);
    // The card's bounds are converted to the cell's coordinates, so the check holds however deep
    // the card is nested. The insets are 15 at the sides and 5 above and below: 375 - 30 = 345 and
    // 90 - 10 = 80.
    expectRectNear(card->convertRectTo(card->bounds(), cell.get()), ui::Rect(15, 5, 345, 80));
    const ui::Layer& layer = *card->layer();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    EXPECT_DOUBLE_EQ(layer.cornerRadius(), 10);
    EXPECT_EQ(layer.shadowColor(), theme.darkBackgroundColor);
    EXPECT_DOUBLE_EQ(layer.shadowOpacity(), 1);
    EXPECT_DOUBLE_EQ(layer.shadowRadius(), 10);
    EXPECT_FALSE(card->clipsToBounds()) << "the shadow shows around the card";
    EXPECT_EQ(card->backgroundColor(), theme.backgroundColor);
}

TEST_F(PXMBaseCellsTest, HeaderFooterViewsAreBuiltThroughTheirRegistration) {
    ui::TableView table(ui::Rect(0, 0, 375, 600), ui::TableViewStyle::plain);
    registeReuseHeaderFooterWithClass<PXMSectionHFVW>(table);
    EXPECT_EQ(PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMSectionHFVW>(), "PXMSectionHFVW");
    // The class sets no height, so 10 is the inherited default.
    EXPECT_DOUBLE_EQ(PXMSectionHFVW::tableViewHeaderFooterViewHeight(), 10);

    const auto header = std::dynamic_pointer_cast<PXMSectionHFVW>(
        table.dequeueReusableHeaderFooterViewWithIdentifier("PXMSectionHFVW"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->built, 1);
}

}  // namespace
