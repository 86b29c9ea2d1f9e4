/*
 * Shows the events of one chosen day under a calendar strip and a filter strip. The chosen day,
 * the filter codes and the page number are the shared state; a new day, filter or page ends in
 * p_requestFinancialList, whose answer passes through p_didLoad, p_syncEvents and, on today,
 * p_markCurrentTime. The table draws from events_, which holds copies of the base class's records.
 * Two notification observers redraw a single row or apply a new filter.
 */
#include "Business/Community/Calendar/VC/PXMEconomicCalendarVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Other/Account/VC/New/PXMBirthdayAgeRule.h"
#include "Business/Community/Calendar/Network/PXMEconomicCalendarNetwork.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarDayRange.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarAddWarningSTVW.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarFilterHD.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarListCL.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/DateFormatter.h"
#include "Util/Router/PXMCalendarDetailHandler.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/event/SwipeGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/scroll/ScrollView.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/kit/CalendarView.h"
#include "ui/kit/SkeletonView.h"
#include "ui/view/Layer.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"

namespace {

// The title bar is centred at 15 + 50 / 2 = 40 from the header's top, and the calendar strip
// starts at 15 + 50 = 65.
constexpr double kCalendarPageBarTop = 15;
constexpr double kCalendarPageBarHeight = 50;
constexpr double kCalendarPageSide = 20;
constexpr double kCalendarPageCalendarBottom = 8;
// Sunday comes first; the names reach the strip in this order.
constexpr const char* kCalendarPageWeekdayKeys[] = {
    "Calendar_Weekday_Sun", "Calendar_Weekday_Mon", "Calendar_Weekday_Tue", "Calendar_Weekday_Wed",
    "Calendar_Weekday_Thu", "Calendar_Weekday_Fri", "Calendar_Weekday_Sat"};
constexpr double kCalendarPageRowEstimate = 108;
constexpr double kCalendarPageTopInset = 11;
// A row whose top lies less than this above the visible top shows whole.
constexpr double kCalendarPageCutTolerance = 0.5;
constexpr double kCalendarPageSkeletonRowHeight = 94;
constexpr const char* kCalendarPageLoginLink = "vexlin://qzr/app/login";

// Each reading of the present on this page goes through here, so the today test and the
// current-time mark follow one clock.
int64_t calendarPageNowMs() { return core::RunLoop::main().clock().wallMs(); }

std::string calendarPageDateText(int64_t momentMs, const char* format) {
    return DateFormatter(format).stringFromDate(Date(std::chrono::milliseconds(momentMs)));
}

}  // namespace

// Looks at neighbouring pairs and stops at the first one that straddles nowMs: with times 100, 200
// and 300 and nowMs 250 it marks index 1. A time equal to nowMs is neither before nor after, and
// the last row has no follower, so it is not marked. The rows are shared pointers, so the mark is
// written into the caller's events.
std::optional<size_t> PXMEconomicCalendarVC::markCurrentTime(const std::vector<Event>& rows, int64_t nowMs) {
    // Old marks go first, so that a later pass leaves one mark at most.
    for (const auto& row : rows) row->u_showTimeSeperate = false;
    // Written as index + 1 < size because size is unsigned: size - 1 would wrap around for an
    // empty list.
    for (size_t index = 0; index + 1 < rows.size(); ++index) {
        const auto time = rows[index]->u_eventTime();
        const auto next = rows[index + 1]->u_eventTime();
        // A row without a time breaks both pairs it belongs to.
        if (time && next && time->time_since_epoch().count() < nowMs && next->time_since_epoch().count() > nowMs) {
            rows[index]->u_showTimeSeperate = true;
            return index;
        }
    }
    return std::nullopt;
}

void PXMEconomicCalendarVC::listDidAppear() {
    PXMCommonPagerChildViewController::listDidAppear();
    // The failure requirements are set up once, not again on each appearance. Without a calendar
    // the flag stays false, so a later appearance can still do it.
    if (swipesComeFirst_ || !calendar_) return;
    swipesComeFirst_ = true;
    // The walk needs the page to sit in its pager already, which is why it happens on appearance
    // and not while the view loads.
    for (auto ancestor = calendar_->superview(); ancestor; ancestor = ancestor->superview()) {
        const auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(ancestor);
        const auto pan = scroll ? scroll->panGestureRecognizer() : nullptr;
        // Just the scroll views whose content is wider than their bounds compete with a sideways
        // swipe; one that scrolls vertically alone keeps its pan undelayed.
        if (!pan || scroll->contentSize().width <= scroll->bounds().width()) continue;
        for (const auto& recognizer : ui::ViewGestureRecognizers::of(*calendar_)) {
            if (std::dynamic_pointer_cast<ui::SwipeGestureRecognizer>(recognizer)) {
                pan->requireGestureRecognizerToFail(recognizer);
            }
        }
    }
}

void PXMEconomicCalendarVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    // The day is set before the views are built, because p_setupCalendar selects its day from
    // selectDateMs_.
    selectDateMs_ = calendarPageNowMs();
    isToday_ = true;
    // The order matters: the calendar is placed inside header_, the filter strip hangs from the
    // header's bottom and the table from the strip's. The gesture needs the table's pan, and
    // updateDayTexts writes to both the title and the filter strip.
    p_setupHeader();
    p_setupCalendar();
    p_setupFilterHeader();
    p_setupTableView();
    p_setupGesture();
    updateDayTexts();
    // The first load starts as a pull-down refresh, so p_setupTableView must have attached the
    // handler by now.
    startPullDownRefresh(*tableView());
    remindObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMEconomicCalendarAddWarningSTVW::kUpdateNotification, nullptr,
        core::weakCallback(this, [](PXMEconomicCalendarVC& self, const core::Notification& notification) {
            self.p_reloadRowOfEvent(notification.sender);
        }));
    filterObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMEconomicCalendarFilterHD::kUpdateFilterNotification, nullptr,
        core::weakCallback(this, [](PXMEconomicCalendarVC& self, const core::Notification& notification) {
            self.p_applyFilter(notification.userInfo);
        }));
}

void PXMEconomicCalendarVC::p_applyFilter(const nlohmann::ordered_json& userInfo) {
    // Anything but a string under the key, or a payload that is no object, counts as no filter.
    const auto codeOf = [&userInfo](const char* key) -> std::optional<std::string> {
        if (!userInfo.is_object()) return std::nullopt;
        const auto found = userInfo.find(key);
        if (found == userInfo.end() || !found->is_string()) return std::nullopt;
        return found->get<std::string>();
    };
    countryCategoryCode_ = codeOf("countryCategoryCode");
    levelCategoryCode_ = codeOf("levelCategoryCode");
    // The current page number belongs to the old filter's list. Page 1 also makes p_syncEvents
    // drop the old rows.
    setPageNo(1);
    p_requestFinancialList();
}

// The record is matched by address and not dereferenced, so the sender has to be the very object
// held in events_; an equal copy finds no row.
void PXMEconomicCalendarVC::p_reloadRowOfEvent(const void* record) {
    if (!record) return;
    for (size_t index = 0; index < events_.size(); ++index) {
        if (events_[index].get() != record) continue;
        tableView()->reloadRowsAtIndexPaths({{0, static_cast<int>(index)}}, ui::TableViewRowAnimation::none);
        return;
    }
}

void PXMEconomicCalendarVC::p_setupHeader() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& root = *view();
    root.setBackgroundColor(theme.backgroundColor);
    header_ = std::make_shared<ui::View>();
    header_->setBackgroundColor(theme.backgroundColor);
    pxm_addChildView(root, header_);
    // No height or bottom is given here: the calendar's constraints supply them, so the header
    // grows and shrinks with the strip.
    pxm_createMasonries(*header_, [&root](ui::ConstraintMaker& make) { make.left().right().top().equalTo(root); });
    ui::View& header = *header_;
    titleLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(16, ui::FontWeight::bold),
                                                  theme.titleColor, ui::TextAlignment::left);
    pxm_addChildView(header, titleLabel_);
    pxm_createMasonries(*titleLabel_, [&header](ui::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kCalendarPageSide);
        make.centerY().equalTo(ui::topAnchor(header)).offset(kCalendarPageBarTop + kCalendarPageBarHeight / 2);
    });
    dropButton_ = std::make_shared<ui::Button>();
    dropButton_->setIdentifier("calendarScope");
    dropButton_->setImage(ui::Image::named("icon_calendar_arrow_down"), ui::ControlState::normal);
    dropButton_->setImage(ui::Image::named("icon_calendar_arrow_up"), ui::ControlState::selected);
    dropButton_->addTarget(core::weakCallback(this, [](PXMEconomicCalendarVC& self, auto&&...) {
                               // The button flips first and the scope follows its new state:
                               // selected means month, unselected week.
                               self.dropButton_->setSelected(!self.dropButton_->isSelected());
                               self.calendar_->setScope(self.dropButton_->isSelected() ? ui::CalendarView::Scope::month
                                                                                       : ui::CalendarView::Scope::week);
                           }),
                           ui::ControlEvents::touchUpInside);
    pxm_addChildView(header, dropButton_);
    pxm_createMasonries(*dropButton_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*header_).offset(-10);
        make.centerY().equalTo(*titleLabel_);
        make.size().equalTo(ui::Size{34, 34});
    });
    todayButton_ = std::make_shared<ui::Button>();
    todayButton_->setTitle(BundleEx::localized("Calendar_Today"), ui::ControlState::normal);
    todayButton_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    todayButton_->titleLabel()->setFont(ui::Font::system(14, ui::FontWeight::medium));
    // If the image cannot be found, the button keeps its title alone.
    if (const auto back = ui::Image::named("icon_calendar_back")) {
        todayButton_->setImage(back->withTintColor(theme.mainColor), ui::ControlState::normal);
    }
    // The page opens on today, where there is nothing to go back to; setSelectDate shows the
    // button for other days.
    todayButton_->setHidden(true);
    todayButton_->addTarget(core::weakCallback(this, [](PXMEconomicCalendarVC& self, auto&&...) {
                                self.setSelectDate(calendarPageNowMs());
                            }),
                            ui::ControlEvents::touchUpInside);
    pxm_addChildView(header, todayButton_);
    pxm_createMasonries(*todayButton_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::leftAnchor(*dropButton_)).offset(-12);
        make.centerY().equalTo(*titleLabel_);
    });
}

void PXMEconomicCalendarVC::p_setupCalendar() {
    const auto& theme = PXMThemeManager::sharedManager();
    calendar_ = ui::CalendarView::create();
    calendar_->setIdentifier("calendar");
    calendar_->setBackgroundColor(*ui::Color::fromHex("F6F8FA"));
    calendar_->layer()->setCornerRadius(6);
    std::vector<std::string> weekdays;
    for (const char* key : kCalendarPageWeekdayKeys) weekdays.push_back(BundleEx::localized(key));
    calendar_->setWeekdaySymbols(weekdays);
    ui::CalendarView::Appearance look;
    look.weekdayFont = ui::Font::system(12, ui::FontWeight::medium);
    look.weekdayColor = theme.lightTitleColor;
    look.dayFont = CommonKit::numberFontWithFontName("Roboto-Medium", 13);
    look.dayColor = theme.titleColor;
    look.selectionFill = theme.backgroundColor;
    look.selectionTitleColor = theme.mainColor;
    look.todayColor = theme.mainColor;
    look.dotColor = theme.mainColor;
    calendar_->setAppearance(look);
    const auto today = PXMEconomicCalendarDayRange::localDayOf(selectDateMs_);
    calendar_->setToday(today);
    calendar_->selectDate(today);
    // The callbacks are attached after the first selection above, so that selection cannot reach
    // setSelectDate, which writes to the filter strip that does not exist yet.
    calendar_->setOnSelectDate(core::weakCallback(this, [](PXMEconomicCalendarVC& self, const ui::CalendarView::Day& day) {
        self.setSelectDate(PXMBirthdayAgeRule::startOfDayMs(day));
    }));
    // Paging the strip changes the month in the title alone; the chosen day and its events stay
    // until a day is selected.
    calendar_->setOnPageChange(core::weakCallback(this, [](PXMEconomicCalendarVC& self, const ui::CalendarView::Day& page) {
        self.titleLabel_->setText(calendarPageDateText(PXMBirthdayAgeRule::startOfDayMs(page), "yyyy/MM"));
    }));
    // The strip's height constraint follows the announced size, and laying out the whole view
    // moves the filter strip and the table along with it.
    calendar_->setOnBoundingSizeWillChange(core::weakCallback(this, [](PXMEconomicCalendarVC& self, ui::Size size) {
        gpt_adjustMasonries(*self.calendar_, [size](ui::ConstraintMaker& make) { make.height().equalTo(size.height); });
        self.view()->layoutIfNeeded();
    }));
    // The scope can also change through the pan gesture, so the arrow is set from the strip's
    // scope here and not just in the button's own handler.
    calendar_->setOnScopeChange(core::weakCallback(this, [](PXMEconomicCalendarVC& self, ui::CalendarView::Scope scope) {
        self.dropButton_->setSelected(scope == ui::CalendarView::Scope::month);
    }));
    ui::View& header = *header_;
    pxm_addChildView(header, calendar_);
    // The strip starts at its week height, which matches the unselected arrow button.
    const double height = calendar_->heightForScope(ui::CalendarView::Scope::week);
    pxm_createMasonries(*calendar_, [&header, height](ui::ConstraintMaker& make) {
        make.left().right().equalTo(header).inset(kCalendarPageSide);
        make.top().equalTo(header).offset(kCalendarPageBarTop + kCalendarPageBarHeight);
        make.bottom().equalTo(header).offset(-kCalendarPageCalendarBottom);
        make.height().equalTo(height);
    });
}

// At rest the list's offset is minus its inset: with an inset of 11, an offset of -11 passes for a
// downward pan and 0 does not, so a scrolled list scrolls back first. A pan without vertical
// velocity does not begin.
bool PXMEconomicCalendarVC::scopeGestureShouldBegin(double velocityY, bool monthScope, double offsetY,
                                                     double topInset) {
    if (velocityY < 0) return monthScope;
    return offsetY <= -topInset && !monthScope && velocityY > 0;
}

void PXMEconomicCalendarVC::p_setupGesture() {
    scopeGesture_ = std::make_shared<ui::PanGestureRecognizer>(
        core::weakCallback(this, [](PXMEconomicCalendarVC& self, ui::GestureRecognizer& gesture) {
            self.calendar_->handleScopeGesture(static_cast<ui::PanGestureRecognizer&>(gesture));
        }));
    scopeGesture_->setMaximumNumberOfTouches(2);
    // shared_from_this needs the page to be owned by a shared_ptr when its view loads.
    scopeGesture_->setDelegate(std::static_pointer_cast<PXMEconomicCalendarVC>(shared_from_this()));
    ui::ViewGestureRecognizers::add(view(), scopeGesture_);
    // The table's pan waits for the scope gesture to fail. When gestureRecognizerShouldBegin
    // refuses the gesture, the drag goes to the list; without this both would move at once.
    if (const auto scroll = tableView()->panGestureRecognizer()) scroll->requireGestureRecognizerToFail(scopeGesture_);
}

bool PXMEconomicCalendarVC::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
    // Recognizers other than the scope gesture are not restricted here.
    if (&recognizer != scopeGesture_.get()) return true;
    ui::TableView& table = *tableView();
    return scopeGestureShouldBegin(scopeGesture_->velocityInView(view().get()).y,
                                   calendar_->scope() == ui::CalendarView::Scope::month, table.contentOffset().y,
                                   table.contentInset().top);
}

void PXMEconomicCalendarVC::p_setupFilterHeader() {
    ui::View& root = *view();
    filterHeader_ = PXMEconomicCalendarFilterHD::create();
    pxm_addChildView(root, filterHeader_);
    pxm_createMasonries(*filterHeader_, [this, &root](ui::ConstraintMaker& make) {
        make.left().right().equalTo(root);
        // Tied to the header's bottom, so the strip slides down when the calendar opens to a
        // month.
        make.top().equalTo(ui::bottomAnchor(*header_));
        make.height().equalTo(filterHeader_->frame().height());
    });
}

void PXMEconomicCalendarVC::p_setupTableView() {
    ui::View& root = *view();
    ui::TableView& table = *tableView();
    registeReuseCellsWithClasses<PXMEconomicCalendarListCL>(table);
    table.setEstimatedRowHeight(kCalendarPageRowEstimate);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    // This inset is part of the at-rest offset that scopeGestureShouldBegin compares with.
    table.setContentInset({kCalendarPageTopInset, 0, 0, 0});
    gpt_recreateMasonries(table, [this, &root](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(root);
        make.top().equalTo(ui::bottomAnchor(*filterHeader_));
    });
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMEconomicCalendarVC& self) {
        self.setPageNo(1);
        self.p_requestFinancialList();
    }));
    // The number goes up before the request, so that p_syncEvents sees a page other than 1 and
    // appends to the rows instead of starting afresh.
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMEconomicCalendarVC& self) {
        self.setPageNo(self.pageNo() + 1);
        self.p_requestFinancialList();
    }));
}

// Call it once the view has loaded: the today button, the title and the filter strip are used
// without a null check. The day and isToday_ are set first because the texts and the request read
// them.
void PXMEconomicCalendarVC::setSelectDate(int64_t momentMs) {
    selectDateMs_ = momentMs;
    isToday_ = PXMEconomicCalendarDayRange::sameDay(momentMs, calendarPageNowMs());
    setPageNo(1);
    todayButton_->setHidden(isToday_);
    // A day chosen from outside the strip (today's button, a link) shows
    // chosen in it too.
    if (calendar_) calendar_->selectDate(PXMEconomicCalendarDayRange::localDayOf(momentMs));
    updateDayTexts();
    p_requestFinancialList();
}

void PXMEconomicCalendarVC::updateDayTexts() {
    titleLabel_->setText(calendarPageDateText(selectDateMs_, "yyyy/MM"));
    std::string day = calendarPageDateText(selectDateMs_, "MM/dd");
    // On 5 March, when that is today, the strip reads 03/05/ followed by the localized word for
    // today; other days show the date alone.
    if (isToday_) day += "/" + BundleEx::localized("Calendar_Today");
    filterHeader_->timeLabel()->setText(day);
}

void PXMEconomicCalendarVC::p_requestFinancialList() {
    const auto range = PXMEconomicCalendarDayRange::ofMoment(selectDateMs_);
    // A later load (another day, filter or page) makes this one stale.
    const PageRequest request = beginPageRequest();
    // The placeholder appears just for an empty list; with rows on screen they stay visible while
    // the new answer is on its way.
    if (events_.empty()) {
        showSkeleton();
        if (const auto skeleton = ui::SkeletonView::skeletonOf(*tableView())) {
            skeleton->setRowHeight(kCalendarPageSkeletonRowHeight);
        }
    }
    // The end of the day is passed before its start. The callback keeps its own copy of request,
    // by which p_didLoad can tell whether the answer is still the latest.
    PXMEconomicCalendarNetwork::getFinancialCalendarListWithModelClass(
        PXMResponseResult::modelClass<PXMEconomicCalendarListDTO>(), range.toText(), range.fromText(),
        countryCategoryCode_, levelCategoryCode_, static_cast<int64_t>(request.pageNo), kDayPageSize,
        core::weakCallback(this, [request](PXMEconomicCalendarVC& self, const PXMResponseResult& result) {
            self.p_didLoad(request, result);
        }));
}

// p_syncEvents is handed in as a callback, so events_ is refreshed as part of processing the
// answer. Marking needs the latest answer, today as the chosen day, success and at least one
// event, and comes after the sync because the marks live in the copies in events_.
void PXMEconomicCalendarVC::p_didLoad(const PageRequest& request, const PXMResponseResult& result) {
    const bool latest = processPageResponse(result, request, PXMPageLoadConfig::emptyConfig(nullptr),
                                            PXMPageLoadConfig::failedConfig(nullptr), [this] { p_syncEvents(); });
    if (latest && isToday_ && result.isSuccess() && !events_.empty()) p_markCurrentTime();
}

void PXMEconomicCalendarVC::p_syncEvents() {
    // The rows hold their own copies, so that a reminder set on one stays
    // while later pages are appended; a first page starts them afresh.
    const auto& records = dataSourceArray();
    // Holding more rows than there are records means that the records were replaced, so the copies
    // are rebuilt from the start.
    if (pageNo() == 1 || events_.size() > records.size()) events_.clear();
    // Copies just the records beyond those already held: with 20 rows and 30 records it adds
    // indexes 20 to 29 and leaves the first 20, with their reminders, alone.
    for (std::size_t index = events_.size(); index < records.size(); ++index) {
        const auto event = std::dynamic_pointer_cast<const PXMEconomicCalendarListDTO>(records[index]);
        if (event) events_.push_back(std::make_shared<PXMEconomicCalendarListDTO>(*event));
    }
}

void PXMEconomicCalendarVC::p_markCurrentTime() {
    const auto marked = markCurrentTime(events_, calendarPageNowMs());
    ui::TableView& table = *tableView();
    // The reload follows the marking so that the cells draw the new marks. It also runs when no
    // row was marked, as old marks may have been cleared.
    table.reloadData();
    // A mark on the first row needs no scrolling, since the list starts there.
    if (marked && *marked > 0) {
        // The reloaded rows are laid out before the scroll, which needs their positions, and
        // showTopRowWhole then measures the result.
        table.layoutIfNeeded();
        table.scrollToRowAtIndexPath({0, static_cast<int>(*marked)}, ui::TableViewScrollPosition::bottom, false);
        showTopRowWhole(table);
    }
}

void PXMEconomicCalendarVC::showTopRowWhole(ui::TableView& table) {
    // With the marked row at the bottom the top row may be cut, its time and
    // title out of sight under the day header: the list moves on to the next
    // row, which moves the marked row up and keeps it in view.
    const double top = table.contentOffset().y + table.adjustedContentInset().top;
    for (const ui::IndexPath& row : table.indexPathsForVisibleRows()) {
        const ui::Rect frame = table.rectForRowAtIndexPath(row);
        // Passes over rows that start at or below the visible top, within the tolerance, and rows
        // that end above it. With the top at 211, a row from 150 to 258 is cut, while one starting
        // at 210.6 counts as whole.
        if (frame.minY() >= top - kCalendarPageCutTolerance || frame.maxY() <= top) continue;
        // The offset that puts the cut row's end at the visible top: with an inset of 11 and a row
        // ending at 258 it is 247, and 247 + 11 is 258 again, where the next row starts.
        const double next = frame.maxY() - table.adjustedContentInset().top;
        // Near the end of the list the offset may lie beyond the furthest one allowed; the row
        // then stays cut.
        if (next <= table.maximumContentOffset().y) table.setContentOffset({table.contentOffset().x, next}, false);
        return;
    }
}

int PXMEconomicCalendarVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

// The count and the cells both come from events_, not from the base's records, so the two must not
// be mixed.
int PXMEconomicCalendarVC::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(events_.size()); }

std::shared_ptr<ui::TableViewCell> PXMEconomicCalendarVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMEconomicCalendarListCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMEconomicCalendarListCL>()));
    // A row outside events_ leaves the cell without a new model instead of reading past the end.
    if (indexPath.row >= 0 && indexPath.row < static_cast<int>(events_.size())) cell->setModel(events_[indexPath.row]);
    return cell;
}

void PXMEconomicCalendarVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    // Checked before the sign-in test, so a tap on a row that no longer exists does nothing at
    // all.
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(events_.size())) return;
    if (!PXMUserManager::sharedManager().isLogin()) {
        PXMRouter::openURLString(kCalendarPageLoginLink);
        return;
    }
    // Hands on the event held by the row and not a fresh copy, since p_reloadRowOfEvent recognises
    // events by address.
    PXMCalendarDetailHandler::pushDetailOfEvent(events_[indexPath.row]);
}
