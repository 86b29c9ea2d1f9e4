#pragma once

#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"
#include "ui/view/View.h"

#include <cstdint>
#include <memory>
#include <string>

class PXMTitleValueNewView;
namespace ui {
class Label;
class RatioBarView;
}  // namespace ui

// The statistics block of a master's performance page: profit rate and
// profit, the win rate with the winning and losing trade counts over a
// win/loss bar, then trades, volume, trade cycle, followers and the
// preferred category. It sizes itself when made; a record fills it and nil
// leaves what it shows.
class PXMMasterPerformanceTradingDataView : public ui::View {
public:
    static std::shared_ptr<PXMMasterPerformanceTradingDataView> create();

    const std::shared_ptr<PXMMasterInfoDTO>& infoModel() const { return infoModel_; }
    void setInfoModel(std::shared_ptr<PXMMasterInfoDTO> model);

    // Seconds as "2:5 s" up to two hours, whole hours above, "--" for none.
    static std::string tradeCycleText(int64_t seconds);

    const std::shared_ptr<PXMTitleValueNewView>& profitRateView() const { return profitRateView_; }
    const std::shared_ptr<PXMTitleValueNewView>& profitAmountView() const { return profitAmountView_; }
    const std::shared_ptr<ui::Label>& winRateLabel() const { return winRateLabel_; }
    const std::shared_ptr<ui::Label>& winCountLabel() const { return winCountLabel_; }
    const std::shared_ptr<ui::Label>& loseCountLabel() const { return loseCountLabel_; }
    const std::shared_ptr<ui::RatioBarView>& ratioBar() const { return ratioBar_; }
    const std::shared_ptr<PXMTitleValueNewView>& totalCountView() const { return totalCountView_; }
    const std::shared_ptr<PXMTitleValueNewView>& totalVolumeView() const { return totalVolumeView_; }
    const std::shared_ptr<PXMTitleValueNewView>& tradeCycleView() const { return tradeCycleView_; }
    const std::shared_ptr<PXMTitleValueNewView>& currentFollowersCountView() const {
        return currentFollowersCountView_;
    }
    const std::shared_ptr<PXMTitleValueNewView>& tradePreferenceView() const { return tradePreferenceView_; }

    PXMMasterPerformanceTradingDataView() = default;

private:
    void setupViews();
    std::shared_ptr<PXMTitleValueNewView> addRow(const char* titleKey, double top);

    std::shared_ptr<PXMMasterInfoDTO> infoModel_;
    std::shared_ptr<PXMTitleValueNewView> profitRateView_;
    std::shared_ptr<PXMTitleValueNewView> profitAmountView_;
    std::shared_ptr<ui::Label> winRateLabel_;
    std::shared_ptr<ui::Label> winCountLabel_;
    std::shared_ptr<ui::Label> loseCountLabel_;
    std::shared_ptr<ui::RatioBarView> ratioBar_;
    std::shared_ptr<PXMTitleValueNewView> totalCountView_;
    std::shared_ptr<PXMTitleValueNewView> totalVolumeView_;
    std::shared_ptr<PXMTitleValueNewView> tradeCycleView_;
    std::shared_ptr<PXMTitleValueNewView> currentFollowersCountView_;
    std::shared_ptr<PXMTitleValueNewView> tradePreferenceView_;
};
