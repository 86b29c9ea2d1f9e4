/*
 * Drives the withdrawal flow from its route through the channel list, the amount screen and the
 * confirm sheet, with a test broker answering the requests. A typical test opens the list,
 * confirms a channel, closes the cash-bonus notice that comes up after the first load, and then
 * types, switches or submits. Results are read from what is on show and from what the broker
 * received. Requests are counted before a step and compared after it, because earlier steps of the
 * same test may already have called the same path. Broker handlers replaced in a test take effect
 * from the next request, so they are set before the step that is to meet them.
 */
#include "integration/WithdrawalAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMAlertController.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"
#include "Business/Other/Quel/VW/PXMDepositChannelListTableViewCell.h"
#include "Business/Other/Quel/VW/Quel/PXMChannelSTVW.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpPaxyWayTVCL.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutCalcuteDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/Other/Withdraw/VC/PXMCashOutChannelListVC.h"
#include "Business/Other/Withdraw/VC/PXMCashOutVC.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutAmountTVCL.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutConfirmVW.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutRewardDeductAT.h"
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMKycInterceptor.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "sdk/CallLog.h"
#include "support/PXMBonusInfoManagerTestAccess.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "src_ui/ShownTexts.h"
#include "support/TestBrokerWithdrawal.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// These paths serve as keys for replacing a broker answer, counting requests or reading the last
// request, so they have to equal what the app sends.
constexpr const char* kWithdrawalPageInfoPath = "/pay/withdraw/common/pageInfo";
constexpr const char* kWithdrawalFeeInfoPath = "/pay/withdraw/common/withdrawFeeInfo";
constexpr const char* kWithdrawalUserTagPath = "/user/tag";
constexpr const char* kWithdrawalSubmitPath = "/pay/withdraw/common";
constexpr const char* kWithdrawalCapitalPath = "/trade/account/capital";
// The two account checks are told apart by their paths alone: comparing their request counts shows
// which channel's check Next has run.
constexpr const char* kWithdrawalOwnCheckPath = "/pay/withdraw/user/check";
constexpr const char* kWithdrawalGatewayCheckPath = "/pay/withdraw/zota/account/check";

// The list and the switch sheet show channels with the same cell type, so one pair of helpers
// reads both tables and their results can be compared directly.
class WithdrawalIntegrationTest : public WithdrawalAppTest {
protected:
    // The channel rows a list shows, each laid out as it is shown.
    static std::vector<std::shared_ptr<PXMDepositChannelListTableViewCell>> channelRows(ui::TableView& table) {
        std::vector<std::shared_ptr<PXMDepositChannelListTableViewCell>> rows;
        for (int row = 0; row < table.numberOfRowsInSection(0); ++row) {
            table.layoutIfNeeded();
            const auto cell =
                std::dynamic_pointer_cast<PXMDepositChannelListTableViewCell>(table.cellForRowAtIndexPath({0, row}));
            // EXPECT rather than ASSERT, since a gtest ASSERT cannot be used in a function that
            // returns a value. A row of another type is reported and left out, so the result can
            // be shorter than the table; callers compare the size or the whole vector.
            EXPECT_TRUE(cell) << "row " << row;
            if (cell) rows.push_back(cell);
        }
        return rows;
    }
    // The picture each row shows once its loads are done, as PNG bytes.
    static std::vector<std::vector<uint8_t>> picturesOf(
        const std::vector<std::shared_ptr<PXMDepositChannelListTableViewCell>>& rows) {
        // Pictures load after the rows exist, so the wait covers the whole set before one is read.
        // With no rows the condition holds at once and the result is empty.
        waitFor([&] { return std::all_of(rows.begin(), rows.end(), [](const auto& row) { return row->logoImageView()->image(); }); });
        std::vector<std::vector<uint8_t>> pictures;
        for (const auto& row : rows) {
            const auto image = row->logoImageView()->image();
            EXPECT_TRUE(image) << row->titleLabel()->text() << " shows no picture";
            // A row without a picture still adds an entry, an empty one, so that index n in the
            // result stays row n.
            pictures.push_back(image ? image->pngData() : std::vector<uint8_t>{});
        }
        return pictures;
    }
};

// The route opens the list of the two channels the app serves, the first
// marked; Confirm opens the amount screen with the channel's limits and fee.
TEST_F(WithdrawalIntegrationTest, TheRouteOpensTheChannelsAndTheAmountScreenPreviewsTheFee) {
    const auto list = openList();
    // ASSERT stops the test here, because the lines below index both channels.
    ASSERT_EQ(list->channels().size(), 2u);
    EXPECT_EQ(list->channels()[0]->type, "EPAY");
    EXPECT_EQ(list->channels()[1]->type, "ZOTA");
    EXPECT_EQ(list->selectIndex(), 0);

    // The first channel is confirmed, as index 0 is still marked. The load has ended when the
    // screen is returned: the limits, the fee rule and the absent progress indicator are checked
    // without a further wait.
    const auto screen = confirmOn(*list);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->channelModel()->id, TestBrokerWithdrawal::kEpayChannelId);
    EXPECT_TRUE(screen->canExchange());
    const auto cell = screen->amoutCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->min(), "10");
    EXPECT_EQ(cell->max(), "5000");
    EXPECT_EQ(cell->risk(), "25") << "the live account's cash bonus";
    // Reads the label anew at each call, since the caption changes with the typed amount.
    const auto caption = [&cell] { return cell->feeView()->valueLabel()->text(); };
    EXPECT_EQ(caption(), BundleEx::localized("Remit_Fee") + " 1.5% + $2.00") << "the whole rule before any amount";
    EXPECT_EQ(cell->input()->customizeB()->titleForState(ui::ControlState::normal),
              BundleEx::localized("WithDraw_Limit") + "$10.00-$5,000.00");
    EXPECT_EQ(ui::ProgressHUD::HUDForView(*screen->view()), nullptr);

    // 1.5% of 100 is 1.50, plus the fixed 2.00 gives 3.50, which leaves 96.50 to receive.
    type(*screen, "100");
    EXPECT_EQ(screen->amount(), "100");
    EXPECT_EQ(feeShown(*screen), "$3.50");
    EXPECT_EQ(receivedShown(*screen), "$96.50");
    EXPECT_EQ(caption(), BundleEx::localized("Remit_Fee") + " 1.5% + $2.00");
    // Here the rule yields 0.75 + 2.00 = 2.75, less than the minimum of 3.00, so the minimum is
    // charged and the caption names it instead of the rule.
    type(*screen, "50");
    EXPECT_EQ(feeShown(*screen), "$3.00");
    EXPECT_EQ(caption(), BundleEx::localized("WithDraw_MinimumFee")) << "1.5% + $2.00 would be $2.75";
    // One cent under the lower limit of 10: the text stays typed, but the amount is dropped, the
    // fee falls back to dashes and the limit tip appears.
    type(*screen, "9.99");
    EXPECT_EQ(screen->amount(), std::nullopt) << "an invalid text holds no amount";
    EXPECT_EQ(feeShown(*screen), "--");
    EXPECT_EQ(cell->tipString(), BundleEx::localized("WithDraw_LimitTip"));
    type(*screen, "");
    EXPECT_EQ(screen->amount(), std::nullopt);
    EXPECT_FALSE(screen->nexButton()->isEnabled()) << "no amount, no Next";
}

// Every channel shows its own picture: in the list, on the amount screen's
// channel row, and in the switch sheet that row opens.
TEST_F(WithdrawalIntegrationTest, EveryChannelRowShowsItsOwnChannelsPicture) {
    const auto list = openList();
    // Taken from the list as the reference for the two later places; entry 0 belongs to the
    // channel confirmed next.
    const auto pictures = picturesOf(channelRows(*list->tableView()));
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0], pictures[1]) << "the two channels show one picture";

    const auto screen = confirmOn(*list);
    ASSERT_NE(screen, nullptr);
    // The bonus notice lies over the screen after its first load and is closed before the table is
    // used.
    closeNotice();
    ui::TableView& table = *screen->tableView();
    table.layoutIfNeeded();
    const auto chosen = std::dynamic_pointer_cast<PXMTopUpPaxyWayTVCL>(
        table.cellForRowAtIndexPath({PXMCashOutVC::kChannelSection, 0}));
    ASSERT_TRUE(chosen);
    waitFor([&] { return chosen->logoImageView()->image() != nullptr; });
    ASSERT_TRUE(chosen->logoImageView()->image()) << "the chosen channel shows no picture";
    EXPECT_EQ(chosen->logoImageView()->image()->pngData(), pictures[0]);

    // Calls the table's selection handler directly in place of a tap on the channel row; the time
    // advanced lets the sheet finish coming up before it is looked for.
    screen->didSelectRowAtIndexPath(table, {PXMCashOutVC::kChannelSection, 0});
    advance(kWithdrawalTransitionMs);
    const auto sheets = popups<PXMChannelSTVW>();
    ASSERT_EQ(sheets.size(), 1u);
    // Comparing whole vectors checks the count, the order and the bytes of the pictures together.
    EXPECT_EQ(picturesOf(channelRows(*sheets[0]->table())), pictures);
}

// The switch sheet changes the channel and loads its figures anew; back on
// the list, Confirm shows the same screen object with the amount typed before.
TEST_F(WithdrawalIntegrationTest, ASwitchReloadsAndTheScreenComesBackWithItsAmount) {
    const auto list = openList();
    const auto screen = confirmOn(*list);
    ASSERT_NE(screen, nullptr);
    closeNotice();
    type(*screen, "100");
    // Counted after the first load has ended, so a higher number later can come only from the
    // reload.
    const int pageInfosBefore = requestsTo(kWithdrawalPageInfoPath);

    screen->didSelectRowAtIndexPath(*screen->tableView(), {PXMCashOutVC::kChannelSection, 0});
    advance(kWithdrawalTransitionMs);
    const auto sheets = popups<PXMChannelSTVW>();
    ASSERT_EQ(sheets.size(), 1u);
    // The sheet opens with the screen's present channel marked, not without a choice.
    EXPECT_EQ(sheets[0]->selectIndex(), 0);
    sheets[0]->didSelectRowAtIndexPath(*sheets[0]->table(), {0, 1});
    tap(sheets[0]->confirmButton());
    advance(kWithdrawalTransitionMs);
    // Both conditions are needed. Before the reload starts the screen is not loading either, so
    // that alone would pass too early; the count alone would pass while answers are still
    // outstanding.
    waitFor([&] { return requestsTo(kWithdrawalPageInfoPath) > pageInfosBefore && !screen->isLoading(); });
    // Lets work already queued on the main loop run before the labels are read.
    core::RunLoop::main().drain();
    EXPECT_EQ(screen->channelModel()->id, TestBrokerWithdrawal::kZotaChannelId);
    // The model's id shows what the screen holds; the request's parameter shows that the fee rule
    // was also asked for with the new channel.
    EXPECT_EQ(broker().lastRequest(kWithdrawalFeeInfoPath)->parameter("channelId"), TestBrokerWithdrawal::kZotaChannelId);
    EXPECT_EQ(screen->amount(), "100");
    EXPECT_EQ(feeShown(*screen), "$0.00") << "the free channel's fee applies to the amount on show";
    EXPECT_EQ(receivedShown(*screen), "$100.00");

    screen->navigationController()->popViewController(true);
    advance(kWithdrawalTransitionMs);
    // Index 1 is the channel the sheet switched to, so this Confirm returns to the same channel
    // and the amount has no reason to change.
    list->setSelectIndex(1);
    const auto again = confirmOn(*list);
    // Compares the pointers, not the contents: a second screen with equal values would fail here.
    EXPECT_EQ(again, screen) << "one amount screen per list";
    EXPECT_EQ(again->amount(), "100");
}

// Back on the list, another channel confirmed: the amount screen names the
// channel whose fee it applies to the amount typed before, and goes on with it.
TEST_F(WithdrawalIntegrationTest, AnotherChannelFromTheListIsTheOneTheAmountScreenNamesAndCharges) {
    const auto list = openList();
    const auto screen = confirmOn(*list);
    ASSERT_NE(screen, nullptr);
    closeNotice();
    type(*screen, "250");
    EXPECT_TRUE(showsWhole(textBelow("Bank transfer", "Payment method")));
    // 250 at 1.5% is 3.75, plus 2.00 makes 5.75. The first channel's figure is pinned down so that
    // a leftover of it would be noticed after the change.
    EXPECT_EQ(feeShown(*screen), "$5.75");
    EXPECT_TRUE(showsWhole(BundleEx::localized("Remit_Fee") + " 1.5% + $2.00"));

    screen->navigationController()->popViewController(true);
    advance(kWithdrawalTransitionMs);
    // Goes through the selection handler, as a tap on the row would, and picks a channel other
    // than the one the screen last loaded.
    list->didSelectRowAtIndexPath(*list->tableView(), {0, 1});
    ASSERT_EQ(confirmOn(*list), screen);
    EXPECT_TRUE(showsWhole(textBelow("Local bank payout", "Payment method")));
    EXPECT_FALSE(isShown("Bank transfer")) << "the channel left behind is named nowhere";
    // Nothing was typed again, so the new fee has to be worked out from the 250 kept on the
    // screen.
    EXPECT_EQ(feeShown(*screen), "$0.00");
    EXPECT_TRUE(showsWhole(BundleEx::localized("Remit_Fee") + " 0%"));
    EXPECT_EQ(receivedShown(*screen), "$250.00");

    // Both counts are taken before Next. The gateway check is waited for first; only then does an
    // unchanged count of the other check say something.
    const int gatewayChecks = requestsTo(kWithdrawalGatewayCheckPath);
    const int ownChecks = requestsTo(kWithdrawalOwnCheckPath);
    nextThroughWarning(*screen);
    waitFor([&] { return requestsTo(kWithdrawalGatewayCheckPath) > gatewayChecks; });
    EXPECT_EQ(requestsTo(kWithdrawalOwnCheckPath), ownChecks) << "the named channel's account is the one checked";
}

// The new channel's fee rule fails to load: no fee is shown rather than the
// last channel's, and nothing goes on without one.
TEST_F(WithdrawalIntegrationTest, ANewChannelWhoseFeeRuleFailsShowsNoFeeOfTheLastChannel) {
    const auto list = openList();
    const auto screen = confirmOn(*list);
    ASSERT_NE(screen, nullptr);
    closeNotice();
    type(*screen, "250");
    ASSERT_EQ(feeShown(*screen), "$5.75");

    // Replaced only after the first channel has loaded and shown its 5.75, so there is an old fee
    // rule that could wrongly survive. The other two loads keep their usual answers.
    broker().on("GET", kWithdrawalFeeInfoPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Busy, try again"); });
    screen->navigationController()->popViewController(true);
    advance(kWithdrawalTransitionMs);
    list->didSelectRowAtIndexPath(*list->tableView(), {0, 1});
    ASSERT_EQ(confirmOn(*list), screen);
    EXPECT_EQ(screen->channelModel()->id, TestBrokerWithdrawal::kZotaChannelId);
    EXPECT_EQ(feeShown(*screen), "--");
    EXPECT_EQ(receivedShown(*screen), "--");
    EXPECT_TRUE(showsWhole(textBelow(BundleEx::localized("Remit_Fee"), "--")));
    // The same 250 goes on with this channel in the test above, where the fee rule loads; here the
    // missing rule is what keeps Next disabled.
    EXPECT_FALSE(screen->nexButton()->isEnabled());
}

// The cash-bonus rules show once per screen object after a load, and on
// every tap of the row's bonus line; a user who has deposited gets one button.
TEST_F(WithdrawalIntegrationTest, TheCashBonusNoticeShowsOncePerScreenAndOnEveryTapOfItsLine) {
    const auto list = openList();
    const auto screen = confirmOn(*list);
    ASSERT_NE(screen, nullptr);
    auto notices = popups<PXMCashOutRewardDeductAT>();
    ASSERT_EQ(notices.size(), 1u);
    ASSERT_EQ(notices[0]->actionButtons().size(), 1u);
    EXPECT_EQ(notices[0]->actionButtons()[0]->titleForState(ui::ControlState::normal), BundleEx::localized("Btn_IKnow"));
    // The flag lives on the screen object, and the list hands out that same object again, which is
    // why the load after the next Confirm brings no second notice.
    EXPECT_TRUE(screen->isAlerted());
    closeNotice();

    screen->navigationController()->popViewController(true);
    advance(kWithdrawalTransitionMs);
    confirmOn(*list);
    EXPECT_TRUE(popups<PXMCashOutRewardDeductAT>().empty()) << "not again after the next load";

    // The tap on the bonus line does not look at that flag, so the notice opens although it has
    // been shown before.
    screen->amoutCell()->p_onCheckReasonAction();
    EXPECT_EQ(popups<PXMCashOutRewardDeductAT>().size(), 1u);
}

// The loading indicator stays until the last of the three answers, whichever it is.
TEST_F(WithdrawalIntegrationTest, TheThreeLoadsEndTogetherWhicheverAnswersLast) {
    // Entries pair up by index with the paths below, so both arrays must keep the same order. The
    // limits differ from the usual 10 and 5000, so a minimum of 20 proves that this answer was
    // applied.
    const Json answers[] = {{{"finishFirstDeposit", true}},
                            {{"fee", "2"}, {"feeRate", "1.5"}, {"minFee", "3"}},
                            {{"bottomLimit", "20"}, {"topLimit", "4000"}}};
    const char* paths[] = {kWithdrawalUserTagPath, kWithdrawalFeeInfoPath, kWithdrawalPageInfoPath};
    for (const char* last : paths) {
        SCOPED_TRACE(last);
        for (std::size_t index = 0; index < std::size(paths); ++index) {
            const int64_t delayMs = std::string(paths[index]) == last ? 3000 : 0;
            // The answer and its delay are captured by value, because the handler is called after
            // this loop's variables are gone.
            broker().on("GET", paths[index], [data = answers[index], delayMs](const TestBrokerRequest&) {
                return TestBroker::envelope(200, "success", data, delayMs);
            });
        }
        const int lastBefore = requestsTo(last);
        const auto list = openList();
        // Tapped by hand instead of through confirmOn, because the screen has to be seen while it
        // is still loading.
        tap(list->nexButton());
        advance(kWithdrawalTransitionMs);
        const auto screen = list->drawViewController();
        ASSERT_NE(screen, nullptr);
        // Time is advanced only once the slow request has reached the broker. Of its 3000 ms, 1000
        // then pass with the indicator still up; 2500 more make 3500, beyond the delay.
        waitFor([&] { return requestsTo(last) > lastBefore; });
        advance(1000);
        core::RunLoop::main().drain();
        EXPECT_TRUE(screen->isLoading());
        EXPECT_NE(ui::ProgressHUD::HUDForView(*screen->view()), nullptr) << "two answers are not all three";
        advance(2500);
        waitFor([&] { return !screen->isLoading(); });
        EXPECT_EQ(ui::ProgressHUD::HUDForView(*screen->view()), nullptr);
        EXPECT_EQ(screen->amoutCell()->min(), "20") << "the page information arrived whenever it came";
        // Leaves both screens so that the next round opens a new list with a new amount screen.
        screen->navigationController()->popToRootViewController(false);
        advance(kWithdrawalTransitionMs);
    }
}

// Confirm submits: the capital reloads, the event is logged and the
// withdrawal's number reaches the caller, then the sheet closes.
TEST_F(WithdrawalIntegrationTest, TheSheetSubmitsAndHandsOnTheWithdrawalsNumber) {
    const auto list = openList();
    const auto screen = confirmOn(*list);
    ASSERT_NE(screen, nullptr);
    closeNotice();
    const auto quote = quoteOf("100", TestBrokerWithdrawal::kEpayChannelId);
    EXPECT_EQ(quote.fee, "3.5");
    // Collects each call of the callback, so the comparison below also fails if the number is
    // handed on twice.
    std::vector<std::optional<std::string>> numbers;
    // Cleared so that the event found later was logged by this submission.
    sdk::CallLog::shared().clear();
    const int capitalsBefore = requestsTo(kWithdrawalCapitalPath);
    const auto sheet = PXMCashOutConfirmVW::showDrawConfirmView(
        quote, "100", TestBrokerWithdrawal::kEpayChannelId, screen,
        [&numbers](const std::optional<std::string>& number) { numbers.push_back(number); });
    advance(kWithdrawalTransitionMs);
    EXPECT_EQ(sheet->cardIssureView()->valueLabel()->text(), std::string(TestBrokerWithdrawal::kSampleBank) + "\n(6789)");
    EXPECT_EQ(sheet->rechageAmountView()->valueLabel()->text(), "144.75 AUD");
    EXPECT_EQ(sheet->rateView()->titleLabel()->text(), BundleEx::localized("Remit_Rate"))
        << "the conversion is labelled as on the deposit's transfer screens, not as a payment";

    tap(sheet->confirmButton());
    // Checked straight after the tap, with no wait between, while the request is still under way.
    EXPECT_TRUE(sheet->isSubmitting());
    EXPECT_FALSE(sheet->cancelButton()->isEnabled()) << "no way out while the withdrawal is sent";
    EXPECT_FALSE(sheet->confirmButton()->isEnabled());
    ASSERT_NE(sheet->alertPresenter(), nullptr);
    EXPECT_FALSE(sheet->alertPresenter()->dismissesOnBackgroundTap()) << "nor by a tap beside the sheet";
    waitFor([&] { return !numbers.empty(); });
    ASSERT_EQ(broker().withdrawal().withdrawals().size(), 1u);
    const auto& made = broker().withdrawal().withdrawals()[0];
    EXPECT_EQ(numbers, std::vector<std::optional<std::string>>{made.withdrawNo});
    EXPECT_EQ(made.money, "100");
    EXPECT_EQ(made.status, "WAIT");
    EXPECT_EQ(broker().lastRequest(kWithdrawalSubmitPath)->parameter("accountId"),
              PXMMetaTraderACTManager::shardManager().currentAccount()->accountId);
    EXPECT_TRUE(sdk::CallLog::shared().contains(R"(Analytics.logEvent withdraw {"amount":"100"})"));
    // The capital is waited for separately, since its request may follow the callback.
    waitFor([&] { return requestsTo(kWithdrawalCapitalPath) > capitalsBefore; });
    advance(kWithdrawalTransitionMs);
    EXPECT_EQ(sheet->alertPresenter(), nullptr) << "the sheet closes after success";

    // A quote without a fee hides the fee row; the rate row takes its place.
    const auto free = PXMCashOutConfirmVW::showDrawConfirmView(quoteOf("100", TestBrokerWithdrawal::kZotaChannelId),
                                                               "100", TestBrokerWithdrawal::kZotaChannelId, screen, {});
    advance(kWithdrawalTransitionMs);
    // Frames are read below, so the layout with the hidden row has to be done first.
    free->layoutIfNeeded();
    EXPECT_TRUE(free->feeView()->isHidden());
    EXPECT_FALSE(sheet->feeView()->isHidden());
    EXPECT_DOUBLE_EQ(free->rateView()->frame().y(), 10);
    // Rows of 20 with 5 between them and 10 above and below give 10 + 20 + 5 + 20 + 10 = 65; a
    // third row adds 25 and makes 90.
    EXPECT_DOUBLE_EQ(free->maskBgView()->frame().height(), 65) << "two rows of 20 where three take 90";
}

// 1003: the sheet closes and the deposit-first alert shows the server's
// message over the screen; any other refusal stays on the sheet.
TEST_F(WithdrawalIntegrationTest, ARefusedSubmissionOffersTheDepositOrStaysOnTheSheet) {
    const auto list = openList();
    const auto screen = confirmOn(*list);
    ASSERT_NE(screen, nullptr);
    closeNotice();
    const auto quote = quoteOf("100", TestBrokerWithdrawal::kEpayChannelId);
    int successes = 0;
    // Every attempt gets a sheet of its own, while the success counter is shared by the three of
    // them.
    const auto show = [&] {
        auto sheet = PXMCashOutConfirmVW::showDrawConfirmView(quote, "100", TestBrokerWithdrawal::kEpayChannelId,
                                                              screen, [&successes](const auto&) { ++successes; });
        advance(kWithdrawalTransitionMs);
        return sheet;
    };

    broker().users().setFirstDepositDone(TestBrokerUsers::kSampleUserId, false);
    auto sheet = show();
    tap(sheet->confirmButton());
    waitFor([&] { return !sheet->isSubmitting(); });
    advance(kWithdrawalTransitionMs);
    EXPECT_EQ(sheet->alertPresenter(), nullptr) << "the sheet goes first";
    auto alerts = popups<PXMAlertVW>();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->content(), "Please make a deposit before your first withdrawal");
    ASSERT_EQ(alerts[0]->actions().size(), 2u);
    // The alert hangs on the amount screen, because the sheet that caused it has already closed.
    EXPECT_EQ(alerts[0]->controller(), screen);
    tap(alerts[0]->buttons()[0]);
    advance(kWithdrawalTransitionMs);
    EXPECT_TRUE(popups<PXMAlertVW>().empty());

    // The deposit is marked as done again, so the next refusal comes from the replaced handler and
    // not from the deposit rule.
    broker().users().setFirstDepositDone(TestBrokerUsers::kSampleUserId, true);
    broker().on("POST", kWithdrawalSubmitPath, [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Busy, try again"); });
    sheet = show();
    tap(sheet->confirmButton());
    waitFor([&] { return !sheet->isSubmitting(); });
    EXPECT_NE(sheet->alertPresenter(), nullptr) << "the sheet stays for another try";
    EXPECT_TRUE(sheet->confirmButton()->isEnabled());
    // Closing by a tap beside the sheet is blocked during a submission and has to be given back
    // after a refusal.
    EXPECT_TRUE(sheet->alertPresenter()->dismissesOnBackgroundTap());
    tap(sheet->cancelButton());
    advance(kWithdrawalTransitionMs);

    // A refusal that arrives once the sheet has gone is told on the screen that showed it.
    broker().on("POST", kWithdrawalSubmitPath, [](const TestBrokerRequest&) {
        // The 2000 ms delay leaves time to close the sheet between the request and its answer.
        return TestBroker::envelope(500, "Busy, try again", nullptr, 2000);
    });
    sheet = show();
    const int submissionsBefore = requestsTo(kWithdrawalSubmitPath);
    tap(sheet->confirmButton());
    // The request must have reached the broker before the sheet is closed, or there would be no
    // late refusal to test.
    waitFor([&] { return requestsTo(kWithdrawalSubmitPath) > submissionsBefore; });
    // Called directly, because the cancel button is disabled while the submission runs.
    sheet->doDismissAlertAndSheetView();
    advance(kWithdrawalTransitionMs);
    ASSERT_EQ(sheet->alertPresenter(), nullptr);
    advance(2000);
    // The test still holds the closed sheet, so its state can show when the late answer has been
    // handled.
    waitFor([&] { return !sheet->isSubmitting(); });
    const auto hud = ui::ProgressHUD::HUDForView(*screen->view());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->label()->text(), "Busy, try again");
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(broker().withdrawal().withdrawals().empty());
}

// A channel list that fails opens nothing and says so; Withdraw asks again
// and opens the list once the broker answers.
TEST_F(WithdrawalIntegrationTest, AFailedChannelListIsToldAndTheNextTapOpensTheList) {
    // Keeps the broker's usual handler, which is put back after the loop for the attempt that
    // succeeds.
    const auto sample = broker().handler("GET", "/pay/withdraw/common/channel");
    ASSERT_TRUE(sample);
    // The first two cases give no usable reply and show the general network text; the third is a
    // well-formed reply with a refusing code, and its own message is shown.
    const struct {
        const char* name;
        std::function<TestAnswer()> answer;
        std::string told;
    } cases[] = {
        {"503", [] { return TestAnswer::text(503, "unavailable"); }, BundleEx::localized("Net_Error")},
        {"dropped", [] { return TestAnswer::hungUp(); }, BundleEx::localized("Net_Error")},
        {"refused", [] { return TestBroker::envelope(600, "Withdrawals are paused"); }, "Withdrawals are paused"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        broker().on("GET", "/pay/withdraw/common/channel",
                    [&each](const TestBrokerRequest&) { return each.answer(); });
        const auto before = top<ui::ViewController>();
        // The router returns true even though the list request fails afterwards, so the outcome is
        // read from the message and the top controller.
        EXPECT_TRUE(PXMRouter::openURLString(std::string(kWithdrawalRoute)));
        waitFor([&each] { return isShown(each.told); });
        EXPECT_TRUE(showsWhole(each.told)) << ::testing::PrintToString(shownTexts());
        EXPECT_EQ(top<ui::ViewController>(), before) << "nothing opens";
        // Gives the message time to go. The first two cases expect the same text, so one left over
        // from the first would satisfy the second's wait.
        advance(kWithdrawalTransitionMs * 3);
    }
    broker().on("GET", "/pay/withdraw/common/channel", sample);
    const auto list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->channels().size(), 2u);
}

}  // namespace
