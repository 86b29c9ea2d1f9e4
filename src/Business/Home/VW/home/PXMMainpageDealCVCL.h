#pragma once

#include "Business/Home/DTO/PXMProfitPostDTO.h"
#include "ui/view/View.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One profit post on the home line: avatar, side, symbol and lots, the
// profit in the rise colour and an arrow. Create with create().
class PXMMainpageDealCVCL : public ui::View {
public:
    static std::shared_ptr<PXMMainpageDealCVCL> create();
    PXMMainpageDealCVCL() = default;

    void setModel(const PXMProfitPostDTO& model);
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::Label>& amountL() const { return amountL_; }

    void layoutSubviews() override;

private:
    void setup();

    std::shared_ptr<ui::ImageView> avatarImageView_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::ImageView> arrowImageView_;
    std::shared_ptr<ui::Label> amountL_;
};
