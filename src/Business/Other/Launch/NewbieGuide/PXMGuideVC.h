#pragma once

#include "ui/controller/ViewController.h"

// A bare 40 % dark screen over the full screen that closes on the first touch.
class PXMGuideVC : public ui::ViewController {
public:
    static constexpr double kDimAlpha = 0.4;

    PXMGuideVC();

    void viewDidLoad() override;
    // Responder overrides:
    void touchesBegan(const ui::TouchSet& touches, const ui::Event& event) override;
};
