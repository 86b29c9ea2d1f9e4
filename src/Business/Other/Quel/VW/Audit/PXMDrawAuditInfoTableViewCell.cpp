#include "Business/Other/Quel/VW/Audit/PXMDrawAuditInfoTableViewCell.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kDrawAuditFirstRowTop = 12;
constexpr double kDrawAuditLastRowBottom = 10;
constexpr double kDrawAuditBankTitleAlpha = 0.6;

}  // namespace

void PXMDrawAuditInfoTableViewCell::pxm_initUI() {
    PXMAuditInfoTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    bankView_ = makeRow("WithDraw_BankName");
    bankView_->titleLabel()->setTextColor(theme.titleColor.withAlpha(kDrawAuditBankTitleAlpha));
    amountView()->titleLabel()->setText(BundleEx::localized("WithDraw_ActureReceived"));
    ui::View& card = *bgView();
    const double inset = theme.xPadding;
    const std::shared_ptr<PXMTTitleValueVW> rows[] = {orderNumberView(), bankView_, feeView(), rateView(),
                                                      amountView()};
    ui::View* above = nullptr;
    for (const auto& row : rows) {
        const auto constraints = gpt_recreateMasonries(*row, [&](ui::ConstraintMaker& make) {
            make.height().equalTo(kRowHeight);
            make.left().equalTo(card).offset(inset);
            make.right().equalTo(card).offset(-inset);
            if (above) make.top().equalTo(ui::bottomAnchor(*above));
            else make.top().equalTo(card).offset(kDrawAuditFirstRowTop);
            if (row == amountView()) make.bottom().equalTo(card).offset(-kDrawAuditLastRowBottom);
        });
        if (row == feeView()) feeHeight_ = constraints.front();
        row->setHidden(false);
        above = row.get();
    }
}

void PXMDrawAuditInfoTableViewCell::setDrawInfoModel(const PXMCashOutRecordDTO& record) {
    const std::string usd = PXMMarketUtil::USDCurrencyString();
    const std::string currency = record.receiveCurrency.value_or("");
    orderNumberView()->valueLabel()->setText(record.withdrawNo.value_or(""));
    bankView_->valueLabel()->setText(record.u_bankNameCardNoString());
    amountView()->valueLabel()->setText(record.receiveMoney.value_or("") + currency);
    rateView()->valueLabel()->setText(record.withdrawActualMoney.value_or("") + usd + "=" +
                                      record.exchangeRateMoney.value_or("") + currency);
    feeView()->titleLabel()->setText(BundleEx::localized("Remit_Fee"));
    rateView()->setHidden(false);
    // A fee of 0, or none, or no number, is no fee: the exchange moves up under the bank.
    const bool hasFee = record.handingFee && isPlainDecimalText(*record.handingFee) &&
                        PXMMarketUtil::compare(*record.handingFee, "0") != 0;
    feeView()->valueLabel()->setText(hasFee ? *record.handingFee + usd : std::string());
    feeView()->setHidden(!hasFee);
    feeHeight_->setConstant(hasFee ? kRowHeight : 0);
}
