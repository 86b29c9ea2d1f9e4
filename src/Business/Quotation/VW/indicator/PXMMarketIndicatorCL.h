#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

// One indicator code in the left list of the indicator settings; the
// selected row takes the colour of the parameter list beside it.
class PXMMarketIndicatorCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 42; }

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    bool selectFlag() const { return selectFlag_; }
    void setSelectFlag(bool selectFlag);
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::string text_;
    bool selectFlag_ = false;
    std::shared_ptr<ui::Label> titleL_;
};
