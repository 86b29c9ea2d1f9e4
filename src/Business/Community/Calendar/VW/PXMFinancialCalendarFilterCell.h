#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarFilterDTO.h"

#include <memory>

class PXMLabel;

// One tile of the filter sheet: the entry's name, in the main colour with
// a frame while the entry is marked, grey otherwise.
class PXMFinancialCalendarFilterCell : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    // Two tiles a row inside the sheet's 20-point sides, 15 points apart.
    static ui::Size collectionViewCellItemSize();

    const std::shared_ptr<PXMEconomicCalendarFilterDTO>& model() const { return model_; }
    const std::shared_ptr<PXMLabel>& label() const { return label_; }
    void setModel(std::shared_ptr<PXMEconomicCalendarFilterDTO> model);

    // PXMBaseCVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<PXMEconomicCalendarFilterDTO> model_;
    std::shared_ptr<PXMLabel> label_;
};
