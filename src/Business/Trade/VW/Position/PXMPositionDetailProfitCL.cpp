/*
 * Shows a headline profit with three amounts beneath it, for either an open position or a closed
 * deal. Both setters reduce their record to the same four texts and pass them to showAmounts,
 * which writes the labels and colours the headline. A position's commission is converted on the
 * way, while a deal's figures go through unchanged. pxm_initUI must have run before a setter is
 * given a record, since the labels are reached through the views it creates.
 */
#include "Business/Trade/VW/Position/PXMPositionDetailProfitCL.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDetailDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"

#include <algorithm>

namespace {

constexpr double kPositionDetailProfitCLSide = 13;
constexpr double kNameTop = 10;
constexpr double kNameHeight = 35;
constexpr double kLineGap = 20;
constexpr double kAmountGap = 10;
constexpr double kAmountHeight = 42;

// The slots are used in reverse: the title on top holds the amount and the value below holds the
// caption. That is why showAmounts writes to titleLabel.
std::shared_ptr<PXMTTitleValueVW> amountBlock(const char* caption) {
    const auto& theme = PXMThemeManager::sharedManager();
    return PXMTTitleValueVW::initWithDirection(PXMTitleValueDirectionVertical, "",
                                               ui::Font::system(14, ui::FontWeight::medium), theme.titleColor,
                                               ui::TextAlignment::center, BundleEx::localized(caption),
                                               ui::Font::system(11, ui::FontWeight::medium), theme.subtitleColor,
                                               ui::TextAlignment::center);
}

}  // namespace

void PXMPositionDetailProfitCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& content = contentView();
    profitWithOutStorgeView_ = amountBlock("Position_Profit");
    swapView_ = amountBlock("Position_Swap");
    commissionView_ = amountBlock("Position_Commission");
    nameView_ = PXMTTitleValueVW::initWithDirection(
        PXMTitleValueDirectionVertical, BundleEx::localized("Position_Profit"),
        ui::Font::system(15, ui::FontWeight::medium), theme.titleColor, ui::TextAlignment::left,
        BundleEx::localized("Position_Detail_ProfitTips"), ui::Font::system(10, ui::FontWeight::medium),
        theme.titleColor.withAlpha(0.4), ui::TextAlignment::left);
    profitLabel_ = std::make_shared<ui::Label>();
    profitLabel_->setFont(ui::Font::system(20, ui::FontWeight::bold));
    profitLabel_->setTextColor(theme.titleColor);
    profitLabel_->setTextAlignment(ui::TextAlignment::right);
    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(theme.titleColor.withAlpha(0.1));
    // The element type is spelled out because the pointers are of different view types, from which
    // a plain braced list could not deduce one.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
             profitWithOutStorgeView_, swapView_, commissionView_, nameView_, profitLabel_, line_}) {
        content->addSubview(view);
    }
}

void PXMPositionDetailProfitCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    nameView_->setFrame({kPositionDetailProfitCLSide, kNameTop, std::max(0.0, width / 2 - kPositionDetailProfitCLSide), kNameHeight});
    profitLabel_->setFrame({width / 2, kNameTop, std::max(0.0, width / 2 - kPositionDetailProfitCLSide), kNameHeight});
    // The line lies at 10 + 35 + 20 = 65, and the amounts start 20 below it, at 85.
    const double lineTop = kNameTop + kNameHeight + kLineGap;
    line_->setFrame({15, lineTop, std::max(0.0, width - 30), 0.5});
    // Three columns share the width with four gaps, one at each edge and two between. At 375 each
    // is (375 - 40) / 3, about 111.7 wide, and they start at 10, 131.7 and 253.3.
    const double amountWidth = std::max(0.0, (width - 4 * kAmountGap) / 3);
    double x = kAmountGap;
    for (const auto& block : {profitWithOutStorgeView_, swapView_, commissionView_}) {
        block->setFrame({x, lineTop + kLineGap, amountWidth, kAmountHeight});
        x += amountWidth + kAmountGap;
    }
}

void PXMPositionDetailProfitCL::setPositionModel(const std::shared_ptr<PXMMetaTraderPositionDTO>& position) {
    positionModel_ = position;
    // A null record leaves the amounts already drawn in place.
    if (!position) return;
    // A position's commission comes as a positive charge and its profit
    // before swap has it taken off already. Shown so, "$0.35" reads as a
    // credit and the three amounts do not add up to the headline, while a
    // closed deal's do; so the row shows the profit before the charge and
    // the charge with a minus, as a closed deal's booking does.
    const std::string& charge = position->commission;
    // Without a charge there is nothing to add back or to negate, so the texts go through as they
    // are and no arithmetic is tried on an empty one.
    if (charge.empty()) {
        showAmounts(position->u_profitWithOutStorage(), position->storage, charge, position->profit);
        return;
    }
    const std::string& afterCharge = position->u_profitWithOutStorage();
    // With 9.65 after a charge of 0.35, this gives 10.00 before it, and the charge is shown as
    // -0.35. With a swap of -0.10 the three add up to 9.55. An empty profit is not added to, as
    // the charge alone would otherwise pass for a profit.
    const auto beforeCharge = afterCharge.empty() ? std::nullopt
                                                  : calculateTwoPriceOperationWithType(PXMPriceOperationType::Add,
                                                                                       afterCharge, charge);
    // Subtracting from 0 flips the sign by value, not by putting "-" before the text, so a charge
    // that is already negative becomes positive.
    const auto signedCharge = calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, "0", charge);
    // A calculation without a result is passed on as an empty text, not as a figure. The headline
    // is the record's own profit and is not summed from the three amounts.
    showAmounts(beforeCharge.value_or(""), position->storage, signedCharge.value_or(""), position->profit);
}

void PXMPositionDetailProfitCL::setClosePositionDetailModel(
    const std::shared_ptr<PXMMetaTraderClosePositionDetailDTO>& deal) {
    closePositionDetailModel_ = deal;
    if (!deal) return;
    // The three amounts as the server booked them; an empty one counts as 0.
    showAmounts(deal->profit, deal->storage, deal->commission, deal->u_netResult());
}

// Expects signs already settled by the caller and changes none. The total is passed in and not
// computed here, so the caller must see to it that the three amounts agree with it.
void PXMPositionDetailProfitCL::showAmounts(const std::string& beforeSwap, const std::string& swap,
                                            const std::string& commission, const std::string& total) {
    const auto& theme = PXMThemeManager::sharedManager();
    profitWithOutStorgeView_->titleLabel()->setText(PXMMarketUtil::currencyString(beforeSwap));
    swapView_->titleLabel()->setText(PXMMarketUtil::currencyString(swap));
    commissionView_->titleLabel()->setText(PXMMarketUtil::currencyString(commission));
    profitLabel_->setText(PXMMarketUtil::currencyString(total));
    // As shown, as on the Trade rows: only a loss of a cent or more takes the fall colour.
    profitLabel_->setTextColor(PXMMarketUtil::moneyColor(total, theme.increasePriceColor));
}
