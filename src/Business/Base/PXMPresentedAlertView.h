#pragma once

#include "ui/kit/PopupAlertView.h"

#include <memory>

namespace ui {
class ViewController;
}

// The ready-made alert (title, message, buttons) shown straight on a screen
// through the system's pop-up presenter, outside the list of pop-ups; for
// confirmation questions.
class PXMPresentedAlertView : public ui::PopupAlertView {
public:
    using ui::PopupAlertView::PopupAlertView;

    // Presents the view on controller, centred (style 0) or as a bottom sheet
    // (style 1), fading in; a tap on the dimmed background dismisses it.
    void tad_showInController(const std::shared_ptr<ui::ViewController>& controller, unsigned preferredStyle);
};
