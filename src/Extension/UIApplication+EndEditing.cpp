#include "Extension/UIApplication+EndEditing.h"

#include "ui/event/FirstResponder.h"
#include "ui/view/View.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

void pxm_endEditingInApplication() {
    if (const auto window = ui::Application::shared().keyWindow()) ui::FirstResponder::endEditing(*window->view(), true);
}
