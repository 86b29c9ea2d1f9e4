/*
 * Builds one tappable menu row and lays it out from both ends towards the middle. The factory
 * creates the subviews, fills in icon and title and attaches the tap; the owner later writes the
 * value or shows the tag through the accessors. The layout fixes icon and arrow to the sides and
 * gives the value the room between title and arrow, so those later changes need no new frames.
 */
#include "Business/Other/Invite/VW/invite/PXMEnticeItemVW.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/UIView+Extension.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kRowIconSide = 22;
constexpr double kRowIconLeft = 24;
constexpr double kRowArrowSide = 12;
constexpr double kRowArrowRight = 28;
constexpr double kRowTitleGap = 10;
constexpr double kRowValueGap = 4;
constexpr double kRowTagHeight = 17;

}  // namespace

std::shared_ptr<PXMEnticeItemVW> PXMEnticeItemVW::initWithImg(const std::string& imageName, const std::string& title,
                                                              Block block) {
    auto row = std::make_shared<PXMEnticeItemVW>();
    // The image view and the labels exist only after this call, so it comes before the lines that
    // fill them.
    row->p_setupViews();
    row->imageView_->setImage(ui::Image::named(imageName));
    row->titleLabel_->setText(title);
    addAction(row, [block = std::move(block)](ui::GestureRecognizer&) {
        // Calling an empty std::function throws, so a row made without a block ignores the tap
        // instead.
        if (block) block();
    });
    return row;
}

void PXMEnticeItemVW::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    imageView_ = std::make_shared<ui::ImageView>();
    addSubview(imageView_);
    arrowImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_invite_arrow"));
    addSubview(arrowImageView_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(16, ui::FontWeight::medium));
    titleLabel_->setTextColor(theme.titleColor);
    addSubview(titleLabel_);
    valueLabel_ = std::make_shared<ui::Label>();
    valueLabel_->setFont(ui::Font::system(13));
    valueLabel_->setTextColor(theme.lightTitleColor);
    valueLabel_->setTextAlignment(ui::TextAlignment::right);
    addSubview(valueLabel_);
    tagLabel_ = PXMLabel::labelWithInset({0, 10, 0, 10}, "New", theme.themeTextColor,
                                         ui::Font::system(11, ui::FontWeight::semibold), ui::TextAlignment::center);
    tagLabel_->setBackgroundColor(ui::Color::fromRgbValue(0xFF8900));
    // Half of the tag's height of 17, which makes its ends round.
    tagLabel_->layer()->setCornerRadius(8.5);
    tagLabel_->setClipsToBounds(true);
    tagLabel_->setHidden(true);
    addSubview(tagLabel_);
    bottomLine_ = std::make_shared<ui::View>();
    bottomLine_->setBackgroundColor(ui::Color::fromRgbValue(0xD9D9D9));
    addSubview(bottomLine_);
}

void PXMEnticeItemVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect bounds = this->bounds();
    imageView_->setFrame({kRowIconLeft, (bounds.height() - kRowIconSide) / 2, kRowIconSide, kRowIconSide});
    // On a row 375 wide and 58 high the arrow stands at x 375 - 28 - 12 = 335 and y 23, so values
    // and tags end at x 331.
    arrowImageView_->setFrame({bounds.width() - kRowArrowRight - kRowArrowSide, (bounds.height() - kRowArrowSide) / 2,
                               kRowArrowSide, kRowArrowSide});
    const ui::Size title = titleLabel_->intrinsicContentSize();
    titleLabel_->setFrame(
        {imageView_->frame().maxX() + kRowTitleGap, (bounds.height() - title.height) / 2, title.width, title.height});
    // Right-aligned over all the room left, so a new value needs no new layout.
    const double valueRight = arrowImageView_->frame().minX() - kRowValueGap;
    const double valueLeft = titleLabel_->frame().maxX() + kRowTitleGap;
    // A title 100 wide ends at x 156, so the value gets x 166 to 331. A title too long to leave
    // room would make the difference negative; it is then held at 0.
    valueLabel_->setFrame({valueLeft, 0, std::max(0.0, valueRight - valueLeft), bounds.height()});
    const double tagWidth = tagLabel_->intrinsicContentSize().width;
    // The tag ends at the same x as the value and would cover its end, so a row should show only
    // one of them. It is placed even while hidden, so showing it is enough.
    tagLabel_->setFrame({valueRight - tagWidth, (bounds.height() - kRowTagHeight) / 2, tagWidth, kRowTagHeight});
    const double line = PXMThemeManager::sharedManager().separatorHeight;
    bottomLine_->setFrame({kRowIconLeft, bounds.height() - line, arrowImageView_->frame().maxX() - kRowIconLeft, line});
}
