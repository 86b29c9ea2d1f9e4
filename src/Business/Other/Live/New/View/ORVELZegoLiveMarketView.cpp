/*
 * Builds the pill in one go: create makes the view and setupViews gives it, its icon and its title
 * fixed frames. No later layout pass moves them, so a new size constant or text must be right when
 * setupViews runs. A view made without create has null imageView and titleLabel.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveMarketView.h"

#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr const char* kMarketButtonRgb = "F3B115";
// The word is the same in every language, as the button is a brand mark.
constexpr const char* kMarketButtonTitle = "Markets";
constexpr double kMarketButtonFontSize = 12;

}  // namespace

std::shared_ptr<ORVELZegoLiveMarketView> ORVELZegoLiveMarketView::create() {
    auto button = std::make_shared<ORVELZegoLiveMarketView>();
    button->setupViews();
    return button;
}

void ORVELZegoLiveMarketView::setupViews() {
    setFrame(ui::Rect{0, 0, kWidth, kHeight});
    setBackgroundColor(*ui::Color::fromHex(kMarketButtonRgb));
    // Rounded on the left only: the flat side lies against the screen's edge.
    layer()->setCornerRadius(kHeight / 2);
    // A radius of half the height, 20, on both left corners turns that whole side into a half
    // circle.
    layer()->setMaskedCorners(ui::Layer::minXMinYCorner | ui::Layer::minXMaxYCorner);
    setClipsToBounds(true);
    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_zego_markets"));
    imageView_->setFrame(ui::Rect{kIconLeft, (kHeight - kIconSide) / 2, kIconSide, kIconSide});
    addSubview(imageView_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(kMarketButtonTitle);
    titleLabel_->setFont(ui::Font::system(kMarketButtonFontSize, ui::FontWeight::medium));
    titleLabel_->setTextColor(PXMThemeManager::sharedManager().titleColor);
    // The title starts at 2 + 36 + 2 = 40, which leaves 60 of the 100 for the word. Its own fitted
    // height is then used to centre it, so the font must be set before it is measured.
    const double titleLeft = kIconLeft + kIconSide + kTitleGap;
    const ui::Size fits = titleLabel_->sizeThatFits(ui::Size{kWidth - titleLeft, kHeight});
    titleLabel_->setFrame(ui::Rect{titleLeft, (kHeight - fits.height) / 2, fits.width, fits.height});
    addSubview(titleLabel_);
}
