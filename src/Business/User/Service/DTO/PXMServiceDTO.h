#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// One way to reach the broker's service desk: phone, e-mail, live chat, a
// messenger account and the like. The server names the kind by a text; the
// application works with its number.
struct PXMServiceDTO : PXMBaseDTO {
    static constexpr int64_t kTypeWhatsApp = 3;
    static constexpr int64_t kTypeLiveChat = 8;

    std::optional<std::string> contactType;  // the kind, "LIVE_CHAT"
    std::optional<std::string> info;         // for the live chat, its chat group
    std::optional<std::string> appLink;      // opens the channel in its own app; tried first
    std::optional<std::string> webLink;      // the channel's web address; tried when the app link fails

    // The kind's number from the contact-type table: exact, case-sensitive
    // lookup; 0 for a missing kind or one the table does not know.
    int64_t u_type() const;
    // The contact-type table: the known kinds and their numbers.
    static const std::map<std::string, int64_t>& serviceTypeDic();

    void describeFields(Fields& fields) override;
};
