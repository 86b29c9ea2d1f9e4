#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <string>

// One integer parameter of one indicator (a period, a span) with its allowed
// range and default. Editing is two-stage: screens change tmpValue freely;
// only a commit copies it into value, the number the indicators use.
class KLineIndicatorsItems : public PXMBaseDTO {
public:
    std::string name;  // localisation key of the parameter's label
    int64_t minValue = 0;
    int64_t maxValue = 0;
    int64_t defaultValue = 0;

    int64_t value() const { return value_; }
    // Also settles the pending value.
    void setValue(int64_t value) {
        value_ = value;
        tmpValue = value;
    }
    int64_t tmpValue = 0;

    void describeFields(Fields& fields) override;

private:
    int64_t value_ = 0;
};
