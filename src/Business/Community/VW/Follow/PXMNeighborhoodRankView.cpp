/*
 * Builds and fills one cell of the podium. initWithRank stores the place before it builds the
 * subviews, because the tint, the badge colour and the badge text are taken from it once, during
 * setup. After that setModel changes only the photo, the name and the profit. layoutSubviews
 * places everything from the current width, so the cell needs no frame when it is made.
 */
#include "Business/Community/VW/Follow/PXMNeighborhoodRankView.h"

#include "Business/Common/View/PXMLabel.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Both colour arrays are read with the same index, the place minus one, so their entries must stay
// in the same order. Each must parse as a hex colour, since the result of fromHex is dereferenced.
constexpr std::array<const char*, 3> kPodiumTints = {"FEF8E7", "F4F6F8", "FFF6F1"};
constexpr std::array<const char*, 3> kPodiumBadges = {"EBA724", "7D92A3", "C47455"};
constexpr const char* kPodiumPlaceholder = "icon_default_profile_photo";
constexpr double kPodiumAvatarTop = 8;
constexpr double kPodiumNameTop = 3;
constexpr double kPodiumNameHeight = 16;
constexpr double kPodiumCaptionTop = 6;
constexpr double kPodiumCaptionHeight = 17;
constexpr double kPodiumValueHeight = 20;
constexpr double kPodiumLabelSide = 5;
constexpr double kPodiumBadgeRadius = 12;

}  // namespace

std::shared_ptr<PXMNeighborhoodRankView> PXMNeighborhoodRankView::initWithRank(int rank) {
    auto view = std::make_shared<PXMNeighborhoodRankView>();
    view->rank_ = rank;
    view->orvel_setupViews();
    return view;
}

// Place 2 gives index 1, while 0, 4 or a negative place gives 0. The range is checked before the
// cast, so a negative number never turns into a huge unsigned index.
std::size_t PXMNeighborhoodRankView::placeIndex() const {
    return rank_ >= 1 && rank_ <= 3 ? static_cast<std::size_t>(rank_ - 1) : 0;
}

ui::Color PXMNeighborhoodRankView::bgColor() const { return *ui::Color::fromHex(kPodiumTints[placeIndex()]); }

ui::Color PXMNeighborhoodRankView::rankColor() const { return *ui::Color::fromHex(kPodiumBadges[placeIndex()]); }

void PXMNeighborhoodRankView::orvel_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(bgColor());
    layer()->setCornerRadius(1);

    rankLabel_ = PXMLabel::labelWithInset({0, 7, 0, 3}, std::to_string(rank_), theme.themeTextColor,
                                          CommonKit::numberFontWithFontName("Roboto-Bold", 12),
                                          ui::TextAlignment::center);
    rankLabel_->setBackgroundColor(rankColor());
    iconImageView_ = std::make_shared<ui::ImageView>();
    iconImageView_->setImage(ui::Image::named(kPodiumPlaceholder));
    // Half of the 34 point side is 17, which makes the photo a circle; the clipping cuts the image
    // to that shape.
    iconImageView_->layer()->setCornerRadius(kAvatarSize / 2);
    iconImageView_->setClipsToBounds(true);
    const auto label = [](const std::string& text, const ui::Font& font, const ui::Color& colour) {
        auto made = std::make_shared<ui::Label>();
        made->setText(text);
        made->setFont(font);
        made->setTextColor(colour);
        made->setTextAlignment(ui::TextAlignment::center);
        return made;
    };
    nameLabel_ = label("--", ui::Font::system(12), theme.titleColor);
    profitTextLabel_ = label(BundleEx::localized("Genius_Recently_Profit"), ui::Font::system(13), theme.lightTitleColor);
    profitValueLabel_ = label("--", CommonKit::numberFontWithFontName("Roboto-Medium", 16), theme.titleColor);
    // The element type is spelled out because the children's pointers are of different types, and
    // a plain braced list could not be deduced from them.
    for (const std::shared_ptr<ui::View>& child : std::initializer_list<std::shared_ptr<ui::View>>{
             iconImageView_, nameLabel_, profitTextLabel_, profitValueLabel_, rankLabel_}) {
        addSubview(child);
    }
}

void PXMNeighborhoodRankView::setModel(std::optional<PXMMasterRankInfoDTO> model) {
    model_ = std::move(model);
    // All three values are put back before the return, so a cell that showed a master earlier
    // keeps nothing of that master.
    if (!model_) {
        iconImageView_->setImage(ui::Image::named(kPodiumPlaceholder));
        nameLabel_->setText("--");
        profitValueLabel_->setText("--");
        return;
    }
    ui::setRemoteImage(iconImageView_, model_->profilePhoto, ui::Image::named(kPodiumPlaceholder));
    nameLabel_->setText(model_->nickname.value_or("--"));
    // The percent sign is added only to a present value: "12.5" becomes "12.5%", and a missing one
    // stays "--". The number itself is not parsed or rounded.
    profitValueLabel_->setText(model_->profitPercent ? *model_->profitPercent + "%" : "--");
}

// Stacks the parts downwards from fixed heights: photo 8 to 42, name 45 to 61, caption 67 to 84,
// value 84 to 104. That leaves 20 of the 124 points of kHeight free at the bottom, so a larger
// constant here has to fit into that rest.
void PXMNeighborhoodRankView::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    const ui::Size badge = rankLabel_->sizeThatFits({width, kHeight});
    rankLabel_->setFrame({width - badge.width, 0, badge.width, badge.height});
    // Only the corner at the left and bottom is rounded, as the badge sits flush with the cell's
    // top and right edges. The radius is capped at half the height: a badge 20 high gets 10, not
    // 12.
    rankLabel_->layer()->setMaskedCorners(ui::Layer::minXMaxYCorner);
    rankLabel_->layer()->setCornerRadius(std::min(kPodiumBadgeRadius, badge.height / 2));
    iconImageView_->setFrame({(width - kAvatarSize) / 2, kPodiumAvatarTop, kAvatarSize, kAvatarSize});
    // A width below 10, such as 0 before the cell has a size, would give a negative label width;
    // it becomes 0 instead.
    const double labelWidth = std::max(0.0, width - 2 * kPodiumLabelSide);
    double top = kPodiumAvatarTop + kAvatarSize + kPodiumNameTop;
    nameLabel_->setFrame({kPodiumLabelSide, top, labelWidth, kPodiumNameHeight});
    top += kPodiumNameHeight + kPodiumCaptionTop;
    profitTextLabel_->setFrame({kPodiumLabelSide, top, labelWidth, kPodiumCaptionHeight});
    top += kPodiumCaptionHeight;
    profitValueLabel_->setFrame({kPodiumLabelSide, top, labelWidth, kPodiumValueHeight});
}
