#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Label;
}

// The economic calendar page: the month title, the chosen day and, below,
// that day's events from the server in its order. On today the last event
// before now carries the current-time band and is scrolled to the bottom
// of the view. An answer that no longer matches the day or filter asked
// for last is dropped. A tap on an event opens its detail for a signed-in
// user and the sign-in otherwise. A reminder set, changed or cancelled
// on one of its events redraws that event's row.
class PXMEconomicCalendarVC : public PXMCommonPagerChildViewController {
public:
    using Event = std::shared_ptr<PXMEconomicCalendarListDTO>;

    // The page asks for the whole day at once.
    static constexpr int64_t kDayPageSize = 100000;

    // Clears every row's mark and marks the last row before nowMs that is
    // followed by one after it; its index, none when no row qualifies.
    static std::optional<size_t> markCurrentTime(const std::vector<Event>& rows, int64_t nowMs);

    const std::vector<Event>& events() const { return events_; }
    int64_t selectDateMs() const { return selectDateMs_; }
    bool isToday() const { return isToday_; }
    // Makes the moment's day the chosen one and loads it from page 1.
    void setSelectDate(int64_t momentMs);

    // PXMBaseVC overrides:
    void viewDidLoad() override;

    // ui::TableViewDataSource and ui::TableViewDelegate overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_setupHeader();
    void p_setupTableView();
    void p_requestFinancialList();
    void p_didLoad(uint64_t serial, const PXMResponseResult& result);
    void p_markCurrentTime();
    void updateDayTexts();
    // Redraws the row showing the record, when one does.
    void p_reloadRowOfEvent(const void* record);

    std::shared_ptr<ui::View> header_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> dayLabel_;
    std::vector<Event> events_;
    int64_t selectDateMs_ = 0;
    bool isToday_ = true;
    int64_t pageNo_ = 1;
    std::optional<std::string> countryCategoryCode_;
    std::optional<std::string> levelCategoryCode_;
    // Counts the loads; only the answer to the latest one is taken.
    uint64_t requestSerial_ = 0;
    core::NotificationCenter::Token remindObserver_;
};
