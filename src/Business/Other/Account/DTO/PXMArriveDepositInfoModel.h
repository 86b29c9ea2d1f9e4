#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "ui/text/AttributedString.h"

#include <optional>
#include <string>

// What a deposit that arrived brought, as its push link's query carries it:
// a cash bonus and a cashback (decimal dollars), a leverage (the n of 1:n)
// and VIP days. The link comes from outside the app, so each value is
// checked: amounts must be plain decimals, leverage and VIP days positive
// whole numbers; a value that is not is left out as if absent.
struct PXMArriveDepositInfoModel : PXMBaseDTO {
    static constexpr double kIconSide = 25;
    static constexpr double kIconBaselineOffset = -5.5;

    std::optional<std::string> cashBonus;
    std::optional<std::string> cashback;
    std::optional<std::string> leverage;
    std::optional<std::string> vipDays;

    // One line per valid value, in the fixed order cash bonus, cashback,
    // leverage, VIP days, each after its icon and a blank line apart; empty
    // when no value is valid.
    ui::AttributedString u_attr() const;

    // A sample record (bonus, cashback and leverage 500, VIP days 3).
    static PXMArriveDepositInfoModel test();

    void describeFields(Fields& fields) override;
};
