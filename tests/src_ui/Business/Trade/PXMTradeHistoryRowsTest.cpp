/*
 * Checks the trade history's pending, closed and fund-flow rows, the closed-deal detail's
 * decisions, the claim alert and the share image. The row tests fill a model, bind it to a cell
 * and read the labels back; the unread test goes through a list controller and its table, and the
 * alert test through a window and a tap. The tests touch shared state: the language, the common
 * symbol list, the last read deal id and the screen size. The fixture resets the first three after
 * each test, and the alert test resets the screen itself.
 */
#include "../Base/PopupScreenFixture.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Home/VW/transcation/coupons/ORVELReceiveLossProtectionAlert.h"
#include "Business/Trade/DTO/PXMCapitalFlowDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDetailDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/Trade/VC/PXMClosePositionDetailVC.h"
#include "Business/Trade/VC/PXMClosePositionVC.h"
#include "Business/Trade/VW/CapitalFlow/PXMCapitalListTVCL.h"
#include "Business/Trade/VW/Close/PXMClosePositionProtectionTableViewCell.h"
#include "Business/Trade/VW/Close/PXMClosePositionUnreadTableViewCell.h"
#include "Business/Trade/VW/Close/PXMReceiveLossProtectionAT.h"
#include "Business/Trade/VW/Pending/PXMPendingListTVCL.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/NotificationCenter.h"
#include "support/PXMCommonSymbolListManagerTestAccess.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/table/TableView.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

class PXMTradeHistoryRowsTest : public PopupScreenFixture {
protected:
    // The base fixture is set up first and torn down last, around this class's own steps. English
    // is fixed because tests compare literal texts such as "1st Mar 2025", and the last read id is
    // kept because the unread test overwrites it in a shared manager.
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
        lastReadBefore_ = PXMClosePositionUnreadManager::sharedManager().lastReadId();
    }
    // This runs after a failed test too, which is why shared state is undone here and not at the
    // end of the tests that change it. The symbol list is emptied, not put back to what it was.
    void TearDown() override {
        PXMCommonSymbolListManagerTestAccess::setSymbolList({});
        PXMClosePositionUnreadManager::sharedManager().setLastReadId(lastReadBefore_);
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    // Only the frame is set; nothing is laid out yet. A test that reads frames has to call
    // layoutIfNeeded after binding its model.
    template <class Cell>
    static std::shared_ptr<Cell> laidOut(double height) {
        auto cell = PXMBaseTVCL::create<Cell>(ui::TableViewCellStyle::standard, PXMBaseTVCL::tableViewCellID<Cell>());
        cell->setFrame({0, 0, 375, height});
        return cell;
    }

    int64_t lastReadBefore_ = 0;
};

// An empty desc stands for an order without a description. The current price of 1.08456 is the
// level the quote test moves away from.
std::shared_ptr<PXMMetaTraderPendingDTO> historyRowsPending(const std::string& symbol, const std::string& desc) {
    auto order = std::make_shared<PXMMetaTraderPendingDTO>();
    order->orderId = 7100011;
    order->symbol = symbol;
    order->symbolDesc = desc;
    order->direction = "BUY";
    order->volume = "0.1";
    order->pendingPrice = "1.07000";
    order->currentPrice = "1.08456";
    order->sl = "1.06500";
    return order;
}

// The line under the title shows the tag, a share's leverage above 1 and the
// description, left to right; the prices sit lower while any of them shows.
TEST_F(PXMTradeHistoryRowsTest, PendingRowSecondLineAndPriceOffset) {
    struct Case {
        const char* category;  // nullptr: the symbol is not in the common list
        const char* tag;
        const char* leverage;
        const char* desc;
        const char* leverageShown;  // nullptr: hidden
    };
    const Case cases[] = {
        {"FOREX", "Hot", "2", "Euro / US Dollar", nullptr},
        {"SHARE", "", "1", "", nullptr},
        {"SHARE", "", "1.5", "", "1.5X"},
        {"SHARE", "", "2", "Apple", "2X"},
        {"SHARE_HK", "HK", "2", "Tencent", "2X"},
        {nullptr, "", "", "Gold", nullptr},
        {nullptr, "", "", "", nullptr},
    };
    const auto cell = laidOut<PXMPendingListTVCL>(PXMPendingListTVCL::kRowHeight);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category ? c.category : "unlisted") + "/" + c.leverage + "/" + c.desc);
        // The list is replaced before the model is bound, so the row meets only this case's
        // record. Without a category the list stays empty and the symbol is unlisted.
        PXMCommonSymbolListManager::List list;
        if (c.category) list.push_back(PXMCommonSymbolListManagerTestAccess::record("SYM", c.category, c.tag, c.leverage));
        PXMCommonSymbolListManagerTestAccess::setSymbolList(list);
        cell->setPendingModel(historyRowsPending("SYM", c.desc));
        cell->layoutIfNeeded();
        const auto& line = cell->tagLine();
        const bool tag = std::string(c.tag) != "" && c.category;
        EXPECT_EQ(!line.tagLabel()->isHidden(), tag);
        // FOREX at 2 hides the leverage because it is no share, SHARE at 1 hides it because it is
        // not above 1, and SHARE_HK counts as a share.
        EXPECT_EQ(!line.leverageLabel()->isHidden(), c.leverageShown != nullptr);
        if (c.leverageShown) {
            EXPECT_EQ(line.leverageLabel()->text(), c.leverageShown);
        }
        EXPECT_EQ(!line.descLabel()->isHidden(), std::string(c.desc) != "");
        if (tag && std::string(c.category) == "SHARE_HK") {
            EXPECT_EQ(line.tagLabel()->textColor(), *ui::Color::fromHex("FA7A00"));
        }
        // Each shown label starts 4 points after the one before it.
        double x = 15;
        // A hidden label takes no room, so x moves on only past shown ones. For "Apple", which has
        // no tag, the leverage starts at 15 and the description 4 points after the leverage ends.
        // The casts give the three labels one pointer type for the list.
        for (const ui::Label* label : {static_cast<const ui::Label*>(line.tagLabel().get()),
                                       static_cast<const ui::Label*>(line.leverageLabel().get()),
                                       static_cast<const ui::Label*>(line.descLabel().get())}) {
            if (label->isHidden()) continue;
            EXPECT_DOUBLE_EQ(label->frame().origin.x, x);
            x = label->frame().maxX() + 4;
        }
        const double titleBottom = cell->titleLabel()->frame().maxY();
        const bool any = tag || c.leverageShown || std::string(c.desc) != "";
        EXPECT_DOUBLE_EQ(cell->pendingPriceView()->frame().origin.y - titleBottom, any ? 25 : 8);
        EXPECT_DOUBLE_EQ(cell->currentPriceView()->frame().origin.y, cell->pendingPriceView()->frame().origin.y);
    }
}

// The order time writes the day with its English ordinal.
TEST_F(PXMTradeHistoryRowsTest, PendingRowTimeWritesOrdinalDays) {
    struct Case {
        double noonUtc;  // milliseconds since 1970
        const char* day;
    };
    // Noon UTC keeps the calendar day the same in zones from twelve hours behind to just under
    // twelve ahead. The days cover st, nd and rd, plus 11, which ends in 1 yet takes th, unlike 21
    // and 31.
    const Case cases[] = {
        {1740830400000, ", 1st Mar 2025"},  {1740916800000, ", 2nd Mar 2025"}, {1741003200000, ", 3rd Mar 2025"},
        {1741694400000, ", 11th Mar 2025"}, {1742558400000, ", 21st Mar 2025"}, {1743422400000, ", 31st Mar 2025"},
    };
    const auto cell = laidOut<PXMPendingListTVCL>(PXMPendingListTVCL::kRowHeight);
    for (const Case& c : cases) {
        auto order = historyRowsPending("EURUSD", "");
        order->time = c.noonUtc;
        cell->setPendingModel(order);
        // Only the day is searched for, since the clock time depends on the local zone. The
        // leading comma and space in c.day keep "1st" from matching inside "21st" or "31st".
        EXPECT_NE(cell->timeLabel()->text().find(c.day), std::string::npos) << cell->timeLabel()->text();
    }
}

// Fields the server left out show "--", and nothing fails on them.
TEST_F(PXMTradeHistoryRowsTest, RowsShowDashesForMissingFields) {
    const auto pending = laidOut<PXMPendingListTVCL>(PXMPendingListTVCL::kRowHeight);
    pending->setPendingModel(std::make_shared<PXMMetaTraderPendingDTO>());
    pending->layoutIfNeeded();
    EXPECT_EQ(pending->titleLabel()->text(), "-- -- " + BundleEx::localized("Deal_Lot"));
    EXPECT_EQ(pending->pendingPriceView()->titleLabel()->text(), "--");
    EXPECT_EQ(pending->currentPriceView()->titleLabel()->text(), "--");
    EXPECT_EQ(pending->slLabel()->attributedText().string(), BundleEx::localized("Position_SL") + ": --");

    const auto closed = laidOut<PXMClosePositionTVCL>(PXMClosePositionTVCL::kRowHeight);
    closed->setClosePositionModel(std::make_shared<PXMMetaTraderClosePositionDTO>());
    closed->layoutIfNeeded();
    EXPECT_EQ(closed->titleLabel()->text(), "-- -- " + BundleEx::localized("Deal_Lot"));
    // A missing profit shows dashes, not $0.00, so it cannot be read as a deal that broke even.
    EXPECT_EQ(closed->profitLabel()->text(), "--");
}

// A mark or coupon that is no object counts as none.
TEST_F(PXMTradeHistoryRowsTest, MarksThatAreNoObjectCountAsNone) {
    // The mark is a string and the coupon an array where objects are expected, and the symbol is
    // null. Parsing still yields a deal with both optional parts empty, and the bottom action is
    // none because there is neither a coupon nor a gain.
    const auto deal = PXMBaseDTO::modelWithJSON<PXMMetaTraderClosePositionDetailDTO>(
        nlohmann::ordered_json{{"dealId", 5}, {"mark", "LOSS_PROTECTION"}, {"bindRedpackage", {1, 2}}, {"symbol", nullptr}});
    ASSERT_TRUE(deal);
    EXPECT_FALSE(deal->u_mark);
    EXPECT_FALSE(deal->u_bindRedpackage);
    EXPECT_EQ(PXMClosePositionDetailVC::bottomActionFor(*deal), PXMClosePositionDetailVC::BottomAction::none);
}

// A quote redraws the current price in the colour of its move.
TEST_F(PXMTradeHistoryRowsTest, PendingRowQuoteColoursTheCurrentPrice) {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto cell = laidOut<PXMPendingListTVCL>(PXMPendingListTVCL::kRowHeight);
    const auto order = historyRowsPending("EURUSD", "");
    cell->setPendingModel(order);
    EXPECT_EQ(cell->currentPriceView()->titleLabel()->textColor(), *ui::Color::fromHex("BEBEBE"));
    // The cell keeps using the order it was given, so changing that order and calling refreshQuote
    // is enough, with no second bind. 1.08500 is above the starting 1.08456 and rises; 1.08400 is
    // below both and falls.
    order->syncAsk("1.08500", "1.08490");
    cell->refreshQuote();
    EXPECT_EQ(cell->currentPriceView()->titleLabel()->text(), "1.08500");
    EXPECT_EQ(cell->currentPriceView()->titleLabel()->textColor(), theme.increasePriceColor);
    order->syncAsk("1.08400", "1.08390");
    cell->refreshQuote();
    EXPECT_EQ(cell->currentPriceView()->titleLabel()->textColor(), theme.decreasePriceColor);
}

// Profit -1 with swap 3 makes a net 2 on a losing trade, which lets the row test tell the source
// of the text from that of the colour. Without protectedMark, u_mark stays empty.
std::shared_ptr<PXMMetaTraderClosePositionDTO> historyRowsDeal(int64_t dealId, const char* closeType, bool protectedMark) {
    auto deal = std::make_shared<PXMMetaTraderClosePositionDTO>();
    deal->dealId = dealId;
    deal->symbol = "EURUSD";
    deal->openDirection = "BUY";
    deal->volume = "0.1";
    deal->closeType = closeType;
    deal->profit = "-1";
    deal->storage = "3";
    if (protectedMark) {
        PXMTradeMarkDTO mark;
        mark.markType = PXMTradeMarkDTO::kLossProtection;
        mark.markTitle = "Loss protection";
        mark.markContent = "Refunded";
        deal->u_mark = mark;
    }
    return deal;
}

// Deals the server closed by itself after the last one read are unread; a
// protected deal keeps its taller row and shows that by its message mark.
TEST_F(PXMTradeHistoryRowsTest, ClosedDealUnreadRule) {
    auto& unread = PXMClosePositionUnreadManager::sharedManager();
    unread.setLastReadId(1200);
    const auto list = std::make_shared<PXMClosePositionVC>();
    root->addChildViewController(list);
    root->view()->addSubview(list->view());
    ui::TableView& table = *list->tableView();
    struct Case {
        int64_t dealId;
        const char* closeType;
        bool protectedMark;
    };
    std::vector<Case> cases;
    // The ids lie around the last read id of 1200: one older, the id itself and two newer. With
    // four close types and both mark states they make 32 rows, from 1199 SL unmarked at row 0 to
    // 1202 MANUAL protected at row 31. The selections further down rely on that order.
    for (const int64_t id : {1199, 1200, 1201, 1202}) {
        for (const char* type : {"SL", "TP", "STOP_OUT", "MANUAL"}) {
            for (const bool mark : {false, true}) cases.push_back({id, type, mark});
        }
    }
    for (const Case& c : cases) list->dataSourceArray().push_back(historyRowsDeal(c.dealId, c.closeType, c.protectedMark));
    table.reloadData();
    // The last read id is a parameter so that the same check runs before and after it moves. Cells
    // are asked of the controller directly, so rows beyond the visible part of the table are
    // checked too.
    const auto expectMarks = [&](int64_t lastRead) {
        for (std::size_t row = 0; row < cases.size(); ++row) {
            const Case& c = cases[row];
            SCOPED_TRACE(std::to_string(c.dealId) + " " + c.closeType + (c.protectedMark ? " protected" : ""));
            // The comparison is strict: 1200 itself is read and 1201 is not. A MANUAL deal is not
            // unread at any id.
            const bool isUnread = c.dealId > lastRead && std::string(c.closeType) != "MANUAL";
            const ui::IndexPath path{0, static_cast<int>(row)};
            const auto cell = list->cellForRowAtIndexPath(table, path);
            const double height = list->heightForRowAtIndexPath(table, path).value_or(0);
            if (c.protectedMark) {
                const auto protectedRow = std::dynamic_pointer_cast<PXMClosePositionProtectionTableViewCell>(cell);
                // A failed ASSERT in here leaves only the lambda; the test itself carries on after
                // the call.
                ASSERT_TRUE(protectedRow);
                EXPECT_EQ(height, 123);
                EXPECT_EQ(!protectedRow->messageButton()->isHidden(), isUnread);
                continue;
            }
            EXPECT_EQ(height, 100);
            const auto unreadRow = std::dynamic_pointer_cast<PXMClosePositionUnreadTableViewCell>(cell);
            // For an unmarked deal the cell's class carries the unread state. The unread class is
            // itself a PXMClosePositionTVCL, so code written for the plain row can take either.
            EXPECT_EQ(unreadRow != nullptr, isUnread);
            EXPECT_TRUE(std::dynamic_pointer_cast<PXMClosePositionTVCL>(cell));
            if (unreadRow) {
                unreadRow->setFrame({0, 0, 375, height});
                unreadRow->layoutIfNeeded();
                EXPECT_DOUBLE_EQ(unreadRow->titleLabel()->frame().origin.x, 42);
                EXPECT_FALSE(unreadRow->unreadImageView()->isHidden());
            }
        }
    };
    expectMarks(1200);

    int posts = 0;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        PXMClosePositionUnreadManager::kClosePositionChangedNotification, nullptr,
        [&posts](const core::Notification&) { ++posts; });
    // An older deal leaves the mark where it is and tells nobody.
    list->didSelectRowAtIndexPath(table, {0, 0});
    EXPECT_EQ(unread.lastReadId(), 1200);
    EXPECT_EQ(posts, 0);
    // The newest unread deal marks every deal read.
    list->didSelectRowAtIndexPath(table, {0, static_cast<int>(cases.size()) - 1});
    EXPECT_EQ(unread.lastReadId(), 1202);
    EXPECT_EQ(posts, 1);
    expectMarks(1202);
    list->view()->removeFromSuperview();
    list->removeFromParentViewController();
}

// The profit shows with swap; its colour follows the profit alone.
TEST_F(PXMTradeHistoryRowsTest, ClosedRowProfitTextAndColour) {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto cell = laidOut<PXMClosePositionTVCL>(PXMClosePositionTVCL::kRowHeight);
    cell->setClosePositionModel(historyRowsDeal(1, "SL", false));
    // The text is -1 + 3 = 2, yet it is drawn in the fall colour because the profit is -1. The
    // detail cell's headline differs: there the total decides the colour.
    EXPECT_EQ(cell->profitLabel()->text(), "$2.00");
    EXPECT_EQ(cell->profitLabel()->textColor(), theme.decreasePriceColor);
    auto even = historyRowsDeal(2, "TP", false);
    even->profit = "0";
    cell->setClosePositionModel(even);
    EXPECT_EQ(cell->profitLabel()->textColor(), theme.increasePriceColor);
    // A loss that rounds to nothing shows as the zero it reads: no minus, the zero's colour.
    auto tiny = historyRowsDeal(3, "TP", false);
    tiny->profit = "-0.003";
    tiny->storage = "0";
    cell->setClosePositionModel(tiny);
    EXPECT_EQ(cell->profitLabel()->text(), "$0.00");
    EXPECT_EQ(cell->profitLabel()->textColor(), theme.increasePriceColor);
}

// A null status means no coupon at all, which is a different case from a coupon that cannot be
// claimed.
std::shared_ptr<PXMMetaTraderClosePositionDetailDTO> historyRowsDetail(const char* profit, const char* commission,
                                                                 const char* storage, const char* status) {
    auto detail = std::make_shared<PXMMetaTraderClosePositionDetailDTO>();
    detail->profit = profit;
    detail->commission = commission;
    detail->storage = storage;
    if (status) {
        PXMCouponsDTO coupon;
        coupon.status = status;
        detail->u_bindRedpackage = coupon;
    }
    return detail;
}

// One net result, profit + commission + swap, decides the bottom action; a
// claimable coupon wins over a gain and offers the loss as a positive amount.
TEST_F(PXMTradeHistoryRowsTest, ClosedDetailBottomAction) {
    using Action = PXMClosePositionDetailVC::BottomAction;
    struct Case {
        const char* status;  // nullptr: no coupon
        const char* profit;
        const char* commission;
        const char* storage;
        Action action;
        const char* claim;
    };
    // A claimable coupon decides first; otherwise a net above 0 gives share, and 0 or less gives
    // none. 10 - 0.35 - 0.12 = 9.53 offers a share, and its claim amount is the negation, -9.53.
    // The claim amount is a plain decimal string and is worked out even where no claim is offered.
    const Case cases[] = {
        {nullptr, "-12", "-0.5", "0", Action::none, "12.5"},
        {nullptr, "0", "0", "0", Action::none, "0"},
        {nullptr, "10", "-0.35", "-0.12", Action::share, "-9.53"},
        // A commission that turns a small gain into a loss offers no share.
        {nullptr, "1", "-2", "0", Action::none, "1"},
        {"RECEIVED", "-12", "-0.5", "0", Action::none, "12.5"},
        {"RECEIVED", "0", "0", "0", Action::none, "0"},
        {"RECEIVED", "10", "0", "0", Action::share, "-10"},
        {"LOSS_PROTECTION_CAN_RECEIVE", "-12", "-0.5", "0", Action::claim, "12.5"},
        {"LOSS_PROTECTION_CAN_RECEIVE", "0", "0", "0", Action::claim, "0"},
        {"LOSS_PROTECTION_CAN_RECEIVE", "10", "0", "0", Action::claim, "-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status ? c.status : "none") + " " + c.profit + " " + c.commission);
        const auto detail = historyRowsDetail(c.profit, c.commission, c.storage, c.status);
        EXPECT_EQ(PXMClosePositionDetailVC::bottomActionFor(*detail), c.action);
        EXPECT_EQ(PXMClosePositionDetailVC::claimAmountFor(*detail), c.claim);
    }
}

// The claim alert: the amount signed unless negative or unknown, 280 points
// wide on every screen, the claim only once it has closed; its older twin
// is the same alert.
TEST_F(PXMTradeHistoryRowsTest, ClaimAlertAmountWidthAndTwin) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* amount;
        const char* shown;
    };
    // The rise colour holds for all three amounts, even -$3.00, and an empty amount gets no plus
    // before its dashes.
    for (const Case& c : {Case{"12.5", "+$12.50"}, Case{"-3", "-$3.00"}, Case{"", "--"}}) {
        const auto alert = PXMReceiveLossProtectionAT::viewWithAmount(c.amount, nullptr);
        EXPECT_EQ(alert->contentLabel()->text(), c.shown);
        EXPECT_EQ(alert->contentLabel()->textColor(), theme.increasePriceColor);
        const auto twin = ORVELReceiveLossProtectionAlert::viewWithAmount(c.amount, nullptr);
        EXPECT_EQ(twin->contentLabel()->text(), c.shown);
        EXPECT_EQ(twin->titleLabel()->text(), alert->titleLabel()->text());
        EXPECT_EQ(twin->button()->titleForState(ui::ControlState::normal),
                  alert->button()->titleForState(ui::ControlState::normal));
    }
    // The screen is shared, so its size has to be put back after the loop. The checks are EXPECT,
    // not ASSERT, so a failed width still reaches restoreDefaults.
    for (const ui::Size screen : {ui::Size{320, 568}, ui::Size{375, 812}, ui::Size{430, 932}}) {
        ui::Screen::main().setPortraitSize(screen);
        EXPECT_DOUBLE_EQ(PXMReceiveLossProtectionAT::viewWithAmount("1", nullptr)->frame().size.width, 280);
        EXPECT_DOUBLE_EQ(ORVELReceiveLossProtectionAlert::viewWithAmount("1", nullptr)->frame().size.width, 280);
    }
    ui::Screen::main().restoreDefaults();
    makeWindow();

    int claims = 0;
    const auto alert = PXMReceiveLossProtectionAT::viewWithAmount("12.5", [&claims] { ++claims; });
    alert->showAlertViewStyleOnParentController(root);
    advance(kTransitionMs);
    window->layoutIfNeeded();
    // This is an ASSERT because without a delivered tap the count of 0 below would pass for the
    // wrong reason. The callback runs only once the closing transition has been played out by the
    // second advance.
    ASSERT_TRUE(driver->tap(*alert->button()));
    EXPECT_EQ(claims, 0) << "not while the alert is still on screen";
    advance(kTransitionMs);
    EXPECT_EQ(claims, 1);
}

// Money in is drawn in the rise colour, anything else in the fall colour.
TEST_F(PXMTradeHistoryRowsTest, FundFlowAmountTextAndColour) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* amount;
        const char* shown;
        bool rise;
    };
    // Zero and a missing amount take the fall colour here, the opposite of the profit rows, where
    // zero rises.
    const Case cases[] = {{"1234.5", "$1,234.50", true}, {"12.5", "$12.50", true}, {"-3", "-$3.00", false},
                          {"0", "$0.00", false},         {"", "--", false}};
    const auto cell = laidOut<PXMCapitalListTVCL>(PXMCapitalListTVCL::kRowHeight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        auto flow = std::make_shared<PXMCapitalFlowDTO>();
        flow->amount = c.amount;
        flow->desc = "Deposit";
        cell->setCapitalFlowModel(flow);
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->amountLabel()->text(), c.shown);
        EXPECT_EQ(cell->amountLabel()->textColor(), c.rise ? theme.increasePriceColor : theme.decreasePriceColor);
        EXPECT_EQ(cell->titleLabel()->text(), "Deposit");
        // The title has to end at least 15 points before the amount, however wide the amount's
        // text is.
        EXPECT_LE(cell->titleLabel()->frame().maxX(), cell->amountLabel()->frame().origin.x - 15);
    }
}

// The red, green and blue bands of a picture at a row of the share image.
uint32_t historyRowsPixel(const ui::Image& image, double y) {
    // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
    cairo_surface_t* surface = image.surface();
    cairo_surface_flush(surface);
    // The y is in points: 20 at scale 3 is pixel row 60. It has to lie inside the image, as
    // nothing here checks the bounds.
    const int row = static_cast<int>(y * image.scale());
    const unsigned char* data = cairo_image_surface_get_data(surface);
    uint32_t pixel = 0;
    // Rows are stepped by the stride because cairo may pad them. The sample is the pixel in column
    // 10, at 4 bytes each; copying it whole into an integer and masking the top byte leaves
    // 0xRRGGBB on either byte order.
    std::memcpy(&pixel, data + row * cairo_image_surface_get_stride(surface) + 10 * 4, 4);
    return pixel & 0xFFFFFF;
}

// The share image joins the strips of the screen's picture it is given, in
// points, one under the other.
TEST_F(PXMTradeHistoryRowsTest, ShareImageJoinsTheStripsInOrder) {
    const double width = 375;
    // The bands meet at 90, 144 and 276 points, which are also where the later strips start, so
    // each strip has a single colour.
    const auto screen = ui::BitmapContext::render({width, 812}, 3, [](ui::GraphicsContext& context) {
        context.setFillColor(ui::Color::rgba(1, 0, 0));
        context.fillRect({0, 0, 375, 90});
        context.setFillColor(ui::Color::rgba(0, 1, 0));
        context.fillRect({0, 90, 375, 54});
        context.setFillColor(ui::Color::rgba(0, 0, 1));
        context.fillRect({0, 144, 375, 132});
        context.setFillColor(ui::Color::white());
        context.fillRect({0, 276, 375, 536});
    });
    // The strips are shorter than their bands, so the joined image changes colour at 45, 55 and
    // 143 and ends at 275; the probes at 20, 50, 100 and 200 hit one strip each. Rectangles
    // mistaken for pixels would fail: 90 pixels at scale 3 is 30 points, still in the red band.
    const auto image = PXMClosePositionDetailVC::shareImageFrom(
        *screen, width, {{0, 0, width, 45}, {0, 90, width, 10}, {0, 144, width, 88}, {0, 276, width, 132}});
    ASSERT_TRUE(image);
    EXPECT_DOUBLE_EQ(image->size().width, width);
    EXPECT_DOUBLE_EQ(image->size().height, 45 + 10 + 88 + 132);
    EXPECT_EQ(historyRowsPixel(*image, 20), 0xFF0000u);
    EXPECT_EQ(historyRowsPixel(*image, 50), 0x00FF00u);
    EXPECT_EQ(historyRowsPixel(*image, 100), 0x0000FFu);
    EXPECT_EQ(historyRowsPixel(*image, 200), 0xFFFFFFu);
}

}  // namespace
