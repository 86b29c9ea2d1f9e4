/*
 * Loads a bank list through the Source callbacks, keeps it in banks_, and shows it in one table
 * through three lists of pointers into banks_: the full list, the recent picks and the search
 * results. rowsOfSection picks the list that fits the search state, and the row count, the cells
 * and the selection go through it, so they agree on what a row index means. Search input refills
 * the result list and reloads the same table. Since the lists hold addresses of elements in
 * banks_, they have to be rebuilt whenever banks_ is filled again.
 */
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutBankPickerVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/ClassName.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/SearchController.h"
#include "ui/controls/Label.h"
#include "ui/controls/SearchBar.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/table/TableViewHeaderFooterView.h"
#include "ui/text/AttributedString.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace {

constexpr double kBankPickerFontSize = 13;
constexpr double kBankPickerHeaderAlpha = 0.08;
constexpr int kBankPickerRecentSection = 0;
constexpr const char* kBankPickerHeaderId = "PXMCashOutBankPickerHeader";

// Empty pieces between commas are kept: "7,,9" gives "7", "" and "9", while an empty text gives no
// pieces. The caller has to cope with empty ids itself.
std::vector<std::string> bankPickerSplitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::stringstream stream(text);
    std::string id;
    while (std::getline(stream, id, ',')) ids.push_back(id);
    return ids;
}

}  // namespace

PXMCashOutBankPickerVC::PXMCashOutBankPickerVC(Source source) : source_(std::move(source)) {
    setHidesBottomBarWhenPushed(true);
}

// The controller is null until viewDidLoad has built it, so a question asked earlier counts as not
// searching. Only the active state matters, not the text: a search that is open with nothing typed
// still counts, and lists no rows.
bool PXMCashOutBankPickerVC::isSearching() const { return searchController_ && searchController_->isActive(); }

void PXMCashOutBankPickerVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("WithDraw_Audit_BankSelect_AlertTitle"));
    onInitSearchController();
    p_getBankList();
}

void PXMCashOutBankPickerVC::viewWillDisappear(bool animated) {
    PXMBaseTBVC::viewWillDisappear(animated);
    // A popped screen must not leave its search (and keyboard) in front.
    searchController_->setActive(false);
}

void PXMCashOutBankPickerVC::onInitSearchController() {
    searchController_ = ui::SearchController::create();
    const auto self = core::weakSelf(this).lock();
    searchController_->setSearchResultsUpdater(self);
    const auto& bar = searchController_->searchBar();
    bar->setDelegate(self);
    bar->setReturnKeyType(ui::ReturnKeyType::done);
    bar->setCancelButtonTitle(BundleEx::localized("Btn_Cancel"));
    bar->setFrame({0, 0, view()->bounds().width(), ui::SearchBar::kHeight});
    ui::TableView& table = *tableView();
    // The bar is the table's header view, and showNoResults reads its lower edge from there to
    // size the area beneath it.
    table.setTableHeaderView(bar);
    table.setRowHeight(kRowHeight);
    // typeid on *this gives the dynamic type, so a derived picker registers its cells under its
    // own class name. cellForRowAtIndexPath builds the same string, and the two must stay equal
    // for a cell to be found.
    table.registerCell(core::className(typeid(*this)), [](const std::string& identifier) {
        return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::value1, identifier);
    });
    table.registerHeaderFooterView(kBankPickerHeaderId, [](const std::string& identifier) {
        return std::make_shared<ui::TableViewHeaderFooterView>(identifier);
    });
}

void PXMCashOutBankPickerVC::p_getBankList() {
    showPageLoadingView(*view());
    source_.request(core::weakCallback(this, [](PXMCashOutBankPickerVC& self, const PXMResponseResult& result) {
        self.loaded(result);
    }));
}

// Takes the loading view down before anything else, for failures as well, so that neither the
// message nor the rows share the screen with it. A failure without a message shows an empty text
// and leaves the lists as they were. didLoadBlock runs in both cases.
void PXMCashOutBankPickerVC::loaded(const PXMResponseResult& result) {
    dismissPageLoadView(*view());
    if (!result.isSuccess()) {
        showHUDMessage(*view(), result.responseMessage().value_or(""));
    } else {
        showBanks(result);
    }
    if (didLoadBlock) didLoadBlock();
}

// Works in two passes: banks_ is filled completely, and only then are pointers into it taken.
// Taking them while it grows would be wrong, because a push_back that reallocates moves the
// elements and leaves earlier pointers dangling.
void PXMCashOutBankPickerVC::showBanks(const PXMResponseResult& result) {
    banks_.clear();
    std::set<std::string> seen;
    // Null when the response holds anything but a list of records; the table is then simply empty.
    if (const auto* records = std::get_if<std::vector<Record>>(&result.responseData())) {
        banks_.reserve(records->size());
        for (const Record& record : *records) {
            if (!record) continue;
            std::string bankId = source_.bankIdOf(*record).value_or("");
            // insert reports false for an id already seen, so ids 5, 8, 5 list the first two
            // records only. A record without an id skips this test, and several of them can be
            // listed side by side.
            if (!bankId.empty() && !seen.insert(bankId).second) continue;
            std::string name = source_.nameOf(*record).value_or("");
            // Folded once per bank, so that a search compares prepared text instead of folding
            // each name again. It has to happen before name is moved away in the next statement.
            auto folded = PXMBankPickerSearch::fold(name);
            banks_.push_back({std::move(bankId), std::move(name), std::move(folded), record});
        }
    }
    allRows_.clear();
    for (const Bank& bank : banks_) allRows_.push_back(&bank);
    filterLocalCacheBank();
    tableView()->reloadData();
}

// Turns the stored ids into listed banks, in stored order, which is newest first. An id the list
// no longer holds uses up no place: "4,9,2,6" with 9 gone gives 4, 2 and 6. With nothing stored
// the list stays empty, and the recent section is hidden.
void PXMCashOutBankPickerVC::filterLocalCacheBank() {
    cacheSelectArray_.clear();
    const auto stored = source_.recentIds();
    if (!stored) return;
    for (const std::string& id : bankPickerSplitIds(*stored)) {
        if (static_cast<int>(cacheSelectArray_.size()) >= kMaxRecentBanks) break;
        // An empty id must match nothing. Banks without an id have an empty bankId too, and the
        // first of them would otherwise turn up as a recent pick.
        const auto found = std::find_if(banks_.begin(), banks_.end(),
                                        [&id](const Bank& bank) { return !id.empty() && bank.bankId == id; });
        if (found != banks_.end()) cacheSelectArray_.push_back(&*found);
    }
}

void PXMCashOutBankPickerVC::updateSearchResultsForSearchController(ui::SearchController& searchController) {
    searchText_ = searchController.searchBar()->text();
    if (searchText_.empty()) {
        resultArray_.clear();
    } else {
        filterWithSearch(searchText_);
    }
    tableView()->reloadData();
    // All three conditions count: the results are also empty when the search is closed or nothing
    // has been typed, and neither of those is a search that found nothing.
    showNoResults(resultArray_.empty() && isSearching() && !searchText_.empty());
}

void PXMCashOutBankPickerVC::showNoResults(bool shown) {
    ui::TableView& table = *tableView();
    if (!shown) {
        if (noResultsView_) dismissPageLoadView(*noResultsView_);
        // The footer is removed only if it is the one set below; a footer set by other code would
        // stay.
        if (table.tableFooterView() == noResultsView_) table.setTableFooterView(nullptr);
        return;
    }
    // With no rows the footer starts right under the search bar, and fills
    // what is left of the table.
    const auto& header = table.tableHeaderView();
    const double below = header ? header->frame().maxY() : 0;
    if (!noResultsView_) noResultsView_ = std::make_shared<ui::View>();
    noResultsView_->setBackgroundColor(table.backgroundColor());
    // A table 600 high whose header ends at 56 gets a footer of 544. A header that reaches past
    // the table gives 0, not a negative height.
    noResultsView_->setFrame({0, 0, table.bounds().width(), std::max(0.0, table.bounds().height() - below)});
    table.setTableFooterView(noResultsView_);
    auto empty = PXMPageLoadConfig::emptyConfig([] {});
    // The action handed to the empty state does nothing, so the button title is cleared along with
    // it.
    empty->buttonTitle = std::nullopt;
    showPageLoad(*noResultsView_, empty);
}

// Splits the text into terms once, then tests each bank's folded name against them. Hits keep the
// order of the list, without ranking. Nameless banks are ruled out explicitly, whatever the terms
// are.
void PXMCashOutBankPickerVC::filterWithSearch(const std::string& text) {
    const auto terms = PXMBankPickerSearch::terms(text);
    resultArray_.clear();
    for (const Bank& bank : banks_) {
        if (!bank.name.empty() && PXMBankPickerSearch::matches(bank.folded, terms)) resultArray_.push_back(&bank);
    }
}

void PXMCashOutBankPickerVC::searchBarCancelButtonClicked(ui::SearchBar&) {
    // Deactivated before the reload, because isSearching decides which list the table reads; the
    // other way round it would draw the result rows again.
    searchController_->setActive(false);
    tableView()->reloadData();
    showNoResults(false);
}

bool PXMCashOutBankPickerVC::showsRecentSection() const { return !isSearching() && !cacheSelectArray_.empty(); }

// The section number depends on the layout: with recent picks on show 0 is the recent list and 1
// the full one, without them 0 is the full list. The answer is a reference to a member, so a
// caller sees later changes to that list.
const std::vector<const PXMCashOutBankPickerVC::Bank*>& PXMCashOutBankPickerVC::rowsOfSection(int section) const {
    if (isSearching()) return resultArray_;
    if (showsRecentSection() && section == kBankPickerRecentSection) return cacheSelectArray_;
    return allRows_;
}

int PXMCashOutBankPickerVC::numberOfSectionsInTableView(ui::TableView&) { return showsRecentSection() ? 2 : 1; }

int PXMCashOutBankPickerVC::numberOfRowsInSection(ui::TableView&, int section) {
    return static_cast<int>(rowsOfSection(section).size());
}

ui::AttributedString PXMCashOutBankPickerVC::rowTitle(const Bank& bank) const {
    const auto& theme = PXMThemeManager::sharedManager();
    if (!isSearching() || searchText_.empty()) {
        return ui::AttributedString(bank.name, {.font = ui::Font::system(kBankPickerFontSize),
                                                .foregroundColor = theme.subtitleColor});
    }
    ui::AttributedString title(bank.name, {.font = ui::Font::system(kBankPickerFontSize, ui::FontWeight::medium),
                                           .foregroundColor = theme.subtitleColor});
    // The match is looked up in the folded name but coloured in the name as shown, so the range
    // has to be in positions of the latter. Without a range the title stays in one colour.
    if (const auto range = PXMBankPickerSearch::highlightRange(bank.folded, searchText_)) {
        title.addAttributes({.foregroundColor = theme.mainColor}, *range);
    }
    return title;
}

std::shared_ptr<ui::TableViewCell> PXMCashOutBankPickerVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(core::className(typeid(*this)));
    const auto& theme = PXMThemeManager::sharedManager();
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::blue);
    cell->detailTextLabel()->setFont(ui::Font::system(kBankPickerFontSize));
    cell->detailTextLabel()->setTextColor(theme.titleColor);
    cell->detailTextLabel()->setText("");
    const auto& rows = rowsOfSection(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < rows.size()) cell->textLabel()->setAttributedText(rowTitle(*rows[row]));
    return cell;
}

std::optional<double> PXMCashOutBankPickerVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    return kRowHeight;
}

std::optional<double> PXMCashOutBankPickerVC::heightForHeaderInSection(ui::TableView&, int) {
    return showsRecentSection() ? kHeaderHeight : 0;
}

// Headings exist only in the layout with two sections; in the other one null goes together with
// the height of 0 from heightForHeaderInSection.
std::shared_ptr<ui::View> PXMCashOutBankPickerVC::viewForHeaderInSection(ui::TableView& tableView, int section) {
    if (!showsRecentSection()) return nullptr;
    auto header = tableView.dequeueReusableHeaderFooterViewWithIdentifier(kBankPickerHeaderId);
    header->textLabel()->setText(BundleEx::localized(section == kBankPickerRecentSection
                                                         ? "WithDraw_Auth_Basic_Bank_Commoniy"
                                                         : "WithDraw_Auth_Basic_Bank_Other"));
    return header;
}

// Styles the heading each time it is about to show, so that a reused one takes the theme's current
// title colour. A view of another type is left as it is.
void PXMCashOutBankPickerVC::willDisplayHeaderView(ui::TableView&, ui::View& view, int) {
    auto* header = dynamic_cast<ui::TableViewHeaderFooterView*>(&view);
    if (!header) return;
    const auto shade = ui::Color::black(kBankPickerHeaderAlpha);
    header->setBackgroundColor(shade);
    auto background = std::make_shared<ui::View>();
    background->setBackgroundColor(shade);
    header->setBackgroundView(background);
    header->textLabel()->setFont(ui::Font::system(kBankPickerFontSize));
    header->textLabel()->setTextColor(PXMThemeManager::sharedManager().titleColor);
}

void PXMCashOutBankPickerVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    // Settled before rememberPick runs, since that can fill an empty recent list and thereby
    // change what showsRecentSection answers and how the sections are numbered.
    const bool fromRecent = showsRecentSection() && indexPath.section == kBankPickerRecentSection;
    const auto& rows = rowsOfSection(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= rows.size()) return;
    // Refers to the element in banks_, not to a slot in the pointer list, so it stays valid when
    // rememberPick inserts into cacheSelectArray_.
    const Bank& bank = *rows[row];
    if (!fromRecent) rememberPick(bank);
    didPick(bank.record);
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

// Puts the bank in front and writes the whole list back: recent picks 4, 2, 6 and a pick of 9
// store "9,4,2,6". Ids that were stored but not resolved on loading drop out with this write. A
// bank already among the recent ones keeps its place, and nothing is stored; one without an id
// cannot be remembered.
void PXMCashOutBankPickerVC::rememberPick(const Bank& bank) {
    if (bank.bankId.empty()) return;
    const bool known = std::any_of(cacheSelectArray_.begin(), cacheSelectArray_.end(),
                                   [&bank](const Bank* recent) { return recent->bankId == bank.bankId; });
    if (known) return;
    cacheSelectArray_.insert(cacheSelectArray_.begin(), &bank);
    std::string joined;
    for (const Bank* recent : cacheSelectArray_) joined += (joined.empty() ? "" : ",") + recent->bankId;
    source_.storeRecentIds(joined);
}
