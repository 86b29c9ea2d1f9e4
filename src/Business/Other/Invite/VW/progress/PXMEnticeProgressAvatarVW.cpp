/*
 * Draws a card with a round avatar, a number and a caption, filled from one of two kinds of
 * record. setDataModel and setModel write to the same avatar and number label, so the later call
 * decides what shows. The constructor sets the caption once and neither setter changes it. Subview
 * frames are worked out in layoutSubviews from the current bounds.
 */
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressAvatarVW.h"

#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataMonthDTO.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

#include <string>

namespace {

constexpr double kAvatarCardSideMargins = 24;
constexpr double kAvatarCardHeight = 84;
constexpr double kAvatarCardCornerRadius = 6;
constexpr double kAvatarSide = 50;
constexpr double kAvatarLeft = 12;
constexpr double kAvatarNumberGap = 12;
constexpr double kAvatarNumberTop = 4;
constexpr double kAvatarNumberHeight = 23;
constexpr double kAvatarCaptionGap = 2;
constexpr double kAvatarRightMargin = 12;
constexpr const char* kAvatarPlaceholder = "icon_default_profile_photo";

}  // namespace

PXMEnticeProgressAvatarVW::PXMEnticeProgressAvatarVW() { p_setupViews(); }

void PXMEnticeProgressAvatarVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setFrame({0, 0, zt_shorterSide() - kAvatarCardSideMargins, kAvatarCardHeight});
    // The frame has to be set before this, since the rounding is given bounds() as its area. Only
    // the two top corners are rounded; the bottom ones stay square.
    zt_addRoundedCorners(*this, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                         {kAvatarCardCornerRadius, kAvatarCardCornerRadius}, bounds());
    avatar_ = std::make_shared<ui::ImageView>(ui::Image::named(kAvatarPlaceholder));
    avatar_->setContentMode(ui::ContentMode::scaleAspectFill);
    avatar_->setClipsToBounds(true);
    // Half of the side of 50 gives a radius of 25 and so a full circle; clipping to bounds makes
    // the picture follow it.
    avatar_->layer()->setCornerRadius(kAvatarSide / 2);
    addSubview(avatar_);
    numberLabel_ = std::make_shared<ui::Label>();
    numberLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-Bold", 19));
    numberLabel_->setTextColor(theme.mainColor);
    numberLabel_->setTextAlignment(ui::TextAlignment::left);
    addSubview(numberLabel_);
    textLabel_ = std::make_shared<ui::Label>();
    textLabel_->setText(BundleEx::localized("Invite_Friends_Cash_Invite_Number"));
    textLabel_->setFont(ui::Font::system(13));
    textLabel_->setTextColor(theme.lightTitleColor);
    textLabel_->setTextAlignment(ui::TextAlignment::left);
    addSubview(textLabel_);
}

void PXMEnticeProgressAvatarVW::setDataModel(std::shared_ptr<const PXMEnticerDataDTO> dataModel) {
    dataModel_ = std::move(dataModel);
    // A null record is still stored, so dataModel() then returns null while the card keeps its
    // earlier content.
    if (!dataModel_) return;
    const auto& user = PXMUserManager::sharedManager().user();
    // With nobody signed in there is no picture address to pass, and the placeholder is handed
    // over along with that empty value.
    ui::setRemoteImage(avatar_, user ? user->profilePhoto : std::nullopt, ui::Image::named(kAvatarPlaceholder));
    numberLabel_->setText(std::to_string(dataModel_->inviteCount));
}

void PXMEnticeProgressAvatarVW::setModel(std::shared_ptr<const PXMEnticerDataMonthDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    ui::setRemoteImage(avatar_, model_->profilePhoto, ui::Image::named(kAvatarPlaceholder));
    // Replaces any invitation count left by setDataModel; the two records are held separately and
    // neither setter clears the other's.
    numberLabel_->setText(PXMMarketUtil::currencyString(model_->monthTotalCash));
}

void PXMEnticeProgressAvatarVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect area = bounds();
    // At the card's own height of 84 the avatar starts at (84 - 50) / 2 = 17, the number runs from
    // 21 to 44 and the caption starts at 46.
    const double avatarTop = (area.height() - kAvatarSide) / 2;
    avatar_->setFrame({kAvatarLeft, avatarTop, kAvatarSide, kAvatarSide});
    const double textLeft = kAvatarLeft + kAvatarSide + kAvatarNumberGap;
    // Text starts at 12 + 50 + 12 = 74, so a card 351 wide leaves 351 - 74 - 12 = 265. Below 86
    // the difference would turn negative, and the width is held at 0.
    const double textWidth = std::max(0.0, area.width() - textLeft - kAvatarRightMargin);
    numberLabel_->setFrame({textLeft, avatarTop + kAvatarNumberTop, textWidth, kAvatarNumberHeight});
    const double captionHeight = textLabel_->sizeThatFits({textWidth, 0}).height;
    textLabel_->setFrame({textLeft, avatarTop + kAvatarNumberTop + kAvatarNumberHeight + kAvatarCaptionGap, textWidth,
                          captionHeight});
}
