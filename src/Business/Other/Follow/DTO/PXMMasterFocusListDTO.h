#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One master the user likes: id, status, name, photo and the week's profit
// rate in per cent (a decimal text without the sign). Every master of the
// list is liked when read, whatever the answer says; the flag then follows
// the user's taps on the row.
struct PXMMasterFocusListDTO : PXMBaseDTO {
    std::optional<std::string> masterId;
    bool master = false;
    std::optional<std::string> nickname;
    std::optional<std::string> profilePhoto;
    std::optional<std::string> profitPercent;
    bool followFlag = true;

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};
