#include "Business/Other/Quel/VW/Confirm/PXMDepositOrderAlert.h"

#include "Business/Base/PXMPresentedAlertView.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controller/ViewController.h"

namespace {

constexpr double kOrderAlertCorner = 6;
constexpr double kOrderAlertTitleFont = 14;
constexpr double kOrderAlertTextFont = 12;
constexpr uint32_t kOrderAlertHoldRgb = 0xC9C9C9;

}  // namespace

std::shared_ptr<PXMPresentedAlertView> PXMDepositOrderAlert::showOnController(
    const std::shared_ptr<ui::ViewController>& controller, const char* titleKey, const char* messageKey,
    const char* cancelKey, const char* okKey, std::function<void()> ok) {
    if (!controller) return nullptr;
    auto alert = std::make_shared<PXMPresentedAlertView>(BundleEx::localized(titleKey), BundleEx::localized(messageKey));
    ui::PopupAlertView::FilledButtons buttons;
    buttons.font = ui::Font::system(kOrderAlertTextFont);
    buttons.cancelBackground = ui::Color::fromRgbValue(kOrderAlertHoldRgb);
    buttons.defaultBackground = PXMThemeManager::sharedManager().mainColor;
    alert->setStyle({.width = controller->view()->bounds().width() * kWidthShare,
                     .cornerRadius = kOrderAlertCorner,
                     .titleFont = ui::Font::system(kOrderAlertTitleFont),
                     .messageFont = ui::Font::system(kOrderAlertTextFont),
                     .filledButtons = buttons});
    alert->addAction(std::make_shared<ui::AlertAction>(BundleEx::localized(cancelKey), ui::AlertActionStyle::cancel));
    alert->addAction(std::make_shared<ui::AlertAction>(BundleEx::localized(okKey), ui::AlertActionStyle::defaultStyle,
                                                       [ok = std::move(ok)](ui::AlertAction&) {
                                                           if (ok) ok();
                                                       }));
    alert->tad_showInController(controller, 0);
    return alert;
}

std::shared_ptr<PXMPresentedAlertView> PXMDepositOrderAlert::showCancelOnController(
    const std::shared_ptr<ui::ViewController>& controller, std::function<void()> cancel) {
    return showOnController(controller, "Remit_CancleAlert_Title", "Remit_CancleAlert_Content",
                            "Remit_CancleAlert_Btn_Cancel", "Btn_Confirm", std::move(cancel));
}
