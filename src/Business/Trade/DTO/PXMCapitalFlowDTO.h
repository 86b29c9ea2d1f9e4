#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <string>

// One movement of the trading account's money: deposits, withdrawals,
// bonuses and the like. A positive amount is money in.
struct PXMCapitalFlowDTO : PXMBaseDTO {
    std::string amount;  // signed decimal text
    double time = 0;     // milliseconds since 1970
    std::string desc;

    void describeFields(Fields& fields) override;

protected:
    // An amount that is no decimal decodes as empty.
    void didFinishDecoding() override;
};
