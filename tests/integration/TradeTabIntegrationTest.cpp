#include "support/SignedInAppTest.h"
#include "src_ui/ShownTexts.h"
#include "support/WindowPicture.h"

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Common/View/PXMSwitch.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketHorizonDetailVC.h"
#include "Business/Quotation/VW/detail/input/PXMSLTPEditField.h"
#include "Business/Quotation/VW/submit/PXMSubmitOrderSuccessVW.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKLineTypeDTO.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/VW/detail/PXMMarketStopLossTVCL.h"
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Extension/NSString+Decimal.h"
#include "Util/Decimal.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDetailDTO.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/Trade/VC/PXMMetaTraderUnloginVC.h"
#include "Business/Trade/VC/PXMMetaTraderUnloginView.h"
#include "Business/Trade/VC/PXMMetaTraderVC.h"
#include "Business/Trade/VC/PXMPositionDetailVC.h"
#include "Business/Trade/VW/Position/PXMPositionDetailProfitCL.h"
#include "Business/Trade/VC/PXMPositionVC.h"
#include "Business/Trade/VW/Position/PXMPositionCloseVW.h"
#include "Business/Trade/VW/Position/PXMPositionDetailProfitCL.h"
#include "Business/Trade/VW/Position/PXMPositionListView.h"
#include "Business/Trade/VW/Position/PXMPositionPreferencesVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Info/BundleEx.h"
#include "Info/PXMRTVC.h"
#include "Info/PXMThemeManager.h"
#include "Request/Manager/PXMNetworkRequestManager.h"
#include "Util/CommonKit.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBar.h"
#include "ui/controller/TabBarItem.h"
#include "ui/kit/CategoryDotView.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"
#include "ui/window/Window.h"

#include "ui/kit/SkeletonView.h"
#include "Business/Trade/VW/Position/PXMPositionListTVCL.h"

#include "src_ui/ShownTexts.h"

#include <gtest/gtest.h>

#include "BuildPaths.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <string>

namespace {

// The lost-answer check is held this long at the broker; its spinner shows meanwhile.
constexpr int64_t kCheckingShownMs = 500;

constexpr const char* kClosePath = "/trade/order/close";
constexpr const char* kUpdatePath = "/trade/order/update";
constexpr const char* kDetailPath = "/trade/query/holdPosition/detail";
constexpr int64_t kTradeAnimationsMs = 1'000;
constexpr int64_t kPlainOrder = 7000001;   // EURUSD BUY 0.1 without levels
constexpr int64_t kSampleOrder = 7000002;  // XAUUSD SELL 0.01

// The take profit Python's decimal module works out for a BUY of 0.01 lots
// opened at 1.08500 (contract 100000, rate 1) that is to earn 120.75, from
// the committed table of tests/data/make_sltp_oracle.py.
std::string oracleTakeProfitFor12075() {
    std::ifstream in(std::string(VEXLIN_SOURCE_DIR) + "/tests/data/sltp_oracle.csv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) f.push_back(field);
        if (f.size() == 19 && f[0] == "0" && f[1] == "1" && f[2] == "0" && f[3] == "1.08500" && f[4] == "1.08500" &&
            f[8] == "5" && f[9] == "0.01" && f[10] == "100000" && f[11] == "1" && f[13] == "120.75") {
            return f[17];
        }
    }
    return "";
}

// The trade tab of the sample user against the broker's sample book.
class TradeTabIntegrationTest : public SignedInAppTest {
protected:
    static TestBrokerTrading::Account& liveBook() {
        return *broker().trading().account("L-" + std::string(TestBrokerUsers::kSampleUserId));
    }
    static TestBrokerTrading::Position* brokerPosition(int64_t orderId) {
        for (auto& position : liveBook().positions) {
            if (position.orderId == orderId) return &position;
        }
        return nullptr;
    }
    // The service's own record of the order after a fresh load; nullptr when it holds none.
    static std::shared_ptr<PXMMetaTraderPositionDTO> loadedPosition(int64_t orderId) {
        bool loaded = false;
        PXMMetaTraderACTManager::shardManager().asyncPositonListOnCompletionBlock(
            [&loaded](const auto&) { loaded = true; });
        waitFor([&] { return loaded; });
        core::RunLoop::main().drain();
        const auto& positions = PXMMetaTraderACTManager::shardManager().positionArray();
        if (!positions) return nullptr;
        for (const auto& position : *positions) {
            if (position->orderId == orderId) return position;
        }
        return nullptr;
    }
    // The sheet as the detail screen opens it, or with the quick-close row as the list does.
    std::shared_ptr<PXMPositionCloseVW> openClose(const std::shared_ptr<PXMMetaTraderPositionDTO>& position,
                                                  bool showQuickClose = false) {
        auto sheet = PXMPositionCloseVW::showPositionClose(position, showQuickClose, PXMRouter::currentViewController(),
                                                           [this](const std::string& lots) { closed_.push_back(lots); });
        advance(kTradeAnimationsMs);
        sheet->tableView()->layoutIfNeeded();
        core::RunLoop::main().drain();
        return sheet;
    }
    std::shared_ptr<PXMPositionPreferencesVW> openEdit(const std::shared_ptr<PXMMetaTraderPositionDTO>& position) {
        auto sheet = PXMPositionPreferencesVW::showPositionEdit(
            position, PXMRouter::currentViewController(), [this](const auto& changed) { edited_.push_back(changed); });
        advance(kTradeAnimationsMs);
        sheet->tableView()->layoutIfNeeded();
        core::RunLoop::main().drain();
        return sheet;
    }
    // The detail screen of the order, pushed on the Trade tab and loaded.
    std::shared_ptr<PXMPositionDetailVC> openDetail(const PXMMetaTraderPositionDTO& position) {
        auto rtvc = root();
        rtvc->selectWithTabItemTag(PXMRTVC::kTagTrade);
        auto detail = std::make_shared<PXMPositionDetailVC>(position);
        detail->setHidesBottomBarWhenPushed(true);
        rtvc->navigationControllerWithTag(PXMRTVC::kTagTrade)->pushViewController(detail, false);
        advance(kTradeAnimationsMs);
        CommonKit::keyWindow()->layoutIfNeeded();
        waitFor([&] { return detail->positionModel() != nullptr || pageLoadView(*detail->view()) != nullptr; });
        return detail;
    }
    // The right-hand text of an order row as the detail's table shows it:
    // the row scrolled into view, its cell's detail text.
    static std::string shownRowValue(PXMPositionDetailVC& detail, int row) {
        const auto& table = detail.tableView();
        const auto at = ui::IndexPath::indexPathForRow(row, 0);
        table->layoutIfNeeded();
        table->scrollToRowAtIndexPath(at, ui::TableViewScrollPosition::none, false);
        table->layoutIfNeeded();
        const auto cell = table->cellForRowAtIndexPath(at);
        return cell && !cell->isHidden() ? cell->detailTextLabel()->text() : "(not shown)";
    }
    std::shared_ptr<PXMRTVC> root() const {
        return std::dynamic_pointer_cast<PXMRTVC>(CommonKit::keyWindow()->rootViewController());
    }

    std::vector<std::string> closed_;
    std::vector<std::shared_ptr<PXMMetaTraderPositionDTO>> edited_;
};

// Lots are compared as decimals; a double tap sends one close; the rest of a
// partial close stays, a whole close leaves no 0-lot position behind.
TEST_F(TradeTabIntegrationTest, CloseSheetSendsTheLotsOnceAndComparesThemAsDecimals) {
    struct Case {
        const char* held;
        const char* entered;
        int closes;
        const char* left;  // nullptr: the position is gone
    };
    const Case cases[] = {
        {"0.1", "0.10", 1, nullptr},
        {"0.10", "0.03", 1, "0.07"},
        {"0.1", "0.2", 0, "0.1"},
    };
    signIn(TestBrokerUsers::kSampleUserId);
    int64_t orderId = kPlainOrder;
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.held) + " less " + each.entered);
        auto* held = brokerPosition(orderId);
        if (!held) {
            orderId = kSampleOrder;
            held = brokerPosition(orderId);
        }
        ASSERT_TRUE(held);
        held->volume = each.held;
        const auto position = loadedPosition(orderId);
        ASSERT_TRUE(position);
        closed_.clear();
        const int before = requestsTo(kClosePath);
        const auto sheet = openClose(position);
        ASSERT_TRUE(sheet->lotsEditView());
        EXPECT_EQ(PXMMarketUtil::compare(sheet->lotsEditView()->textField()->text(), std::string(each.held)), 0)
            << "preset to the whole volume";
        sheet->lotsEditView()->updateTextFiled(each.entered);
        sheet->p_onConfirmAction();
        sheet->p_onConfirmAction();
        if (each.closes > 0) {
            EXPECT_TRUE(sheet->isClosing());
            waitFor([&] { return !sheet->isClosing(); });
        }
        advance(kTradeAnimationsMs);
        core::RunLoop::main().drain();
        EXPECT_EQ(requestsTo(kClosePath) - before, each.closes);
        const auto after = PXMMetaTraderACTManager::shardManager().positionArray();
        std::shared_ptr<PXMMetaTraderPositionDTO> kept;
        for (const auto& record : after.value_or(PXMMetaTraderACTManager::PositionList{})) {
            if (record->orderId == orderId) kept = record;
        }
        if (each.left) {
            ASSERT_TRUE(kept);
            EXPECT_EQ(PXMMarketUtil::compare(kept->volume, std::string(each.left)), 0) << kept->volume;
        } else {
            EXPECT_FALSE(kept) << "no 0-lot position stays";
            EXPECT_EQ(brokerPosition(orderId), nullptr);
        }
        if (each.closes > 0) {
            EXPECT_EQ(closed_, std::vector<std::string>{each.entered});
        }
        if (!sheet->isClosing()) sheet->doDismissAlertAndSheetView();
        advance(kTradeAnimationsMs);
    }
}

// The broker applies a partial close but its answer is lost (never comes,
// or the line hangs up): the sheet says it is checking, learns from the
// positions that the part was closed and goes as after an answered close,
// with the lots left. One close reaches the broker.
TEST_F(TradeTabIntegrationTest, ACloseWhoseAnswerIsLostIsFoundAtTheBrokerAndNeverSentAgain) {
    struct Case {
        const char* name;
        bool hangUp;  // else no answer until the time-out
    };
    const Case cases[] = {{"line hung up", true}, {"timed out", false}};
    signIn(TestBrokerUsers::kSampleUserId);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        closed_.clear();
        const int sent = requestsTo(kClosePath);
        const auto position = loadedPosition(kPlainOrder);
        ASSERT_TRUE(position);
        const std::string left = decimalOrZero(position->volume).subtract(decimalOrZero("0.04")).toPlainString();
        const auto sheet = openClose(position);
        if (each.hangUp) {
            broker().trading().hangUpFirstAnswers(TestBrokerUsers::kSampleUserId, {kClosePath});
        } else {
            broker().trading().dropNextAnswer(kClosePath);
        }
        broker().trading().slowNext("/trade/query/holdPositionRealtime/list", 2'000);
        const int checks = requestsTo("/trade/query/holdPositionRealtime/list");
        sheet->lotsEditView()->updateTextFiled("0.04");
        sheet->p_onConfirmAction();
        waitFor([&] { return requestsTo(kClosePath) == sent + 1; });
        ASSERT_TRUE(brokerPosition(kPlainOrder));
        EXPECT_EQ(PXMMarketUtil::compare(brokerPosition(kPlainOrder)->volume, left), 0) << "the broker closed the part";
        if (!each.hangUp) advance(static_cast<int64_t>(PXMNetworkRequestManager::kDefaultTimeOutInterval * 1000));
        // The check has reached the broker; its spinner's text, once it has faded in.
        waitFor([&] { return requestsTo("/trade/query/holdPositionRealtime/list") > checks; });
        advance(kCheckingShownMs);
        waitFor([] { return isShown("Checking with the server…"); });
        sheet->p_onConfirmAction();
        EXPECT_TRUE(sheet->isClosing());
        advance(2'000 - kCheckingShownMs);
        waitFor([&] { return !sheet->isClosing(); });
        advance(kTradeAnimationsMs);
        core::RunLoop::main().drain();
        EXPECT_EQ(requestsTo(kClosePath), sent + 1);
        EXPECT_EQ(closed_, std::vector<std::string>{"0.04"});
        EXPECT_FALSE(sheet->alertPresenter()) << "the sheet went as after an answered close";
        EXPECT_TRUE(showsWhole("Closed 0.04 lots of " + position->symbol + ".")) << "the trader is told it went through";
        EXPECT_FALSE(isShown(BundleEx::localized("Net_Error")));
        const auto after = loadedPosition(kPlainOrder);
        ASSERT_TRUE(after);
        EXPECT_EQ(PXMMarketUtil::compare(after->volume, left), 0) << after->volume;
    }
}

// The profit row shows what the lots chosen would close: their share of the
// position's live profit, to the cent, following every step of the stepper.
TEST_F(TradeTabIntegrationTest, TheCloseSheetsProfitFollowsTheLotsChosen) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto position = loadedPosition(kPlainOrder);
    ASSERT_TRUE(position);
    ASSERT_EQ(position->volume, "0.1");
    const auto sheet = openClose(position);
    ASSERT_TRUE(sheet->profitCell() && sheet->lotsEditView());
    const std::string whole = position->profit;
    const auto shown = [&] { return sheet->profitCell()->detailTextLabel()->text(); };
    EXPECT_EQ(shown(), PXMMarketUtil::currencyString(whole));
    std::shared_ptr<ui::Button> minus;
    for (const auto& view : sheet->lotsEditView()->subviews()) {
        auto button = std::dynamic_pointer_cast<ui::Button>(view);
        if (button && (!minus || button->frame().minX() < minus->frame().minX())) minus = button;
    }
    ASSERT_TRUE(minus);
    for (const char* lots : {"0.09", "0.08"}) {
        minus->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        ASSERT_EQ(sheet->lotsEditView()->textField()->text(), lots);
        const Decimal share = decimalOrZero(whole).multiply(decimalOrZero(lots)).divideRounded(
            decimalOrZero("0.1"), 2, Decimal::RoundingMode::Plain);
        EXPECT_EQ(shown(), PXMMarketUtil::currencyString(share.toPlainString())) << lots;
        EXPECT_NE(shown(), PXMMarketUtil::currencyString(whole)) << lots;
    }
    sheet->doDismissAlertAndSheetView();
    advance(kTradeAnimationsMs);
}

// The list's sheet draws the quick-close switch at 0.6 of its picture, 13 pt
// in from the row's right edge and centred on the row, and takes a tap
// anywhere it is drawn: each turns it over and tells the server.
TEST_F(TradeTabIntegrationTest, TheQuickCloseSwitchIsDrawnAtItsScaleAndTakesTapsWhereItIsDrawn) {
    constexpr const char* kSwitchPath = "/common/switch/updateSwitch";
    constexpr double kScale = 0.6;
    signIn(TestBrokerUsers::kSampleUserId);
    const auto position = loadedPosition(kPlainOrder);
    ASSERT_TRUE(position);
    const auto sheet = openClose(position, true);
    const auto row = sheet->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(2, 0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->textLabel()->text(), BundleEx::localized("Position_Close_QuickClose"));
    std::shared_ptr<PXMSwitch> quick;
    for (const auto& view : row->contentView()->subviews()) {
        if (auto found = std::dynamic_pointer_cast<PXMSwitch>(view)) quick = found;
    }
    ASSERT_TRUE(quick);
    const ui::Size picture = ui::Image::named("orvel_image_switch_off")->size();
    const ui::Rect drawn = quick->convertRectTo(quick->bounds(), nullptr);
    const ui::Rect line = row->convertRectTo(row->bounds(), nullptr);
    EXPECT_NEAR(drawn.width(), picture.width * kScale, 0.01);
    EXPECT_NEAR(drawn.height(), picture.height * kScale, 0.01);
    EXPECT_NEAR(line.maxX() - drawn.maxX(), 13, 0.01);
    EXPECT_NEAR(drawn.midY(), line.midY(), 0.01);

    ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
    const bool first = quick->isOn();
    const ui::Point nearCorners[] = {{drawn.minX() + 2, drawn.minY() + 2}, {drawn.maxX() - 2, drawn.maxY() - 2}};
    for (std::size_t tap = 0; tap < std::size(nearCorners); ++tap) {
        SCOPED_TRACE(tap);
        const int updates = requestsTo(kSwitchPath);
        EXPECT_TRUE(driver.tapAt(nearCorners[tap]));
        EXPECT_EQ(quick->isOn(), tap % 2 == 0 ? !first : first);
        waitFor([&] { return requestsTo(kSwitchPath) > updates; });
    }
    sheet->doDismissAlertAndSheetView();
    advance(kTradeAnimationsMs);
}

// New levels whose answer is lost: the positions tell whether they took.
TEST_F(TradeTabIntegrationTest, LevelsWhoseAnswerIsLostAreCheckedAtTheBroker) {
    signIn(TestBrokerUsers::kSampleUserId);
    brokerPosition(kSampleOrder)->sl = "";
    brokerPosition(kSampleOrder)->tp = "1900";
    const auto position = loadedPosition(kSampleOrder);
    ASSERT_TRUE(position);
    const auto sheet = openEdit(position);
    broker().trading().hangUpFirstAnswers(TestBrokerUsers::kSampleUserId, {kUpdatePath});
    sheet->p_onConfirmAction();
    waitFor([&] { return !edited_.empty(); });
    advance(kTradeAnimationsMs);
    EXPECT_EQ(requestsTo(kUpdatePath), 1);
    EXPECT_FALSE(sheet->alertPresenter()) << "the sheet went as after an answered change";
    EXPECT_FALSE(isShown(BundleEx::localized("Net_Error")));
}

TEST_F(TradeTabIntegrationTest, StopLossTakeProfitSheetSendsLevelsOnlyAfterAcceptance) {
    signIn(TestBrokerUsers::kSampleUserId);
    brokerPosition(kSampleOrder)->sl = "";
    brokerPosition(kSampleOrder)->tp = "1900";
    const auto plain = loadedPosition(kPlainOrder);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(plain->sl.empty() && plain->tp.empty());
    const auto sheet = openEdit(plain);
    // No levels: both rows collapsed; confirming sends "0" for both.
    EXPECT_FALSE(std::dynamic_pointer_cast<PXMQuotationStopLossExpandTableViewCell>(sheet->slCell()));
    EXPECT_FALSE(std::dynamic_pointer_cast<PXMQuotationStopLossExpandTableViewCell>(sheet->tpCell()));
    sheet->p_onConfirmAction();
    sheet->p_onConfirmAction();
    waitFor([&] { return !edited_.empty(); });
    EXPECT_EQ(requestsTo(kUpdatePath), 1);
    const auto* sent = broker().lastRequest(kUpdatePath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->parameters.value("sl", ""), "0");
    EXPECT_EQ(sent->parameters.value("tp", ""), "0");
    advance(kTradeAnimationsMs);

    // A take profit only: that row opens expanded, the stop loss collapsed.
    const auto withTp = loadedPosition(kSampleOrder);
    ASSERT_TRUE(withTp);
    const auto second = openEdit(withTp);
    EXPECT_FALSE(std::dynamic_pointer_cast<PXMQuotationStopLossExpandTableViewCell>(second->slCell()));
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMQuotationStopLossExpandTableViewCell>(second->tpCell()));
    EXPECT_EQ(second->tp(), std::optional<std::string>(withTp->tp));
    // A refusal keeps the position's levels and the sheet open with the user's.
    const std::string tpBefore = withTp->tp;
    second->onLimitSwitch(false, true);
    const auto proposed = second->sl();
    ASSERT_TRUE(proposed);
    broker().trading().refuseNext(kUpdatePath, TestBrokerTrading::kCodeRefused, "Too close to the market");
    edited_.clear();
    second->p_onConfirmAction();
    waitFor([] { return requestsTo(kUpdatePath) == 2; });
    waitFor([&] { return !second->isUpdating(); });
    EXPECT_TRUE(edited_.empty());
    EXPECT_TRUE(withTp->sl.empty());
    EXPECT_EQ(withTp->tp, tpBefore);
    EXPECT_EQ(second->sl(), proposed);
    EXPECT_TRUE(second->alertPresenter());
    second->doDismissAlertAndSheetView();
    advance(kTradeAnimationsMs);
}

// The broker's unread state: deals after the last read one that the server
// closed (stop loss, take profit, stop out) count; the answer posts twice
// and badges the Trade tab.
TEST_F(TradeTabIntegrationTest, UnreadClosedDealsBadgeTheTradeTab) {
    auto& book = liveBook();
    book.lastReadDealId = 1200;
    book.deals.clear();
    for (const auto& [id, type] : std::initializer_list<std::pair<int64_t, const char*>>{
             {1199, "TP"}, {1201, "SL"}, {1202, "MANUAL"}}) {
        TestBrokerTrading::Deal deal;
        deal.dealId = id;
        deal.symbol = "EURUSD";
        deal.closeType = type;
        book.deals.push_back(deal);
    }
    int posts = 0;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        PXMClosePositionUnreadManager::kClosePositionChangedNotification, nullptr,
        [&posts](const core::Notification&) { ++posts; });
    PXMClosePositionUnreadManager::sharedManager().setHaveUnread(false);
    posts = 0;
    signIn(TestBrokerUsers::kSampleUserId);
    waitFor([] { return PXMClosePositionUnreadManager::sharedManager().lastReadId() == 1200; });
    EXPECT_TRUE(PXMClosePositionUnreadManager::sharedManager().haveUnread());
    EXPECT_EQ(posts % 2, 0) << "each answer posts twice";
    EXPECT_GE(posts, 2);
    const auto badge = root()->tabBar()->viewWithTag(PXMRTVC::kTagTrade + PXMRTVC::kBadgeTagOffset);
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->isHidden());

    // A link to the history shows the closed deals and reads them, as
    // choosing the History title does: its dot and the tab's badge go.
    root()->selectWithTabItemTag(PXMRTVC::kTagTrade);
    CommonKit::keyWindow()->layoutIfNeeded();
    core::RunLoop::main().drain();
    const auto trade = std::dynamic_pointer_cast<PXMMetaTraderVC>(
        root()->navigationControllerWithTag(PXMRTVC::kTagTrade)->viewControllers().front());
    ASSERT_TRUE(trade);
    const auto dots = std::dynamic_pointer_cast<ui::CategoryDotView>(trade->categoryView());
    ASSERT_TRUE(dots);
    ASSERT_GT(dots->dotStates().size(), static_cast<std::size_t>(PXMMetaTraderVC::kPageHistory));
    EXPECT_TRUE(dots->dotStates()[PXMMetaTraderVC::kPageHistory]);
    PXMRouter::openURLString("vexlin://qzr/app/main?tab=trade&type=history", nullptr);
    advance(kTradeAnimationsMs);
    core::RunLoop::main().drain();
    EXPECT_EQ(trade->categoryView()->selectedIndex(), PXMMetaTraderVC::kPageHistory);
    EXPECT_FALSE(PXMClosePositionUnreadManager::sharedManager().haveUnread());
    EXPECT_FALSE(dots->dotStates()[PXMMetaTraderVC::kPageHistory]);
    EXPECT_TRUE(badge->isHidden());
}

// A deal closed while the unread question is on its way is newer than the
// answer: the flag stays up, and the answer's last read deal still counts.
TEST_F(TradeTabIntegrationTest, AnUnreadAnswerAskedBeforeADealClosedKeepsTheDealUnread) {
    constexpr int64_t kSlowAnswerMs = 300;
    auto& manager = PXMClosePositionUnreadManager::sharedManager();
    manager.setHaveUnread(false);
    liveBook().lastReadDealId = 1100;
    signIn(TestBrokerUsers::kSampleUserId);
    waitFor([&] { return manager.lastReadId() == 1100; });
    broker().on("GET", "/trade/query/closePosition/unread", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", {{"haveUnread", false}, {"lastReadDealId", 1200}}, kSlowAnswerMs);
    });
    const int asked = requestsTo("/trade/query/closePosition/unread");
    manager.request();
    waitFor([&] { return requestsTo("/trade/query/closePosition/unread") > asked; });
    manager.setHaveUnread(true);  // as the order-event socket does for a take profit
    advance(kSlowAnswerMs);
    waitFor([&] { return manager.lastReadId() == 1200; });
    EXPECT_TRUE(manager.haveUnread());
}

// Signed in with the sample book: the Trade tab lists the positions with the
// broker's profit, and its pictures show the tab and the two sheets.
TEST_F(TradeTabIntegrationTest, TradeTabListsPositionsWithTheBrokersProfit) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto rtvc = root();
    ASSERT_TRUE(rtvc);
    EXPECT_TRUE(rtvc->showsAccountTradeRoot());
    rtvc->selectWithTabItemTag(PXMRTVC::kTagTrade);
    const auto navigation = rtvc->navigationControllerWithTag(PXMRTVC::kTagTrade);
    const auto trade = std::dynamic_pointer_cast<PXMMetaTraderVC>(navigation->viewControllers().front());
    ASSERT_TRUE(trade);
    // No time passes before the comparison: the broker's feed stands still.
    CommonKit::keyWindow()->layoutIfNeeded();
    core::RunLoop::main().drain();
    const auto page = trade->positionPage();
    ASSERT_TRUE(page && page->positionListView());
    const auto list = page->positionListView();
    waitFor([&] { return list->dataSourceArray().size() == liveBook().positions.size(); });
    // The feed's quote re-prices the service's records, which the list shows.
    for (const auto& position : list->dataSourceArray()) {
        const auto quote = broker().marketFeed().quote(position->symbol);
        ASSERT_TRUE(quote);
        PXMLatestMarketDTO latest;
        latest.s = position->symbol;
        latest.a = quote->ask;
        latest.b = quote->bid;
        PXMMetaTraderACTManager::shardManager().socket_onReceivedLatestQuotation(latest);
    }
    core::RunLoop::main().drain();
    for (const auto& position : list->dataSourceArray()) {
        const auto expected = broker().trading().profitAt(liveBook().accountId, position->orderId);
        ASSERT_TRUE(expected);
        EXPECT_EQ(PXMMarketUtil::compare(position->profit, *expected), 0)
            << position->symbol << " " << position->profit << " vs " << *expected;
    }
    advance(kTradeAnimationsMs);
    const auto first = list->dataSourceArray().front();
    const auto close = openClose(first);
    // The sheet's title, side, symbol and prices, its profit and lots, and Confirm.
    writeWindowPicture("trade_close_sheet", {"Close position", "Sell EURUSD: opened at 1\\.10000, now [0-9]\\.[0-9]{5}",
                                             "Profit", "Lots", "0.1", "Confirm"});
    EXPECT_TRUE(showsWhole(textBelow("-?\\$[0-9,]+\\.[0-9]{2}", "Close position")));
    close->doDismissAlertAndSheetView();
    advance(kTradeAnimationsMs);
    const auto edit = openEdit(first);
    writeWindowPicture("trade_sltp_sheet", {"Stop loss / take profit", "Open price", "Current price", "1.10000",
                                            "[0-9]\\.[0-9]{5}", "Stop loss", "Take profit", "Confirm"});
    EXPECT_TRUE(showsWhole("Buy EURUSD")) << "the sheet's own title: the row shows its side apart";
    edit->doDismissAlertAndSheetView();
    advance(kTradeAnimationsMs);
}

// While the positions load for a list that shows none, placeholder rows of a
// position's height stand in for them; the list's arrival replaces them.
TEST_F(TradeTabIntegrationTest, PlaceholderRowsShowUntilThePositionsArrive) {
    signIn(TestBrokerUsers::kSampleUserId);
    constexpr const char* kListPath = "/trade/query/holdPositionRealtime/list";
    broker().trading().slowNext(kListPath, 2'000);
    const int asked = requestsTo(kListPath);
    auto page = std::make_shared<PXMPositionVC>();
    page->view();
    core::RunLoop::main().drain();
    const auto list = page->positionListView();
    ASSERT_TRUE(list);
    const auto skeleton = ui::SkeletonView::skeletonOf(*list->tableView());
    ASSERT_TRUE(skeleton) << "placeholders while the first answer is on its way";
    EXPECT_FALSE(skeleton->isHidden());
    EXPECT_EQ(skeleton->rowHeight(), PXMPositionListTVCL::tableViewRowHeight());
    EXPECT_FALSE(pageLoadView(*list)) << "no spinner page over the placeholders";

    waitFor([&] { return requestsTo(kListPath) == asked + 1; });
    advance(2'000);
    waitFor([&] { return list->dataSourceArray().size() == liveBook().positions.size(); });
    const auto after = ui::SkeletonView::skeletonOf(*list->tableView());
    EXPECT_TRUE(!after || after->isHidden()) << "the rows replace the placeholders";
}

// The positions list's Retry after failed loads asks again all the trade tab
// asks when it opens (the accounts, whose answer brings the capital, the
// opening information, the identity status and the positions), and the
// page then shows the positions.
TEST_F(TradeTabIntegrationTest, RetryOfFailedPositionsReloadsTheWholeTradePage) {
    constexpr const char* kListPath = "/trade/query/holdPositionRealtime/list";
    const auto own = broker().handler("GET", kListPath);
    ASSERT_TRUE(own);
    broker().on("GET", kListPath, [](const TestBrokerRequest&) { return TestAnswer::text(503, "Service Unavailable"); });
    signIn(TestBrokerUsers::kSampleUserId);
    root()->selectWithTabItemTag(PXMRTVC::kTagTrade);
    const auto navigation = root()->navigationControllerWithTag(PXMRTVC::kTagTrade);
    const auto trade = std::dynamic_pointer_cast<PXMMetaTraderVC>(navigation->viewControllers().front());
    ASSERT_TRUE(trade);
    CommonKit::keyWindow()->layoutIfNeeded();
    const auto list = trade->positionPage()->positionListView();
    waitFor([&] {
        const auto state = pageLoadView(*list);
        return state && state->retryButton() && !state->retryButton()->isHidden();
    });

    broker().on("GET", kListPath, own);
    std::map<std::string, int> before;
    const char* again[] = {"/trade/account/list", "/trade/account/open/info", "/user/info/identity/status",
                           "/trade/account/capital", kListPath};
    for (const char* path : again) before[path] = requestsTo(path);
    ui::EventDriver(CommonKit::keyWindow()->touchDispatcher()).tap(*pageLoadView(*list)->retryButton());
    waitFor([&] { return list->dataSourceArray().size() == liveBook().positions.size(); });
    for (const char* path : again) EXPECT_GT(requestsTo(path), before[path]) << path << " is not asked again";
    advance(kTradeAnimationsMs);
    CommonKit::keyWindow()->layoutIfNeeded();
    EXPECT_FALSE(pageLoadView(*list) && pageLoadView(*list)->superview()) << "no failed state over the positions";
}

// The trade pages follow the account: no usable account shows the
// no-account state, an expired demo account the expired state.
TEST_F(TradeTabIntegrationTest, PageStatesFollowTheAccount) {
    struct Case {
        const char* userId;
        const char* textKey;
    };
    const Case cases[] = {
        {TestBrokerTrading::kNoAccountUserId, "Empty_Tip_NoAccount"},
        {TestBrokerTrading::kExpiredDemoUserId, "Demo_Account_Trade_Tip"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.userId);
        signIn(each.userId);
        auto page = std::make_shared<PXMPositionVC>();
        page->view();
        core::RunLoop::main().drain();
        const auto state = pageLoadView(*page->view());
        ASSERT_TRUE(state);
        EXPECT_EQ(state->textLable()->text(), BundleEx::localized(each.textKey));
        PXMUserManager::sharedManager().logout();
        core::RunLoop::main().drain();
        EXPECT_FALSE(pageLoadView(*page->view())) << "signed out: no state over the empty page";
        EXPECT_FALSE(page->accountModel());
    }
    // Signed out, the Trade tab is the signed-out page.
    const auto navigation = root()->navigationControllerWithTag(PXMRTVC::kTagTrade);
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMMetaTraderUnloginVC>(navigation->viewControllers().front()));
}

// The trade pages draw their own top: the tab's navigation bar is hidden
// while they show, so the page starts at the screen's top edge (no blank
// band), and the signed-out page's help button stands above the tab bar.
TEST_F(TradeTabIntegrationTest, TheTradePagesShowWithoutTheNavigationBar) {
    struct Case {
        const char* name;
        std::optional<std::string> userId;
    };
    const Case cases[] = {{"signed in with an account", std::string(TestBrokerUsers::kSampleUserId)},
                          {"signed out", std::nullopt},
                          {"signed in without an account", std::string(TestBrokerTrading::kNoAccountUserId)}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.userId) signIn(*each.userId);
        const auto rtvc = root();
        rtvc->selectWithTabItemTag(PXMRTVC::kTagHome);
        advance(kTradeAnimationsMs);
        rtvc->selectWithTabItemTag(PXMRTVC::kTagTrade);
        advance(kTradeAnimationsMs);
        const auto window = CommonKit::keyWindow();
        window->layoutIfNeeded();
        const auto navigation = rtvc->navigationControllerWithTag(PXMRTVC::kTagTrade);
        const auto page = navigation->topViewController();
        EXPECT_TRUE(navigation->navigationBar()->isHidden());
        EXPECT_DOUBLE_EQ(page->view()->convertRectTo(page->view()->bounds(), nullptr).minY(), 0);
        if (const auto unlogin = std::dynamic_pointer_cast<PXMMetaTraderUnloginVC>(page)) {
            EXPECT_FALSE(each.userId && std::string(*each.userId) == TestBrokerUsers::kSampleUserId);
            const auto& help = unlogin->pageView()->helpButton();
            const ui::Rect shown = help->convertRectTo(help->bounds(), nullptr);
            EXPECT_GT(shown.height(), 0);
            EXPECT_LE(shown.maxY(), rtvc->tabBar()->frame().minY()) << "the help button stands above the tab bar";
        } else {
            EXPECT_TRUE(std::dynamic_pointer_cast<PXMMetaTraderVC>(page));
        }
        if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
        PXMMetaTraderACTManager::shardManager().reset();
        core::RunLoop::main().drain();
    }
}

// The detail screen follows its order: a partial close leaves the rest on
// screen, a close elsewhere shows the position as closed with no action on it.
TEST_F(TradeTabIntegrationTest, DetailScreenFollowsClosesOfItsPosition) {
    signIn(TestBrokerUsers::kSampleUserId);
    brokerPosition(kSampleOrder)->volume = "0.10";
    const auto position = loadedPosition(kSampleOrder);
    ASSERT_TRUE(position);
    const auto detail = openDetail(*position);
    waitFor([&] { return detail->positionModel() != nullptr; });
    CommonKit::keyWindow()->layoutIfNeeded();
    const auto cells = detail->tableView()->visibleCells();
    ASSERT_FALSE(cells.empty()) << "the table shows no rows";
    EXPECT_EQ(cells.front(), detail->profitCell()) << "the profit row shows first";
    EXPECT_EQ(shownRowValue(*detail, 1), std::to_string(kSampleOrder));
    EXPECT_EQ(PXMMarketUtil::compare(shownRowValue(*detail, 3), std::string("0.10")), 0) << shownRowValue(*detail, 3);
    // The market is open: the stop-loss/take-profit title in the brand
    // colour stands on its light fill, the close title on the brand colour.
    const auto& theme = PXMThemeManager::sharedManager();
    const auto setting = detail->settingButton();
    EXPECT_EQ(setting->currentTitleColor(), theme.mainColor);
    EXPECT_NE(setting->backgroundColor(), std::optional<ui::Color>(theme.mainColor)) << "the title would not show";
    EXPECT_EQ(detail->closeButton()->backgroundColor(), std::optional<ui::Color>(theme.mainColor));
    detail->p_onCloseAction();
    advance(kTradeAnimationsMs);
    std::shared_ptr<PXMPositionCloseVW> sheet;
    for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
        if (auto close = std::dynamic_pointer_cast<PXMPositionCloseVW>(task)) sheet = close;
    }
    ASSERT_TRUE(sheet);
    sheet->tableView()->layoutIfNeeded();
    ASSERT_TRUE(sheet->lotsEditView());
    sheet->lotsEditView()->updateTextFiled("0.03");
    sheet->p_onConfirmAction();
    waitFor([] { return requestsTo(kClosePath) == 1; });
    waitFor([&] { return !sheet->isClosing(); });
    advance(kTradeAnimationsMs);
    core::RunLoop::main().drain();
    EXPECT_EQ(PXMMarketUtil::compare(shownRowValue(*detail, 3), std::string("0.07")), 0) << shownRowValue(*detail, 3);
    EXPECT_FALSE(detail->isClosedElsewhere());
    // The profit beside the lots left is theirs at once, not that of the
    // lots held before, and the same as the Trade tab's.
    const auto left = PXMMetaTraderACTManager::shardManager().positionArray();
    ASSERT_TRUE(left);
    const auto kept = std::find_if(left->begin(), left->end(),
                                   [](const auto& each) { return each->orderId == kSampleOrder; });
    ASSERT_NE(kept, left->end());
    EXPECT_EQ(detail->profitCell()->profitLabel()->text(), PXMMarketUtil::currencyString((*kept)->profit));
    EXPECT_EQ(detail->positionModel()->profit, (*kept)->profit);

    // Closed elsewhere: the broker no longer holds it and the next load says so.
    auto& positions = liveBook().positions;
    positions.erase(std::remove_if(positions.begin(), positions.end(),
                                   [](const auto& held) { return held.orderId == kSampleOrder; }),
                    positions.end());
    EXPECT_FALSE(loadedPosition(kSampleOrder));
    core::RunLoop::main().drain();
    EXPECT_TRUE(detail->isClosedElsewhere());
    EXPECT_FALSE(detail->closeButton()->isEnabled());
    detail->p_onCloseAction();
    detail->p_onSettingAction();
    advance(kTradeAnimationsMs);
    EXPECT_EQ(requestsTo(kClosePath), 1);
    for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
        EXPECT_FALSE(std::dynamic_pointer_cast<PXMPositionPreferencesVW>(task));
    }
}

// A failed detail request leaves the failed state, whose retry asks again.
TEST_F(TradeTabIntegrationTest, DetailRetryRepeatsTheRequest) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto position = loadedPosition(kPlainOrder);
    ASSERT_TRUE(position);
    broker().trading().refuseNext(kDetailPath, TestBrokerTrading::kCodeRefused, "Try again");
    const auto detail = openDetail(*position);
    waitFor([] { return requestsTo(kDetailPath) == 1; });
    waitFor([&] { return pageLoadView(*detail->view()) && !pageLoadView(*detail->view())->retryButton()->isHidden(); });
    EXPECT_FALSE(detail->positionModel());
    const auto state = pageLoadView(*detail->view());
    ASSERT_TRUE(state->retryButton());
    state->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return detail->positionModel() != nullptr; });
    EXPECT_EQ(requestsTo(kDetailPath), 2);
}

// An amount typed into the take-profit row and confirmed at once sends the
// price that amount implies, not the one shown before the typing.
TEST_F(TradeTabIntegrationTest, AnAmountTypedAndConfirmedAtOnceSendsItsPrice) {
    const std::string expected = oracleTakeProfitFor12075();
    ASSERT_EQ(expected, "1.20575");
    signIn(TestBrokerUsers::kSampleUserId);
    auto* held = brokerPosition(kPlainOrder);
    ASSERT_TRUE(held);
    held->volume = "0.01";
    held->openPrice = "1.08500";
    const auto position = loadedPosition(kPlainOrder);
    ASSERT_TRUE(position);
    const auto sheet = openEdit(position);
    sheet->onLimitSwitch(true, true);
    sheet->tableView()->layoutIfNeeded();
    const auto row = std::dynamic_pointer_cast<PXMQuotationStopLossExpandTableViewCell>(sheet->tpCell());
    ASSERT_TRUE(row);
    const auto& field = row->amountField()->field();
    ASSERT_TRUE(field->becomeFirstResponder());
    // Over the amount the row worked out for its default price.
    field->setText("");
    for (const char* key : {"1", "2", "0", ".", "7", "5"}) field->insertText(key);
    ASSERT_EQ(field->text(), "120.75");
    sheet->p_onConfirmAction();
    waitFor([] { return requestsTo(kUpdatePath) == 1; });
    const auto* sent = broker().lastRequest(kUpdatePath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->parameters.value("tp", ""), expected);
    EXPECT_EQ(sent->parameters.value("sl", ""), "0");
    waitFor([&] { return !edited_.empty(); });
    EXPECT_EQ(brokerPosition(kPlainOrder)->tp, expected);
    advance(kTradeAnimationsMs);
}

// A stop loss or take profit worked out from an amount nearer the market
// than the position's stop level allows is sent at that level, which the
// broker keeps: 0.01 dollar on 0.01 lots of EURUSD is a single tick from
// the open price, the level 10 ticks from the closing one. An amount more
// than the position can lose (or make, below the market) is sent at the
// first price above 0: the broker reads a level of 0 as none.
TEST_F(TradeTabIntegrationTest, ALevelFromAnAmountIsSentAtTheLevelThePositionAllows) {
    struct Case {
        const char* direction;
        bool isTakeProfit;
        const char* amount;
        const char* level;  // none: the stop level from the closing price
    };
    const Case cases[] = {
        {"BUY", false, "0.01", nullptr},
        {"SELL", true, "0.01", nullptr},
        {"BUY", false, "5000", "0.00001"},
        {"SELL", true, "5000", "0.00001"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.direction) + (each.isTakeProfit ? " take profit " : " stop loss ") + each.amount);
        broker().reset();
        broker().marketFeed().setHeld(true);
        signIn(TestBrokerUsers::kSampleUserId);
        auto* held = brokerPosition(kPlainOrder);
        ASSERT_TRUE(held);
        held->direction = each.direction;
        held->volume = "0.01";
        held->openPrice = "1.08500";
        const auto quote = broker().marketFeed().quote("EURUSD");
        const bool buy = std::string(each.direction) == "BUY";
        // Below the bid for a buy's stop loss, below the ask for a sell's take profit.
        const std::string level = each.level ? each.level
                                             : *calculateTwoPriceOperationWithType(
                                                   PXMPriceOperationType::Subtract, buy ? quote->bid : quote->ask,
                                                   std::string("0.00010"), 5);
        const auto position = loadedPosition(kPlainOrder);
        ASSERT_TRUE(position);
        const auto sheet = openEdit(position);
        sheet->onLimitSwitch(each.isTakeProfit, true);
        sheet->tableView()->layoutIfNeeded();
        const auto row = std::dynamic_pointer_cast<PXMQuotationStopLossExpandTableViewCell>(
            each.isTakeProfit ? sheet->tpCell() : sheet->slCell());
        ASSERT_TRUE(row);
        const auto& field = row->amountField()->field();
        ASSERT_TRUE(field->becomeFirstResponder());
        field->setText("");
        for (const char key : std::string(each.amount)) field->insertText(std::string(1, key));
        ASSERT_TRUE(field->resignFirstResponder());
        EXPECT_EQ(row->priceField()->text(), level);
        sheet->p_onConfirmAction();
        waitFor([] { return requestsTo(kUpdatePath) == 1; });
        const auto* sent = broker().lastRequest(kUpdatePath);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->parameters.value(each.isTakeProfit ? "tp" : "sl", ""), level);
        waitFor([&] { return !edited_.empty(); });
        EXPECT_EQ(each.isTakeProfit ? brokerPosition(kPlainOrder)->tp : brokerPosition(kPlainOrder)->sl, level);
        edited_.clear();
        advance(kTradeAnimationsMs);
        PXMUserManager::sharedManager().logout();
        PXMMetaTraderACTManager::shardManager().reset();
        core::RunLoop::main().drain();
    }
}

// The success dialog's records button leads to the Trade tab's positions.
TEST_F(TradeTabIntegrationTest, OrderSuccessRecordsLeadToTheTradeTab) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto rtvc = root();
    ASSERT_TRUE(rtvc);
    rtvc->selectWithTabItemTag(PXMRTVC::kTagMarkets);
    advance(kTradeAnimationsMs);
    auto order = std::make_shared<PXMSubmitDTO>("EURUSD", PXMSubmitDTO::kSideBuy, "1.08470", "0.10", std::nullopt,
                                                std::nullopt, false, false);
    int viewed = 0;
    const auto dialog = PXMSubmitOrderSuccessVW::showSubmitSuccess(order, true, false, PXMRouter::currentViewController(),
                                                                   [&viewed] { ++viewed; });
    advance(kTradeAnimationsMs);
    // The dialog's title and every figure of the order, and its buttons.
    writeWindowPicture("order_success", {"Successful", "Side", "BUY", "1.08470", "0.10", "Stop loss", "Take profit",
                                         "Not set", "View records", "Publish"});
    EXPECT_TRUE(showsWhole(textBelow("EURUSD", "Successful"))) << "the dialog's symbol";
    ASSERT_TRUE(dialog->publishButton());
    dialog->detailButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kTradeAnimationsMs);
    core::RunLoop::main().drain();
    EXPECT_EQ(viewed, 1);
    const auto selected = rtvc->selectedViewController();
    ASSERT_TRUE(selected && selected->tabBarItem());
    EXPECT_EQ(selected->tabBarItem()->tag(), PXMRTVC::kTagTrade);
    const auto trade = std::dynamic_pointer_cast<PXMMetaTraderVC>(
        rtvc->navigationControllerWithTag(PXMRTVC::kTagTrade)->viewControllers().front());
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->categoryView()->selectedIndex(), PXMMetaTraderVC::kPagePosition);
}

// The chart's full-screen button shows it in landscape with this chart's
// period and opening-price line; closing it comes back to the position.
TEST_F(TradeTabIntegrationTest, DetailChartOpensFullScreenAndTakesThePeriodBack) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto position = loadedPosition(kPlainOrder);
    ASSERT_TRUE(position);
    const auto detail = openDetail(*position);
    waitFor([&] { return detail->positionModel() != nullptr; });
    ASSERT_TRUE(detail->fullScreenButton());
    CommonKit::keyWindow()->layoutIfNeeded();
    const ui::Rect button = detail->fullScreenButton()->frame();
    const ui::Rect chart = detail->chartContentView()->bounds();
    EXPECT_EQ(button.size, (ui::Size{25, 25}));
    EXPECT_EQ(button.maxX(), chart.maxX() - 10);
    EXPECT_EQ(button.origin.y, 65);
    detail->fullScreenButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kTradeAnimationsMs);
    const auto landscape = std::dynamic_pointer_cast<PXMMarketHorizonDetailVC>(detail->presentedViewController());
    ASSERT_TRUE(landscape);
    EXPECT_EQ(landscape->symbolModel()->symbolCode, std::optional<std::string>("EURUSD"));
    EXPECT_EQ(landscape->originChartContent(), detail->chartContentView()) << "its period and opening line";
    const auto& carried = landscape->selectedTimeFrame();
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->code, "MINUTE1");
    EXPECT_FALSE(carried->isTLine) << "the position's M1 candles open as M1, not the tick line";
    // The tick line, which a position's chart does not offer, comes back as M1.
    landscape->chartContentView()->timeView()->updateMftKLineViewTimeModeOfLocationIndex(0);
    ASSERT_TRUE(landscape->selectedTimeFrame()->isTLine);
    landscape->close();
    advance(kTradeAnimationsMs);
    EXPECT_FALSE(detail->presentedViewController());
    EXPECT_EQ(detail->chartContentView()->timeView()->selectedTimeViewModel()->title, "M1");
    EXPECT_EQ(detail->symbolModel()->symbolCode, std::optional<std::string>("EURUSD"));
}

}  // namespace
