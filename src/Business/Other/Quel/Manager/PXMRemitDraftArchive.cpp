/*
 * Wraps a record's archive with its class name as JSON text, the pair unarchive later checks, and
 * finds whose drafts these are.
 */
#include "Business/Other/Quel/Manager/PXMRemitDraftArchive.h"

#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"

namespace PXMRemitDraftArchive {

std::string archive(const PXMBaseDTO& record, const std::string& className) {
    return nlohmann::ordered_json{{"class", className}, {"archive", record.encodeWithCoder()}}.dump();
}

std::optional<std::string> currentOwner() {
    const auto& manager = PXMUserManager::sharedManager();
    if (!manager.isLogin() || !manager.user()) return std::nullopt;
    const auto& userId = manager.user()->userId;
    // An empty id counts as signed out, so a present result is non-empty.
    if (!userId || userId->empty()) return std::nullopt;
    return userId;
}

}  // namespace PXMRemitDraftArchive
