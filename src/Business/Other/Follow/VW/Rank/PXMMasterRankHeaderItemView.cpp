/*
 * Draws one podium card from a table row picked by its place, which counts from 1. The row
 * supplies colours, sizes and gaps, and the card's width comes from the screen. Every table lookup
 * depends on the place being 1 to 3: the getters check it themselves, while setupViews relies on
 * the factory's check. For other places no subviews are made, so setModel has to check as well
 * before it fills in photo, name and profit.
 */
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderItemView.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Info/BundleEx.h"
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

// What differs between the three places.
struct PodiumPlace {
    const char* startHex;
    const char* endHex;
    const char* titleHex;
    double height;
    double avatar;
    // Distance from the medal's right edge to the card's right edge.
    double medalRight;
    // Measured from the top of the gradient container, not of the whole view.
    double avatarTop;
    // The three gaps add up downwards, each from the bottom of the element above, so changing one
    // moves everything below it.
    double nameGap;
    double captionGap;
    double profitGap;
    double profitSize;
};

// Row 0 is place 1. Its container is 180 high: photo 15 to 77, name 87 to 104, caption 116 to 133,
// profit 137 to 159. In the other rows the container is 155 high and the profit ends at 138.
// Larger gaps or sizes have to stay within those heights, as the container clips.
constexpr std::array<PodiumPlace, 3> kPodiumPlaces = {{
    {"FFD562", "FFE4BA", "4F3700", 185, 62, 12, 15, 10, 12, 4, 18},
    {"BBC7D5", "F0F1F1", "434E5B", 160, 40, 0, 24, 12, 6, 2, 16},
    {"C59269", "D5BEAC", "6E2B1C", 160, 40, 0, 24, 12, 6, 2, 16},
}};
constexpr double kPodiumMedalWidth = 22;
constexpr double kPodiumMedalHeight = 29;
constexpr double kPodiumLineHeight = 17;

}  // namespace

std::shared_ptr<PXMMasterRankHeaderItemView> PXMMasterRankHeaderItemView::initWithRank(int rank) {
    auto card = std::make_shared<PXMMasterRankHeaderItemView>(rank);
    if (card->isPodiumPlace()) card->setupViews();
    return card;
}

double PXMMasterRankHeaderItemView::viewHeight() const {
    // The check comes before the subtraction, because place 0 would turn into a huge unsigned
    // index.
    return isPodiumPlace() ? kPodiumPlaces[static_cast<std::size_t>(rank_ - 1)].height : 0;
}

double PXMMasterRankHeaderItemView::viewWidth() const {
    if (!isPodiumPlace()) return 0;
    const double width = zt_shorterSide();
    const double middle = width * 120 / 375;
    // The side cards split what is left after the middle card and 60 of free space. On a width of
    // 375 the middle is 120 and each side is (375 - 40 - 20 - 120) / 2 = 97.5.
    return rank_ == 1 ? middle : (width - 40 - 20 - middle) / 2;
}

double PXMMasterRankHeaderItemView::avatarWidth() const {
    return isPodiumPlace() ? kPodiumPlaces[static_cast<std::size_t>(rank_ - 1)].avatar : 0;
}

std::optional<ui::Color> PXMMasterRankHeaderItemView::startColor() const {
    if (!isPodiumPlace()) return std::nullopt;
    return ui::Color::fromHex(kPodiumPlaces[static_cast<std::size_t>(rank_ - 1)].startHex);
}

std::optional<ui::Color> PXMMasterRankHeaderItemView::endColor() const {
    if (!isPodiumPlace()) return std::nullopt;
    return ui::Color::fromHex(kPodiumPlaces[static_cast<std::size_t>(rank_ - 1)].endHex);
}

std::optional<ui::Color> PXMMasterRankHeaderItemView::titleColor() const {
    if (!isPodiumPlace()) return std::nullopt;
    return ui::Color::fromHex(kPodiumPlaces[static_cast<std::size_t>(rank_ - 1)].titleHex);
}

std::optional<ui::Font> PXMMasterRankHeaderItemView::profitFont() const {
    if (!isPodiumPlace()) return std::nullopt;
    return CommonKit::numberFontWithFontName("Roboto-Medium", kPodiumPlaces[static_cast<std::size_t>(rank_ - 1)].profitSize);
}

void PXMMasterRankHeaderItemView::setupViews() {
    const PodiumPlace& place = kPodiumPlaces[static_cast<std::size_t>(rank_ - 1)];
    const double width = viewWidth();
    const double height = viewHeight();
    // The optional colours and font are dereferenced without a test here, which holds because this
    // runs for places 1 to 3 only.
    const ui::Color text = *titleColor();
    setFrame({0, 0, width, height});
    setBackgroundColor(ui::Color::clear());
    // The container starts 5 down and is 5 shorter, so its bottom still meets the view's. The
    // medal is added to the view itself at y 0, so it rises 5 above the card and escapes the
    // container's clipping.
    container_ = std::make_shared<ui::View>(ui::Rect{0, 5, width, height - 5});
    // The gradient takes the container's bounds, which start at 0; its frame would push the
    // gradient down by another 5.
    createViewGradientLayerWithFrame(*container_, container_->bounds(), PXMGradientStyle::topToBottom, *startColor(),
                                     *endColor());
    container_->layer()->setCornerRadius(12);
    container_->setClipsToBounds(true);
    addSubview(container_);
    rankImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_no_" + std::to_string(rank_)));
    rankImageView_->setFrame(
        {width - place.medalRight - kPodiumMedalWidth, 0, kPodiumMedalWidth, kPodiumMedalHeight});
    addSubview(rankImageView_);

    const double inner = std::max(0.0, width - 30);
    avatarImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_default_profile_photo"));
    avatarImageView_->setFrame({(width - place.avatar) / 2, place.avatarTop, place.avatar, place.avatar});
    avatarImageView_->layer()->setCornerRadius(place.avatar / 2);
    avatarImageView_->layer()->setBorderWidth(1);
    avatarImageView_->layer()->setBorderColor(text);
    avatarImageView_->setClipsToBounds(true);
    const auto line = [&](const ui::Font& font, const ui::Color& colour, double y, double lineHeight) {
        auto label = std::make_shared<ui::Label>();
        label->setFont(font);
        label->setTextColor(colour);
        label->setTextAlignment(ui::TextAlignment::center);
        label->setAdjustsFontSizeToFitWidth(true);
        // Side margins of 15 match the 30 taken off inner, so the centred text stays in the middle
        // of the card.
        label->setFrame({15, y, inner, lineHeight});
        return label;
    };
    nickNameLabel_ = line(ui::Font::system(13, ui::FontWeight::medium), text,
                          avatarImageView_->frame().maxY() + place.nameGap, kPodiumLineHeight);
    profitTextLabel_ = line(ui::Font::system(13), text.withAlpha(0.5),
                            nickNameLabel_->frame().maxY() + place.captionGap, kPodiumLineHeight);
    profitTextLabel_->setText(BundleEx::localized("Position_Profit"));
    // The line height follows the font size: 18 + 4 = 22 for the first place and 20 for the
    // others.
    profitLabel_ = line(*profitFont(), text, profitTextLabel_->frame().maxY() + place.profitGap, place.profitSize + 4);
    // The list's type is spelled out because image view and label pointers have no common type to
    // deduce; each converts to a plain view pointer.
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             avatarImageView_, nickNameLabel_, profitTextLabel_, profitLabel_}) {
        container_->addSubview(view);
    }
}

void PXMMasterRankHeaderItemView::setModel(std::shared_ptr<const PXMMasterRankInfoDTO> model) {
    model_ = std::move(model);
    // A place outside the podium has null image and label pointers, so an entry is stored but not
    // drawn.
    if (!model_ || !isPodiumPlace()) return;
    ui::setRemoteImage(avatarImageView_, model_->profilePhoto, ui::Image::named("icon_default_profile_photo"));
    nickNameLabel_->setText(model_->nickname.value_or(""));
    profitLabel_->setText(model_->profitPercent.value_or("0") + "%");
}
