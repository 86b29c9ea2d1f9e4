/*
 * Stacks a crown, a round photo and a number badge into one tappable view whose measures and
 * images all follow from the rank index. The index is fixed at construction, and the getters look
 * it up in one of two size tables or map it to a colour or image name. The factory then lays the
 * parts out from those getters. Later calls only swap the photo or the tap block.
 */
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderAvatarVW.h"

#include "Extension/UIView+Extension.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

namespace {

// What sets the first place apart from the other two.
struct PodiumBadge {
    // The width is also the photo's diameter; the height has to hold crown, photo and number after
    // their overlaps.
    ui::Size view;
    ui::Size crown;
    ui::Size number;
    // How far the photo slides up over the crown's lower edge.
    double topOffset;
    // How far the number badge reaches up into the photo.
    double bottomOffset;
    double border;
};

// With these sizes the photo starts at 14.5 - 3.5 = 11 and ends at 67, and the number runs from 58
// to 71.5, just inside the height of 72. For the other places it ends at 60, exactly the view's
// height.
constexpr PodiumBadge kFirstPlaceBadge{{56, 72}, {20.5, 14.5}, {13.5, 13.5}, 3.5, 9, 2};
constexpr PodiumBadge kOtherPlaceBadge{{47, 60}, {17, 12}, {11, 11}, 2, 8, 1.5};

const PodiumBadge& podiumBadgeOf(int rank) { return rank == 0 ? kFirstPlaceBadge : kOtherPlaceBadge; }

}  // namespace

std::shared_ptr<PXMMasterRankHeaderAvatarVW> PXMMasterRankHeaderAvatarVW::viewWithRank(int rank) {
    auto badge = std::make_shared<PXMMasterRankHeaderAvatarVW>(rank);
    // Setup has to wait until make_shared has returned, because it calls shared_from_this, which
    // needs an owning shared pointer and so cannot work in the constructor.
    badge->p_setupViews();
    return badge;
}

ui::Size PXMMasterRankHeaderAvatarVW::getViewSize() const { return podiumBadgeOf(rank_).view; }
ui::Size PXMMasterRankHeaderAvatarVW::getCrowSize() const { return podiumBadgeOf(rank_).crown; }
ui::Size PXMMasterRankHeaderAvatarVW::getRankNumberSize() const { return podiumBadgeOf(rank_).number; }
double PXMMasterRankHeaderAvatarVW::getTopOffset() const { return podiumBadgeOf(rank_).topOffset; }
double PXMMasterRankHeaderAvatarVW::getBottomOffset() const { return podiumBadgeOf(rank_).bottomOffset; }
double PXMMasterRankHeaderAvatarVW::getAvatarBorderWidth() const { return podiumBadgeOf(rank_).border; }

ui::Color PXMMasterRankHeaderAvatarVW::getBorderColor() const {
    if (rank_ == 0) return *ui::Color::fromHex("4688FF");
    if (rank_ == 1) return *ui::Color::fromHex("F79C2B");
    return *ui::Color::fromHex("199BC0");
}

std::string PXMMasterRankHeaderAvatarVW::getCrownImageName() const {
    if (rank_ == 0) return "icon_crown_gold";
    if (rank_ == 1) return "icon_crown_sliver";
    return "icon_crown_copper";
}

std::string PXMMasterRankHeaderAvatarVW::getRankNumberImageName() const {
    // Image names count from 1 while the index counts from 0: index 0 gives icon_rank_1.
    return "icon_rank_" + std::to_string(rank_ + 1);
}

void PXMMasterRankHeaderAvatarVW::p_setupViews() {
    const ui::Size size = getViewSize();
    setFrame({0, 0, size.width, size.height});
    const ui::Size crownSize = getCrowSize();
    crown_ = std::make_shared<ui::ImageView>(ui::Image::named(getCrownImageName()));
    crown_->setFrame({(size.width - crownSize.width) / 2, 0, crownSize.width, crownSize.height});
    addSubview(crown_);

    avatar_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_default_profile_photo"));
    // Width is used for both sides, so the frame is square and a corner radius of half the width
    // makes a circle. Added after the crown, the photo covers the crown's overlapping edge; the
    // number is added last to lie over the photo.
    avatar_->setFrame({0, crownSize.height - getTopOffset(), size.width, size.width});
    avatar_->setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    avatar_->layer()->setCornerRadius(size.width / 2);
    avatar_->layer()->setBorderWidth(getAvatarBorderWidth());
    avatar_->layer()->setBorderColor(getBorderColor());
    avatar_->setClipsToBounds(true);
    addSubview(avatar_);

    const ui::Size numberSize = getRankNumberSize();
    rankNumber_ = std::make_shared<ui::ImageView>(ui::Image::named(getRankNumberImageName()));
    rankNumber_->setFrame({(size.width - numberSize.width) / 2, avatar_->frame().maxY() - getBottomOffset(),
                           numberSize.width, numberSize.height});
    addSubview(rankNumber_);

    addAction(shared_from_this(), core::weakCallback(this, [](PXMMasterRankHeaderAvatarVW& badge, ui::GestureRecognizer&) {
                  badge.tapAction();
              }));
}

void PXMMasterRankHeaderAvatarVW::setModel(std::shared_ptr<const PXMMasterRankInfoDTO> model) {
    model_ = std::move(model);
    // With no entry the current photo stays.
    if (!model_) return;
    ui::setRemoteImage(avatar_, model_->profilePhoto, ui::Image::named("icon_default_profile_photo"));
}

void PXMMasterRankHeaderAvatarVW::tapAction() {
    if (block_) block_();
}
