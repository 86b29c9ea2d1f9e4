#include "Business/Community/Calendar/VC/PXMEconomicCalendarVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Community/Calendar/Network/PXMEconomicCalendarNetwork.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarDayRange.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarAddWarningSTVW.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarListCL.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/DateFormatter.h"
#include "Util/Router/PXMCalendarDetailHandler.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"

namespace {

constexpr double kCalendarPageBarTop = 15;
constexpr double kCalendarPageBarHeight = 50;
constexpr double kCalendarPageDayHeight = 50;
constexpr double kCalendarPageSide = 20;
constexpr double kCalendarPageRowEstimate = 108;
constexpr double kCalendarPageTopInset = 11;
constexpr const char* kCalendarPageLoginLink = "vexlin://qzr/app/login";

int64_t calendarPageNowMs() { return core::RunLoop::main().clock().wallMs(); }

std::string calendarPageDateText(int64_t momentMs, const char* format) {
    return DateFormatter(format).stringFromDate(Date(std::chrono::milliseconds(momentMs)));
}

}  // namespace

std::optional<size_t> PXMEconomicCalendarVC::markCurrentTime(const std::vector<Event>& rows, int64_t nowMs) {
    for (const auto& row : rows) row->u_showTimeSeperate = false;
    for (size_t index = 0; index + 1 < rows.size(); ++index) {
        const auto time = rows[index]->u_eventTime();
        const auto next = rows[index + 1]->u_eventTime();
        if (time && next && time->time_since_epoch().count() < nowMs && next->time_since_epoch().count() > nowMs) {
            rows[index]->u_showTimeSeperate = true;
            return index;
        }
    }
    return std::nullopt;
}

void PXMEconomicCalendarVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    selectDateMs_ = calendarPageNowMs();
    isToday_ = true;
    p_setupHeader();
    p_setupTableView();
    updateDayTexts();
    startPullDownRefresh(*tableView());
    remindObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMEconomicCalendarAddWarningSTVW::kUpdateNotification, nullptr,
        core::weakCallback(this, [](PXMEconomicCalendarVC& self, const core::Notification& notification) {
            self.p_reloadRowOfEvent(notification.sender);
        }));
}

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
    pxm_createMasonries(*header_, [&root](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(root);
        make.height().equalTo(kCalendarPageBarTop + kCalendarPageBarHeight + kCalendarPageDayHeight);
    });
    ui::View& header = *header_;
    titleLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(16, ui::FontWeight::bold),
                                                  theme.titleColor, ui::TextAlignment::left);
    pxm_addChildView(header, titleLabel_);
    pxm_createMasonries(*titleLabel_, [&header](ui::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kCalendarPageSide);
        make.centerY().equalTo(ui::topAnchor(header)).offset(kCalendarPageBarTop + kCalendarPageBarHeight / 2);
    });
    dayLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(14, ui::FontWeight::medium),
                                                theme.titleColor, ui::TextAlignment::left);
    pxm_addChildView(header, dayLabel_);
    pxm_createMasonries(*dayLabel_, [&header](ui::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kCalendarPageSide);
        make.centerY().equalTo(ui::bottomAnchor(header)).offset(-kCalendarPageDayHeight / 2);
    });
}

void PXMEconomicCalendarVC::p_setupTableView() {
    ui::View& root = *view();
    ui::TableView& table = *tableView();
    registeReuseCellsWithClasses<PXMEconomicCalendarListCL>(table);
    table.setEstimatedRowHeight(kCalendarPageRowEstimate);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setContentInset({kCalendarPageTopInset, 0, 0, 0});
    gpt_recreateMasonries(table, [this, &root](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(root);
        make.top().equalTo(ui::bottomAnchor(*header_));
    });
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMEconomicCalendarVC& self) {
        self.pageNo_ = 1;
        self.p_requestFinancialList();
    }));
}

void PXMEconomicCalendarVC::setSelectDate(int64_t momentMs) {
    selectDateMs_ = momentMs;
    isToday_ = PXMEconomicCalendarDayRange::sameDay(momentMs, calendarPageNowMs());
    pageNo_ = 1;
    updateDayTexts();
    p_requestFinancialList();
}

void PXMEconomicCalendarVC::updateDayTexts() {
    titleLabel_->setText(calendarPageDateText(selectDateMs_, "yyyy/MM"));
    std::string day = calendarPageDateText(selectDateMs_, "MM/dd");
    if (isToday_) day += "/" + BundleEx::localized("Calendar_Today");
    dayLabel_->setText(day);
}

void PXMEconomicCalendarVC::p_requestFinancialList() {
    const auto range = PXMEconomicCalendarDayRange::ofMoment(selectDateMs_);
    const uint64_t serial = ++requestSerial_;
    PXMEconomicCalendarNetwork::getFinancialCalendarListWithModelClass(
        PXMResponseResult::modelClass<PXMEconomicCalendarListDTO>(), range.toText(), range.fromText(),
        countryCategoryCode_, levelCategoryCode_, pageNo_, kDayPageSize,
        core::weakCallback(this, [serial](PXMEconomicCalendarVC& self, const PXMResponseResult& result) {
            self.p_didLoad(serial, result);
        }));
}

void PXMEconomicCalendarVC::p_didLoad(uint64_t serial, const PXMResponseResult& result) {
    // A later load (another day, filter or page) is under way: this answer
    // would show rows that are no longer asked for.
    if (serial != requestSerial_) return;
    if (result.isSuccess()) {
        std::vector<Event> loaded;
        for (const auto& record : result.records<PXMEconomicCalendarListDTO>()) {
            loaded.push_back(std::make_shared<PXMEconomicCalendarListDTO>(*record));
        }
        if (pageNo_ == 1) events_.clear();
        events_.insert(events_.end(), loaded.begin(), loaded.end());
    }
    processNetworkResponse(result, nullptr);
    if (isToday_ && result.isSuccess() && !events_.empty()) p_markCurrentTime();
}

void PXMEconomicCalendarVC::p_markCurrentTime() {
    const auto marked = markCurrentTime(events_, calendarPageNowMs());
    ui::TableView& table = *tableView();
    table.reloadData();
    if (marked && *marked > 0) {
        table.layoutIfNeeded();
        table.scrollToRowAtIndexPath({0, static_cast<int>(*marked)}, ui::TableViewScrollPosition::bottom, false);
    }
}

int PXMEconomicCalendarVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMEconomicCalendarVC::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(events_.size()); }

std::shared_ptr<ui::TableViewCell> PXMEconomicCalendarVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMEconomicCalendarListCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMEconomicCalendarListCL>()));
    if (indexPath.row >= 0 && indexPath.row < static_cast<int>(events_.size())) cell->setModel(events_[indexPath.row]);
    return cell;
}

void PXMEconomicCalendarVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(events_.size())) return;
    if (!PXMUserManager::sharedManager().isLogin()) {
        PXMRouter::openURLString(kCalendarPageLoginLink);
        return;
    }
    PXMCalendarDetailHandler::pushDetailOfEvent(events_[indexPath.row]);
}
