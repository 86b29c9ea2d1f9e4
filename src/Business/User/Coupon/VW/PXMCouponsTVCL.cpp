/*
 * Shows one coupon as a card in a list: name, expiry and rules link on the left, amount, kind and
 * action button on the right. The views are created first and placed second, and setModel then
 * fills them and can do so again when the row is reused. The countdown rewrites the expiry text
 * between those calls. The cell does not claim or open anything itself: the action button calls
 * one of two blocks set by its owner, while the rules link pushes the detail page directly.
 */
#include "Business/User/Coupon/VW/PXMCouponsTVCL.h"

#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Business/User/Coupon/VC/PXMCouponsDetailVC.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kCouponCardInset = 15;
constexpr double kCouponRightWidth = 122;
constexpr double kCouponValueTop = 20;
constexpr double kCouponValueHeight = 28;
constexpr double kCouponValueMinLeft = 5;
constexpr double kCouponTypeGap = 3;
constexpr double kCouponTypeHeight = 15;
constexpr ui::Size kCouponButtonSize{94, 30};
constexpr double kCouponButtonGap = 26;
constexpr double kCouponTitleLeft = 30;
constexpr double kCouponTitleTop = 16;
constexpr double kCouponTitleHeight = 18;
constexpr double kCouponTimeGap = 8;
constexpr double kCouponRuleHeight = 16;
constexpr double kCouponRuleBottom = 25;
constexpr uint32_t kCouponDisabledRgb = 0xDCDCDC;

}  // namespace

void PXMCouponsTVCL::pxm_initUI() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.darkBackgroundColor);
    bgImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_coupons_bg"));
    // Both buttons lie inside this image view, and an image view ignores touches by default, for
    // its subviews as well.
    bgImageView_->setUserInteractionEnabled(true);
    titleL_ = std::make_shared<ui::Label>();
    titleL_->setFont(ui::Font::system(18, ui::FontWeight::bold));
    titleL_->setTextColor(theme.titleColor);
    titleL_->setNumberOfLines(0);
    timeL_ = std::make_shared<ui::Label>();
    timeL_->setFont(ui::Font::system(13));
    timeL_->setTextColor(theme.subtitleColor);
    timeL_->setNumberOfLines(2);
    ruleB_ = std::make_shared<ui::Button>();
    ruleB_->setTitle(BundleEx::localized("Bonus_Rules") + ">", ui::ControlState::normal);
    ruleB_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    ruleB_->titleLabel()->setFont(ui::Font::system(13));
    // The cell owns the button and the button keeps this callback, so the cell is referred to
    // weakly to avoid a cycle.
    ruleB_->addTarget(core::weakCallback(this, [](PXMCouponsTVCL& cell, auto&&...) { cell.toRulesPage(); }),
                      ui::ControlEvents::touchUpInside);
    rightView_ = std::make_shared<ui::View>();
    bonusTypeL_ = std::make_shared<ui::Label>();
    bonusTypeL_->setFont(ui::Font::system(11));
    bonusTypeL_->setTextColor(theme.lightTitleColor);
    bonusTypeL_->setTextAlignment(ui::TextAlignment::center);
    bonusTypeL_->setHidden(true);
    valueL_ = std::make_shared<ui::Label>();
    valueL_->setFont(ui::Font::system(28, ui::FontWeight::medium));
    valueL_->setTextAlignment(ui::TextAlignment::center);
    valueL_->setAdjustsFontSizeToFitWidth(true);
    actionB_ = std::make_shared<ui::Button>();
    // The backgrounds are plain rectangles per state, so setEnabled alone switches between grey
    // and the main colour.
    actionB_->setBackgroundImage(zt_imageWithPureColor(ui::Color::fromRgbValue(kCouponDisabledRgb), kCouponButtonSize),
                                 ui::ControlState::disabled);
    actionB_->setBackgroundImage(zt_imageWithPureColor(theme.mainColor, kCouponButtonSize), ui::ControlState::normal);
    actionB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    actionB_->setTitleColor(ui::Color::white(), ui::ControlState::disabled);
    actionB_->titleLabel()->setFont(ui::Font::system(13));
    actionB_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    // Half the height, 30 / 2 = 15, gives fully round ends. Clipping is needed as well, or the
    // rectangular background image would cover the corners.
    actionB_->layer()->setCornerRadius(kCouponButtonSize.height / 2);
    actionB_->setClipsToBounds(true);
    actionB_->addTarget(core::weakCallback(this, [](PXMCouponsTVCL& cell, auto&&...) { cell.actionBtnTapped(); }),
                        ui::ControlEvents::touchUpInside);
}

void PXMCouponsTVCL::pxm_layoutUI() {
    pxm_addChildView(*contentView(), bgImageView_);
    pxm_createMasonries(*bgImageView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(kCouponCardInset);
        make.right().equalTo(*contentView()).offset(-kCouponCardInset);
        // Only the top has a gap; the card reaches the cell's lower edge, so successive cards are
        // 15 points apart and not 30.
        make.top().equalTo(*contentView()).offset(kCouponCardInset);
        make.bottom().equalTo(*contentView());
    });
    pxm_addChildView(*bgImageView_, rightView_);
    pxm_createMasonries(*rightView_, [this](ui::ConstraintMaker& make) {
        make.top().bottom().right().equalTo(*bgImageView_);
        make.width().equalTo(kCouponRightWidth);
    });
    pxm_addChildView(*rightView_, valueL_);
    pxm_createMasonries(*valueL_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*rightView_);
        make.top().equalTo(*rightView_).offset(kCouponValueTop);
        make.height().equalTo(kCouponValueHeight);
        make.left().greaterThanOrEqualTo(*rightView_).offset(kCouponValueMinLeft);
    });
    pxm_addChildView(*rightView_, bonusTypeL_);
    pxm_createMasonries(*bonusTypeL_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*rightView_);
        // The kind's label sits in the space between amount and button. The amount ends at 20 + 28
        // = 48, the label takes 51 to 66 and the button starts at 74.
        make.top().equalTo(ui::bottomAnchor(*valueL_)).offset(kCouponTypeGap);
        make.height().equalTo(kCouponTypeHeight);
    });
    pxm_addChildView(*rightView_, actionB_);
    pxm_createMasonries(*actionB_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*rightView_);
        // Tied to the amount and not to the kind's label, so the button stays in place when that
        // label is hidden.
        make.top().equalTo(ui::bottomAnchor(*valueL_)).offset(kCouponButtonGap);
        make.width().equalTo(kCouponButtonSize.width);
        make.height().equalTo(kCouponButtonSize.height);
    });
    pxm_addChildView(*bgImageView_, titleL_);
    pxm_createMasonries(*titleL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*bgImageView_).offset(kCouponTitleLeft);
        make.top().equalTo(*bgImageView_).offset(kCouponTitleTop);
        make.height().equalTo(kCouponTitleHeight);
        // Stops short of the right column so that a long name cannot run under the amount. In a
        // cell 375 wide the card is 345, and the name gets 345 - 122 - 15 - 30 = 178 points.
        make.right().equalTo(ui::leftAnchor(*rightView_)).offset(-kCouponCardInset);
    });
    pxm_addChildView(*bgImageView_, timeL_);
    pxm_createMasonries(*timeL_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleL_);
        make.top().equalTo(ui::bottomAnchor(*titleL_)).offset(kCouponTimeGap);
    });
    pxm_addChildView(*bgImageView_, ruleB_);
    pxm_createMasonries(*ruleB_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*titleL_);
        make.height().equalTo(kCouponRuleHeight);
        // Hung from the card's lower edge, independent of the expiry text, which may take one line
        // or two.
        make.bottom().equalTo(*bgImageView_).offset(-kCouponRuleBottom);
    });
}

ui::AttributedString PXMCouponsTVCL::amountText(const std::string& rewardMoney, const ui::Font& font,
                                                const ui::Font& currencyFont, const ui::Color& color) {
    ui::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = color;
    ui::AttributedString text(PXMMarketUtil::currencyString(rewardMoney, 0), attributes);
    // The currency is looked up in the finished string, so it is found whether it stands before or
    // after the digits. If it is absent, the whole amount keeps the large font.
    if (const auto currency = text.rangeOf(PXMMarketUtil::USDCurrencyString())) {
        ui::TextAttributes small;
        // Only the font is set, so that the colour given to the whole text also holds for the
        // currency.
        small.font = currencyFont;
        text.addAttributes(small, *currency);
    }
    return text;
}

void PXMCouponsTVCL::setModel(std::shared_ptr<PXMCouponsDTO> coupon) {
    // A null coupon leaves the cell as it was, with its earlier record, texts and countdown.
    if (!coupon) return;
    // The record must be stored before the calls below, since the countdown, the amount and the
    // background name read it from the member.
    model_ = std::move(coupon);
    const std::string kind = model_->u_receiveTypeDesc();
    bonusTypeL_->setText(kind);
    // Set on each fill, both ways, because a reused row may have shown a coupon of the other sort
    // before.
    bonusTypeL_->setHidden(kind.empty());
    titleL_->setText(model_->name);
    handleTime();
    showAmount();
    actionB_->setTitle(model_->u_titleForStatus(), ui::ControlState::normal);
    // Looks at the coupon alone and so lifts any block; an owner that still wants the button off
    // has to call setActionBlocked after setModel.
    actionB_->setEnabled(model_->u_isEnabled());
    bgImageView_->setImage(ui::Image::named(bgImageName()));
}

void PXMCouponsTVCL::setActionBlocked(bool blocked) {
    // Lifting the block does not simply enable the button: it goes back to what the coupon allows,
    // and stays off without a coupon.
    actionB_->setEnabled(!blocked && model_ && model_->u_isEnabled());
}

void PXMCouponsTVCL::showAmount() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    // Reads the record without a null test, so it may only run once setModel has stored one.
    const ui::Color color = model_->u_isEnabled() ? theme.mainColor : theme.lightTitleColor;
    valueL_->setAttributedText(amountText(model_->rewardMoney, ui::Font::system(28, ui::FontWeight::medium),
                                          ui::Font::system(15, ui::FontWeight::medium), color));
}

std::string PXMCouponsTVCL::textForExpire() const {
    // Passing true lets a distant expiry appear as a date: with 172,800,000 ms (two days) or more
    // left the row shows the day, and with one millisecond less it shows the running clock.
    return PXMCouponsCountdown::textForExpire(model_.get(), static_cast<double>(core::RunLoop::main().clock().wallMs()),
                                              true);
}

void PXMCouponsTVCL::handleTime() {
    // A reused row comes through here again, and show drops the earlier coupon's timer before it
    // starts another.
    countdown_.show(model_.get(), weak_from_this(),
                    core::weakCallback(this, [](PXMCouponsTVCL& cell) { cell.timeL_->setText(cell.textForExpire()); }));
}

std::string PXMCouponsTVCL::bgImageName() const {
    if (!model_) return "icon_coupons_bg";
    const bool enabled = model_->u_isEnabled();
    // Two yes-or-no facts select one of four pictures; a new-user coupon that can't be used, for
    // example, gives "icon_coupons_bg_for_new_user_disabled".
    if (model_->u_isNewUser()) {
        return enabled ? "icon_coupons_bg_for_new_user" : "icon_coupons_bg_for_new_user_disabled";
    }
    return enabled ? "icon_coupons_bg" : "icon_coupons_bg_disabled";
}

void PXMCouponsTVCL::actionBtnTapped() {
    if (!model_) return;
    // Tested in the same order as in the detail footer, so a coupon leads to the same action from
    // either place. A block that was never set makes the tap do nothing.
    if (model_->opensAction()) {
        if (initBlock_) initBlock_();
    } else if (model_->isClaimable()) {
        if (receiveBlock_) receiveBlock_();
    }
}

void PXMCouponsTVCL::toRulesPage() {
    if (!model_) return;
    const auto navigation = CommonKit::currentNavigationViewController();
    if (!navigation) return;
    auto detail = std::make_shared<PXMCouponsDetailVC>();
    // Hands over the shared record itself, not a copy, so a status changed through the detail
    // page's record is changed for this cell too; its labels follow at the next setModel.
    detail->setModel(model_);
    navigation->pushViewController(detail, true);
}
