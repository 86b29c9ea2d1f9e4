#include "Business/Common/Menu/PXMCommonMenuCell.h"

#include "Business/Common/Menu/PXMCommonMenuDataModel.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kIconSide = 20;
constexpr double kMenuCellSideInset = 15;
constexpr double kMenuTitleGap = 5;
constexpr double kMenuCellTitleFontSize = 15;
constexpr double kAvatarSide = 24;
constexpr double kMenuDotSide = 6;
const ui::Color kDotColor = ui::Color::fromRgbValue(0x04CF66);
const ui::Color kDarkBackground = ui::Color::fromRgbValue(0x414969);

}  // namespace

void PXMCommonMenuCell::pxm_initUI() {
    iconImageView_ = std::make_shared<ui::ImageView>();
    contentView()->addSubview(iconImageView_);
    ui::ConstraintMaker::makeConstraints(*iconImageView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kIconSide, kIconSide});
        make.left().equalTo(*contentView()).offset(kMenuCellSideInset);
        make.centerY().equalTo(*contentView());
    });

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(kMenuCellTitleFontSize));
    titleLabel_->setTextColor(PXMThemeManager::sharedManager().titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::left);
    contentView()->addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*iconImageView_)).offset(kMenuTitleGap);
        make.centerY().equalTo(*contentView());
    });

    avatarImageView_ = std::make_shared<ui::ImageView>();
    setCorner(*avatarImageView_, kAvatarSide / 2);
    avatarImageView_->setHidden(true);
    contentView()->addSubview(avatarImageView_);
    ui::ConstraintMaker::makeConstraints(*avatarImageView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kAvatarSide, kAvatarSide});
        make.right().equalTo(*contentView()).offset(-kMenuCellSideInset);
        make.centerY().equalTo(*contentView());
    });

    dotView_ = std::make_shared<ui::View>();
    dotView_->setBackgroundColor(kDotColor);
    setCorner(*dotView_, kMenuDotSide / 2);
    dotView_->setHidden(true);
    contentView()->addSubview(dotView_);
    ui::ConstraintMaker::makeConstraints(*dotView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kMenuDotSide, kMenuDotSide});
        make.right().bottom().equalTo(*avatarImageView_);
    });
}

void PXMCommonMenuCell::setModel(std::shared_ptr<PXMCommonMenuDataModel> model) {
    model_ = std::move(model);
    titleLabel_->setText(model_->title);
    iconImageView_->setImage(model_->image);
    const bool hasPicture = model_->avatar || model_->avatarUrl;
    avatarImageView_->setHidden(!hasPicture);
    dotView_->setHidden(!hasPicture);
    if (!model_->avatar && model_->avatarUrl) {
        ui::setRemoteImage(avatarImageView_, model_->avatarUrl, ui::Image::named("icon_default_profile_photo"));
        return;
    }
    // A picture still on its way for the row this cell showed before must not arrive here.
    ui::cancelRemoteImage(*avatarImageView_);
    avatarImageView_->setImage(model_->avatar);
}

void PXMCommonMenuCell::setBlackStyle(bool blackStyle) {
    blackStyle_ = blackStyle;
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    titleLabel_->setTextColor(blackStyle ? ui::Color::white() : theme.titleColor);
    contentView()->setBackgroundColor(blackStyle ? kDarkBackground : theme.backgroundColor);
}
