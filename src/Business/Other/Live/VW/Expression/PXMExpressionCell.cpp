/*
 * Shows either a text or a picture in one cell. Both views are built once and cover the same area,
 * and whichever setter last received a value decides which of them is visible.
 */
#include "Business/Other/Live/VW/Expression/PXMExpressionCell.h"

#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

void PXMExpressionCell::pxm_initUI() {
    textLabel_ = std::make_shared<ui::Label>();
    textLabel_->setFont(ui::Font::system(15));
    textLabel_->setTextAlignment(ui::TextAlignment::center);
    contentView()->addSubview(textLabel_);
    imageView_ = std::make_shared<ui::ImageView>();
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    contentView()->addSubview(imageView_);
}

void PXMExpressionCell::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    textLabel_->setFrame(contentView()->bounds());
    imageView_->setFrame(contentView()->bounds());
}

void PXMExpressionCell::setEmojiText(const std::optional<std::string>& emojiText) {
    emojiText_ = emojiText;
    // A null value clears the stored text but leaves both views as they were.
    if (!emojiText) return;
    textLabel_->setText(*emojiText);
    // Both flags are set on every change, because a reused cell may last have shown a picture.
    textLabel_->setHidden(false);
    imageView_->setHidden(true);
}

void PXMExpressionCell::setExpressionImageName(const std::optional<std::string>& imageName) {
    expressionImageName_ = imageName;
    if (!imageName) return;
    imageView_->setImage(ui::Image::named(*imageName));
    imageView_->setHidden(false);
    textLabel_->setHidden(true);
}
