#pragma once

#include "ui/kit/PopupController.h"

// The presenter of every pop-up: a pop-up never turns with the device, so
// its presenter stands in portrait only.
class PXMAlertController : public ui::PopupController {
public:
    using ui::PopupController::PopupController;

    bool shouldAutorotate() const override;
    ui::InterfaceOrientationMask supportedInterfaceOrientations() const override;
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;
};
