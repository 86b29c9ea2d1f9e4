/*
 * Puts a closing button on a screen in a presented navigation stack; the stack is looked up again
 * at the tap, so a screen that has left it by then closes nothing.
 */
#include "Util/Router/UIViewController+SWRouterLeftItem.h"

#include "Info/BundleEx.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controller/ViewController.h"

void syw_addLeftCloseBarButtonForPresentinNavigation(const std::shared_ptr<ui::ViewController>& screen) {
    const auto stack = screen ? screen->navigationController() : nullptr;
    if (!stack || !stack->presentingViewController()) return;
    // The button sits on the screen and holds this action, so a strong reference could keep the
    // screen alive through itself.
    const std::weak_ptr<ui::ViewController> weakScreen = screen;
    screen->navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(
        BundleEx::localized("Btn_Done"), ui::BarButtonItemStyle::done, [weakScreen] {
            if (const auto page = weakScreen.lock()) onClosePageAction(*page);
        }));
}

void onClosePageAction(ui::ViewController& screen) {
    if (const auto stack = screen.navigationController()) stack->dismissViewController(true);
}
