#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// Asks a user leaving a deposit begun from a deposit offer whether to give
// the offer up: a question, a tip over a picture, Continue and Give up.
// Continue, the close button and a tap beside the card only close it; Give
// up closes it and then runs giveupBlock. 280 points wide on every screen;
// a longer tip makes it taller.
class PXMFirstTopUpQuitAT : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = 280;

    double widthAdaptePercent() const override;
    void setupViews() override;

    std::function<void()> giveupBlock;

    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& contentL() const { return contentL_; }
    const std::shared_ptr<ui::Button>& continueB() const { return continueB_; }
    const std::shared_ptr<ui::Button>& quitB() const { return quitB_; }
    const std::shared_ptr<ui::Button>& closeB() const { return closeB_; }

private:
    void layOut(const std::shared_ptr<ui::View>& picture);

    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> contentL_;
    std::shared_ptr<ui::Button> continueB_;
    std::shared_ptr<ui::Button> quitB_;
    std::shared_ptr<ui::Button> closeB_;
};
