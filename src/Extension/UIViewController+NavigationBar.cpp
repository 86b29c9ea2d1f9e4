/*
 * Hands the appearing flag on as the hidden state, and does nothing for a screen outside a
 * navigation stack.
 */
#include "Extension/UIViewController+NavigationBar.h"

#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"

void pxm_hideNavigationBarWhileShown(ui::ViewController& screen, bool appearing, bool animated) {
    if (const auto navigation = screen.navigationController()) navigation->setNavigationBarHidden(appearing, animated);
}
