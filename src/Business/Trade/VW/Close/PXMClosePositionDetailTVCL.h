#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>
#include <string>

namespace ui {
class AttributedString;
class Label;
}  // namespace ui

// One title/value row of a closed deal's card: a light strip with the title
// at its left and the value at its right; a long value gives way, the title
// keeps its width.
class PXMClosePositionDetailTVCL : public PXMBaseTVCL {
public:
    static constexpr double kRowHeight = 38;
    static double tableViewRowHeight() { return kRowHeight; }
    static constexpr const char* kStripHex = "F7FBFF";

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;

    void updateTitle(const std::string& title, const std::string& content);
    void updateAttributedContent(const ui::AttributedString& content);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }

private:
    std::shared_ptr<ui::View> strip_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
};
