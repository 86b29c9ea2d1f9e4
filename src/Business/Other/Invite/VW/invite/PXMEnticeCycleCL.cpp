/*
 * Draws one capsule with an avatar and a single line of text, and computes the width it needs
 * before a cell exists. itemSizeWithModel measures the same attributed text that setModel shows,
 * and layoutSubviews divides the width by the same paddings, so the three must be changed together
 * or the text is cut off.
 */
#include "Business/Other/Invite/VW/invite/PXMEnticeCycleCL.h"

#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/text/TextLayout.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kPillAvatarSide = 19;
constexpr double kPillAvatarLeft = 3;
constexpr double kPillTextGap = 2;
constexpr double kPillTextRight = 12;
// Equals what layoutSubviews puts before the text: 3 + 19 + 2. It does not follow those constants
// by itself.
constexpr double kPillAvatarRoom = 24;
constexpr const char* kPillPlaceholder = "icon_default_profile_photo";

}  // namespace

ui::Size PXMEnticeCycleCL::itemSizeWithModel(const PXMEnticeRewardFlowDTO& model) {
    // A text 80 wide gives a pill of 24 + 80 + 2 + 12 = 118. Layout then leaves the label 118 − 24
    // − 12 = 82, so the 2 extra points are slack against truncation by rounding.
    const double textWidth = ui::TextLayout(model.u_attr(), {ui::TextLayout::unlimited, kHeight}, 1).exactSize().width;
    return {kPillAvatarRoom + textWidth + 2 + kPillTextRight, kHeight};
}

void PXMEnticeCycleCL::pxm_initUI() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(ui::Color::clear());
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(ui::Color::fromRgbValue(0xBE3F3E, 0.32));
    container_->layer()->setCornerRadius(kHeight / 2);
    contentView()->addSubview(container_);
    iconImageView_ = std::make_shared<ui::ImageView>(ui::Image::named(kPillPlaceholder));
    // Half of the avatar's side of 19, which makes it a circle once clipping is on.
    iconImageView_->layer()->setCornerRadius(9.5);
    iconImageView_->setClipsToBounds(true);
    container_->addSubview(iconImageView_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(12, ui::FontWeight::medium));
    titleLabel_->setTextColor(theme.themeTextColor);
    titleLabel_->setNumberOfLines(1);
    container_->addSubview(titleLabel_);
}

void PXMEnticeCycleCL::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    container_->setFrame(bounds);
    iconImageView_->setFrame(
        {kPillAvatarLeft, (bounds.height() - kPillAvatarSide) / 2, kPillAvatarSide, kPillAvatarSide});
    const double textLeft = iconImageView_->frame().maxX() + kPillTextGap;
    // A cell laid out before it has a size would give a negative width here, hence the lower bound
    // of zero.
    titleLabel_->setFrame({textLeft, 0, std::max(0.0, bounds.width() - textLeft - kPillTextRight), bounds.height()});
}

void PXMEnticeCycleCL::setModel(const PXMEnticeRewardFlowDTO& model) {
    model_ = model;
    ui::setRemoteImage(iconImageView_, model.profilePhoto, ui::Image::named(kPillPlaceholder));
    titleLabel_->setAttributedText(model.u_attr());
}
