/*
 * Draws the category chip: a name that takes the room left of a small triangle held near the right
 * edge. Colour, font weight and triangle are picked from the record's selected flag while setModel
 * runs, so a later change of the flag shows only once the strip reloads and sets the cell again.
 */
#include "Business/Other/Follow/VW/PXMMasterFilterArrowCL.h"

#include "Extension/UIImage+TintColor.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kArrowChipInset = 8;
constexpr double kArrowChipArrow = 10;
constexpr double kArrowChipGap = 5;

}  // namespace

void PXMMasterFilterArrowCL::pxm_initUI() {
    contentView()->setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    contentView()->layer()->setCornerRadius(3);
    contentView()->setClipsToBounds(true);
    textL_ = std::make_shared<ui::Label>();
    textL_->setAdjustsFontSizeToFitWidth(true);
    arrow_ = std::make_shared<ui::ImageView>();
    contentView()->addSubview(textL_);
    contentView()->addSubview(arrow_);
}

void PXMMasterFilterArrowCL::setModel(std::shared_ptr<PXMMasterFilterDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Color color = model_->selected ? theme.titleColor : theme.lightTitleColor;
    textL_->setText(model_->name);
    textL_->setFont(ui::Font::system(13, model_->selected ? ui::FontWeight::medium : ui::FontWeight::regular));
    textL_->setTextColor(color);
    const char* image = model_->selected ? "icon_triangle_up" : "icon_triangle_down";
    // Tinted with the text's colour, so that name and triangle change together.
    arrow_->setImage(zt_imageTintedWithColor(ui::Image::named(image), color));
}

void PXMMasterFilterArrowCL::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    const ui::Size size = contentView()->bounds().size;
    // Worked from the right: on a chip 80 wide the triangle starts at 80 - 8 - 10 = 62 and the
    // text gets 62 - 5 - 8 = 49. Below a width of 31 that sum turns negative, and the max holds it
    // at 0.
    const double arrowLeft = size.width - kArrowChipInset - kArrowChipArrow;
    arrow_->setFrame(ui::Rect{arrowLeft, (size.height - kArrowChipArrow) / 2, kArrowChipArrow, kArrowChipArrow});
    textL_->setFrame(
        ui::Rect{kArrowChipInset, 0, std::max(0.0, arrowLeft - kArrowChipGap - kArrowChipInset), size.height});
}
