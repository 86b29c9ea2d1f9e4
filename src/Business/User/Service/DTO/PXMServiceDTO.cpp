/*
 * Maps the server's text for a contact kind to the number that callers switch on, with a single
 * table behind both the lookup and the list of known kinds, and ties the record's fields to their
 * keys.
 */
#include "Business/User/Service/DTO/PXMServiceDTO.h"

int64_t PXMServiceDTO::u_type() const {
    if (!contactType) return 0;
    const auto& table = serviceTypeDic();
    const auto found = table.find(*contactType);
    // The fallback 0 equals kTypeUdesk, so the number alone does not tell "UDESK" from a missing
    // or unknown kind; "phone" in lower case gives 0 too.
    return found == table.end() ? 0 : found->second;
}

const std::map<std::string, int64_t>& PXMServiceDTO::serviceTypeDic() {
    static const std::map<std::string, int64_t> table = {
        {"UDESK", kTypeUdesk},
        {"PHONE", kTypePhone},
        {"EMAIL", kTypeEmail},
        {"WHATSAPP", kTypeWhatsApp},
        {"FACEBOOK_MESSENGER", kTypeFacebookMessenger},
        {"LINE", kTypeLine},
        {"SKYPE", kTypeSkype},
        {"ZALO", kTypeZalo},
        {"LIVE_CHAT", kTypeLiveChat},
        {"OFFICIAL_GROUP", kTypeOfficialGroup},
        {"AGENT", kTypeAgent},
    };
    return table;
}

std::vector<std::string> PXMServiceDTO::support() {
    std::vector<std::string> kinds;
    // Map order, so sorted by text: "AGENT" first, "ZALO" last.
    for (const auto& entry : serviceTypeDic()) kinds.push_back(entry.first);
    return kinds;
}

void PXMServiceDTO::describeFields(Fields& fields) {
    fields("contactType", contactType);
    fields("contactTypeName", contactTypeName);
    fields("info", info);
    fields("icon", icon);
    fields("appLink", appLink);
    fields("webLink", webLink);
    fields("rewardMoney", rewardMoney);
}
