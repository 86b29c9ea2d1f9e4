/*
 * Adds a name and an expiry line to the plain choice card and turns that card's title into the
 * coupon's amount. pxm_initUI runs the base version first, because the new labels are placed
 * against titleLabel_ and container_, which it creates. setCoupon rewrites all three texts on
 * every call, so a reused card shows nothing of its former coupon.
 */
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetCell.h"

#include "Business/User/Coupon/DTO/PXMCouponsForTradeDTO.h"
#include "Extension/NSDateFormatter+Suffix.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

#include <chrono>
#include <cmath>

void ORVELQuotationCouponSheetCell::pxm_initUI() {
    ORVELQuotationCouponSheetNotUsingCell::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    nameLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(16, ui::FontWeight::medium),
                                                 theme.titleColor, ui::TextAlignment::left);
    container_->addSubview(nameLabel_);
    // The name ends 2 points above the card's middle and the description starts 4 points below the
    // name, so the pair leaves 2 points on either side of the middle. The left edge follows
    // titleLabel_ and so shifts with the width of the amount.
    ui::ConstraintMaker::makeConstraints(*nameLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*titleLabel_)).offset(15);
        make.right().equalTo(*container_).offset(-15);
        make.bottom().equalTo(ui::centerYAnchor(*container_)).offset(-2);
    });
    descLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13), theme.lightTitleColor,
                                                 ui::TextAlignment::left);
    container_->addSubview(descLabel_);
    ui::ConstraintMaker::makeConstraints(*descLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*nameLabel_);
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(4);
    });
}

std::string ORVELQuotationCouponSheetCell::amountText(const std::string& rewardMoney) {
    // When trimmedDecimalText returns no value, the card falls back to 0 rather than to an empty
    // figure.
    return trimmedDecimalText(rewardMoney).value_or("0");
}

std::string ORVELQuotationCouponSheetCell::expiryText(double expireTime) {
    // The floor drops any fraction of a millisecond before the integer conversion: 1500.7 becomes
    // 1500.
    const Date date{std::chrono::milliseconds(static_cast<int64_t>(std::floor(expireTime)))};
    return pxm_stringFromDate(PXMDateFormatter::commonFormatterWithoutSeconds(), date);
}

void ORVELQuotationCouponSheetCell::setCoupon(const std::shared_ptr<const PXMCouponsForTradeDTO>& coupon) {
    coupon_ = coupon;
    const auto& theme = PXMThemeManager::sharedManager();
    const std::string amount = amountText(coupon ? coupon->rewardMoney : std::string());
    // The whole title is first set in blue at 15 points, then the amount alone is raised to 25.
    // For 10.50 the text is "10.5 USD" and the range {0, 4} covers just the figures.
    ui::AttributedString title(amount + " " + PXMMarketUtil::USDCurrencyString(),
                               {.font = ui::Font::system(15, ui::FontWeight::semibold),
                                .foregroundColor = theme.blueColor});
    // The amount is plain ASCII digits: its bytes are its text units.
    title.addAttributes({.font = ui::Font::system(25, ui::FontWeight::semibold)},
                        {0, amount.size()});
    titleLabel_->setAttributedText(title);
    nameLabel_->setText(coupon ? coupon->name : std::string());
    descLabel_->setText(stringWithFormat(BundleEx::localized("Vouchers_Expired_Date"),
                                         {expiryDateText(coupon ? coupon->expireTime : 0)}));
}
