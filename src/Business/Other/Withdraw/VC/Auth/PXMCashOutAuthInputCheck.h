#pragma once

#include "Business/Other/Withdraw/DTO/PXMCashOutAuthInputCellDTO.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthRegion.h"

#include <optional>
#include <string>

struct PXMCashOutInfoDTO;

// The checks the own withdrawal account form runs on confirm, in their fixed
// order; the first that fails names the row to scroll to and what to mark.
// Each check applies where its row exists. Not checked: the document type
// and number, the e-mail's form, the gender, the forms of the codes, the
// account number, the CPF, the state and the postcode, and the dates' order.
// Names are Latin letters and blanks (type 3), a branch name adds digits
// (type 4), a city or address any printable ASCII (type 5), whether typed
// or pasted.
class PXMCashOutAuthInputCheck {
public:
    using RowType = PXMCashOutAuthInputRowType;

    // What the failing row shows: its field, one of the paired fields, the
    // phone input or the code row shaking, or nothing at all.
    enum class Mark { none, field, firstName, lastName, issueDate, expireDate, phone, code };

    struct Failure {
        int order = 0;
        // None: nothing is scrolled (the code row was never made).
        std::optional<RowType> row;
        Mark mark = Mark::none;
        // The hint row that turns red with it, if any.
        std::optional<RowType> hintRow;

        bool operator==(const Failure&) const = default;
    };

    // What the code row holds: whether it was made, and its code.
    struct CodeRow {
        bool exists = false;
        std::optional<std::string> code;
    };

    PXMCashOutAuthInputCheck() = delete;

    // None when every check passes.
    static std::optional<Failure> firstFailure(const PXMCashOutInfoDTO& info, PXMCashOutAuthRegion region,
                                               const CodeRow& codeRow);
};
