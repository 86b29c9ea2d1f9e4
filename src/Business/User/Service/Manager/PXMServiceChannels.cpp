/*
 * Prepares contact records for display and opens the channel behind one. A page first runs
 * normalizeInfo over its records, then filterServices, which asks serviceModelWithType for each
 * wanted number and collects copies, so a text tidied afterwards would not reach the rows. The
 * class keeps no state.
 */
#include "Business/User/Service/Manager/PXMServiceChannels.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/LiveChat/PXMLiveConversationManager.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kServicePhonePlus = "+";
constexpr const char* kServiceAgentPrefix = "WhatsApp: ";
constexpr const char* kServiceTelScheme = "tel:";
constexpr unsigned kServiceAlertPrimary = 1;

}  // namespace

void PXMServiceChannels::normalizeInfo(PXMServiceDTO& record) {
    if (!record.info) return;
    std::string& info = *record.info;
    switch (record.u_type()) {
    case PXMServiceDTO::kTypePhone:
        // "84-123" becomes "+84-123", while "113" has no hyphen and stays as it is. The test for a
        // leading "+" makes a second pass harmless.
        if (!info.starts_with(kServicePhonePlus) && info.find('-') != std::string::npos) {
            info.insert(0, kServicePhonePlus);
        }
        break;
    case PXMServiceDTO::kTypeAgent:
        // The prefix becomes part of info itself, so from here on the text is for display and no
        // longer a bare number.
        if (!info.starts_with(kServiceAgentPrefix)) info.insert(0, kServiceAgentPrefix);
        break;
    default:
        break;
    }
}

std::optional<PXMServiceDTO> PXMServiceChannels::serviceModelWithType(int64_t type,
                                                                      const std::vector<PXMServiceDTO>& services) {
    const auto found = std::find_if(services.begin(), services.end(),
                                    [type](const PXMServiceDTO& record) { return record.u_type() == type; });
    if (found == services.end()) return std::nullopt;
    const bool needsAppLink = type == PXMServiceDTO::kTypeAgent || type == PXMServiceDTO::kTypeOfficialGroup;
    // Tested after the search has settled on the first match: with two agents, the first lacking
    // an app link, the answer is none.
    if (needsAppLink && (!found->appLink || found->appLink->empty())) return std::nullopt;
    return *found;
}

std::vector<PXMServiceDTO> PXMServiceChannels::filterServices(const std::vector<PXMServiceDTO>& services,
                                                              const std::vector<int64_t>& orderTypes) {
    std::vector<PXMServiceDTO> listed;
    for (const int64_t type : orderTypes) {
        // The copy is moved into the list. A number given twice in orderTypes would list its
        // record twice.
        if (auto record = serviceModelWithType(type, services)) listed.push_back(std::move(*record));
    }
    return listed;
}

void PXMServiceChannels::openLinks(const PXMServiceDTO& record) {
    CommonKit::openUrl(record.appLink.value_or(""), record.webLink.value_or(""), {});
}

void PXMServiceChannels::dial(const PXMServiceDTO& record, const std::shared_ptr<ui::ViewController>& screen) {
    // The number goes in as it stands, giving "tel:+84-123". The fallback captures screen by
    // shared pointer, so the screen lives at least as long as that callback.
    CommonKit::openUrlOtherwise(std::string(kServiceTelScheme) + record.info.value_or(""),
                                [screen] { showNoticeAlert("Service_UnSupportPhone", screen); });
}

void PXMServiceChannels::openLiveChat(const PXMServiceDTO& record) { PXMLiveConversationManager::show(record.info); }

void PXMServiceChannels::showNoticeAlert(const char* key, const std::shared_ptr<ui::ViewController>& screen) {
    const auto alert = PXMAlertVW::viewWithTitle(
        std::nullopt, BundleEx::localized(key),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_IKnow"), kServiceAlertPrimary)});
    alert->showAlertViewStyleOnParentController(screen);
}
