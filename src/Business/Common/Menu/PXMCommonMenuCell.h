#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

class PXMCommonMenuDataModel;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A normal row of the pop-up menu, 54 points high: icon and title at the
// left; at the right, for a row with a picture, the round picture with a
// green dot at its lower right. A light or a dark look.
class PXMCommonMenuCell : public PXMBaseTVCL {
public:
    static constexpr double kRowHeight = 54;

    using PXMBaseTVCL::PXMBaseTVCL;

    const std::shared_ptr<ui::ImageView>& iconImageView() const { return iconImageView_; }
    const std::shared_ptr<ui::ImageView>& avatarImageView() const { return avatarImageView_; }
    const std::shared_ptr<ui::View>& dotView() const { return dotView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

    const std::shared_ptr<PXMCommonMenuDataModel>& model() const { return model_; }
    void setModel(std::shared_ptr<PXMCommonMenuDataModel> model);
    bool blackStyle() const { return blackStyle_; }
    void setBlackStyle(bool blackStyle);

    void pxm_initUI() override;

private:
    std::shared_ptr<ui::ImageView> iconImageView_;
    std::shared_ptr<ui::ImageView> avatarImageView_;
    std::shared_ptr<ui::View> dotView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMCommonMenuDataModel> model_;
    bool blackStyle_ = false;
};
