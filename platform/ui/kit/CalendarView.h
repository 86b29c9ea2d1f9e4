#pragma once

#include "ui/graphics/Color.h"
#include "ui/text/Font.h"
#include "ui/view/View.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Button;
class GestureRecognizer;
class Label;
class PanGestureRecognizer;

// A calendar strip of weeks starting on Sunday, in week scope (one row: the
// page's week) or month scope (the page's month, only its own days shown).
// A tap on a day selects it; a horizontal swipe pages by a week or a
// month; the owner's vertical pan, handed to handleScopeGesture, switches
// the scope (down opens the month, up closes it). Before a scope change
// the owner hears the new size, so that it can make room; then the new
// scope. Days are calendar dates; which day is today the owner says.
class CalendarView : public View {
    struct Key {
        explicit Key() = default;
    };

public:
    using Day = std::chrono::year_month_day;
    enum class Scope { week, month };

    struct Appearance {
        Font weekdayFont = Font::system(12);
        Color weekdayColor{0.6, 0.6, 0.6, 1};
        Font dayFont = Font::system(13);
        Color dayColor{0, 0, 0, 1};
        Color selectionFill{1, 1, 1, 1};
        Color selectionTitleColor{0, 0, 1, 1};
        Color todayColor{0, 0, 1, 1};
        Color dotColor{0, 0, 1, 1};
    };

    static constexpr double kWeekdayHeight = 30;
    static constexpr double kRowHeight = 44;
    static constexpr double kDotSize = 4;
    // Points a vertical pan must travel before it switches the scope.
    static constexpr double kScopeSwitchDistance = 30;

    static std::shared_ptr<CalendarView> create();
    explicit CalendarView(Key);

    // Sunday first; seven names.
    void setWeekdaySymbols(const std::vector<std::string>& symbols);
    void setAppearance(const Appearance& appearance);
    void setToday(const Day& today);
    const Day& today() const { return today_; }

    const Day& selectedDate() const { return selected_; }
    // Selects the day and shows its page; no callback runs.
    void selectDate(const Day& day);
    Scope scope() const { return scope_; }
    void setScope(Scope scope);
    // The first day the page shows: its Sunday in week scope, the first of
    // its month in month scope.
    Day currentPage() const;
    void showNextPage();
    void showPreviousPage();
    // The view's height in a scope at its page.
    double heightForScope(Scope scope) const;
    // The owner's vertical pan: on its end, a pan down in week scope opens
    // the month and a pan up in month scope closes it.
    void handleScopeGesture(PanGestureRecognizer& pan);

    // The day buttons shown, first to last (tests read them).
    std::vector<std::shared_ptr<Button>> shownDayButtons() const;

    void setOnSelectDate(std::function<void(const Day&)> block) { onSelectDate_ = std::move(block); }
    void setOnPageChange(std::function<void(const Day&)> block) { onPageChange_ = std::move(block); }
    void setOnBoundingSizeWillChange(std::function<void(Size)> block) { onBoundingSizeWillChange_ = std::move(block); }
    void setOnScopeChange(std::function<void(Scope)> block) { onScopeChange_ = std::move(block); }

    // View overrides:
    void layoutSubviews() override;
    Size intrinsicContentSize() const override;

private:
    static constexpr size_t kMaxDays = 42;

    void installGestures();
    void buildViews();
    void changePage(int step);
    void changeScope(Scope scope);
    void paintDays();
    void tapDay(size_t index);
    // The days the grid holds now, Sunday first, whole weeks.
    std::vector<Day> gridDays() const;
    bool showsDay(const Day& day) const;

    Appearance appearance_;
    Day today_;
    Day selected_;
    // Any day of the page's week (week scope) or month (month scope).
    Day page_;
    Scope scope_ = Scope::week;
    std::array<std::shared_ptr<Label>, 7> weekdayLabels_;
    std::array<std::shared_ptr<Button>, kMaxDays> dayButtons_;
    std::shared_ptr<View> dot_;
    std::function<void(const Day&)> onSelectDate_;
    std::function<void(const Day&)> onPageChange_;
    std::function<void(Size)> onBoundingSizeWillChange_;
    std::function<void(Scope)> onScopeChange_;
};

}  // namespace ui
