/*
 * Draws one tab as a rounded patch with a centred icon. The views are built once, and handle
 * refills them for each tab and its selected state.
 */
#include "Business/Other/Live/VW/Expression/PXMExpressionTypeCell.h"

#include "Extension/UIView+Kelvaro.h"
#include "ui/controls/ImageView.h"

namespace {
constexpr double kExpressionTabIconSide = 15;
}

void PXMExpressionTypeCell::pxm_initUI() {
    // Half the cell's height of 20, so the patch has round ends.
    setCorner(*contentView(), 10);
    contentView()->setClipsToBounds(true);
    imageView_ = std::make_shared<ui::ImageView>();
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    contentView()->addSubview(imageView_);
}

void PXMExpressionTypeCell::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    const ui::Rect area = contentView()->bounds();
    // In an area of 30 by 20 the icon starts at x 7.5 and y 2.5.
    imageView_->setFrame(ui::Rect{(area.size.width - kExpressionTabIconSide) / 2,
                                  (area.size.height - kExpressionTabIconSide) / 2, kExpressionTabIconSide,
                                  kExpressionTabIconSide});
}

void PXMExpressionTypeCell::handle(const PXMExpressionTypeModel& model, bool isSelected) {
    imageView_->setImage(ui::Image::named(model.imageName));
    // Both states set a colour, so a reused cell drops an earlier tab's grey.
    contentView()->setBackgroundColor(isSelected ? *ui::Color::fromHex("ECECEC") : ui::Color::white());
}
