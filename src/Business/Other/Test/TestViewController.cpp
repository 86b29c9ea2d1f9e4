#include "Business/Other/Test/TestViewController.h"

#include "Business/Other/Account/VW/new/PXMOpenACTFlowQuitAT.h"
#include "Util/Version/PXMVersionDTO.h"
#include "Util/Version/PXMVersionUpdateManager.h"

namespace {

constexpr int kOpeningQuitRow = 7;

std::vector<PXMTestTableVC::Row> popupTestRows() {
    const char* titles[] = {"更新弹窗", "虚拟账户开户成功弹窗", "注册成功", "开模拟盘成功", "交易盈利或者亏损弹窗", "盈利排行弹窗",
                            "牛人榜弹窗", "弹出开户退出弹窗", "Push", "提现结果页", "提现填写银行"};
    std::vector<PXMTestTableVC::Row> rows;
    for (const char* title : titles) rows.push_back({0, title, ""});
    return rows;
}

}  // namespace

TestViewController::TestViewController() : PXMTestTableVC(kCellID, popupTestRows(), false) {}

// The other rows open pop-ups and screens of the account, ranking, deposit
// and withdrawal areas; each is added here when its area is built.
void TestViewController::didSelectRow(const Row& row, int index) {
    (void)row;
    if (index == kOpeningQuitRow) {
        PXMBaseAlertSTVW::create<PXMOpenACTFlowQuitAT>()->showAlertViewStyleOnParentController(shared_from_this());
        return;
    }
    if (index != 0) return;
    const auto show = PXMVersionUpdateManager::standardPresenter().showVersionUpdateAlert;
    if (show) show(shared_from_this(), PXMVersionDTO::test(), true, [] {});
}
