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

constexpr double kAvatarSize = 20;
constexpr double kEdge = 10;
constexpr double kTextGap = 5;
constexpr double kArrowSize = 14;
constexpr double kAmountGap = 4;
constexpr double kAmountMinGap = 10;
constexpr double kCornerRadius = 3;
constexpr double kTextFontSize = 13;
constexpr double kAmountFontSize = 14;
constexpr const char* kPlaceholder = "icon_default_profile_photo";

}  // namespace

std::shared_ptr<PXMMainpageDealCVCL> PXMMainpageDealCVCL::create() {
    auto view = std::make_shared<PXMMainpageDealCVCL>();
    view->setup();
    return view;
}

void PXMMainpageDealCVCL::setup() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.darkBackgroundColor);
    layer()->setCornerRadius(kCornerRadius);
    avatarImageView_ = std::make_shared<ui::ImageView>(ui::Image::named(kPlaceholder));
    avatarImageView_->layer()->setCornerRadius(kAvatarSize / 2);
    avatarImageView_->setClipsToBounds(true);
    addSubview(avatarImageView_);
    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setFont(ui::Font::system(kTextFontSize, ui::FontWeight::medium));
    contentLabel_->setTextColor(theme.titleColor);
    contentLabel_->setLineBreakMode(ui::LineBreakMode::truncatingTail);
    addSubview(contentLabel_);
    arrowImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_deposit_arrow"));
    addSubview(arrowImageView_);
    amountL_ = std::make_shared<ui::Label>();
    amountL_->setFont(CommonKit::numberFontWithFontName("Roboto-Bold", kAmountFontSize));
    amountL_->setTextColor(theme.increasePriceColor);
    amountL_->setTextAlignment(ui::TextAlignment::right);
    addSubview(amountL_);
}

void PXMMainpageDealCVCL::setModel(const PXMProfitPostDTO& model) {
    ui::setRemoteImage(avatarImageView_, model.profilePhoto, ui::Image::named(kPlaceholder));
    amountL_->setText(model.u_profitText());
    contentLabel_->setText(model.u_dealText());
    setNeedsLayout();
}

void PXMMainpageDealCVCL::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Size size = bounds().size;
    const double centreY = size.height / 2;
    avatarImageView_->setFrame(ui::Rect{kEdge, centreY - kAvatarSize / 2, kAvatarSize, kAvatarSize});
    arrowImageView_->setFrame(ui::Rect{size.width - kEdge - kArrowSize, centreY - kArrowSize / 2, kArrowSize, kArrowSize});
    // The amount keeps its whole width; the text gives way.
    const ui::Size amount = amountL_->sizeThatFits(ui::Size{size.width, size.height});
    const double amountRight = size.width - kEdge - kArrowSize - kAmountGap;
    amountL_->setFrame(ui::Rect{amountRight - amount.width, 0, amount.width, size.height});
    const double textLeft = kEdge + kAvatarSize + kTextGap;
    const double textWidth = std::max(0.0, amountRight - amount.width - kAmountMinGap - textLeft);
    contentLabel_->setFrame(ui::Rect{textLeft, 0, textWidth, size.height});
}
