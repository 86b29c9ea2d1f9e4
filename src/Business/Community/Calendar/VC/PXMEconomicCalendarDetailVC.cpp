/*
 * Loads one event's detail when the screen opens and shows it as a table header over the rows of
 * its past releases. viewDidLoad prepares the table and sends the request; the answer either fills
 * model_, builds the header and reloads the table, or puts up the failure state, whose retry runs
 * the request again. The table callbacks read model_, which is null until an answer succeeds, so
 * before that the table has no rows and no section header.
 */
#include "Business/Community/Calendar/VC/PXMEconomicCalendarDetailVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Community/Calendar/Network/PXMEconomicCalendarNetwork.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailHD.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailSNHD.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarHistoryCL.h"
#include "Business/Other/Share/UIViewController+Share.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Util/H5/PXMH5Url.h"
#include "core/WeakSelf.h"

void PXMEconomicCalendarDetailVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Calendar_Financial_Data"));
    auto share = addNormalRightButtonWithImage(
        *this, ui::Image::named("icon_share"),
        core::weakCallback(this, [](PXMEconomicCalendarDetailVC& self) { self.p_share(); }));
    share->setIdentifier("calendarShare");
    p_setupTable();
    p_requestDetail();
}

std::string PXMEconomicCalendarDetailVC::shareTitle() const {
    // A title that is present but empty is used as it is; the fallback needs a missing record or a
    // missing title.
    if (listModel_ && listModel_->eventTitle) return *listModel_->eventTitle;
    return BundleEx::localized("Calendar_Financial_Calendar");
}

std::string PXMEconomicCalendarDetailVC::shareLink() const {
    // Without a record, or for an identifier the record lacks, an empty string stands in, so there
    // is a link to share in each case.
    if (!listModel_) return PXMH5Url::calendarShareUrl(std::string(), std::string());
    return PXMH5Url::calendarShareUrl(listModel_->calendarEconomicId.value_or(""), listModel_->id.value_or(""));
}

void PXMEconomicCalendarDetailVC::p_share() { shareWithTitle(*this, shareTitle(), nullptr, shareLink()); }

void PXMEconomicCalendarDetailVC::p_setupTable() {
    ui::TableView& table = *tableView();
    table.setRowHeight(PXMEconomicCalendarHistoryCL::tableViewRowHeight());
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    registeReuseCellsWithClasses<PXMEconomicCalendarHistoryCL>(table);
}

void PXMEconomicCalendarDetailVC::p_requestDetail() {
    // Each outcome takes the loading state down again: p_showFailure and p_didLoadDetail both
    // dismiss it.
    showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    // A record without its two identifiers (a link can hand one in) cannot
    // name its detail: it shows the failure at once instead of asking.
    if (!listModel_ || !listModel_->id || !listModel_->calendarEconomicId) {
        p_showFailure();
        return;
    }
    // Both identifiers were checked above, so they can be dereferenced here.
    PXMEconomicCalendarNetwork::getFinancialCalendarDetailWithModelClass(
        PXMResponseResult::modelClass<PXMEconomicCalendarDetailDTO>(), *listModel_->id,
        *listModel_->calendarEconomicId,
        core::weakCallback(this, [](PXMEconomicCalendarDetailVC& self, const PXMResponseResult& result) {
            self.p_didLoadDetail(result);
        }));
}

void PXMEconomicCalendarDetailVC::p_didLoadDetail(const PXMResponseResult& result) {
    if (!result.isSuccess()) {
        p_showFailure();
        return;
    }
    dismissPageLoadView(*view());
    // model_ has to be set before the next two calls: the header is built from it and the reload
    // counts its rows.
    model_ = result.record<PXMEconomicCalendarDetailDTO>();
    p_setupHeader();
    tableView()->reloadData();
}

void PXMEconomicCalendarDetailVC::p_showFailure() {
    ui::View& root = *view();
    // The loading state comes down first, so the error state does not end up on top of it.
    dismissPageLoadView(root);
    showPageLoad(root, PXMPageLoadConfig::netErrorConfig(
                           core::weakCallback(this, [](PXMEconomicCalendarDetailVC& self) { self.p_requestDetail(); })));
}

void PXMEconomicCalendarDetailVC::p_setupHeader() {
    header_ = PXMEconomicCalendarDetailHD::initWithModel(model_, listModel_);
    tableView()->setTableHeaderView(header_);
}

int PXMEconomicCalendarDetailVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMEconomicCalendarDetailVC::numberOfRowsInSection(ui::TableView&, int) {
    // showsHistory() tests model_ for null before asking it anything, so the count is read from a
    // loaded detail.
    return showsHistory() ? static_cast<int>(model_->u_calendarEconomicRecordList().size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMEconomicCalendarDetailVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                      const ui::IndexPath& indexPath) {
    // Relies on p_setupTable having registered this cell class under the same identifier.
    auto cell = std::dynamic_pointer_cast<PXMEconomicCalendarHistoryCL>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMEconomicCalendarHistoryCL>()));
    const auto& rows = model_->u_calendarEconomicRecordList();
    cell->setIndex(indexPath.row);
    if (indexPath.row >= 0 && indexPath.row < static_cast<int>(rows.size())) cell->setModel(rows[indexPath.row]);
    return cell;
}

// Height and view follow the same test. If they differed, the table would keep an empty band
// without a header, or have a header with no height.
std::optional<double> PXMEconomicCalendarDetailVC::heightForHeaderInSection(ui::TableView&, int) {
    return showsHistory() ? PXMEconomicCalendarDetailSNHD::viewHeight() : 0;
}

std::shared_ptr<ui::View> PXMEconomicCalendarDetailVC::viewForHeaderInSection(ui::TableView&, int) {
    if (!showsHistory()) return nullptr;
    return PXMEconomicCalendarDetailSNHD::create();
}
