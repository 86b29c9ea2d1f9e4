#include "../Base/PopupScreenFixture.h"

#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/VW/submit/PXMSubmitOrderSuccessVW.h"
#include "Info/BundleEx.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

using SuccessView = PXMSubmitOrderSuccessVW;

class PXMSubmitOrderSuccessVWTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    static std::shared_ptr<PXMSubmitDTO> order(bool pending) {
        auto order = std::make_shared<PXMSubmitDTO>("XAUUSD", PXMSubmitDTO::kSideSell, "1987.65", "0.05", "1990.00",
                                                    "1950.00", true, false);
        order->isPending = pending;
        if (pending) order->pendingPrice = "1995.50";
        return order;
    }
    std::shared_ptr<SuccessView> show(const std::shared_ptr<PXMSubmitDTO>& submit, bool isFollow, bool canPublish,
                                      bool autoFollow) {
        auto view = SuccessView::showSubmitSuccess(
            submit, isFollow, canPublish, autoFollow, root, [this] { ++viewedRecords_; }, [this] { ++published_; });
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return view;
    }

    int viewedRecords_ = 0;
    int published_ = 0;
};

TEST_F(PXMSubmitOrderSuccessVWTest, SummaryRowsNameThePriceOfTheOrdersKindAndLevelsSwitchedOff) {
    struct Case {
        bool pending;
        const char* priceKey;
        const char* price;
    };
    for (const Case& each : {Case{false, "Deal_Success_OpenPrice", "1987.65"},
                             Case{true, "Pending_PendingPrice", "1995.50"}}) {
        SCOPED_TRACE(each.priceKey);
        const auto view = show(order(each.pending), false, true, false);
        const std::pair<std::string, std::string> expected[] = {
            {BundleEx::localized("Symbol"), "XAUUSD"},
            {BundleEx::localized("Deal_Success_Type"), "SELL"},
            {BundleEx::localized(each.priceKey), each.price},
            {BundleEx::localized("Deal_Lot"), "0.05"},
            // The stop loss is switched off although the record holds a price.
            {BundleEx::localized("Deal_StopLoss"), BundleEx::localized("Deal_Success_NotSet")},
            {BundleEx::localized("Deal_TakeProfit"), "1950.00"},
        };
        ASSERT_EQ(view->tableView()->numberOfRowsInSection(0), SuccessView::kRows);
        for (int row = 0; row < SuccessView::kRows; ++row) {
            const auto cell = view->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(row, 0));
            ASSERT_TRUE(cell) << row;
            EXPECT_EQ(cell->textLabel()->text(), expected[row].first) << row;
            EXPECT_EQ(cell->detailTextLabel()->text(), expected[row].second) << row;
            EXPECT_EQ(cell->frame().size.height, SuccessView::kCellHeight);
        }
        EXPECT_EQ(view->titleLabel()->text(), BundleEx::localized("Msg_Successful"));
        view->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

TEST_F(PXMSubmitOrderSuccessVWTest, PublishIsOfferedOnlyForAnOwnMarketOrderThatMayBeShown) {
    struct Case {
        const char* name;
        bool pending;
        bool isFollow;
        bool canPublish;
        bool autoFollow;
        bool publish;
    };
    const Case cases[] = {
        {"own market order", false, false, true, false, true},
        {"pending order", true, false, true, false, false},
        {"copied order", false, true, true, false, false},
        {"placed by automatic copying", false, false, true, true, false},
        {"not allowed to publish", false, false, false, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto view = show(order(each.pending), each.isFollow, each.canPublish, each.autoFollow);
        const double width = view->frame().size.width;
        const double bottom = view->frame().size.height - SuccessView::kButtonHeight;
        EXPECT_EQ(view->frame().size.height, 335);
        EXPECT_EQ(view->showsPublish(), each.publish);
        EXPECT_EQ(view->publishButton() != nullptr, each.publish);
        EXPECT_EQ(view->detailButton()->frame(),
                  (ui::Rect{0, bottom, each.publish ? width / 2 : width, SuccessView::kButtonHeight}));
        if (each.publish) {
            EXPECT_EQ(view->publishButton()->frame(), (ui::Rect{width / 2, bottom, width / 2, SuccessView::kButtonHeight}));
        }
        view->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

TEST_F(PXMSubmitOrderSuccessVWTest, APublishedOrderReadsPublishedInGreyAndIgnoresTaps) {
    const auto view = show(order(false), false, true, false);
    ASSERT_TRUE(view->publishButton());
    driver->tap(*view->publishButton());
    EXPECT_EQ(published_, 1);
    view->publishCompleted();
    EXPECT_FALSE(view->publishButton()->isEnabled());
    EXPECT_EQ(view->publishButton()->currentTitle(), BundleEx::localized("Genius_Order_Published"));
    EXPECT_EQ(view->publishButton()->currentTitleColor(), *ui::Color::fromHex("999999"));
    driver->tap(*view->publishButton());
    view->p_onPublishAction();
    EXPECT_EQ(published_, 1);
}

// Outside the tab root the records button only closes the dialog, and the
// block runs once it has gone.
TEST_F(PXMSubmitOrderSuccessVWTest, RecordsCloseTheDialogAndThenCallTheBlock) {
    const auto view = show(order(false), false, false, false);
    ASSERT_TRUE(view->alertPresenter());
    driver->tap(*view->detailButton());
    EXPECT_EQ(viewedRecords_, 0) << "not before the dialog has gone";
    advance(kTransitionMs);
    EXPECT_EQ(viewedRecords_, 1);
    EXPECT_FALSE(view->alertPresenter());
    EXPECT_TRUE(tasks().empty());
}

TEST_F(PXMSubmitOrderSuccessVWTest, TheCloseCrossSendsNothing) {
    const auto view = show(order(false), false, true, false);
    driver->tap(*view->closeButton());
    advance(kTransitionMs);
    EXPECT_FALSE(view->alertPresenter());
    EXPECT_EQ(viewedRecords_, 0);
    EXPECT_EQ(published_, 0);
}

}  // namespace
