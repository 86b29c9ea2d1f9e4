#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Other/Quel/DTO/PXMCardPrivacyInfoDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One bank card: a card saved on the server (idField not 0, paid by its id
// alone) or a card typed into the form for one payment (idField 0, paid with
// all its data). Like its holder data it lives only in memory and is never
// archived, cached, written to the defaults or logged.
struct PXMCardDTO : PXMBaseDTO {
    int64_t idField = 0;  // "idField", else "id"
    std::optional<std::string> cardNo;
    std::optional<std::string> issuingAuthority;  // a new card: the chosen issuer's name
    std::optional<PXMCardPrivacyInfoDTO> privacyInfo;
    std::optional<std::string> createTime;
    std::optional<std::string> remark;
    int64_t userId = 0;

    bool isSavedCard() const { return idField != 0; }
    // The number as shown anywhere on screen: its last four digits behind
    // "**** ", whatever the server sent; nothing but "****" when it holds
    // fewer than four digits.
    static std::string maskedCardNo(const std::optional<std::string>& cardNo);

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};
