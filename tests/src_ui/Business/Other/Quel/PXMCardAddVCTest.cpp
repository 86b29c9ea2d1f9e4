/*
 * Shows the add-card screen on a navigation stack and measures its table's first header, checking
 * that both labels have the height their text needs and that the first row starts below them.
 */
#include "Business/Base/PXMNAVC.h"
#include "Business/Other/Quel/VC/Card/PXMCardAddVC.h"
#include "Info/BundleEx.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PXMCardAddVCTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // The texts set the header's height, so the language is fixed before the form is built.
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // The language is set through a static call and would outlive this fixture, so the
        // override is dropped here.
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
};

// The form's header, the title and the hint over the card's fields, is as
// tall as the two texts: both show whole above the first field.
TEST_F(PXMCardAddVCTest, TheHeaderShowsTheTitleAndTheHintWhole) {
    auto navigation = std::make_shared<PXMNAVC>();
    auto form = std::make_shared<PXMCardAddVC>();
    // A plain controller lies underneath, so the form appears as a pushed screen.
    navigation->setViewControllers({std::make_shared<ui::ViewController>(), form}, false);
    window->setRootViewController(navigation);
    advance(1000);

    ui::TableView& table = *form->tableView();
    const auto header = table.headerViewForSection(0);
    ASSERT_NE(header, nullptr);
    EXPECT_GT(table.rectForHeaderInSection(0).height(), 0);
    EXPECT_DOUBLE_EQ(header->frame().height(), table.rectForHeaderInSection(0).height());
    ASSERT_EQ(header->subviews().size(), 2u);
    for (const auto& view : header->subviews()) {
        // The cast is unchecked and holds only while both header subviews are labels.
        const auto& label = static_cast<const ui::Label&>(*view);
        SCOPED_TRACE(label.text());
        EXPECT_FALSE(label.text().empty());
        // Asks for the height the text needs at the label's actual width; a smaller frame would
        // cut off lines.
        EXPECT_NEAR(label.frame().height(), label.sizeThatFits({label.frame().width(), 0}).height, 1e-6)
            << "every line of the text";
        EXPECT_LE(label.frame().maxY(), header->bounds().maxY());
        EXPECT_GT(label.frame().width(), 0);
    }
    EXPECT_GE(table.rectForRowAtIndexPath({0, 0}).y(), table.rectForHeaderInSection(0).maxY());
}

}  // namespace
