#include "Business/Other/Test/TestViewController.h"

#include "Business/Other/Test/PXMTestVC.h"
#include "Business/Other/Rank/VW/PXMMasterBecomeAT.h"
#include "Business/Other/Rank/VW/PXMProfitBecomeAT.h"
#include "Business/Other/Account/DTO/PXMArriveDepositInfoModel.h"
#include "Business/Other/Account/VW/new/PXMArriveTopUpAT.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowQuitAT.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowSuccessAT.h"
#include "Business/Other/Account/VW/new/PXMOpenPositionSuccessAT.h"
#include "Business/Other/Account/VW/new/PXMTradingProfitLossAlert.h"
#include "Business/Other/Account/View/PXMMetaTraderOpenDemoFinishedAlert.h"
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaBankCardVC.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/User/Register/PXMRegisterSuccessAT.h"
#include "Extension/UIViewController+Common.h"
#include "Util/CommonKit.h"
#include "Util/Version/PXMVersionDTO.h"
#include "Util/Version/PXMVersionUpdateManager.h"
#include "ui/controller/NavigationController.h"

#include <array>

namespace {

using Screen = std::shared_ptr<ui::ViewController>;

struct PopupTestRow {
    const char* title;
    void (*open)(const Screen& screen);
};

void pushOnCurrentStack(const Screen& next) {
    next->setHidesBottomBarWhenPushed(true);
    if (const auto navigation = CommonKit::currentNavigationViewController()) navigation->pushViewController(next, true);
}

PXMMetaTraderPositionDTO sampleClosedPosition() {
    PXMMetaTraderPositionDTO position;
    position.symbol = "USDJPY";
    position.volume = "0.1";
    position.direction = "BUY";
    position.profit = "100";
    return position;
}

PXMProfitBecomeDTO sampleProfitRanking() {
    PXMProfitBecomeDTO record;
    record.date = "0613";
    record.profit = "100";
    record.ranking = "3";
    record.reward = "10";
    record.inRankingList = true;
    return record;
}

const std::array<PopupTestRow, 13> kPopupTestRows = {{
    {"更新弹窗",
     [](const Screen& screen) {
         const auto show = PXMVersionUpdateManager::standardPresenter().showVersionUpdateAlert;
         if (show) show(screen, PXMVersionDTO::test(), true, [] {});
     }},
    {"虚拟账户开户成功弹窗",
     [](const Screen& screen) {
         PXMBaseAlertSTVW::create<PXMMetaTraderOpenDemoFinishedAlert>()->showSheetViewStyleOnParentController(screen);
     }},
    {"注册成功",
     [](const Screen& screen) {
         PXMBaseAlertSTVW::create<PXMRegisterSuccessAT>()->showAlertViewStyleOnParentController(screen);
     }},
    {"开模拟盘成功",
     [](const Screen& screen) {
         PXMBaseAlertSTVW::create<PXMMetaTraderOpenDemoFinishedAlert>()->showAlertViewStyleOnParentController(screen);
     }},
    {"交易盈利或者亏损弹窗",
     [](const Screen& screen) {
         PXMTradingProfitLossAlert::viewWithModel(sampleClosedPosition())->showAlertViewStyleOnParentController(screen);
     }},
    {"每日盈利排行弹窗",
     [](const Screen& screen) {
         PXMProfitBecomeAT::viewWithModel(sampleProfitRanking())->showAlertViewStyleOnParentController(screen);
     }},
    {"成为大师弹窗",
     [](const Screen& screen) {
         PXMMasterBecomeAT::viewWithType(0, "0613", "3", "0.5", {})->showAlertViewStyleOnParentController(screen);
     }},
    {"弹出开户退出弹窗",
     [](const Screen& screen) {
         PXMBaseAlertSTVW::create<PXMOpenACTFlowQuitAT>()->showAlertViewStyleOnParentController(screen);
     }},
    {"提现结果页",
     [](const Screen&) {
         pushOnCurrentStack(std::make_shared<PXMTopUpAuditResultVC>(std::string(TestViewController::kSampleOrderNo), false));
     }},
    {"提现填写银行", [](const Screen&) { pushOnCurrentStack(std::make_shared<PXMCashOutZotaBankCardVC>()); }},
    {"实盘开户成功弹窗",
     [](const Screen& screen) {
         PXMBaseAlertSTVW::create<PXMOpenACTFlowSuccessAT>()->showAlertViewStyleOnParentController(screen);
     }},
    {"入金到账弹窗",
     [](const Screen& screen) {
         PXMArriveTopUpAT::viewWithModel(PXMArriveDepositInfoModel::test())->showAlertViewStyleOnParentController(screen);
     }},
    {"开仓成功弹窗",
     [](const Screen& screen) {
         PXMBaseAlertSTVW::create<PXMOpenPositionSuccessAT>()->showAlertViewStyleOnParentController(screen);
     }},
}};

std::vector<PXMTestTableVC::Row> popupTestRows() {
    std::vector<PXMTestTableVC::Row> rows;
    for (const auto& row : kPopupTestRows) rows.push_back({0, row.title, ""});
    return rows;
}

}  // namespace

TestViewController::TestViewController() : PXMTestTableVC(kCellID, popupTestRows(), false) {}

void TestViewController::viewDidLoad() {
    PXMTestTableVC::viewDidLoad();
    addNormalRightButtonWithText(*this, std::string(kWebTestsTitle), [] { pushOnCurrentStack(std::make_shared<PXMTestVC>()); });
}

void TestViewController::didSelectRow(const Row&, int index) {
    if (index < 0 || index >= static_cast<int>(kPopupTestRows.size())) return;
    kPopupTestRows[static_cast<std::size_t>(index)].open(shared_from_this());
}
