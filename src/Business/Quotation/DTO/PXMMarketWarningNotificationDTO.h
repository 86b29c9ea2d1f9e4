#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "ui/text/AttributedString.h"

#include <cstdint>
#include <optional>
#include <string>

// A price alert that fired, as its push carries it: the symbol, the bid and
// ask when it fired, and the condition that was met. Prices are decimal
// texts, shown as received.
struct PXMMarketWarningNotificationDTO : PXMBaseDTO {
    std::optional<std::string> symbolCode;
    std::optional<std::string> bidPrice;
    std::optional<std::string> askPrice;
    std::optional<std::string> direction;
    std::optional<std::string> compareOperator;
    std::optional<std::string> price;
    std::optional<double> time;  // milliseconds since 1970

    uint64_t u_direction() const;
    uint64_t u_compareOperator() const;
    // The fired alert as centred text: the bid and ask at firing, the
    // condition with its price, and the time of firing. Built on the first
    // read and kept.
    const ui::AttributedString& u_attr();
    void setU_attr(ui::AttributedString attr) { u_attr_ = std::move(attr); }

    void describeFields(Fields& fields) override;

private:
    std::optional<ui::AttributedString> u_attr_;
};
