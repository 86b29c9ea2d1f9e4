/*
 * Builds and lays out one line for a profit post, with the avatar and text on the left and the
 * amount and an arrow on the right. create() makes the view and runs setup(), which creates the
 * subviews that setModel() and layoutSubviews() use without checking, so a view made in any other
 * way is not ready for use. setModel() only fills in the content and asks for a layout; the
 * positions come from layoutSubviews(), which measures the amount first and gives the text what is
 * left.
 */
#include "Business/Home/VW/home/PXMMainpageDealCVCL.h"

#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/view/Layer.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"

#include <algorithm>

namespace {

constexpr double kDealCellAvatarSize = 20;
constexpr double kDealCellEdge = 10;
constexpr double kDealCellTextGap = 5;
constexpr double kDealCellArrowSize = 14;
constexpr double kDealCellAmountGap = 4;
constexpr double kDealCellAmountMinGap = 10;
constexpr double kDealCellCornerRadius = 3;
constexpr double kDealCellTextFontSize = 13;
constexpr double kDealCellAmountFontSize = 14;
constexpr const char* kDealCellPlaceholder = "icon_default_profile_photo";

}  // namespace

std::shared_ptr<PXMMainpageDealCVCL> PXMMainpageDealCVCL::create() {
    auto view = std::make_shared<PXMMainpageDealCVCL>();
    view->setup();
    return view;
}

void PXMMainpageDealCVCL::setup() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.darkBackgroundColor);
    layer()->setCornerRadius(kDealCellCornerRadius);
    avatarImageView_ = std::make_shared<ui::ImageView>(ui::Image::named(kDealCellPlaceholder));
    // Half of the 20-point side turns the square picture into a circle; the clipping on the next
    // line is what cuts the image to it.
    avatarImageView_->layer()->setCornerRadius(kDealCellAvatarSize / 2);
    avatarImageView_->setClipsToBounds(true);
    addSubview(avatarImageView_);
    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setFont(ui::Font::system(kDealCellTextFontSize, ui::FontWeight::medium));
    contentLabel_->setTextColor(theme.titleColor);
    contentLabel_->setLineBreakMode(ui::LineBreakMode::truncatingTail);
    addSubview(contentLabel_);
    arrowImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_deposit_arrow"));
    addSubview(arrowImageView_);
    amountL_ = std::make_shared<ui::Label>();
    amountL_->setFont(CommonKit::numberFontWithFontName("Roboto-Bold", kDealCellAmountFontSize));
    amountL_->setTextColor(theme.increasePriceColor);
    amountL_->setTextAlignment(ui::TextAlignment::right);
    addSubview(amountL_);
}

void PXMMainpageDealCVCL::setModel(const PXMProfitPostDTO& model) {
    ui::setRemoteImage(avatarImageView_, model.profilePhoto, ui::Image::named(kDealCellPlaceholder));
    amountL_->setText(model.u_profitText());
    contentLabel_->setText(model.u_dealText());
    // The amount's width depends on its text, so every new post needs its frames worked out again.
    setNeedsLayout();
}

void PXMMainpageDealCVCL::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Size size = bounds().size;
    const double centreY = size.height / 2;
    avatarImageView_->setFrame(ui::Rect{kDealCellEdge, centreY - kDealCellAvatarSize / 2, kDealCellAvatarSize, kDealCellAvatarSize});
    arrowImageView_->setFrame(ui::Rect{size.width - kDealCellEdge - kDealCellArrowSize, centreY - kDealCellArrowSize / 2, kDealCellArrowSize, kDealCellArrowSize});
    // The amount keeps its whole width; the text gives way.
    const ui::Size amount = amountL_->sizeThatFits(ui::Size{size.width, size.height});
    // The right side is laid out from the edge inwards. In a strip 345 wide the arrow starts at
    // 321 and the amount ends at 317; an amount 60 wide then starts at 257.
    const double amountRight = size.width - kDealCellEdge - kDealCellArrowSize - kDealCellAmountGap;
    amountL_->setFrame(ui::Rect{amountRight - amount.width, 0, amount.width, size.height});
    const double textLeft = kDealCellEdge + kDealCellAvatarSize + kDealCellTextGap;
    // With the same numbers the text starts at 35 and gets 317 - 60 - 10 - 35 = 212 points, and a
    // longer text is cut with a tail. The lower bound of 0 keeps a very wide amount from giving
    // the label a negative width.
    const double textWidth = std::max(0.0, amountRight - amount.width - kDealCellAmountMinGap - textLeft);
    contentLabel_->setFrame(ui::Rect{textLeft, 0, textWidth, size.height});
}
