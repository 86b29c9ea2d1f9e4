#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

class PXMCommonMenuDataModel;
namespace ui {
class Label;
}

// A row of the pop-up menu in the chart look, 30 points high: small centred
// text, darker while the row is selected.
class PXMCommonMenuTextCell : public PXMBaseTVCL {
public:
    static constexpr double kRowHeight = 30;

    using PXMBaseTVCL::PXMBaseTVCL;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMCommonMenuDataModel>& model() const { return model_; }
    void setModel(std::shared_ptr<PXMCommonMenuDataModel> model);

    void pxm_initUI() override;
    void pxm_layoutUI() override;
    void setSelected(bool selected, bool animated) override;

private:
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMCommonMenuDataModel> model_;
};
