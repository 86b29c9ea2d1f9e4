#include "Util/Webview/UIViewController+WebView.h"

#include "Business/User/Login/PXMLogInVC.h"
#include "ui/controller/NavigationController.h"

#include <utility>

void jumpToLoginControllerAndCloseBlock(ui::ViewController& receiver, std::function<void()> block) {
    const auto navigation = receiver.navigationController();
    // No stack to show it in: no sign-in screen, so it has gone at once.
    if (!navigation) {
        if (block) block();
        return;
    }
    auto screen = std::make_shared<PXMLogInVC>();
    screen->deallocBlock = std::move(block);
    navigation->pushViewController(screen, true);
}
