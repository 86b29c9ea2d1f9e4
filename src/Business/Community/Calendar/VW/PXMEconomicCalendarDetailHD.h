#pragma once

#include "Business/Community/Calendar/DTO/PXMEconomicCalendarDetailDTO.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"
#include "ui/view/View.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}
class PXMTitleValueNewView;
class PXMEconomicCalendarDetailLineVW;

// The head of an event's detail: its title, release time, the actual,
// forecast and previous tiles on a rounded panel, the description and a
// closing strip. The title and description come from the detail (none
// before or without it); the time and values from the event record. Built
// and sized once at creation: new data means a new header.
class PXMEconomicCalendarDetailHD : public ui::View {
public:
    static std::shared_ptr<PXMEconomicCalendarDetailHD> initWithModel(std::shared_ptr<const PXMEconomicCalendarDetailDTO> model,
                                                                      std::shared_ptr<PXMEconomicCalendarListDTO> listModel);

    // "To be published at MM-dd HH:mm" for a time after now, else the time alone.
    static std::string p_handleEventTime(const PXMEconomicCalendarListDTO& event, int64_t nowMs);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<PXMTitleValueNewView>& actualView() const { return actualView_; }
    // The history chart; none when the history has nothing to chart.
    const std::shared_ptr<PXMEconomicCalendarDetailLineVW>& lineView() const { return lineView_; }

private:
    void p_setupViews();
    std::shared_ptr<PXMTitleValueNewView> makeTile(const std::optional<std::string>& value, const ui::Color& colour,
                                                   const char* captionKey);

    std::shared_ptr<const PXMEconomicCalendarDetailDTO> model_;
    std::shared_ptr<PXMEconomicCalendarListDTO> listModel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<PXMTitleValueNewView> actualView_;
    std::shared_ptr<PXMTitleValueNewView> forecastView_;
    std::shared_ptr<PXMTitleValueNewView> previousView_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<PXMEconomicCalendarDetailLineVW> lineView_;
    std::shared_ptr<ui::View> grayView_;
};
