/*
 * Shows one bonus record in two lines: source and amount above, expiry date and remaining bonus
 * below. pxm_initUI creates the four labels and constrains them so that the left labels carry the
 * vertical layout and the right ones are centred on them. setModel fills the texts and chooses the
 * amount's colour and the wording of the remainder by whether the record has expired. The labels
 * must exist before setModel gets a record.
 */
#include "Business/User/Bonus/VW/PXMBonusHistoryTVCL.h"

#include "Business/User/Bonus/DTO/PXMUserBonusRecordDTO.h"
#include "Business/User/Bonus/VW/PXMBonusTimeText.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kBonusRowInset = 15;
constexpr double kBonusRowTop = 18;
constexpr double kBonusRowTitleHeight = 19;
constexpr double kBonusRowLineGap = 9;
constexpr double kBonusRowSubHeight = 17;
constexpr double kBonusRowBottom = 13;
constexpr uint32_t kBonusExpiredRgb = 0x91A4BD;
constexpr uint32_t kBonusExpireTextRgb = 0x999999;

std::shared_ptr<ui::Label> bonusRowLabel(double size, const ui::Color& color, ui::TextAlignment alignment) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::system(size, ui::FontWeight::medium));
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    label->setNumberOfLines(1);
    return label;
}

}  // namespace

void PXMBonusHistoryTVCL::pxm_initUI() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    sourceL_ = bonusRowLabel(15, theme.titleColor, ui::TextAlignment::left);
    amountL_ = bonusRowLabel(15, theme.increasePriceColor, ui::TextAlignment::right);
    expireL_ = bonusRowLabel(13, ui::Color::fromRgbValue(kBonusExpireTextRgb), ui::TextAlignment::left);
    descL_ = bonusRowLabel(13, theme.titleColor, ui::TextAlignment::right);
    ui::View& content = *contentView();
    // All four labels join the content view before the first constraint, since constraints between
    // siblings need a common parent.
    for (const auto& label : {sourceL_, amountL_, expireL_, descL_}) pxm_addChildView(content, label);
    pxm_createMasonries(*amountL_, [&content](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kBonusRowInset);
        make.height().equalTo(kBonusRowTitleHeight);
    });
    // The source starts the vertical chain: 18 above it, a height of 19, a gap of 9, the expiry
    // line's 17 and 13 below give a row of 76. Its height may grow beyond 19, and the row grows
    // with it.
    pxm_createMasonries(*sourceL_, [this, &content](ui::ConstraintMaker& make) {
        make.top().equalTo(content).offset(kBonusRowTop);
        make.left().equalTo(content).offset(kBonusRowInset);
        make.height().greaterThanOrEqualTo(kBonusRowTitleHeight);
        // Ends the source at least 15 before the amount, so a long source cannot run into it.
        make.right().lessThanOrEqualTo(ui::leftAnchor(*amountL_)).offset(-kBonusRowInset);
    });
    // Completes the amount's constraints from above, which fix only its right edge and height; its
    // vertical position follows the source.
    pxm_createMasonries(*amountL_, [this](ui::ConstraintMaker& make) { make.centerY().equalTo(*sourceL_); });
    pxm_createMasonries(*descL_, [&content](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kBonusRowInset);
        make.height().equalTo(kBonusRowSubHeight);
    });
    pxm_createMasonries(*expireL_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(*sourceL_);
        make.top().equalTo(ui::bottomAnchor(*sourceL_)).offset(kBonusRowLineGap);
        make.height().equalTo(kBonusRowSubHeight);
        // Closes the chain from the content's top to its bottom; without it nothing would tie the
        // row's height to the labels.
        make.bottom().equalTo(content).offset(-kBonusRowBottom);
        make.right().lessThanOrEqualTo(ui::leftAnchor(*descL_)).offset(-kBonusRowInset);
    });
    pxm_createMasonries(*descL_, [this](ui::ConstraintMaker& make) { make.centerY().equalTo(*expireL_); });
}

void PXMBonusHistoryTVCL::setModel(const std::shared_ptr<const PXMUserBonusRecordDTO>& model) {
    model_ = model;
    // The stored model is already replaced at this point, so a null one clears it while the labels
    // keep the previous texts and colours.
    if (!model) return;
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    sourceL_->setText(model->type.value_or(""));
    const std::string money = model->money.value_or("");
    amountL_->setText(PXMMarketUtil::currencyString(money));
    // The colour is set for each record, so a reused row does not keep the grey of an expired one.
    amountL_->setTextColor(PXMMarketUtil::moneyColor(money, theme.increasePriceColor));
    expireL_->setText(BundleEx::localized("Bonus_Expire_Date") + " " +
                      bonusTimeText(model->expireTime, "yyyy-MM-dd HH:mm:ss"));
    // A missing remainder counts as "0" and shows as "$0" in either wording.
    const std::string surplus = model->surplus.value_or("0");
    if (model->isExpired()) {
        descL_->setText(stringWithFormat(BundleEx::localized("Bonus_Expired"), {"$" + surplus}));
        // Has to come after the colour set from the money above, which would otherwise override
        // the expired grey.
        amountL_->setTextColor(ui::Color::fromRgbValue(kBonusExpiredRgb));
    } else {
        descL_->setText(BundleEx::localized("Coupons_Available") + ": $" + surplus);
    }
}
