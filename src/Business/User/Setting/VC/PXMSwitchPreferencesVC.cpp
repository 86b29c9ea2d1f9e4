/*
 * Shows a page of on/off switches described by a layout of sections and rows, so that one class
 * can serve several pages. The layout yields both the row items in sections_ and the list of types
 * whose states p_request reads from PXMCommonSwitchManager into results_. Cells join the two by
 * type while drawing. A flip goes to the manager, and its completion reads the states again, so
 * the page follows the store and not the finger.
 */
#include "Business/User/Setting/VC/PXMSwitchPreferencesVC.h"

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Base/PXMItemSwitchTVCL.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Info/BundleEx.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/table/TableView.h"

#include <algorithm>
#include <utility>

// firstType is subtracted from each row's type to get an index, so it must not be greater than any
// type in the sections; the unsigned result would wrap round.
PXMSwitchPreferencesVC::PXMSwitchPreferencesVC(const char* titleKey, uint64_t firstType,
                                               std::vector<SwitchSection> sections)
    : titleKey_(titleKey), firstType_(firstType), layout_(std::move(sections)) {}

void PXMSwitchPreferencesVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    // At this point sections_ is still empty, so the reload this causes draws no rows. The reload
    // at the end of p_setupDataSource draws them with the states read here.
    p_request();
    p_setupViews();
    p_setupDataSource();
    // Reads the states again when the manager announces a load, which is how switches that were
    // unknown at first come to be shown. The handler uses the plain this pointer, so it must not
    // run after the screen is gone.
    loadObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMCommonSwitchManager::kCommonSwitchDidLoadNotification, nullptr,
        [this](const core::Notification&) { p_request(); });
}

void PXMSwitchPreferencesVC::p_request() {
    std::vector<uint64_t> types;
    for (const auto& section : layout_) {
        for (const auto& row : section.rows) types.push_back(row.type);
    }
    // One slot for each number from firstType_ to the highest type. With a first type of 10 and
    // rows 10 and 12 the size is 1 + 12 - 10 = 3, and slot 1 stays false. An empty layout is
    // handled apart, as max_element would return the end iterator, which must not be read.
    std::vector<bool> states(types.empty() ? 0 : 1 + *std::max_element(types.begin(), types.end()) - firstType_);
    const auto read = PXMCommonSwitchManager::switchForTypes(types);
    // Relies on the manager answering in the order of the types asked for, one state for each.
    for (std::size_t at = 0; at < types.size(); ++at) states[types[at] - firstType_] = read[at];
    // Until the server has told the user's switches none is drawn: off would be a state it never gave.
    setResults(PXMCommonSwitchManager::switchesKnown() ? std::optional(std::move(states)) : std::nullopt);
}

void PXMSwitchPreferencesVC::setResults(std::optional<std::vector<bool>> results) {
    results_ = std::move(results);
    // The results are kept even without a table, and a later draw picks them up.
    if (tableView()) tableView()->reloadData();
}

bool PXMSwitchPreferencesVC::enableForType(uint64_t type) const {
    if (!results_ || type < firstType_) return false;
    // Continuing with a first type of 10 and three slots, type 12 reads slot 2, while 13 gives 3
    // and is reported as off. Types below the first are turned away above, before the subtraction
    // can wrap.
    const uint64_t at = type - firstType_;
    return at < results_->size() && (*results_)[at];
}

void PXMSwitchPreferencesVC::p_setupViews() {
    setTitle(BundleEx::localized(titleKey_));
    tableView()->setRowHeight(kRowHeight);
    tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
}

void PXMSwitchPreferencesVC::p_setupDataSource() {
    sections_.clear();
    for (const auto& layout : layout_) {
        Section section{BundleEx::localized(layout.titleKey), {}};
        for (const auto& row : layout.rows) {
            section.datas.push_back(PXMTitleValueRowItem::rowWithCell<PXMItemSwitchTVCL>(
                static_cast<long>(row.type), BundleEx::localized(row.titleKey), ""));
        }
        sections_.push_back(std::move(section));
    }
    tableView()->reloadData();
}

void PXMSwitchPreferencesVC::p_updateSwitchWithType(uint64_t type, bool enable) {
    showHUDLoading(*view());
    // Reading again after the update also covers a refusal: the reload puts the switch back to the
    // stored state.
    PXMCommonSwitchManager::updateSwitchForType(type, enable, core::weakCallback(this, [](PXMSwitchPreferencesVC& self) {
        dismissHUDLoading(*self.view());
        // The store holds the new state only when the server took it.
        self.p_request();
    }));
}

// The pointer belongs to sections_ and is valid only until p_setupDataSource rebuilds it, so use
// it at once and do not keep it.
const PXMTitleValueRowItem* PXMSwitchPreferencesVC::rowAt(const ui::IndexPath& indexPath) const {
    if (indexPath.section < 0 || indexPath.row < 0) return nullptr;
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (section >= sections_.size() || row >= sections_[section].datas.size()) return nullptr;
    return sections_[section].datas[row].get();
}

int PXMSwitchPreferencesVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return static_cast<int>(sections_.size());
}

int PXMSwitchPreferencesVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    if (section < 0 || static_cast<std::size_t>(section) >= sections_.size()) return 0;
    return static_cast<int>(sections_[static_cast<std::size_t>(section)].datas.size());
}

std::shared_ptr<ui::TableViewCell> PXMSwitchPreferencesVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                 const ui::IndexPath& indexPath) {
    const auto* row = rowAt(indexPath);
    if (!row) return PXMBaseTVCL::create<PXMBaseTVCL>(ui::TableViewCellStyle::standard, "");
    auto cell = row->reuseCellInTableView(tableView);
    cell->textLabel()->setText(row->title());
    if (const auto switchCell = std::dynamic_pointer_cast<PXMItemSwitchTVCL>(cell)) {
        const auto type = static_cast<uint64_t>(row->type());
        switchCell->aSwitch()->setOn(enableForType(type));
        // While the states are unknown the switch is hidden, and the handler below ignores a flip
        // as well.
        switchCell->aSwitch()->setHidden(!results_);
        // The handler is set on each draw and carries the type by value, so a reused cell reports
        // the row it shows now. It holds the screen weakly, as the screen's own table holds the
        // cell.
        switchCell->setOnSwitchValueChangeBlock(
            core::weakCallback(this, [type](PXMSwitchPreferencesVC& self, bool on) {
                if (self.results_) self.p_updateSwitchWithType(type, on);
            }));
    }
    return cell;
}

std::optional<std::string> PXMSwitchPreferencesVC::titleForHeaderInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    // A section out of range gives an empty title, which heightForHeaderInSection turns into no
    // header at all.
    if (section < 0 || static_cast<std::size_t>(section) >= sections_.size()) return std::string();
    return sections_[static_cast<std::size_t>(section)].title;
}

std::optional<double> PXMSwitchPreferencesVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                      const ui::IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    return kRowHeight;
}

std::optional<double> PXMSwitchPreferencesVC::heightForHeaderInSection(ui::TableView& tableView, int section) {
    const auto title = titleForHeaderInSection(tableView, section);
    // A section whose title is empty takes up no header space, so its rows follow directly on
    // those above.
    return title && !title->empty() ? kHeaderHeight : 0;
}
