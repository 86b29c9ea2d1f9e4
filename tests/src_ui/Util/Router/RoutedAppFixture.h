#pragma once

#include "src_ui/App/AppStartFixture.h"

#include "Info/PXMRTVC.h"
#include "SceneDelegate.h"
#include "Util/CommonKit.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBarItem.h"

#include <memory>

// The application launched and its scene connected, with links going
// through the app's own router and the routes the service start registered.
class RoutedAppFixture : public AppStartFixture {
protected:
    // Long enough for any push, pop or presentation to finish.
    static constexpr int64_t kTransitionMs = 1000;

    void SetUp() override {
        AppStartFixture::SetUp();
        AppDelegate::setRouteOpener({});
        appDelegate->didFinishLaunching();
        scene.sceneWillConnect();
        advance(kTransitionMs);
    }

    std::shared_ptr<PXMRTVC> root() const {
        return std::dynamic_pointer_cast<PXMRTVC>(scene.window()->rootViewController());
    }
    int selectedTag() const {
        const auto selected = root() ? root()->selectedViewController() : nullptr;
        return selected && selected->tabBarItem() ? selected->tabBarItem()->tag() : -1;
    }
    static std::shared_ptr<ui::ViewController> top() { return CommonKit::currentViewController(); }

    SceneDelegate scene;
};
