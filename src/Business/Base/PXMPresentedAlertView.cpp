/*
 * Hands this alert to a fresh presenter that shows it on the given controller; with a null
 * controller nothing changes.
 */
#include "Business/Base/PXMPresentedAlertView.h"

#include "Business/Base/PXMAlertController.h"

void PXMPresentedAlertView::tad_showInController(const std::shared_ptr<ui::ViewController>& controller,
                                                 unsigned preferredStyle) {
    if (!controller) return;
    removeFromSuperview();
    // Any nonzero value gives the sheet, 2 as well as 1.
    const auto style = preferredStyle == 0 ? ui::PopupStyle::alert : ui::PopupStyle::sheet;
    const auto presenter = std::make_shared<PXMAlertController>(
        std::static_pointer_cast<ui::View>(shared_from_this()), style, ui::PopupTransition::fade);
    presenter->setDismissesOnBackgroundTap(true);
    presenter->presentFrom(*controller, true);
}
