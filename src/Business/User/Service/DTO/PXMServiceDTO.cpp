#include "Business/User/Service/DTO/PXMServiceDTO.h"

int64_t PXMServiceDTO::u_type() const {
    if (!contactType) return 0;
    const auto& table = serviceTypeDic();
    const auto found = table.find(*contactType);
    return found == table.end() ? 0 : found->second;
}

const std::map<std::string, int64_t>& PXMServiceDTO::serviceTypeDic() {
    static const std::map<std::string, int64_t> table = {
        {"UDESK", 0},    {"PHONE", 1}, {"EMAIL", 2}, {"WHATSAPP", kTypeWhatsApp},     {"FACEBOOK_MESSENGER", 4}, {"LINE", 5},
        {"SKYPE", 6},    {"ZALO", 7},  {"LIVE_CHAT", kTypeLiveChat},     {"OFFICIAL_GROUP", 9},     {"AGENT", 10},
    };
    return table;
}

void PXMServiceDTO::describeFields(Fields& fields) {
    fields("contactType", contactType);
    fields("info", info);
    fields("appLink", appLink);
    fields("webLink", webLink);
}
