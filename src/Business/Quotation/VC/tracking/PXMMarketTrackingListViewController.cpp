/*
 * Drives one tracking list from cache to screen. viewDidLoad fills the rows from the cache,
 * resolves the type, builds the views and sends the first request; chips, pull-down and infinite
 * scrolling later lead back to requestTrackingList. Its answer passes through onListAnswer, where
 * adoptRecords brings rows_ in line with dataSourceArray before the rows are cached. The table
 * reads rows_ only, while the base class works on dataSourceArray, so both must hold the same
 * objects in the same order. The resolved type u_type_ picks the endpoint, the cell class and the
 * row height.
 */
#include "Business/Quotation/VC/tracking/PXMMarketTrackingListViewController.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Quotation/Manager/PXMTrackingManager.h"
#include "Business/Quotation/Network/PXMTrackingNetwork.h"
#include "Business/Quotation/VC/PXMQuotationViewController.h"
#include "Business/Quotation/VW/tracking/PXMTrackingContinueListCell.h"
#include "Business/Quotation/VW/tracking/PXMTrackingFluctuationListCL.h"
#include "Business/Quotation/VW/tracking/PXMTrackingHeaderVW.h"
#include "Business/Quotation/VW/tracking/PXMTrackingRiseFallListCL.h"
#include "Business/Quotation/VW/tracking/PXMTrackingTradeVolumeListCell.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/PXMCacheManager.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "core/NotificationCenter.h"
#include "core/WeakSelf.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/table/TableView.h"

void PXMMarketTrackingListViewController::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    setPageNo(1);
    category_.clear();
    // Each cached record is copied once and the copy is put in both rows_ and dataSourceArray.
    // adoptRecords compares pointers, so two separate copies would look like new records to it.
    if (const auto cached =
            PXMCacheManager::sharedManager().marketAITrackingList().cacheForKey<PXMTrackingListDTO>(type_)) {
        for (const PXMTrackingListDTO& record : *cached) {
            rows_.push_back(std::make_shared<PXMTrackingListDTO>(record));
            dataSourceArray().push_back(rows_.back());
        }
    }
    // The type must be resolved before setupViews and the first request, because isFluctuation and
    // hasCategories both read u_type_.
    u_type_ = PXMTrackingManager::typeWithString(type_);
    setupViews();
    if (hasCategories()) {
        requestCategoryList();
    } else {
        requestTrackingList();
    }
}

bool PXMMarketTrackingListViewController::isFluctuation() const {
    return u_type_ == PXMTrackingManager::kMarketFluctuation;
}

// Decides two things that must agree: whether the chips are loaded before the list, and whether
// requestTrackingList sends a category code.
bool PXMMarketTrackingListViewController::hasCategories() const {
    return u_type_ == PXMTrackingManager::kRiseTop || u_type_ == PXMTrackingManager::kFallTop;
}

void PXMMarketTrackingListViewController::setupViews() {
    headerView_ = PXMTrackingHeaderVW::initWithType(type_);
    headerView_->setCategoryBlock(
        core::weakCallback(this, [](PXMMarketTrackingListViewController& list, const std::string& code) {
            list.category_ = code;
            list.requestTrackingList();
        }));
    view()->addSubview(headerView_);
    ui::TableView& table = *tableView();
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setShowsVerticalScrollIndicator(false);
    // cellForRowAtIndexPath dequeues without building a cell itself, so each class it can ask for
    // has to be registered here.
    registeAllReuseItemsWithClasses<PXMTrackingFluctuationListCL, PXMTrackingRiseFallListCL,
                                    PXMTrackingTradeVolumeListCell, PXMTrackingContinueListCell, PXMBaseTVCL>(table);
    table.setRowHeight(PXMTrackingFluctuationListCL::tableViewRowHeight());
    setSkeletons({tableView()});
    // The table's top offset is taken from the header's frame once, here, so the header must
    // already have its final height when initWithType returns.
    const double headerHeight = headerView_->frame().size.height;
    ui::ConstraintMaker::remakeConstraints(table, [this, headerHeight](ui::ConstraintMaker& make) {
        make.top().equalTo(*view()).offset(headerHeight);
        make.left().right().bottom().equalTo(*view());
    });
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMMarketTrackingListViewController& list) {
                                  // The page number is set before the request because
                                  // requestTrackingList reads it when called.
                                  list.setPageNo(1);
                                  list.requestTrackingList();
                              }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMMarketTrackingListViewController& list) {
                                        // The lists that come whole have no further page to ask
                                        // for, so a trigger from them ends here.
                                        if (!list.isFluctuation()) return;
                                        list.setPageNo(list.pageNo() + 1);
                                        list.requestTrackingList();
                                    }));
    enableInfiniteScrollinginging(table, isFluctuation());
}

void PXMMarketTrackingListViewController::requestCategoryList() {
    // The skeleton is for an empty page only; cached rows stay readable while the chips load.
    if (dataSourceArray().empty()) showSkeleton();
    PXMTrackingNetwork::getCategoryListWithModelClass(
        PXMResponseResult::modelClass<PXMCategoryDTO>(),
        core::weakCallback(this, [](PXMMarketTrackingListViewController& list, const PXMResponseResult& result) {
            list.hiddenSkeleton();
            if (!result.isSuccess()) return;
            std::vector<PXMCategoryDTO> categories;
            for (const auto& category : result.records<PXMCategoryDTO>()) categories.push_back(*category);
            list.setCategories(categories);
        }));
}

// The early return keeps front() off an empty vector. The first chip's code is stored before the
// request, which reads category_ to choose the list.
void PXMMarketTrackingListViewController::setCategories(const std::vector<PXMCategoryDTO>& categories) {
    if (categories.empty()) return;
    categories_ = categories;
    headerView_->setCategoryDataSource(categories_);
    category_ = categories_.front().categoryCode.value_or("");
    requestTrackingList();
}

void PXMMarketTrackingListViewController::requestTrackingList() {
    // The counter goes up first and the new value is captured with the callback. If request 3 is
    // still open when request 4 starts, answer 3 compares 3 with 4 and is dropped, while answer 4
    // matches and is shown.
    const uint64_t serial = ++requestSerial_;
    auto completion =
        core::weakCallback(this, [serial](PXMMarketTrackingListViewController& list, const PXMResponseResult& result) {
            // Another chip or page was asked for since: only its answer counts.
            if (serial != list.requestSerial_) return;
            list.onListAnswer(result);
        });
    const auto modelClass = PXMResponseResult::modelClass<PXMTrackingListDTO>();
    if (isFluctuation()) {
        core::NotificationCenter::defaultCenter().post(PXMQuotationViewController::kMarketFluctuationHideNotification);
        // Page numbers start at 1, so a page number of 0 is sent as 1.
        PXMTrackingNetwork::getmarketFluctuationListWithPageNo(static_cast<int64_t>(std::max<std::size_t>(1, pageNo())),
                                                               kPageSize, modelClass, std::move(completion));
        return;
    }
    // Types without chips send an empty category.
    PXMTrackingNetwork::getAIListWithType(type_, hasCategories() ? category_ : std::string(), modelClass,
                                          std::move(completion));
}

// The cache step below reads rows_, which adoptRecords rebuilds from the answer, so it has to stay
// after processNetworkResponse. A failed or empty result returns before the cache is touched.
void PXMMarketTrackingListViewController::onListAnswer(const PXMResponseResult& result) {
    processNetworkResponse(result, [this]() { adoptRecords(); }, nullptr, nullptr);
    if (!isFluctuation()) enableInfiniteScrollinginging(*tableView(), false);
    if (!result.isSuccess() || rows_.empty()) return;
    // The cache entry holds plain values, so the records are copied out of their shared pointers.
    // The key type_ is the one viewDidLoad reads back.
    std::vector<PXMTrackingListDTO> kept;
    kept.reserve(rows_.size());
    for (const auto& row : rows_) kept.push_back(*row);
    PXMCacheManager::sharedManager().marketAITrackingList().setCache(kept, type_);
}

// Walks dataSourceArray and rebuilds rows_ at the same indexes. If the array holds 40 records and
// the first 20 are the objects already in rows_, those 20 are kept and records 20 to 39 are
// copied. If a refresh has put new objects in every place, all of them are copied.
void PXMMarketTrackingListViewController::adoptRecords() {
    std::vector<std::shared_ptr<PXMTrackingListDTO>> adopted;
    auto& records = dataSourceArray();
    adopted.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index) {
        // Records already the page's own stay the same objects, with their live prices.
        if (index < rows_.size() && rows_[index].get() == records[index].get()) {
            adopted.push_back(rows_[index]);
            continue;
        }
        // A record that is null or of another type becomes an empty one instead of being skipped,
        // so that the indexes of both lists stay aligned.
        const auto record = std::dynamic_pointer_cast<const PXMTrackingListDTO>(records[index]);
        adopted.push_back(record ? std::make_shared<PXMTrackingListDTO>(*record)
                                 : std::make_shared<PXMTrackingListDTO>());
        // The copy is written back so that the next call finds the same pointer in both lists and
        // keeps the object.
        records[index] = adopted.back();
    }
    rows_ = std::move(adopted);
}

std::shared_ptr<PXMTrackingListDTO> PXMMarketTrackingListViewController::recordAt(std::size_t row) const {
    return row < rows_.size() ? rows_[row] : nullptr;
}

int PXMMarketTrackingListViewController::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMMarketTrackingListViewController::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(rows_.size());
}

std::shared_ptr<ui::TableViewCell> PXMMarketTrackingListViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    const auto record = recordAt(row);
    const auto dequeue = [&tableView](const std::string& identifier) {
        return tableView.dequeueReusableCellWithIdentifier(identifier);
    };
    switch (u_type_) {
        case PXMTrackingManager::kMarketFluctuation: {
            auto cell = std::static_pointer_cast<PXMTrackingFluctuationListCL>(
                dequeue(PXMBaseTVCL::tableViewCellID<PXMTrackingFluctuationListCL>()));
            cell->setModel(record);
            // The first row passes false for its top line and the last row false for its bottom
            // line. With three rows, row 0 gets false and true, row 1 true and true, row 2 true
            // and false; a single row gets false for both.
            cell->handleTopLine(row != 0);
            cell->handleBottomLine(row + 1 != rows_.size());
            return cell;
        }
        case PXMTrackingManager::kRiseTop:
        case PXMTrackingManager::kFallTop:
        case PXMTrackingManager::kVolumeTop:
        case PXMTrackingManager::kContinueRiseFall: {
            const std::string identifier =
                u_type_ == PXMTrackingManager::kVolumeTop
                    ? PXMBaseTVCL::tableViewCellID<PXMTrackingTradeVolumeListCell>()
                    : u_type_ == PXMTrackingManager::kContinueRiseFall
                          ? PXMBaseTVCL::tableViewCellID<PXMTrackingContinueListCell>()
                          : PXMBaseTVCL::tableViewCellID<PXMTrackingRiseFallListCL>();
            // The volume and consecutive cells are handled through the rise and fall cell type.
            // The cast is unchecked, so both classes must derive from PXMTrackingRiseFallListCL,
            // as must any class added to this branch.
            auto cell = std::static_pointer_cast<PXMTrackingRiseFallListCL>(dequeue(identifier));
            cell->setModel(record);
            return cell;
        }
        default:
            return dequeue(PXMBaseTVCL::tableViewCellID<PXMBaseTVCL>());
    }
}

std::optional<double> PXMMarketTrackingListViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                                   const ui::IndexPath&) {
    // The cases mirror those in cellForRowAtIndexPath; a new type needs an entry in both, or its
    // cells get the base height.
    switch (u_type_) {
        case PXMTrackingManager::kMarketFluctuation:
            return PXMTrackingFluctuationListCL::tableViewRowHeight();
        case PXMTrackingManager::kRiseTop:
        case PXMTrackingManager::kFallTop:
        case PXMTrackingManager::kVolumeTop:
        case PXMTrackingManager::kContinueRiseFall:
            return PXMTrackingRiseFallListCL::tableViewRowHeight();
        default:
            return PXMBaseTVCL::tableViewRowHeight();
    }
}

void PXMMarketTrackingListViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto record = recordAt(static_cast<std::size_t>(indexPath.row));
    // A row whose record is missing or has no symbol ignores the tap, since the detail page is
    // opened by symbol code.
    if (!record || !record->symbol || record->symbol->empty()) return;
    PXMQuotationDetailHandler::pushQuotationDetailWithParams({{"symbolCode", *record->symbol}});
}
