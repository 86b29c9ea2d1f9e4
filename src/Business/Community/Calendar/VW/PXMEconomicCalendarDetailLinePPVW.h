#pragma once

#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"
#include "ui/view/View.h"

#include <memory>

class PXMTitleValueNewView;

// The pop-up of one point of the history chart: the release's date and its
// actual (in its trend colour), forecast and previous values, "--" for a
// value it lacks. It sizes itself to its rows when built.
class PXMEconomicCalendarDetailLinePPVW : public ui::View {
public:
    static constexpr double kRowHeight = 19;
    static constexpr double kInset = 4;
    static constexpr double kSide = 8;

    static std::shared_ptr<PXMEconomicCalendarDetailLinePPVW> initWithModel(
        std::shared_ptr<const PXMEconomicCalendarListDTO> model);

    const std::shared_ptr<PXMTitleValueNewView>& timeView() const { return timeView_; }
    const std::shared_ptr<PXMTitleValueNewView>& actualView() const { return actualView_; }
    const std::shared_ptr<PXMTitleValueNewView>& forecastView() const { return forecastView_; }
    const std::shared_ptr<PXMTitleValueNewView>& previousView() const { return previousView_; }

private:
    void p_setupViews();

    std::shared_ptr<PXMTitleValueNewView> timeView_;
    std::shared_ptr<PXMTitleValueNewView> actualView_;
    std::shared_ptr<PXMTitleValueNewView> forecastView_;
    std::shared_ptr<PXMTitleValueNewView> previousView_;
    std::shared_ptr<const PXMEconomicCalendarListDTO> model_;
};
