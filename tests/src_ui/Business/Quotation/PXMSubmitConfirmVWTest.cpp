#include "../Base/PopupScreenFixture.h"

#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/VW/submit/PXMSubmitConfirmVW.h"
#include "Info/BundleEx.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using ConfirmSheet = PXMSubmitConfirmVW;

class PXMSubmitConfirmVWTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    std::shared_ptr<ConfirmSheet> show(int64_t side, const char* lots = "0.10") {
        order_ = std::make_shared<PXMSubmitDTO>("EURUSD", side, "1.0990", lots, std::nullopt, std::nullopt, false,
                                                false);
        auto sheet = ConfirmSheet::showSubmitConfirm(order_, root, [this] { ++confirmed_; });
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return sheet;
    }
    // A quote frame through the process-wide feed, as the socket hands it on.
    static void quote(const std::string& symbol, const std::string& ask, const std::string& bid) {
        PXMMarketSocketTestAccess::receiveQuotation(
            PXMMarketSocket::sharedInstance(),
            R"({"s":")" + symbol + R"(","t":1,"a":")" + ask + R"(","b":")" + bid + R"("})");
    }

    std::shared_ptr<PXMSubmitDTO> order_;
    int confirmed_ = 0;
};

TEST_F(PXMSubmitConfirmVWTest, ThePriceFollowsTheQuotesOfTheOrdersSymbolOnItsSide) {
    struct Case {
        int64_t side;
        const char* sideKey;
        const char* price;
    };
    for (const Case& test : {Case{PXMSubmitDTO::kSideBuy, "Deal_Buy", "1.1010"},
                             Case{PXMSubmitDTO::kSideSell, "Deal_Sell", "1.1000"}}) {
        SCOPED_TRACE(test.sideKey);
        const auto sheet = show(test.side);
        EXPECT_EQ(sheet->infoLabel()->text(), BundleEx::localized(test.sideKey) + " EURUSD at 1.0990");
        quote("EURUSD", "1.1010", "1.1000");
        quote("GBPUSD", "1.3010", "1.3000");
        EXPECT_EQ(order_->price, test.price);
        EXPECT_EQ(sheet->infoLabel()->text(), BundleEx::localized(test.sideKey) + " EURUSD at " + test.price);
        sheet->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

TEST_F(PXMSubmitConfirmVWTest, SpansTheWidthAlongTheBottomWithTheLotsAsTheOrderHoldsThem) {
    const auto sheet = show(PXMSubmitDTO::kSideBuy, "0.10");
    EXPECT_DOUBLE_EQ(sheet->frame().width(), ui::Screen::main().shorterSide());
    EXPECT_DOUBLE_EQ(sheet->frame().maxY(), window->bounds().maxY());
    EXPECT_DOUBLE_EQ(sheet->tableView()->frame().height(), ConfirmSheet::tableViewRowHeight * ConfirmSheet::rows);
    const auto lots = sheet->tableView()->cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(lots);
    EXPECT_EQ(lots->textLabel()->text(), BundleEx::localized("Deal_Lot"));
    EXPECT_EQ(lots->detailTextLabel()->text(), "0.10");
    const auto quick = sheet->tableView()->cellForRowAtIndexPath({0, 1});
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->textLabel()->text(), BundleEx::localized("Deal_Confirm_QuickOpen"));
}

TEST_F(PXMSubmitConfirmVWTest, OnlyTheConfirmButtonRunsTheBlockAndOnlyOnceTheSheetHasGone) {
    auto sheet = show(PXMSubmitDTO::kSideBuy);
    sheet->closeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kTransitionMs);
    EXPECT_EQ(confirmed_, 0);
    EXPECT_TRUE(tasks().empty());

    sheet = show(PXMSubmitDTO::kSideBuy);
    // A double tap while the sheet leaves confirms once.
    sheet->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    sheet->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(confirmed_, 0);
    advance(kTransitionMs);
    EXPECT_EQ(confirmed_, 1);
    EXPECT_TRUE(tasks().empty());
}

}  // namespace
