/*
 * Turns the manager's categories into tabs_ and serves two tables from it: the rows of the
 * selected tab and the search results. The constructor fills the tabs and finds the start
 * position, the views are then built from both, and the price request goes out last. Table
 * callbacks serve both tables and tell them apart with isSymbolTableView. isOnLive_ is fixed at
 * creation and decides the cell class, the header, the row height and whether socket quotes are
 * received.
 */
#include "Business/Quotation/VW/detail/change/PXMMarketChangeSearchListView.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Business/Quotation/VW/detail/change/PXMQuotationChangeCell.h"
#include "Business/Quotation/VW/detail/change/PXMQuotationChangeSectionHeader.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListSNHD.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListTVCL.h"
#include "Extension/NSString+Lowercase.h"
#include "Extension/UIImage+TintColor.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/TextField.h"
#include "ui/graphics/Image.h"
#include "ui/kit/CategoryIndicatorLineView.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/text/AttributedString.h"

#include <algorithm>

namespace {

constexpr double kFieldMargin = 15;
constexpr double kFieldHeight = 34;
constexpr double kLiveFieldTop = 20;
constexpr double kBarGap = 2;
constexpr double kBarHeight = 40;
constexpr double kFieldCornerRadius = 4;
constexpr double kFieldFontSize = 12;
constexpr const char* kSearchIconTintHex = "3E536C";
const ui::Rect kSearchIconBox{0, 0, 28, 34};
// The box is as high as the field, 34, and 10 + 14 + 10 = 34 centres the icon in it. Across, 10 +
// 14 = 24 leaves 4 of the 28 between icon and text.
const ui::Rect kSearchIconFrame{10, 10, 14, 14};
constexpr double kIndicatorWidth = 24;
constexpr double kIndicatorHeight = 2;

// Gives symbolsOfTab something to return by reference when an index has no tab; being static, it
// outlives the call.
const std::vector<PXMMarketChangeSearchListView::Symbol>& noSymbols() {
    static const std::vector<PXMMarketChangeSearchListView::Symbol> none;
    return none;
}

// A null record and a record without a code both give an empty string, so callers need no check of
// their own.
std::string symbolCodeOf(const PXMMarketChangeSearchListView::Symbol& symbol) {
    return symbol ? symbol->symbolCode.value_or("") : std::string();
}

}  // namespace

std::shared_ptr<PXMMarketChangeSearchListView> PXMMarketChangeSearchListView::initWithSymbolCode(
    const std::string& code, bool isLandspace, uint64_t direction, bool showWatchList, bool isOnLive,
    SelectBlock selectBlock) {
    // The setup calls shared_from_this, which works only once a shared_ptr owns the object. That
    // is why it runs here and not in the constructor.
    auto list = std::make_shared<PXMMarketChangeSearchListView>(Key{}, code, isLandspace, direction, showWatchList,
                                                                isOnLive, std::move(selectBlock));
    if (isOnLive) PXMMarketSocket::sharedInstance().addDelegate(list);
    list->setupViews();
    // Comes after setupViews because the answer reloads symbolTableView_, which has to exist by
    // then.
    list->syncLatestPrice();
    return list;
}

PXMMarketChangeSearchListView::PXMMarketChangeSearchListView(Key, const std::string& code, bool isLandspace,
                                                             uint64_t direction, bool showWatchList, bool isOnLive,
                                                             SelectBlock selectBlock)
    : block(std::move(selectBlock)),
      code_(code),
      isLandspace_(isLandspace),
      direction_(direction),
      showWatchList_(showWatchList),
      isOnLive_(isOnLive) {
    const auto& manager = PXMMarketManager::sharedInstance();
    if (manager.watchList()) watchList_ = *manager.watchList();
    if (manager.categorySymbolList()) categories_ = *manager.categorySymbolList();
    // Pushed even when the watchlist is empty: findSymbol, search and the titles of the bar all
    // count on the first category being tab 1 whenever the watchlist is shown.
    if (showWatchList_) tabs_.push_back(watchList_);
    for (const auto& category : categories_) {
        // A row shares ownership of its whole category while pointing at one element of
        // symbolList. Holding a row therefore keeps the category alive, but symbolList must not
        // move or drop its elements as long as rows exist.
        std::vector<Symbol> rows;
        rows.reserve(category->symbolList.size());
        // Each row aliases the manager's record: a merged price shows everywhere.
        for (auto& symbol : category->symbolList) rows.emplace_back(category, &symbol);
        tabs_.push_back(std::move(rows));
    }
    findSymbol(code_);
}

PXMMarketChangeSearchListView::~PXMMarketChangeSearchListView() {
    // Mirrors the registration in initWithSymbolCode, which is made for the live variant only.
    if (isOnLive_) PXMMarketSocket::sharedInstance().removeDelegate(this);
}

const std::vector<PXMMarketChangeSearchListView::Symbol>& PXMMarketChangeSearchListView::symbolsOfTab(
    int64_t index) const {
    // Also covers a list without any tabs, where selectCategoryIndex_ is 0 and tabs_ is empty.
    if (index < 0 || index >= static_cast<int64_t>(tabs_.size())) return noSymbols();
    return tabs_[static_cast<std::size_t>(index)];
}

// The watchlist tab is passed over, so a code found only there counts as not found. In that case
// both indexes keep what they held before, which is 0 and 0 at creation. A code at row 4 of tab 1
// and at row 0 of tab 3 ends as tab 3, row 0.
void PXMMarketChangeSearchListView::findSymbol(const std::string& code) {
    const std::size_t firstCategoryTab = showWatchList_ ? 1 : 0;
    for (std::size_t tab = firstCategoryTab; tab < tabs_.size(); ++tab) {
        const auto& rows = tabs_[tab];
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const Symbol& s) { return s->symbolCode == code; });
        if (found == rows.end()) continue;
        // A symbol listed in several categories ends in the last of them.
        selectCategoryIndex_ = static_cast<int64_t>(tab);
        selectSymbolIndex_ = found - rows.begin();
    }
}

// The order is needed: the bar is anchored to the search field, and the tables to the bar.
void PXMMarketChangeSearchListView::setupViews() {
    setupSearchField();
    setupCategoryBar();
    setupTables();
}

void PXMMarketChangeSearchListView::setupSearchField() {
    const auto& theme = PXMThemeManager::sharedManager();
    searchField_ = std::make_shared<ui::TextField>();
    searchField_->setBorderStyle(ui::TextField::BorderStyle::roundedRect);
    setCorner(*searchField_, kFieldCornerRadius);
    searchField_->setFont(ui::Font::system(kFieldFontSize));
    searchField_->setTextColor(theme.titleColor);
    searchField_->setAttributedPlaceholder(
        ui::AttributedString(BundleEx::localized("Market_Search_PlaceHolder"),
                             ui::TextAttributes{.font = ui::Font::system(kFieldFontSize),
                                                .foregroundColor = theme.subtitleColor}));
    searchField_->setReturnKeyType(ui::ReturnKeyType::search);
    auto iconBox = std::make_shared<ui::View>(kSearchIconBox);
    auto icon = std::make_shared<ui::ImageView>(
        zt_imageTintedWithColor(ui::Image::named("icon_search_1"), ui::Color::fromHex(kSearchIconTintHex)));
    icon->setFrame(kSearchIconFrame);
    iconBox->addSubview(icon);
    searchField_->setLeftView(iconBox);
    searchField_->setLeftViewMode(ui::TextField::ViewMode::always);
    searchField_->setDelegate(std::static_pointer_cast<PXMMarketChangeSearchListView>(shared_from_this()));
    // This view owns the field and the field holds the callback, so a strong reference back to the
    // view would keep both alive for good.
    searchField_->addTarget(core::weakCallback(this, [](PXMMarketChangeSearchListView& self, ui::Control& field) {
                                self.fieldValueChanged(static_cast<ui::TextField&>(field));
                            }),
                            ui::ControlEvents::editingChanged);
    addSubview(searchField_);
    ui::ConstraintMaker::makeConstraints(*searchField_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(isLandspace_ ? PXMSystemProfile::safeAreaTopAdapter(kFieldMargin)
                                                       : kFieldMargin);
        make.right().equalTo(*this).offset(-kFieldMargin);
        // The ordinary list starts at its own top edge, since the sheet around it already leaves a
        // gap under its title.
        make.top().equalTo(*this).offset(isOnLive_ ? kLiveFieldTop : 0);
        make.height().equalTo(kFieldHeight);
    });
}

void PXMMarketChangeSearchListView::setupCategoryBar() {
    const auto& theme = PXMThemeManager::sharedManager();
    categoryTitleView_ = std::make_shared<ui::CategoryTitleView>();
    categoryTitleView_->setBackgroundColor(theme.backgroundColor);
    std::vector<std::string> titles;
    // Titles follow the order of tabs_, because the index the bar reports is used unchanged as an
    // index into tabs_.
    if (showWatchList_) titles.push_back(BundleEx::localized("Market_WatchList"));
    for (const auto& category : categories_) titles.push_back(category->categoryName.value_or(""));
    categoryTitleView_->setTitles(std::move(titles));
    categoryTitleView_->setTitleColor(theme.lightTitleColor);
    categoryTitleView_->setTitleSelectedColor(theme.mainColor);
    categoryTitleView_->setTitleFont(ui::Font::system(16, ui::FontWeight::medium));
    categoryTitleView_->setTitleSelectedFont(ui::Font::system(16, ui::FontWeight::medium));
    categoryTitleView_->setTitleLabelZoomEnabled(false);
    auto indicator = std::make_shared<ui::CategoryIndicatorLineView>();
    indicator->setIndicatorColor(theme.mainColor);
    indicator->setIndicatorWidth(kIndicatorWidth);
    indicator->setIndicatorHeight(kIndicatorHeight);
    categoryTitleView_->setIndicators({indicator});
    categoryTitleView_->setDelegate(std::static_pointer_cast<PXMMarketChangeSearchListView>(shared_from_this()));
    // The constructor has already run findSymbol, so the bar opens on the tab of the current
    // symbol. It is set before reloadData so that the first build of the bar uses it.
    categoryTitleView_->setDefaultSelectedIndex(static_cast<int>(selectCategoryIndex_));
    addSubview(categoryTitleView_);
    ui::ConstraintMaker::makeConstraints(*categoryTitleView_, [&](ui::ConstraintMaker& make) {
        // Takes back the field's left margin: in portrait 15 - 15 = 0, the list's own edge. In
        // landscape the bar starts 15 before the field, wherever safeAreaTopAdapter has put that.
        make.left().equalTo(ui::leftAnchor(*searchField_)).offset(-kFieldMargin);
        make.right().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*searchField_)).offset(kBarGap);
        make.height().equalTo(kBarHeight);
    });
    if (!isOnLive_) {
        auto separator = std::make_shared<ui::View>();
        separator->setBackgroundColor(theme.separatorColor);
        categoryTitleView_->addSubview(separator);
        ui::ConstraintMaker::makeConstraints(*separator, [&](ui::ConstraintMaker& make) {
            make.left().right().bottom().equalTo(*categoryTitleView_);
            make.height().equalTo(theme.separatorHeight);
        });
    }
    categoryTitleView_->reloadData();
}

double PXMMarketChangeSearchListView::rowHeight() const {
    return isOnLive_ ? PXMSymbolListTVCL::tableViewRowHeight() : PXMQuotationChangeCell::tableViewRowHeight();
}

void PXMMarketChangeSearchListView::setupTables() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto self = std::static_pointer_cast<PXMMarketChangeSearchListView>(shared_from_this());
    // Both tables are set up alike, with the same cells, row height, data source and delegate;
    // what differs is decided later in the callbacks. The classes registered here must be the ones
    // that cellForRowAtIndexPath and viewForHeaderInSection ask for under the same isOnLive_.
    const auto makeTable = [&] {
        auto table = std::make_shared<ui::TableView>(ui::TableViewStyle::grouped);
        table->setBackgroundColor(theme.backgroundColor);
        table->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
        table->setRowHeight(rowHeight());
        table->setDataSource(self);
        table->setDelegate(self);
        if (isOnLive_) {
            registeAllReuseItemsWithClasses<PXMSymbolListTVCL, PXMSymbolListSNHD>(*table);
        } else {
            registeAllReuseItemsWithClasses<PXMQuotationChangeCell, PXMQuotationChangeSectionHeader>(*table);
        }
        addSubview(table);
        return table;
    };
    symbolTableView_ = makeTable();
    // Added after the symbol table so that it lies above it.
    resultTableView_ = makeTable();
    resultTableView_->setHidden(true);
    ui::ConstraintMaker::makeConstraints(*symbolTableView_, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*categoryTitleView_));
    });
    // While shown, the results cover the tabs and the symbols.
    ui::ConstraintMaker::makeConstraints(*resultTableView_, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*symbolTableView_);
        make.top().equalTo(ui::topAnchor(*categoryTitleView_));
    });
}

void PXMMarketChangeSearchListView::syncLatestPrice() {
    std::string codes;
    // Two symbols give "EURUSD,XAUUSD"; no comma is written while codes is still empty, so none
    // leads the string. The watchlist is not added, and a symbol listed in two categories is named
    // twice.
    for (const auto& category : categories_) {
        for (const auto& symbol : category->symbolList) {
            if (!codes.empty()) codes += ",";
            codes += symbol.symbolCode.value_or("");
        }
    }
    PXMMarketNetwork::getSymbolsPriceWithSymbolsString(
        codes, PXMResponseResult::modelClass<PXMSymbolDTO>(),
        core::weakCallback(this, [](PXMMarketChangeSearchListView& self, const PXMResponseResult& result) {
            self.pricesArrived(result);
        }));
}

void PXMMarketChangeSearchListView::pricesArrived(const PXMResponseResult& result) {
    // On failure the rows keep the prices they had, and nothing is requested again from here.
    if (!result.isSuccess()) {
        showHUDMessage(result.responseMessage().value_or(""));
        return;
    }
    const auto prices = result.records<PXMSymbolDTO>();
    // Goes through the records and looks each one up in the answer, not the other way round, so a
    // symbol listed in two categories gets the price in both of its records. A record the answer
    // does not mention keeps its values.
    for (const auto& category : categories_) {
        for (auto& symbol : category->symbolList) {
            const auto price = std::find_if(prices.begin(), prices.end(),
                                            [&](const auto& each) { return each->symbolCode == symbol.symbolCode; });
            if (price == prices.end()) continue;
            symbol.priceScale = (*price)->priceScale;
            symbol.syncAsk((*price)->ask, (*price)->bid, (*price)->tradeOpen);
            symbol.yc = (*price)->yc;
        }
    }
    symbolTableView_->reloadData();
}

void PXMMarketChangeSearchListView::show(const std::string& code) {
    code_ = code;
    findSymbol(code_);
    // Moves the bar; the reload after it brings the table to the same tab without relying on the
    // bar to report a selection made from code.
    categoryTitleView_->selectItemAtIndex(static_cast<int>(selectCategoryIndex_));
    symbolTableView_->reloadData();
    const auto& rows = symbolsOfTab(selectCategoryIndex_);
    // With an empty tab the index can be 0 while there are 0 rows, and there is then nothing to
    // scroll to.
    if (selectSymbolIndex_ >= 0 && selectSymbolIndex_ < static_cast<int64_t>(rows.size())) {
        // Lays the reloaded table out first, so that the scroll works with its current size and
        // rows.
        layoutIfNeeded();
        symbolTableView_->scrollToRowAtIndexPath(ui::IndexPath::indexPathForRow(static_cast<int>(selectSymbolIndex_), 0),
                                                 ui::TableViewScrollPosition::middle, false);
    }
    // The results are emptied and hidden by hand below, so clearing the text need not raise an
    // editing event.
    searchField_->setText("");
    results_.clear();
    resultTableView_->reloadData();
    resultTableView_->setHidden(true);
    layoutIfNeeded();
}

void PXMMarketChangeSearchListView::fieldValueChanged(ui::TextField& field) { search(field.text(), true); }

bool PXMMarketChangeSearchListView::shouldReturn(ui::TextField& textField) {
    search(textField.text(), false);
    return true;
}

void PXMMarketChangeSearchListView::search(const std::string& text, bool ignoringCase) {
    // Without this return an empty text would match every code, since find gives 0 for an empty
    // string. results_ keeps the last matches, out of sight, until the next search or show.
    if (text.empty()) {
        resultTableView_->setHidden(true);
        return;
    }
    resultTableView_->setHidden(false);
    // While typing, "eur" is compared with "eurusd" and matches at position 0. The Search key
    // compares the same "eur" with "EURUSD" as it stands and finds nothing.
    const std::string wanted = ignoringCase ? lowercaseString(text) : text;
    results_.clear();
    // Skips the watchlist as findSymbol does, so its symbols do not add further rows to the
    // results. A symbol listed in two categories still appears twice.
    const std::size_t firstCategoryTab = showWatchList_ ? 1 : 0;
    for (std::size_t tab = firstCategoryTab; tab < tabs_.size(); ++tab) {
        for (const auto& symbol : tabs_[tab]) {
            const std::string code = ignoringCase ? lowercaseString(symbolCodeOf(symbol)) : symbolCodeOf(symbol);
            // A plain substring: nothing in the text is read as a pattern.
            if (code.find(wanted) != std::string::npos) results_.push_back(symbol);
        }
    }
    resultTableView_->reloadData();
}

void PXMMarketChangeSearchListView::categoryViewDidSelectItemAtIndex(ui::CategoryTitleView&, int index) {
    // Only the tab changes here; selectSymbolIndex_ stays as findSymbol last left it, so the two
    // need not describe one symbol after a tap on the bar.
    selectCategoryIndex_ = index;
    symbolTableView_->reloadData();
}

int PXMMarketChangeSearchListView::numberOfRowsInSection(ui::TableView& tableView, int) {
    return static_cast<int>(isSymbolTableView(tableView) ? symbolsOfTab(selectCategoryIndex_).size() : results_.size());
}

std::shared_ptr<ui::TableViewCell> PXMMarketChangeSearchListView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
    const auto& rows = isSymbolTableView(tableView) ? symbolsOfTab(selectCategoryIndex_) : results_;
    // at throws when the table asks for a row the list no longer has. Code that changes results_
    // or the selected tab must therefore reload the table concerned before it asks for rows again.
    const Symbol& record = rows.at(static_cast<std::size_t>(indexPath.row));
    if (isOnLive_) {
        // The unchecked cast holds because setupTables registered this class for the live variant,
        // and isOnLive_ does not change after creation.
        auto cell = std::static_pointer_cast<PXMSymbolListTVCL>(
            tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMSymbolListTVCL>()));
        cell->setSymbolModel(record);
        // A tap anywhere on the row chooses it, never an order from a price.
        cell->askLabel()->setUserInteractionEnabled(false);
        cell->bidLabel()->setUserInteractionEnabled(false);
        return cell;
    }
    auto cell = std::static_pointer_cast<PXMQuotationChangeCell>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMQuotationChangeCell>()));
    cell->setModel(record);
    // Set for every cell, marked or not, because a reused cell may still carry the mark of another
    // row. code_ changes in show and not on a tap, so the mark moves when the owner calls show
    // with the new code.
    cell->setSelectFlag(symbolCodeOf(record) == code_);
    return cell;
}

std::optional<double> PXMMarketChangeSearchListView::heightForHeaderInSection(ui::TableView& tableView, int) {
    // The results have no column header: an explicit 0 here and an empty view below let them start
    // at the top of the table.
    if (!isSymbolTableView(tableView)) return 0.0;
    return isOnLive_ ? PXMSymbolListSNHD::kHeaderHeight : PXMQuotationChangeSectionHeader::tableViewHeaderFooterViewHeight();
}

std::shared_ptr<ui::View> PXMMarketChangeSearchListView::viewForHeaderInSection(ui::TableView& tableView, int) {
    if (!isSymbolTableView(tableView)) return std::make_shared<ui::View>();
    return tableView.dequeueReusableHeaderFooterViewWithIdentifier(
        isOnLive_ ? PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMSymbolListSNHD>()
                  : PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMQuotationChangeSectionHeader>());
}

void PXMMarketChangeSearchListView::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    const auto& rows = isSymbolTableView(tableView) ? symbolsOfTab(selectCategoryIndex_) : results_;
    // Ignores a tap whose row is no longer in the list, for instance after the results have
    // shrunk.
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(rows.size())) return;
    // Copies: the owner's block may rebuild or release this list.
    const Symbol record = rows[static_cast<std::size_t>(indexPath.row)];
    const auto hidden = hiddenBlock;
    if (block) block(record);
    if (hidden) hidden();
}

void PXMMarketChangeSearchListView::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!isOnLive_) return;
    const std::vector<Symbol> rows = symbolsOfTab(selectCategoryIndex_);
    const Symbol record = PXMMarketUtil::syncLatestQuotation(quote, rows);
    if (!record) return;
    // Written before the redraw, because the cell is filled again from the record.
    record->t = quote.t;
    redrawLiveRow(*symbolTableView_, rows, record);
    const Symbol result = PXMMarketUtil::syncLatestQuotation(quote, results_);
    if (!result) return;
    result->t = quote.t;
    // The row is looked up anew in results_, as one symbol can stand at row 8 of its tab and at
    // row 0 of the results.
    redrawLiveRow(*resultTableView_, results_, result);
}

void PXMMarketChangeSearchListView::redrawLiveRow(ui::TableView& table, const std::vector<Symbol>& rows,
                                                  const Symbol& record) {
    // Compares pointers, not codes, so the record must come from this same list. Its position is
    // the table row: the fourth element is row 3 of section 0.
    const auto found = std::find(rows.begin(), rows.end(), record);
    if (found == rows.end()) return;
    const auto cell = std::dynamic_pointer_cast<PXMSymbolListTVCL>(
        table.cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(static_cast<int>(found - rows.begin()), 0)));
    // A row without a cell on screen gives null and needs no redraw: cellForRowAtIndexPath fills
    // it from the updated record when it scrolls into view.
    if (cell) cell->setSymbolModel(record);
}
