/*
 * Builds a choice row once and then repaints it from whichever model it is given. The label and
 * the check mark must exist before they are constrained or filled, so pxm_initUI has to run ahead
 * of both pxm_layoutUI and setModel.
 */
#include "Business/Base/PXMBottomSheetSelectCell.h"

#include "Business/Base/PXMBottomSheetSelectModel.h"
#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"

namespace {

constexpr double kCheckmarkSide = 16;
const ui::Color kSelectedBackground = ui::Color::fromRgbValue(0xF5FBFF);

}  // namespace

void PXMBottomSheetSelectCell::pxm_initUI() {
    titleLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(14), ui::TextAlignment::left);
    contentView()->addSubview(titleLabel_);
    selectedImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_share_checkmark"));
    contentView()->addSubview(selectedImageView_);
}

void PXMBottomSheetSelectCell::pxm_layoutUI() {
    const double padding = PXMThemeManager::sharedManager().xPadding;
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [this, padding](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(padding);
        make.centerY().equalTo(*contentView());
    });
    ui::ConstraintMaker::makeConstraints(*selectedImageView_, [this, padding](ui::ConstraintMaker& make) {
        // The offset is added to the right edge, so an inset from that side is negative.
        make.right().equalTo(*contentView()).offset(-padding);
        make.centerY().equalTo(*contentView());
        make.width().height().equalTo(kCheckmarkSide);
    });
}

// Writes every property that depends on the choice for both outcomes, so a cell that last showed
// the chosen row loses its mark and colours when given another. A null model leaves an empty title
// and the look of a row not chosen.
void PXMBottomSheetSelectCell::setModel(std::shared_ptr<PXMBottomSheetSelectModel> model) {
    model_ = std::move(model);
    const auto& theme = PXMThemeManager::sharedManager();
    const bool selected = model_ && model_->selected();
    titleLabel_->setText(model_ ? model_->title() : std::string());
    selectedImageView_->setHidden(!selected);
    titleLabel_->setTextColor(selected ? theme.mainColor : theme.titleColor);
    contentView()->setBackgroundColor(selected ? kSelectedBackground : theme.backgroundColor);
}
