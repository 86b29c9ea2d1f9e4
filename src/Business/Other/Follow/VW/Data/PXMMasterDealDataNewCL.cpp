#include "Business/Other/Follow/VW/Data/PXMMasterDealDataNewCL.h"

#include "Business/Other/Follow/VW/Data/PXMMasterDealDataNewCLView.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"

namespace {

constexpr double kConditionRowHeight = 38;
constexpr double kConditionFirstTop = 8;

// Fills one condition: its name, the period's value, and what is missing or the met mark.
void fillCondition(PXMMasterDealDataNewCLView& row, const char* titleKey, const std::string& value, bool met,
                   const char* remainKey, const std::string& remain) {
    row.titleL()->setText(BundleEx::localized(titleKey));
    row.descL0()->setText(value);
    if (met) {
        row.descL1()->setText(BundleEx::localized("Genius_Condition_Achieved"));
        row.descL1()->setTextColor(*ui::Color::fromHex("FF902A"));
    } else {
        row.descL1()->setText(stringWithFormat(BundleEx::localized(remainKey), {remain}));
        row.descL1()->setTextColor(*ui::Color::fromHex("9296B9"));
    }
    row.setNeedsLayout();
}

}  // namespace

bool PXMMasterDealDataNewCL::isMet(const std::optional<std::string>& surplus) {
    return !isAboveZeroDecimalText(surplus.value_or(""));
}

void PXMMasterDealDataNewCL::pxm_initUI() {
    PXMBaseShadowTableViewCell::pxm_initUI();
    closeCountView_ = PXMMasterDealDataNewCLView::create();
    lotsView_ = PXMMasterDealDataNewCLView::create();
    profitView_ = PXMMasterDealDataNewCLView::create();
    rateView_ = PXMMasterDealDataNewCLView::create();
    rateView_->setDashHidden(true);
    double top = kConditionFirstTop;
    for (const auto& row : {closeCountView_, lotsView_, profitView_, rateView_}) {
        bgView()->addSubview(row);
        ui::ConstraintMaker::makeConstraints(*row, [&](ui::ConstraintMaker& make) {
            make.left().right().equalTo(*bgView());
            make.top().equalTo(*bgView()).offset(top);
            make.height().equalTo(kConditionRowHeight);
        });
        top += kConditionRowHeight;
    }
}

void PXMMasterDealDataNewCL::handleModel(const std::shared_ptr<const PXMMasterRecordDTO>& model, bool isMonth) {
    model_ = model;
    isMonth_ = isMonth;
    if (!model_) return;
    fillConditions(*closeCountView_, *lotsView_, *profitView_, *rateView_, *model_);
}

void PXMMasterDealDataNewCL::fillConditions(PXMMasterDealDataNewCLView& closeCount, PXMMasterDealDataNewCLView& lots,
                                            PXMMasterDealDataNewCLView& profit, PXMMasterDealDataNewCLView& rate,
                                            const PXMMasterRecordDTO& record) {
    fillCondition(closeCount, "Genius_Close_Number",
                  stringWithFormat(countFormat("Statistics_Count", record.closeCount), {std::to_string(record.closeCount)}),
                  record.surplusCloseCount <= 0, "Genius_Close_Number_Remain_Text",
                  std::to_string(record.surplusCloseCount));
    fillCondition(lots, "Genius_Lots_Number",
                  record.volume.value_or("0") + " " + BundleEx::localized("Transcation_Message_Lots"),
                  isMet(record.surplusVolume), "Genius_Lots_Number_Remain_Text", record.surplusVolume.value_or("0"));
    fillCondition(profit, "Position_Profit", PXMMarketUtil::currencyString(record.profitLoss),
                  isMet(record.surplusProfitLoss), "Genius_Profit_Rate_Remain_Text",
                  PXMMarketUtil::currencyString(record.surplusProfitLoss));
    fillCondition(rate, "Genius_Profit_Rate", record.profitRate.value_or("0") + "%",
                  isMet(record.surplusProfitRate), "Genius_Profit_Rate_Remain_Text",
                  record.surplusProfitRate.value_or("0") + "%");
}
