#pragma once

#include "Business/Base/PXMBaseCVCL.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

// One tile of the leverage grid, reading 1:n; selected, it turns to the
// brand colour. Three fit in a row between 20-point margins.
class PXMOpenAccountFlowLeverageCell : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    static ui::Size collectionViewCellItemSize();

    void setText(const std::string& text);
    void setSelectFlag(bool selected);
    bool selectFlag() const { return selectFlag_; }
    const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }

    // PXMBaseCVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<ui::Label> textLabel_;
    bool selectFlag_ = false;
};
