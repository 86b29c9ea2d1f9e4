#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// The signed-in user's master award: his place among the week's and the
// month's masters (0 or less: none), each period's bounds as milliseconds
// since 1970 in text, and the lots limit the award grants. The month wins
// when both are held.
//
// The identifier names the award for the signed-in user, the kind and the
// period ("ID-WEEK-20240506-20240512", "UNLOGIN-..." signed out, "00000000"
// for the dates of no award, in the device's time zone), so that each award
// is offered once; it is fixed at its first read. The reader passes the
// signed-in user's id (nothing when signed out): a record knows no session.
struct PXMMasterEjectDTO : PXMBaseDTO {
    std::optional<std::string> monthEndTime;
    std::optional<std::string> monthStartTime;
    int64_t monthRanking = 0;
    std::optional<std::string> volume;
    std::optional<std::string> weekEndTime;
    int64_t weekRanking = 0;
    std::optional<std::string> weekStartTime;

    bool isWeekMaster() const { return weekRanking > 0; }
    bool isMonthMaster() const { return monthRanking > 0; }
    // "MONTH", "WEEK" or "NONE".
    std::string type() const;
    const std::string& identifier(const std::optional<std::string>& signedInUserId);
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    void describeFields(Fields& fields) override;

private:
    std::optional<std::string> identifier_;
};
