#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One withdrawal notice of the piggy bank's ticker: who took out how much.
struct PXMUserPiggyBankPostModel : PXMBaseDTO {
    std::optional<std::string> amount;
    std::optional<std::string> nickname;

    // The ticker's line, "Success_Withdraw_Tip" with the name and "$" and the
    // amount; only absent values fall back, to "User Unknown" and "$0".
    std::string u_title() const;

    void describeFields(Fields& fields) override {
        fields("amount", amount);
        fields("nickname", nickname);
    }
};
