#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Quel/VW/Audit/PXMAuditStepModel.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One step of a funding timeline as a table row: a dot or an icon on a
// vertical line, the step's title and its explanation. The line above the
// dot takes the step's own colour, the line below the colour of the next
// step, so consecutive rows read as one line through the dots.
class PXMRemitStepTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    // Draws the step at index of steps; every fill sets all of the row's
    // look, so a reused row keeps nothing of the step it showed before.
    void updateStepModelWithindex(std::size_t index, const std::vector<PXMAuditStepModel>& totalSteps);

    const std::shared_ptr<ui::View>& circleView() const { return circleView_; }
    const std::shared_ptr<ui::ImageView>& circleImageView() const { return circleImageView_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& infoLabel() const { return infoLabel_; }
    const std::shared_ptr<ui::View>& topLineView() const { return topLineView_; }
    const std::shared_ptr<ui::View>& bottomLineView() const { return bottomLineView_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::View> circleView_;
    std::shared_ptr<ui::ImageView> circleImageView_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> infoLabel_;
    std::shared_ptr<ui::View> topLineView_;
    std::shared_ptr<ui::View> bottomLineView_;
};
