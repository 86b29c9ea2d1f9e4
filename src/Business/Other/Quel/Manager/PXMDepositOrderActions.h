#pragma once

#include <cstdint>
#include <string>

// The bottom actions of a deposit order screen, by the order's status:
// none for a timed-out or cancelled order; cancel and confirm for an order
// waiting for payment, with the records button unless the screen came from
// the records (kept but hidden for a network that confirms by itself); one
// report button otherwise, "Remit_UserAccountInfo" while the report awaits
// confirmation and "Remit_CheckUserInfo" in any other status.
struct PXMDepositOrderActions {
    enum class Kind { none, cancelAndConfirm, report };

    Kind kind = Kind::none;
    bool hasRecordButton = false;
    bool recordButtonHidden = false;
    std::string reportTitleKey;

    static PXMDepositOrderActions forStatus(int64_t status, bool isFromRecord, bool autoConfirmFlag);

    bool operator==(const PXMDepositOrderActions&) const = default;
};
