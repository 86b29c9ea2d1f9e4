/*
 * Shows a paged list of messages whose two table handlers set a page number and then call the
 * virtual getListData, so a subclass can swap the request and keep the rest. Each answer goes
 * through showAnswer, which lets the base class process the response, then adds the header when
 * there are rows, and last calls the didShowAnswer hook. Rows are drawn from dataSourceArray, and
 * whether an item has a link decides both its cell class and what a tap does.
 */
#include "Business/Other/Message/VC/PXMCorrespondenceListVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Other/Message/DTO/PXMCorrespondenceListDTO.h"
#include "Business/Other/Message/Network/PXMCorrespondenceNetwork.h"
#include "Business/Other/Message/VW/PXMCorrespondenceHeaderVW.h"
#include "Business/Other/Message/VW/PXMCorrespondenceListTVCL.h"
#include "Business/Other/Message/VW/PXMMessageMoreListTableViewCell.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

namespace {

// A missing dictionary and a missing key both give "", so callers can't tell an absent parameter
// from an empty one.
std::string queryValue(const std::optional<PXMRouter::QueryDic>& parms, const char* name) {
    if (!parms) return "";
    const auto found = parms->find(name);
    return found == parms->end() ? "" : found->second;
}

}  // namespace

std::shared_ptr<PXMCorrespondenceListVC> PXMCorrespondenceListVC::instanceWithParms(
    const std::optional<PXMRouter::QueryDic>& parms) {
    return std::make_shared<PXMCorrespondenceListVC>(queryValue(parms, "msgType"), queryValue(parms, "typeDesc"));
}

PXMCorrespondenceListVC::PXMCorrespondenceListVC(std::string msgType, const std::string& typeDesc)
    : msgType_(std::move(msgType)) {
    setTitle(typeDesc);
}

void PXMCorrespondenceListVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    ui::TableView& table = *tableView();
    // Both classes are registered because cellForRowAtIndexPath uses the dequeued cell without a
    // fallback that creates one.
    registeReuseCellsWithClasses<PXMCorrespondenceListTVCL, PXMMessageMoreListTableViewCell>(table);
    table.setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    // The callback captures nothing and gets the screen as self. Because getListData is virtual,
    // the same handler also serves the announcement list.
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMCorrespondenceListVC& self) {
                                  self.setPageNo(1);
                                  self.getListData();
                              }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMCorrespondenceListVC& self) {
                                        // The number moves on before the request is sent, since
                                        // getListData reads pageNo(): with page 1 shown, the next
                                        // request asks for page 2.
                                        self.setPageNo(self.pageNo() + 1);
                                        self.getListData();
                                    }));
    startPullDownRefresh(table);
    // Row height comes from the cell's own constraints, so these must form an unbroken chain from
    // the content's top to its bottom. The estimate only stands in until a row is measured.
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(kEstimatedRowHeight);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
}

void PXMCorrespondenceListVC::getListData() {
    PXMCorrespondenceNetwork::getMessageListWithType(
        msgType_, static_cast<int64_t>(pageNo()), kPageSize, PXMResponseResult::modelClass<PXMCorrespondenceListDTO>(),
        core::weakCallback(this, [](PXMCorrespondenceListVC& self, const PXMResponseResult& result) {
            self.showAnswer(result);
        }));
}

void PXMCorrespondenceListVC::showAnswer(const PXMResponseResult& response) {
    // The response must be processed before dataSourceArray is tested below, so that the header
    // decision rests on the list as this answer leaves it.
    processNetworkResponse(response, DataChangeBlock(), PXMPageLoadConfig::noMessageConfig({}),
                           PXMPageLoadConfig::failedConfig({}));
    if (!dataSourceArray().empty()) setupHeader();
    // Runs for failed answers too, so an override has to check the response itself if it cares
    // about success.
    didShowAnswer(response);
}

void PXMCorrespondenceListVC::didShowAnswer(const PXMResponseResult& response) {
    // Listing a type is what marks its messages read on the server, so the
    // session's message dot is asked for again only now: other types may
    // still hold unread messages and keep it lit.
    if (response.isSuccess()) PXMUserManager::sharedManager().checkHasUnReadMessageAndNotice();
}

void PXMCorrespondenceListVC::setupHeader() { tableView()->setTableHeaderView(PXMCorrespondenceHeaderVW::create()); }

int PXMCorrespondenceListVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMCorrespondenceListVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMCorrespondenceListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                  const ui::IndexPath& indexPath) {
    // The array holds base-type records, hence the cast. An index past the end throws here, while
    // the tap handler checks the range and returns.
    const auto item = std::dynamic_pointer_cast<const PXMCorrespondenceListDTO>(
        dataSourceArray().at(static_cast<std::size_t>(indexPath.row)));
    // A record of another type counts as unlinked and gets the plain cell.
    const bool linked = item && item->hasLink();
    // Casting to the plain cell class works for both identifiers because the cell with the details
    // line derives from it, so one setMsgListModel call fills either.
    auto cell = std::dynamic_pointer_cast<PXMCorrespondenceListTVCL>(tableView.dequeueReusableCellWithIdentifier(
        linked ? PXMBaseTVCL::tableViewCellID<PXMMessageMoreListTableViewCell>()
               : PXMBaseTVCL::tableViewCellID<PXMCorrespondenceListTVCL>()));
    if (item) cell->setMsgListModel(*item);
    return cell;
}

void PXMCorrespondenceListVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.row);
    if (index >= dataSourceArray().size()) return;
    const auto item = std::dynamic_pointer_cast<const PXMCorrespondenceListDTO>(dataSourceArray()[index]);
    // The router decides what a link may open: its own routes and web pages only.
    if (item && item->hasLink()) PXMRouter::openURLString(item->link, shared_from_this());
}
