#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListPositionVW.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListPositionVWCL.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/VC/PXMPositionDetailVC.h"
#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/Base/PXMAlertVW.h"
#include "QuotationRowFixture.h"
#include "src_ui/Business/Base/PopupScreenFixture.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include "Util/CommonKit.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

namespace {

using Accounts = PXMMetaTraderACTManagerTestAccess;

std::shared_ptr<PXMMetaTraderPositionDTO> position(const std::string& symbol, const std::string& direction,
                                                   const std::string& profit, int64_t orderId) {
    auto p = std::make_shared<PXMMetaTraderPositionDTO>();
    p->symbol = symbol;
    p->direction = direction;
    p->profit = profit;
    p->volume = "0.01";
    p->orderId = orderId;
    return p;
}

class PXMSymbolListPositionVWTest : public QuotationRowFixture {
protected:
    void SetUp() override {
        QuotationRowFixture::SetUp();
        panel = PXMSymbolListPositionVW::create();
        panel->setFrame(ui::Rect(15, 0, 345, 25));
        window->view()->addSubview(panel);
    }
    void TearDown() override {
        Accounts::setPositions(std::nullopt);
        QuotationRowFixture::TearDown();
    }
    std::shared_ptr<PXMSymbolListPositionVW> panel;
};

TEST_F(PXMSymbolListPositionVWTest, CaptionAndDecimalSumOfTheSymbolsPositions) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* name;
        std::vector<std::string> profits;  // on GOLD; one more on OIL always
        const char* caption;
        const char* sum;
        ui::Color color;
    };
    const Case cases[] = {
        {"one", {"12.5"}, "Positions(1)", "$12.50", theme.increasePriceColor},
        {"to exactly zero", {"0.1", "0.2", "-0.3"}, "Positions(3)", "$0.00", theme.titleColor},
        {"an empty profit counts as 0", {"", "-1.25"}, "Positions(2)", "-$1.25", theme.decreasePriceColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PXMMetaTraderACTManager::PositionList held{position("OIL", "BUY", "100", 99)};
        int64_t id = 1;
        for (const auto& profit : c.profits) held.push_back(position("GOLD", "SELL", profit, id++));
        Accounts::setPositions(held);
        panel->setModel(symbol("GOLD", "1", "2"));
        EXPECT_EQ(panel->positionArray().size(), c.profits.size());
        EXPECT_EQ(panel->positionLabel()->text(), c.caption);
        EXPECT_EQ(panel->profitLabel()->text(), c.sum);
        EXPECT_EQ(panel->profitLabel()->textColor(), c.color);
    }
}

TEST_F(PXMSymbolListPositionVWTest, TheFoldLivesOnTheSymbolRecord) {
    Accounts::setPositions(PXMMetaTraderACTManager::PositionList{position("GOLD", "BUY", "1", 1)});
    const auto gold = symbol("GOLD", "1", "2");
    const auto oil = symbol("OIL", "1", "2");
    panel->setModel(gold);
    window->layoutIfNeeded();
    EXPECT_FALSE(panel->unFoldButton()->isSelected());
    driver->tap(*panel->unFoldButton());
    EXPECT_TRUE(gold->u_unFold);
    // The panel is reused for another symbol and comes back.
    panel->setModel(oil);
    EXPECT_FALSE(panel->unFoldButton()->isSelected());
    panel->setModel(gold);
    EXPECT_TRUE(panel->unFoldButton()->isSelected());
    driver->tap(*panel->headerContainer());
    EXPECT_FALSE(gold->u_unFold);
    EXPECT_EQ(PXMSymbolListPositionVW::panelHeight(2, false), 25);
    EXPECT_EQ(PXMSymbolListPositionVW::panelHeight(2, true), 95);
}

TEST_F(PXMSymbolListPositionVWTest, UnfoldedEveryPositionHasItsLine) {
    Accounts::setPositions(PXMMetaTraderACTManager::PositionList{position("GOLD", "BUY", "0", 1),
                                                                 position("GOLD", "SELL", "-0.01", 2)});
    panel->setModel(symbol("GOLD", "1", "2"));
    panel->setFrame(ui::Rect(15, 0, 345, PXMSymbolListPositionVW::panelHeight(2, true)));
    window->layoutIfNeeded();
    const auto& theme = PXMThemeManager::sharedManager();
    const auto buy = std::dynamic_pointer_cast<PXMSymbolListPositionVWCL>(
        panel->table()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(0, 0)));
    const auto sell = std::dynamic_pointer_cast<PXMSymbolListPositionVWCL>(
        panel->table()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(buy && sell);
    EXPECT_EQ(buy->sideLabel()->text(), "Buy");
    EXPECT_EQ(buy->sideLabel()->textColor(), theme.increasePriceColor);
    EXPECT_EQ(buy->profitLabel()->textColor(), theme.increasePriceColor);  // zero in the rise colour
    EXPECT_EQ(buy->titleLabel()->text(), "GOLD 0.01 Lots");
    EXPECT_EQ(sell->sideLabel()->text(), "Sell");
    EXPECT_EQ(sell->sideLabel()->textColor(), theme.decreasePriceColor);
    EXPECT_EQ(sell->sideLabel()->backgroundColor(), theme.decreasePriceColor.withAlpha(0.1));
    EXPECT_EQ(sell->profitLabel()->text(), "-$0.01");
    EXPECT_EQ(sell->profitLabel()->textColor(), theme.decreasePriceColor);
}

// The header unfolds the panel under a finger, and a tap on a line opens
// that position's detail on the stack of the screen on top.
TEST_F(PXMSymbolListPositionVWTest, ATapOnALineOpensThatPositionsDetail) {
    Accounts::setPositions(PXMMetaTraderACTManager::PositionList{position("GOLD", "BUY", "1", 31),
                                                                 position("GOLD", "SELL", "-2", 32)});
    auto screen = std::make_shared<PXMBaseVC>();
    auto stack = std::make_shared<PXMNAVC>();
    stack->setViewControllers({screen}, false);
    window->setRootViewController(stack);
    window->layoutIfNeeded();
    panel->removeFromSuperview();
    screen->view()->addSubview(panel);
    const auto gold = symbol("GOLD", "1", "2");
    panel->setModel(gold);
    panel->setFrame(ui::Rect(15, 100, 345, PXMSymbolListPositionVW::panelHeight(2, false)));
    window->layoutIfNeeded();

    ASSERT_TRUE(driver->tap(*panel->headerContainer()));
    EXPECT_TRUE(gold->u_unFold) << "the header's tap unfolds";
    panel->setFrame(ui::Rect(15, 100, 345, PXMSymbolListPositionVW::panelHeight(2, true)));
    window->layoutIfNeeded();
    const auto line = panel->table()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(1, 0));
    ASSERT_NE(line, nullptr);
    const ui::Rect frame = line->convertRectTo(line->bounds(), window->view().get());
    // On the line's left part, away from its close button.
    ASSERT_TRUE(driver->tapAt({frame.x() + 40, frame.midY()}));
    advance(1000);
    const auto detail = std::dynamic_pointer_cast<PXMPositionDetailVC>(stack->topViewController());
    ASSERT_NE(detail, nullptr) << "the position detail is on top";
    EXPECT_EQ(detail->orderId(), "32");
    EXPECT_TRUE(detail->hidesBottomBarWhenPushed());
    stack->setViewControllers({}, false);
}

// A position line closing from a plain screen.
class PXMSymbolListPositionVWCLCloseTest : public PopupScreenFixture {
protected:
    void TearDown() override {
        Accounts::setPositions(std::nullopt);
        PopupScreenFixture::TearDown();
    }
};

TEST_F(PXMSymbolListPositionVWCLCloseTest, ClosingOnAClosedMarketOnlyTellsWhenItOpens) {
    const auto line = PXMBaseTVCL::create<PXMSymbolListPositionVWCL>(ui::TableViewCellStyle::standard, "");
    auto closed = position("GOLD", "BUY", "1", 7);
    closed->tradeOpen = false;
    closed->nextOpenTime = 1'700'000'000'000;
    Accounts::setPositions(PXMMetaTraderACTManager::PositionList{closed});
    line->setModel(closed);
    line->p_close(closed);
    advance(kTransitionMs);
    ASSERT_EQ(tasks().size(), 1u) << "the next-opening alert";
    EXPECT_EQ(std::dynamic_pointer_cast<PXMAlertVW>(tasks().front())->title(), "Market closed");
    EXPECT_EQ(PXMMetaTraderACTManager::shardManager().positionArray()->size(), 1u) << "nothing closed";

    // Without a known opening time nothing shows at all.
    PXMBaseAlertGroup::remove(tasks().front());
    closed->nextOpenTime = 0;
    line->p_close(closed);
    advance(kTransitionMs);
    EXPECT_TRUE(tasks().empty());
}

}  // namespace
