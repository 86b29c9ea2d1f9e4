#include "SceneDelegate.h"

#include "AppDelegate.h"
#include "Info/PXMRTVC.h"
#include "Info/PXMThemeManager.h"
#include "ui/view/View.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

void SceneDelegate::sceneWillConnect() {
    const auto appDelegate = AppDelegate::shared();
    if (!appDelegate) return;
    window_ = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    window_->view()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    window_->setRootViewController(PXMRTVC::create());
    appDelegate->setWindow(window_);
    // Key before the delegate opens a link that waited: the link's screen
    // is found from the key window.
    window_->makeKeyAndVisible();
    appDelegate->didConnectWindowForScene();
}
