#pragma once

#include "Business/Quotation/VW/detail/PXMMarketStopLossTVCL.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct PXMSLTPFigures;

// The stop-loss or take-profit row while the limit is on: the allowed range
// in its title, a price field bounded to that range, an amount field and the
// profit rate on the margin. Either the price is fixed (no aimAmount) and the
// amount follows it, or the user fixed an amount and the price follows the
// market: every update derives the price again from the opening price and
// hands it to the form through onValueChangeBlock. Typing a price or a change
// of side drops the fixed amount. No update writes a field being edited.
class PXMQuotationStopLossExpandTableViewCell : public PXMMarketStopLossTVCL {
public:
    static constexpr double kFieldsTop = 15;
    static constexpr double kFieldHeight = 25;
    static constexpr double kRateTop = 10;
    static constexpr double kRateHeight = 16;
    static constexpr double kRateBottom = 20;

    using PXMMarketStopLossTVCL::PXMMarketStopLossTVCL;

    void pxm_initUI() override;
    void updateAsk(const std::optional<std::string>& ask, const std::optional<std::string>& bid,
                   const std::optional<std::string>& pendingPrice, int64_t side, bool isTakProfit, bool isPending,
                   const std::optional<std::string>& settingValue, const std::optional<std::string>& limitLevel,
                   const std::optional<std::string>& step, uint64_t priceScale,
                   const std::optional<std::string>& lots, const std::optional<std::string>& contractSize,
                   const std::optional<std::string>& rate, const std::optional<std::string>& margin) override;

    const std::shared_ptr<ui::Label>& rateLabel();
    const std::optional<std::string>& aimAmount() const { return aimAmount_; }
    int64_t side() const { return side_; }

private:
    void onAmountTyped(const std::string& value);
    void onPriceTyped(const std::string& value);
    void showProfitRate(const PXMSLTPFigures& figures, const std::optional<std::string>& amount);

    std::shared_ptr<ui::Label> rateLabel_;
    std::optional<std::string> aimAmount_;
    int64_t side_ = 0;
};
