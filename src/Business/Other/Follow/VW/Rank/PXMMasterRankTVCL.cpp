/*
 * Shows one ranking entry as a row of fixed columns on the left and a rate on the right.
 * pxm_initUI makes the subviews, setModel puts an entry's texts and photo into them, and
 * layoutSubviews places them by the measured texts. The views must therefore exist before a model
 * is set or a layout runs.
 */
#include "Business/Other/Follow/VW/Rank/PXMMasterRankTVCL.h"

#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kRankRowColumn = 42;
constexpr double kRankRowAvatar = 36;
constexpr double kRankRowRight = 15;
constexpr const char* kRankRowPlaceholder = "icon_default_profile_photo";

}  // namespace

void PXMMasterRankTVCL::pxm_initUI() {
    const ui::Color gold = *ui::Color::fromHex("FCE699");
    setBackgroundColor(ui::Color::clear());
    contentView()->setBackgroundColor(ui::Color::clear());
    rankL_ = std::make_shared<ui::Label>();
    rankL_->setFont(CommonKit::numberFontWithFontName("Roboto-BoldItalic", 13));
    rankL_->setTextColor(gold);
    rankL_->setTextAlignment(ui::TextAlignment::center);
    avatar_ = std::make_shared<ui::ImageView>(ui::Image::named(kRankRowPlaceholder));
    // Half the side of 36 gives a radius of 18, a full circle; the clipping cuts the square photo
    // to it.
    avatar_->layer()->setCornerRadius(kRankRowAvatar / 2);
    avatar_->setClipsToBounds(true);
    nickNameL_ = std::make_shared<ui::Label>();
    nickNameL_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    nickNameL_->setTextColor(ui::Color::white());
    daysL_ = std::make_shared<ui::Label>();
    daysL_->setFont(ui::Font::system(12));
    daysL_->setTextColor(PXMThemeManager::sharedManager().lightTitleColor);
    daysL_->setAdjustsFontSizeToFitWidth(true);
    daysL_->setMinimumScaleFactor(0.8);
    rateL_ = std::make_shared<ui::Label>();
    rateL_->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", 15));
    rateL_->setTextColor(gold);
    rateL_->setTextAlignment(ui::TextAlignment::right);
    for (const std::shared_ptr<ui::View>& view :
         std::initializer_list<std::shared_ptr<ui::View>>{rankL_, avatar_, nickNameL_, daysL_, rateL_}) {
        contentView()->addSubview(view);
    }
}

void PXMMasterRankTVCL::setModel(std::shared_ptr<const PXMMasterRankInfoDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    // Absent values still write a text, so a row filled again does not keep the place or name of
    // its previous entry.
    rankL_->setText(model_->rank_number.value_or(""));
    nickNameL_->setText(model_->nickname.value_or(""));
    daysL_->setText(stringWithFormat(BundleEx::localized("Genius_Become_Genius_Days"),
                                     {dayCountText(model_->masterDays.value_or("0"))}));
    rateL_->setText(model_->profitPercent.value_or("0") + "%");
    ui::setRemoteImage(avatar_, model_->profilePhoto, ui::Image::named(kRankRowPlaceholder));
    // The frames of the place, name, days and rate depend on the texts just set, so they have to
    // be computed again.
    setNeedsLayout();
}

void PXMMasterRankTVCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Size size = contentView()->bounds().size;
    // The place is centred in the 42 wide column and limited to 30: a text 10 wide starts at x 16,
    // the widest at x 6.
    const double rankWidth = std::min(30.0, rankL_->sizeThatFits({30, size.height}).width);
    rankL_->setFrame({(kRankRowColumn - rankWidth) / 2, 0, rankWidth, size.height});
    avatar_->setFrame({kRankRowColumn, (size.height - kRankRowAvatar) / 2, kRankRowAvatar, kRankRowAvatar});
    // The rate is placed before the name and days, which get only the room it leaves. In a row 375
    // wide with a rate 60 wide, the rate starts at 300, the texts at 88, and their width is 300 -
    // 15 - 88 = 197.
    const ui::Size rate = rateL_->sizeThatFits({size.width, size.height});
    rateL_->setFrame({size.width - kRankRowRight - rate.width, (size.height - rate.height) / 2, rate.width,
                      rate.height});
    const double textX = avatar_->frame().maxX() + 10;
    // A very wide rate would make this negative; the width then stops at 0.
    const double textWidth = std::max(0.0, rateL_->frame().x() - 15 - textX);
    // Name, gap and days take 17 + 2 + 15 = 34, which fits beside the photo's 36.
    nickNameL_->setFrame({textX, avatar_->frame().y(), textWidth, 17});
    daysL_->setFrame({textX, nickNameL_->frame().maxY() + 2, textWidth, 15});
}
