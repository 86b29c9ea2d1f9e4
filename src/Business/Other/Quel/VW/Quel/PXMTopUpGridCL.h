#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "ui/text/AttributedString.h"

#include <memory>

namespace ui {
class Label;
}

// One quick amount of the amount cell's grid.
class PXMTopUpGridCL : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    static constexpr double kHeight = 56;
    // Three items a row on the screen's shorter side.
    static ui::Size collectionViewCellItemSize();

    void setSelectFlag(bool selectFlag);
    bool selectFlag() const { return selectFlag_; }
    void setAttr(const ui::AttributedString& attr);
    const std::shared_ptr<ui::Label>& textL() const { return textL_; }

    // PXMBaseCVCL overrides:
    void pxm_initUI() override;

private:
    bool selectFlag_ = false;
    std::shared_ptr<ui::Label> textL_;
};
