#pragma once

#include "Business/Base/PXMBaseCVCL.h"

#include <memory>
#include <string>

class PXMLabel;

// One text of the form grid: 12-point centred text on a clear background,
// kept 8 points from the top and bottom and 15 from the sides of the cell.
class PXMFormCell : public PXMBaseCVCL {
public:
    static constexpr double kFontSize = 12;
    static constexpr double kVerticalMargin = 8;
    static constexpr double kHorizontalMargin = 15;

    using PXMBaseCVCL::PXMBaseCVCL;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::shared_ptr<PXMLabel>& textLabel() const { return textLabel_; }

    void pxm_initUI() override;

private:
    std::string text_;
    std::shared_ptr<PXMLabel> textLabel_;
};
