#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

namespace ui {
class DotBadge;
class ImageView;
class Label;
}  // namespace ui

// One tool of the Me tab: the menu's name, a red dot after it that the page
// shows or hides, and a disclosure arrow; one text line with 15 pt above and
// below. The page fills it and handles its tap.
class PXMUserToolTVCL : public PXMBaseTVCL {
public:
    static constexpr double kTitleFontSize = 14;

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::DotBadge>& dot() const { return dot_; }
    const std::shared_ptr<ui::ImageView>& arrowImageView() const { return arrowImageView_; }

private:
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::DotBadge> dot_;
    std::shared_ptr<ui::ImageView> arrowImageView_;
};
