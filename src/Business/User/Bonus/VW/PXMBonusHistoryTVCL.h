#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

struct PXMUserBonusRecordDTO;
namespace ui {
class Label;
}

// A row of the bonus records: the entry's title and amount (in the rise
// colour, the fall colour below 0, grey once expired), its expiry, and the
// amount still available or, for an expired entry, the amount that lapsed.
class PXMBonusHistoryTVCL : public PXMBaseTVCL {
public:
    static constexpr double kEstimatedHeight = 74;

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    // Sets every text and the amount colour; a row given nothing keeps its texts.
    void setModel(const std::shared_ptr<const PXMUserBonusRecordDTO>& model);

    const std::shared_ptr<ui::Label>& sourceL() const { return sourceL_; }
    const std::shared_ptr<ui::Label>& amountL() const { return amountL_; }
    const std::shared_ptr<ui::Label>& expireL() const { return expireL_; }
    const std::shared_ptr<ui::Label>& descL() const { return descL_; }

private:
    std::shared_ptr<const PXMUserBonusRecordDTO> model_;
    std::shared_ptr<ui::Label> sourceL_;
    std::shared_ptr<ui::Label> amountL_;
    std::shared_ptr<ui::Label> expireL_;
    std::shared_ptr<ui::Label> descL_;
};
