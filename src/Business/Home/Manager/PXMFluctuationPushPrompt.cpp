#include "Business/Home/Manager/PXMFluctuationPushPrompt.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Info/BundleEx.h"
#include "ui/controller/ViewController.h"

#include <algorithm>

void PXMFluctuationPushPrompt::showIfPushOff(const std::shared_ptr<ui::ViewController>& host) {
    if (PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeMarketFluctuationPush)) return;
    std::weak_ptr<ui::ViewController> weakHost = host;
    const auto alert = PXMAlertVW::viewWithTitle(
        std::string(), BundleEx::localized("Market_Fluctuation_Close_Tip"),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
         PXMAlertAction::actionWithTitle(BundleEx::localized("Deal_Warning_Open"), 1,
                                         [weakHost]() { p_openSystemFulctuation(weakHost.lock()); })});
    alert->showAlertViewStyleOnParentController(host);
}

void PXMFluctuationPushPrompt::p_openSystemFulctuation(const std::shared_ptr<ui::ViewController>& host) {
    const auto& known = PXMCommonSwitchManager::sharedManager().modelsArray();
    const bool listed = std::any_of(known.begin(), known.end(), [](const PXMCommonSwitchResultModel& model) {
        return model.type == PXMCommonSwitchTypeMarketFluctuationPush;
    });
    // The switch manager answers only for switches it has loaded: without
    // this one nothing is sent, and no spinner is left waiting for an answer.
    if (!listed) return;
    if (host && host->isViewLoaded()) showHUDLoading(*host->view());
    std::weak_ptr<ui::ViewController> weakHost = host;
    PXMCommonSwitchManager::updateSwitchForType(PXMCommonSwitchTypeMarketFluctuationPush, true, [weakHost]() {
        const auto shown = weakHost.lock();
        if (!shown || !shown->isViewLoaded()) return;
        dismissHUDLoading(*shown->view());
        if (PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeMarketFluctuationPush)) {
            showHUDMessage(*shown->view(), BundleEx::localized("Record_Status_SUCCESS"));
        }
    });
}
