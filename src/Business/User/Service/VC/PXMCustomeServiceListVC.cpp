/*
 * Shows the contact channels as a table in up to three groups and opens the one tapped. The
 * records come from userAgentInfo_ when it is set before the view loads, else from the list cached
 * in PXMRunInfo, else from a network request. All three paths end in p_reOrderDatasource, which
 * rebuilds serviceListArray_ and reloads the table. The table callbacks and the tap handler read
 * only that array, and openService picks the action from the record's kind.
 */
#include "Business/User/Service/VC/PXMCustomeServiceListVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Agent/VC/PXMUserAgentVC.h"
#include "Business/User/Service/Manager/PXMServiceChannels.h"
#include "Business/User/Service/VW/PXMServiceListTVCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Util/CommonKit.h"
#include "Util/LiveChat/PXMLiveConversationManager.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewHeaderFooterView.h"

#include <cstddef>

namespace {

constexpr const char* kServiceGapIdentifier = "TableViewHeaderFooterView";

// Reads a yes/no value from link parameters. Missing parameters, a missing name and any spelling
// other than these four count as no, so "True" or "YES " gives false.
bool serviceQueryFlag(const std::optional<PXMRouter::QueryDic>& parms, const char* name) {
    if (!parms) return false;
    const auto found = parms->find(name);
    if (found == parms->end()) return false;
    const std::string& value = found->second;
    return value == "YES" || value == "yes" || value == "true" || value == "1";
}

}  // namespace

std::shared_ptr<PXMCustomeServiceListVC> PXMCustomeServiceListVC::instanceWithParms(
    const std::optional<PXMRouter::QueryDic>& parms) {
    return std::make_shared<PXMCustomeServiceListVC>(serviceQueryFlag(parms, "hiddenGroup"));
}

PXMCustomeServiceListVC::PXMCustomeServiceListVC(bool hiddenGroupFlag) : hiddenGroupFlag_(hiddenGroupFlag) {
    setHidesBottomBarWhenPushed(true);
}

void PXMCustomeServiceListVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Setting_Service_Title"));
    ui::TableView& table = *tableView();
    // The cell class and the header identifier have to be registered before the first reload,
    // because the callbacks below dequeue by them.
    registeReuseCellWithClass<PXMServiceListTVCL>(table);
    table.registerHeaderFooterClass<ui::TableViewHeaderFooterView>(kServiceGapIdentifier);
    table.setEstimatedRowHeight(kEstimatedRowHeight);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    if (!userAgentInfo_) {
        p_getService();
        return;
    }
    // Passed by reference, so the contact texts are tidied inside userAgentInfo_ itself; opening a
    // list on the same record again adds no second prefix. Without contacts the table stays empty
    // and no request is sent.
    if (userAgentInfo_->u_contactInfo) p_reOrderDatasource(*userAgentInfo_->u_contactInfo);
}

void PXMCustomeServiceListVC::p_getService() {
    const auto& cached = PXMRunInfo::sharedManager().serviceListArray();
    if (cached && !cached->empty()) {
        // p_reOrderDatasource edits the texts it is given, so it gets copies and the shared cache
        // keeps the server's wording. Null entries are dropped here.
        std::vector<PXMServiceDTO> copies;
        for (const auto& record : *cached) {
            if (record) copies.push_back(*record);
        }
        p_reOrderDatasource(copies);
        return;
    }
    showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    PXMCommonNetwork::getServieSupportListWithModelClass(
        PXMResponseResult::modelClass<PXMServiceDTO>(),
        core::weakCallback(this, [](PXMCustomeServiceListVC& self, const PXMResponseResult& result) {
            self.serviceListAnswered(result);
        }));
}

void PXMCustomeServiceListVC::serviceListAnswered(const PXMResponseResult& result) {
    // Comes first because the records are read back from dataSourceArray() below, not from result.
    // On a failed answer serviceListArray_ is left as it was.
    processNetworkResponse(result, PXMPageLoadConfig::ActionBlock{});
    if (!result.isSuccess()) return;
    std::vector<PXMServiceDTO> services;
    for (const auto& record : dataSourceArray()) {
        // The cast yields null for a record of another type, which is then skipped.
        if (const auto service = std::dynamic_pointer_cast<const PXMServiceDTO>(record)) services.push_back(*service);
    }
    p_reOrderDatasource(services);
}

// Fixes both the order of the groups and the order of the rows in each. A kind absent from here is
// never listed: kTypeUdesk is in no group, and so a record of unknown kind, which also counts as
// 0, does not show.
std::vector<std::vector<int64_t>> PXMCustomeServiceListVC::groupTypes() const {
    std::vector<int64_t> first = {PXMServiceDTO::kTypeAgent};
    if (!hiddenGroupFlag_) first.push_back(PXMServiceDTO::kTypeOfficialGroup);
    // A chat that cannot show is no row to tap.
    std::vector<int64_t> direct = {PXMServiceDTO::kTypePhone, PXMServiceDTO::kTypeEmail};
    // Put at the front, so the group reads live chat, phone, e-mail.
    if (PXMLiveConversationManager::canShow()) direct.insert(direct.begin(), PXMServiceDTO::kTypeLiveChat);
    return {
        first,
        direct,
        {PXMServiceDTO::kTypeFacebookMessenger, PXMServiceDTO::kTypeLine, PXMServiceDTO::kTypeWhatsApp,
         PXMServiceDTO::kTypeZalo, PXMServiceDTO::kTypeSkype},
    };
}

void PXMCustomeServiceListVC::p_reOrderDatasource(std::vector<PXMServiceDTO>& services) {
    // Must precede the filtering, which copies the records into the rows.
    for (auto& service : services) PXMServiceChannels::normalizeInfo(service);
    serviceListArray_.clear();
    for (const auto& types : groupTypes()) {
        auto rows = PXMServiceChannels::filterServices(services, types);
        // Empty groups are left out, so a section index is a position in serviceListArray_ and not
        // a group number. With only a phone and a LINE record, the phone group is section 0 and
        // the messengers are section 1.
        if (!rows.empty()) serviceListArray_.push_back(std::move(rows));
    }
    // Last, since the table's callbacks read the rebuilt array.
    tableView()->reloadData();
}

int PXMCustomeServiceListVC::numberOfSectionsInTableView(ui::TableView&) {
    return static_cast<int>(serviceListArray_.size());
}

int PXMCustomeServiceListVC::numberOfRowsInSection(ui::TableView&, int section) {
    // A negative section turns into a huge unsigned value, so the one comparison below covers both
    // ends and answers 0 rows.
    const auto index = static_cast<std::size_t>(section);
    return index < serviceListArray_.size() ? static_cast<int>(serviceListArray_[index].size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMCustomeServiceListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                 const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMServiceListTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMServiceListTVCL>()));
    cell->setAccessoryType(ui::TableViewCellAccessoryType::disclosureIndicator);
    cell->setServiceModel(serviceListArray_[static_cast<std::size_t>(indexPath.section)]
                                           [static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

std::optional<double> PXMCustomeServiceListVC::heightForHeaderInSection(ui::TableView&, int section) {
    // The gap separates groups, so the first section has none; viewForHeaderInSection returns no
    // view for it to match.
    return section == 0 ? 0 : kSectionGap;
}

std::shared_ptr<ui::View> PXMCustomeServiceListVC::viewForHeaderInSection(ui::TableView& tableView, int section) {
    if (section == 0) return nullptr;
    auto header = tableView.dequeueReusableHeaderFooterViewWithIdentifier(kServiceGapIdentifier);
    const auto& gray = PXMThemeManager::sharedManager().darkBackgroundColor;
    header->setBackgroundColor(gray);
    // The content view lies over the header's own background, so both are painted the same gray.
    header->contentView()->setBackgroundColor(gray);
    return header;
}

void PXMCustomeServiceListVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Both indexes are checked before the array is read; a tap that no longer matches a row does
    // nothing.
    if (section >= serviceListArray_.size() || row >= serviceListArray_[section].size()) return;
    openService(serviceListArray_[section][row]);
}

void PXMCustomeServiceListVC::openService(const PXMServiceDTO& service) {
    switch (service.u_type()) {
    case PXMServiceDTO::kTypePhone:
        // dial wants an owning pointer to the screen its alert may appear over, and locking the
        // weak reference supplies one from this.
        PXMServiceChannels::dial(service, core::weakSelf(this).lock());
        break;
    case PXMServiceDTO::kTypeEmail:
        contactUsWithEmail(service.info);
        break;
    case PXMServiceDTO::kTypeLiveChat:
        PXMServiceChannels::openLiveChat(service);
        break;
    case PXMServiceDTO::kTypeWhatsApp:
    case PXMServiceDTO::kTypeFacebookMessenger:
    case PXMServiceDTO::kTypeLine:
    case PXMServiceDTO::kTypeSkype:
    case PXMServiceDTO::kTypeZalo:
    // These six kinds differ only in their links, so one call serves them all.
    case PXMServiceDTO::kTypeOfficialGroup:
        PXMServiceChannels::openLinks(service);
        break;
    case PXMServiceDTO::kTypeAgent:
        // A fresh agent page, even when this list was opened from one.
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->pushViewController(std::make_shared<PXMUserAgentVC>(), true);
        }
        break;
    // Reached by kTypeUdesk, which also stands for unknown kinds: no action.
    default:
        break;
    }
}

void PXMCustomeServiceListVC::contactUsWithEmail(const std::optional<std::string>& email) {
    const auto self = core::weakSelf(this).lock();
    // Asked before a composer is made; when the device cannot send mail the user gets an alert and
    // nothing is presented.
    if (!ui::MailComposeViewController::canSendMail()) {
        PXMServiceChannels::showNoticeAlert("Service_UnEmailDisable", self);
        return;
    }
    auto composer = std::make_shared<ui::MailComposeViewController>();
    // A missing address still opens the composer, with an empty recipient.
    composer->setToRecipients({email.value_or("")});
    // The pointer shares ownership with self but points at the delegate base of this object, so no
    // second owner is created for the screen.
    composer->setMailComposeDelegate(std::shared_ptr<ui::MailComposeViewControllerDelegate>(self, this));
    presentViewController(composer, true);
}

void PXMCustomeServiceListVC::mailComposeControllerDidFinish(ui::MailComposeViewController& controller,
                                                            ui::MailComposeResult result,
                                                            const std::optional<std::string>& failureReason) {
    // The composer is closed whatever the result, and the HUD text then goes on this screen's own
    // view.
    controller.dismissViewController(true);
    std::optional<std::string> message;
    if (result == ui::MailComposeResult::sent) message = BundleEx::localized("Msg_Successful");
    // The failure reason serves as the key of a localized text. A failure without a reason, like a
    // cancelled or saved draft, leaves message empty and shows nothing.
    if (result == ui::MailComposeResult::failed && failureReason) message = BundleEx::localized(*failureReason);
    if (message) showHUDMessage(*view(), *message);
}
