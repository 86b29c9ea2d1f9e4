#pragma once

#include "Business/Quotation/Model/PXMSymbolDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// A symbol the broker ranks among the most traded now, with its heat.
struct PXMHotTradeSymbolDTO : PXMSymbolDTO {
    static constexpr int64_t kMaxHotLevel = 3;

    int64_t hotLevel = 0;               // 0 to 3 flames; the server may send more or less
    std::optional<std::string> buy;     // trading sentiment, as sent
    std::optional<std::string> sell;

    // The lit share of the three flames, 0 to 1, whatever the server sent.
    double heatScore() const;

    void describeFields(Fields& fields) override;
};
