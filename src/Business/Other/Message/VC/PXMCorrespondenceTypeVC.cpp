/*
 * Fills a two-section table from two independent requests: one loads the type records into
 * dataSourceArray, the other sets a single announcement count and reloads the table. Either answer
 * may come first, and the announcement row is there before both. A tap opens a route through the
 * router, zeroes the matching count locally and reloads the table, so the badge changes without a
 * new request.
 */
#include "Business/Other/Message/VC/PXMCorrespondenceTypeVC.h"

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Message/DTO/PXMCorrespondenceTypeDTO.h"
#include "Business/Other/Message/Network/PXMCorrespondenceNetwork.h"
#include "Business/Other/Message/VW/PXMCorrespondenceTypeTVCL.h"
#include "Extension/NSString+Base64.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"

namespace {

constexpr const char* kMessageListPath = "/message/list";
constexpr const char* kMessageNoticePath = "/message/notice";

// Gives both destinations the app's own scheme and host, so they differ only in their path.
std::string messageCentreUrl(const char* path) {
    return PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, path);
}

}  // namespace

void PXMCorrespondenceTypeVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Message"));
    ui::TableView& table = *tableView();
    table.setRowHeight(kRowHeight);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    PXMAnalytics::logEvent("viewMessages");
    // Only this request shows the page loading view and passes its answer to
    // processNetworkResponse; the announcement count arrives on its own.
    getDataList();
    p_getNoticeUnreadCount();
}

void PXMCorrespondenceTypeVC::getDataList() {
    showPageLoadingView(*view());
    PXMCorrespondenceNetwork::getMessageTypeListWithModelClass(
        PXMResponseResult::modelClass<PXMCorrespondenceTypeDTO>(),
        core::weakCallback(this, [](PXMCorrespondenceTypeVC& self, const PXMResponseResult& result) {
            self.processNetworkResponse(result, PXMPageLoadConfig::ActionBlock());
        }));
}

void PXMCorrespondenceTypeVC::p_getNoticeUnreadCount() {
    PXMCorrespondenceNetwork::getNoticeUnreadCountWithModelClass(
        PXMResponseResult::ModelClass(),
        core::weakCallback(this, [](PXMCorrespondenceTypeVC& self, const PXMResponseResult& result) {
            self.noticeUnreadCount_ = PXMCorrespondenceTypeDTO::noticeUnreadCountFromResponse(result);
            // The full reload is what makes cellForRowAtIndexPath pass the new count to the
            // announcement row. Until then the row shows the initial 0, that is, no badge.
            if (const auto& table = self.tableView()) table->reloadData();
        }));
}

int PXMCorrespondenceTypeVC::numberOfSectionsInTableView(ui::TableView&) { return 2; }

int PXMCorrespondenceTypeVC::numberOfRowsInSection(ui::TableView&, int section) {
    // The announcement row does not depend on loaded data: with 3 types the sections hold 1 and 3
    // rows, with none they hold 1 and 0.
    return section == kSectionNotice ? 1 : static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMCorrespondenceTypeVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                  const ui::IndexPath& indexPath) {
    const std::string identifier = PXMBaseTVCL::tableViewCellID<PXMCorrespondenceTypeTVCL>();
    auto cell = std::dynamic_pointer_cast<PXMCorrespondenceTypeTVCL>(tableView.dequeueReusableCellWithIdentifier(identifier));
    // No cell class is registered in this screen, so a dequeue may yield nothing and the cell is
    // then created under the same identifier, which lets it be reused later.
    if (!cell) cell = PXMBaseTVCL::create<PXMCorrespondenceTypeTVCL>(ui::TableViewCellStyle::standard, identifier);
    if (indexPath.section == kSectionNotice) {
        cell->textLabel()->setText(BundleEx::localized("Message_Type_Announcement"));
        cell->setUnreadCount(noticeUnreadCount_);
        return cell;
    }
    const auto type =
        std::dynamic_pointer_cast<const PXMCorrespondenceTypeDTO>(dataSourceArray().at(static_cast<std::size_t>(indexPath.row)));
    // Reused cells keep their old content, so text and count are both set on every path, with an
    // empty name and 0 for a record of another type.
    cell->textLabel()->setText(type ? type->typeDesc.value_or("") : "");
    cell->setUnreadCount(type ? type->unreadCount : 0);
    return cell;
}

void PXMCorrespondenceTypeVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    if (indexPath.section == kSectionTypes) openMessageType(static_cast<std::size_t>(indexPath.row));
    else openNotices();
    // Must follow the branch above, which has already zeroed the tapped row's count; the reload
    // then hides its badge.
    tableView.reloadData();
}

void PXMCorrespondenceTypeVC::openMessageType(std::size_t index) {
    auto& records = dataSourceArray();
    // The row index is checked before use, and nothing is opened or marked when it has no type
    // record.
    if (index >= records.size()) return;
    const auto type = std::dynamic_pointer_cast<const PXMCorrespondenceTypeDTO>(records[index]);
    if (!type) return;
    // Code and description are encoded because they are placed in a query string: an "&" or "="
    // inside a description would otherwise end the value early or look like another parameter. The
    // list screen takes these two names, msgType and typeDesc, as its type and title.
    const std::string url = stringWithFormat("%@?msgType=%@&typeDesc=%@",
                                             {messageCentreUrl(kMessageListPath),
                                              zt_stringByURLEncode(type->typeCode.value_or("")),
                                              zt_stringByURLEncode(type->typeDesc.value_or(""))});
    PXMRouter::openURLString(url, shared_from_this());
    // The session's message dot is not cleared here: other types may still
    // hold unread messages. The list asks the server again once it has loaded.
    auto read = std::make_shared<PXMCorrespondenceTypeDTO>(*type);
    // Records are handled as shared const objects, so the count is changed on a copy that replaces
    // the array entry. A record with 3 unread becomes a new one with 0, and any other holder of
    // the old pointer still sees 3.
    read->unreadCount = 0;
    records[index] = read;
}

void PXMCorrespondenceTypeVC::openNotices() {
    PXMRouter::openURLString(messageCentreUrl(kMessageNoticePath), shared_from_this());
    noticeUnreadCount_ = 0;
}
