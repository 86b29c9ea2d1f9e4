#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"

#include <memory>

namespace ui {
class Label;
}

// One past release of an event in the detail's history table: its time,
// actual (in its rise or fall colour), forecast and previous value, on a band
// whose colour alternates with the row number. Missing values show "--".
class PXMEconomicCalendarHistoryCL : public PXMBaseTVCL {
public:
    static constexpr const char* kEvenRowRgb = "FAFBFF";

    static double tableViewRowHeight() { return 36; }

    using PXMBaseTVCL::PXMBaseTVCL;

    void setIndex(int64_t index);
    void setModel(std::shared_ptr<PXMEconomicCalendarListDTO> model);

    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::Label>& actualLabel() const { return actualLabel_; }
    const std::shared_ptr<ui::Label>& forecastLabel() const { return forecastLabel_; }
    const std::shared_ptr<ui::Label>& previousLabel() const { return previousLabel_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    int64_t index_ = 0;
    std::shared_ptr<PXMEconomicCalendarListDTO> model_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::Label> actualLabel_;
    std::shared_ptr<ui::Label> forecastLabel_;
    std::shared_ptr<ui::Label> previousLabel_;
};
