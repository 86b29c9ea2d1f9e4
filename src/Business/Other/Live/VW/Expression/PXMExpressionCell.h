#pragma once

#include "Business/Base/PXMBaseCVCL.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One key of the expression keyboard's grid: an emoji (the live-stream
// service has already decoded the bundle's escaped list) or a custom
// expression's picture.
class PXMExpressionCell : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    static ui::Size collectionViewCellItemSize() { return {26, 26}; }

    void setEmojiText(const std::optional<std::string>& emojiText);
    void setExpressionImageName(const std::optional<std::string>& imageName);
    const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    std::optional<std::string> emojiText_;
    std::optional<std::string> expressionImageName_;
    std::shared_ptr<ui::Label> textLabel_;
    std::shared_ptr<ui::ImageView> imageView_;
};
