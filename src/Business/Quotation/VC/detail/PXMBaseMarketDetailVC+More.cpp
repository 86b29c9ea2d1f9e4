// The "more" menu of the detail screens and the symbol's subscriptions.

#include "Business/Quotation/VC/detail/PXMBaseMarketDetailVC.h"

#include "Business/Base/PXMBottomSTVW.h"
#include "Business/Base/PXMBottomSheetModel.h"
#include "Business/Base/PXMBottomSheetSwitchModel.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/Home/Manager/PXMFluctuationPushPrompt.h"
#include "Business/Home/VW/analyze/PXMMainpageAssessSubscribeAT.h"
#include "Business/Home/Network/PXMMainpageNetwork.h"
#include "Business/Other/Floating/PXMHoverWindowDTO.h"
#include "Business/Other/Floating/PXMHoverWindowManager.h"
#include "Business/Other/Floating/PXMHoverWindowVW.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/detail/PXMAPITimingListVC.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailVC.h"
#include "Business/Quotation/VC/other/PXMSymbolInfoVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"


namespace {

constexpr const char* kSwitchReadPath = "/common/switch/getSymbolSwitch";
constexpr const char* kTimingRowTitle = "接口耗时";

std::string signInLink() { return PXMRouter::urlWithScheme("vexlin", "qzr", "/app/login"); }

}  // namespace

void PXMBaseMarketDetailVC::onMoreAction() {
    getSymbolSubscribeStatus(core::weakCallback(this, [](PXMBaseMarketDetailVC& self) { self.showMoreSheet(); }));
}

void PXMBaseMarketDetailVC::showMoreSheet() {
    switchRows_.clear();
    const auto switchRow = [this](const char* title, bool on, const char* type) {
        auto row = PXMBottomSheetSwitchModel::modelWithTitle(
            BundleEx::localized(title), on,
            core::weakCallback(this, [type](PXMBaseMarketDetailVC& self, bool wanted) {
                if (!PXMUserManager::sharedManager().isLogin()) {
                    self.closeMoreSheetThen(core::weakCallback(&self, [](PXMBaseMarketDetailVC& screen) {
                        PXMRouter::openURLString(signInLink(), screen.shared_from_this());
                    }));
                    return;
                }
                self.updateSymbolSubscribeStatus(wanted, type, nullptr);
            }));
        switchRows_[type] = row;
        return row;
    };
    const bool hasWindow =
        PXMHoverWindowManager::sharedManager().judgeHasSymbolWithCode(symbolModel_->symbolCode.value_or(""));
    PXMBottomSTVW::Actions rows{
        PXMBottomSheetModel::modelWithTitle(BundleEx::localized(hasWindow ? "Float_Window_Close" : "Float_Window"),
                                            core::weakCallback(this, [hasWindow](PXMBaseMarketDetailVC& self) {
                                                self.p_floatingWindowAction(hasWindow);
                                            })),
        switchRow("Home_Market_Analysize", analyzeOn_, kNewsAnalysisType),
        switchRow("Market_Fluctuation_Alert", fluctuationOn_, kMarketFluctuationType),
        PXMBottomSheetModel::modelWithTitle(BundleEx::localized("Symbol_Summary"),
                                            core::weakCallback(this, [](PXMBaseMarketDetailVC& self) {
                                                auto summary = std::make_shared<PXMSymbolInfoVC>(
                                                    self.symbolModel()->symbolCode.value_or(""));
                                                summary->setHidesBottomBarWhenPushed(true);
                                                if (const auto navigation = self.navigationController()) {
                                                    navigation->pushViewController(summary, true);
                                                }
                                            })),
    };
    // Only the portrait chart tab has a chart to share.
    if (dynamic_cast<PXMMarketDetailVC*>(this)) {
        rows.push_back(PXMBottomSheetModel::modelWithTitle(BundleEx::localized("Deal_Share"),
                                                           core::weakCallback(this, [](PXMBaseMarketDetailVC& self) {
                                                               dynamic_cast<PXMMarketDetailVC&>(self).shareAction();
                                                           })));
    }
    rows.push_back(
        PXMBottomSheetModel::modelWithTitle(kTimingRowTitle, core::weakCallback(this, [](PXMBaseMarketDetailVC& self) {
                                                self.p_showAPITimingPopup();
                                            })));
    auto sheet = PXMBottomSTVW::viewWithTitle(BundleEx::localized("Deal_Other"), std::move(rows));
    moreSheet_ = sheet;
    sheet->showSheetViewStyleOnParentController(shared_from_this());
}

// Puts the page into a floating window of its symbol, or closes the symbol's
// window by shrinking the page into it first.
void PXMBaseMarketDetailVC::p_floatingWindowAction(bool hasWindow) {
    auto& manager = PXMHoverWindowManager::sharedManager();
    const std::string code = symbolModel_->symbolCode.value_or("");
    const auto top = CommonKit::currentViewController();
    if (hasWindow) {
        const auto navigation = top ? top->navigationController() : nullptr;
        manager.setCurrentFloatingWindowView(manager.floatingWindowViewWithSymbolCode(code));
        if (navigation) manager.popAnimation(*navigation);
        core::dispatchAfter(static_cast<int64_t>(PXMHoverWindowManager::kTransitionSeconds * 1000),
                            [code] { PXMHoverWindowManager::sharedManager().deleteFloatingWindow(code); });
        if (navigation) navigation->setDelegate(nullptr);
        return;
    }
    if (!PXMUserManager::sharedManager().isLogin()) {
        PXMRouter::openURLString(signInLink());
        return;
    }
    manager.addFloatingWindow(*symbolModel_, top);
    // Five windows already: the page stays, there is no window to shrink into.
    const auto window = manager.floatingWindowViewWithSymbolCode(code);
    if (!window || window->viewModel()->targetViewController != top) return;
    manager.setCurrentFloatingWindowView(window);
    if (const auto navigation = navigationController()) manager.popAnimation(*navigation);
    if (const auto navigation = top ? top->navigationController() : nullptr) navigation->setDelegate(nullptr);
}

void PXMBaseMarketDetailVC::closeMoreSheetThen(Block then) {
    const auto sheet = moreSheet_.lock();
    if (!sheet) {
        if (then) then();
        return;
    }
    sheet->doDismissAlertAndSheetView([then = std::move(then)] {
        if (then) then();
    });
}

void PXMBaseMarketDetailVC::getSymbolSubscribeStatus(Block completion) {
    if (isViewLoaded()) showHUDLoading(*view());
    const int64_t sent = core::RunLoop::main().clock().monotonicMs();
    const std::string code = symbolModel_->symbolCode.value_or("");
    PXMMainpageNetwork::getCommonSwitchWithSymbol(
        code, {kNewsAnalysisType, kMarketFluctuationType},
        [weak = weak_from_this(), sent, completion = std::move(completion)](const PXMResponseResult& result) {
            const auto self = std::dynamic_pointer_cast<PXMBaseMarketDetailVC>(weak.lock());
            if (!self) return;
            self->apiTimingRecords_.push_back(PXMAPITimingRecord::finished("获取订阅状态", kSwitchReadPath, sent));
            if (self->isViewLoaded()) dismissHUDLoading(*self->view());
            // The answer lists the types or holds one of them; a type it
            // leaves out is off. An answer with neither says nothing, and the
            // last known states stay.
            const auto* data = result.rawData();
            if (result.isSuccess() && data && (data->is_array() || data->is_object())) {
                self->analyzeOn_ = result.enabelForKey(kNewsAnalysisType);
                self->fluctuationOn_ = result.enabelForKey(kMarketFluctuationType);
            }
            if (completion) completion();
        });
}

void PXMBaseMarketDetailVC::updateSymbolSubscribeStatus(bool on, const std::string& type, Block completion) {
    if (isViewLoaded()) showHUDLoading(*view());
    const std::string code = symbolModel_->symbolCode.value_or("");
    PXMMainpageNetwork::updateCommonSwitchWithSymbol(
        code, type, on,
        [weak = weak_from_this(), on, type, code, completion = std::move(completion)](const PXMResponseResult& result) {
            const auto self = std::dynamic_pointer_cast<PXMBaseMarketDetailVC>(weak.lock());
            if (!self) return;
            if (self->isViewLoaded()) dismissHUDLoading(*self->view());
            if (result.isSuccess()) self->subscriptionHeld(type) = on;
            if (!result.isSuccess()) self->showChangeNotMade(type);
            if (result.isSuccess() && on && type == kNewsAnalysisType) {
                self->closeMoreSheetThen(core::weakCallback(self.get(), [code](PXMBaseMarketDetailVC& screen) {
                    PXMBaseAlertSTVW::create<PXMMainpageAssessSubscribeAT>(code)->showAlertViewStyleOnParentController(
                        screen.shared_from_this());
                }));
            }
            if (result.isSuccess() && type == kMarketFluctuationType) {
                core::NotificationCenter::defaultCenter().post(kFluctuationSubscribeNotification, nullptr,
                                                               {{"symbolCode", code}, {"status", on}});
                if (on && !PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeMarketFluctuationPush)) {
                    self->closeMoreSheetThen(core::weakCallback(self.get(), [](PXMBaseMarketDetailVC& screen) {
                        PXMFluctuationPushPrompt::showIfPushOff(screen.shared_from_this());
                    }));
                }
            }
            if (completion) completion();
        });
}

// The switch shows what the server holds, and the user learns that the
// change did not go through.
void PXMBaseMarketDetailVC::showChangeNotMade(const std::string& type) {
    const auto sheet = moreSheet_.lock();
    const auto found = switchRows_.find(type);
    const auto row = found != switchRows_.end() ? found->second.lock() : nullptr;
    if (sheet && row) sheet->setSwitchRowOn(*row, subscriptionHeld(type));
    showHUDMessage(BundleEx::localized("Market_Subscribe_Failed"));
}

bool& PXMBaseMarketDetailVC::subscriptionHeld(const std::string& type) {
    return type == kNewsAnalysisType ? analyzeOn_ : fluctuationOn_;
}

void PXMBaseMarketDetailVC::p_openSystemFulctuation() {
    PXMFluctuationPushPrompt::p_openSystemFulctuation(shared_from_this());
}

void PXMBaseMarketDetailVC::p_showAPITimingPopup() {
    auto list = std::make_shared<PXMAPITimingListVC>(apiTimingRecords_);
    list->setHidesBottomBarWhenPushed(true);
    if (const auto navigation = navigationController()) navigation->pushViewController(list, true);
}
