/*
 * Carries a changed language or colour scheme through the app: cached state is dropped at once,
 * then the window's root is replaced after a delay under a loading HUD. Both change handlers end
 * in rebuildRootWithTab and differ there only in the tab they select and in whether the settings
 * screen is pushed again.
 */
#include "Business/User/Setting/VC/PXMPreferencesVC.h"
#include "Info/PXMAppHandler.h"

#include "AppDelegate.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMCommonIntroducerManager.h"
#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMRTVC.h"
#include "Info/PXMRunInfo.h"
#include "Request/PXMNetWorkConfig.h"
#include "core/RunLoop.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/window/Window.h"

void PXMAppHandler::reset() {
    PXMRunInfo::sharedManager().reset();
    PXMGeneralConfigPreferences::reset();
    PXMNetWorkConfig::resetGeneralDeviceInfoHeaderFiled();
    PXMMarketManager::sharedInstance().reset();
    PXMCommonIntroducerManager::reset();
}

void PXMAppHandler::onChangeAppLanguage() {
    // Comes before the config request, since the reset drops the cached device header that carries
    // the locale; the other way round the request could still go out with the old one.
    reset();
    // Rule texts and settings come again in the new language.
    PXMFrontConfigManager::sharedManager().config();
    rebuildRootWithTab(PXMRTVC::kTagMe, true);
}

void PXMAppHandler::onChangeAppRiseFallColor(bool fromMarkets) {
    // The cached symbols hold their prices coloured in the old scheme.
    PXMMarketManager::sharedInstance().reset();
    PXMCommonIntroducerManager::reset();
    if (fromMarkets) {
        rebuildRootWithTab(PXMRTVC::kTagMarkets, false);
    } else {
        rebuildRootWithTab(PXMRTVC::kTagMe, true);
    }
}

void PXMAppHandler::rebuildRootWithTab(int tag, bool showPreferences) {
    const auto appDelegate = AppDelegate::shared();
    const auto window = appDelegate ? appDelegate->window() : nullptr;
    if (!window) return;
    showHUDLoading(*window->view());
    // Weak, so that the pending block does not keep alive a window that goes away during the
    // delay.
    const std::weak_ptr<ui::Window> weakWindow = window;
    core::dispatchAfter(kRebuildDelayMs, [weakWindow, tag, showPreferences] {
        const auto shown = weakWindow.lock();
        if (!shown) return;
        const auto root = PXMRTVC::create();
        root->selectWithTabItemTag(tag);
        shown->setRootViewController(root);
        if (showPreferences) {
            const auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(root->selectedViewController());
            if (navigation) {
                // The back button of the settings shows no title of the tab's root.
                if (const auto top = navigation->topViewController()) top->navigationItem()->setTitle(std::string());
                auto preferences = std::make_shared<PXMPreferencesVC>();
                preferences->setHidesBottomBarWhenPushed(true);
                // Pushed without animation, so the user comes back to the settings directly
                // instead of seeing the tab's root slide away.
                navigation->pushViewController(preferences, false);
            }
        }
        // The HUD was put on the window's view, so it is taken off that same view, whether or not
        // the settings screen was pushed.
        dismissHUDLoading(*shown->view());
    });
}
