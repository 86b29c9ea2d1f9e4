#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "ui/graphics/Image.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class ImageView;
}  // namespace ui

// The home image pop-up: the promotion picture at the screen's shorter
// side less 40 points wide, and a close button under it. A tap on the
// picture, the close button or the background closes it, and the dismiss
// block runs once; a tap on the picture then runs tapBlock. Make it with
// create<PXMMainpageWelcomeAT>(image, dismissBlock).
class PXMMainpageWelcomeAT : public PXMBaseAlertSTVW {
public:
    static constexpr double kSideMargin = 40;
    static constexpr double kCloseSize = 44;

    PXMMainpageWelcomeAT(ui::ImagePtr image, DismissBlock dismissBlock);

    void setTapBlock(std::function<void()> block) { tapBlock_ = std::move(block); }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }

private:
    void p_closeAction();
    void p_tapAction();

    ui::ImagePtr image_;
    std::function<void()> tapBlock_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Button> closeButton_;
};
