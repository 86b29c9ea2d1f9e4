#pragma once

#include "Business/Community/Calendar/DTO/PXMEconomicCalendarFilterDataDTO.h"
#include "core/NotificationCenter.h"
#include "ui/view/View.h"

#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The strip between the calendar and the day's events: the chosen day on
// the left, the filter button on the right. The strip asks for the filter
// categories when it is made and holds the one filter record, whose marks
// the filter sheet changes in place; nothing of it is stored. A tap while
// no categories are held (still on the way, or the request failed) asks
// for them again and opens the sheet once they come, instead of leaving
// the button dead for the strip's life. The button
// shows selected while the last applied filter names a country or a level.
class PXMEconomicCalendarFilterHD : public ui::View {
public:
    static constexpr double kHeight = 50;
    static constexpr const char* kUpdateFilterNotification = "kFinancialCalendarUpdateFilterNotification";

    static std::shared_ptr<PXMEconomicCalendarFilterHD> create();

    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::Button>& filterButton() const { return filterButton_; }
    const std::shared_ptr<PXMEconomicCalendarFilterDataDTO>& filterData() const { return filterData_; }

private:
    void p_setupViews();
    void p_requestFilterData();
    void p_reloadFilter(const core::Notification& notification);
    void p_showFilterSheet();

    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::Button> filterButton_;
    std::shared_ptr<PXMEconomicCalendarFilterDataDTO> filterData_;
    // One category request at a time.
    bool requesting_ = false;
    // A tap came while no categories were held.
    bool opensWhenLoaded_ = false;
    core::NotificationCenter::Token filterObserver_;
};
