#include "Business/Other/Quel/VW/Audit/PXMAuditInfoTVCL.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kCardTop = 10;
constexpr double kCardSide = 15;
constexpr double kCardCorner = 3;
constexpr double kFirstRowTop = 12;
constexpr double kLastRowBottom = 10;
constexpr double kTitleFont = 13;

}  // namespace

std::shared_ptr<PXMTTitleValueVW> PXMAuditInfoTVCL::makeRow(const char* titleKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto row = PXMTTitleValueVW::initWithDirection(
        PXMTitleValueDirectionHorizontal, BundleEx::localized(titleKey), ui::Font::system(kTitleFont),
        theme.subtitleColor, ui::TextAlignment::left, "", ui::Font::system(kTitleFont), theme.titleColor,
        ui::TextAlignment::right);
    pxm_addChildView(*bgView(), row);
    return row;
}

void PXMAuditInfoTVCL::pxm_initUI() {
    PXMBaseShadowTableViewCell::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    ui::View& card = *bgView();
    card.layer()->setCornerRadius(kCardCorner);
    card.setClipsToBounds(true);
    gpt_recreateMasonries(card, [&content](ui::ConstraintMaker& make) {
        make.edges().equalTo(content).insets({kCardTop, kCardSide, 0, kCardSide});
    });
    orderNumberView_ = makeRow("Remit_OrderNo");
    feeView_ = makeRow("Remit_Fee");
    amountView_ = makeRow("Deposit_TopUpAmount");
    rateView_ = makeRow("Remit_Rate");
    const double inset = theme.xPadding;
    ui::View* above = nullptr;
    for (const auto& row : {orderNumberView_, feeView_, amountView_, rateView_}) {
        pxm_createMasonries(*row, [&](ui::ConstraintMaker& make) {
            make.left().equalTo(card).offset(inset);
            make.right().equalTo(card).offset(-inset);
            if (above) make.top().equalTo(ui::bottomAnchor(*above));
            else make.top().equalTo(card).offset(kFirstRowTop);
            if (row != rateView_) make.height().equalTo(kRowHeight);
        });
        above = row.get();
    }
    const auto constraints = pxm_createMasonries(*rateView_, [&card](ui::ConstraintMaker& make) {
        make.height().equalTo(kRowHeight);
        make.bottom().equalTo(card).offset(-kLastRowBottom);
    });
    rateHeight_ = constraints.front();
}

void PXMAuditInfoTVCL::setInfoModel(const std::optional<PXMTopUpOrderDetailDTO>& infoModel) {
    infoModel_ = infoModel;
    if (!infoModel) return;
    const std::string usd = PXMMarketUtil::USDCurrencyString();
    const auto& order = *infoModel;
    orderNumberView_->valueLabel()->setText(order.orderNo.value_or(""));
    feeView_->valueLabel()->setText(order.handingFee.value_or("") + usd);
    feeView_->titleLabel()->setText(BundleEx::localized("Remit_Fee") + "(" + order.handingFeeRate.value_or("") +
                                    "%)");
    const std::string total =
        calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, order.orderRecharge, order.handingFee)
            .value_or("");
    amountView_->titleLabel()->setText(PXMTopUpHelper::depositAmountWithFeeTitle());
    amountView_->valueLabel()->setText(total + usd);
    rateView_->valueLabel()->setText(total + usd + "=" + order.paymentMoney.value_or("") +
                                     order.currencyType.value_or(""));
    const bool inDollars = order.currencyType == usd;
    rateView_->setHidden(inDollars);
    rateHeight_->setConstant(inDollars ? 0 : kRowHeight);
}
