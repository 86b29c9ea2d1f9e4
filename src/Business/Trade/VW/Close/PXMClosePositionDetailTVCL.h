#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>
#include <string>

namespace ui {
class AttributedString;
class Label;
}  // namespace ui

// One title/value row of a closed deal's card: a light strip with the title
// at its left and the value at its right. The title keeps its width; a value
// too long for the rest (a stop-out's reason) wraps, and the row grows from
// its 38 points to show every line of it.
class PXMClosePositionDetailTVCL : public PXMBaseTVCL {
public:
    static constexpr double kRowHeight = 38;
    static double tableViewRowHeight() { return kRowHeight; }
    static constexpr const char* kStripHex = "F7FBFF";

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;
    // As wide as given; 38 high, or as high as the wrapped value needs.
    ui::Size sizeThatFits(ui::Size size) const override;

    void updateTitle(const std::string& title, const std::string& content);
    void updateAttributedContent(const ui::AttributedString& content);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }

private:
    // Where the labels go in a row of this content width, and its height.
    struct Placement {
        ui::Rect title;
        ui::Rect value;
        double height = 0;
    };
    Placement placementFor(double width) const;

    std::shared_ptr<ui::View> strip_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
};
