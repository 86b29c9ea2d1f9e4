#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The bottom sheet that tells the user the live-account application (or the
// identity documents) is being reviewed and nothing more can be done for now.
// As wide as the screen's shorter side, as tall as its texts need plus the
// home indicator's inset; top corners rounded. The confirm button (or a tap
// on the dimmed background) closes it and then runs the opener's dismissal
// block. Making it has the trading-account service reload the opening
// information and then the account list, whose delegates hear the outcome.
class PXMOpenLiveReviewSTVW : public PXMBaseAlertSTVW {
public:
    double widthAdaptePercent() const override;
    void setupViews() override;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

private:
    void layOut();

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::Button> confirmButton_;
};
