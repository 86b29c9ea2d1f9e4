/*
 * Builds the two history lists and hands them to the tabbed base class as pages. The route's type
 * is reduced to a start index in the constructor, while the lists are created only in viewDidLoad.
 * From then on the base class reaches them through setListVisible.
 */
#include "Business/Other/Quel/VC/History/PXMTopUpHistoryVC.h"

#include "Business/Other/Quel/VC/History/PXMCashOutHistroyVC.h"
#include "Business/Other/Quel/VC/History/PXMRechargeHistoryVC.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"

std::shared_ptr<PXMTopUpHistoryVC> PXMTopUpHistoryVC::instanceWithParms(
    const std::optional<PXMURLQueryHelper::QueryDic>& parms) {
    std::string type;
    if (parms) {
        if (const auto found = parms->find("type"); found != parms->end()) type = found->second;
    }
    return std::make_shared<PXMTopUpHistoryVC>(std::move(type));
}

// The tab is chosen by the exact word: any other type opens the deposits.
PXMTopUpHistoryVC::PXMTopUpHistoryVC(std::string type)
    : PXMTabbedListsVC(type == kWithdrawType ? kWithdrawIndex : kDepositIndex), type_(std::move(type)) {
    setHidesBottomBarWhenPushed(true);
}

void PXMTopUpHistoryVC::viewDidLoad() {
    PXMTabbedListsVC::viewDidLoad();
    setTitle(BundleEx::localized("Trade_History"));
    const auto self = std::static_pointer_cast<PXMTopUpHistoryVC>(shared_from_this());
    // The order must match kDepositIndex (0), kWithdrawIndex (1) and the titles below, since lists
    // are picked by position alone.
    childArray_ = {std::make_shared<PXMRechargeHistoryVC>(), std::make_shared<PXMCashOutHistroyVC>()};
    // Linked before setupPages, so a list can already find its pager when it is first dragged.
    for (const auto& child : childArray_) child->setWeakSuperVC(self);
    setupPages({BundleEx::localized("Capital_Deposit"), BundleEx::localized("Capital_Withdrawal")},
               {childArray_.begin(), childArray_.end()});
    PXMAnalytics::logEvent("view_capital_history");
}

// at() throws until viewDidLoad has filled childArray_.
void PXMTopUpHistoryVC::setListVisible(std::size_t index, bool visible) { childArray_.at(index)->setVisible(visible); }
