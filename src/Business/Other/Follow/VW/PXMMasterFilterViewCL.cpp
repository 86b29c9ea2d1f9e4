/*
 * Draws a chip of the category panel and works out the width that puts four in a row. The
 * highlight is painted on the content view, whose rounded corners clip it, and shows the selected
 * flag as it was when setModel last ran.
 */
#include "Business/Other/Follow/VW/PXMMasterFilterViewCL.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr const char* kPanelChipSelected = "FBF6F6";
// The panel's insets (20 each side) and the three gaps of 12 between four chips.
constexpr double kPanelChipRowRoom = 40 + 36 + 1;

}  // namespace

ui::Size PXMMasterFilterViewCL::collectionViewCellItemSize() {
    // With a shorter side of 390 a chip is (390 - 77) / 4 = 78.25 wide. Four chips and three gaps
    // then take 349 of the 350 between the insets, and the spare 1 keeps rounding from pushing the
    // fourth chip onto the next line.
    return {(zt_shorterSide() - kPanelChipRowRoom) / 4, 24};
}

void PXMMasterFilterViewCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    contentView()->layer()->setCornerRadius(3);
    contentView()->layer()->setBorderWidth(0.5);
    contentView()->layer()->setBorderColor(theme.backgroundColor);
    contentView()->setClipsToBounds(true);
    textL_ = std::make_shared<ui::Label>();
    textL_->setTextAlignment(ui::TextAlignment::center);
    textL_->setAdjustsFontSizeToFitWidth(true);
    contentView()->addSubview(textL_);
}

void PXMMasterFilterViewCL::setModel(std::shared_ptr<PXMMasterCategoryFilterDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    // A record without a category, or a category without a name, gives an empty chip.
    textL_->setText(model_->model ? model_->model->categoryName.value_or("") : "");
    textL_->setFont(ui::Font::system(13, model_->selected ? ui::FontWeight::medium : ui::FontWeight::regular));
    textL_->setTextColor(model_->selected ? theme.mainColor : theme.lightTitleColor);
    contentView()->setBackgroundColor(model_->selected ? *ui::Color::fromHex(kPanelChipSelected) : theme.backgroundColor);
}

void PXMMasterFilterViewCL::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    textL_->setFrame(contentView()->bounds());
}
