/*
 * Sizes, fills and lays out a coupon tile, and turns a tap on its button into one of two
 * callbacks. The static sizing works from coupons alone, before a cell exists, and relies on the
 * same margins as layoutSubviews, so the two have to change together. setModel writes the texts
 * and derives the button's title and availability from the coupon's status. The coupon is shared
 * with the card, which may change its status after the cell was filled, so a tap looks at the
 * status afresh instead of trusting what the button shows.
 */
#include "Business/Other/Invite/VW/invitee/PXMEnticeeCouponsCL.h"

#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/DashLine/PXMDashLineView.h"
#include "Util/CommonKit.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kCouponSide = 14;
constexpr double kCouponTitleTop = 8;
constexpr double kCouponDashTop = 61;
constexpr double kCouponTextGap = 8;
constexpr ui::Size kCouponButtonSize{80, 28};
constexpr double kCouponButtonBottom = 12;
constexpr uint32_t kCouponBlueRgb = 0x0057FF;
constexpr uint32_t kCouponGreyRgb = 0xD3D3D3;
constexpr uint32_t kCouponDashRgb = 0xD9D9D9;
constexpr double kCouponConditionFont = 14;

// The condition's height at the tile's text width, plus the point the
// layout keeps below it.
double conditionHeight(const PXMCouponsDTO& coupon, double textWidth) {
    // An empty condition is not measured; it counts only for the extra point.
    if (coupon.conditionDescribe.empty()) return 1;
    return boundingRectWithfont(coupon.conditionDescribe, ui::Font::system(kCouponConditionFont),
                                {textWidth, std::numeric_limits<double>::max()})
               .height +
           1;
}

std::string couponRewardKindText(const std::string& receiveType) {
    if (receiveType == "CASH_BONUS") return BundleEx::localized("Bonus_Cash_Bonus");
    if (receiveType == "CASH_BACK") return BundleEx::localized("Bonus_CashBack_Title");
    // Any other kind, an empty one included, is shown as first-deposit cash.
    return BundleEx::localized("First_Deposit_Cash");
}

}  // namespace

ui::Size PXMEnticeeCouponsCL::itemSizeWithModel1(const PXMCouponsDTO& model1, const PXMCouponsDTO& model2) {
    // The 60 is what the card takes from the shorter side: its outer margins (24), the
    // collection's margins (24) and the gap between two tiles (12). For 375 a tile is 157.5 wide
    // and its text 129.5. A change to the card's margins or spacing must be carried over here.
    const double width = (zt_shorterSide() - 60) / 2;
    const double textWidth = width - 2 * kCouponSide;
    const double taller = std::max(conditionHeight(model1, textWidth), conditionHeight(model2, textWidth));
    // A tile grows only once the taller condition needs more than 63: at 40 the sum is 158 and the
    // minimum of 181 holds, at 80 the tile is 198 high.
    return {width, std::max(kFixedHeight + taller, kMinimumHeight)};
}

std::string PXMEnticeeCouponsCL::titleForStatus(int64_t status) {
    switch (status) {
        case PXMCouponsDTO::kStatusInit: return BundleEx::localized("Coupons_Status_Init");
        case PXMCouponsDTO::kStatusCanReceive: return BundleEx::localized("Coupons_Status_Receive");
        case PXMCouponsDTO::kStatusReceived: return BundleEx::localized("Coupons_Status_Received");
        case PXMCouponsDTO::kStatusTimeout: return BundleEx::localized("Coupons_Status_Timeout");
        case PXMCouponsDTO::kStatusIncomplete: return BundleEx::localized("Deposit_H5_Undone");
        // An unknown status leaves the button without a title, and isEnabledForStatus disables it
        // too.
        default: return "";
    }
}

bool PXMEnticeeCouponsCL::isEnabledForStatus(int64_t status) {
    // These are the two statuses actionBtnTapped acts on; one added here needs a branch there, or
    // the button would be enabled and do nothing.
    return status == PXMCouponsDTO::kStatusInit || status == PXMCouponsDTO::kStatusCanReceive;
}

void PXMEnticeeCouponsCL::pxm_initUI() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    backgroundImageV_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_invitee_coupon_bg"));
    backgroundImageV_->setContentMode(ui::ContentMode::scaleToFill);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-Bold", 17));
    titleLabel_->setTextColor(ui::Color::fromRgbValue(kCouponBlueRgb));
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    // No line limit: the title holds a line break between amount and kind, and a long kind may
    // wrap further.
    titleLabel_->setNumberOfLines(0);
    dashView_ = PXMDashLineView::dashLineViewWithMftSettleLineLength(3, 3, ui::Color::fromRgbValue(kCouponDashRgb),
                                                                   ui::Color::clear(), true);
    subtitleLabel_ = std::make_shared<ui::Label>();
    subtitleLabel_->setFont(ui::Font::system(kCouponConditionFont));
    subtitleLabel_->setTextColor(theme.titleColor);
    subtitleLabel_->setTextAlignment(ui::TextAlignment::center);
    subtitleLabel_->setNumberOfLines(0);
    button_ = std::make_shared<ui::Button>();
    button_->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::medium));
    button_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    // The colours are set as images because a background image can differ by state, so setEnabled
    // alone switches between blue and grey. Clipping below rounds the image's corners as well.
    button_->setBackgroundImage(zt_imageWithPureColor(ui::Color::fromRgbValue(kCouponBlueRgb)), ui::ControlState::normal);
    button_->setBackgroundImage(zt_imageWithPureColor(ui::Color::fromRgbValue(kCouponGreyRgb)),
                                ui::ControlState::disabled);
    button_->layer()->setCornerRadius(4);
    button_->setClipsToBounds(true);
    handleButtonSingleTapEvent(*button_, ui::ControlEvents::touchUpInside,
                               [this](ui::Button&) { actionBtnTapped(); });
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             backgroundImageV_, titleLabel_, dashView_, subtitleLabel_, button_}) {
        contentView()->addSubview(view);
    }
}

void PXMEnticeeCouponsCL::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    const double textWidth = std::max(0.0, bounds.width() - 2 * kCouponSide);
    backgroundImageV_->setFrame(bounds);
    dashView_->setFrame({kCouponSide, kCouponDashTop, textWidth, 1});
    // The title keeps the room from 8 down to 53, which is 8 above the dashed line.
    const double titleBottom = kCouponDashTop - kCouponTextGap;
    titleLabel_->setFrame({kCouponSide, kCouponTitleTop, textWidth, std::max(0.0, titleBottom - kCouponTitleTop)});
    // The button is placed from the bottom and the condition gets the room between it and the
    // dashed line. In a tile 181 high the button starts at 141 and the condition runs from 70 to
    // 133, the 63 that remain after the fixed 118.
    const double buttonTop = bounds.height() - kCouponButtonBottom - kCouponButtonSize.height;
    button_->setFrame({(bounds.width() - kCouponButtonSize.width) / 2, buttonTop, kCouponButtonSize.width,
                       kCouponButtonSize.height});
    const double subtitleTop = dashView_->frame().maxY() + kCouponTextGap;
    subtitleLabel_->setFrame(
        {kCouponSide, subtitleTop, textWidth, std::max(0.0, buttonTop - kCouponTextGap - subtitleTop)});
}

void PXMEnticeeCouponsCL::setModel(const std::shared_ptr<PXMCouponsDTO>& model) {
    // A null coupon is stored too, so later taps do nothing, while the texts and the button stay
    // as they were.
    model_ = model;
    if (!model) return;
    titleLabel_->setText("$" + model->rewardMoney + "\n" + couponRewardKindText(model->receiveType));
    subtitleLabel_->setText(model->conditionDescribe);
    const int64_t status = model->statusType();
    button_->setTitle(titleForStatus(status), ui::ControlState::normal);
    button_->setEnabled(isEnabledForStatus(status));
}

void PXMEnticeeCouponsCL::actionBtnTapped() {
    if (!model_) return;
    const int64_t status = model_->statusType();
    if (status == PXMCouponsDTO::kStatusInit) {
        // A block that was not set makes the tap a no-op; calling an empty std::function would
        // throw.
        if (initBlock) initBlock();
    } else if (status == PXMCouponsDTO::kStatusCanReceive) {
        if (receiveBlock) receiveBlock();
    }
}
