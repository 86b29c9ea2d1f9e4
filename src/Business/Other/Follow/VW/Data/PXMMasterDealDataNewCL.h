#pragma once

#include "Business/Base/PXMBaseShadowTableViewCell.h"
#include "Business/Other/Follow/DTO/PXMMasterRecordDTO.h"

#include <memory>

class PXMMasterDealDataNewCLView;

// A period's progress towards master status as a card of four conditions:
// closed trades, lots, profit and profit rate, each with what the period
// reached and what is still missing, or the met mark once nothing is (what
// is still needed is 0 or less, compared as a decimal).
class PXMMasterDealDataNewCL : public PXMBaseShadowTableViewCell {
public:
    using PXMBaseShadowTableViewCell::PXMBaseShadowTableViewCell;

    static double tableViewRowHeight() { return 178; }
    // Whether a still-needed amount counts as met: a decimal text of 0 or
    // less, or none at all.
    static bool isMet(const std::optional<std::string>& surplus);

    // The four condition rows, in that order, filled from the record.
    static void fillConditions(PXMMasterDealDataNewCLView& closeCount, PXMMasterDealDataNewCLView& lots,
                               PXMMasterDealDataNewCLView& profit, PXMMasterDealDataNewCLView& rate,
                               const PXMMasterRecordDTO& record);

    // A record fills every row; nil is only stored.
    void handleModel(const std::shared_ptr<const PXMMasterRecordDTO>& model, bool isMonth);
    const std::shared_ptr<const PXMMasterRecordDTO>& model() const { return model_; }
    bool isMonth() const { return isMonth_; }

    const std::shared_ptr<PXMMasterDealDataNewCLView>& closeCountView() const { return closeCountView_; }
    const std::shared_ptr<PXMMasterDealDataNewCLView>& lotsView() const { return lotsView_; }
    const std::shared_ptr<PXMMasterDealDataNewCLView>& profitView() const { return profitView_; }
    const std::shared_ptr<PXMMasterDealDataNewCLView>& rateView() const { return rateView_; }

    void pxm_initUI() override;

private:
    std::shared_ptr<const PXMMasterRecordDTO> model_;
    bool isMonth_ = false;
    std::shared_ptr<PXMMasterDealDataNewCLView> closeCountView_;
    std::shared_ptr<PXMMasterDealDataNewCLView> lotsView_;
    std::shared_ptr<PXMMasterDealDataNewCLView> profitView_;
    std::shared_ptr<PXMMasterDealDataNewCLView> rateView_;
};
