/*
 * Draws a sort chip as one centred label that fills the cell, and measures the chips of the strip.
 * The selected flag is read while setModel runs, so the strip reloads its cells after changing a
 * flag.
 */
#include "Business/Other/Follow/VW/PXMMasterFilterCL.h"

#include "Extension/NSString+TextSize.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <limits>

namespace {

constexpr const char* kSortChipSelected = "FBF6F6";
constexpr const char* kSortChipContent = "F7F9FC";
constexpr double kSortChipPadding = 16;
constexpr double kSortChipArrowRoom = 15;

}  // namespace

ui::Size PXMMasterFilterCL::itemSizeWithModel(const PXMMasterFilterDTO& model) {
    const ui::Size room{std::numeric_limits<float>::max(), kChipHeight};
    // Measured in the medium weight in either state, so a chip keeps its width when selection
    // changes the font. A name 40 wide gives 40 + 1 + 16 = 57, or 72 with room for the triangle.
    const double text = boundingRectWithfont(model.name, ui::Font::system(13, ui::FontWeight::medium), room).width;
    return {text + 1 + kSortChipPadding + (model.showArrow ? kSortChipArrowRoom : 0), kChipHeight};
}

void PXMMasterFilterCL::pxm_initUI() {
    contentView()->setBackgroundColor(*ui::Color::fromHex(kSortChipContent));
    textL_ = std::make_shared<ui::Label>();
    textL_->setTextAlignment(ui::TextAlignment::center);
    textL_->layer()->setCornerRadius(3);
    textL_->setClipsToBounds(true);
    contentView()->addSubview(textL_);
}

void PXMMasterFilterCL::setModel(std::shared_ptr<PXMMasterFilterDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    textL_->setText(model_->name);
    textL_->setFont(ui::Font::system(13, model_->selected ? ui::FontWeight::medium : ui::FontWeight::regular));
    textL_->setTextColor(model_->selected ? theme.mainColor : theme.lightTitleColor);
    textL_->setBackgroundColor(model_->selected ? *ui::Color::fromHex(kSortChipSelected) : theme.backgroundColor);
}

void PXMMasterFilterCL::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    textL_->setFrame(contentView()->bounds());
}
