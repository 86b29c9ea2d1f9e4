#pragma once

#include <functional>
#include <memory>
#include <string>

class PXMPresentedAlertView;
namespace ui {
class ViewController;
}

// The questions a transfer order's screen asks (cancel the order? has the
// money been sent?): 80 % of the screen's width, filled buttons, the
// holding-back one on grey and the going-on one on the main colour. Either
// button closes it first; the going-on one then runs its work. A tap on the
// dimmed background only closes it.
class PXMDepositOrderAlert {
public:
    PXMDepositOrderAlert() = delete;

    static constexpr double kWidthShare = 0.8;

    // Texts are localisation keys.
    static std::shared_ptr<PXMPresentedAlertView> showOnController(
        const std::shared_ptr<ui::ViewController>& controller, const char* titleKey, const char* messageKey,
        const char* cancelKey, const char* okKey, std::function<void()> ok);
    // "Cancel this order?" with Confirm running cancel.
    static std::shared_ptr<PXMPresentedAlertView> showCancelOnController(
        const std::shared_ptr<ui::ViewController>& controller, std::function<void()> cancel);
};
