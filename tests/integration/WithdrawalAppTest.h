#pragma once

#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutCalcuteDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/Other/Withdraw/VC/Audit/PXMCashOutAuditResultVC.h"
#include "Business/Other/Withdraw/VC/PXMCashOutChannelListVC.h"
#include "Business/Other/Withdraw/VC/PXMCashOutVC.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutAmountTVCL.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutConfirmVW.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutRewardDeductAT.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaFillCodeTVCL.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "support/TestBrokerUsers.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline constexpr const char* kWithdrawalRoute = "vexlin://qzr/account/withdrawal";
inline constexpr int64_t kWithdrawalTransitionMs = 1000;
inline constexpr const char* kWithdrawalQuotePath = "/pay/withdraw/common/calcOrder";

// The client launched against the broker, signed in as the sample user whose
// identity is approved and who has deposited, so the withdrawal route goes
// on to the channels.
class WithdrawalAppTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        launchSignedOut();
        core::RunLoop::main().drain();
        session().updateToken(broker().users().issueToken());
        waitFor([&] { return session().user() != nullptr && PXMBonusInfoManager::sharedManager().bonusInfoModel(); });
        waitFor([] { return PXMMetaTraderACTManager::shardManager().capitalModel() != nullptr; });
    }

    template <class Popup>
    static std::vector<std::shared_ptr<Popup>> popups() {
        std::vector<std::shared_ptr<Popup>> found;
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            if (auto popup = std::dynamic_pointer_cast<Popup>(task)) found.push_back(popup);
        }
        return found;
    }
    static void tap(const std::shared_ptr<ui::Button>& button) {
        button->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    }

    // The route's channel list, laid out: the sample user passes its gates,
    // an approved identity and a first deposit, as the broker knows him.
    std::shared_ptr<PXMCashOutChannelListVC> openList() {
        EXPECT_TRUE(PXMRouter::openURLString(std::string(kWithdrawalRoute)));
        waitFor([] { return top<PXMCashOutChannelListVC>() != nullptr; });
        advance(kWithdrawalTransitionMs);
        const auto list = top<PXMCashOutChannelListVC>();
        list->view()->layoutIfNeeded();
        return list;
    }
    // The amount screen once its three loads have answered (its cash-bonus
    // rules may show over it by then).
    std::shared_ptr<PXMCashOutVC> confirmOn(PXMCashOutChannelListVC& list) {
        tap(list.nexButton());
        advance(kWithdrawalTransitionMs);
        const auto screen = list.drawViewController();
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        waitFor([&] { return !screen->isLoading(); });
        core::RunLoop::main().drain();
        screen->view()->layoutIfNeeded();
        return screen;
    }
    // Closes the cash-bonus rules on show with their button, as the user does.
    void closeNotice() {
        for (const auto& notice : popups<PXMCashOutRewardDeductAT>()) {
            if (notice->alertPresenter()) tap(notice->actionButtons().front());
        }
        advance(kWithdrawalTransitionMs);
    }
    static void type(PXMCashOutVC& screen, const std::string& text) {
        const auto& field = screen.amoutCell()->input()->inputView();
        field->setText(text);
        field->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
    }
    static std::string feeShown(PXMCashOutVC& screen) { return screen.amoutCell()->feeView()->titleLabel()->text(); }
    static std::string receivedShown(PXMCashOutVC& screen) {
        return screen.amoutCell()->realAmountView()->titleLabel()->text();
    }
    // The server's quote of a withdrawal, as the account summaries ask for it.
    static PXMCashOutCalcuteDTO quoteOf(const std::string& money, const std::string& channelId) {
        std::shared_ptr<const PXMCashOutCalcuteDTO> quote;
        bool answered = false;
        PXMCashOutNetwork::calcuteDrawOrderWithMoney(money, channelId,
                                                     PXMResponseResult::modelClass<PXMCashOutCalcuteDTO>(),
                                                     [&](const PXMResponseResult& result) {
                                                         quote = result.record<PXMCashOutCalcuteDTO>();
                                                         answered = true;
                                                     });
        waitFor([&] { return answered; });
        EXPECT_NE(quote, nullptr);
        return quote ? *quote : PXMCashOutCalcuteDTO{};
    }

    // The current account funded for withdrawals of a few thousand, its
    // capital reloaded.
    void fundForWithdrawals() {
        const auto current = PXMMetaTraderACTManager::shardManager().currentAccount();
        ASSERT_TRUE(current);
        broker().trading().account(current->accountId)->balance = "25000";
        bool reloaded = false;
        PXMMetaTraderACTManager::shardManager().getMTAccountCapitalOnCompletionBlock([&](bool) { reloaded = true; });
        waitFor([&] { return reloaded; });
    }
    // Types on the tile with the keypad open, as the user does: the edit
    // starts at a tap and stays on until something ends it.
    static void typeOnKeypad(PXMCashOutVC& screen, const std::string& text) {
        const auto& tile = screen.amoutCell()->input();
        if (!tile->inputView()->isFirstResponder()) tile->beginEditing();
        tile->inputView()->setText(text);
        tile->inputView()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
    }
    static void leaveField(PXMCashOutVC& screen) { ui::FirstResponder::endEditing(*screen.view(), true); }
    // Next, then Continue on the bonus-deduction warning the sample account gets.
    void nextThroughWarning(PXMCashOutVC& screen) {
        tap(screen.nexButton());
        advance(kWithdrawalTransitionMs);
        const auto warnings = popups<PXMCashOutRewardDeductAT>();
        ASSERT_EQ(warnings.size(), 1u);
        ASSERT_EQ(warnings[0]->actionButtons().size(), 2u);
        tap(warnings[0]->actionButtons()[1]);
        advance(kWithdrawalTransitionMs);
    }
    // The screen pushed last, once its push is over: the push runs on the
    // manual clock, the answer that starts it on the loop.
    template <class Screen>
    std::shared_ptr<Screen> waitForTop() {
        waitFor([] {
            const auto navigation = CommonKit::currentNavigationViewController();
            return navigation && std::dynamic_pointer_cast<Screen>(navigation->viewControllers().back()) != nullptr;
        });
        advance(kWithdrawalTransitionMs);
        const auto screen = top<Screen>();
        screen->view()->layoutIfNeeded();
        return screen;
    }
    // Asks for the e-mail code and types the one the broker sent.
    void enterCode(PXMCashOutZotaFillCodeTVCL& row) {
        const int sentBefore = requestsTo("/user/vcode/send");
        tap(row.sendButton());
        waitFor([&] { return requestsTo("/user/vcode/send") > sentBefore && !row.sendButton()->isEnabled(); });
        const auto code = broker().users().sentCode(TestBrokerUsers::kSampleEmail);
        ASSERT_TRUE(code);
        row.field()->setText(*code);
        row.field()->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
    }
    // Confirm on the summary, then Confirm on the sheet of the server's quote.
    template <class Summary>
    void confirmWithdrawal(Summary& summary) {
        const int quotesBefore = requestsTo(kWithdrawalQuotePath);
        tap(summary.confirmButton());
        waitFor([&] { return requestsTo(kWithdrawalQuotePath) > quotesBefore && !popups<PXMCashOutConfirmVW>().empty(); });
        advance(kWithdrawalTransitionMs);
        const auto sheet = popups<PXMCashOutConfirmVW>().front();
        const std::size_t before = broker().withdrawal().withdrawals().size();
        tap(sheet->confirmButton());
        waitFor([&] { return broker().withdrawal().withdrawals().size() > before && !sheet->isSubmitting(); });
        advance(kWithdrawalTransitionMs);
        const auto progress = top<PXMCashOutAuditResultVC>();
        ASSERT_NE(progress, nullptr) << "the withdrawal's progress screen follows its submission";
        EXPECT_EQ(progress->orderNo(), broker().withdrawal().withdrawals().back().withdrawNo);
    }
    static bool inStack(const ui::ViewController& screen) {
        const auto navigation = CommonKit::currentNavigationViewController();
        for (const auto& each : navigation->viewControllers()) {
            if (each.get() == &screen) return true;
        }
        return false;
    }
};
