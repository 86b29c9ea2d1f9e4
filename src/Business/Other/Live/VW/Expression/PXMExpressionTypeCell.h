#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Other/Live/VW/Expression/PXMExpressionTypeModel.h"

#include <memory>

namespace ui {
class ImageView;
}

// One tab of the expression keyboard's tab row: its icon, on grey while
// it is the chosen tab.
class PXMExpressionTypeCell : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    static ui::Size collectionViewCellItemSize() { return {30, 20}; }

    void handle(const PXMExpressionTypeModel& model, bool isSelected);
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::ImageView> imageView_;
};
