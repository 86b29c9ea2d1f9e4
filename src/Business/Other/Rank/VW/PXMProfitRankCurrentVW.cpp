/*
 * Builds a fixed-height bar once and refills it each time its entry changes. init creates the view
 * and runs setupViews, which makes the subviews, places them left to right from one another's
 * edges and ends by calling setModel with null, so the empty state stands before any data arrives.
 * setModel writes straight into those subviews, so it needs a bar that came from init, not from
 * the bare constructor.
 */
#include "Business/Other/Rank/VW/PXMProfitRankCurrentVW.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kOwnBarBadgeLeft = 12;
constexpr ui::Size kOwnBarBadgeSize{24, 12};
constexpr double kOwnBarAvatarSide = 40;
constexpr double kOwnBarGap = 15;
constexpr double kOwnBarFigureHeight = 44;
constexpr double kOwnBarFigureSpacing = 6;
constexpr double kOwnBarCornerRadius = 3;
constexpr const char* kOwnBarBackgroundRgb = "25262A";
constexpr const char* kOwnBarPlaceholder = "icon_default_profile_photo";

// The value line starts empty because setModel fills it; only the caption is fixed here.
std::shared_ptr<PXMTitleValueNewView> ownBarFigure(const std::string& caption) {
    auto figure = PXMTitleValueNewView::initWithDirection(
        PXMTitleValueDirectionVertical, "", CommonKit::numberFontWithFontName("Roboto-Medium", 16), ui::Color::white(),
        ui::TextAlignment::center, caption, ui::Font::system(13), ui::Color::white(0.6), ui::TextAlignment::center);
    figure->setSpacing(kOwnBarFigureSpacing);
    return figure;
}

}  // namespace

std::shared_ptr<PXMProfitRankCurrentVW> PXMProfitRankCurrentVW::init() {
    auto bar = std::make_shared<PXMProfitRankCurrentVW>();
    bar->setupViews();
    return bar;
}

void PXMProfitRankCurrentVW::setupViews() {
    const double padding = PXMThemeManager::sharedManager().xPadding;
    const double width = zt_shorterSide() - 2 * padding;
    setFrame({0, 0, width, kHeight});
    setBackgroundColor(*ui::Color::fromHex(kOwnBarBackgroundRgb));
    layer()->setCornerRadius(kOwnBarCornerRadius);
    meImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_leaderboard_me"));
    // Centred by hand: with a height of 70 and a badge of 12 the top is 29. The avatar, at 40
    // high, gets 15 the same way.
    meImageView_->setFrame({kOwnBarBadgeLeft, (kHeight - kOwnBarBadgeSize.height) / 2, kOwnBarBadgeSize.width,
                            kOwnBarBadgeSize.height});
    avatarImageView_ = std::make_shared<ui::ImageView>(ui::Image::named(kOwnBarPlaceholder));
    avatarImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    avatarImageView_->layer()->setCornerRadius(kOwnBarAvatarSide / 2);
    avatarImageView_->setClipsToBounds(true);
    avatarImageView_->setFrame({meImageView_->frame().maxX() + kOwnBarGap, (kHeight - kOwnBarAvatarSide) / 2,
                                kOwnBarAvatarSide, kOwnBarAvatarSide});
    profitView_ = ownBarFigure(BundleEx::localized("Profit_Value_Today"));
    rankView_ = ownBarFigure(BundleEx::localized("Ranking_Mine"));
    const double figuresX = avatarImageView_->frame().maxX() + kOwnBarGap;
    // Both figures share what is left between the avatar and the right padding, less the gap
    // between them. With a width of 343 and a padding of 16, figuresX is 106 and each figure gets
    // (343 - 16 - 106 - 15) / 2 = 103. The max keeps a very narrow bar from giving a negative
    // width.
    const double figureWidth = std::max(0.0, (width - padding - figuresX - kOwnBarGap) / 2);
    const double figureY = (kHeight - kOwnBarFigureHeight) / 2;
    profitView_->setFrame({figuresX, figureY, figureWidth, kOwnBarFigureHeight});
    rankView_->setFrame({figuresX + figureWidth + kOwnBarGap, figureY, figureWidth, kOwnBarFigureHeight});
    for (const std::shared_ptr<ui::View>& view :
         std::initializer_list<std::shared_ptr<ui::View>>{meImageView_, avatarImageView_, profitView_, rankView_}) {
        addSubview(view);
    }
    // Has to come last, since it fills the views made above.
    setModel(nullptr);
}

void PXMProfitRankCurrentVW::setModel(std::shared_ptr<const PXMProfitRankListDTO> model) {
    // The parameter is empty after the move, so everything below reads model_.
    model_ = std::move(model);
    ui::setRemoteImage(avatarImageView_, model_ ? model_->profilePhoto : std::nullopt,
                       ui::Image::named(kOwnBarPlaceholder));
    profitView_->titleLabel()->setText(PXMMarketUtil::currencyString(model_ ? model_->profit : std::nullopt));
    rankView_->titleLabel()->setText(model_ ? model_->ranking.value_or("") : "");
}
