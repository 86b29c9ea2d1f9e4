/*
 * Shows a page of days on a fixed pool of buttons that are repainted, not rebuilt, as the page,
 * scope or selection changes. The state is page_, scope_ and selected_; gridDays derives the dates
 * from the first two, and painting, layout and taps all go through it, so a button's index means
 * the same day in each. Painting sets titles, colours and visibility, while layout places the
 * buttons and the selection dot. Changes that move the dot or the grid therefore need both.
 * Callbacks that report a new page, scope or selection run after the state is updated.
 */
#include "ui/kit/CalendarView.h"

#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/event/SwipeGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <string>

namespace ui {

namespace {

using CalendarDays = std::chrono::sys_days;

// The Sunday on or before the day.
CalendarView::Day calendarWeekStart(const CalendarView::Day& day) {
    const CalendarDays days(day);
    // The encoding counts from Sunday as 0, so it is also the number of days to go back: Wednesday
    // the 15th has 3 and gives Sunday the 12th.
    const unsigned weekday = std::chrono::weekday(days).c_encoding();
    return CalendarView::Day(days - std::chrono::days(weekday));
}

CalendarView::Day calendarMonthStart(const CalendarView::Day& day) {
    return CalendarView::Day(day.year(), day.month(), std::chrono::day(1));
}

CalendarView::Day calendarAddDays(const CalendarView::Day& day, int days) {
    return CalendarView::Day(CalendarDays(day) + std::chrono::days(days));
}

// The same day of another month, held to that month's last day.
CalendarView::Day calendarAddMonths(const CalendarView::Day& day, int months) {
    // Adding months to a year and month carries over the year's end, so December plus one is
    // January of the next year. The day is put back afterwards: the 31st of January plus one month
    // becomes the last of February.
    const auto month = std::chrono::year_month(day.year(), day.month()) + std::chrono::months(months);
    const auto last = std::chrono::year_month_day_last(month.year(), std::chrono::month_day_last(month.month()));
    return CalendarView::Day(month.year(), month.month(), std::min(day.day(), last.day()));
}

}  // namespace

std::shared_ptr<CalendarView> CalendarView::create() {
    auto calendar = std::make_shared<CalendarView>(Key{});
    // The days' buttons and the swipes call back through the view's own
    // weak reference, which exists only once it is owned.
    calendar->buildViews();
    calendar->installGestures();
    return calendar;
}

CalendarView::CalendarView(Key) {
    // The system clock counts in UTC, so this first value is the UTC date until setToday replaces
    // it.
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    today_ = selected_ = page_ = Day(today);
    setClipsToBounds(true);
}

void CalendarView::buildViews() {
    for (auto& label : weekdayLabels_) {
        label = std::make_shared<Label>();
        label->setTextAlignment(TextAlignment::center);
        addSubview(label);
    }
    dot_ = std::make_shared<View>();
    dot_->layer()->setCornerRadius(kDotSize / 2);
    // Six rows of seven hold the longest case: a 31-day month starting on Saturday has six blank
    // places before it, and 37 places need six weeks.
    for (size_t index = 0; index < kMaxDays; ++index) {
        auto button = std::make_shared<Button>();
        button->layer()->setCornerRadius(4);
        // The grid's place, Sunday of the first row being 0, for journeys
        // that cannot know the date they run on.
        button->setIdentifier("calendarDay" + std::to_string(index));
        button->addTarget(
            core::weakCallback(this, [index](CalendarView& calendar, auto&&...) { calendar.tapDay(index); }),
            ControlEvents::touchUpInside);
        dayButtons_[index] = button;
        addSubview(button);
    }
    // Added after the buttons so that the dot lies above the selected day's face.
    addSubview(dot_);
    // Comes last because it styles the labels, the dot and the buttons, which must all exist by
    // then.
    setAppearance(appearance_);
}

void CalendarView::installGestures() {
    const auto self = std::static_pointer_cast<CalendarView>(shared_from_this());
    // A swipe to the left goes on to the next page, one to the right goes back.
    for (const int step : {1, -1}) {
        auto swipe = std::make_shared<SwipeGestureRecognizer>(
            core::weakCallback(this, [step](CalendarView& calendar, GestureRecognizer& gesture) {
                if (gesture.state() == GestureRecognizerState::ended) calendar.changePage(step);
            }));
        swipe->setDirection(step > 0 ? SwipeGestureRecognizer::left : SwipeGestureRecognizer::right);
        ViewGestureRecognizers::add(self, swipe);
    }
}

void CalendarView::setWeekdaySymbols(const std::vector<std::string>& symbols) {
    for (size_t index = 0; index < weekdayLabels_.size(); ++index) {
        // Labels beyond the given names are emptied, and surplus names are ignored.
        weekdayLabels_[index]->setText(index < symbols.size() ? symbols[index] : std::string());
    }
}

void CalendarView::setAppearance(const Appearance& appearance) {
    appearance_ = appearance;
    for (const auto& label : weekdayLabels_) {
        label->setFont(appearance_.weekdayFont);
        label->setTextColor(appearance_.weekdayColor);
    }
    dot_->setBackgroundColor(appearance_.dotColor);
    paintDays();
}

void CalendarView::setToday(const Day& today) {
    if (today == today_) return;
    today_ = today;
    paintDays();
}

void CalendarView::selectDate(const Day& day) {
    // An impossible date, such as the 31st of April, is ignored and leaves selection and page as
    // they were.
    if (!day.ok()) return;
    selected_ = day;
    page_ = day;
    paintDays();
    setNeedsLayout();
}

CalendarView::Day CalendarView::currentPage() const {
    return scope_ == Scope::week ? calendarWeekStart(page_) : calendarMonthStart(page_);
}

void CalendarView::showNextPage() { changePage(1); }

void CalendarView::showPreviousPage() { changePage(-1); }

void CalendarView::changePage(int step) {
    // Steps start from the page's first day, so in month scope the 31st of January leads to the
    // 1st of February. The selection stays where it is, even when it leaves the view.
    page_ = scope_ == Scope::week ? calendarAddDays(currentPage(), 7 * step) : calendarAddMonths(currentPage(), step);
    // Measured after page_ has moved, since a month's height depends on its number of rows. The
    // owner hears of a new height before layout is asked for.
    const double height = heightForScope(scope_);
    if (height != bounds().height() && onBoundingSizeWillChange_) onBoundingSizeWillChange_({bounds().width(), height});
    paintDays();
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    if (onPageChange_) onPageChange_(currentPage());
}

void CalendarView::setScope(Scope scope) { changeScope(scope); }

void CalendarView::changeScope(Scope scope) {
    if (scope == scope_) return;
    // Closing the month keeps the chosen day's week in view when the day
    // is in the month shown, else the month's first week.
    if (scope == Scope::week) {
        // Compares year and month with the page, so the same month of another year does not count
        // as shown.
        const bool selectedShown = selected_.year() == page_.year() && selected_.month() == page_.month();
        page_ = selectedShown ? selected_ : calendarMonthStart(page_);
    }
    // The page is already settled here, so the height fits it, but scope_ still holds the old
    // value: a handler that reads scope() sees the scope being left.
    if (onBoundingSizeWillChange_) onBoundingSizeWillChange_({bounds().width(), heightForScope(scope)});
    scope_ = scope;
    paintDays();
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    if (onScopeChange_) onScopeChange_(scope_);
}

void CalendarView::handleScopeGesture(PanGestureRecognizer& pan) {
    if (pan.state() != GestureRecognizerState::ended) return;
    const double moved = pan.translationInView(this).y;
    // Downward movement is positive. A pan of 30 points switches and one of 29 does nothing; since
    // moved cannot satisfy both conditions, one pan switches at most once.
    if (moved >= kScopeSwitchDistance && scope_ == Scope::week) changeScope(Scope::month);
    if (moved <= -kScopeSwitchDistance && scope_ == Scope::month) changeScope(Scope::week);
}

std::vector<CalendarView::Day> CalendarView::gridDays() const {
    const Day first = calendarWeekStart(currentPage());
    int count = 7;
    if (scope_ == Scope::month) {
        const auto month = std::chrono::year_month(page_.year(), page_.month());
        const Day last(std::chrono::year_month_day_last(month.year(), std::chrono::month_day_last(month.month())));
        // Counts from the first row's Sunday to the last row's Sunday, then adds that last week. A
        // 30-day month starting on Wednesday has these Sundays 28 days apart, which gives 35 days.
        count = static_cast<int>((CalendarDays(calendarWeekStart(last)) - CalendarDays(first)).count()) + 7;
    }
    std::vector<Day> days;
    for (int offset = 0; offset < count; ++offset) days.push_back(calendarAddDays(first, offset));
    return days;
}

bool CalendarView::showsDay(const Day& day) const {
    // A week shows all seven days even when it crosses into another month; a month leaves its
    // neighbours' days blank.
    return scope_ == Scope::week || (day.year() == page_.year() && day.month() == page_.month());
}

// Takes the scope as an argument so that changeScope can measure the new one before switching. A
// week is 30 + 44 = 74 high; a month whose first and last Sundays are 28 days apart has 28 / 7 + 1
// = 5 rows and is 250 high.
double CalendarView::heightForScope(Scope scope) const {
    if (scope == Scope::week) return kWeekdayHeight + kRowHeight;
    const Day first = calendarWeekStart(calendarMonthStart(page_));
    const auto month = std::chrono::year_month(page_.year(), page_.month());
    const Day last(std::chrono::year_month_day_last(month.year(), std::chrono::month_day_last(month.month())));
    const auto rows = (CalendarDays(calendarWeekStart(last)) - CalendarDays(first)).count() / 7 + 1;
    return kWeekdayHeight + kRowHeight * static_cast<double>(rows);
}

void CalendarView::paintDays() {
    const auto days = gridDays();
    for (size_t index = 0; index < kMaxDays; ++index) {
        Button& button = *dayButtons_[index];
        // Buttons past the end of the grid and those of neighbouring months are both hidden; the
        // index is tested first, as days may hold fewer than kMaxDays entries.
        const bool inGrid = index < days.size() && showsDay(days[index]);
        button.setHidden(!inGrid);
        if (!inGrid) continue;
        const Day& day = days[index];
        const bool selected = day == selected_;
        button.setTitle(std::to_string(static_cast<unsigned>(day.day())), ControlState::normal);
        button.titleLabel()->setFont(appearance_.dayFont);
        // The selection's colour wins over today's when both fall on the same day.
        const Color title = selected ? appearance_.selectionTitleColor
                                     : (day == today_ ? appearance_.todayColor : appearance_.dayColor);
        button.setTitleColor(title, ControlState::normal);
        button.setBackgroundColor(selected ? appearance_.selectionFill : Color{0, 0, 0, 0});
    }
}

void CalendarView::tapDay(size_t index) {
    const auto days = gridDays();
    if (index >= days.size()) return;
    // The page stays put: in week scope a tapped day may belong to the next month without the
    // strip moving. The layout requested below moves the dot.
    selected_ = days[index];
    paintDays();
    setNeedsLayout();
    if (onSelectDate_) onSelectDate_(selected_);
}

std::vector<std::shared_ptr<Button>> CalendarView::shownDayButtons() const {
    std::vector<std::shared_ptr<Button>> shown;
    for (const auto& button : dayButtons_) {
        if (!button->isHidden()) shown.push_back(button);
    }
    return shown;
}

// Only the height is asked for; the width is left to the owner's layout.
Size CalendarView::intrinsicContentSize() const { return {kNoIntrinsicMetric, heightForScope(scope_)}; }

void CalendarView::layoutSubviews() {
    View::layoutSubviews();
    const double column = bounds().width() / 7;
    for (size_t index = 0; index < weekdayLabels_.size(); ++index) {
        weekdayLabels_[index]->setFrame({column * static_cast<double>(index), 0, column, kWeekdayHeight});
    }
    const auto days = gridDays();
    // Hidden first and shown again only if the loop meets the selected day, so no dot is left
    // behind after paging away.
    dot_->setHidden(true);
    // The face is a square that fits the narrower side of its cell with 3 points free around it: a
    // width of 350 gives columns of 50 and, with rows of 44, a side of 38.
    const double side = std::min(column, kRowHeight) - 6;
    for (size_t index = 0; index < days.size() && index < kMaxDays; ++index) {
        // Index 9 falls in row 1, column 2, with its cell's top at 30 + 44 = 74.
        const double row = static_cast<double>(index / 7);
        const Rect cell{column * static_cast<double>(index % 7), kWeekdayHeight + kRowHeight * row, column, kRowHeight};
        const Rect face{cell.midX() - side / 2, cell.midY() - side / 2, side, side};
        dayButtons_[index]->setFrame(face);
        if (days[index] == selected_ && showsDay(days[index])) {
            dot_->setHidden(false);
            dot_->setFrame({cell.midX() - kDotSize / 2, face.maxY() - kDotSize - 4, kDotSize, kDotSize});
        }
    }
}

}  // namespace ui
