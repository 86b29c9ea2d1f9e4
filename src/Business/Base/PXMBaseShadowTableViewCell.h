#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

// A row drawn as a card: a rounded view with a soft shadow, inset from the
// row's edges, that subclasses fill.
class PXMBaseShadowTableViewCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    // Subclasses building their content call the base first.
    void pxm_initUI() override;

    const std::shared_ptr<ui::View>& bgView() const { return bgView_; }

private:
    std::shared_ptr<ui::View> bgView_;
};
