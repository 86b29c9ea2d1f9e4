/*
 * Adds a select box to the alert header and keeps its picture in step with the flag. A tap flips
 * the flag first and then hands the new state to the block, while a direct setSelectFlag makes no
 * callback.
 */
#include "Business/Quotation/VW/warning/PXMQuotationWarningAllEditSectionHeader.h"

#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"

void PXMQuotationWarningAllEditSectionHeader::p_setupViews() {
    PXMMarketWarningAllSNHD::p_setupViews();
    ui::View& content = *contentView();
    selectedB_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_warning_normal"));
    // The box takes no touches of its own, so it cannot swallow a tap meant for the header.
    selectedB_->setUserInteractionEnabled(false);
    content.addSubview(selectedB_);
    ui::ConstraintMaker::makeConstraints(*selectedB_, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kSymbolLeft);
        make.centerY().equalTo(content);
        make.width().height().equalTo(kBoxSize);
    });
}

void PXMQuotationWarningAllEditSectionHeader::setSelectFlag(bool selected) {
    selectFlag_ = selected;
    // Uses the box, so p_setupViews must have run before the flag is set.
    selectedB_->setImage(ui::Image::named(selected ? "icon_warning_selected" : "icon_warning_normal"));
}

void PXMQuotationWarningAllEditSectionHeader::tapped() {
    setSelectFlag(!selectFlag_);
    if (block_) block_(selectFlag_);
}
