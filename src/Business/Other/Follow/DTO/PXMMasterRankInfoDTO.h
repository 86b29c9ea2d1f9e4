#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One master of the weekly or monthly ranking: photo, name, the period's
// profit rate in per cent (without the sign; a decimal text in its shortest
// form once read, "0" when it is missing or no decimal), days as master and
// the place, which the ranking gives from the entry's position, never the
// server.
struct PXMMasterRankInfoDTO : PXMBaseDTO {
    std::optional<std::string> profilePhoto;
    std::optional<std::string> nickname;
    std::optional<std::string> profitPercent;
    std::optional<std::string> masterDays;
    std::optional<std::string> userId;
    std::optional<std::string> rank_number;

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};
