#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

namespace ui {
class Label;
}

// A read-only lots row of the position and pending-order sheets: "Lots" and
// the lots as the record holds them.
class PXMPositionSettingLotsCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& lotsLabel() const { return lotsLabel_; }

private:
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> lotsLabel_;
};
