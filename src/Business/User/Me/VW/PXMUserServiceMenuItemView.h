#pragma once

#include "Business/User/DTO/PXMCommonMenuDTO.h"
#include "ui/view/View.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One tile of the Me tab's service grid: the menu's icon over its title (at
// most two lines), a quarter of the screen wide less 1 pt and at least 68 pt
// high. A tap opens the menu's link through the router; a tile without a
// link does nothing. Create with initWithModel().
class PXMUserServiceMenuItemView : public ui::View {
    struct Key {};

public:
    static constexpr double kIconSize = 44;
    static constexpr double kTitleFontSize = 13;
    static constexpr double kMinTitleHeight = 16;

    static std::shared_ptr<PXMUserServiceMenuItemView> initWithModel(PXMCommonMenuDTO model);
    PXMUserServiceMenuItemView(Key, PXMCommonMenuDTO model);

    // The tile's size for a title: W = side / 4 - 1, height 52 + the title's height.
    static ui::Size tileSize(const std::string& title);

    const PXMCommonMenuDTO& model() const { return model_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

private:
    void setupView();

    PXMCommonMenuDTO model_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> titleLabel_;
};
