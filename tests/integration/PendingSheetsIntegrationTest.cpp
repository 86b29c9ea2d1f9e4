#include "support/SignedInAppTest.h"

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/VW/Pending/PXMPendingCancelVW.h"
#include "Business/Trade/VW/Pending/PXMPendingEditVW.h"
#include "Business/Trade/VW/Pending/PXMPendingHungEditTVCL.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"
#include "Business/Quotation/VW/detail/input/PXMSLTPEditField.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "ui/controls/Button.h"
#include "ui/event/EventDriver.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "ui/window/Window.h"
#include "src_ui/ShownTexts.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The lost-answer check is held this long at the broker; its spinner shows meanwhile.
constexpr int64_t kCancelCheckingShownMs = 500;

constexpr const char* kPendingUpdatePath = "/trade/pending/update";
constexpr const char* kCancelPath = "/trade/pending/cancel";
constexpr int64_t kPendingSheetsIntegrationAnimationsMs = 1'000;

// Writes the key window's picture into the run's scratch folder and checks
// that each of texts shows on it whole.
void expectPicture(const std::string& name, const std::vector<std::string>& texts) {
    SCOPED_TRACE(name);
    const auto window = CommonKit::keyWindow();
    ASSERT_TRUE(window);
    window->layoutIfNeeded();
    ASSERT_TRUE(window->writePng(IntegrationBrokerTest::scratchFolder() / (name + ".png")));
    expectShownWhole(texts);
}

// The edit and cancel sheets of a pending order of the sample live account.
class PendingSheetsIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        signIn(TestBrokerUsers::kSampleUserId);
    }

    // The broker's first pending order of the live account, as the client reads it.
    static std::shared_ptr<PXMMetaTraderPendingDTO> firstPending() {
        const auto& pending = broker().trading().account("L-" + std::string(TestBrokerUsers::kSampleUserId))->pendings;
        auto record = std::make_shared<PXMMetaTraderPendingDTO>();
        record->orderId = pending.front().orderId;
        record->symbol = pending.front().symbol;
        record->direction = pending.front().direction;
        record->type = pending.front().type;
        record->volume = pending.front().volume;
        record->pendingPrice = pending.front().pendingPrice;
        record->tickSize = "0.00001";
        record->priceScale = 5;
        record->limitLevel = TestBrokerTrading::kLimitLevel;
        record->u_limitLevelPrice = "0.0001";
        record->contractSize = "100000";
        return record;
    }
    std::shared_ptr<PXMPendingEditVW> openEdit(const std::shared_ptr<PXMMetaTraderPendingDTO>& record) {
        auto sheet = PXMPendingEditVW::showPendingEdit(record, PXMRouter::currentViewController(),
                                                       [this](const auto& changed) { edited_.push_back(changed); });
        advance(kPendingSheetsIntegrationAnimationsMs);
        waitFor([&] { return !sheet->isLoading(); });
        sheet->tableView()->layoutIfNeeded();
        core::RunLoop::main().drain();
        return sheet;
    }
    // A buy limit's price well below the market, on the tick grid.
    static std::string priceBelow(const PXMMetaTraderPendingDTO& record) {
        return *calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, record.currentPrice,
                                                   std::string("0.01"));
    }

    // Types price into the pending price field as a person does, on its keypad.
    static void typePrice(PXMPendingEditVW& sheet, const std::string& price) {
        const auto field = sheet.pendingPriceCell()->limitView()->textField();
        ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
        ASSERT_TRUE(field->becomeFirstResponder());
        ASSERT_TRUE(driver.deleteBackward(static_cast<int>(field->text().size()) + 1));
        ASSERT_TRUE(driver.typeText(price));
        ASSERT_EQ(field->text(), price);
    }

    std::vector<std::shared_ptr<PXMMetaTraderPendingDTO>> edited_;
};

TEST_F(PendingSheetsIntegrationTest, EditSendsOnceAndTheRecordTakesTheValuesAfterAcceptance) {
    const auto record = firstPending();
    ASSERT_EQ(record->type, "BUY_LIMIT");
    const auto sheet = openEdit(record);
    ASSERT_TRUE(sheet->pendingPriceCell());
    const std::string price = priceBelow(*record);
    typePrice(*sheet, price);
    ASSERT_TRUE(sheet->pendingPriceCell()->limitView()->textField()->resignFirstResponder());
    sheet->onLimitSwitch(false, false);
    EXPECT_EQ(sheet->pendingPriceCell()->shownPrice(), price) << "switching a limit keeps the typed price";
    sheet->p_onConfirmAction();
    sheet->p_onConfirmAction();
    waitFor([&] { return !edited_.empty(); });
    advance(kPendingSheetsIntegrationAnimationsMs);
    EXPECT_EQ(requestsTo(kPendingUpdatePath), 1);
    const auto* sent = broker().lastRequest(kPendingUpdatePath);
    ASSERT_TRUE(sent);
    EXPECT_FALSE(sent->parameters.contains("sl"));
    ASSERT_EQ(edited_.size(), 1u);
    EXPECT_EQ(edited_.front(), record);
    EXPECT_EQ(record->pendingPrice, price);
    EXPECT_EQ(PXMMarketUtil::compare(broker().trading().account("L-10001")->pendings.front().pendingPrice, price), 0);
}

// A take-profit amount typed and confirmed at once sends the price that
// amount implies from the pending price: 0.2 lots of EURUSD make $2 a pip,
// so $100 is 50 pips above it.
TEST_F(PendingSheetsIntegrationTest, AnAmountTypedAndConfirmedAtOnceSendsItsPrice) {
    const auto record = firstPending();
    record->profitAskExchangeRate = "1";
    record->profitBidExchangeRate = "1";
    const auto sheet = openEdit(record);
    const std::string price = priceBelow(*record);
    typePrice(*sheet, price);
    sheet->onLimitSwitch(true, true);
    sheet->tableView()->layoutIfNeeded();
    const auto row = std::dynamic_pointer_cast<PXMQuotationStopLossExpandTableViewCell>(sheet->tpCell());
    ASSERT_TRUE(row);
    const auto& field = row->amountField()->field();
    ASSERT_TRUE(field->becomeFirstResponder());
    field->setText("");
    for (const char* key : {"1", "0", "0"}) field->insertText(key);
    sheet->p_onConfirmAction();
    waitFor([] { return requestsTo(kPendingUpdatePath) == 1; });
    const auto* sent = broker().lastRequest(kPendingUpdatePath);
    ASSERT_TRUE(sent);
    const auto expected = calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, price, std::string("0.005"));
    EXPECT_EQ(PXMMarketUtil::compare(sent->parameters.value("tp", ""), expected), 0)
        << sent->parameters.value("tp", "") << " for a pending price of " << price;
    waitFor([&] { return !edited_.empty(); });
    advance(kPendingSheetsIntegrationAnimationsMs);
}

// A stop loss worked out from an amount nearer the pending price than the
// stop level allows is sent at that level, which the broker keeps: 0.01
// dollar on the order's EURUSD lots is less than a tick, the level 10 ticks.
TEST_F(PendingSheetsIntegrationTest, ALevelFromAnAmountIsSentAtTheLevelThePendingPriceAllows) {
    const auto record = firstPending();
    record->profitAskExchangeRate = "1";
    record->profitBidExchangeRate = "1";
    const auto sheet = openEdit(record);
    const std::string price = priceBelow(*record);
    typePrice(*sheet, price);
    sheet->onLimitSwitch(false, true);
    sheet->tableView()->layoutIfNeeded();
    const auto row = std::dynamic_pointer_cast<PXMQuotationStopLossExpandTableViewCell>(sheet->slCell());
    ASSERT_TRUE(row);
    const auto& field = row->amountField()->field();
    ASSERT_TRUE(field->becomeFirstResponder());
    field->setText("");
    for (const char* key : {"0", ".", "0", "1"}) field->insertText(key);
    ASSERT_TRUE(field->resignFirstResponder());
    const std::string level =
        *calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, price, std::string("0.0001"), 5);
    EXPECT_EQ(row->priceField()->text(), level);
    sheet->p_onConfirmAction();
    waitFor([] { return requestsTo(kPendingUpdatePath) == 1; });
    const auto* sent = broker().lastRequest(kPendingUpdatePath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->parameters.value("sl", ""), level) << "for a pending price of " << price;
    waitFor([&] { return !edited_.empty(); });
    EXPECT_EQ(broker().trading().account("L-10001")->pendings.front().sl, level);
    advance(kPendingSheetsIntegrationAnimationsMs);
}

// A stop loss worked out from an amount more than the order can lose lies
// below 0: it is sent at the first price above 0, as the broker reads a
// level of 0 as none and would keep the order without its stop loss.
TEST_F(PendingSheetsIntegrationTest, AStopLossFromAnAmountBeyondTheLossIsSentAtTheFirstPriceAboveZero) {
    const auto record = firstPending();
    record->profitAskExchangeRate = "1";
    record->profitBidExchangeRate = "1";
    const auto sheet = openEdit(record);
    typePrice(*sheet, priceBelow(*record));
    sheet->onLimitSwitch(false, true);
    sheet->tableView()->layoutIfNeeded();
    const auto row = std::dynamic_pointer_cast<PXMQuotationStopLossExpandTableViewCell>(sheet->slCell());
    ASSERT_TRUE(row);
    const auto& field = row->amountField()->field();
    ASSERT_TRUE(field->becomeFirstResponder());
    field->setText("");
    for (const char* key : {"9", "9", "9", "9", "9", "9", "9"}) field->insertText(key);
    ASSERT_TRUE(field->resignFirstResponder());
    EXPECT_EQ(row->priceField()->text(), "0.00001");
    sheet->p_onConfirmAction();
    waitFor([] { return requestsTo(kPendingUpdatePath) == 1; });
    const auto* sent = broker().lastRequest(kPendingUpdatePath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->parameters.value("sl", ""), "0.00001");
    waitFor([&] { return !edited_.empty(); });
    EXPECT_EQ(broker().trading().account("L-10001")->pendings.front().sl, "0.00001");
    advance(kPendingSheetsIntegrationAnimationsMs);
}

TEST_F(PendingSheetsIntegrationTest, RefusedOrIllegalEditLeavesTheRecord) {
    const auto record = firstPending();
    const std::string before = record->pendingPrice;
    const auto sheet = openEdit(record);
    // Inside the band next to the market: refused here, nothing sent.
    sheet->pendingPriceCell()->limitView()->updateTextFiled(record->currentPrice);
    sheet->p_onConfirmAction();
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kPendingUpdatePath), 0);
    EXPECT_TRUE(showsWhole(BundleEx::localized("Deal_InvalidPendingPrice")));
    advance(kPendingSheetsIntegrationAnimationsMs * 3);
    // Refused by the server: the message shows, the record stays.
    broker().trading().refuseNext(kPendingUpdatePath, TestBrokerTrading::kCodeRefused, "Market is closed");
    sheet->pendingPriceCell()->limitView()->updateTextFiled(priceBelow(*record));
    sheet->p_onConfirmAction();
    waitFor([] { return requestsTo(kPendingUpdatePath) == 1; });
    waitFor([&] { return !sheet->isUpdating(); });
    EXPECT_TRUE(showsWhole("Market is closed"));
    EXPECT_TRUE(edited_.empty());
    EXPECT_EQ(record->pendingPrice, before);
}

// A buy limit's bound is the highest price it takes. A price typed above it
// stays what the field shows and what the sheet works with, while the user
// types and after; quotes move the bound but never write it into the field,
// and Confirm refuses the typed price instead of sending the bound.
TEST_F(PendingSheetsIntegrationTest, APriceTypedBeyondTheBoundStaysAsTypedAndIsRefused) {
    const auto record = firstPending();
    ASSERT_EQ(record->type, "BUY_LIMIT");
    const std::string before = record->pendingPrice;
    const auto sheet = openEdit(record);
    ASSERT_TRUE(sheet->pendingPriceCell());
    const auto field = sheet->pendingPriceCell()->limitView()->textField();
    const std::string typed = *calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, record->currentPrice,
                                                                  std::string("0.01"));
    typePrice(*sheet, typed);
    EXPECT_EQ(sheet->pendingPrice(), typed) << "the sheet works with what the field shows";

    PXMLatestMarketDTO quote;
    quote.s = record->symbol;
    quote.a = *calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, record->currentPrice,
                                                  std::string("0.00010"));
    quote.b = *calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, quote.a, std::string("0.00012"));
    sheet->socket_onReceivedLatestQuotation(quote);
    EXPECT_EQ(field->text(), typed) << "while typing";
    ASSERT_TRUE(field->resignFirstResponder());
    quote.a = *calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, quote.a, std::string("0.00001"));
    sheet->socket_onReceivedLatestQuotation(quote);
    core::RunLoop::main().drain();
    EXPECT_EQ(field->text(), typed) << "after typing, the next quote leaves the typed price";
    EXPECT_TRUE(showsWhole(typed));

    sheet->p_onConfirmAction();
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kPendingUpdatePath), 0) << "a price beyond the bound is not sent";
    EXPECT_TRUE(showsWhole(BundleEx::localized("Deal_InvalidPendingPrice")));
    EXPECT_EQ(record->pendingPrice, before);
    EXPECT_TRUE(edited_.empty());
}

// With both limits on, every row shows whole: the table and the sheet grow
// to the rows, and Confirm stays under them.
TEST_F(PendingSheetsIntegrationTest, TheSheetGrowsToShowBothLimits) {
    const auto record = firstPending();
    record->sl = *calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, record->pendingPrice,
                                                     std::string("0.01"));
    record->tp = *calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, record->pendingPrice,
                                                     std::string("0.01"));
    const auto sheet = openEdit(record);
    advance(kPendingSheetsIntegrationAnimationsMs);
    CommonKit::keyWindow()->layoutIfNeeded();
    const auto& table = sheet->tableView();
    EXPECT_GE(table->frame().height() + 0.5, table->contentSize().height)
        << "the rows fit the table: " << table->frame().height() << " for " << table->contentSize().height;
    const ui::Rect confirm = sheet->confirmButton()->frame();
    EXPECT_GE(confirm.minY() + 0.5, table->frame().maxY()) << "Confirm lies under the rows";
    EXPECT_LE(confirm.maxY(), sheet->bounds().height());
    EXPECT_NEAR(sheet->frame().maxY(), CommonKit::keyWindow()->bounds().height(), 0.5)
        << "the sheet stands on the bottom edge, with no strip under it";
    // Each limit row with its allowed range.
    EXPECT_TRUE(showsWhole(BundleEx::localized("Deal_StopLoss") + " <= 1\\.[0-9]{5}"));
    EXPECT_TRUE(showsWhole(BundleEx::localized("Deal_TakeProfit") + " >= 1\\.[0-9]{5}"));
    EXPECT_TRUE(showsWhole(BundleEx::localized("Btn_Confirm")));
    // Off and on again, the sheet keeps room for the row.
    sheet->onLimitSwitch(true, false);
    sheet->onLimitSwitch(true, true);
    CommonKit::keyWindow()->layoutIfNeeded();
    EXPECT_GE(table->frame().height() + 0.5, table->contentSize().height);
}

TEST_F(PendingSheetsIntegrationTest, CancelSendsOnceAndTellsTheCallerAfterAcceptance) {
    const auto record = firstPending();
    int told = 0;
    const auto popup =
        PXMPendingCancelVW::showCancelPending(record, PXMRouter::currentViewController(), [&told] { ++told; });
    advance(kPendingSheetsIntegrationAnimationsMs);
    broker().trading().refuseNext(kCancelPath, TestBrokerTrading::kCodeRefused, "Try again");
    popup->p_onConfirmAction();
    waitFor([&] { return !popup->isCancelling(); });
    EXPECT_EQ(told, 0);
    popup->p_onConfirmAction();
    popup->p_onConfirmAction();
    waitFor([&] { return told > 0; });
    advance(kPendingSheetsIntegrationAnimationsMs);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(requestsTo(kCancelPath), 2);
    for (const auto& pending : broker().trading().account("L-10001")->pendings) {
        EXPECT_NE(pending.orderId, record->orderId);
    }
}

// The broker cancels the order, or cannot be reached, and the line hangs up
// before its answer: the pop-up says it is checking, then goes as after an
// accepted cancel when the order is gone, or says plainly that nothing was
// cancelled and stays for another try. One cancel reaches the broker.
TEST_F(PendingSheetsIntegrationTest, ACancelWhoseAnswerIsLostIsCheckedAtTheBroker) {
    struct Case {
        const char* name;
        bool booked;
    };
    // The order not cancelled first: the same order is then cancelled.
    const Case cases[] = {{"not cancelled, answer lost", false}, {"cancelled, answer lost", true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const int sent = requestsTo(kCancelPath);
        const auto record = firstPending();
        int told = 0;
        const auto popup =
            PXMPendingCancelVW::showCancelPending(record, PXMRouter::currentViewController(), [&told] { ++told; });
        advance(kPendingSheetsIntegrationAnimationsMs);
        const auto cancel = broker().handler("PUT", kCancelPath);
        if (each.booked) {
            broker().trading().hangUpFirstAnswers(TestBrokerUsers::kSampleUserId, {kCancelPath});
        } else {
            broker().on("PUT", kCancelPath, [](const TestBrokerRequest&) { return TestAnswer::hungUp(); });
        }
        broker().trading().slowNext("/trade/query/pendingRealtime/list", 2'000);
        const int checks = requestsTo("/trade/query/pendingRealtime/list");
        popup->p_onConfirmAction();
        // The check has reached the broker; its spinner's text, once it has faded in.
        waitFor([&] { return requestsTo("/trade/query/pendingRealtime/list") > checks; });
        advance(kCancelCheckingShownMs);
        waitFor([] { return isShown("Checking with the server…"); });
        EXPECT_TRUE(popup->isCancelling());
        advance(2'000 - kCancelCheckingShownMs);
        waitFor([&] { return !popup->isCancelling(); });
        advance(kPendingSheetsIntegrationAnimationsMs);
        EXPECT_EQ(requestsTo(kCancelPath), sent + 1);
        EXPECT_EQ(told, each.booked ? 1 : 0);
        EXPECT_EQ(isShown("The order was not cancelled. You can try again."), !each.booked);
        EXPECT_FALSE(isShown(BundleEx::localized("Net_Error")));
        broker().on("PUT", kCancelPath, cancel);
        if (!each.booked) popup->doDismissAlertAndSheetView();
        advance(kPendingSheetsIntegrationAnimationsMs);
    }
}

TEST_F(PendingSheetsIntegrationTest, PictureOfTheEditSheet) {
    const auto sheet = openEdit(firstPending());
    advance(kPendingSheetsIntegrationAnimationsMs);
    // The order's side and symbol, its pending and current prices, the lots
    // and every row of the form with the price limit, and Confirm.
    expectPicture("pending_edit_sheet",
                  {"Buy EURUSD", "Change pending order", "Pending price", "1.0800", "Current price",
                   "[0-9]\\.[0-9]{5}", "Lots", "0.2", "Price<=[0-9]\\.[0-9]{5}", "Stop loss", "Take profit",
                   "Confirm"});
}

}  // namespace
