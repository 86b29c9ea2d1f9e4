#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// Tells the user the identity documents went to review: an animation that
// plays once for 2 seconds and rests on its last frame, a title, a line of
// explanation and an outlined Confirm, the only way to close it (a tap on
// the dimmed background does nothing). 286 points wide on every screen.
class PXMKycSuccessAT : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = 286;
    static constexpr double kAnimationSeconds = 2;

    double widthAdaptePercent() const override;
    bool backgoundTapDismissEnable() const override { return false; }
    void setupViews() override;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::Button>& button() const { return button_; }

    // View overrides: the animation starts from its first frame each time
    // the pop-up is placed on screen.
    void didMoveToSuperview() override;

private:
    void layOut();

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::Button> button_;
};
