#pragma once

#include "IntegrationBrokerTest.h"

#include "Business/Base/PXMNAVC.h"
#include "Business/User/Login/TextField/PXMTextFieldVW.h"
#include "ui/window/Window.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class View;
}  // namespace ui

// The sign-in and password screens on a shown window over a plain first
// screen, talking to the test broker, with no sign-in mode or account
// remembered from an earlier test.
class SignInScreensIntegrationTest : public IntegrationBrokerTest {
protected:
    // Long enough for a push or a pop to finish.
    static constexpr int64_t kTransitionMs = 1000;

    void SetUp() override;
    void TearDown() override;

    template <typename Screen>
    std::shared_ptr<Screen> push(std::shared_ptr<Screen> screen) {
        navigation->pushViewController(screen, false);
        window->layoutIfNeeded();
        return screen;
    }
    // Taps the button and turns the loop until the loading HUD over the view is gone.
    void tapAndWait(ui::Button& button, ui::View& view);
    // Turns the loop until the loading HUD that a tap just put over the view is gone.
    void waitForAnswer(ui::View& view);

    static void type(PXMTextFieldVW& box, const std::string& text);
    static std::optional<std::string> warning(const PXMTextFieldVW& box);
    // The passing text over the view; none when it shows no text HUD.
    static std::optional<std::string> hudText(ui::View& view);
    static void forgetRememberedAccount();

    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
    std::shared_ptr<PXMNAVC> navigation = std::make_shared<PXMNAVC>();
    std::shared_ptr<ui::ViewController> first = std::make_shared<ui::ViewController>();
};
