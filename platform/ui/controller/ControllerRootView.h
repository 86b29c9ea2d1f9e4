#pragma once

#include "ui/event/Responder.h"
#include "ui/view/View.h"

namespace ui {

// The view a screen makes for itself by default (ViewController::loadView).
// It ties the screen into its view's life: touches that its subviews do not
// handle reach the screen, and each layout pass is framed by the screen's
// viewWillLayoutSubviews and viewDidLayoutSubviews, with the screen's
// containers placing their children's views in between.
class ControllerRootView : public View, public Responder {
public:
    using View::View;

    std::shared_ptr<Responder> nextResponder() const override;
    void layoutSubviews() override;
};

}  // namespace ui
