#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// The user's identity-verification status as the server reports it.
struct PXMKycInfoModel : PXMBaseDTO {
    static constexpr const char* kStatusApproved = "APPROVED";
    static constexpr const char* kStatusPendingReview = "PENDING_REVIEW";
    static constexpr const char* kStatusRejected = "REJECTED";

    // One of the three above; anything else means not yet submitted.
    std::optional<std::string> status;
    // Decimal text: the cash bonus promised for passing; shown only above zero.
    std::optional<std::string> bonus;
    // The reviewer's reason for a rejection.
    std::optional<std::string> rejectReason;

    void describeFields(Fields& fields) override;
};
