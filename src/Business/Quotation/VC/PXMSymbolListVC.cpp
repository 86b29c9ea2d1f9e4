/*
 * Shows the symbols of one category as a paged list in the style set in the preferences. Cached
 * records are shown first; then a pull-down refresh loads page 1, and scrolling on loads further
 * pages. Page requests pass through paging_, which decides whether an answer is still filed, and a
 * filed page is cached, drawn and followed by a price request. Prices also arrive by socket, which
 * redraws a single row. The table callbacks, the layout and the redraw all read the style from the
 * preferences, so a settings change has to go through p_reload to keep them in step.
 */
#include "Business/Quotation/VC/PXMSymbolListVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Business/Quotation/VC/PXMSymbolListRows.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListSNHD.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListSectionShareHeader.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridCL.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMCacheManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/kit/SkeletonView.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/window/Application.h"

// The share test reads the member, because the parameter has been moved from by then;
// categoryCode_ must therefore be declared before isShare_.
PXMSymbolListVC::PXMSymbolListVC(std::string categoryCode)
    : categoryCode_(std::move(categoryCode)), isShare_(categoryCode_ == kShareCategoryCode) {}

PXMSymbolListVC::~PXMSymbolListVC() {
    // Takes the raw pointer, since shared_from_this() no longer works once the last owner is gone.
    PXMMarketSocket::sharedInstance().removeDelegate(this);
    PXMMetaTraderACTManager::shardManager().removeDelegate(this);
}

// The order matters: the header must exist before p_reload, whose layout hangs the table under it;
// the row classes must be registered before rows are drawn; and the refresh handlers must be in
// place before the first refresh is started, as that refresh is what loads page 1.
void PXMSymbolListVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    setPageNo(1);
    // Records cached under this category fill the list before the first draw, so getListData finds
    // it non-empty and shows no skeleton over them.
    if (auto cached = PXMCacheManager::sharedManager().marketSymbolList().cacheForKey<PXMSymbolDTO>(categoryCode_)) {
        for (PXMSymbolDTO& record : *cached) symbolList_.push_back(std::make_shared<PXMSymbolDTO>(std::move(record)));
    }
    setupHeader();
    PXMSymbolListRows::registerRows(*tableView());
    tableView()->setTableFooterView(std::make_shared<ui::View>());
    installRefreshHandlers();
    p_reload();
    startPullDownRefresh(*tableView());
    joinDelegatesAndObservers();
}

void PXMSymbolListVC::setupHeader() {
    const double width = zt_shorterSide();
    if (isShare_) {
        auto header = PXMBaseTableViewHFVW::create<PXMSymbolListSectionShareHeader>(
            PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMSymbolListSectionShareHeader>());
        header->setFrame({0, 0, width, PXMSymbolListSectionShareHeader::tableViewHeaderFooterViewHeight()});
        // The screen holds the header and the header holds this block, so the block refers back
        // weakly; a strong reference would keep both alive for good.
        header->setIndustryBlock(core::weakCallback(this, [](PXMSymbolListVC& self, const std::string& code) {
            self.industryCode_ = code;
            self.reloadFromFirstPage();
        }));
        header->setFilterBlock(core::weakCallback(this, [](PXMSymbolListVC& self, const std::string& key) {
            self.orderByFiled_ = key;
            self.reloadFromFirstPage();
        }));
        headerView_ = std::move(header);
    } else {
        headerView_ = PXMBaseTableViewHFVW::create<PXMSymbolListSNHD>(
            PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMSymbolListSNHD>());
        headerView_->setFrame({0, 0, width, PXMSymbolListSNHD::tableViewHeaderFooterViewHeight()});
    }
    // At index 0 the header lies beneath the table, which lets the grid layout cover it simply by
    // moving the table's top edge up.
    view()->insertSubview(headerView_, 0);
}

void PXMSymbolListVC::installRefreshHandlers() {
    // The page number is reset before loading, because getListData asks for whatever pageNo() says
    // and filePage replaces the list only for page 1.
    addPullDownResreshHandler(*tableView(), core::weakCallback(this, [](PXMSymbolListVC& self) {
                                  self.setPageNo(1);
                                  self.getListData();
                              }));
    addPullInfiniteScrollingHandler(*tableView(), core::weakCallback(this, [](PXMSymbolListVC& self) {
                                        // The first page on its way comes first; the
                                        // user pulls again once it has replaced the list.
                                        if (self.paging_.isLoadingFirstPage()) {
                                            stopInfiniteScrolling(*self.tableView());
                                            return;
                                        }
                                        // After page 2 this asks for page 3, whose records are
                                        // appended. The number goes into the request, so a later
                                        // change of pageNo() does not alter where the answer is
                                        // filed.
                                        self.setPageNo(self.pageNo() + 1);
                                        self.getListData();
                                    }));
}

void PXMSymbolListVC::joinDelegatesAndObservers() {
    // Needs a shared_ptr that already owns the screen, so this cannot move into the constructor.
    const auto self = std::dynamic_pointer_cast<PXMSymbolListVC>(shared_from_this());
    PXMMarketSocket::sharedInstance().addDelegate(self);
    PXMMetaTraderACTManager::shardManager().addDelegate(self);
    core::NotificationCenter& center = core::NotificationCenter::defaultCenter();
    foregroundObserver_ =
        center.addObserver(ui::Application::kWillEnterForegroundNotification, nullptr,
                           core::weakCallback(this, [](PXMSymbolListVC& list, const auto&) { list.syncLatestPrice(); }));
    // A settings change redraws the loaded records in the new style without asking for the list
    // again.
    settingObserver_ =
        center.addObserver(PXMMarketPreferencesManager::kQuotationSettingChangedNotification, nullptr,
                           core::weakCallback(this, [](PXMSymbolListVC& list, const auto&) { list.p_reload(); }));
}

void PXMSymbolListVC::reloadFromFirstPage() {
    // A refresh already running would not start again: the new filter is
    // asked for at once, and its request outdates the running one.
    const auto header = refreshHeadView(*tableView());
    // For example, if the industry changes while page 1 is still loading, a second page 1 request
    // goes out here with a higher generation, and pageArrived drops the answer to the first one.
    if (header && header->isRefreshing()) {
        setPageNo(1);
        getListData();
        return;
    }
    startPullDownRefresh(*tableView());
}

void PXMSymbolListVC::getListData() {
    // The skeleton stands in for rows only while there are none; a reload of a filled list keeps
    // its rows in view until the answer comes.
    if (symbolList_.empty()) {
        showSkeleton();
        if (auto skeleton = ui::SkeletonView::skeletonOf(*tableView())) {
            skeleton->setRowHeight(PXMSymbolListRows::rowHeightForStyle(PXMMarketPreferencesManager::shared().drawnListStyle()));
        }
    }
    // The callback carries this request with it, so pageArrived can tell whether a newer one has
    // begun and which page the answer belongs to.
    const PXMSymbolListPaging::Request request = paging_.begin(static_cast<int64_t>(pageNo()));
    // An empty filter is sent as absent, the same as one that was never chosen.
    const auto nonEmpty = [](const std::optional<std::string>& text) -> std::optional<std::string> {
        if (!text || text->empty()) return std::nullopt;
        return text;
    };
    PXMMarketNetwork::getSymbolListWithCategoryCode(
        categoryCode_, std::nullopt, nonEmpty(industryCode_), nonEmpty(orderByFiled_), request.pageNo, kPageSize,
        PXMResponseResult::modelClass<PXMSymbolDTO>(),
        core::weakCallback(this, [request](PXMSymbolListVC& self, const PXMResponseResult& result) {
            self.pageArrived(request, result);
        }));
}

void PXMSymbolListVC::pageArrived(const PXMSymbolListPaging::Request& request, const PXMResponseResult& result) {
    // A later request took over: its own answer decides what the list shows.
    if (!paging_.isLatest(request)) return;
    // Done for failures too; a failed first page would otherwise block load-more through
    // isLoadingFirstPage().
    paging_.answered(request);
    ui::TableView& table = *tableView();
    stopRefreshAndInfiniteScrolling(table);
    // Load-more stays enabled only after a success that announces a next page, so a failure turns
    // it off until a later page succeeds.
    enableInfiniteScrollinginging(table, result.isSuccess() && result.haveNext());
    hiddenSkeleton();
    dismissPageLoadView(*view());
    // An answer whose data is no list of records is no page.
    if (!result.isSuccess() || !std::holds_alternative<std::vector<PXMResponseResult::Record>>(result.responseData())) {
        pageFailed();
        return;
    }
    std::vector<Symbol> page;
    for (const auto& record : result.records<PXMSymbolDTO>()) page.push_back(std::make_shared<PXMSymbolDTO>(*record));
    PXMSymbolListPaging::filePage(symbolList_, request.pageNo, std::move(page));
    // The cache takes copies of the whole merged list, not just the page: after page 2 it holds
    // the records of both pages.
    std::vector<PXMSymbolDTO> copy;
    for (const Symbol& record : symbolList_) copy.push_back(*record);
    PXMCacheManager::sharedManager().marketSymbolList().setCache(copy, categoryCode_);
    table.reloadData();
    // Prices are asked for once the list is filed, since the request is built from the codes in
    // symbolList_.
    syncLatestPrice();
}

void PXMSymbolListVC::pageFailed() {
    // Rows already shown, cached ones included, stay in place; the error view with its retry is
    // for an empty list.
    if (!symbolList_.empty()) return;
    showPageLoad(*view(), PXMPageLoadConfig::netErrorConfig(core::weakCallback(this, [](PXMSymbolListVC& self) {
                     self.getListData();
                 })));
}

void PXMSymbolListVC::syncLatestPrice() {
    const auto self = std::dynamic_pointer_cast<PXMSymbolListVC>(shared_from_this());
    // Unlike the page callback, this one holds the screen strongly, so the screen lives at least
    // until the callback is released.
    PXMMarketNetwork::getSymbolsPriceWithSymbolsString(
        PXMSymbolListRows::symbolCodes(symbolList_), PXMResponseResult::modelClass<PXMSymbolDTO>(),
        [self](const PXMResponseResult& result) { self->pricesArrived(result); });
}

void PXMSymbolListVC::pricesArrived(const PXMResponseResult& result) {
    if (!result.isSuccess()) {
        if (isViewLoaded()) showHUDMessage(*view(), result.responseMessage().value_or(""));
        return;
    }
    for (const auto& price : result.records<PXMSymbolDTO>()) {
        // Matched by code and not by position, because the list may have been replaced or extended
        // while the request was out; a price whose symbol is no longer listed is skipped.
        const auto listed = std::find_if(symbolList_.begin(), symbolList_.end(),
                                         [&](const Symbol& each) { return each->symbolCode == price->symbolCode; });
        if (listed == symbolList_.end()) continue;
        (*listed)->syncAsk(price->ask, price->bid, price->tradeOpen);
        (*listed)->tickSize = price->tickSize;
    }
    if (const auto& table = tableView()) table->reloadData();
}

void PXMSymbolListVC::p_reload() {
    // Read once, so that look and layout follow the same style; the reload comes last and draws
    // the rows in it.
    const int64_t style = PXMMarketPreferencesManager::shared().drawnListStyle();
    ui::TableView& table = *tableView();
    PXMSymbolListRows::styleTable(table, style);
    layoutTable(style);
    table.reloadData();
}

void PXMSymbolListVC::layoutTable(int64_t style) {
    ui::TableView& table = *tableView();
    // The constraints are remade rather than added to, since the table's top edge is tied
    // differently from style to style and an earlier tie would conflict. The column styles start
    // below the header, while the grid slides over it in full or, for shares, up to the visible
    // bar.
    ui::ConstraintMaker::remakeConstraints(table, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*view());
        if (style != PXMMarketPreferencesManager::kListStyleGrid) {
            make.top().equalTo(ui::bottomAnchor(*headerView_));
        } else if (isShare_) {
            // The sort and industry bar stays; its column row is covered.
            make.top().equalTo(*view()).offset(PXMSymbolListSectionShareHeader::kGridVisibleHeight);
        } else {
            make.top().equalTo(*view());
        }
    });
}

void PXMSymbolListVC::sg_onPageControllerIsVisableChanged(bool visible) {
    isVisable_ = visible;
    // The pager may report visibility before the view is loaded; prices are then left to the page
    // load that viewDidLoad starts.
    if (isViewLoaded() && visible) syncLatestPrice();
}

void PXMSymbolListVC::listDidAppear() { sg_onPageControllerIsVisableChanged(true); }

void PXMSymbolListVC::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    const Symbol record = PXMMarketUtil::syncLatestQuotation(quote, symbolList_);
    // No record means the quote changed nothing in this list.
    if (!record) return;
    record->t = quote.t;
    // The redraw needs the record's position, found here by pointer. In a grid of three, a record
    // at index 4 leads to row 1, and no other row is touched.
    const auto found = std::find(symbolList_.begin(), symbolList_.end(), record);
    const auto& table = tableView();
    if (found == symbolList_.end() || !table) return;
    PXMSymbolListRows::redrawRecord(*table, PXMMarketPreferencesManager::shared().drawnListStyle(), symbolList_,
                                    static_cast<std::size_t>(found - symbolList_.begin()));
}

// Prices are fetched again for the new account; the list itself is not reloaded.
void PXMSymbolListVC::onMTAccountManagerCurrentAccountChanged() { syncLatestPrice(); }

void PXMSymbolListVC::onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) {
    (void)positions;
    // The positions passed in are not read here; the reload binds the rows again.
    if (const auto& table = tableView()) table->reloadData();
}

int PXMSymbolListVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMSymbolListVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    // A grid row takes several records, so the count is of rows of cards and must fit the index
    // arithmetic of gridRecords.
    if (PXMMarketPreferencesManager::shared().drawnListStyle() == PXMMarketPreferencesManager::kListStyleGrid) {
        return PXMSymbolListStyleGridCL::rowCount(symbolList_.size());
    }
    return static_cast<int>(symbolList_.size());
}

std::shared_ptr<ui::TableViewCell> PXMSymbolListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                          const ui::IndexPath& indexPath) {
    const int64_t style = PXMMarketPreferencesManager::shared().drawnListStyle();
    const auto cell = PXMSymbolListRows::dequeueRow(tableView, style, indexPath);
    // The binding must follow the style the cell was dequeued with: bindGrid and bindSymbol both
    // ignore a cell of another class, which would leave a reused row with its old content.
    if (style == PXMMarketPreferencesManager::kListStyleGrid) {
        PXMSymbolListRows::bindGrid(*cell, PXMSymbolListRows::gridRecords(symbolList_, indexPath.row));
    } else {
        const auto index = static_cast<std::size_t>(indexPath.row);
        PXMSymbolListRows::bindSymbol(*cell, PXMSymbolListRows::recordAt(symbolList_, index));
    }
    return cell;
}

void PXMSymbolListVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    // A grid row holds up to three symbols, so its row number does not name one; read as a list
    // index, row 2 would open the third record instead of one of the seventh to ninth.
    if (PXMMarketPreferencesManager::shared().drawnListStyle() == PXMMarketPreferencesManager::kListStyleGrid) return;
    if (Symbol record = PXMSymbolListRows::recordAt(symbolList_, static_cast<std::size_t>(indexPath.row))) {
        PXMQuotationDetailHandler::pushQuotationDetailWithSourceSymbol(record);
    }
}

std::optional<double> PXMSymbolListVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                               const ui::IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    return PXMSymbolListRows::rowHeightForStyle(PXMMarketPreferencesManager::shared().drawnListStyle());
}
