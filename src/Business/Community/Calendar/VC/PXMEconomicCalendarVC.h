#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"
#include "core/NotificationCenter.h"
#include "ui/event/GestureRecognizerDelegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PXMEconomicCalendarFilterHD;

namespace ui {
class Button;
class CalendarView;
class Label;
class PanGestureRecognizer;
}  // namespace ui

// The economic calendar page: the month title, the chosen day and, below,
// that day's events from the server in its order. On today the last event
// before now carries the current-time band and is scrolled to the bottom
// of the view. An answer that no longer matches the day or filter asked
// for last is dropped. The filter strip under the title shows the chosen
// day; a filter applied in its sheet reloads the day from page 1. A tap
// on an event opens its detail for a signed-in user and the sign-in
// otherwise. A reminder set, changed or cancelled
// on one of its events redraws that event's row.
class PXMEconomicCalendarVC : public PXMCommonPagerChildViewController, public ui::GestureRecognizerDelegate {
public:
    using Event = std::shared_ptr<PXMEconomicCalendarListDTO>;

    // The page asks for the whole day at once.
    static constexpr int64_t kDayPageSize = 100000;

    // Clears every row's mark and marks the last row before nowMs that is
    // followed by one after it; its index, none when no row qualifies.
    static std::optional<size_t> markCurrentTime(const std::vector<Event>& rows, int64_t nowMs);
    // Whether the vertical pan may switch the calendar's scope: upwards only
    // from the month, downwards only from the week with the list at its top.
    static bool scopeGestureShouldBegin(double velocityY, bool monthScope, double offsetY, double topInset);

    const std::vector<Event>& events() const { return events_; }
    int64_t selectDateMs() const { return selectDateMs_; }
    bool isToday() const { return isToday_; }
    const std::shared_ptr<PXMEconomicCalendarFilterHD>& filterHeader() const { return filterHeader_; }
    const std::shared_ptr<ui::CalendarView>& calendar() const { return calendar_; }
    const std::shared_ptr<ui::Button>& todayButton() const { return todayButton_; }
    // Makes the moment's day the chosen one and loads it from page 1.
    void setSelectDate(int64_t momentMs);

    // PXMBaseVC overrides:
    void viewDidLoad() override;
    // A sideways swipe on the strip pages its weeks or months before any
    // horizontal pager the page sits in turns to the next page.
    void listDidAppear() override;

    // ui::TableViewDataSource and ui::TableViewDelegate overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    // ui::GestureRecognizerDelegate overrides:
    bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;

private:
    void p_setupHeader();
    void p_setupCalendar();
    void p_setupGesture();
    void p_setupFilterHeader();
    void p_setupTableView();
    // Takes the posted codes (an absent one clears its filter) and loads page 1.
    void p_applyFilter(const nlohmann::ordered_json& userInfo);
    void p_requestFinancialList();
    void p_didLoad(const PageRequest& request, const PXMResponseResult& result);
    // Brings events_ in line with the base's records after an answer was filed.
    void p_syncEvents();
    void p_markCurrentTime();
    void showTopRowWhole(ui::TableView& table);
    void updateDayTexts();
    // Redraws the row showing the record, when one does.
    void p_reloadRowOfEvent(const void* record);

    std::shared_ptr<ui::View> header_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Button> dropButton_;
    std::shared_ptr<ui::Button> todayButton_;
    std::shared_ptr<ui::CalendarView> calendar_;
    bool swipesComeFirst_ = false;
    std::shared_ptr<ui::PanGestureRecognizer> scopeGesture_;
    std::shared_ptr<PXMEconomicCalendarFilterHD> filterHeader_;
    std::vector<Event> events_;
    int64_t selectDateMs_ = 0;
    bool isToday_ = true;
    std::optional<std::string> countryCategoryCode_;
    std::optional<std::string> levelCategoryCode_;
    core::NotificationCenter::Token remindObserver_;
    core::NotificationCenter::Token filterObserver_;
};
