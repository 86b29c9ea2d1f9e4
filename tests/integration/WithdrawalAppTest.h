#pragma once

#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutCalcuteDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/Other/Withdraw/VC/PXMCashOutChannelListVC.h"
#include "Business/Other/Withdraw/VC/PXMCashOutVC.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutAmountTVCL.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutRewardDeductAT.h"
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMKycInterceptor.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "support/PXMBonusInfoManagerTestAccess.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline constexpr const char* kWithdrawalRoute = "vexlin://qzr/account/withdrawal";
inline constexpr int64_t kWithdrawalTransitionMs = 1000;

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

    template <class Screen>
    static std::shared_ptr<Screen> top() {
        return std::dynamic_pointer_cast<Screen>(CommonKit::currentViewController());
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

    // The route's channel list, laid out.
    std::shared_ptr<PXMCashOutChannelListVC> openList() {
        // The gates before the channels: an approved identity and a first deposit.
        PXMMetaTraderACTManagerTestAccess::setOpenInfoStatus(PXMKycInterceptor::kStatusApproved);
        auto record = std::make_shared<PXMWelcomeBonusInfoModel>();
        record->finishFirstDeposit = true;
        PXMBonusInfoManagerTestAccess::answer(record);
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
};
