/*
 * Makes the icon and title views in pxm_initUI, places them in layoutSubviews and fills them in
 * setModel. The last two use both views unchecked, so pxm_initUI has to run first.
 */
#include "Business/Other/Share/VW/PXMShareItemCell.h"

#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

namespace {

constexpr double kShareIconSide = 40;
constexpr const char* kShareTitleRgb = "010612";

}  // namespace

void PXMShareItemCell::pxm_initUI() {
    imageView_ = std::make_shared<ui::ImageView>();
    contentView()->addSubview(imageView_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(12));
    // The parsed colour is dereferenced unchecked, so the constant must stay a string that fromHex
    // accepts.
    titleLabel_->setTextColor(*ui::Color::fromHex(kShareTitleRgb));
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    contentView()->addSubview(titleLabel_);
}

void PXMShareItemCell::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    // In a 68 × 64 cell the icon starts at (68 - 40) / 2 = 14, and the title gets the 24 points
    // below it.
    imageView_->setFrame({(bounds.size.width - kShareIconSide) / 2, 0, kShareIconSide, kShareIconSide});
    const double titleTop = kShareIconSide;
    titleLabel_->setFrame({0, titleTop, bounds.size.width, bounds.size.height - titleTop});
}

void PXMShareItemCell::setModel(const PXMShareItemModel& model) {
    model_ = model;
    // Icon and title are both replaced on each call, so a reused cell keeps neither from its
    // former target.
    imageView_->setImage(ui::Image::named(model.imageName()));
    titleLabel_->setText(model.title());
}
