/*
 * Answers the three rotation questions consistently: autorotation is off, and the preferred
 * orientation lies within the supported mask, which holds portrait alone.
 */
#include "Business/Base/PXMAlertController.h"

bool PXMAlertController::shouldAutorotate() const { return false; }

ui::InterfaceOrientationMask PXMAlertController::supportedInterfaceOrientations() const {
    return ui::InterfaceOrientationMask::portrait;
}

ui::InterfaceOrientation PXMAlertController::preferredInterfaceOrientationForPresentation() const {
    return ui::InterfaceOrientation::portrait;
}
