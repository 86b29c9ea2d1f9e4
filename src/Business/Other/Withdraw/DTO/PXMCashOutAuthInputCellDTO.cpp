/*
 * Holds one form row and derives how it looks from what it edits. Two lookup tables map the row
 * type to a cell kind and to the key of a hint, and setRowType runs both, so the kind and the hint
 * follow the type. The constructor goes through the same setter; the other values are plain fields
 * that can change on their own.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutAuthInputCellDTO.h"

#include "Info/BundleEx.h"

#include <utility>

using RowType = PXMCashOutAuthInputRowType;
using CellType = PXMCashOutAuthInputCellType;

PXMCashOutAuthInputCellDTO::PXMCashOutAuthInputCellDTO(std::optional<std::string> content, std::string placeholder,
                                                       RowType rowType, int64_t keyboardType, bool enabled,
                                                       ValueChangedBlock valueChangedBlock)
    : placeholder(std::move(placeholder)),
      content(std::move(content)),
      keyboardType(keyboardType),
      enabled(enabled),
      block(std::move(valueChangedBlock)) {
    // The type is set through the setter, not in the initialiser list, because the list alone
    // would leave the cell kind and the hint at their defaults.
    setRowType(rowType);
}

CellType PXMCashOutAuthInputCellDTO::cellTypeForRowType(RowType rowType) {
    switch (rowType) {
        case RowType::PXMCashOutAuthInputRowTypeIDDates:
            return CellType::PXMCashOutAuthInputCellTypeDate;
        case RowType::PXMCashOutAuthInputRowTypeName:
            return CellType::PXMCashOutAuthInputCellTypeName;
        case RowType::PXMCashOutAuthInputRowTypeMiddleName:
        case RowType::PXMCashOutAuthInputRowTypeBranchName:
        case RowType::PXMCashOutAuthInputRowTypeAddress:
        case RowType::PXMCashOutAuthInputRowTypeCity:
            return CellType::PXMCashOutAuthInputCellTypeBottomText;
        case RowType::PXMCashOutAuthInputRowTypeUserTip:
            return CellType::PXMCashOutAuthInputCellTypeTip;
        case RowType::PXMCashOutAuthInputRowTypeBank:
        case RowType::PXMCashOutAuthInputRowTypeAccountType:
        case RowType::PXMCashOutAuthInputRowTypeBirthday:
            return CellType::PXMCashOutAuthInputCellTypeArrow;
        case RowType::PXMCashOutAuthInputRowTypePhone:
            return CellType::PXMCashOutAuthInputCellTypePhone;
        case RowType::PXMCashOutAuthInputRowTypeGender:
            return CellType::PXMCashOutAuthInputCellTypeGender;
        case RowType::PXMCashOutAuthInputRowTypeCode:
            return CellType::PXMCashOutAuthInputCellTypeCode;
        // Lands here for the ID type, ID number, CPF, account number, branch code, email, state
        // and postcode rows, and for a number outside the enum.
        default:
            return CellType::PXMCashOutAuthInputCellTypeNormal;
    }
}

// The four row types with a key here are the same four that cellTypeForRowType gives the
// bottom-text cell. A new row with a hint needs a case in both tables.
std::string PXMCashOutAuthInputCellDTO::bottomTextKeyForRowType(RowType rowType) {
    switch (rowType) {
        case RowType::PXMCashOutAuthInputRowTypeMiddleName:
            return "WithDraw_Auth_Basic_FirstNameTip";
        case RowType::PXMCashOutAuthInputRowTypeBranchName:
            return "WithDraw_Auth_Basic_BranchTip";
        case RowType::PXMCashOutAuthInputRowTypeAddress:
            return "WithDraw_Auth_Basic_AddressTip";
        case RowType::PXMCashOutAuthInputRowTypeCity:
            return "WithDraw_Auth_Basic_CityTip";
        default:
            return "";
    }
}

void PXMCashOutAuthInputCellDTO::setRowType(RowType rowType) {
    rowType_ = rowType;
    cellType_ = cellTypeForRowType(rowType);
    const std::string key = bottomTextKeyForRowType(rowType);
    // The hint is looked up now and kept as text, so it stays as it is until the row type is set
    // again. Without a key the lookup is skipped and a hint left from an earlier type is cleared.
    bottomText_ = key.empty() ? std::string() : BundleEx::localized(key);
}
