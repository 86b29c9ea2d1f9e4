#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One way to reach the broker's service desk or the customer's personal
// agent: phone, e-mail, live chat, a messenger account, the official group
// and the agent. The server names the kind by a text; the application works
// with its number.
struct PXMServiceDTO : PXMBaseDTO {
    static constexpr int64_t kTypeUdesk = 0;
    static constexpr int64_t kTypePhone = 1;
    static constexpr int64_t kTypeEmail = 2;
    static constexpr int64_t kTypeWhatsApp = 3;
    static constexpr int64_t kTypeFacebookMessenger = 4;
    static constexpr int64_t kTypeLine = 5;
    static constexpr int64_t kTypeSkype = 6;
    static constexpr int64_t kTypeZalo = 7;
    static constexpr int64_t kTypeLiveChat = 8;
    static constexpr int64_t kTypeOfficialGroup = 9;
    static constexpr int64_t kTypeAgent = 10;

    std::optional<std::string> contactType;      // the kind, "LIVE_CHAT"
    std::optional<std::string> contactTypeName;  // the server's name of a messenger kind
    // The contact text: the number, the address, the live chat's group, the
    // agent's WhatsApp number or what a messenger or group row shows.
    std::optional<std::string> info;
    std::optional<std::string> icon;         // the icon's web address
    std::optional<std::string> appLink;      // opens the channel in its own app; tried first
    std::optional<std::string> webLink;      // the channel's web address; tried when the app link fails
    std::optional<std::string> rewardMoney;  // a reward in US dollars, as sent; shown as a badge when not empty

    // The kind's number from the contact-type table: exact, case-sensitive
    // lookup; 0 for a missing kind or one the table does not know.
    int64_t u_type() const;
    // The contact-type table: the known kinds and their numbers.
    static const std::map<std::string, int64_t>& serviceTypeDic();
    // The eleven kinds the table knows.
    static std::vector<std::string> support();

    void describeFields(Fields& fields) override;
};
