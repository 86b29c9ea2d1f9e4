#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// The day's trade details of a symbol on its quote detail: buyer and seller
// shares in percent, previous close, day open, high and low, turnover and volume.
struct PXMSymbolDetailDTO : PXMBaseDTO {
    std::optional<std::string> buy;
    std::optional<std::string> c;  // previous close
    std::optional<std::string> h;
    std::optional<std::string> o;
    std::optional<std::string> l;
    std::optional<std::string> sell;
    std::optional<std::string> amount;
    std::optional<std::string> volume;

    // Shortened with K, M and B as the symbol lists shorten them.
    std::string u_amount() const;
    std::string u_volume() const;
    // Whether the symbol trades with a volume (shares do).
    bool u_share() const { return volume.has_value(); }

    void describeFields(Fields& fields) override;
};
