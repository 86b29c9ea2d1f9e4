#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One chart time frame: the tab title, the period code the candle request
// takes, the length of one bar in seconds, and whether it is the tick frame
// (the minute chart instead of candles). Every call of the class operations
// makes new records, so two lists never share a frame.
class PXMKLineTypeDTO : public PXMBaseDTO {
public:
    using List = std::vector<std::shared_ptr<PXMKLineTypeDTO>>;

    int64_t seconds = 0;
    std::string code;
    std::string title;
    bool isTLine = false;

    // M1, M5, M15, M30, 1H, 4H, 1D, 1W and 1MO (a 30-day month).
    static List defaultLineTypeArray();
    // The tick frame: the "Deal_Time" title, code "MINUTE1", 60 seconds.
    static std::shared_ptr<PXMKLineTypeDTO> timeTypeModel();
    static std::shared_ptr<PXMKLineTypeDTO> modelWithTitle(const std::string& title, const std::string& code,
                                                           int64_t seconds);

    void describeFields(Fields& fields) override;
    // "code" falls back to "type" and "title" to "desc".
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};
