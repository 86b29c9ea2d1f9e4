/*
 * Measures, builds and restyles one chip. The static size method works from the record alone and
 * needs no cell, while setModel, setSelectedFlag and layoutSubviews use the label that pxm_initUI
 * creates, so pxm_initUI has to run before them.
 */
#include "Business/Quotation/VW/tracking/PXMTrackingHeaderCategoryCell.h"

#include "Extension/NSString+TextSize.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <limits>

namespace {

constexpr double kTrackingChipFontSize = 13;

}  // namespace

ui::Size PXMTrackingHeaderCategoryCell::collectionViewCellItemSize(const PXMCategoryDTO& model) {
    // The width is left open so that the name measures as one line; a name 40 wide gives a chip of
    // 40 + 30 = 70 by 24.
    const ui::Size room{std::numeric_limits<float>::max(), kHeight};
    const double text = boundingRectWithfont(model.categoryName.value_or(""),
                                             ui::Font::system(kTrackingChipFontSize, ui::FontWeight::medium), room)
                            .width;
    return {text + kPadding, kHeight};
}

void PXMTrackingHeaderCategoryCell::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    contentView()->setBackgroundColor(theme.darkBackgroundColor);
    // Half of 24 is a radius of 12, which rounds the ends fully only while the content view is
    // kHeight high.
    contentView()->layer()->setCornerRadius(kHeight / 2);
    contentView()->setClipsToBounds(true);
    label_ = std::make_shared<ui::Label>();
    label_->setFont(ui::Font::system(kTrackingChipFontSize));
    label_->setTextAlignment(ui::TextAlignment::center);
    label_->setTextColor(theme.subtitleColor);
    contentView()->addSubview(label_);
}

void PXMTrackingHeaderCategoryCell::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    label_->setFrame(contentView()->bounds());
}

void PXMTrackingHeaderCategoryCell::setModel(const PXMCategoryDTO& model) {
    model_ = model;
    label_->setText(model_.categoryName.value_or(""));
}

// Sets colour and font for both states, so a reused cell loses the look of its former chip.
void PXMTrackingHeaderCategoryCell::setSelectedFlag(bool selectedFlag) {
    selectedFlag_ = selectedFlag;
    const auto& theme = PXMThemeManager::sharedManager();
    label_->setTextColor(selectedFlag ? theme.mainColor : theme.subtitleColor);
    label_->setFont(ui::Font::system(kTrackingChipFontSize,
                                     selectedFlag ? ui::FontWeight::medium : ui::FontWeight::regular));
}
