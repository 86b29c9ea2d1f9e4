#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Quotation/Model/PXMMinuteDTO.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One row of a tracking list: a symbol the server ranked (rising, falling,
// volume, consecutive moves) or flagged for a sharp move. Every key is the
// field's name. Prices arrive as decimal texts and are kept as such, only
// without trailing zeros; a price that is no number becomes "0". The
// direction flag and the trend points are worked out from "direction" and
// "diagramList" whenever a record is read, from the server or the cache, and
// never taken from keys of their own. The list that shows a record owns it;
// its rows write live bid and ask and the bell state into it.
struct PXMTrackingListDTO : PXMBaseDTO {
    static constexpr const char* kDirectionUp = "UP";

    std::optional<std::string> id;
    std::optional<std::string> askPrice;
    std::optional<std::string> bidPrice;
    std::optional<std::string> direction;
    std::optional<std::string> preClose;
    std::optional<std::string> symbol;
    std::optional<std::string> totalVolume;
    std::optional<std::string> type;
    // The move as a fraction: 0.0123 is 1.23 %.
    std::optional<std::string> volatilityPercent;
    int64_t continueDays = 0;
    int64_t sort = 0;
    // The trend points as they came: one object per point.
    nlohmann::ordered_json diagramList;
    // Milliseconds since 1970.
    double createTime = 0;
    bool subscribeStatus = false;

    // Exactly "UP", case and all; anything else is a fall.
    bool u_direction = false;
    // The trend points that are objects, as minute-line points; none for a
    // null, absent or empty list.
    std::vector<PXMMinuteDTO> u_diagramList;

    // The move in per cent with two decimals, a tie away from zero, and "%":
    // 0.012345 gives 1.23%, -0.00005 gives -0.01%. Empty, "null" or no number
    // counts as 0; an absent value gives "".
    std::string u_changeText() const;
    // The closes of the trend points, in order; points whose close is no number are left out.
    std::vector<double> u_closes() const;

    // A price as the rows show it: a decimal text without trailing zeros, "0"
    // for a text that is absent or no decimal number.
    static std::string normalisedPrice(const std::optional<std::string>& price);

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;

protected:
    void didFinishDecoding() override;
};
