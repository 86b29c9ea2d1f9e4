/*
 * Shows one ranking entry in a reusable table row. pxm_initUI creates the views and must run
 * before setModel and layoutSubviews, which use them unchecked. setModel picks the medal or the
 * plain look, fills the texts and asks for layout; layoutSubviews then places the columns by hand.
 * Both looks share the same views, so each has to set what the other changed, while the gradient
 * is removed by setModel.
 */
#include "Business/Other/Rank/VW/PXMProfitRankCL.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <array>

namespace {

constexpr double kProfitRowMedalSide = 28;
constexpr double kProfitRowMedalLeft = 10;
constexpr double kProfitRowRankWidth = 31;
constexpr double kProfitRowAvatarSide = 36;
constexpr double kProfitRowGap = 8;
constexpr double kProfitRowColumnGap = 4;
constexpr double kProfitRowBonusWidth = 60;
constexpr double kProfitRowRightInset = 20;
constexpr const char* kProfitRowBackgroundRgb = "17191C";
constexpr const char* kProfitRowGoldRgb = "FCE699";
constexpr const char* kProfitRowPlaceholder = "icon_default_profile_photo";

// Indexed by rank - 1. The last value of each entry is the colour of the texts, not a text.
constexpr std::array<PXMProfitRankCL::Medal, 3> kProfitRowMedals{{
    {"icon_profit_rank_1", "FFD562", "FFE4BA", "4F3700"},
    {"icon_profit_rank_2", "BBC7D5", "F0F1F1", "434E5B"},
    {"icon_profit_rank_3", "C59269", "D5BEAC", "6E2B1C"},
}};

ui::Color profitRowColor(const char* hex) { return *ui::Color::fromHex(hex); }

}  // namespace

// Rank 1 maps to index 0 and rank 3 to index 2. The range test comes before the cast, because rank
// 0 would otherwise become a huge unsigned index; the assertion keeps table and limit in step.
std::optional<PXMProfitRankCL::Medal> PXMProfitRankCL::medalForRank(int64_t rank) {
    static_assert(kProfitRowMedals.size() == PXMProfitRankListDTO::kMedalRanks);
    if (rank < 1 || rank > PXMProfitRankListDTO::kMedalRanks) return std::nullopt;
    return kProfitRowMedals[static_cast<std::size_t>(rank - 1)];
}

void PXMProfitRankCL::pxm_initUI() {
    setBackgroundColor(profitRowColor(kProfitRowBackgroundRgb));
    contentView()->setBackgroundColor(profitRowColor(kProfitRowBackgroundRgb));
    rankImageView_ = std::make_shared<ui::ImageView>();
    rankLabel_ = std::make_shared<ui::Label>();
    rankLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-BoldItalic", 13));
    rankLabel_->setTextColor(profitRowColor(kProfitRowGoldRgb));
    rankLabel_->setTextAlignment(ui::TextAlignment::center);
    rankLabel_->setAdjustsFontSizeToFitWidth(true);
    avatarImageView_ = std::make_shared<ui::ImageView>(ui::Image::named(kProfitRowPlaceholder));
    avatarImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    avatarImageView_->layer()->setCornerRadius(kProfitRowAvatarSide / 2);
    avatarImageView_->setClipsToBounds(true);
    nickNameLabel_ = std::make_shared<ui::Label>();
    nickNameLabel_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    profitLabel_ = std::make_shared<ui::Label>();
    profitLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", 15));
    profitLabel_->setTextAlignment(ui::TextAlignment::right);
    bonusLabel_ = std::make_shared<ui::Label>();
    bonusLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", 15));
    bonusLabel_->setTextAlignment(ui::TextAlignment::right);
    bonusLabel_->setAdjustsFontSizeToFitWidth(true);
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             rankImageView_, rankLabel_, avatarImageView_, nickNameLabel_, profitLabel_, bonusLabel_}) {
        contentView()->addSubview(view);
    }
    applyPlainLook();
}

// Resets what applyMedal changes on the shared views. A property added there needs its counterpart
// here, or a reused row keeps the medal's look.
void PXMProfitRankCL::applyPlainLook() {
    const auto& theme = PXMThemeManager::sharedManager();
    rankImageView_->setHidden(true);
    rankImageView_->setImage(nullptr);
    rankLabel_->setHidden(false);
    nickNameLabel_->setTextColor(theme.lightTitleColor);
    // The row stays dark in every theme, so its plain profit is always light.
    profitLabel_->setTextColor(ui::Color::white());
    bonusLabel_->setTextColor(profitRowColor(kProfitRowGoldRgb));
}

void PXMProfitRankCL::applyMedal(const Medal& medal) {
    rankImageView_->setHidden(false);
    rankImageView_->setImage(ui::Image::named(medal.image));
    rankLabel_->setHidden(true);
    // The frame comes from the screen's shorter side and the fixed row height, so it does not
    // depend on layout having run, and layoutSubviews leaves it alone. An earlier gradient must be
    // gone by now, since overwriting the pointer drops the row's handle for removing it.
    gradientLayer_ = createViewGradientLayerWithFrame(*contentView(), {0, 0, zt_shorterSide(), tableViewRowHeight()},
                                                      PXMGradientStyle::leftToRight,
                                                      profitRowColor(medal.gradientStart),
                                                      profitRowColor(medal.gradientEnd));
    const ui::Color text = profitRowColor(medal.text);
    nickNameLabel_->setTextColor(text);
    profitLabel_->setTextColor(text);
    bonusLabel_->setTextColor(text);
}

void PXMProfitRankCL::setModel(std::shared_ptr<const PXMProfitRankListDTO> model) {
    model_ = std::move(model);
    // Without an entry the row keeps showing what it had, gradient included.
    if (!model_) return;
    // Comes before the choice of look: a row going from rank 1 to 7 must lose its gradient, and
    // one going from 1 to 2 must not stack a second.
    if (gradientLayer_) {
        gradientLayer_->removeFromSuperlayer();
        gradientLayer_ = nullptr;
    }
    const auto medal = medalForRank(model_->rankingValue());
    if (medal) {
        applyMedal(*medal);
    } else {
        applyPlainLook();
    }
    rankLabel_->setText(model_->rankText());
    ui::setRemoteImage(avatarImageView_, model_->profilePhoto, ui::Image::named(kProfitRowPlaceholder));
    nickNameLabel_->setText(model_->nickname.value_or(""));
    profitLabel_->setText(PXMMarketUtil::currencyString(model_->profit));
    bonusLabel_->setText(PXMMarketUtil::currencyString(model_->reward));
    // The profit column is as wide as its text, so new text needs a new layout.
    setNeedsLayout();
}

// Works inwards from both edges, and the name gets what is left. In a row 390 by 60 the medal
// spans 10 to 38 and the avatar 46 to 82, so the name starts at 90; the bonus starts at 310 and
// the profit ends at 306. A profit 80 wide starts at 226, leaving the name 226 - 4 - 90 = 132.
void PXMProfitRankCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Size size = contentView()->bounds().size;
    const double middle = size.height / 2;
    rankImageView_->setFrame(
        {kProfitRowMedalLeft, middle - kProfitRowMedalSide / 2, kProfitRowMedalSide, kProfitRowMedalSide});
    const double medalCentre = kProfitRowMedalLeft + kProfitRowMedalSide / 2;
    rankLabel_->setFrame({medalCentre - kProfitRowRankWidth / 2, 0, kProfitRowRankWidth, size.height});
    avatarImageView_->setFrame({rankImageView_->frame().maxX() + kProfitRowGap, middle - kProfitRowAvatarSide / 2,
                                kProfitRowAvatarSide, kProfitRowAvatarSide});
    const double bonusX = size.width - kProfitRowRightInset - kProfitRowBonusWidth;
    bonusLabel_->setFrame({bonusX, 0, kProfitRowBonusWidth, size.height});
    const double profitRight = bonusX - kProfitRowColumnGap;
    const double nameX = avatarImageView_->frame().maxX() + kProfitRowGap;
    // The profit goes before the name: in that row it may take all 216 points from 90 to 306,
    // which leaves the name a width of 0. The inner clamp keeps the room from going negative in a
    // very narrow row.
    const double profitWidth =
        std::min(profitLabel_->sizeThatFits({size.width, size.height}).width, std::max(0.0, profitRight - nameX));
    profitLabel_->setFrame({profitRight - profitWidth, 0, profitWidth, size.height});
    nickNameLabel_->setFrame(
        {nameX, 0, std::max(0.0, profitLabel_->frame().x() - kProfitRowColumnGap - nameX), size.height});
}
