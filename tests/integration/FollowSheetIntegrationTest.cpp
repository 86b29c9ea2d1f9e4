#include "support/SignedInAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Common/Text/PXMAttributeTextSTVW.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Home/VW/transcation/PXMQuickDealForm.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketLotTVCL.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Business/Trade/Network/PXMMetaTraderNetwork.h"
#include "net/HttpTask.h"
#include "Info/BundleEx.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Business/Other/Follow/Manager/PXMMasterManager.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VC/PXMMasterFollowVC.h"
#include "Business/Other/Follow/VW/PXMMainpageMasterFollowTVCL.h"
#include "Business/Other/Follow/VW/PXMMasterFollowVW.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Extension/NSString+Decimal.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "support/TestBrokerFollow.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controller/NavigationController.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kFollowOpenPath = "/trade/order/open";
constexpr int64_t kFollowAnimationsMs = 1'000;
constexpr const char* kSymbolInfoPath = "/trade/symbol/info";

// Copying a master's order as the running client does, against the broker.
class FollowSheetIntegrationTest : public SignedInAppTest {
protected:
    void TearDown() override {
        core::UserDefaults::standard().removeObjectForKey(PXMMasterManager::kGeniusFollowAlertKey);
        SignedInAppTest::TearDown();
    }

    static PXMMasterFollowListDTO brokerOrder(const std::string& id) {
        return *PXMBaseDTO::modelWithJSON<PXMMasterFollowListDTO>(*TestBrokerFollow::order(id));
    }
    template <class Popup>
    static std::shared_ptr<Popup> shown() {
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            if (auto popup = std::dynamic_pointer_cast<Popup>(task)) return popup;
        }
        return nullptr;
    }
    void settle() {
        for (int round = 0; round < 20; ++round) {
            advance(kFollowAnimationsMs / 10);
            core::RunLoop::main().drain();
        }
    }
    // The sheet once its trading conditions and price are in.
    std::shared_ptr<PXMMasterFollowVW> loadedSheet() {
        settle();
        waitFor([] {
            const auto sheet = shown<PXMMasterFollowVW>();
            return sheet && sheet->actionB()->isEnabled() && sheet->form().closingSidePrice();
        });
        return shown<PXMMasterFollowVW>();
    }
    static std::shared_ptr<PXMMainpageMasterFollowTVCL> feedRow(PXMMasterFollowVC& feed, int row) {
        return std::dynamic_pointer_cast<PXMMainpageMasterFollowTVCL>(
            feed.tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(row, 0)));
    }
    static int symbolInfoRequests() {
        int count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == kSymbolInfoPath ? 1 : 0;
        return count;
    }
    static bool showsNetworkError(ui::View& sheet) {
        const auto state = pageLoadView(sheet);
        return state && !state->isHidden() && state->textLable()->text() == BundleEx::localized("Load_Tip_NetError");
    }
    static std::shared_ptr<PXMMarketLotTVCL> lotsRow(ui::View& view) {
        if (auto row = std::dynamic_pointer_cast<PXMMarketLotTVCL>(view.shared_from_this())) return row;
        for (const auto& child : view.subviews()) {
            if (auto row = lotsRow(*child)) return row;
        }
        return nullptr;
    }
    static int copiesSent() {
        int count = 0;
        for (const auto& order : broker().trading().orders()) count += order.path == kFollowOpenPath ? 1 : 0;
        return count;
    }
};

// The explanation shows before the first copy only; closing it opens the sheet.
TEST_F(FollowSheetIntegrationTest, TheExplanationShowsOnceAndThenTheSheetOpensAtOnce) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto host = PXMRouter::currentViewController();
    const auto order = brokerOrder("FO-1019");
    PXMMasterManager::follow(host, order, order.side(), order.volume());
    EXPECT_EQ(shown<PXMAlertVW>(), nullptr) << "the explanation waits for the tap's pass of the loop";
    settle();
    const auto alert = shown<PXMAlertVW>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(shown<PXMMasterFollowVW>(), nullptr);
    alert->doDismissAlertAndSheetView();
    settle();
    ASSERT_NE(shown<PXMMasterFollowVW>(), nullptr);
    EXPECT_TRUE(core::UserDefaults::standard().boolForKey(PXMMasterManager::kGeniusFollowAlertKey));
    shown<PXMMasterFollowVW>()->doDismissAlertAndSheetView();
    settle();

    PXMMasterManager::follow(host, order, order.side(), order.volume());
    EXPECT_NE(shown<PXMMasterFollowVW>(), nullptr) << "the second copy opens the sheet within the tap";
    EXPECT_EQ(shown<PXMAlertVW>(), nullptr);
}

// However often submit is tapped, also while the sheet closes, one order
// goes, carrying the copied order's id; the copy joins the user's copied
// orders and the master's order counts one more follower.
TEST_F(FollowSheetIntegrationTest, OneCopyGoesWhateverTheTapsAndJoinsTheCopiedOrders) {
    core::UserDefaults::standard().setBool(true, PXMMasterManager::kGeniusFollowAlertKey);
    signIn(TestBrokerUsers::kSampleUserId);
    const auto order = brokerOrder("FO-1019");
    PXMMasterManager::follow(PXMRouter::currentViewController(), order, order.side(), order.volume());
    const auto sheet = loadedSheet();
    ASSERT_TRUE(sheet);
    sheet->actionB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    sheet->actionB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kFollowAnimationsMs);
    sheet->onSubmitAction();
    waitFor([] { return copiesSent() > 0; });
    settle();
    ASSERT_EQ(copiesSent(), 1);
    const auto& sent = broker().trading().orders().back();
    EXPECT_EQ(sent.parameters.value("copyId", ""), "FO-1019");
    EXPECT_EQ(sent.code, 200);

    std::optional<PXMResponseResult> mine;
    PXMMasterNetwork::geniusMyOrderListWithModelClass(PXMResponseResult::modelClass<PXMMasterFollowListDTO>(), false,
                                                      1, 20, [&mine](const PXMResponseResult& result) { mine = result; });
    waitFor([&mine] { return mine.has_value(); });
    const auto copied = mine->records<PXMMasterFollowListDTO>();
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied.front()->followOrderId, "FO-1019");
    EXPECT_EQ(copied.front()->followPeopleCount, order.followPeopleCount + 1);
}

// An order the user already copies offers no Follow in the feed, from the
// feed's load on and at once after a copy; the other orders keep theirs.
TEST_F(FollowSheetIntegrationTest, ACopiedOrderOffersNoFollowInTheFeed) {
    core::UserDefaults::standard().setBool(true, PXMMasterManager::kGeniusFollowAlertKey);
    signIn(TestBrokerUsers::kSampleUserId);
    const auto feed = std::make_shared<PXMMasterFollowVC>();
    feed->setCommunityFlag(true);
    feed->setWeakSuperVC(feed);
    PXMRouter::currentViewController()->navigationController()->pushViewController(feed, false);
    settle();
    waitFor([&feed] { return feed->tableView()->numberOfRowsInSection(0) == PXMBaseTBVC::kPageSize; });
    feed->view()->layoutIfNeeded();
    ASSERT_NE(feedRow(*feed, 2), nullptr);
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(feedRow(*feed, row)->followB()->isHidden()) << row;

    // Copied elsewhere (another device): the next load of the feed knows it.
    const std::string copiedBefore = feed->recordAt(0)->followOrderId;
    ASSERT_TRUE(TestBrokerFollow::recordCopy(TestBrokerUsers::kSampleUserId, copiedBefore));
    feed->p_requestFirstPage();
    settle();
    waitFor([&feed] { return feedRow(*feed, 0)->followB()->isHidden(); });
    EXPECT_EQ(feedRow(*feed, 0)->model()->followOrderId, copiedBefore);
    EXPECT_FALSE(feedRow(*feed, 1)->followB()->isHidden());

    // Copied here: its Follow goes with the copy's answer.
    const auto order = feed->recordAt(1);
    PXMMasterManager::follow(feed, *order, order->side(), order->volume());
    const auto sheet = loadedSheet();
    ASSERT_TRUE(sheet);
    sheet->actionB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kFollowAnimationsMs);
    waitFor([] { return copiesSent() > 0; });
    // The copy's answer hides its Follow.
    waitFor([&feed] {
        feed->view()->layoutIfNeeded();
        return feedRow(*feed, 1)->followB()->isHidden();
    });
    settle();
    ASSERT_EQ(copiesSent(), 1);
    EXPECT_EQ(broker().trading().orders().back().code, 200);
    feed->view()->layoutIfNeeded();
    ASSERT_EQ(feedRow(*feed, 1)->model()->followOrderId, order->followOrderId);
    EXPECT_TRUE(feedRow(*feed, 1)->followB()->isHidden());
    EXPECT_TRUE(feedRow(*feed, 0)->followB()->isHidden());
    EXPECT_FALSE(feedRow(*feed, 2)->followB()->isHidden());
}

// A copied take profit or stop loss on the wrong side of the price is
// replaced by the default distance from it, once a price is held, so no
// level at or below 0 reaches the order.
TEST_F(FollowSheetIntegrationTest, CopiedLevelsOnTheWrongSideGiveWayToTheDefaults) {
    signIn(TestBrokerUsers::kSampleUserId);
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->symbolCode = "EURUSD";
    const auto sheet = PXMMasterFollowVW::viewWithSymbol(symbol, PXMSubmitDTO::kSideBuy, "0.1", "1.0", "2.0", "FO-1001");
    sheet->setWeakSuperVC(PXMRouter::currentViewController());
    sheet->showSheetViewStyleOnParentController(PXMRouter::currentViewController());
    ASSERT_EQ(loadedSheet(), sheet);
    EXPECT_DOUBLE_EQ(sheet->tableViewHeight(), PXMMasterFollowVW::kBaseTableHeight + 2 * 66);
    const auto order = sheet->form().submitModel();
    const std::string bid = *sheet->form().closingSidePrice();
    ASSERT_TRUE(order->takeProfit && order->stopLoss);
    EXPECT_GT(compareDecimalOrZero(*order->takeProfit, bid), 0) << *order->takeProfit << " over " << bid;
    EXPECT_LT(compareDecimalOrZero(*order->stopLoss, bid), 0) << *order->stopLoss << " under " << bid;
    EXPECT_TRUE(isAboveZeroDecimalText(*order->stopLoss));
    EXPECT_EQ(order->lots, "0.01") << "the symbol's smallest lots replace the master's";
    EXPECT_FALSE(sheet->cashbackL()->isHidden());
    EXPECT_EQ(sheet->cashbackL()->text(), "Cashback +$1.00") << "the lowest of the broker's cashback tiers";
}

// Failed loads of the trading conditions are asked again after 1, 2 and
// 4 seconds, not before; the fourth failure shows the network-error state,
// whose Retry asks once more and, answered, opens the sheet.
TEST_F(FollowSheetIntegrationTest, TheTradingConditionsAreRetriedAfterOneTwoAndFourSeconds) {
    core::UserDefaults::standard().setBool(true, PXMMasterManager::kGeniusFollowAlertKey);
    signIn(TestBrokerUsers::kSampleUserId);
    std::optional<PXMResponseResult> held;
    PXMMetaTraderNetwork::getMTSymbolInfo("GER40", PXMMetaTraderNetwork::ModelClass(),
                                          [&held](const PXMResponseResult& result) { held = result; });
    waitFor([&held] { return held.has_value(); });
    ASSERT_TRUE(held->isSuccess() && held->rawData());
    const nlohmann::ordered_json info = *held->rawData();
    // The broker keeps its handler past the test: it owns what it reads.
    const auto refusing = std::make_shared<bool>(true);
    broker().on("GET", kSymbolInfoPath, [refusing, info](const TestBrokerRequest&) {
        if (*refusing) return TestBroker::envelope(503, "Trading conditions unavailable");
        return TestBroker::envelope(200, "success", info);
    });
    const int before = symbolInfoRequests();
    // The sheet's request is answered once no request is open. Counting
    // against the requests open now would not do: the home screen may still
    // be loading, and one of its requests ending while the sheet's is on its
    // way looks like the sheet's answer, so the clock would move on before
    // the sheet has set its next wait.
    const auto answered = [] { return net::HttpTask::runningCount() == 0; };
    const auto order = brokerOrder("FO-1019");
    PXMMasterManager::follow(PXMRouter::currentViewController(), order, order.side(), order.volume());
    core::RunLoop::main().drain();
    const auto sheet = shown<PXMMasterFollowVW>();
    ASSERT_TRUE(sheet);
    waitFor([before] { return symbolInfoRequests() == before + 1; });
    waitFor(answered);
    core::RunLoop::main().drain();
    int first = symbolInfoRequests();
    for (const int64_t delaySeconds : {1, 2, 4}) {
        advance(delaySeconds * 1000 - 1);
        core::RunLoop::main().drain();
        EXPECT_EQ(symbolInfoRequests(), first) << "not before " << delaySeconds << " s";
        EXPECT_FALSE(showsNetworkError(*sheet));
        advance(1);
        waitFor([&first] { return symbolInfoRequests() == first + 1; });
        waitFor(answered);
        core::RunLoop::main().drain();
        ASSERT_EQ(symbolInfoRequests(), first + 1) << "again after " << delaySeconds << " s";
        // The next wait counts from this answer.
        first = symbolInfoRequests();
    }
    waitFor([&sheet] { return showsNetworkError(*sheet); });
    advance(10'000);
    core::RunLoop::main().drain();
    EXPECT_EQ(symbolInfoRequests(), first) << "no retry after the fourth failure";

    *refusing = false;
    const auto state = pageLoadView(*sheet);
    ASSERT_TRUE(state && !state->retryButton()->isHidden());
    state->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(loadedSheet(), sheet);
    EXPECT_FALSE(showsNetworkError(*sheet));
    EXPECT_TRUE(sheet->actionB()->isEnabled());
}

// The table is 299 points high with neither copied level, 66 more for each
// level that opens its row, and 40 more while the deposit hint shows under
// the lots.
TEST_F(FollowSheetIntegrationTest, TheSheetIsAsHighAsItsOpenRowsAndTheDepositHint) {
    core::UserDefaults::standard().setBool(true, PXMMasterManager::kGeniusFollowAlertKey);
    signIn(TestBrokerUsers::kSampleUserId);
    struct Case {
        const char* takeProfit;
        const char* stopLoss;
        double height;
    };
    const Case cases[] = {{"", "", 299}, {"2.0", "", 365}, {"", "0.5", 365}, {"2.0", "0.5", 431}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("take profit \"") + test.takeProfit + "\", stop loss \"" + test.stopLoss + "\"");
        auto symbol = std::make_shared<PXMSymbolDTO>();
        symbol->symbolCode = "EURUSD";
        const auto sheet = PXMMasterFollowVW::viewWithSymbol(symbol, PXMSubmitDTO::kSideBuy, "0.1", test.takeProfit,
                                                             test.stopLoss, "FO-1001");
        sheet->setWeakSuperVC(PXMRouter::currentViewController());
        sheet->showSheetViewStyleOnParentController(PXMRouter::currentViewController());
        ASSERT_EQ(loadedSheet(), sheet);
        EXPECT_DOUBLE_EQ(sheet->tableViewHeight(), test.height);

        const auto row = lotsRow(*sheet);
        ASSERT_TRUE(row);
        const auto& field = row->digigtalView()->textField();
        ASSERT_TRUE(sheet->form().tradeInfo() && sheet->form().tradeInfo()->maxVolume);
        field->setText(*sheet->form().tradeInfo()->maxVolume);
        field->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
        settle();
        EXPECT_DOUBLE_EQ(sheet->tableViewHeight(), test.height + 40) << "the hint under lots the margin cannot carry";
        EXPECT_FALSE(row->depositButton()->isHidden());
        field->setText("0.01");
        field->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
        settle();
        EXPECT_DOUBLE_EQ(sheet->tableViewHeight(), test.height) << "and gone again";
        sheet->doDismissAlertAndSheetView();
        settle();
    }
}

// The rules button sets the sheet aside for the rules sheet; closing the
// rules brings back the same sheet with what the user set, and however
// often it came back, one order goes.
TEST_F(FollowSheetIntegrationTest, TheRulesSheetComesAndGoesAndTheSheetStillSendsOneOrder) {
    core::UserDefaults::standard().setBool(true, PXMMasterManager::kGeniusFollowAlertKey);
    signIn(TestBrokerUsers::kSampleUserId);
    const auto order = brokerOrder("FO-1019");
    PXMMasterManager::follow(PXMRouter::currentViewController(), order, order.side(), order.volume());
    const auto sheet = loadedSheet();
    ASSERT_TRUE(sheet);
    waitFor([&sheet] { return !sheet->rulesB()->isHidden(); });
    sheet->form().submitModel()->lots = "0.02";
    for (int round = 0; round < 2; ++round) {
        sheet->rulesB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        settle();
        const auto rules = shown<PXMAttributeTextSTVW>();
        ASSERT_NE(rules, nullptr) << "round " << round;
        EXPECT_FALSE(sheet->isPresented());
        rules->doDismissAlertAndSheetView();
        settle();
        ASSERT_EQ(shown<PXMMasterFollowVW>(), sheet) << "the same sheet comes back, round " << round;
        EXPECT_TRUE(sheet->isPresented());
        EXPECT_EQ(sheet->form().submitModel()->lots, "0.02");
    }
    sheet->actionB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    sheet->rulesB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    settle();
    waitFor([] { return copiesSent() > 0; });
    settle();
    EXPECT_EQ(copiesSent(), 1);
    EXPECT_EQ(shown<PXMAttributeTextSTVW>(), nullptr) << "an order on its way shows no rules";
    EXPECT_EQ(shown<PXMMasterFollowVW>(), nullptr);
}

}  // namespace
