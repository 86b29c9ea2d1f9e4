#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "ui/graphics/Color.h"

#include <cstdint>
#include <optional>
#include <string>

// A task the server recommends for earning bonus: name, reward, icon, link
// and a status word. The words map, exactly, to the states open (1,
// "INIT"), claimable (2, "CAN_RECEIVE"), finished (3, "FINISH") and
// claimed (4, "RECEIVED"); any other word is 0 and shows an empty pill. The
// derived values are worked out on every read.
struct PXMBonusTaskDTO : PXMBaseDTO {
    static constexpr uint64_t kStatusUnknown = 0;
    static constexpr uint64_t kStatusInit = 1;
    static constexpr uint64_t kStatusCanReceive = 2;
    static constexpr uint64_t kStatusFinish = 3;
    static constexpr uint64_t kStatusReceived = 4;

    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> type;
    std::optional<std::string> reward;
    std::optional<std::string> status;
    std::optional<std::string> url;
    std::optional<std::string> icon;

    uint64_t statusType() const;
    // "+$" and the reward for open and claimable tasks ("+$0" without a
    // reward), the localised "Coupons_Status_Received" for finished and
    // claimed ones, else "".
    std::string statusText() const;
    ui::Color statusTextColor() const;
    ui::Color statusBackgroudColor() const;

    void describeFields(Fields& fields) override;

private:
    bool isDone() const;
};
