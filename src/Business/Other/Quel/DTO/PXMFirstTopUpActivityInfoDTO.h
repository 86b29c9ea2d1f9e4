#pragma once

#include "Business/Base/PXMBaseDTO.h"

// What only a first-deposit offer carries: the time left of its extra
// cashback, in milliseconds (fractions of a second kept); 0 when none is
// left or none was sent.
struct PXMFirstTopUpActivityInfoDTO : PXMBaseDTO {
    double extraCashbackRemainingTime = 0;

    void describeFields(Fields& fields) override;
};
